#ifndef QUORRAL_CPTTIMERUDPSERVER_H
#define QUORRAL_CPTTIMERUDPSERVER_H

#include "clock/clockfeedreport.h"
#include "clock/clockframedecoder.h"
#include "clock/clocksourcefilter.h"
#include "clock/timertypes.h"

#include <QObject>
#include <QTimer>

class QUdpSocket;

// Receives the game clock of an outside timing system over UDP and emits
// what it decodes. Datagrams from senders other than the configured clock
// sources are dropped.
class CptTimerUdpServer : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 2782;

    explicit CptTimerUdpServer(quint16 pPort = kDefaultPort, QObject* pParent = nullptr);
    ~CptTimerUdpServer() override;

    bool IsBound() const;

    // Datagrams read in one pass of the event loop; more wait for the next.
    static constexpr int kMaxDatagramsPerPass = 16;

signals:
    void OnStatusChanged(CptTimerStatus pStatus);
    void OnTimeChanged(CptTimerStatus pStatus, long pTime, CptTimerCountDirection pCountDirection);

public slots:
    void DoReadRead();

private:
    void FinishPass();

    QUdpSocket* m_Socket = nullptr;
    ClockFrameDecoder m_Decoder{ClockFrameDecoder::GameClock};
    ClockSourceFilter m_Sources;
    ClockFeedReport m_Report;
    // The next pass: a timer, not a queued call, so that a fast sender's
    // passes take turns with the other timers of the event loop.
    QTimer m_NextPass;
};

#endif
