/*
 * Measures what one operator input costs in SQL statements and paint events: the same scripted
 * inputs are played on an empty match and on one with 600 stored events, and the two records are
 * compared. An event filter counts events per receiving object, while a trace with a short scope
 * collects the statements of the span being measured. The queue is settled before an input is
 * measured, so that late paints of one step are not charged to the next. The remaining tests use
 * the same counter and trace to bound the commits of opening, the repaints of the scoreboard and
 * the restyling of player buttons.
 */
#include "livefixture.h"

#include "sqltrace.h"

#include "clock/cpttimermanager.h"
#include "live/actionbuttonwidget.h"
#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"
#include "live/scoreboardwidget.h"

#include <QAction>
#include <QMap>
#include <QSqlDatabase>

using namespace LiveFixture;

namespace {
// What is counted depends on where the filter is installed: on qApp it sees the events of all
// objects in the main thread, on a single widget only those sent to that widget, not to its
// children.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QEvent::Type pType = QEvent::Paint) : type(pType) {}
    QEvent::Type type;
    // An object that got no such event has no entry, so value() yields 0 for it; the scoreboard
    // test relies on that.
    QMap<QObject*, int> paints;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pEvent->type() == type) {
            ++paints[pObject];
        }
        // False passes the event on to its receiver, so counting does not suppress the painting
        // itself.
        return false;
    }
    // The highest count of a single object, not a sum: three widgets painting once each give 1.
    // With nothing counted it is 0.
    int Most() const {
        int most = 0;
        for (int n : paints) {
            most = qMax(most, n);
        }
        return most;
    }
};

// Stored events of a long match: shots on both courts, rebounds, fouls.
void AddEvents(const Match& pMatch, int pCount) {
    // One prepared query serves all rows: the ten values are added in placeholder order, and after
    // exec() the next addBindValue() starts again at the first placeholder.
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO event(matchid,period,periodtime,teamid,playerid,eventtype,eventresult,"
        "shotcourt,shotpositionx,shotpositiony) VALUES(?,?,?,?,?,?,?,?,?,?)"));
    // Without the surrounding transaction SQLite would commit each row on its own. Play() reads
    // its commit count only after this function has returned, so these inserts do not enter the
    // measurement.
    Db::Transaction();
    for (int i = 0; i < pCount; ++i) {
        // Teams alternate and two of three rows are shots, so the pattern repeats after six rows.
        // For i = 4: team 2, time 5996, type 5 with result 10, court 2, position 148/212. For i =
        // 5: team 2, type 14, with result, court and position all 0.
        const bool team1 = i % 2 == 0;
        const bool shot = i % 3 != 2;
        const QList<int>& players = team1 ? pMatch.players1 : pMatch.players2;
        for (const QVariant& value : QVariantList{
                 pMatch.matchId, 1, 6000 - i, team1 ? pMatch.team1Id : pMatch.team2Id,
                 players.at(i % players.size()), shot ? 5 : 14, shot ? 9 + i % 3 * 1 : 0,
                 shot ? (team1 ? 1 : 2) : 0, shot ? i * 37 % 1400 : 0, shot ? i * 53 % 1500 : 0}) {
            query.addBindValue(value);
        }
        query.exec();
    }
    Db::Commit();
}
} // namespace

// What one operator input costs must not grow with the match: each widget
// paints at most once per input, the statements of an input are the same at
// any length, and opening reads the log in a fixed number of SELECTs.
class TestLiveSpeed : public QObject {
    Q_OBJECT

    struct Run {
        int openSelects = 0;
        int openStatements = 0;
        int openCommits = 0;
        int openDbCommits = 0;
        QStringList openTexts;
        // Kept in input order, so comparing the lists of two runs compares them step by step and a
        // difference names its input.
        QStringList statements; // "input=count"
        QStringList paints;     // inputs where a widget painted more than once
    };

