// Cost of the operator's inputs on the live screen at three match lengths,
// each figure a ratio against a bare SQLite autocommit INSERT timed just
// before it in the same run; plus the paints per widget and the SQL
// statements of each input, and the lateness of a 10 ms timer while a sender
// floods the game-clock port.
//
//   bench_live [ROUNDS [LENGTH...]] [--widget-style NAME] [--no-flood]
//                              (offscreen unless QT_QPA_PLATFORM says else)
//
// The maximised window fills an offscreen screen of 1600 x 1000 at any
// QT_SCALE_FACTOR. --widget-style picks another built-in style than Fusion
// (Qt itself takes -style and --style).

#include "../tests/live/livefixture.h"
#include "rendertool.h"

#include "sqltrace.h"

#include "app/application.h"
#include "clock/cpttimerudpserver.h"
#include "live/actionbuttonwidget.h"
#include "live/courtwidget.h"
#include "live/eventwidget.h"
#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"
#include "live/playerstatswidget.h"
#include "live/scoreboardwidget.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Counts the messages that reach CountingHandler. FloodCase sets it to 0 before each case and
// prints it after the old handler is back. A plain int will do there, because the sender thread
// makes socket calls only and logs nothing through Qt.
int g_DebugLines = 0;
void CountingHandler(QtMsgType, const QMessageLogContext&, const QString&) {
    ++g_DebugLines;
}

// Only the processor time of the calling thread counts, so waiting for the disk does not. The
// value means something only as the difference of two readings on one thread: 2 s and 500,000,000
// ns read as 2500 ms.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Takes a copy, so sorting leaves the caller's values in round order. An empty list gives 0, which
// Print relies on for an input that was not measured. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> pValues) {
    if (pValues.empty()) {
        return 0;
    }
    std::sort(pValues.begin(), pValues.end());
    return pValues[pValues.size() / 2];
}

// Runs everything that an input posted (repaints included).
void Settle() {
    // Handling one posted event can post the next, such as a layout change that asks for a
    // repaint, so a single pass may leave work behind. The fixed count ends the wait even if a
    // timer keeps producing events.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A bare autocommit INSERT on the program's own connection.
double BareCommitMs() {
    // Needs the table that FillEvents creates, and no open transaction, or the INSERT would not
    // commit by itself. Preparing and binding stay outside the timed span, which holds the
    // execution with its commit.
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO bench_commit(x) VALUES(?)"));
    query.addBindValue(42);
    QElapsedTimer timer;
    timer.start();
    query.exec();
    return timer.nsecsElapsed() / 1e6;
}

// Paints per widget while an input is handled.
class PaintCounter : public QObject {
public:
    // Measure clears this before each input, so the counts belong to one input. The keys are not
    // owned.
    QMap<QObject*, int> paints;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) {
            ++paints[pObject];
        }
        // The event must go on to its widget: returning true would swallow the paint being
        // counted.
        return false;
    }
};

// The samples of one input at one match length, one entry per round in each vector. The value in
// bare was taken just before the input at the same index of ms.
struct Figure {
    std::vector<double> ms;
    std::vector<double> bare;
    std::vector<int> statements;
    std::vector<double> sqlMs;    // the time inside SQLite
    std::vector<double> cpuMs;    // the main thread's processor time
    QMap<QString, int> maxPaints; // the most paints of one widget of a group, per input
};

// Climbs from the painted object through its parents, and the nearest known ancestor names the
// group. The viewport inside a list therefore counts for the list. An object with no known
// ancestor, such as the main window itself, falls under "other".
QString GroupOf(QObject* pObject, MainWindow* pWindow) {
    for (QObject* o = pObject; o; o = o->parent()) {
        if (o == pWindow->GetCourt(1)) {
            return QStringLiteral("court1");
        }
        if (o == pWindow->GetCourt(2)) {
            return QStringLiteral("court2");
        }
        if (o == pWindow->GetEventWidget()) {
            return QStringLiteral("eventlist");
        }
        if (o == pWindow->findChild<ScoreboardWidget*>(QStringLiteral("scoreboard"))) {
            return QStringLiteral("scoreboard");
        }
        if (qobject_cast<PlayerButtonEx*>(o)) {
            return QStringLiteral("playerbutton");
        }
        if (qobject_cast<PlayerStatsWidget*>(o)) {
            return QStringLiteral("statstable");
        }
    }
    return QStringLiteral("other");
}

