/*
 * Runs a real main window on a stored match and checks that adding, editing, removing and
 * resetting events moves the figures by the right amount. Events come in either through the event
 * list, by Append, or through clicks as an operator makes them. The results are read from two
 * places: the database, by Team1Row and the column helpers, and the scoreboard as it is drawn, by
 * BoardScores. The tests share one match, one controller and the pointers taken from it, which
 * OpenWith sets up together.
 */
#include "livefixture.h"

#include "../print/exportfixture.h"

#include "live/eventwidget.h"
#include "live/scoreboardwidget.h"
#include "live/teamscoreeditwidget.h"

#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

using namespace LiveFixture;

// Applying, reverting and re-applying events on the match and the players.
class TestMainWindowApply : public QObject {
    Q_OBJECT

    Match m;
    // w and log are fetched from this controller, so they are to be used only while it lives and
    // fetched again when it is replaced.
    std::unique_ptr<MatchController> controller;
    MainWindow* w = nullptr;
    EventInfoList* log = nullptr;

    // The old controller is destroyed before the next match is created, so two windows are not
    // open at once. init() has already opened a FIBA match when a test calls this for another
    // rule.
    void OpenWith(const QString& rule) {
        controller.reset();
        m = CreateMatch(rule);
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
        log = controller->GetEventInfoList();
    }
    // Goes straight to the event list, without buttons, at the fixed clock time 100. A negative
    // period stands for the current one, and player -1 for an event without a player. The returned
    // index is that of the new last row and shifts when an earlier row is removed.
    int Append(int team, int player, int type, int result, int period = -1) {
        log->AppendEvent(m.matchId, period < 0 ? controller->GetMatchInfo()->GetPeriod() : period,
                         100, team, player, type, result, 0, 0, 0);
        return log->Count() - 1;
    }
    // The team values as stored: score, period-1 score, fouls, full, partial.
    QString Team1Row() const {
        QStringList parts;
        for (const char* column : {"team1score", "team1periodscore", "team1foul",
                                   "team1fulltimeout", "team1partialtimeout"}) {
            QString value = MatchColumn(m.matchId, QString::fromLatin1(column)).toString();
            if (qstrcmp(column, "team1periodscore") == 0) {
                // The stored list, "3," for 3 points in period 1.
                value = QString::number(value.section(QLatin1Char(','), 0, 0).toInt());
            }
            // One string lets a single comparison cover all five values: "2 2 0 0 0" is 2 points,
            // both in period 1, with no foul and no timeout.
            parts << value;
        }
        return parts.join(QLatin1Char(' '));
    }

