/*
 * Runs the game clock as a small state machine that stores readings of Now() instead of a counter.
 * The shown value is worked out from m_StartTime, or from m_StartTime and m_PauseTime while
 * paused, so a late tick loses no time. ExecuteCommands changes this state, DoTick publishes
 * progress and detects the end, and both send through EmitStatus and EmitTime. A direction has to
 * be set before a start takes effect. In external mode the UDP server's signals are forwarded and
 * leave this state untouched.
 */
#include "clock/cpttimermanager.h"

#include "clock/cpttimercontroller.h"
#include "clock/cpttimerudpserver.h"

#include <QDebug>
#include <QStringList>
#include <QTimerEvent>

CptTimerManager::CptTimerManager(quint16 pUdpPort, QObject* pParent)
    : QObject(pParent), m_UdpPort(pUdpPort) {
    m_Clock.start();
}

CptTimerManager::~CptTimerManager() {
    DoReset();
    if (m_TimerId != -1) {
        killTimer(m_TimerId);
        m_TimerId = -1;
    }
    m_UdpServer.reset();
    m_Mode = TimerModeOff;
}

// m_StartTime, m_PauseTime and m_AutoResetAt hold readings of the current source, so swapping it
// while the clock runs shifts the shown value.
void CptTimerManager::SetNowSource(NowSource pNow) {
    m_Now = std::move(pNow);
}

qint64 CptTimerManager::Now() const {
    return m_Now ? m_Now() : m_Clock.elapsed();
}

// Example: "1:30.25" gives 60000 + 30000 + 250 = 90250. The leading part has no cap, so "90" is 90
// seconds, while later parts stop at 59. More than three parts leave only the fraction.
qint64 CptTimerManager::ParseClockText(const QString& pText) {
    // A clock text never holds a negative part: a sign makes it unreadable.
    auto number = [](const QString& part) -> qint64 {
        bool ok = false;
        const int value = part.toInt(&ok);
        return ok && value > 0 ? value : 0;
    };

    QString rest = pText;
    qint64 fraction = 0;
    const int dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        fraction = number(rest.mid(dot + 1));
        if (fraction > 999) {
            fraction = 999;
        } else if (fraction < 10) {
            fraction *= 100;
        } else if (fraction < 100) {
            fraction *= 10;
        }
        rest.truncate(dot);
    }

    const QStringList parts = rest.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
    if (parts.size() == 1) {
        seconds = number(parts[0]);
    } else if (parts.size() == 2) {
        minutes = number(parts[0]);
        seconds = qMin<qint64>(number(parts[1]), 59);
    } else if (parts.size() == 3) {
        hours = number(parts[0]);
        minutes = qMin<qint64>(number(parts[1]), 59);
        seconds = qMin<qint64>(number(parts[2]), 59);
    }
    return fraction + hours * 3600000 + minutes * 60000 + seconds * 1000;
}

void CptTimerManager::SetMode(int pMode) {
    DoReset();
    if (m_TimerId != -1) {
        killTimer(m_TimerId);
        m_TimerId = -1;
    }
    // The old server goes before a new one is made; assigning over it would bind the new socket
    // while the old one still held the port.
    m_UdpServer.reset();

    m_Mode = pMode;
    if (pMode == TimerModeInternal) {
        m_TimerId = startTimer(kTickMs, Qt::PreciseTimer);
    } else if (pMode == TimerModeExternal) {
        m_UdpServer = std::make_unique<CptTimerUdpServer>(m_UdpPort);
        connect(m_UdpServer.get(), &CptTimerUdpServer::OnStatusChanged, this,
                &CptTimerManager::DoExternalStatus);
        connect(m_UdpServer.get(), &CptTimerUdpServer::OnTimeChanged, this,
                &CptTimerManager::DoExternalTime);
    }
}

void CptTimerManager::DoExternalStatus(CptTimerStatus pStatus) {
    emit OnStatusChanged(pStatus);
}