// Run is called once per match length and adds its samples to figures; Print reads them when all
// lengths are done. The window pointer w is borrowed from the controller that lives inside Run, so
// Measure, GroupOf and Button may be used only while that match is open.
class Bench {
public:
    explicit Bench(int pRounds) : rounds(pRounds) {}

    void Run(int pEvents);
    void Print() const;
    void Flood();

private:
    template <typename F> [[gnu::noinline]] void Measure(const QString& pName, F pInput);
    void FillEvents(int pCount);
    [[gnu::noinline]] std::unique_ptr<MatchController> Open();
    // The index wraps round, so a round number of any size finds a button: with 12 buttons, index
    // 13 picks button 1. The side must have at least one button, as the remainder by 0 is
    // undefined.
    PlayerButtonEx* Button(int pSide, int pIndex) const {
        const QList<PlayerButtonEx*>& buttons = w->GetPlayersButtons(pSide)->Buttons();
        return buttons.at(pIndex % buttons.size());
    }

    int rounds;
    // The key under which Open and Measure file their samples. Run sets it before it calls either.
    int length = 0;
    LiveFixture::Match m;
    MainWindow* w = nullptr;
    PaintCounter counter;
    // Input names in the order they were first measured. The map below sorts by name, so Print
    // walks this list to keep the rows in the order of play.
    QStringList order;
    QMap<int, QMap<QString, Figure>> figures; // by match length, then input
};

void Bench::FillEvents(int pCount) {
    QSqlQuery query;
    // Created before the early return, because BareCommitMs needs the table for an empty match
    // too.
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS bench_commit(x INTEGER)"));
    if (pCount == 0) {
        return;
    }
    // One transaction around all rows. Without it each INSERT would commit on its own and filling
    // a long match would take thousands of commits.
    Db::Transaction();
    query.prepare(QStringLiteral(
        "INSERT INTO event(matchid,period,periodtime,teamid,playerid,eventtype,eventresult,"
        "shotcourt,shotpositionx,shotpositiony) VALUES(?,?,?,?,?,?,?,?,?,?)"));
    // Shots of both teams with their rebounds and fouls, spread over the court.
    static const int kShape[][2] = {{5, 11}, {5, 9},  {14, 0}, {5, 14}, {5, 12}, {15, 0}, {10, 0},
                                    {13, 0}, {5, 10}, {9, 0},  {5, 13}, {7, 0},  {8, 0}};
    for (int i = 0; i < pCount; ++i) {
        // The side changes after each full run through the 13 shapes: events 0 to 12 go to team 1,
        // 13 to 25 to team 2.
        const bool team1 = (i / 13) % 2 == 0;
        const auto& shape = kShape[i % 13];
        const QList<int>& players = team1 ? m.players1 : m.players2;
        // The values bind by position, so their order must match the column list of the INSERT.
        // After exec the next bind starts at the first placeholder again.
        query.addBindValue(m.matchId);
        // Integer division splits the match into four equal periods: of 2000 events, 0 to 499 get
        // period 1, 500 starts period 2 and 1999 gets 4.
        query.addBindValue(1 + i * 4 / qMax(1, pCount));
        // Runs down from 6000 in steps of 7 and stays within 1 to 6000: event 857 gets 1, and
        // event 858 starts over at 5994.
        query.addBindValue(6000 - (i * 7) % 6000);
        query.addBindValue(team1 ? m.team1Id : m.team2Id);
        query.addBindValue(players.at(i % players.size()));
        query.addBindValue(shape[0]);
        query.addBindValue(shape[1]);
        const bool shot = shape[0] == 5;
        // Only shots carry a court and a position; the other kinds store 0. The factors 37 and 53
        // scatter the places: event 38 gets x = 1406 % 1400 = 6.
        query.addBindValue(shot ? (team1 ? 1 : 2) : 0);
        query.addBindValue(shot ? (i * 37) % 1400 : 0);
        query.addBindValue(shot ? (i * 53) % 1500 : 0);
        query.exec();
    }
    Db::Commit();
}

