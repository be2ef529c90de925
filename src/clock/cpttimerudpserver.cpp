#include "clock/cpttimerudpserver.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

CptTimerUdpServer::CptTimerUdpServer(quint16 pPort, QObject* pParent)
    : QObject(pParent), m_Socket(new QUdpSocket(this)),
      m_Sources(ClockSourceFilter::FromSettings()) {
    connect(m_Socket, &QUdpSocket::readyRead, this, &CptTimerUdpServer::DoReadRead);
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
    while (m_Socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_Socket->receiveDatagram();
        if (!m_Sources.IsAllowed(datagram.senderAddress())) {
            qDebug() << "Game clock datagram from" << datagram.senderAddress().toString()
                     << "is not from a clock source, dropped";
            continue;
        }
        const QList<ClockMessage> messages = m_Decoder.Decode(datagram.data());
        for (const ClockMessage& message : messages) {
            const auto status = static_cast<CptTimerStatus>(message.status);
            if (message.kind == ClockMessage::Status) {
                emit OnStatusChanged(status);
            } else {
                emit OnTimeChanged(status, long(message.time),
                                   static_cast<CptTimerCountDirection>(message.direction));
            }
        }
    }
}
