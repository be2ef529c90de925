// Cost of one scoreboard document of 50 changes against the real main
// window, as a ratio to a bare SQLite commit of one event row measured in the
// same run; and the commits it costs (one per document).
//
// With --backlog: a backlog through the real score-system link, as after a
// reconnection. A peer process writes DOCUMENTS command documents in one
// write while it sends heartbeats and a game-clock datagram every 10 ms.
// Measured in the program: how long the event loop was held at most (a
// 10 ms timer's largest gap), the largest time between two game-clock values
// applied, the time until the last document was stored, and the peak memory
// against the same process before the backlog. PADDING bytes of an element
// the link ignores go into every document, for a backlog of large documents.
//
// Usage: bench_vantor [--backlog [DOCUMENTS [PADDING]]]   (20000 and 0)

#include "../tests/live/livefixture.h"
#include "app/application.h"
#include "clock/cpttimermanager.h"
#include "scorelink/vantor/vantorcommunicator.h"
#include "scorelink/vantor/vantorcontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {
// Main installs this as the Qt message handler, so log output does not mix with the printed
// figures. The peer returns from main before that and keeps its messages.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// 50 changes: 25 fouls and 25 scores spread over ten players of each side.
QByteArray Document(int round) {
    QString display;
    QString tableA = QStringLiteral("<table name=\"TeamAPlayerTable\">");
    QString tableB = QStringLiteral("<table name=\"TeamBPlayerTable\">");
    for (int n = 1; n <= 10; ++n) {
        const QString mark = n <= 5 ? QStringLiteral("*") : QString();
        tableA += QStringLiteral("<command type=\"AddTableData\" value=\"0,%1,x,P,,,,%2\"/>")
                      .arg(n)
                      .arg(mark);
        tableB += QStringLiteral("<command type=\"AddTableData\" value=\"0,%1,x,P,,,,%2\"/>")
                      .arg(n)
                      .arg(mark);
    }
    // Side and player both follow from i, so team A gets the odd players and team B the even ones:
    // i = 13 gives TeamB, player 4. Scores rise by 2 a round, while a foul count wraps: for i = 0
    // it is 4 in round 4 and 0 in round 5, so a document can also take fouls back.
    for (int i = 0; i < 25; ++i) {
        const QString side = i % 2 ? QStringLiteral("TeamB") : QStringLiteral("TeamA");
        const int player = i % 10 + 1;
        display += QStringLiteral("<command type=\"SetValue\" name=\"%1:Player%2:%3\" "
                                  "value=\"%4\"/>")
                       .arg(side)
                       .arg(player)
                       .arg(QStringLiteral("Foul"))
                       .arg((round + i) % 5);
        display += QStringLiteral("<command type=\"SetValue\" name=\"%1:Player%2:%3\" "
                                  "value=\"%4\"/>")
                       .arg(side)
                       .arg(player)
                       .arg(QStringLiteral("Score"))
                       .arg(2 * round + i % 3);
    }
    return (QStringLiteral("<v><scoreboard><display name=\"DispScore\">") + display +
            QStringLiteral("</display>") + tableA + QStringLiteral("</table>") + tableB +
            QStringLiteral("</table></scoreboard></v>"))
        .toUtf8();
}
// On Linux ru_maxrss is in kilobytes and is the high-water mark of the whole process life, so it
// never falls and includes start-up.
long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Resident memory at this moment, or -1 if it cannot be read. A line such as "VmRSS:   5120 kB"
// loses its label, is trimmed and split at the blank, which leaves 5120.
long CurrentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Document i of a game: fouls come and go, timeouts rise and fall, the
// scores rise to their bounds. The last one sets team B to 7, which marks
// the end.
QByteArray Document(int i, int count, int padding) {
    // No other document names TeamB:Score, so team B reaching 7 tells Backlog() that everything
    // before it has been handled.
    if (i == count - 1) {
        return "<v><scoreboard><display name=\"DispScore\"><command type=\"SetValue\" "
               "name=\"TeamB:Score\" value=\"7\"/></display></scoreboard></v>";
    }
    // Player 6 and player 1 change places at every document.
    const bool six = i % 2 == 1;
    // The mark moves between players 1 and 6 while player 2 keeps it, so no two neighbouring
    // documents carry the same table.
    const QString table =
        QStringLiteral("<table name=\"TeamAPlayerTable\">"
                       "<command type=\"AddTableData\" value=\"0,1,x,P,,,,%1\"/>"
                       "<command type=\"AddTableData\" value=\"0,2,x,P,,,,*\"/>"
                       "<command type=\"AddTableData\" value=\"0,6,x,P,,,,%2\"/></table>")
            .arg(six ? "" : "*", six ? "*" : "");
    // Integer division sets the pace: the score is 0 up to i = 39, 2 from i = 40 and stays at 200
    // from i = 4000. Timeouts go to 1 at i = 7, 2 at i = 14 and back to 0 at i = 21. Table and
    // padding go in with one call, so neither is searched for place markers of the other.
    const QString xml =
        QStringLiteral("<v><scoreboard><display name=\"DispScore\">"
                       "<command type=\"SetValue\" name=\"TeamA:Player1:Score\" value=\"%1\"/>"
                       "<command type=\"SetValue\" name=\"TeamA:Score\" value=\"%1\"/>"
                       "<command type=\"SetValue\" name=\"TeamA:Player2:Foul\" value=\"%2\"/>"
                       "<command type=\"SetValue\" name=\"TeamB:Timeout\" value=\"%3\"/>"
                       "</display>%4<pad>%5</pad></scoreboard></v>")
            .arg(std::min(2 * (i / 40), 200))
            .arg(i % 5)
            .arg(i / 7 % 3)
            .arg(table, QString(padding, QLatin1Char('x')));
    return xml.toUtf8();
}