template <typename F> [[gnu::noinline]] void Bench::Measure(const QString& pName, F pInput) {
    if (!order.contains(pName)) {
        order.append(pName);
    }
    Figure& figure = figures[length][pName];
    // Finishes what the previous input left queued, so that its repaints are not charged to this
    // one.
    Settle();
    figure.bare.push_back(BareCommitMs());
    // The counters start only after the bare INSERT, so neither its statement nor its time goes
    // into the figures of the input.
    counter.paints.clear();
    SqlTrace trace;
    QElapsedTimer timer;
    const double cpu = ThreadCpuMs();
    timer.start();
    pInput();
    // Inside the timed span on purpose: a click only queues its repaints, and the cost of an input
    // includes them.
    Settle();
    figure.ms.push_back(timer.nsecsElapsed() / 1e6);
    figure.cpuMs.push_back(ThreadCpuMs() - cpu);
    figure.statements.push_back(trace.Statements());
    figure.sqlMs.push_back(trace.Milliseconds());
    QMap<QString, int> most;
    // With BENCH_TELL_TWICE set, each widget painted more than once for an input is named on
    // stderr. The variable is read once per input type, at its first measurement.
    static const bool tellTwice = qEnvironmentVariableIsSet("BENCH_TELL_TWICE");
    for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it) {
        if (tellTwice && it.value() > 1) {
            std::fprintf(stderr, "%s: %s painted %d times\n", qPrintable(pName),
                         it.key()->metaObject()->className(), it.value());
        }
        // Keeps the highest count of a single widget, not the sum of the group: two buttons
        // painted once and three times give 3.
        const QString group = GroupOf(it.key(), w);
        most[group] = qMax(most.value(group), it.value());
    }
    for (auto it = most.cbegin(); it != most.cend(); ++it) {
        // The highest count over the rounds stays, so one bad round shows even if the others were
        // fine.
        figure.maxPaints[it.key()] = qMax(figure.maxPaints.value(it.key()), it.value());
    }
}

// Times the opening and sets w as a side effect. If no window appears, w is null, only the bare
// sample is stored and the caller has to stop.
std::unique_ptr<MatchController> Bench::Open() {
    std::unique_ptr<MatchController> controller;
    Figure& figure = figures[length][QStringLiteral("open")];
    if (!order.contains(QStringLiteral("open"))) {
        order.append(QStringLiteral("open"));
    }
    figure.bare.push_back(BareCommitMs());
    SqlTrace trace;
    QElapsedTimer timer;
    const double cpu = ThreadCpuMs();
    timer.start();
    controller = LiveFixture::Open(m.matchId);
    w = controller->GetMainWindow();
    if (!w) {
        std::fprintf(stderr, "the match did not open\n");
        return controller;
    }
    Settle();
    figure.ms.push_back(timer.nsecsElapsed() / 1e6);
    figure.cpuMs.push_back(ThreadCpuMs() - cpu);
    figure.statements.push_back(trace.Statements());
    figure.sqlMs.push_back(trace.Milliseconds());
    // The paint counter is not installed yet at this point, so the paint column of the "open" row
    // carries the SELECT and COMMIT counts instead.
    figure.maxPaints[QStringLiteral("selects")] = trace.Selects();
    figure.maxPaints[QStringLiteral("commits")] = trace.Commits();
    return controller;
}