    // Delivering queued events can queue new ones, such as a repaint asked for by a handler, hence
    // several rounds instead of one. It does not wait for timers that are not yet due.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Creates its own match, so two calls do not share events. If the window is missing or never
    // exposed, the run comes back without input records, and the caller's check for eight of them
    // fails. QVERIFY cannot be used here because it returns without a value.
    Run Play(int pStoredEvents) {
        Run run;
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        AddEvents(m, pStoredEvents);
        std::unique_ptr<MatchController> controller;
        {
            // The block confines this trace to Open(), so showing the window afterwards is not
            // counted as part of opening.
            SqlTrace trace;
            // The count runs on across matches, so only the difference belongs to this open.
            const int commitsBefore = Db::CommitCount();
            controller = Open(m.matchId);
            run.openSelects = trace.Selects();
            run.openStatements = trace.Statements();
            run.openCommits = trace.Commits();
            run.openDbCommits = Db::CommitCount() - commitsBefore;
            run.openTexts = trace.Texts();
        }
        MainWindow* w = controller->GetMainWindow();
        if (!w) {
            return run;
        }
        w->resize(1600, 1000);
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) {
            return run;
        }
        // Both runs start from the same clock value. The paints of the first show are settled
        // here, before the counter is installed.
        SetClock(w, 4321);
        Settle();
        PaintCounter counter;
        qApp->installEventFilter(&counter);
        // A push button may paint down and then up again, and its ancestors
        // under its rounded corners with it; everything else paints once.
        auto input = [&](const char* pName, const std::function<void()>& pDo,
                         QWidget* pButton = nullptr) {
            // Finishes what the previous input left in the queue; only then are the counts cleared
            // and the trace started.
            Settle();
            counter.paints.clear();
            SqlTrace trace;
            pDo();
            // Still within the life of the trace, so statements and paints caused by queued events
            // are charged to this input too.
            Settle();
            run.statements << QStringLiteral("%1=%2").arg(pName).arg(trace.Statements());
            if (counter.Most() > 1) {
                for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it) {
                    QWidget* widget = qobject_cast<QWidget*>(it.key());
                    // Without a button the limit is 1 for every object. With one, the button and
                    // the widgets containing it may reach 2, so a count of 3 on the button is
                    // recorded while 2 passes. Siblings of the button keep the limit of 1.
                    const bool underButton =
                        pButton && widget && (widget == pButton || widget->isAncestorOf(pButton));
                    if (it.value() > (underButton ? 2 : 1)) {
                        run.paints
                            << QStringLiteral("%1: %2 %3 x%4")
                                   .arg(pName,
                                        QString::fromLatin1(it.key()->metaObject()->className()),
                                        it.key()->objectName())
                                   .arg(it.value());
                    }
                }
            }
        };
        auto button = [&](int pSide, int pIndex) {
            return w->GetPlayersButtons(pSide)->Buttons().at(pIndex);
        };
        CourtWidget* court = w->GetCourt(1);
        // The inputs build on each other, so their order matters: the right click enters a made
        // shot, and the next two clicks on side 1 answer its prompts, first the shooter, then the
        // assist.
        input("court click",
              [&] { QTest::mouseClick(court, Qt::RightButton, Qt::NoModifier, QPoint(100, 200)); });
        input("shot by", [&] { QTest::mouseClick(button(1, 0), Qt::LeftButton); });
        input("assist", [&] { QTest::mouseClick(button(1, 1), Qt::LeftButton); });
        // Passed to input() as well as clicked, because this is the one step that presses a push
        // button and needs the higher paint limit.
        QPushButton* foul =
            w->findChild<ActionButtonWidget*>(QStringLiteral("actionButtons"))->btnDefensiveFoul;
        input(
            "foul", [&] { QTest::mouseClick(foul, Qt::LeftButton); }, foul);
        // The foul goes to team 2, so the player who drew it is then picked on side 1.
        input("foul by", [&] { QTest::mouseClick(button(2, 0), Qt::LeftButton); });
        input("fouls drawn", [&] { QTest::mouseClick(button(1, 2), Qt::LeftButton); });
        input("miss", [&] {
            QTest::mouseClick(w->GetCourt(2), Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
        });
        // Built with the window's own translation context and the team's name, so it matches the
        // action's text in whatever language is loaded.
        const QString timeoutText =
            MainWindow::tr("%1 Full Timeout").arg(w->GetMatchInfo()->GetTeam1Name());
        for (QAction* action : w->findChildren<QAction*>()) {
            if (action->text() == timeoutText) {
                input("timeout", [&] { action->trigger(); });
            }
        }
        // Taken off before the controller goes, so nothing is counted while the window is torn
        // down.
        qApp->removeEventFilter(&counter);
        controller.reset();
        return run;
    }

