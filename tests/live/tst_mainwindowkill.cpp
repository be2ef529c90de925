/*
 * Checks that a match can be taken up again after its program was ended by a signal. The parent
 * test creates the match, gives up its database connection and starts the same executable as a
 * child, with the database path and match id in environment variables. The child records events
 * and prints a marker line; on reading it, the parent sends the signal, waits for the end and
 * compares the stored match with what the child had reported. The markers STATE, CLOSED, ASKING
 * and ANSWERED are the protocol between the two, so both ends must agree on them.
 */
#include "livefixture.h"

#include "app/shutdownonsignal.h"
#include "app/terminationwatcher.h"

#include "core/matchscorer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <csignal>

using namespace LiveFixture;

namespace {
// What the child shows on screen, as one line, for comparing with the
// stored rows after it has died.
QString StateLine(MatchController* c) {
    // Seven match figures, then one part per player: id:two-pointers,defensive fouls,free
    // throws,time on court,on-court flag. killedMatchReopensWithEverything() splits the line again
    // at the blanks, colons and commas, so order and separators have to stay in step with it.
    MatchInfo* match = c->GetMatchInfo();
    QStringList parts;
    parts << QString::number(match->GetTeam1Score()) << QString::number(match->GetTeam2Score())
          << QString::number(match->GetTeam1Foul()) << QString::number(match->GetTeam2Foul())
          << QString::number(match->GetTeam1FullTimeout())
          << QString::number(match->GetTeam2PartialTimeout())
          << QString::number(match->GetPeriod());
    for (PlayerStatsInfoList* list : {c->GetTeam1PlayerStatsList(), c->GetTeam2PlayerStatsList()}) {
        for (int i = 0; i < list->Count(); ++i) {
            const PlayerStatsInfo& p = list->At(i);
            parts << QString("%1:%2,%3,%4,%5,%6")
                         .arg(p.GetPlayerId())
                         .arg(p.GetTwoPointMade())
                         .arg(p.GetDefensiveFoul())
                         .arg(p.GetFreeThrowMade())
                         .arg(p.GetOnCourtTime())
                         .arg(p.GetIsOnCourt());
        }
    }
    return parts.join(QLatin1Char(' '));
}
} // namespace

// Runs inside the child process only (QUORRAL_CHILD_DB set): records a few
// events on the parent's database, reports its state and waits to be killed.
class TestMainWindowKillChild : public QObject {
    Q_OBJECT
private slots:
    void recordAndWait() {
        // The class is registered beside the others, so a plain run reaches it too. Without a path
        // there is no database to work on, and it skips.
        const QString path = qEnvironmentVariable("QUORRAL_CHILD_DB");
        if (path.isEmpty()) {
            QSKIP("runs only as the child of TestMainWindowKill");
        }
        // Opened as the default connection, which queries without a named one use. It must be open
        // before Open() loads the match.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        const int matchId = qEnvironmentVariableIntValue("QUORRAL_CHILD_MATCH");
        TerminationWatcher watcher;
        auto controller = Open(matchId);
        MainWindow* w = controller->GetMainWindow();
        QVERIFY(w);
        // Turns the termination request into a close that asks nothing. The closed window is no
        // longer visible, which ends the waiting loop further down.
        QObject::connect(&watcher, &TerminationWatcher::OnTerminationRequested, w,
                         &MainWindow::CloseWithoutQuestion);
        const int team1 = controller->GetMatchInfo()->GetTeam1Id();
        const int team2 = controller->GetMatchInfo()->GetTeam2Id();
        const int p1 = controller->GetTeam1PlayerStatsList()->At(0).GetPlayerId();
        const int p2 = controller->GetTeam2PlayerStatsList()->At(1).GetPlayerId();
        // Index 8 lies beyond the five starters of team 1, so this player is free to come on for
        // p1.
        const int bench = controller->GetTeam1PlayerStatsList()->At(8).GetPlayerId();

        SetClock(w, 5400);
        emit w->GetCourt(1)->OnShotPlaceSelected(QPoint(300, 700), false, true);
        w->DoPlayerSelected(team1, p1); // not from a widget: refused
        // Asks for a player who is never given, so no foul is stored. The state line shows 0 fouls
        // for team 1.
        QMetaObject::invokeMethod(w, "DoActionDefensiveFoul");
        w->DoTeam2PartialTimeout();
        SetClock(w, 4200);
        // Two presses make one exchange, p1 off and then bench on, both at 4200. They account for
        // two rows in the parent's count.
        w->DoPlayerButtonSubstitution(team1, p1);
        w->DoPlayerButtonSubstitution(team1, bench);
        // Rows at 4100 and 4000 are added without moving the clock. The timeout after them is
        // again stamped 4200, so the newest row is not the one with the lowest time, and the
        // reopened clock must go by the newest.
        controller->GetEventInfoList()->AppendEvent(
            matchId, 1, 4100, team2, p2, EventInfo::FreeThrow, EventInfo::FreeThrowMade, 0, 0, 0);
        controller->GetEventInfoList()->AppendEvent(matchId, 1, 4000, team2, p2,
                                                    EventInfo::DefensiveFoul, 0, 0, 0, 0);
        w->DoTeam1FullTimeout();
        // Printed after the last entry, because the parent may kill the process as soon as it has
        // read the line. The flush is needed since output to a pipe is buffered, and a killed
        // process loses its buffer.
        std::printf("STATE %s\n", qPrintable(StateLine(controller.get())));
        std::fflush(stdout);
        // qWait keeps the event loop running, without which the request to close could not be
        // delivered. Under SIGKILL the process ends somewhere in this loop.
        while (w->isVisible()) {
            QTest::qWait(20);
        }
        // Torn down before the marker is printed, so CLOSED also tells that the controller's
        // destruction went through.
        controller.reset();
        std::printf("CLOSED\n");
        std::fflush(stdout);
    }
};