void Bench::Run(int pEvents) {
    length = pEvents;
    m = LiveFixture::CreateMatch(QStringLiteral("FIBA"), 5, 5);
    FillEvents(pEvents);

    // Opening: the controller loads everything and the window shows once.
    std::unique_ptr<MatchController> controller = Open();
    if (!w) {
        return;
    }
    if (!QTest::qWaitForWindowExposed(w)) {
        std::fprintf(stderr, "the window was not exposed\n");
    }
    LiveFixture::SetClock(w, 4321);
    Settle();
    // The sizes do not depend on the match length, so they are printed for the empty match only. A
    // run without length 0 prints no such line.
    if (pEvents == 0) {
        const QWidget* list = w->GetEventWidget()->GetEventTree()->viewport();
        std::printf("window %d x %d, event list %d x %d, pixel ratio %.1f\n", w->width(),
                    w->height(), list->width(), list->height(), w->devicePixelRatioF());
    }
    // On the application object the filter sees the events of all objects in the main thread. It
    // goes in after the opening, so the window's first paints are not counted.
    qApp->installEventFilter(&counter);

    QAction* timeout = nullptr;
    const QString timeoutText =
        MainWindow::tr("%1 Full Timeout").arg(w->GetMatchInfo()->GetTeam1Name());
    // The action is found by its translated text with the name of team 1 filled in. If no text
    // matches, timeout stays null and the rounds leave that input out.
    for (QAction* action : w->findChildren<QAction*>()) {
        if (action->text() == timeoutText) {
            timeout = action;
        }
    }
    CourtWidget* court = w->GetCourt(1);
    for (int r = 0; r < rounds; ++r) {
        // Each round clicks another place, 20 to 69 percent across and 10 to 89 percent down. On a
        // court 700 wide, round 3 clicks at x = 700 * 23 / 100 = 161.
        const QPoint spot(court->width() * (20 + r % 50) / 100,
                          court->height() * (10 + r % 80) / 100);
        // The inputs of a round build on each other. The same player buttons serve as shooter,
        // assist or fouled player depending on what was clicked before, so changing the order
        // changes what is measured.
        Measure(QStringLiteral("court click"),
                [&] { QTest::mouseClick(court, Qt::RightButton, Qt::NoModifier, spot); });
        Measure(QStringLiteral("shot by"),
                [&] { QTest::mouseClick(Button(1, r), Qt::LeftButton); });
        Measure(QStringLiteral("assist"),
                [&] { QTest::mouseClick(Button(1, r + 1), Qt::LeftButton); });
        Measure(QStringLiteral("foul button"), [&] {
            QTest::mouseClick(w->findChild<ActionButtonWidget*>(QStringLiteral("actionButtons"))
                                  ->btnDefensiveFoul,
                              Qt::LeftButton);
        });
        Measure(QStringLiteral("foul by"),
                [&] { QTest::mouseClick(Button(2, r), Qt::LeftButton); });
        Measure(QStringLiteral("fouls drawn"),
                [&] { QTest::mouseClick(Button(1, r + 2), Qt::LeftButton); });
        if (timeout) {
            Measure(QStringLiteral("timeout"), [&] { timeout->trigger(); });
        }
        // One player of the lineup out, one from the bench in.
        PlayerButtonEx* out = nullptr;
        PlayerButtonEx* in = nullptr;
        // Looked up afresh in each round, since a substitution changes the states. State 0 is
        // taken as being in the lineup, any other as the bench, and the first button of each kind
        // is used.
        for (PlayerButtonEx* button : w->GetPlayersButtons(1)->Buttons()) {
            if (button->GetState() == 0 && !out) {
                out = button;
            } else if (button->GetState() != 0 && !in) {
                in = button;
            }
        }
        if (out && in) {
            Measure(QStringLiteral("subst. select"),
                    [&] { QTest::mouseClick(out, Qt::RightButton); });
            Measure(QStringLiteral("substitution"),
                    [&] { QTest::mouseClick(in, Qt::RightButton); });
        }
    }
    // The filter goes first, so the closing of the window is not counted. w is cleared because the
    // window goes with the controller.
    qApp->removeEventFilter(&counter);
    w = nullptr;
    controller.reset();
}

