#include "clock/shttimerudpserver.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

ShtTimerUdpServer::ShtTimerUdpServer(quint16 pPort, QObject* pParent)
    : QObject(pParent), m_Socket(new QUdpSocket(this)),
      m_Sources(ClockSourceFilter::FromSettings()), m_Report(QStringLiteral("Shot clock")) {
    connect(m_Socket, &QUdpSocket::readyRead, this, &ShtTimerUdpServer::DoReadRead);
    m_NextPass.setSingleShot(true);
    m_NextPass.setInterval(0);
    connect(&m_NextPass, &QTimer::timeout, this, &ShtTimerUdpServer::DoReadRead);
    // Shared so that other programs may listen on the same port; a unicast
    // datagram then reaches only one of the listeners.
    if (!m_Socket->bind(QHostAddress::AnyIPv4, pPort,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qDebug() << "Bind port failed";
    }
}

ShtTimerUdpServer::~ShtTimerUdpServer() = default;

bool ShtTimerUdpServer::IsBound() const {
    return m_Socket->state() == QAbstractSocket::BoundState;
}

void ShtTimerUdpServer::DoReadRead() {
    m_NextPass.stop();
    // Only the newest time of each shot clock in a pass is passed on, in the
    // order the clocks first appeared.
    QList<ClockMessage> newestTimes;
    auto emitTime = [&](qsizetype pIndex) {
        const ClockMessage message = newestTimes.takeAt(pIndex);
        emit OnTimeChanged(message.timerName, static_cast<ShtTimerStatus>(message.status),
                           long(message.time),
                           static_cast<ShtTimerCountDirection>(message.direction));
    };
    auto indexOf = [&](const QString& pName) -> qsizetype {
        for (qsizetype i = 0; i < newestTimes.size(); ++i) {
            if (newestTimes.at(i).timerName == pName) {
                return i;
            }
        }
        return -1;
    };
    for (int i = 0; i < kMaxDatagramsPerPass && m_Socket->hasPendingDatagrams(); ++i) {
        const QNetworkDatagram datagram = m_Socket->receiveDatagram();
        if (!m_Sources.IsAllowed(datagram.senderAddress())) {
            m_Report.CountDatagram();
            continue;
        }
        const QList<ClockMessage> messages = m_Decoder.Decode(datagram.data());
        for (const ClockMessage& message : messages) {
            const qsizetype index = indexOf(message.timerName);
            if (message.kind == ClockMessage::Time) {
                if (index >= 0) {
                    newestTimes[index] = message;
                } else {
                    newestTimes.append(message);
                }
            } else {
                // A status keeps its place after the times of its clock.
                if (index >= 0) {
                    emitTime(index);
                }
                emit OnStatusChanged(message.timerName,
                                     static_cast<ShtTimerStatus>(message.status));
            }
        }
    }
    while (!newestTimes.isEmpty()) {
        emitTime(0);
    }
    FinishPass();
}

void ShtTimerUdpServer::FinishPass() {
    m_Report.CountFrames(m_Decoder.TakeRejectedFrames(), m_Decoder.TakeSkippedBytes());
    m_Report.Report();
    // The rest waits for the next pass, so the event loop runs in between.
    if (m_Socket->hasPendingDatagrams() && !m_NextPass.isActive()) {
        m_NextPass.start();
    }
}
