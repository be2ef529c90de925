#ifndef QUORRAL_INSTANCELOCK_H
#define QUORRAL_INSTANCELOCK_H

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

// One program per user folder: two copies on one database would each keep
// their own figures in memory and overwrite each other's rows. The lock of
// a program that was killed is taken over.
class InstanceLock {
    Q_DECLARE_TR_FUNCTIONS(InstanceLock)
public:
    enum Result { Acquired, HeldByOther, Failed };

    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result Acquire();
    void Release();
    // What to tell the operator when Acquire did not succeed.
    QString ErrorText() const;

    static QString LockFilePath();

private:
    QLockFile m_Lock;
    Result m_Result = Failed;
};

#endif