// Child only: records a made shot, then asks the real close question and
// waits in it, as an operator who walked away would.
class TestCloseQuestionChild : public QObject {
    Q_OBJECT
private slots:
    void askAndWait() {
        const QString path = qEnvironmentVariable("QUORRAL_CHILD_DB");
        if (path.isEmpty()) {
            QSKIP("runs only as the child of TestMainWindowKill");
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        ShutdownOnSignal shutdown;
        auto controller = Open(qEnvironmentVariableIntValue("QUORRAL_CHILD_MATCH"));
        MainWindow* w = controller->GetMainWindow();
        QVERIFY(w);
        shutdown.SetController(controller.get());
        SetClock(w, 5400);
        emit w->GetCourt(1)->OnShotPlaceSelected(QPoint(300, 700), false, true);
        // The real box from here on: nobody answers it.
        MsgBox::SetHook(nullptr);
        // Set up before close(), which blocks while the question is open. The timer can fire just
        // when an event loop runs, here the one of the question, so ASKING tells the parent that
        // the box is waiting.
        QTimer::singleShot(50, [] {
            std::printf("ASKING\n");
            std::fflush(stdout);
        });
        w->close();
        // Reached when close() returns. The parent requires this marker to be absent, as proof
        // that the program ended from within the question.
        std::printf("ANSWERED\n");
        std::fflush(stdout);
    }
};

class TestMainWindowKill : public QObject {
    Q_OBJECT

    // Starts the child on the match, returns its state line.
    QString RunChild(QProcess& child, int matchId) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUORRAL_CHILD_DB", TestEnv::UserDir() + QStringLiteral("/quorral.db"));
        env.insert("QUORRAL_CHILD_MATCH", QString::number(matchId));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("TestMainWindowKillChild")});
        // QVERIFY returns without a value and cannot be used in a function that gives back a
        // string. An empty string reports the failure, and the caller checks for it.
        if (!child.waitForStarted(10000)) {
            return QString();
        }
        QByteArray out;
        // The output arrives in pieces and holds the test framework's own lines too. Reading goes
        // on until the marker is there and the last line is complete; silence for 20 seconds or
        // the end of the child stops it.
        while (!out.contains("STATE ") || !out.endsWith('\n')) {
            if (!child.waitForReadyRead(20000)) {
                break;
            }
            out += child.readAllStandardOutput();
        }
        const int at = out.indexOf("STATE ");
        if (at < 0) {
            return QString();
        }
        // Cuts out the text between the marker, six characters with its blank, and the end of that
        // line.
        return QString::fromUtf8(out.mid(at + 6, out.indexOf('\n', at) - at - 6));
    }