void CptTimerManager::DoExternalTime(CptTimerStatus pStatus, long pTime,
                                     CptTimerCountDirection pCountDirection) {
    if (!IsValidClockTime(pTime)) {
        qDebug() << "Game clock: outside time" << pTime << "dropped";
        return;
    }
    emit OnTimeChanged(pStatus, pTime, pCountDirection);
}

void CptTimerManager::ExecuteCommands(CptTimerController* pBatch) {
    if (m_Mode != TimerModeInternal || pBatch == nullptr) {
        return;
    }
    const QList<CptTimerCommand*> commands = pBatch->GetCommands();
    for (const CptTimerCommand* command : commands) {
        switch (command->GetType()) {
        case CptCmdSetCountUp:
            DoSetCountUp(command->GetHasLimit(), command->GetLimitText());
            break;
        case CptCmdSetCountDown:
            DoSetCountDown(command->GetCountDownText());
            break;
        case CptCmdStart:
            DoStart();
            break;
        case CptCmdStartFrom:
            DoStartFrom(command->GetStartFromText());
            break;
        case CptCmdPause:
            DoPause();
            break;
        case CptCmdResume:
            DoResume();
            break;
        case CptCmdAdjust:
            DoAdjust(command->GetDelta());
            break;
        case CptCmdSetTime:
            DoSetTime(command->GetTimeText());
            break;
        case CptCmdSetLimit:
            DoSetLimit(command->GetTimeText());
            break;
        case CptCmdReset:
            DoReset();
            break;
        default:
            break;
        }
    }
}

void CptTimerManager::EmitStatus(int pStatus) {
    emit OnStatusChanged(static_cast<CptTimerStatus>(pStatus));
}

// Ticks come every 10 ms, but a time goes out only when the status or the whole tenth changes:
// 1230 and 1290 ms are both 12 tenths. An unset direction is reported as counting down.
void CptTimerManager::EmitTime(int pStatus, qint64 pMilliseconds) {
    const qint64 tenths = pMilliseconds / 100;
    if (pStatus == m_LastStatus && tenths == m_LastTenths) {
        return;
    }
    m_LastStatus = pStatus;
    m_LastTenths = tenths;
    emit OnTimeChanged(static_cast<CptTimerStatus>(pStatus), long(tenths),
                       m_Direction == Up ? CptTimerCountUp : CptTimerCountDown);
}

void CptTimerManager::ClearFlags() {
    m_Started = false;
    m_Paused = false;
    m_Expired = false;
    m_AutoResetPending = false;
}

// A count-down has no upper bound here, so an adjustment may lift it above its start text.
qint64 CptTimerManager::Bounded(qint64 pMilliseconds) const {
    qint64 value = qMax<qint64>(pMilliseconds, 0);
    if (m_Direction == Up && m_HasLimit) {
        value = qMin(value, ParseClockText(m_LimitText));
    }
    return value;
}

// Example: a "10:00" count-down started at 5000 and paused at 65000 has 60000 elapsed and shows
// 540000, however long the pause lasts.
qint64 CptTimerManager::ShownValue() const {
    const qint64 reference = m_Paused ? m_PauseTime : Now();
    const qint64 elapsed = reference - m_StartTime;
    return Bounded(m_Direction == Up ? elapsed : ParseClockText(m_StartText) - elapsed);
}

// Inverts ShownValue. In a "10:00" count-down started at 5000, showing 550000 needs m_PauseTime =
// 5000 + 600000 - 550000 = 55000. DoResume later measures from that moved pause time, so the new
// value survives the resume.
void CptTimerManager::SetShownWhilePaused(qint64 pValue) {
    const qint64 value = Bounded(pValue);
    if (m_Direction == Up) {
        m_PauseTime = m_StartTime + value;
    } else {
        m_PauseTime = m_StartTime + ParseClockText(m_StartText) - value;
    }
}

