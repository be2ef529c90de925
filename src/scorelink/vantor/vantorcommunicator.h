#ifndef QUORRAL_VANTORCOMMUNICATOR_H
#define QUORRAL_VANTORCOMMUNICATOR_H

#include <QByteArray>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

// The TCP client of the score system: registers after every connect, turns
// the framed messages into signals, watches the heartbeat byte and reconnects
// by itself for as long as it exists. Frames wait in a bounded queue and are
// signalled a slice at a time, so a backlog never holds the event loop; when
// the queue is full the socket is not read, and the peer waits.
class VantorCommunicator : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 2751;
    // No document of the score system comes near this; a larger length is
    // taken for a bad start byte so that no peer can make us buffer gigabytes.
    static constexpr qint64 MaxFrameLength = 16 * 1024 * 1024;
    // Elements nested deeper than this in a document: far beyond any the
    // score system sends (a command is four levels down).
    static constexpr int MaxDocumentDepth = 32;
    // Frames signalled in one turn of the event loop stop after this long.
    static constexpr int SliceMs = 10;
    // Complete frames that may wait to be signalled; beyond, reading stops.
    static constexpr int MaxQueuedFrames = 1000;
    static constexpr qint64 MaxQueuedBytes = 4 * 1024 * 1024;
    // How often a closed gate is asked again.
    static constexpr int GateRetryMs = 50;

    static constexpr char StartByte = char(0xFD);
    static constexpr char EndByte = char(0xDF);
    static constexpr char HeartbeatByte = char(0xFC);
    enum Command {
        Register = 0x01,
        OpenMatch = 0x11,
        OpenScoreboard = 0x12,
        CloseMatch = 0x13,
        ProcessCommand = 0x14
    };

    VantorCommunicator(const QString& pHost, const QString& pDeviceType, const QString& pVersion,
                       int pRefereeId, quint16 pPort = DefaultPort);
    ~VantorCommunicator() override;

    // Tests shorten the watchdog tick, the heartbeat silence that counts as
    // lost, and the pause before a reconnection.
    void SetTimings(int pWatchdogMs, int pHeartbeatTimeoutMs, int pReconnectDelayMs);

    // Asked before each frame is signalled: while it answers false the
    // frames wait, in order, and it is asked again every GateRetryMs.
    void SetDeliveryGate(std::function<bool()> pGate);

    bool SendFrame(char pCommand, const QByteArray& pPayload);
    // Consumes at most one heartbeat or frame from the front of the buffer
    // (a frame goes to the queue); true when the caller should call again.
    bool ProcessBuffer();
    // Appends received bytes and signals every frame they complete that the
    // gate lets through, at once: for callers without an event loop (the
    // fuzz target, benchmarks, tests of single documents).
    void Feed(const QByteArray& pBytes);
    qsizetype BufferedBytes() const { return buffer.size(); }
    int QueuedFrames() const { return int(queue.size()); }
    // Bytes read from the socket since construction.
    qint64 ReceivedBytes() const { return receivedBytes; }

    static QByteArray BuildRegistration(const QString& pDeviceType, const QString& pVersion,
                                        int pRefereeId);
    static QByteArray BuildFrame(char pCommand, const QByteArray& pPayload);
    // False for a payload that is not well-formed XML or is nested deeper
    // than MaxDocumentDepth; the depth is checked without building a tree.
    static bool ParseDocument(const QByteArray& pPayload, QDomDocument* pDocument);

signals:
    void OnConnectionStateChanged(bool pConnected);
    void OnOpenMatch(QString pMatchType);
    void OnOpenScoreboard(QDomDocument pDocument);
    void OnProcessCommand(QDomDocument pDocument);
    void OnCloseMatch();

protected slots:
    void DoConnected();
    void DoDisconnected();
    void DoConnectError(QAbstractSocket::SocketError pError);
    void DoReadyRead();
    void DoReconnectServer();

protected:
    void timerEvent(QTimerEvent* pEvent) override;

private:
    struct Frame {
        char command;
        QByteArray payload;
    };

    void StopWatchdog();
    void ScheduleReconnect();
    // Reads the socket while the queue has room; heartbeats are taken at
    // once, frames queued.
    void ReadSocket();
    // Queues the frames the buffer holds while the queue has room.
    void ParseBuffered();
    bool QueueFull() const;
    // Signals queued frames until the queue is empty, the gate closes or,
    // when pBudgetMs >= 0, that many milliseconds have gone; false when this
    // object was deleted by a receiver.
    bool Deliver(int pBudgetMs);
    void DoDeliverSlice();
    void Dispatch(char pCommand, const QByteArray& pPayload);

    QString host;
    QString deviceType;
    QString version;
    int refereeId;
    quint16 port;
    QTcpSocket socket;
    QByteArray buffer;
    QList<Frame> queue;
    qint64 queuedBytes = 0;
    std::function<bool()> gate;
    // Runs the next slice of the queue, at once or after GateRetryMs.
    QTimer deliverTimer;
    // Set while frames are signalled: a receiver's nested event loop must
    // not signal the next frame inside this one.
    bool delivering = false;
    qint64 receivedBytes = 0;
    QElapsedTimer lastHeartbeat;
    int watchdogTimerId = 0;
    int watchdogMs = 1000;
    int heartbeatTimeoutMs = 10000;
    // One pending reconnection at most, however many losses are reported.
    QTimer reconnectTimer;
    // A connect that neither succeeds nor fails (a host that drops packets)
    // is given up after the heartbeat time-out.
    QTimer connectTimer;
    // Set while we close the socket ourselves: that disconnect is no loss.
    bool closing = false;
    // The last state reported was true.
    bool linkUp = false;
};

#endif