private slots:
    void killedMatchReopensWithEverything_data() {
        QTest::addColumn<int>("signal");
        // SIGKILL cannot be caught, so what remains is what had been stored event by event.
        // SIGTERM reaches the watcher, and the child closes in order.
        QTest::newRow("SIGKILL") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void killedMatchReopensWithEverything() {
        QFETCH(int, signal);
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        // Released before the child opens the same file. It is opened again after the child has
        // ended, so the two never write side by side.
        TestEnv::CloseDatabase();
        QProcess child;
        const QString before = RunChild(child, m.matchId);
        QVERIFY2(!before.isEmpty(), child.readAllStandardError().constData());
        ::kill(pid_t(child.processId()), signal);
        QVERIFY(child.waitForFinished(20000));
        if (signal == SIGTERM) {
            // Stored as a confirmed close is, then ended normally.
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY(child.readAllStandardOutput().contains("CLOSED"));
        } else {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        }
        QVERIFY(Db::Initialize());
        auto controller = Open(m.matchId);
        QVERIFY(controller->GetMainWindow());
        const int p1 = controller->GetTeam1PlayerStatsList()->At(0).GetPlayerId();
        const int bench = controller->GetTeam1PlayerStatsList()->At(8).GetPlayerId();
        // Every figure, and each player's on-court flag from the rebuilt
        // lineup. Stored on SIGTERM, the starters still on court have played
        // from 6000 to the clock's 4200; the bench player came on at 4200.
        QString expected = before;
        if (signal == SIGTERM) {
            QStringList parts = before.split(QLatin1Char(' '));
            for (QString& part : parts) {
                const QStringList f = part.split(QRegularExpression(QStringLiteral("[:,]")));
                // The seven match figures split into one field and are passed over. Field 4 is the
                // time, field 5 the flag: a starter's "7:0,0,0,0,1" becomes "7:0,0,0,1800,1", as
                // 6000 - 4200 = 1800. The bench player came on at 4200 and gains nothing yet.
                if (f.size() == 6 && f.at(5) == QLatin1String("1") && f.at(0).toInt() != bench) {
                    part = QStringLiteral("%1:%2,%3,%4,%5,1")
                               .arg(f.at(0), f.at(1), f.at(2), f.at(3))
                               .arg(f.at(4).toInt() + 1800);
                }
            }
            expected = parts.join(QLatin1Char(' '));
        }
        QCOMPARE(StateLine(controller.get()), expected);
        // Read in order: score 2 from the shot and 1 from the free throw, fouls 0 and 1, one full
        // timeout of team 1, one partial timeout of team 2, period 1.
        QVERIFY2(before.startsWith(QStringLiteral("2 1 0 1 1 1 1 ")), qPrintable(before));
        // 17 rows: ten that the child did not enter, then its shot, partial timeout, two for the
        // exchange, free throw and foul, and full timeout.
        QCOMPARE(controller->GetEventInfoList()->Count(), 10 + 1 + 1 + 2 + 2 + 1);
        // Who was on court, and the clock paused at the newest event's time.
        MainWindow* w = controller->GetMainWindow();
        QCOMPARE(w->GetLineup1().size(), 5);
        QVERIFY(MatchScorer::IndexOfOnCourtPlayer(w->GetLineup1(), bench) >= 0);
        QVERIFY(MatchScorer::IndexOfOnCourtPlayer(w->GetLineup1(), p1) < 0);
        QCOMPARE(w->GetLineup2().size(), 5);
        QCOMPARE(w->GetClockTime(), 4200);
        QCOMPARE(w->GetEntryTimes().value(bench), 4200);

        // However the program ended, the period's end counts each stint once.
        const int starter = controller->GetTeam1PlayerStatsList()->At(1).GetPlayerId();
        // With the clock at 1000 a starter has 6000 - 1000 = 5000. After SIGTERM 1800 of that is
        // already stored, and just the 3200 since 4200 may be added. The bench player has 4200 -
        // 1000 = 3200, and p1 keeps the 1800 from before leaving.
        SetClock(w, 1000);
        w->DoStartNextPeriod();
        QCOMPARE(StatsColumn(m.matchId, starter, "oncourttime"), 5000);
        QCOMPARE(StatsColumn(m.matchId, bench, "oncourttime"), 3200);
        QCOMPARE(StatsColumn(m.matchId, p1, "oncourttime"), 1800);
    }

    // SIGTERM while the close question waits for an answer stores the match
    // and ends the program; nobody has to answer first.
    void sigtermWhileCloseQuestionOpen() {
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        TestEnv::CloseDatabase();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUORRAL_CHILD_DB", TestEnv::UserDir() + QStringLiteral("/quorral.db"));
        env.insert("QUORRAL_CHILD_MATCH", QString::number(m.matchId));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("TestCloseQuestionChild")});
        QVERIFY(child.waitForStarted(10000));
        QByteArray out;
        // Waits for the box before sending the signal. Sent earlier, it could arrive before the
        // question is open, and the test would cover another case.
        while (!out.contains("ASKING") && child.waitForReadyRead(20000)) {
            out += child.readAllStandardOutput();
        }
        QVERIFY2(out.contains("ASKING"), child.readAllStandardError().constData());
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(10000));
        // A normal end with code 0 shows that the signal was handled, not that it killed the
        // process.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(!child.readAllStandardOutput().contains("ANSWERED"));

        QVERIFY(Db::Initialize());
        // Loaded straight from the database, without opening the match, so the values are those
        // the child itself stored.
        MatchInfo stored;
        QVERIFY(MatchInfo::Load(m.matchId, &stored));
        QCOMPARE(stored.GetTeam1Score(), 2);
        // The starters, on court since 6000, have played up to the 5400 of
        // the clock.
        QCOMPARE(StatsColumn(m.matchId, m.players1[0], "oncourttime"), 600);
        QCOMPARE(StatsColumn(m.matchId, m.players2[4], "oncourttime"), 600);
    }
};

// The two child classes are registered as well, because the parent starts them by name from this
// same executable.
QUORRAL_TEST_CLASS(TestMainWindowKillChild)
QUORRAL_TEST_CLASS(TestMainWindowKill)
QUORRAL_TEST_CLASS(TestCloseQuestionChild)
#include "tst_mainwindowkill.moc"