// Clearing m_Started stops further ticks from expiring the clock again and lets DoStart run at
// once. DoTick returns the clock to ready after kAutoResetMs unless another command clears the
// pending flag first.
void CptTimerManager::Expire(qint64 pValue) {
    m_Started = false;
    m_Expired = true;
    EmitStatus(CptTimerExpired);
    EmitTime(CptTimerExpired, pValue);
    m_AutoResetPending = true;
    m_AutoResetAt = Now() + kAutoResetMs;
}

void CptTimerManager::DoSetCountUp(bool pHasLimit, const QString& pLimitText) {
    m_HasLimit = pHasLimit;
    m_LimitText = pLimitText;
    // A clock already counting up keeps running and takes the new limit at its next tick. A
    // running count-down is stopped and replaced.
    if (m_Direction == Up && m_Started) {
        return;
    }
    m_Direction = Up;
    ClearFlags();
    // Forgetting the last published pair makes EmitTime send the ready time even if the same value
    // was already shown as ready.
    m_LastStatus = CptTimerIdle;
    m_LastTenths = 0;
    EmitStatus(CptTimerReady);
    EmitTime(CptTimerReady, 0);
}

void CptTimerManager::DoSetCountDown(const QString& pText) {
    // m_StartText must stay as it is while running, because the shown value is that text minus the
    // elapsed time and would jump.
    if (m_Direction == Down && m_Started) {
        // The running clock keeps going; the next reset returns to the new value.
        m_ResetText = pText;
        return;
    }
    m_Direction = Down;
    m_StartText = pText;
    m_ResetText = pText;
    ClearFlags();
    m_LastStatus = CptTimerIdle;
    m_LastTenths = 0;
    EmitStatus(CptTimerReady);
    EmitTime(CptTimerReady, ParseClockText(pText));
}

void CptTimerManager::DoStart() {
    if (m_Direction == Unset || m_Started) {
        return;
    }
    m_StartTime = Now();
    m_PauseTime = 0;
    m_Started = true;
    m_Paused = false;
    m_Expired = false;
    // A leftover auto-reset from the last expiry would otherwise stop the clock just started.
    m_AutoResetPending = false;
    EmitStatus(CptTimerStarted);
    EmitTime(CptTimerStarted, m_Direction == Up ? 0 : ParseClockText(m_StartText));
}

void CptTimerManager::DoStartFrom(const QString& pText) {
    if (m_Direction == Unset || m_Started) {
        return;
    }
    const qint64 from = ParseClockText(pText);
    const qint64 now = Now();
    // Backdates the start so that the clock already shows the given value. For a "10:00"
    // count-down started from "8:00" at 1000, it is 1000 + 480000 - 600000 = -119000, which is
    // fine because only differences are used.
    m_StartTime = m_Direction == Up ? now - from : now + from - ParseClockText(m_StartText);
    m_PauseTime = 0;
    m_Started = true;
    m_Paused = false;
    m_Expired = false;
    m_AutoResetPending = false;
    EmitStatus(CptTimerStarted);
    EmitTime(CptTimerStarted, Bounded(from));
}

void CptTimerManager::DoPause() {
    if (!m_Started || m_Expired || m_Paused) {
        return;
    }
    m_PauseTime = Now();
    m_Paused = true;
    EmitStatus(CptTimerPaused);
    EmitTime(CptTimerPaused, ShownValue());
}

void CptTimerManager::DoResume() {
    if (!m_Started) {
        DoStart();
        return;
    }
    if (m_Expired || !m_Paused) {
        return;
    }
    // The time is published while m_Paused is still set, so it is the frozen value. Then the start
    // moves by the length of the pause: started at 5000, paused at 65000 and resumed at 95000, it
    // becomes 35000 and 60000 stays elapsed.
    EmitStatus(CptTimerResumed);
    EmitTime(CptTimerResumed, ShownValue());
    m_StartTime += Now() - m_PauseTime;
    m_Paused = false;
}

