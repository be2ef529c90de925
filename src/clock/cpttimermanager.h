#ifndef QUORRAL_CPTTIMERMANAGER_H
#define QUORRAL_CPTTIMERMANAGER_H

#include "clock/timertypes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class CptTimerController;
class CptTimerUdpServer;

// The single source of the game clock. Off, internal (a software clock
// driven by command batches, ticking every 10 ms) or external (the UDP
// game-clock feed, passed on unchanged). Times inside are milliseconds; the
// signals carry tenths of a second.
class CptTimerManager : public QObject {
    Q_OBJECT
public:
    // Monotonic milliseconds; never a time of day, so nothing jumps at
    // midnight or when the system clock is set.
    using NowSource = std::function<qint64()>;

    static constexpr int kTickMs = 10;
    static constexpr int kAutoResetMs = 3000;

    explicit CptTimerManager(quint16 pUdpPort = 2782, QObject* pParent = nullptr);
    ~CptTimerManager() override;

    // pMode is a TimerMode. Always resets the clock first.
    void SetMode(int pMode);
    int GetMode() const { return m_Mode; }

    // Runs the batch's commands in order; only in Internal mode.
    void ExecuteCommands(CptTimerController* pBatch);

    // Milliseconds of a clock text: "10:00", "1:30.5", "1:02:03", "24".
    // Unreadable parts count as 0.
    static qint64 ParseClockText(const QString& pText);

    // Replaces the time source (tests); an empty function restores the
    // built-in monotonic clock.
    void SetNowSource(NowSource pNow);

signals:
    void OnStatusChanged(CptTimerStatus pStatus);
    void OnTimeChanged(CptTimerStatus pStatus, long pTime, CptTimerCountDirection pCountDirection);

public slots:
    // One step of the internal clock; the 10 ms timer calls it.
    void DoTick();
    // A value of an outside clock (the UDP feed, a console), published as
    // this clock's own. A time out of the clock's range is dropped.
    void DoExternalStatus(CptTimerStatus pStatus);
    void DoExternalTime(CptTimerStatus pStatus, long pTime, CptTimerCountDirection pCountDirection);

protected:
    void timerEvent(QTimerEvent* pEvent) override;

private:
    enum Direction { Unset = 0, Up = 1, Down = 2 };

    qint64 Now() const;
    void EmitStatus(int pStatus);
    void EmitTime(int pStatus, qint64 pMilliseconds);
    void ClearFlags();
    // The value the clock shows, kept within 0 and the count-up limit.
    qint64 ShownValue() const;
    qint64 Bounded(qint64 pMilliseconds) const;
    // While paused: moves the pause time so that the clock shows pValue.
    void SetShownWhilePaused(qint64 pValue);
    void Expire(qint64 pValue);

    void DoSetCountUp(bool pHasLimit, const QString& pLimitText);
    void DoSetCountDown(const QString& pText);
    void DoStart();
    void DoStartFrom(const QString& pText);
    void DoPause();
    void DoResume();
    void DoAdjust(int pDelta);
    void DoSetTime(const QString& pText);
    void DoSetLimit(const QString& pText);
    void DoReset();

    int m_Direction = Unset;
    bool m_HasLimit = false;
    QString m_LimitText;
    QString m_StartText;
    QString m_ResetText;
    qint64 m_StartTime = 0;
    qint64 m_PauseTime = 0;
    bool m_Started = false;
    bool m_Paused = false;
    bool m_Expired = false;
    bool m_AutoResetPending = false;
    qint64 m_AutoResetAt = 0;
    int m_LastStatus = 0;
    qint64 m_LastTenths = 0;
    // Only in external mode.
    std::unique_ptr<CptTimerUdpServer> m_UdpServer;
    int m_TimerId = -1;
    int m_Mode = TimerModeOff;

    quint16 m_UdpPort;
    QElapsedTimer m_Clock;
    NowSource m_Now;
};

#endif