// The value is written in little-endian order whatever the host uses: 6000 becomes 70 17 00 00.
// The explicit length of 4 matters, because appending it as a C string would stop at the first
// zero byte.
QByteArray ClockTime(qint32 tenths) {
    QByteArray frame = QByteArray::fromHex("FD05070004");
    char time[4];
    qToLittleEndian<qint32>(tenths, time);
    frame.append(time, 4).append(char(2)).append(char(0xDF));
    return frame;
}

// The score system: waits for the program, then writes the whole backlog
// at once; heartbeats and the clock go on meanwhile.
int RunPeer(quint16 tcpPort, quint16 clockPort, int count, int padding) {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, tcpPort)) {
        return 2;
    }
    // Backlog() waits for this line before it opens the link. Standard output is a pipe here and
    // would be buffered, hence the flush.
    std::printf("listening\n");
    std::fflush(stdout);
    QTcpSocket* peer = nullptr;
    QUdpSocket clock;
    qint32 tenths = 6000;
    QTimer clockTimer;
    QObject::connect(&clockTimer, &QTimer::timeout, [&] {
        // Runs from 6000 down to 1 and then starts over, so 0 is never sent and two datagrams in a
        // row never carry the same value.
        tenths = tenths > 1 ? tenths - 1 : 6000;
        clock.writeDatagram(ClockTime(tenths), QHostAddress::LocalHost, clockPort);
    });
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        if (peer) {
            peer->write(QByteArray(1, char(0xFC)));
        }
    });
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        std::printf("program connected\n");
        std::fflush(stdout);
        // The backlog once; a reconnection gets the last document only.
        if (++connections > 1) {
            // This document alone ends the run. Without it a lost connection would leave Backlog()
            // waiting for its time limit.
            peer->write(
                VantorCommunicator::BuildFrame(char(0x14), Document(count - 1, count, padding)));
            return;
        }
        QTimer::singleShot(300, [&] {
            QByteArray all;
            for (int i = 0; i < count; ++i) {
                all += VantorCommunicator::BuildFrame(char(0x14), Document(i, count, padding));
            }
            std::printf("backlog of %d documents, %lld bytes\n", count, qint64(all.size()));
            std::fflush(stdout);
            // The write only queues the bytes. The event loop sends them, so the clock datagrams
            // go on meanwhile, and heartbeats line up behind the backlog on the same socket.
            peer->write(all);
        });
    });
    clockTimer.start(10);
    beat.start(500);
    return QCoreApplication::exec();
}