void CptTimerManager::DoAdjust(int pDelta) {
    if (!m_Started || m_Expired || !m_Paused) {
        return;
    }
    // Widened before multiplying so that a large delta cannot overflow an int; a result below zero
    // is held at 0.
    SetShownWhilePaused(ShownValue() + qint64(pDelta) * 100);
    EmitTime(CptTimerPaused, ShownValue());
}

void CptTimerManager::DoSetTime(const QString& pText) {
    if (m_Started && !m_Paused) {
        return;
    }
    // A stopped clock is first started and paused at the same instant, because SetShownWhilePaused
    // needs a paused clock. Listeners get both statuses, and DoResume can then run from the new
    // value.
    if (!m_Started) {
        if (m_Direction == Unset) {
            return;
        }
        m_StartTime = Now();
        m_PauseTime = m_StartTime;
        m_Started = true;
        m_Paused = true;
        m_Expired = false;
        m_AutoResetPending = false;
        EmitStatus(CptTimerStarted);
        EmitStatus(CptTimerPaused);
    }
    SetShownWhilePaused(ParseClockText(pText));
    EmitTime(CptTimerPaused, ShownValue());
}

void CptTimerManager::DoSetLimit(const QString& pText) {
    if (m_Direction == Up && m_HasLimit) {
        m_LimitText = pText;
    }
}

void CptTimerManager::DoReset() {
    m_StartTime = 0;
    m_PauseTime = 0;
    ClearFlags();
    // m_LastStatus is the status of the last time sent by EmitTime. After ready or expired the
    // reset step is left out and only ready is announced.
    if (m_LastStatus != CptTimerReady && m_LastStatus != CptTimerExpired) {
        EmitStatus(CptTimerReset);
        if (m_Direction == Up) {
            EmitTime(CptTimerReset, 0);
        } else {
            m_StartText = m_ResetText;
            EmitTime(CptTimerReset, ParseClockText(m_StartText));
        }
    }
    EmitStatus(CptTimerReady);
    EmitTime(CptTimerReady, m_Direction == Up ? 0 : ParseClockText(m_StartText));
}

void CptTimerManager::DoTick() {
    if (m_Mode != TimerModeInternal) {
        return;
    }
    const qint64 now = Now();
    // Runs before the running check because an expired clock is no longer started. This is also
    // where a count-down text set during the run takes effect.
    if (m_AutoResetPending && m_AutoResetAt < now) {
        m_StartTime = 0;
        m_PauseTime = 0;
        ClearFlags();
        EmitStatus(CptTimerReady);
        if (m_Direction == Up) {
            EmitTime(CptTimerReady, 0);
        } else {
            m_StartText = m_ResetText;
            EmitTime(CptTimerReady, ParseClockText(m_StartText));
        }
    }
    if (!m_Started || m_Paused) {
        return;
    }
    const qint64 elapsed = now - m_StartTime;
    if (m_Direction == Up) {
        const qint64 limit = ParseClockText(m_LimitText);
        // Reaching the limit exactly already expires. A late tick, say 24007 against a limit of
        // 24000, still publishes 24000 as the final value.
        if (!m_HasLimit || limit - elapsed > 0) {
            EmitTime(CptTimerRunning, qMax<qint64>(elapsed, 0));
        } else {
            Expire(limit);
        }
    } else if (m_Direction == Down) {
        const qint64 remaining = ParseClockText(m_StartText) - elapsed;
        if (remaining > 0) {
            EmitTime(CptTimerRunning, remaining);
        } else {
            Expire(0);
        }
    }
}

void CptTimerManager::timerEvent(QTimerEvent* pEvent) {
    if (pEvent->timerId() == m_TimerId) {
        DoTick();
        return;
    }
    QObject::timerEvent(pEvent);
}
