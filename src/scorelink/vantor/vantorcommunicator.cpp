#include "scorelink/vantor/vantorcommunicator.h"

#include <QDebug>
#include <QPointer>
#include <QTimerEvent>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {
// Bytes read from the socket per step, so the buffer never holds more than
// one capped frame and one chunk.
const qint64 kReadChunk = 64 * 1024;
// What the socket itself may hold unread; beyond it the peer waits.
const qint64 kSocketBuffer = 256 * 1024;
} // namespace

VantorCommunicator::VantorCommunicator(const QString& pHost, const QString& pDeviceType,
                                       const QString& pVersion, int pRefereeId, quint16 pPort)
    : QObject(nullptr), host(pHost), deviceType(pDeviceType), version(pVersion),
      refereeId(pRefereeId), port(pPort) {
    lastHeartbeat.start();
    connect(&socket, &QTcpSocket::connected, this, &VantorCommunicator::DoConnected);
    connect(&socket, &QTcpSocket::disconnected, this, &VantorCommunicator::DoDisconnected);
    connect(&socket, &QTcpSocket::errorOccurred, this, &VantorCommunicator::DoConnectError);
    connect(&socket, &QTcpSocket::readyRead, this, &VantorCommunicator::DoReadyRead);
    socket.setReadBufferSize(kSocketBuffer);
    deliverTimer.setSingleShot(true);
    connect(&deliverTimer, &QTimer::timeout, this, &VantorCommunicator::DoDeliverSlice);
    reconnectTimer.setSingleShot(true);
    reconnectTimer.setInterval(500);
    connect(&reconnectTimer, &QTimer::timeout, this, &VantorCommunicator::DoReconnectServer);
    connectTimer.setSingleShot(true);
    connectTimer.setInterval(heartbeatTimeoutMs);
    connect(&connectTimer, &QTimer::timeout, this, &VantorCommunicator::DoReconnectServer);
    DoReconnectServer();
}

VantorCommunicator::~VantorCommunicator() {
    StopWatchdog();
    reconnectTimer.stop();
    connectTimer.stop();
    deliverTimer.stop();
    // The socket's last signals must not reach a half-destroyed object.
    disconnect(&socket, nullptr, this, nullptr);
    socket.abort();
}

void VantorCommunicator::SetTimings(int pWatchdogMs, int pHeartbeatTimeoutMs,
                                    int pReconnectDelayMs) {
    watchdogMs = pWatchdogMs;
    heartbeatTimeoutMs = pHeartbeatTimeoutMs;
    reconnectTimer.setInterval(pReconnectDelayMs);
    connectTimer.setInterval(pHeartbeatTimeoutMs);
    // startTimer fixes the interval, so a running watchdog has to be replaced; a stopped one takes
    // the new value in DoConnected.
    if (watchdogTimerId != 0) {
        killTimer(watchdogTimerId);
        watchdogTimerId = startTimer(watchdogMs);
    }
    if (connectTimer.isActive()) {
        connectTimer.start();
    }
}

void VantorCommunicator::SetDeliveryGate(std::function<bool()> pGate) {
    gate = std::move(pGate);
}

QByteArray VantorCommunicator::BuildRegistration(const QString& pDeviceType,
                                                 const QString& pVersion, int pRefereeId) {
    QDomDocument document;
    QDomElement devices = document.createElement(QStringLiteral("devices"));
    document.appendChild(devices);
    QDomElement device = document.createElement(QStringLiteral("device"));
    device.setAttribute(QStringLiteral("type"), pDeviceType);
    device.setAttribute(QStringLiteral("version"), pVersion);
    device.setAttribute(QStringLiteral("refereeid"), QString::number(pRefereeId));
    device.setAttribute(QStringLiteral("timekeeper"), QStringLiteral("false"));
    devices.appendChild(device);
    return document.toByteArray(1);
}

QByteArray VantorCommunicator::BuildFrame(char pCommand, const QByteArray& pPayload) {
    QByteArray frame;
    frame.reserve(pPayload.size() + 6);
    frame.append(StartByte);
    char length[4];
    // The length counts the command byte and the payload, but not the start byte, the length
    // itself or the end byte: a 3-byte payload gives 04 00 00 00 and a frame of 10 bytes.
    qToLittleEndian<quint32>(quint32(pPayload.size() + 1), length);
    frame.append(length, 4);
    frame.append(pCommand);
    frame.append(pPayload);
    frame.append(EndByte);
    return frame;
}

