// A stand-in for the score system: listens on the link's port, sends a
// heartbeat every second, the set-up document to every new connection and
// then a command document every two seconds in which team A scores, team B
// takes a timeout now and then, and the period changes every ten documents.
// Start it, then the program with mode=Vantor in ScoreLinkSettings.
//
// Usage: fake_vantor [port]

#include "scorelink/vantor/vantorcommunicator.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>

namespace {
// Plays the server's side of the score link over local TCP, framing its documents with the
// communicator's own BuildFrame(). The connection handler and two timers in main share the peer
// pointer and the round counter by reference, which holds because main stays in exec() while they
// run. A newer connection replaces peer, so the timed data go to the latest one only. The counter
// is not reset then: after the set-up document a new connection carries on from the current round.
const char* kSetup =
    "<game><info name=\"CPT:Name\" value=\"Arena Cup\"/>"
    "<info name=\"TeamA:Name\" value=\"Lions\"/><info name=\"TeamB:Name\" value=\"Bears\"/>"
    "<table name=\"TeamAPlayerTable\"><item number=\"4\" name=\"Lee\" info=\"*\"/>"
    "<item number=\"5\" name=\"Kim\" info=\"*\"/><item number=\"6\" name=\"Cho\" info=\"\"/>"
    "</table><table name=\"TeamBPlayerTable\"><item number=\"8\" name=\"Ray\" info=\"*\"/>"
    "<item number=\"9\" name=\"Ode\" info=\"*\"/></table></game>";

// Derives every value from the round number, so a run can be repeated exactly. Round 10 gives 20
// points, 0 fouls, timeout value 2, period 2 and period index 3.
QByteArray Command(int round) {
    const int points = 2 * round;
    const int period = 1 + round / 10;
    // The arg() calls must follow the marker numbers, since each fills the lowest one left,
    // wherever it occurs; the points thus go to both the player and the team. The star is on Kim
    // while round % 6 is 0 to 2, otherwise on Cho.
    const QString xml =
        QStringLiteral("<vantor><scoreboard><display name=\"DispScore\">"
                       "<command type=\"SetValue\" name=\"TeamA:Player1:Score\" value=\"%1\"/>"
                       "<command type=\"SetValue\" name=\"TeamA:Player2:Foul\" value=\"%2\"/>"
                       "<command type=\"SetValue\" name=\"TeamA:Score\" value=\"%1\"/>"
                       "<command type=\"SetValue\" name=\"TeamB:Timeout\" value=\"%3\"/>"
                       "<command type=\"SetValue\" name=\"CPT:PeriodIndex\" value=\"%4\"/>"
                       "</display><table name=\"TeamAPlayerTable\">"
                       "<command type=\"AddTableData\" value=\"0,4,x,Lee,,,,*\"/>"
                       "<command type=\"AddTableData\" value=\"0,5,x,Kim,,,,%5\"/>"
                       "<command type=\"AddTableData\" value=\"0,6,x,Cho,,,,%6\"/>"
                       "</table></scoreboard></vantor>")
            .arg(points)
            .arg(round % 5)
            .arg(round / 4 % 3)
            .arg(2 * period - 1)
            .arg(round % 6 < 3 ? "*" : "")
            .arg(round % 6 < 3 ? "" : "*");
    return xml.toUtf8();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const quint16 port =
        argc > 1 ? quint16(QByteArray(argv[1]).toUShort()) : VantorCommunicator::DefaultPort;
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, port)) {
        std::fprintf(stderr, "fake_vantor: cannot listen on port %u\n", unsigned(port));
        return 1;
    }
    std::printf("fake_vantor: listening on 127.0.0.1:%u\n", unsigned(port));
    // Output to a pipe or file is buffered, so without the flush a script waiting for this line
    // would not see it.
    std::fflush(stdout);
    QTcpSocket* peer = nullptr;
    int round = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        // The server owns the socket, so the pointer stays valid after a disconnect and the timers
        // need only check for null and the state.
        peer = server.nextPendingConnection();
        std::printf("fake_vantor: program connected\n");
        std::fflush(stdout);
        peer->write(VantorCommunicator::BuildFrame(char(0x12), kSetup));
    });
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        if (peer && peer->state() == QAbstractSocket::ConnectedState) {
            peer->write(QByteArray(1, char(0xFC)));
        }
    });
    heartbeat.start(1000);
    QTimer commands;
    QObject::connect(&commands, &QTimer::timeout, [&] {
        if (peer && peer->state() == QAbstractSocket::ConnectedState) {
            // The counter advances only while connected, so the first document sent is round 1.
            peer->write(VantorCommunicator::BuildFrame(char(0x14), Command(++round)));
        }
    });
    commands.start(2000);
    return QCoreApplication::exec();
}