void Bench::Print() const {
    const QList<int> lengths = figures.keys();
    std::printf(
        "\nratio = median input time / median bare autocommit INSERT before it; cpu = median "
        "processor ms of the main thread; sql = median ms inside SQLite\n");
    std::printf("%-15s", "input");
    for (int n : lengths) {
        std::printf(" | %5d ev: ms  ratio   cpu   sql stmts", n);
    }
    std::printf(" | max paints of one widget (longest match)\n");
    for (const QString& name : order) {
        std::printf("%-15s", qPrintable(name));
        QString paints;
        for (int n : lengths) {
            // An input that was not measured at this length gives an empty Figure and prints as
            // zeros.
            const Figure& f = figures[n].value(name);
            const double ms = Median(f.ms);
            const double bare = Median(f.bare);
            const int stmts = f.statements.empty()
                                  ? 0
                                  : *std::max_element(f.statements.begin(), f.statements.end());
            // The ratio relates the input to the disk of the moment: 12 ms against a bare commit
            // of 3 ms gives 4.0. Without a bare sample it prints 0.0 instead of dividing by zero.
            std::printf(" | %9.2f %6.1f %5.1f %5.1f %5d", ms, bare > 0 ? ms / bare : 0.0,
                        Median(f.cpuMs), Median(f.sqlMs), stmts);
            // The map's keys are in ascending order, so the last one is the longest match,
            // whatever order the command line gave.
            if (n == lengths.constLast()) {
                QStringList parts;
                for (auto it = f.maxPaints.cbegin(); it != f.maxPaints.cend(); ++it) {
                    parts << it.key() + QLatin1Char('=') + QString::number(it.value());
                }
                paints = parts.join(QLatin1Char(' '));
            }
        }
        std::printf(" | %s\n", qPrintable(paints));
    }
    std::printf("bare commit medians (ms):");
    for (int n : lengths) {
        std::printf(" %d ev %.3f", n, Median(figures[n].value(QStringLiteral("court click")).bare));
    }
    std::printf("\n");
}

// A sender thread floods the game-clock port for a bounded time and count;
// the main thread's 10 ms timer measures how late it fires.
void FloodCase(const char* pName, const QByteArray& pDatagram, const char* pFrom, bool pAllowed) {
    Settings::SetClockSource(pAllowed ? QString::fromLatin1(pFrom) : QStringLiteral("127.0.0.9"));
    QUdpSocket probe;
    // Port 0 lets the system pick a free port. The probe must close before the server binds the
    // same number.
    probe.bind(QHostAddress::LocalHost, 0);
    const quint16 port = probe.localPort();
    probe.close();
    CptTimerUdpServer server(port);
    int times = 0;
    QObject::connect(&server, &CptTimerUdpServer::OnTimeChanged, [&] { ++times; });

    constexpr int kMaxDatagrams = 400000;
    constexpr int kFloodMs = 1500;
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread sender([&] {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, pFrom, &from.sin_addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        // Ends at the count or when the main thread sets stop, whichever comes first. Only
        // successful sends are counted, and UDP may still drop a datagram when the receiver's
        // buffer is full.
        while (!stop && sent < kMaxDatagrams) {
            if (::sendto(fd, pDatagram.constData(), size_t(pDatagram.size()), 0,
                         reinterpret_cast<sockaddr*>(&to), sizeof to) > 0) {
                ++sent;
            }
        }
        ::close(fd);
    });

    g_DebugLines = 0;
    QtMessageHandler old = qInstallMessageHandler(CountingHandler);
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 worst = 0;
    int ticks = 0;
    QTimer tick;
    // Qt's default coarse timer may shift its timeouts by some percent to save wake-ups, which
    // would show up here as lateness.
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        // Lateness is the gap since the previous tick beyond the 10 ms due: a gap of 37 ms counts
        // as 27. Each tick starts a new gap, so delays do not add up.
        worst = qMax(worst, now - last - 10);
        last = now;
        ++ticks;
    });
    tick.start();
    QEventLoop loop;
    QTimer::singleShot(kFloodMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Set before join, or the main thread would wait for the full datagram count. The join must
    // come before the locals go, as the thread holds them by reference.
    stop = true;
    sender.join();
    // The end of the loop is also a tick that was due.
    worst = qMax(worst, clock.elapsed() - last - 10);
    tick.stop();
    // Runs with the counting handler still installed, so messages logged for events still waiting
    // are counted too.
    Settle();
    qInstallMessageHandler(old);
    std::printf("%-34s sent %7d  ticks %4d  worst lateness %5lld ms  times applied %7d  log "
                "lines %7d\n",
                pName, sent.load(), ticks, static_cast<long long>(worst), times, g_DebugLines);
}