// Writes the same layout as BuildFrame in up to three steps, so the payload is not copied into a
// frame first. True means that the socket accepted the bytes, not that the peer has received them.
bool VantorCommunicator::SendFrame(char pCommand, const QByteArray& pPayload) {
    char header[6];
    header[0] = StartByte;
    qToLittleEndian<quint32>(quint32(pPayload.size() + 1), header + 1);
    header[5] = pCommand;
    if (socket.write(header, 6) != 6) {
        return false;
    }
    if (!pPayload.isEmpty() && socket.write(pPayload) != pPayload.size()) {
        return false;
    }
    return socket.write(&EndByte, 1) == 1;
}

void VantorCommunicator::DoReconnectServer() {
    reconnectTimer.stop();
    linkUp = false;
    emit OnConnectionStateChanged(false);
    // abort() can emit disconnected synchronously; closing makes DoDisconnected ignore it, or a
    // second reconnection would be scheduled while this one connects.
    closing = true;
    socket.abort();
    closing = false;
    buffer.clear();
    // Runs until DoConnected or a reported loss stops it; if neither comes, its timeout calls this
    // method again.
    connectTimer.start();
    socket.connectToHost(host, port, QIODevice::ReadWrite);
}

void VantorCommunicator::DoConnected() {
    connectTimer.stop();
    // Nothing of an earlier connection may complete a frame of this one.
    buffer.clear();
    SendFrame(char(Register), BuildRegistration(deviceType, version, refereeId));
    linkUp = true;
    emit OnConnectionStateChanged(true);
    // The peer gets a full time-out for its first heartbeat; without the restart, the time spent
    // connecting would count as silence.
    lastHeartbeat.restart();
    if (watchdogTimerId == 0) {
        watchdogTimerId = startTimer(watchdogMs);
    }
}

void VantorCommunicator::DoDisconnected() {
    if (closing) {
        return;
    }
    StopWatchdog();
    ScheduleReconnect();
}

void VantorCommunicator::DoConnectError(QAbstractSocket::SocketError pError) {
    if (closing) {
        return;
    }
    qDebug() << "VantorCommunicator: socket error" << pError << socket.errorString();
    StopWatchdog();
    ScheduleReconnect();
}

void VantorCommunicator::ScheduleReconnect() {
    connectTimer.stop();
    // The operator sees a loss at once, not when the next attempt starts.
    if (linkUp) {
        linkUp = false;
        emit OnConnectionStateChanged(false);
    }
    // Restarting the single shot keeps one reconnection for one loss that
    // reports both an error and a disconnect.
    reconnectTimer.start();
}

void VantorCommunicator::StopWatchdog() {
    if (watchdogTimerId != 0) {
        killTimer(watchdogTimerId);
        watchdogTimerId = 0;
    }
}

void VantorCommunicator::timerEvent(QTimerEvent* pEvent) {
    if (pEvent->timerId() != watchdogTimerId) {
        QObject::timerEvent(pEvent);
        return;
    }
    if (QueueFull() && (socket.bytesAvailable() > 0 || !buffer.isEmpty())) {
        // The peer's bytes wait unread behind the queue, heartbeats among
        // them: silence cannot be told from our own pause.
        lastHeartbeat.restart();
    }
    if (lastHeartbeat.elapsed() > heartbeatTimeoutMs) {
        qDebug() << "VantorCommunicator: no heartbeat, reconnecting";
        // The watchdog starts again with the new connection; ticking on
        // while connecting would abort every slow attempt.
        StopWatchdog();
        DoReconnectServer();
    }
}

void VantorCommunicator::DoReadyRead() {
    ReadSocket();
    Deliver(SliceMs);
}

void VantorCommunicator::ReadSocket() {
    for (;;) {
        ParseBuffered();
        if (QueueFull() || socket.bytesAvailable() <= 0) {
            break;
        }
        const QByteArray chunk = socket.read(kReadChunk);
        if (chunk.isEmpty()) {
            break;
        }
        receivedBytes += chunk.size();
        buffer.append(chunk);
    }
    if (!queue.isEmpty() && !deliverTimer.isActive()) {
        deliverTimer.start(0);
    }
}

void VantorCommunicator::ParseBuffered() {
    while (!QueueFull() && ProcessBuffer()) {
    }
}

bool VantorCommunicator::QueueFull() const {
    return queue.size() >= MaxQueuedFrames || queuedBytes >= MaxQueuedBytes;
}

