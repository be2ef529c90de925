/*
 * Keeps each accepted socket, its bytes and its arrival time under one shared index in three
 * parallel lists, so index 0 is the first connection; in Socket and Send a negative index means
 * the latest. The lists fill only while the event loop runs, so a test has to let it run before
 * reading them. Registrations then cuts the recorded bytes back into frames.
 */
#ifndef QUORRAL_FAKESCORESYSTEM_H
#define QUORRAL_FAKESCORESYSTEM_H

// The far end of the score-system link for tests: a loopback server on a free
// port that records what each connection sent and writes frames and
// heartbeats on the newest one.

#include "scorelink/vantor/vantorcommunicator.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

class FakeScoreSystem : public QObject {
    Q_OBJECT
public:
    explicit FakeScoreSystem(quint16 port = 0) {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                const int index = int(sockets.size());
                sockets.append(socket);
                received.append(QByteArray());
                connectedAt.append(clock.elapsed());
                // The index is captured by value, so later connections don't redirect these bytes.
                // Chunks are appended because TCP may split or join frames.
                connect(socket, &QTcpSocket::readyRead, this,
                        [this, socket, index] { received[index].append(socket->readAll()); });
            }
        });
        clock.start();
        server.listen(QHostAddress::LocalHost, port);
    }

    quint16 Port() const { return server.serverPort(); }
    int Connections() const { return int(sockets.size()); }
    qint64 ConnectedAt(int index) const { return connectedAt.value(index); }
    qint64 Now() const { return clock.elapsed(); }
    // Gives null when the index has no socket or the socket was destroyed, and Send then does
    // nothing.
    QTcpSocket* Socket(int index = -1) const {
        return index < 0 ? sockets.value(sockets.size() - 1) : sockets.value(index);
    }

    void Send(const QByteArray& bytes, int index = -1) {
        if (QTcpSocket* socket = Socket(index)) {
            socket->write(bytes);
            socket->flush();
        }
    }
    void SendFrame(char command, const QByteArray& payload) {
        Send(VantorCommunicator::BuildFrame(command, payload));
    }
    void Heartbeat(int index = -1) { Send(QByteArray(1, char(0xFC)), index); }

    // The registration documents a connection has sent so far, parsed.
    QList<QDomDocument> Registrations(int index) const {
        QList<QDomDocument> out;
        QByteArray data = received.value(index);
        // The length counts the command byte and payload, not the 0xFD, the four length bytes or
        // the closing 0xDF. A 10-byte payload gives length 11: 17 bytes in all, payload from 6,
        // 0xDF at 16. A partial frame ends the walk.
        while (data.size() >= 6 && uchar(data.at(0)) == 0xFD) {
            const qint32 length = qFromLittleEndian<qint32>(data.constData() + 1);
            if (data.size() < length + 6) {
                break;
            }
            if (data.at(5) == char(0x01) && uchar(data.at(length + 5)) == 0xDF) {
                QDomDocument doc;
                doc.setContent(data.mid(6, length - 1));
                out.append(doc);
            }
            data.remove(0, length + 6);
        }
        return out;
    }
    QByteArray Received(int index) const { return received.value(index); }

private:
    QTcpServer server;
    QList<QPointer<QTcpSocket>> sockets;
    QList<QByteArray> received;
    QList<qint64> connectedAt;
    QElapsedTimer clock;
};

#endif