void Bench::Flood() {
    std::printf("\n10 ms timer under a flood of the game-clock port (%d ms, loopback):\n", 1500);
    const QByteArray valid = QByteArray::fromHex("FD0507000470170000"
                                                 "02DF")
                                 .repeated(100);
    QByteArray rejected;
    for (int i = 0; i < 100; ++i) {
        rejected += QByteArray::fromHex("FD0907000470170000"
                                        "02DF"); // unknown type
    }
    FloodCase("valid time frames (100 a datagram)", valid, "127.0.0.1", true);
    FloodCase("frames of unknown type", rejected, "127.0.0.1", true);
    FloodCase("bad end bytes",
              QByteArray::fromHex("FD0507000470170000"
                                  "0200"),
              "127.0.0.1", true);
    // A single 11-byte frame per datagram, unlike the hundred of the first case, so the cost per
    // datagram weighs more here.
    FloodCase("valid frames, wrong sender", valid.left(11), "127.0.0.2", false);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    // The environment must be complete before Application is constructed, as Qt reads the platform
    // there. The temporary home keeps the run away from the user's own settings and data, and is
    // removed at exit.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The match window is maximised: a screen of 1600 x 1000 at the
        // scale factor. The default offscreen screen is 800 x 600, and what
        // lies outside it is not painted.
        const double scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                                 ? 1.0
                                 : qMax(1.0, qgetenv("QT_SCALE_FACTOR").toDouble());
        const QString config = home.path() + QStringLiteral("/screen.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            // The screen is given in device pixels: a factor of 2 writes 3200 x 2000, which leaves
            // the window the same 1600 x 1000 logical area.
            file.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, )"
                                      R"("width": %1, "height": %2, "logicalDpi": 96, )"
                                      R"("logicalBaseDpi": 96}]})")
                           .arg(qRound(1600 * scale))
                           .arg(qRound(1000 * scale))
                           .toLatin1());
            // Closing writes out the buffer, so the file is complete when Qt reads it during the
            // construction of Application.
            file.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    Application app(argc, argv);
    RenderTool::SetLook();
    QStringList args = QCoreApplication::arguments().mid(1);
    QString styleName;
    if (const qsizetype at = args.indexOf(QStringLiteral("--widget-style")); at >= 0) {
        if (at + 1 < args.size()) {
            styleName = args.at(at + 1);
            if (QStyle* style = QStyleFactory::create(styleName)) {
                QApplication::setStyle(style);
            } else {
                std::fprintf(stderr, "no style %s\n", qPrintable(styleName));
                return 1;
            }
            // The value goes before the flag, since removing the flag first would shift the value
            // to another index. A flag at the end without a name is just dropped.
            args.removeAt(at + 1);
        }
        args.removeAt(at);
    }
    RegisterTimerMetaTypes();
    EventInfo::RegisterMetaType();
    // Answers each message box with Ok at once; a modal box would otherwise wait for a user who is
    // not there.
    MsgBox::SetHook([](MsgBox::Kind, const QString&, QMessageBox::StandardButtons,
                       QMessageBox::StandardButton) { return QMessageBox::Ok; });
    // removeAll returns how many it took out, so flood stays true only if the flag was absent. The
    // flag has to be gone before the plain numbers are read by position.
    const bool flood = !args.removeAll(QStringLiteral("--no-flood"));
    // The first number left is the round count, the rest are match lengths. Text that is no number
    // reads as 0, which becomes 1 round here and an empty match below.
    const int rounds = !args.isEmpty() ? qMax(1, args.takeFirst().toInt()) : 15;
    QList<int> lengths;
    for (const QString& arg : args) {
        lengths.append(qMax(0, arg.toInt()));
    }
    if (lengths.isEmpty()) {
        lengths = {0, 2000, 10000};
    }

    Bench bench(rounds);
    std::printf("%d rounds per input, style %s, scale factor %s\n", rounds,
                qPrintable(QApplication::style()->name()),
                qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                    ? "1"
                    : qgetenv("QT_SCALE_FACTOR").constData());
    for (int n : lengths) {
        std::fprintf(stderr, "match of %d events...\n", n);
        bench.Run(n);
    }
    bench.Print();
    if (flood) {
        bench.Flood();
    }
    return 0;
}
