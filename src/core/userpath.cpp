/*
 * Works out the user data folder and the program folder when an object is built, creating the
 * first if it is missing.
 */
#include "core/userpath.h"

#include <QCoreApplication>
#include <cstdio>

UserPath::UserPath() {
    const QString path = QDir::homePath() + QStringLiteral("/Morvane/") + QStringLiteral("QUORRAL");
    m_UserDir = QDir(path);
    if (!m_UserDir.exists() && !QDir().mkpath(path)) {
        std::fputs("Error when create user path.\n", stderr);
        QCoreApplication::quit();
        m_AppDir = QDir(QString());
        return;
    }
    // Needs the application object to exist, because Qt derives the path from it.
    m_AppDir = QDir(QCoreApplication::applicationDirPath());
}

QDir UserPath::GetAppSubDir(const QString& name) const {
    // QDir drops the trailing slash from path(); the folder is the same.
    return QDir(m_AppDir.path() + QStringLiteral("/") + name + QStringLiteral("/"));
}