// Times three things in turn: a bare commit, one event through the window, and whole documents fed
// straight into the communicator without a socket. The exit code depends on the commit count, not
// on the timings.
int DocumentCost() {
    const LiveFixture::Match m = LiveFixture::CreateMatch(QStringLiteral("FIBA"), 5, 5);
    auto controller = LiveFixture::Open(m.matchId);
    if (!controller->GetMainWindow()) {
        return 1;
    }
    // Declared after the controller so that it is destroyed first, while the lists and timer
    // managers it was given still exist.
    VantorController link(controller->GetCptTimerManager(), controller->GetShtTimerManager(),
                          controller->GetMatchInfo(), controller->GetTeam1PlayerStatsList(),
                          controller->GetTeam2PlayerStatsList(), controller->GetEventInfoList(), 1);

    // Baseline: one event row inserted and committed on its own.
    const int rounds = 20;
    QElapsedTimer timer;
    QList<qint64> bare;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        Db::Transaction();
        QSqlQuery query;
        // The match id -5 marks these rows, so the clean-up below can remove them all without
        // touching the match under test. Preparing the statement is part of the measured time.
        query.prepare("INSERT INTO event (matchid, period, periodtime, teamid, playerid, "
                      "eventtype, eventresult, shotcourt, shotpositionx, shotpositiony) "
                      "VALUES (-5, 1, 0, -1, -1, 4, 4, 0, 0, 0)");
        query.exec();
        query.finish();
        Db::Commit();
        bare << timer.nsecsElapsed();
    }
    QSqlQuery cleanup;
    cleanup.exec("DELETE FROM event WHERE matchid=-5");
    cleanup.finish();

    // What one event costs through the window, as an operator's click does.
    QList<qint64> single;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        controller->GetEventInfoList()->AppendEvent(m.matchId, 1, 0, m.team1Id, m.players1.at(0),
                                                    EventInfo::Assist, EventInfo::None, 0, 0, 0);
        single << timer.nsecsElapsed();
        // Queued work such as repaints runs here, after the time is taken, so it is neither
        // counted nor left over for the next round.
        QApplication::processEvents();
    }

    QList<qint64> documents;
    int events = 0;
    int commits = 0;
    qint64 longest = 0;
    for (int i = 1; i <= rounds; ++i) {
        // The frame is built before the timer starts, so only the handling of the document is
        // measured.
        const QByteArray frame = VantorCommunicator::BuildFrame(char(0x14), Document(i));
        const int before = controller->GetEventInfoList()->Count();
        const int commitsBefore = Db::CommitCount();
        timer.start();
        link.GetCommunicator()->Feed(frame);
        const qint64 spent = timer.nsecsElapsed();
        documents << spent;
        longest = std::max(longest, spent);
        commits += Db::CommitCount() - commitsBefore;
        // The count can fall as well as rise, so the size of the net change is taken: 12 events
        // added and 15 removed count as 3, not 27.
        events += std::abs(controller->GetEventInfoList()->Count() - before);
        QApplication::processEvents();
    }
    std::sort(bare.begin(), bare.end());
    std::sort(documents.begin(), documents.end());
    std::sort(single.begin(), single.end());
    // With 20 rounds this is index 10 of the sorted times, the upper of the two middle values. A
    // single slow commit hardly moves it.
    const double singleMedian = double(single.at(rounds / 2));
    const double bareMedian = double(bare.at(rounds / 2));
    const double docMedian = double(documents.at(rounds / 2));
    std::printf("bare commit median        %10.3f ms\n", bareMedian / 1e6);
    std::printf("50-change document median %10.3f ms  (%.1f x a bare commit)\n", docMedian / 1e6,
                docMedian / bareMedian);
    std::printf("one event through the window %7.3f ms  (%.1f x a bare commit)\n",
                singleMedian / 1e6, singleMedian / bareMedian);
    // For example, a median of 30 ms and 600 net changes over 20 rounds give 30 changes a
    // document, so 1 ms each. The cast keeps the average from being cut to a whole number.
    std::printf("document per net event    %10.3f ms\n",
                docMedian / 1e6 / (double(events) / rounds));
    std::printf("longest document          %10.3f ms (event loop blocked at most this long)\n",
                double(longest) / 1e6);
    std::printf("documents %d, commits %d, net event changes %d\n", rounds, commits, events);
    // Fails unless each document cost one commit on average, so a script can use the exit code as
    // a check.
    return commits == rounds ? 0 : 1;
}

