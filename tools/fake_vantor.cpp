// A stand-in for the score system: listens on the link's port, sends a
// heartbeat every second, the set-up document to every new connection and
// then a command document every two seconds in which team A scores, team B
// takes a timeout now and then, and the period changes every ten documents.
// Start it, then the program with mode=Vantor in ScoreLinkSettings.
//
// Usage: fake_vantor [port] [--manual]
//
// --manual sends no documents of its own, not even the set-up; lines typed on the standard input
// send them instead, one a line:
//   setup               the set-up document
//   deep N              a command document nested N levels deep
//   send NAME VALUE ... one DispScore display with these SetValue commands
//                       and the Lions' table (Lee and Kim on court), e.g.
//                       send TeamA:Score 2 TeamA:Player1:Score 2

#include "scorelink/vantor/vantorcommunicator.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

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

QByteArray Command(int round) {
    const int points = 2 * round;
    const int period = 1 + round / 10;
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

QByteArray Deep(int levels) {
    QByteArray xml = "<vantor><scoreboard>";
    for (int i = 0; i < levels; ++i) {
        xml += "<a>";
    }
    for (int i = 0; i < levels; ++i) {
        xml += "</a>";
    }
    return xml + "</scoreboard></vantor>";
}

// "NAME VALUE NAME VALUE ..." as one DispScore display with the Lions' table.
QByteArray Values(const QStringList& words) {
    QString xml = QStringLiteral("<vantor><scoreboard><display name=\"DispScore\">");
    for (int i = 0; i + 1 < words.size(); i += 2) {
        xml += QStringLiteral("<command type=\"SetValue\" name=\"%1\" value=\"%2\"/>")
                   .arg(words.at(i).toHtmlEscaped(), words.at(i + 1).toHtmlEscaped());
    }
    xml += QStringLiteral("</display><table name=\"TeamAPlayerTable\">"
                          "<command type=\"AddTableData\" value=\"0,4,x,Lee,,,,*\"/>"
                          "<command type=\"AddTableData\" value=\"0,5,x,Kim,,,,*\"/>"
                          "</table></scoreboard></vantor>");
    return xml.toUtf8();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool manual = args.removeAll(QStringLiteral("--manual")) > 0;
    const quint16 port =
        !args.isEmpty() ? args.first().toUShort() : VantorCommunicator::DefaultPort;
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, port)) {
        std::fprintf(stderr, "fake_vantor: cannot listen on port %u\n", unsigned(port));
        return 1;
    }
    std::printf("fake_vantor: listening on 127.0.0.1:%u\n", unsigned(port));
    std::fflush(stdout);
    QTcpSocket* peer = nullptr;
    int round = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        std::printf("fake_vantor: program connected\n");
        std::fflush(stdout);
        if (!manual) {
            peer->write(VantorCommunicator::BuildFrame(char(0x12), kSetup));
        }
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
            peer->write(VantorCommunicator::BuildFrame(char(0x14), Command(++round)));
        }
    });
    if (!manual) {
        commands.start(2000);
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray typed;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof(chunk));
        if (n <= 0) {
            input.setEnabled(false); // end of input: keep running
            return;
        }
        typed.append(chunk, qsizetype(n));
        for (qsizetype end = typed.indexOf('\n'); end >= 0; end = typed.indexOf('\n')) {
            const QStringList words =
                QString::fromUtf8(typed.left(end)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            typed.remove(0, end + 1);
            if (words.isEmpty() || !peer || peer->state() != QAbstractSocket::ConnectedState) {
                continue;
            }
            if (words.first() == QLatin1String("setup")) {
                peer->write(VantorCommunicator::BuildFrame(char(0x12), kSetup));
            } else if (words.first() == QLatin1String("deep") && words.size() > 1) {
                peer->write(VantorCommunicator::BuildFrame(char(0x14), Deep(words.at(1).toInt())));
            } else if (words.first() == QLatin1String("send")) {
                peer->write(VantorCommunicator::BuildFrame(char(0x14), Values(words.mid(1))));
            } else {
                std::printf("fake_vantor: setup, deep N or send NAME VALUE ...\n");
                std::fflush(stdout);
                continue;
            }
            std::printf("fake_vantor: sent %s\n", qPrintable(words.first()));
            std::fflush(stdout);
        }
    });
    return QCoreApplication::exec();
}
