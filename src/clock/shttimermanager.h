#ifndef QUORRAL_SHTTIMERMANAGER_H
#define QUORRAL_SHTTIMERMANAGER_H

#include "clock/timertypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class ShtTimer;
class ShtTimerUdpServer;

// The single source of the shot clocks, each known by name. In External mode
// it passes on the UDP shot-clock feed unchanged; it has no software shot
// clock of its own, so Internal mode publishes nothing.
class ShtTimerManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 10;

    explicit ShtTimerManager(quint16 pUdpPort = 2786, QObject* pParent = nullptr);
    ~ShtTimerManager() override;

    // pMode is a TimerMode. Emits nothing itself.
    void SetMode(int pMode);
    int GetMode() const { return m_Mode; }

    // Resets and deletes every shot clock of the list.
    void ClearTimers();

signals:
    void OnStatusChanged(const QString& pTimerName, ShtTimerStatus pShtTimerStatus);
    void OnTimeChanged(const QString& pTimerName, ShtTimerStatus pStatus, long pTime,
                       ShtTimerCountDirection pCountDirection);

public slots:
    // One step of every shot clock; the 10 ms timer calls it.
    void DoTick();
    // A value of an outside shot clock (the UDP feed, a console), published
    // as this manager's own. A time out of the clock's range is dropped.
    void DoExternalStatus(const QString& pTimerName, ShtTimerStatus pStatus);
    void DoExternalTime(const QString& pTimerName, ShtTimerStatus pStatus, long pTime,
                        ShtTimerCountDirection pCountDirection);

protected:
    void timerEvent(QTimerEvent* pEvent) override;

private:
    QList<ShtTimer*> m_Timers;
    // Only in external mode.
    std::unique_ptr<ShtTimerUdpServer> m_UdpServer;
    int m_TimerId = -1;
    int m_Mode = TimerModeOff;
    quint16 m_UdpPort;
};

#endif
