#ifndef QUORRAL_RASKFIXTURE_H
#define QUORRAL_RASKFIXTURE_H

// A console on a pseudo-terminal and a recorder of what both clock managers
// publish, shared by the console-link tests.

#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// The far end of a serial line: the test writes to the master side, the link
// opens the slave by its full path.
class PtyConsole {
public:
    PtyConsole() = default;
    PtyConsole(const PtyConsole&) = delete;
    PtyConsole& operator=(const PtyConsole&) = delete;
    ~PtyConsole() { Close(); }

    bool Open() {
        // Raw from the start: the line discipline would otherwise turn 0D
        // into 0A before the link had set its own modes.
        termios raw{};
        cfmakeraw(&raw);
        char name[128] = {};
        if (openpty(&m_Master, &m_Slave, name, &raw, nullptr) != 0) {
            return false;
        }
        fcntl(m_Master, F_SETFL, fcntl(m_Master, F_GETFL) | O_NONBLOCK);
        m_Path = QString::fromLocal8Bit(name);
        return true;
    }

    bool Write(const QByteArray& pBytes) {
        return m_Master >= 0 && ::write(m_Master, pBytes.constData(), size_t(pBytes.size())) ==
                                    ssize_t(pBytes.size());
    }

    // Both ends gone, as when the cable or the adapter is pulled.
    void Close() {
        if (m_Master >= 0) {
            ::close(m_Master);
            m_Master = -1;
        }
        if (m_Slave >= 0) {
            ::close(m_Slave);
            m_Slave = -1;
        }
    }

    QString Path() const { return m_Path; }

private:
    int m_Master = -1;
    int m_Slave = -1;
    QString m_Path;
};

// One text of everything both managers publish, in order: "G4" a game-clock
// status, "g4:3303" a game-clock time, "S2" and "s2:240" the same of the shot
// clock; "|" where the test marked the end of a read. A wrong direction or
// shot-clock name shows up in the text.
class LinkRecorder {
public:
    LinkRecorder(CptTimerManager* pCpt, ShtTimerManager* pSht) {
        QObject::connect(pCpt, &CptTimerManager::OnStatusChanged, &m_Context,
                         [this](CptTimerStatus pStatus) {
                             m_Events << QStringLiteral("G%1").arg(int(pStatus));
                         });
        QObject::connect(pCpt, &CptTimerManager::OnTimeChanged, &m_Context,
                         [this](CptTimerStatus pStatus, long pTime, CptTimerCountDirection pDir) {
                             m_Events << QStringLiteral("g%1:%2%3")
                                             .arg(int(pStatus))
                                             .arg(pTime)
                                             .arg(pDir == CptTimerCountDown ? "" : "!up");
                         });
        QObject::connect(pSht, &ShtTimerManager::OnStatusChanged, &m_Context,
                         [this](const QString& pName, ShtTimerStatus pStatus) {
                             m_Events << QStringLiteral("%1S%2").arg(Name(pName)).arg(int(pStatus));
                         });
        QObject::connect(pSht, &ShtTimerManager::OnTimeChanged, &m_Context,
                         [this](const QString& pName, ShtTimerStatus pStatus, long pTime,
                                ShtTimerCountDirection pDir) {
                             m_Events << QStringLiteral("%1s%2:%3%4")
                                             .arg(Name(pName))
                                             .arg(int(pStatus))
                                             .arg(pTime)
                                             .arg(pDir == ShtTimerCountDown ? "" : "!up");
                         });
    }

    void Mark() { m_Events << QStringLiteral("|"); }
    QString Text() const { return m_Events.join(QLatin1Char(' ')); }
    void Clear() { m_Events.clear(); }

private:
    static QString Name(const QString& pName) {
        return pName == QLatin1String("CPT:24STimer") ? QString() : pName + QLatin1Char('!');
    }

    QObject m_Context;
    QStringList m_Events;
};

// "AB 01 05" as bytes.
inline QByteArray Hex(const QString& pHex) {
    return QByteArray::fromHex(pHex.toLatin1());
}

#endif