// Starts this program again as the peer, opens the match over the real link and watches it from
// signal handlers until the final score arrives. All handlers capture locals by reference, which
// holds because the loop runs inside this function.
int Backlog(int count, int padding) {
    MatchController::Ports ports;
    // The peer gets the first two numbers on its command line, so they must be settled before it
    // starts. It sends nothing to the shot-clock port.
    ports.scoreSystem = TestEnv::FreeTcpPort();
    ports.gameClock = TestEnv::FreeUdpPort();
    ports.shotClock = TestEnv::FreeUdpPort();
    MatchController::SetPorts(ports);

    const LiveFixture::Match m = LiveFixture::CreateMatch(QStringLiteral("FIBA"), 5, 5);
    Settings::SetScoreLinkMode(QStringLiteral("Vantor"));
    Settings::SetVantorIp(QStringLiteral("127.0.0.1"));

    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Main recognises the peer by exactly these five arguments in this order, so a change here
    // needs the same change there and in its argc test.
    peer.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--peer"), QString::number(ports.scoreSystem),
                QString::number(ports.gameClock), QString::number(count),
                QString::number(padding)});
    // The first output means the peer is listening, so the link's first attempt finds it. The line
    // is then read away and not printed again.
    if (!peer.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_vantor_backlog: no peer\n");
        return 1;
    }
    peer.readAll();

    MatchController controller;
    controller.CreateScoreLinkController();
    controller.DoScoreLinkMatch(m.matchId, false);
    if (!controller.GetMainWindow()) {
        return 1;
    }
    // Taken once the window is open, so its own memory is not put down to the backlog.
    const long baseKb = CurrentKb();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = -1;
    qint64 heldMs = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // An idle loop already shows about 10 ms here, the timer's own interval. A gap of 60 ms
        // therefore means a delay of about 50 ms.
        const qint64 now = clock.elapsed();
        if (lastTick >= 0) {
            heldMs = std::max(heldMs, now - lastTick);
        }
        lastTick = now;
    });
    ticker.start(10);
    qint64 lastClock = -1;
    qint64 clockGapMs = 0;
    QObject::connect(controller.GetCptTimerManager(), &CptTimerManager::OnTimeChanged,
                     [&](CptTimerStatus, long, CptTimerCountDirection) {
                         const qint64 now = clock.elapsed();
                         if (lastClock >= 0) {
                             clockGapMs = std::max(clockGapMs, now - lastClock);
                         }
                         lastClock = now;
                     });

    // The unchecked cast relies on the link mode having been set to Vantor above.
    auto* link = static_cast<VantorController*>(controller.GetScoreLinkController());
    int applied = 0;
    int connects = 0;
    QObject::connect(link->GetCommunicator(), &VantorCommunicator::OnProcessCommand,
                     [&] { ++applied; });
    // Counts only the changes to connected. More than 1 means the link was lost, and the peer then
    // sent just the last document to the new connection.
    QObject::connect(link->GetCommunicator(), &VantorCommunicator::OnConnectionStateChanged,
                     [&](bool pUp) { connects += pUp ? 1 : 0; });

    MatchInfo* match = controller.GetMatchInfo();
    QElapsedTimer backlog;
    bool started = false;
    qint64 total = -1;
    // The time starts at the first event stored, not when the peer writes, so connecting and the
    // peer's preparation are left out.
    QObject::connect(controller.GetEventInfoList(), &EventInfoList::OnEventAppended, [&] {
        if (!started) {
            started = true;
            backlog.start();
            // Gaps before the backlog (start-up, the first connect) do not
            // count; the one the backlog begins does.
            heldMs = 0;
            // The times of the last tick and last clock value are kept on purpose. With a tick at
            // 1000 ms, the first event at 1040 and the next tick at 1200, the gap counts in full
            // as 200 ms.
            clockGapMs = 0;
        }
    });
    QObject::connect(match, &MatchInfo::OnTeamScoreModified, [&] {
        // Only the first arrival at 7 is timed. The total stays -1 if the run ends without it.
        if (match->GetTeam2Score() == 7 && total < 0) {
            total = backlog.elapsed();
        }
    });
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Reading here passes on the peer's messages. The 50 ms interval delays only the end of
        // the loop, not the measured total, which the score handler takes.
        const QByteArray out = peer.readAll();
        if (!out.isEmpty()) {
            std::printf("peer: %s", out.constData());
            std::fflush(stdout);
        }
        // Besides the final score, ten minutes or the end of the peer stop the wait, so a failed
        // run still prints its figures and returns 1.
        if (match->GetTeam2Score() == 7 || clock.elapsed() > 600000 ||
            peer.state() == QProcess::NotRunning) {
            loop.quit();
        }
    });
    watch.start(50);
    loop.exec();
    std::printf("documents                  %d\n", count);
    std::printf("documents applied          %d\n", applied);
    std::printf("connections made           %d\n", connects);
    std::printf("events stored              %d\n", int(controller.GetEventInfoList()->Count()));
    std::printf("backlog stored after       %lld ms\n", total);
    std::printf("event loop held at most    %lld ms\n", heldMs);
    std::printf("largest game-clock gap     %lld ms (datagrams every 10 ms)\n", clockGapMs);
    std::printf("memory before backlog      %ld MB\n", baseKb / 1024);
    std::printf("peak memory                %ld MB\n", PeakKb() / 1024);
    Settings::SetScoreLinkMode(QStringLiteral("None"));
    // The peer's event loop has no end of its own, so it has to be stopped from here.
    peer.kill();
    peer.waitForFinished(3000);
    return match->GetTeam2Score() == 7 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    // Handled first because the peer needs neither the window nor the temporary home.
    if (argc == 6 && qstrcmp(argv[1], "--peer") == 0) {
        QCoreApplication app(argc, argv);
        return RunPeer(quint16(atoi(argv[2])), quint16(atoi(argv[3])), atoi(argv[4]),
                       atoi(argv[5]));
    }
    const bool backlog = argc > 1 && qstrcmp(argv[1], "--backlog") == 0;
    // At least 2, so one ordinary document comes before the final one. Text that is not a number
    // reads as 0 and so becomes 2 as well.
    const int count = backlog && argc > 2 ? std::max(2, atoi(argv[2])) : 20000;
    const int padding = backlog && argc > 3 ? std::max(0, atoi(argv[3])) : 0;
    // Declared before the application so that the directory outlives it. The variables must be set
    // before the application is constructed, since Qt picks its platform plug-in there; offscreen
    // needs no display.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    RegisterTimerMetaTypes();
    EventInfo::RegisterMetaType();
    qInstallMessageHandler(Quiet);
    // Answers message boxes with Ok, since nobody is there to click and an open dialog would hold
    // up the run.
    MsgBox::SetHook([](MsgBox::Kind, const QString&, QMessageBox::StandardButtons,
                       QMessageBox::StandardButton) { return QMessageBox::Ok; });
    return backlog ? Backlog(count, padding) : DocumentCost();
}
