#ifndef QUORRAL_USERPATH_H
#define QUORRAL_USERPATH_H

#include <QDir>
#include <QObject>

// The user data folder (~/Morvane/QUORRAL, created on first use) and the
// program folder. Built on the stack by each user.
class UserPath : public QObject {
    Q_OBJECT
public:
    UserPath();

    QDir GetUserDir() const { return m_UserDir; }
    QDir GetAppDir() const { return m_AppDir; }
    QDir GetAppSubDir(const QString& name) const;

private:
    QDir m_UserDir;
    QDir m_AppDir;
};

#endif