private slots:
    void costDoesNotGrowWithTheMatch() {
        const Run empty = Play(0);
        const Run stored = Play(600);
        // A trace that recorded nothing would make the comparisons below pass as 0 against 0.
        QVERIFY(empty.openSelects > 0);
        QCOMPARE(stored.openSelects, empty.openSelects);
        QCOMPARE(stored.openStatements, empty.openStatements);
        QCOMPARE(stored.statements, empty.statements);
        // Seven clicks and the timeout. A missing timeout action would leave seven in both runs,
        // which the list comparison alone would accept.
        QCOMPARE(empty.statements.size(), 8);
        // Joined into one string so that a failure prints the widgets that painted too often.
        QCOMPARE(empty.paints.join(' '), QString());
        QCOMPARE(stored.paints.join(' '), QString());
    }

    // The first open creates the players' rows, the first period and the
    // starting lineups; a reopen finds them. Either commits at most once,
    // reads the log in one SELECT, and what it shows is what is stored.
    void openCommitsAtMostOnce() {
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        AddEvents(m, 300);
        // Round 0 is the first open, round 1 the reopen of the same match; the controller of a
        // round is gone before the next one opens.
        for (int round = 0; round < 2; ++round) {
            SqlTrace trace;
            // An inactive trace would report no commits and so satisfy the upper bound without
            // having measured it.
            QVERIFY(trace.IsActive());
            const int before = Db::CommitCount();
            auto controller = Open(m.matchId);
            MainWindow* w = controller->GetMainWindow();
            QVERIFY(w);
            QVERIFY2(trace.Commits() <= 1, qPrintable(trace.Texts().join('\n')));
            QVERIFY(Db::CommitCount() - before <= 1);
            // The log in one SELECT, each team's statistics rows in one.
            int eventSelects = 0;
            int statsSelects = 0;
            for (const QString& text : trace.Texts()) {
                // The space after the table name keeps longer names that merely begin with it from
                // being counted.
                const bool select = text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
                eventSelects += select && text.contains(QLatin1String(" FROM event "));
                statsSelects += select && text.contains(QLatin1String(" FROM playerstats "));
            }
            QCOMPARE(eventSelects, 1);
            QCOMPARE(statsSelects, 2);

            // Another connection sees every row the window holds.
            QSqlDatabase peek =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            // Same file, separate connection: it reads only committed rows, so anything still in
            // an open transaction would show up as a difference in the counts.
            peek.setDatabaseName(QSqlDatabase::database().databaseName());
            QVERIFY(peek.open());
            {
                // The query has to be destroyed before its connection can be removed, hence the
                // inner block.
                QSqlQuery query(peek);
                query.prepare(QStringLiteral("SELECT COUNT(*) FROM playerstats WHERE matchid=?"));
                query.addBindValue(m.matchId);
                QVERIFY(query.exec() && query.next());
                QCOMPARE(query.value(0).toInt(),
                         controller->GetTeam1PlayerStatsList()->Count() +
                             controller->GetTeam2PlayerStatsList()->Count());
                query.prepare(QStringLiteral("SELECT COUNT(*) FROM event WHERE matchid=?"));
                query.addBindValue(m.matchId);
                QVERIFY(query.exec() && query.next());
                QCOMPARE(query.value(0).toInt(), controller->GetEventInfoList()->Count());
            }
            peek.close();
            // Drops the last handle to the connection. removeDatabase() needs that, and the second
            // round registers the same name again.
            peek = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("peek"));
        }
    }

    // The board repaints for a new text only: a clock feed repeating its
    // tenth, or a change of the match it does not show, paints nothing.
    void scoreboardPaintsOnlyNewTexts() {
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        auto controller = Open(m.matchId);
        MainWindow* w = controller->GetMainWindow();
        QVERIFY(w);
        w->resize(1600, 1000);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* board = w->findChild<ScoreboardWidget*>(QStringLiteral("scoreboard"));
        QVERIFY(board);
        CptTimerManager* clock = controller->GetCptTimerManager();
        QVERIFY(clock);
        // Brings the board to a known text before counting starts, so that the repeated signal
        // below really carries nothing new.
        emit clock->OnTimeChanged(CptTimerRunning, 4321, CptTimerCountDown);
        Settle();
        PaintCounter counter;
        board->installEventFilter(&counter);

        emit clock->OnTimeChanged(CptTimerRunning, 4321, CptTimerCountDown);
        w->GetMatchInfo()->SetCourtSwitched(w->GetMatchInfo()->GetCourtSwitched());
        Settle();
        QCOMPARE(counter.paints.value(board), 0);

        // The counter is not cleared between the steps, so the expected values are running totals:
        // 0, 1, 2. The time is in tenths of a second: 4320 is 432 seconds, shown as 07:12.0.
        emit clock->OnTimeChanged(CptTimerRunning, 4320, CptTimerCountDown);
        Settle();
        QCOMPARE(counter.paints.value(board), 1);
        QCOMPARE(board->ClockText(), QStringLiteral("07:12.0"));

        // A paused clock shows its colour with the same time.
        emit clock->OnStatusChanged(CptTimerPaused);
        emit clock->OnTimeChanged(CptTimerPaused, 4320, CptTimerCountDown);
        Settle();
        // Two signals but only one further paint, since both arrive before the queue is processed.
        QCOMPARE(counter.paints.value(board), 2);
        QCOMPARE(board->ClockColor(), QColor(Qt::yellow));
    }

    // A substitution restyles only the buttons whose state it changes (the
    // click's focus change may repaint another one, which is Qt's own).
    void substitutionTouchesOnlyItsButtons() {
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        auto controller = Open(m.matchId);
        MainWindow* w = controller->GetMainWindow();
        QVERIFY(w);
        w->resize(1600, 1000);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Settle();
        PlayerButtonEx* out = nullptr;
        PlayerButtonEx* in = nullptr;
        // Takes the first button in state 0, a player on court, and the first in another state, a
        // player off it. Both must exist for a swap.
        for (PlayerButtonEx* b : w->GetPlayersButtons(1)->Buttons()) {
            if (b->GetState() == 0 && !out) {
                out = b;
            } else if (b->GetState() != 0 && !in) {
                in = b;
            }
        }
        QVERIFY(out && in);
        QList<PlayerButtonEx*> all = w->GetPlayersButtons(1)->Buttons();
        all += w->GetPlayersButtons(2)->Buttons();

        // Counts style changes instead of paints, which leaves the focus repaints of the clicks
        // out of the result.
        PaintCounter counter(QEvent::StyleChange);
        for (PlayerButtonEx* b : all) {
            b->installEventFilter(&counter);
        }
        QTest::mouseClick(out, Qt::RightButton);
        Settle();
        // The first right click only marks the player who is to leave; the swap itself waits for
        // the second click.
        QCOMPARE(counter.paints.keys(), QList<QObject*>{out});
        QCOMPARE(out->styleSheet(), QStringLiteral("background-color: rgb(255,128,0)"));

        counter.paints.clear();
        QTest::mouseClick(in, Qt::RightButton);
        Settle();
        QList<QObject*> painted = counter.paints.keys();
        std::sort(painted.begin(), painted.end());
        QList<QObject*> expected{out, in};
        // The map's keys come ordered by address, so the expected pair needs the same order before
        // the lists can be compared.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(painted, expected);
        // Each button goes straight to its final style, without passing through another one.
        QCOMPARE(counter.Most(), 1);
        QCOMPARE(in->GetState(), 0);
        QCOMPARE(in->styleSheet(), QStringLiteral("background-color: rgb(0,200,0)"));
        QCOMPARE(out->GetState(), 1);
        QVERIFY(out->styleSheet() != QStringLiteral("background-color: rgb(255,128,0)"));
    }
};

QUORRAL_TEST_CLASS(TestLiveSpeed)
#include "tst_livespeed.moc"