    // "team 1:team 2" as the scoreboard draws them: each score follows its
    // team's name.
    QString BoardScores() const {
        const QList<ScoreboardWidget::TextItem> items =
            w->findChild<ScoreboardWidget*>(QStringLiteral("scoreboard"))->TextItems();
        QStringList scores;
        for (const QString& name : {controller->GetMatchInfo()->GetTeam1Name(),
                                    controller->GetMatchInfo()->GetTeam2Name()}) {
            // The bound keeps at(i + 1) inside the list, also when it is empty. A name drawn twice
            // adds two scores and a missing name none, so either case fails the comparison with a
            // text such as "1:0".
            for (int i = 0; i + 1 < items.size(); ++i) {
                if (items.at(i).text == name) {
                    scores << items.at(i + 1).text;
                }
            }
        }
        return scores.join(QLatin1Char(':'));
    }
    // Finds a button of team 1 by its caption; null when none of the four carries it.
    QToolButton* ScoreButton(const QString& text) const {
        TeamScoreEditWidget* row = w->GetTeamScoreEdit(1);
        for (QToolButton* button : {row->btn1, row->btn2, row->btn3, row->btn4}) {
            if (button->text() == text) {
                return button;
            }
        }
        return nullptr;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no events carry over from
    // one to the next.
    void init() { OpenWith(QStringLiteral("FIBA")); }

    // As the operator does it: +2 and -1 on the score buttons, the +2 row
    // removed from the event list, then System > Reset.
    void removedBasketThenResetEndsAtNil() {
        w->resize(1400, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(ScoreButton(QStringLiteral("+2")), Qt::LeftButton);
        QTest::mouseClick(ScoreButton(QStringLiteral("-1")), Qt::LeftButton);
        QCOMPARE(BoardScores(), QStringLiteral("1:0"));

        QTreeWidget* tree = w->GetEventWidget()->GetEventTree();
        QTreeWidgetItem* plusTwo = nullptr;
        // The row is found by its shown text in whichever column has it, so the test does not
        // depend on the order of rows or columns.
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            for (int column = 0; column < tree->columnCount(); ++column) {
                if (tree->topLevelItem(row)->text(column) == QLatin1String("+2")) {
                    plusTwo = tree->topLevelItem(row);
                }
            }
        }
        QVERIFY(plusTwo);
        QWidget* viewport = tree->viewport();
        const QPoint pos = tree->visualItemRect(plusTwo).center();
        QTest::mousePress(viewport, Qt::RightButton, {}, pos);
        // QTest sends plain mouse events only. The context menu event that the platform would add
        // to a right click has to be sent by hand.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &menuEvent);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, pos);
        QMenu* menu = w->GetEventWidget()->GetContextMenu();
        QVERIFY(menu->isVisible());
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(TypesAndResults(m.matchId), QStringLiteral("18/24"));
        // Only the -1 is left, and without the +2 it would give -1 point; the score stops at 0.
        QCOMPARE(BoardScores(), QStringLiteral("0:0"));

        // The answer is given in advance because the question comes up while the menu click is
        // still being handled.
        Boxes::Answer(QMessageBox::Yes);
        QVERIFY(ExportFixture::ClickMenu(w->menuBar(), QStringLiteral("System"),
                                         QStringLiteral("Reset")));
        QCOMPARE(Boxes::LastText(), QStringLiteral("Are you sure to reset the match?"));
        QCOMPARE(Events(m.matchId), QStringList());
        // Taking back the leftover -1 by adding a point would show 1:0 here.
        QCOMPARE(BoardScores(), QStringLiteral("0:0"));
        QCOMPARE(MatchColumn(m.matchId, "team1score").toInt(), 0);
        QCOMPARE(MatchColumn(m.matchId, "team1periodscore").toString(), QStringLiteral("0,"));
    }
    // Runs after a failed check too, so the window is closed before the next init().
    void cleanup() { controller.reset(); }

    // An edit has to take back the old event with its old team, player and result before the new
    // one counts. Naming the shooter keeps the score at 2, not 4; turning the shot into a miss
    // gives 0; moving it to team 2 with result 14 gives that team 3 and clears the first player's
    // miss.
    void modifyingRevertsThenApplies() {
        const int shot = Append(m.team1Id, -1, 5, 11);
        EventInfo event = log->At(shot);
        event.SetPlayerId(m.players1[1]);
        QVERIFY(log->ModifyEvent(shot, event));
        QCOMPARE(Team1Row(), QStringLiteral("2 2 0 0 0"));
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "twopointmade"), 1);
        event.SetEventResult(9);
        QVERIFY(log->ModifyEvent(shot, event));
        QCOMPARE(Team1Row(), QStringLiteral("0 0 0 0 0"));
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "twopointmade"), 0);
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "twopointmiss"), 1);
        event.SetTeamId(m.team2Id);
        event.SetPlayerId(m.players2[1]);
        event.SetEventResult(14);
        QVERIFY(log->ModifyEvent(shot, event));
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "twopointmiss"), 0);
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 3);
    }

    void timeoutsOfAnEarlierHalfStayUnderNba() {
        OpenWith(QStringLiteral("NBA"));
        Append(m.team1Id, -1, 4, 4);
        w->DoStartNextPeriod();
        w->DoStartNextPeriod();
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 1);
        QVERIFY(log->RemoveEvent(0));
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 0);
    }

    // The count starts again at 0 in period 3. Removing the timeout of period 1 must therefore
    // leave the one taken in period 3 alone: the count stays 1 and drops to 0 only when that later
    // one goes.
    void removingAnEarlierHalfsTimeoutUnderFiba() {
        Append(m.team1Id, -1, 4, 4);
        w->DoStartNextPeriod();
        w->DoStartNextPeriod();
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 3);
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 0);
        Append(m.team1Id, -1, 4, 4);
        QVERIFY(log->RemoveEvent(0));
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 1);
        // The period changes add rows of their own, so the second timeout is addressed as the last
        // row, not as row 1.
        QVERIFY(log->RemoveEvent(log->Count() - 1));
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 0);
    }

    void periodSetsUpTheClock() {
        // FIBA: 10 minutes, overtime 5.
        QCOMPARE(w->GetClockTime(), 6000);
        // The clock counts tenths of a second: 10 minutes are 10 * 60 * 10 = 6000. Setting period
        // 1 again must refill it although the period does not change.
        SetClock(w, 1200);
        w->SetPeriod(1);
        QCOMPARE(w->GetClockTime(), 6000);
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 1);
        w->SetPeriod(5);
        QCOMPARE(w->GetClockTime(), 3000);
    }

    void startPeriodAndSubstitutionTimeEdits_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("start period") << 1;
        QTest::newRow("substitution") << 3;
    }
    void startPeriodAndSubstitutionTimeEdits() {
        QFETCH(int, type);
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[0]); // In (Starter)
        w->DoStartNextPeriod();
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[1]);
        SetClock(w, 2500);
        // Row 0 is the starter, rows 1 and 2 come from the period change, and row 3 is the
        // substitution after it.
        const int index = type == 1 ? 2 : 3;
        QCOMPARE(log->At(index).GetEventType(), type);
        // Only players1[1], who came in after the period change, is in the lineup; players1[0]
        // came in before it.
        QCOMPARE(w->GetLineup1().size(), 1);
        // Editing only the time moves neither the period nor the lineup
        // nor the clock; removing does not run the step again.
        EventInfo event = log->At(index);
        event.SetPeriodTime(77);
        QVERIFY(log->ModifyEvent(index, event));
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 2);
        QCOMPARE(w->GetLineup1().size(), 1);
        QCOMPARE(w->GetClockTime(), 2500);
        QVERIFY(log->RemoveEvent(index));
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 2);
        QCOMPARE(w->GetLineup1().size(), type == 1 ? 1 : 1);
        QCOMPARE(w->GetLineup1().at(0).GetPlayerId(), m.players1[1]);
        QCOMPARE(w->GetPendingPlayer(), -1);
        QCOMPARE(w->GetClockTime(), 2500);
    }

    void everyActionIsStoredInOneCommit() {
        // Opening the match may commit as well, so the commits are counted from here.
        const int before = Db::CommitCount();
        w->DoStartNextPeriod(); // two events, the period change, the resets
        QCOMPARE(Db::CommitCount(), before + 1);
        Append(m.team2Id, m.players2[0], 5, 14);
        QCOMPARE(Db::CommitCount(), before + 2);
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 3);
        // An edit from the event list: the row, the match and the player in one.
        EventInfo edited = log->At(log->Count() - 1);
        edited.SetEventResult(EventInfo::TwoPointMade);
        QVERIFY(log->ModifyEvent(log->Count() - 1, edited));
        QCOMPARE(Db::CommitCount(), before + 3);
        // The old 3 points are taken off before the 2 are added; without that the score would be
        // 5.
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 2);
        QCOMPARE(MatchColumn(m.matchId, "period").toInt(), 2);
    }
};

QUORRAL_TEST_CLASS(TestMainWindowApply)
#include "tst_mainwindowapply.moc"
