/*
 * Publishes shot-clock values under their clock's name, with SetMode choosing what drives them. In
 * external mode the UDP server's signals arrive at the DoExternal slots, which do not check the
 * mode and so also serve other callers. In internal mode a Qt timer steps the clocks in m_Timers
 * through DoTick.
 */
#include "clock/shttimermanager.h"

#include "clock/shttimer.h"
#include "clock/shttimerudpserver.h"

#include <QDebug>
#include <QTimerEvent>

ShtTimerManager::ShtTimerManager(quint16 pUdpPort, QObject* pParent)
    : QObject(pParent), m_UdpPort(pUdpPort) {}

ShtTimerManager::~ShtTimerManager() {
    ClearTimers();
    if (m_TimerId != -1) {
        killTimer(m_TimerId);
        m_TimerId = -1;
    }
    m_UdpServer.reset();
    m_Mode = TimerModeOff;
}

void ShtTimerManager::ClearTimers() {
    // The list owns its clocks. Each one is taken out before it is reset and deleted, so a slot
    // reacting to the reset finds no dying clock in m_Timers.
    while (!m_Timers.isEmpty()) {
        ShtTimer* timer = m_Timers.takeFirst();
        timer->Reset();
        delete timer;
    }
}

void ShtTimerManager::SetMode(int pMode) {
    ClearTimers();
    if (m_TimerId != -1) {
        killTimer(m_TimerId);
        m_TimerId = -1;
    }
    // Destroyed before the new server is built, so the old socket has let go of the port by then.
    m_UdpServer.reset();

    m_Mode = pMode;
    if (pMode == TimerModeInternal) {
        m_TimerId = startTimer(kTickMs, Qt::PreciseTimer);
    } else if (pMode == TimerModeExternal) {
        m_UdpServer = std::make_unique<ShtTimerUdpServer>(m_UdpPort);
        connect(m_UdpServer.get(), &ShtTimerUdpServer::OnStatusChanged, this,
                &ShtTimerManager::DoExternalStatus);
        connect(m_UdpServer.get(), &ShtTimerUdpServer::OnTimeChanged, this,
                &ShtTimerManager::DoExternalTime);
    }
}

void ShtTimerManager::DoExternalStatus(const QString& pTimerName, ShtTimerStatus pStatus) {
    emit OnStatusChanged(pTimerName, pStatus);
}

void ShtTimerManager::DoExternalTime(const QString& pTimerName, ShtTimerStatus pStatus, long pTime,
                                     ShtTimerCountDirection pCountDirection) {
    if (!IsValidClockTime(pTime)) {
        qDebug() << "Shot clock: outside time" << pTime << "dropped";
        return;
    }
    emit OnTimeChanged(pTimerName, pStatus, pTime, pCountDirection);
}

void ShtTimerManager::DoTick() {
    if (m_Mode != TimerModeInternal) {
        return;
    }
    for (ShtTimer* timer : std::as_const(m_Timers)) {
        timer->Tick();
    }
}

void ShtTimerManager::timerEvent(QTimerEvent* pEvent) {
    if (pEvent->timerId() == m_TimerId) {
        DoTick();
        return;
    }
    QObject::timerEvent(pEvent);
}
