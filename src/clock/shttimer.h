#ifndef QUORRAL_SHTTIMER_H
#define QUORRAL_SHTTIMER_H

#include "clock/timertypes.h"

#include <QObject>
#include <QString>

// A named software shot clock as ShtTimerManager drives it in Internal mode:
// it publishes under its name and needs a reset and a one-step tick.
class ShtTimer : public QObject {
    Q_OBJECT
public:
    explicit ShtTimer(const QString& pName, QObject* pParent = nullptr);
    ~ShtTimer() override;

    QString GetName() const { return m_Name; }

    virtual void Reset() = 0;
    // One step of the manager's 10 ms timer.
    virtual void Tick() = 0;

signals:
    void OnStatusChanged(const QString& pTimerName, ShtTimerStatus pShtTimerStatus);
    void OnTimeChanged(const QString& pTimerName, ShtTimerStatus pStatus, long pTime,
                       ShtTimerCountDirection pCountDirection);

private:
    QString m_Name;
};

#endif