void VantorCommunicator::Feed(const QByteArray& pBytes) {
    buffer.append(pBytes);
    for (;;) {
        ParseBuffered();
        const bool more = QueueFull();
        if (!Deliver(-1) || !queue.isEmpty() || !more) {
            // Deleted by a receiver, the gate closed (a timer goes on), or
            // everything signalled.
            return;
        }
    }
}

void VantorCommunicator::DoDeliverSlice() {
    if (Deliver(SliceMs)) {
        // Room again: what the socket holds is read now, not at the peer's
        // next write.
        ReadSocket();
    }
}

bool VantorCommunicator::Deliver(int pBudgetMs) {
    if (delivering) {
        // A receiver's nested event loop (a message box): the frames wait
        // for it to end, asked again at the gate's pace rather than at every
        // turn of that loop.
        deliverTimer.start(GateRetryMs);
        return true;
    }
    delivering = true;
    QPointer<VantorCommunicator> self(this);
    QElapsedTimer spent;
    spent.start();
    bool gateClosed = false;
    while (!queue.isEmpty()) {
        if (gate && !gate()) {
            gateClosed = true;
            break;
        }
        const Frame frame = queue.takeFirst();
        queuedBytes -= frame.payload.size();
        Dispatch(frame.command, frame.payload);
        if (!self) {
            return false;
        }
        if (pBudgetMs >= 0 && spent.elapsed() >= pBudgetMs) {
            break;
        }
    }
    delivering = false;
    if (!queue.isEmpty()) {
        // The rest goes in the next turns of the event loop; clocks, clicks
        // and paints come in between.
        deliverTimer.start(gateClosed ? GateRetryMs : 0);
    }
    return true;
}

bool VantorCommunicator::ProcessBuffer() {
    while (!buffer.isEmpty()) {
        const char first = buffer.at(0);
        if (first == HeartbeatByte) {
            buffer.remove(0, 1);
            lastHeartbeat.restart();
            return true;
        }
        if (first != StartByte) {
            // Skip the whole run of bytes that start nothing at once.
            qsizetype next = 1;
            while (next < buffer.size() && buffer.at(next) != StartByte &&
                   buffer.at(next) != HeartbeatByte) {
                ++next;
            }
            buffer.remove(0, next);
            continue;
        }
        if (buffer.size() < 5) {
            return false;
        }
        const qint64 length = qint64(
            qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(buffer.constData()) + 1));
        if (length < 1 || length > MaxFrameLength) {
            qDebug() << "VantorCommunicator: frame length" << length << "refused";
            buffer.remove(0, 1);
            continue;
        }
        if (buffer.size() < length + 6) {
            return false;
        }
        if (buffer.at(length + 5) != EndByte) {
            // Only the start byte is lost; a frame behind it is found at once.
            buffer.remove(0, 1);
            continue;
        }
        const char command = buffer.at(5);
        queue.append(Frame{command, buffer.mid(6, length - 1)});
        queuedBytes += length - 1;
        buffer.remove(0, length + 6);
        return true;
    }
    return false;
}

void VantorCommunicator::Dispatch(char pCommand, const QByteArray& pPayload) {
    switch (uchar(pCommand)) {
    case OpenMatch:
        emit OnOpenMatch(QString::fromLatin1(pPayload));
        break;
    case OpenScoreboard:
    case ProcessCommand: {
        QDomDocument document;
        if (!ParseDocument(pPayload, &document)) {
            break;
        }
        if (uchar(pCommand) == OpenScoreboard) {
            emit OnOpenScoreboard(document);
        } else {
            emit OnProcessCommand(document);
        }
        break;
    }
    case CloseMatch:
        emit OnCloseMatch();
        break;
    default:
        break;
    }
}

bool VantorCommunicator::ParseDocument(const QByteArray& pPayload, QDomDocument* pDocument) {
    // The depth is read from the stream first: the tree of a document nested
    // many thousand levels deep takes minutes to build and overflows the
    // stack when it is taken down.
    QXmlStreamReader reader(pPayload);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxDocumentDepth) {
            qDebug() << "VantorCommunicator: document nested deeper than" << MaxDocumentDepth
                     << "levels, dropped";
            return false;
        }
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError() || !pDocument->setContent(pPayload)) {
        qDebug() << "VantorCommunicator: document does not parse, dropped";
        return false;
    }
    return true;
}
