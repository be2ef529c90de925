#include "clock/cpttimerudpserver.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

CptTimerUdpServer::CptTimerUdpServer(quint16 pPort, QObject* pParent)
    : QObject(pParent), m_Socket(new QUdpSocket(this)),
      m_Sources(ClockSourceFilter::FromSettings()), m_Report(QStringLiteral("Game clock")) {
    connect(m_Socket, &QUdpSocket::readyRead, this, &CptTimerUdpServer::DoReadRead);
    m_NextPass.setSingleShot(true);
    m_NextPass.setInterval(0);
    connect(&m_NextPass, &QTimer::timeout, this, &CptTimerUdpServer::DoReadRead);
    // Shared so that other programs may listen on the same port; a unicast
    // datagram then reaches only one of the listeners.
    if (!m_Socket->bind(QHostAddress::AnyIPv4, pPort,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qDebug() << "Bind port failed";
    }
}

CptTimerUdpServer::~CptTimerUdpServer() = default;

bool CptTimerUdpServer::IsBound() const {
    return m_Socket->state() == QAbstractSocket::BoundState;
}

void CptTimerUdpServer::DoReadRead() {
    m_NextPass.stop();
    // Only the newest time of a pass is passed on: under a fast sender the
    // screen shows the latest clock instead of working through a backlog.
    bool timePending = false;
    ClockMessage newestTime;
    auto emitTime = [&] {
        if (timePending) {
            timePending = false;
            emit OnTimeChanged(static_cast<CptTimerStatus>(newestTime.status),
                               long(newestTime.time),
                               static_cast<CptTimerCountDirection>(newestTime.direction));
        }
    };
    for (int i = 0; i < kMaxDatagramsPerPass && m_Socket->hasPendingDatagrams(); ++i) {
        const QNetworkDatagram datagram = m_Socket->receiveDatagram();
        if (!m_Sources.IsAllowed(datagram.senderAddress())) {
            m_Report.CountDatagram();
            continue;
        }
        const QList<ClockMessage> messages = m_Decoder.Decode(datagram.data());
        for (const ClockMessage& message : messages) {
            if (message.kind == ClockMessage::Time) {
                newestTime = message;
                timePending = true;
            } else {
                // A status keeps its place after the times before it.
                emitTime();
                emit OnStatusChanged(static_cast<CptTimerStatus>(message.status));
            }
        }
    }
    emitTime();
    FinishPass();
}

void CptTimerUdpServer::FinishPass() {
    m_Report.CountFrames(m_Decoder.TakeRejectedFrames(), m_Decoder.TakeSkippedBytes());
    m_Report.Report();
    // The rest waits for the next pass, so the event loop (the screen, the
    // operator's clicks) runs in between.
    if (m_Socket->hasPendingDatagrams() && !m_NextPass.isActive()) {
        m_NextPass.start();
    }
}
