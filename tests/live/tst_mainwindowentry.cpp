/*
 * Feeds clicks and slot calls into the main window of a new match and compares the result: stored
 * event rows, prompts on both courts, counters of match and players. The helpers emit the widgets'
 * own signals, so an entry takes the way a click takes through the window. A stored row is
 * compared as one string, period/clock/team/player/type/result/court/x/y, with -1 for no team or
 * player; "5/11 9/0" gives just type and result of two rows in order. Match, controller and window
 * are members that init() replaces before each test and data row.
 */
#include "livefixture.h"

#include "clock/cpttimermanager.h"
#include "live/actionbuttonwidget.h"
#include "live/freethrowwidget.h"
#include "live/playersbuttonwidget.h"
#include "live/teambuttonwidget.h"
#include "live/teamscoreeditwidget.h"

using namespace LiveFixture;

// Event entry: the operator's clicks, the prompts on both courts and the
// events they store.
class TestMainWindowEntry : public QObject {
    Q_OBJECT

    Match m;
    std::unique_ptr<MatchController> controller;
    // Borrowed from the controller: set in init(), not deleted here, and stale once cleanup() has
    // run.
    MainWindow* w = nullptr;

    QString Prompt(int side) const { return w->GetCourt(side)->GetPrompt(); }
    // Both courts in one string, side 1 before the bar. "|Shot By" means that side 1 asks nothing
    // while side 2 wants the shooter.
    QString Prompts() const { return Prompt(1) + QLatin1Char('|') + Prompt(2); }
    // Hands over a finished result, whether the place counts as a three and whether the shot went
    // in. How a mouse click becomes these values is left to realClicksOnTheWidgets().
    void Court(int side, QPoint pos, bool three, bool made) {
        emit w->GetCourt(side)->OnShotPlaceSelected(pos, three, made);
    }
    // playerIndex must lie within that side's player list, since at() accepts nothing else. The
    // signal has to come from the button widget: a direct call of DoPlayerSelected is refused, as
    // the child in tst_mainwindowkill.cpp notes.
    void Player(int side, int playerIndex) {
        const int team = side == 1 ? m.team1Id : m.team2Id;
        const int player = (side == 1 ? m.players1 : m.players2).at(playerIndex);
        emit w->GetPlayersButtons(side)->OnPlayerSelected(team, player);
    }
    // The player id -1 marks the team itself as the one selected.
    void TeamButton(int side) {
        emit w->GetTeamButtons(side)->OnPlayerSelected(side == 1 ? m.team1Id : m.team2Id, -1);
    }
    // An empty log gives an empty string, so a missing event fails the comparison instead of
    // stopping the run in constLast().
    QString Last() const {
        const QStringList events = Events(m.matchId);
        return events.isEmpty() ? QString() : events.constLast();
    }

private slots:
    // The fixed clock makes the second field of the rows predictable, hence 4321 in the expected
    // strings. The boxes are reset last, so that opening the match adds nothing to the counts the
    // tests check.
    void init() {
        m = CreateMatch(QStringLiteral("FIBA"));
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
        QVERIFY(w);
        SetClock(w, 4321);
        Boxes::Reset();
    }
    // Runs after each test and data row, a failed one too. Without it the old controller would
    // still be alive while init() opens the next match.
    void cleanup() { controller.reset(); }

    void startsWithTheClickHint() {
        // The hint belongs to a match just opened. A completed entry leaves the prompts empty
        // instead, which the later tests compare with "|".
        QCOMPARE(Prompt(1), QStringLiteral("Left click: Miss, Right click: Shot"));
        QCOMPARE(w->GetCourt(2)->GetPromptColor(), QColor(Qt::white));
        QCOMPARE(w->GetPendingAction(1), 0);
    }

    void madeShotAsksForShooterThenAssist() {
        Court(2, QPoint(300, 700), false, true);
        // The click alone already stores the shot: period 1, clock 4321, team 2, player -1 as the
        // shooter is still unknown, type 5, result 11, court 2 at 300/700.
        QCOMPARE(Events(m.matchId),
                 QStringList{QString("1/4321/%1/-1/5/11/2/300/700").arg(m.team2Id)});
        QCOMPARE(Prompts(), QStringLiteral("|Shot By"));
        Player(2, 3);
        // The player click fills the shooter into the same row; the other fields keep their
        // values. The assist that follows is a row of its own, 9/0.
        QCOMPARE(Last(), QString("1/4321/%1/%2/5/11/2/300/700").arg(m.team2Id).arg(m.players2[3]));
        QCOMPARE(Prompts(), QStringLiteral("|Assist By"));
        QCOMPARE(StatsColumn(m.matchId, m.players2[3], "twopointmade"), 1);
        Player(2, 5);
        QCOMPARE(TypesAndResults(m.matchId), QStringLiteral("5/11 9/0"));
        QCOMPARE(Prompts(), QStringLiteral("|"));
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 2);
        QCOMPARE(StatsColumn(m.matchId, m.players2[5], "assist"), 1);
    }

    // point1 is what a shot inside the arc is worth, point2 one from beyond it. The expected
    // result follows the worth: 6 and 8 for a miss and a made shot worth 1, 9 and 11 for 2, 12 and
    // 14 for 3.
    void courtClickResults_data() {
        QTest::addColumn<int>("point1");
        QTest::addColumn<int>("point2");
        QTest::addColumn<bool>("three");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("events");
        QTest::newRow("inside made, 2") << 2 << 3 << false << true << "5/11";
        QTest::newRow("inside miss, 2") << 2 << 3 << false << false << "5/9";
        QTest::newRow("arc made, 3") << 2 << 3 << true << true << "5/14";
        QTest::newRow("arc miss, 3") << 2 << 3 << true << false << "5/12";
        QTest::newRow("3x3 inside made") << 1 << 2 << false << true << "5/8";
        QTest::newRow("3x3 inside miss") << 1 << 2 << false << false << "5/6";
        QTest::newRow("3x3 arc made") << 1 << 2 << true << true << "5/11";
        QTest::newRow("3x3 arc miss") << 1 << 2 << true << false << "5/9";
        // Worths that fit neither pair of rules. A made shot then has no matching result and
        // stores nothing, while the inside miss is still stored as 9, the same as under the usual
        // rule.
        QTest::newRow("odd arc value") << 2 << 4 << true << true << "";
        QTest::newRow("odd inside made") << 3 << 3 << false << true << "";
        QTest::newRow("odd inside miss") << 3 << 3 << false << false << "5/9";
    }
    void courtClickResults() {
        QFETCH(int, point1);
        QFETCH(int, point2);
        QFETCH(bool, three);
        QFETCH(bool, made);
        QFETCH(QString, events);
        // The rule is changed after init() has opened the match, so these rows also show that a
        // click goes by the rule as it stands at that moment.
        controller->GetRuleInfo()->SetStandardPoint1(point1);
        controller->GetRuleInfo()->SetStandardPoint2(point2);
        Court(1, QPoint(500, 200), three, made);
        QCOMPARE(TypesAndResults(m.matchId), events);
        // "Shot By" also when no shot could be stored.
        QCOMPARE(Prompts(), QStringLiteral("Shot By|"));
    }

    void missAsksForRebounds() {
        Court(1, QPoint(900, 750), true, false);
        Player(1, 0);
        // The side that missed may take the offensive rebound, the other side the defensive one.
        // Both questions are open at once, and the answer from either side closes both.
        QCOMPARE(Prompts(), QStringLiteral("Offensive Rebound By|Defensive Rebound By"));
        Player(2, 2);
        QCOMPARE(TypesAndResults(m.matchId), QStringLiteral("5/12 14/0"));
        QCOMPARE(Prompts(), QStringLiteral("|"));
        QCOMPARE(StatsColumn(m.matchId, m.players1[0], "threepointmiss"), 1);
        QCOMPARE(StatsColumn(m.matchId, m.players2[2], "defensiverebound"), 1);
    }

    void teamReboundIsATeamEvent() {
        Court(1, QPoint(900, 750), true, false);
        Player(1, 0);
        // A rebound may go to the team without naming a player. It is stored as 15 with player -1
        // and, unlike the shot before it, with no court or position.
        TeamButton(1);
        QCOMPARE(Last(), QString("1/4321/%1/-1/15/0/0/0/0").arg(m.team1Id));
    }

    void shooterOfTheOtherTeamChangesNothing() {
        Court(1, QPoint(300, 700), false, true);
        Player(2, 1); // side 2 has nothing pending
        // The warning replaces the prompt on both courts, also on side 1 where the shooter was
        // being asked for. The stored shot keeps player -1, so a wrong click cannot credit the
        // other team's player.
        QCOMPARE(Prompts(), QStringLiteral("Select an action first|Select an action first"));
        QCOMPARE(w->GetCourt(1)->GetPromptColor(), QColor(Qt::yellow));
        QCOMPARE(Last().section('/', 3, 3), QStringLiteral("-1"));
    }

    void blockedOrMissFromTheMiddleClick_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("events");
        QTest::newRow("blocked") << int(CourtWidget::Blocked) << "5/13";
        QTest::newRow("miss") << int(CourtWidget::Miss) << "5/12";
    }
    // The place is stored first as a miss, 5/12, and the chosen method then corrects that row.
    // "Blocked" turns 12 into 13 and "Miss" leaves 12; neither adds a second row, and the shooter
    // is still asked for.
    void blockedOrMissFromTheMiddleClick() {
        QFETCH(int, method);
        QFETCH(QString, events);
        Court(2, QPoint(900, 200), true, false);
        emit w->GetCourt(2)->OnShotMethodSelected(CourtWidget::ShotMethod(method));
        QCOMPARE(TypesAndResults(m.matchId), events);
        QCOMPARE(Prompts(), QStringLiteral("|Shot By"));
    }

    void noShotStoredCompletesNoEarlierShot() {
        // An earlier miss, then a click that stores nothing (odd rule).
        Court(1, QPoint(300, 700), false, false);
        Player(1, 4);
        // With 7 for the arc, the next click has no result to store but still asks "Shot By". The
        // method and the player that follow must not land on the row stored before: it stays 5/9
        // with player 4 of the list, not 13 and not player 6.
        controller->GetRuleInfo()->SetStandardPoint2(7);
        Court(1, QPoint(900, 700), true, false);
        emit w->GetCourt(1)->OnShotMethodSelected(CourtWidget::Blocked);
        Player(1, 6);
        QCOMPARE(TypesAndResults(m.matchId), QStringLiteral("5/9"));
        QCOMPARE(Last().section('/', 3, 3), QString::number(m.players1[4]));
        QCOMPARE(Prompts(), QStringLiteral("Shot By|"));
    }

    void turnoverThenSteal() {
        emit w->findChild<ActionButtonWidget*>(QStringLiteral("actionButtons"))->OnTurnover();
        // Either team may have lost the ball, so both sides are asked. The side that answers
        // settles who is asked next: a turnover by side 1 leaves the steal to side 2.
        QCOMPARE(Prompts(), QStringLiteral("Turnover By|Turnover By"));
        Player(1, 2);
        QCOMPARE(Prompts(), QStringLiteral("|Steal By"));
        Player(2, 7);
        QCOMPARE(
            Events(m.matchId),
            (QStringList{QString("1/4321/%1/%2/7/0/0/0/0").arg(m.team1Id).arg(m.players1[2]),
                         QString("1/4321/%1/%2/8/0/0/0/0").arg(m.team2Id).arg(m.players2[7])}));
        QCOMPARE(Prompts(), QStringLiteral("|"));
    }

    void foulsPauseTheClockAndAskForTheFouled_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("type");
        QTest::newRow("defensive") << "DoActionDefensiveFoul"
                                   << "Defensive Foul By" << 10;
        QTest::newRow("offensive") << "DoActionOffensiveFoul"
                                   << "Offensive Foul By" << 11;
        QTest::newRow("technical") << "DoActionTechnicalFoul"
                                   << "Technical Foul By" << 12;
    }
    void foulsPauseTheClockAndAskForTheFouled() {
        QFETCH(QString, action);
        QFETCH(QString, prompt);
        QFETCH(int, type);
        // The spy is in place before the clock starts, and the clock must run first, or there
        // would be no change to paused to observe. The last status counts, as the start may report
        // one too.
        QSignalSpy status(controller->GetCptTimerManager(), &CptTimerManager::OnStatusChanged);
        w->DoStartTimer();
        // The slot is called by its name because the name comes from the data table. invokeMethod
        // returns false for an unknown name, so a renamed slot fails here rather than being passed
        // over.
        QVERIFY(QMetaObject::invokeMethod(w, action.toLatin1().constData()));
        QVERIFY(!status.isEmpty());
        QCOMPARE(status.constLast().at(0).value<CptTimerStatus>(), CptTimerPaused);
        QCOMPARE(Prompts(), prompt + QLatin1Char('|') + prompt);
        Player(2, 0);
        // Side 2 committed the foul, so just side 1 is asked who drew it. The answer is a second
        // row, 13/0, and all three kinds of foul add one to the fouling team's count.
        QCOMPARE(Prompts(), QStringLiteral("Fouls Drawn By|"));
        Player(1, 0);
        QCOMPARE(TypesAndResults(m.matchId), QString("%1/0 13/0").arg(type));
        QCOMPARE(MatchColumn(m.matchId, "team2foul").toInt(), 1);
        QCOMPARE(StatsColumn(m.matchId, m.players1[0], "foulsdrawn"), 1);
    }

    void simpleActions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("after");
        QTest::newRow("block") << "DoActionBlock"
                               << "Block By"
                               << "6/0"
                               << "|";
        QTest::newRow("steal") << "DoActionSteal"
                               << "Steal By"
                               << "8/0"
                               << "|";
        QTest::newRow("assist") << "DoActionAssist"
                                << "Assist By"
                                << "9/0"
                                << "|";
        QTest::newRow("drawn") << "DoActionFoulsDrawn"
                               << "Fouls Drawn By"
                               << "13/0"
                               << "|";
        QTest::newRow("def reb") << "DoActionDefensiveRebound"
                                 << "Defensive Rebound By"
                                 << "14/0"
                                 << "|";
        QTest::newRow("off reb") << "DoActionOffensiveRebound"
                                 << "Offensive Rebound By"
                                 << "15/0"
                                 << "|";
        // One click stores two rows: the fast break itself, 16/16, and a made two-point shot,
        // 5/11, which brings the score.
        QTest::newRow("fast break") << "DoActionFastBreakSuccess"
                                    << "Fast Break By"
                                    << "16/16 5/11"
                                    << "|";
        // A failed fast break is followed by the rebound question like a missed shot. The test
        // clicks a player of side 2, so side 1 is asked for the defensive rebound.
        QTest::newRow("fast break failed") << "DoActionFastBreakFailed"
                                           << "Fast Break By"
                                           << "16/17"
                                           << "Defensive Rebound By|Offensive Rebound By";
    }
    void simpleActions() {
        QFETCH(QString, action);
        QFETCH(QString, prompt);
        QFETCH(QString, events);
        QFETCH(QString, after);
        QVERIFY(QMetaObject::invokeMethod(w, action.toLatin1().constData()));
        QCOMPARE(Prompts(), prompt + QLatin1Char('|') + prompt);
        Player(2, 1);
        QCOMPARE(TypesAndResults(m.matchId), events);
        QCOMPARE(Prompts(), after);
        // Checked row by row, because the successful fast break stores two and both must name the
        // same team and player. None of these actions has a place, so court, x and y stay 0.
        for (const QString& e : Events(m.matchId)) {
            QCOMPARE(e.section('/', 2, 3), QString("%1/%2").arg(m.team2Id).arg(m.players2[1]));
            QCOMPARE(e.section('/', 6), QStringLiteral("0/0/0"));
        }
    }

    void fastBreakScoresTwo() {
        w->DoActionFastBreakSuccess();
        Player(1, 3);
        // The points come from the shot row stored along with the fast break, so they count once:
        // score 2, one fast break and one made two-pointer.
        QCOMPARE(MatchColumn(m.matchId, "team1score").toInt(), 2);
        QCOMPARE(StatsColumn(m.matchId, m.players1[3], "fastbreaksuccess"), 1);
        QCOMPARE(StatsColumn(m.matchId, m.players1[3], "twopointmade"), 1);
    }

    void freeThrowPanel() {
        emit w->findChild<ActionButtonWidget*>(QStringLiteral("actionButtons"))->OnFreeThrow();
        QCOMPARE(Prompts(), QStringLiteral("Free Throw By|Free Throw By"));
        Player(2, 4);
        // Choosing the thrower opens the panel exactly over that side's court. It stays open over
        // several throws, as the check at the end confirms.
        FreeThrowWidget* panel = w->findChild<FreeThrowWidget*>(QStringLiteral("freeThrow"));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->GetSide(), 2);
        QCOMPARE(panel->geometry(), w->GetCourt(2)->geometry());
        QCOMPARE(Prompts(), QStringLiteral("|"));
        emit panel->OnAppendFreeThrowEvent(m.team2Id, m.players2[4], EventInfo::FreeThrowMade);
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 1);
        emit panel->OnAppendFreeThrowEvent(m.team2Id, m.players2[4], EventInfo::FreeThrowMiss);
        // A miss asks for the rebound although the panel is still open. The next throw drops that
        // question unanswered, so no rebound row appears among the three throws.
        QCOMPARE(Prompts(), QStringLiteral("Defensive Rebound By|Offensive Rebound By"));
        emit panel->OnAppendFreeThrowEvent(m.team2Id, m.players2[4], EventInfo::FreeThrowViolation);
        QCOMPARE(Prompts(), QStringLiteral("|"));
        QCOMPARE(TypesAndResults(m.matchId), QStringLiteral("17/20 17/18 17/19"));
        QCOMPARE(StatsColumn(m.matchId, m.players2[4], "freethrowmade"), 1);
        QCOMPARE(StatsColumn(m.matchId, m.players2[4], "freethrowmiss"), 1);
        QCOMPARE(StatsColumn(m.matchId, m.players2[4], "freethrowviolation"), 1);
        // Of the three throws just the made one adds a point; the miss and the violation leave the
        // score at 1.
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 1);
        QVERIFY(panel->isVisible());
    }

    void scoreCorrections_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("score");
        QTest::newRow("+1") << 1 << 1 << "18/21" << 1;
        QTest::newRow("+2") << 2 << 2 << "18/22" << 2;
        QTest::newRow("+3") << 1 << 3 << "18/23" << 3;
        // Nothing to take back: not recorded, so nothing to undo wrongly.
        QTest::newRow("-1 on 0") << 2 << -1 << "" << 0;
        // An amount without a result of its own is still recorded, as 18/0, but the score does not
        // move. The amounts 1 to 3 give the results 21 to 23.
        QTest::newRow("other") << 1 << 5 << "18/0" << 0;
    }
    void scoreCorrections() {
        QFETCH(int, side);
        QFETCH(int, value);
        QFETCH(QString, events);
        QFETCH(int, score);
        // Leaves a question open on purpose. A score correction drops it, even in the row where
        // nothing gets recorded.
        w->DoActionSteal();
        emit w->GetTeamScoreEdit(side)->OnModifyTeamScore(value);
        QCOMPARE(TypesAndResults(m.matchId), events);
        // The row that records nothing has no last event to look at. In the others the correction
        // belongs to the team, with player -1.
        if (!events.isEmpty()) {
            QCOMPARE(Last().section('/', 2, 3),
                     QString("%1/-1").arg(side == 1 ? m.team1Id : m.team2Id));
        }
        QCOMPARE(MatchColumn(m.matchId, side == 1 ? "team1score" : "team2score").toInt(), score);
        QCOMPARE(Prompts(), QStringLiteral("|"));
    }

    void timeouts() {
        // In contrast to a score correction, a timeout leaves an open question alone: the steal is
        // still asked for after five of them.
        w->DoActionSteal();
        w->DoTeam1FullTimeout();
        w->DoTeam1PartialTimeout();
        w->DoTeam2FullTimeout();
        w->DoTeam2PartialTimeout();
        w->DoTeam2PartialTimeout();
        QCOMPARE(TypesAndResults(m.matchId), QStringLiteral("4/4 4/5 4/4 4/5 4/5"));
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 1);
        QCOMPARE(MatchColumn(m.matchId, "team1partialtimeout").toInt(), 1);
        QCOMPARE(MatchColumn(m.matchId, "team2fulltimeout").toInt(), 1);
        QCOMPARE(MatchColumn(m.matchId, "team2partialtimeout").toInt(), 2);
        QCOMPARE(Prompts(), QStringLiteral("Steal By|Steal By"));
    }

    void nextPeriod() {
        w->DoStartNextPeriod();
        SetClock(w, 1234);
        w->DoStartNextPeriod();
        // Each change of period stores two rows, the end of the old and the start of the new. The
        // second change gives "2/1234/..." with type 2, ended at the clock's 1234, and "3/0/..."
        // with type 1, started at time 0. Neither names a team or a player.
        const QStringList events = Events(m.matchId);
        QCOMPARE(events.size(), 4);
        QCOMPARE(events.at(2), QStringLiteral("2/1234/-1/-1/2/0/0/0/0"));
        QCOMPARE(events.at(3), QStringLiteral("3/0/-1/-1/1/0/0/0/0"));
        QCOMPARE(MatchColumn(m.matchId, "period").toInt(), 3);
    }

    void playerWithoutActionOnlyWarns() {
        Player(1, 0);
        // With no question open, a player click has nothing to belong to. It must leave the log
        // empty and must not start an action by itself.
        QCOMPARE(Events(m.matchId), QStringList());
        QCOMPARE(Prompts(), QStringLiteral("Select an action first|Select an action first"));
        QCOMPARE(w->GetPendingAction(1), 0);
    }

    void positionOfAMadeShotWithoutClick() {
        // As the score link stores it: a made shot with a court, no place.
        controller->GetEventInfoList()->AppendEvent(m.matchId, 1, 100, m.team1Id, m.players1[0],
                                                    EventInfo::Shot, EventInfo::ThreePointMade, 1,
                                                    0, 0);
        // A made shot with court 1 but position 0/0 makes the window ask for the place, in cyan to
        // set it apart from the yellow warning.
        QCOMPARE(Prompts(), QStringLiteral("Select Shot Position|"));
        QCOMPARE(w->GetCourt(1)->GetPromptColor(), QColor(Qt::cyan));
        // The click places that shot; it stores no new one.
        Court(1, QPoint(1100, 300), true, true);
        QCOMPARE(Last().section('/', 6), QStringLiteral("1/1100/300"));
        QCOMPARE(TypesAndResults(m.matchId), QStringLiteral("5/14"));
        // The shooter came with the event, so the next question is the assist, not "Shot By". The
        // score is 3, not 6: placing the shot does not count it again.
        QCOMPARE(Prompts(), QStringLiteral("Assist By|"));
        QCOMPARE(MatchColumn(m.matchId, "team1score").toInt(), 3);
    }

    void positionClickNeedsThatTeamsMadeShot() {
        EventInfoList* log = controller->GetEventInfoList();
        log->AppendEvent(m.matchId, 1, 100, m.team1Id, -1, EventInfo::Shot, EventInfo::TwoPointMade,
                         1, 0, 0);
        // Something of the other team comes in before the click.
        log->AppendEvent(m.matchId, 1, 90, m.team2Id, -1, EventInfo::Shot, EventInfo::TwoPointMiss,
                         0, 0, 0);
        // The newest row is now the other team's miss. The click must neither give that row a
        // position nor store a new shot, and the question for the place stays open.
        Court(1, QPoint(400, 400), false, true);
        QCOMPARE(Events(m.matchId).at(1).section('/', 6), QStringLiteral("0/0/0"));
        QCOMPARE(Prompts(), QStringLiteral("Select Shot Position|"));
    }

    void removeLastEventAsksFirst() {
        w->DoTeam1FullTimeout();
        // The question offers No as its default button, so a hasty Enter deletes nothing. After No
        // the row stays; after Yes the row goes and the timeout count returns to 0.
        Boxes::Answer(QMessageBox::No);
        w->DoRemoveLastEvent();
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Are you sure to delete the event 'Timeout'?"));
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Question);
        QCOMPARE(Boxes::Calls().at(0).defaultButton, QMessageBox::No);
        QCOMPARE(Events(m.matchId).size(), 1);
        Boxes::Answer(QMessageBox::Yes);
        w->DoRemoveLastEvent();
        QCOMPARE(Events(m.matchId).size(), 0);
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 0);
        // Clears the count of the first two questions, so that the 0 below speaks for the call on
        // an empty log alone: with nothing to delete, nothing is asked.
        Boxes::Reset();
        w->DoRemoveLastEvent();
        QCOMPARE(Boxes::Count(), 0);
    }

    void escapeClosesTheGuideFirst() {
        w->DoTeam1FullTimeout();
        w->ShowQuickGuide();
        // With the guide open, the same slot just closes it: no question, and the timeout stays
        // stored.
        w->DoRemoveLastEvent();
        QVERIFY(!w->findChild<QuickGuideWidget*>(QStringLiteral("quickGuide"))->isVisible());
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(Events(m.matchId).size(), 1);
    }

    void resetRemovesNewestFirst() {
        Court(1, QPoint(300, 700), false, true);
        Player(1, 0);
        w->DoTeam2FullTimeout();
        w->DoStartNextPeriod();
        QSignalSpy removed(controller->GetEventInfoList(), &EventInfoList::OnEventRemoved);
        Boxes::Answer(QMessageBox::Yes);
        w->DoReset();
        QCOMPARE(Boxes::LastText(), QStringLiteral("Are you sure to reset the match?"));
        // Four rows: the shot, which the player click completed without adding one, the timeout,
        // and the end and start of a period. The first argument is the index, running from 3 down
        // to 0, and the counters fall back to 0 on the way.
        QCOMPARE(removed.count(), 4);
        QCOMPARE(removed.at(0).at(0).toInt(), 3);
        QCOMPARE(removed.at(3).at(0).toInt(), 0);
        QCOMPARE(Events(m.matchId), QStringList());
        QCOMPARE(MatchColumn(m.matchId, "team1score").toInt(), 0);
        QCOMPARE(MatchColumn(m.matchId, "team2fulltimeout").toInt(), 0);
        QCOMPARE(StatsColumn(m.matchId, m.players1[0], "twopointmade"), 0);
    }

    // The reset is one action: a removal refused on the way undoes it all,
    // with one box that names the cause.
    void resetRefusedOnTheWayIsUndone() {
        w->DoTeam1FullTimeout();
        w->DoTeam2FullTimeout();
        w->DoTeam2PartialTimeout();
        // The oldest row cannot be deleted any more.
        QSqlQuery query;
        // The trigger refuses to delete team 1's full timeout, which is the first of the three
        // rows. As the reset goes from the newest back, two rows are already gone when it is
        // stopped, and those two have to return.
        QVERIFY(query.exec(QString("CREATE TRIGGER keep BEFORE DELETE ON event WHEN "
                                   "old.eventresult = 4 AND old.teamid = %1 BEGIN SELECT "
                                   "RAISE(ABORT, 'kept'); END")
                               .arg(m.team1Id)));
        query.finish();
        Boxes::Reset();
        Boxes::Answer(QMessageBox::Yes);
        w->DoReset();
        QCOMPARE(controller->GetEventInfoList()->Count(), 3);
        QCOMPARE(Events(m.matchId).size(), 3);
        // The question and then the error box. Its text must carry the database's own message,
        // "kept", which is the cause named in the trigger.
        QCOMPARE(Boxes::Count(), 2);
        QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Critical);
        QVERIFY2(Boxes::LastText().contains(QStringLiteral("not stored")) &&
                     Boxes::LastText().contains(QStringLiteral("kept")),
                 qPrintable(Boxes::LastText()));
        // The counts have to be back in the match object as well as in the table, or screen and
        // database would differ after the refusal.
        QCOMPARE(w->GetMatchInfo()->GetTeam2FullTimeout(), 1);
        QCOMPARE(MatchColumn(m.matchId, "team2fulltimeout").toInt(), 1);
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 1);
    }

    void realClicksOnTheWidgets() {
        w->resize(1400, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        CourtWidget* court = w->GetCourt(1);
        // Goes through the court's own mouse handling, which the Court() helper bypasses. The
        // window has to be exposed first so that the court has its final size. Just the type, 5,
        // is compared, since the result depends on where the point falls on the court.
        QTest::mouseClick(court, Qt::RightButton, {},
                          QPoint(court->width() / 5, court->height() / 2));
        QCOMPARE(TypesAndResults(m.matchId).section('/', 0, 0), QStringLiteral("5"));
        QCOMPARE(Prompts(), QStringLiteral("Shot By|"));
        QPushButton* steal = w->findChild<ActionButtonWidget*>(QStringLiteral("actionButtons"))
                                 ->findChild<QPushButton*>(QStringLiteral("btnSteal"));
        QVERIFY(steal);
        QTest::mouseClick(steal, Qt::LeftButton);
        // A new action replaces the open question: "Shot By" on side 1 gives way to the steal
        // question on both sides.
        QCOMPARE(Prompts(), QStringLiteral("Steal By|Steal By"));
    }
};

// The class sits in a .cpp file, so the generated moc code has to be included after it for its
// slots to be known.
QUORRAL_TEST_CLASS(TestMainWindowEntry)
#include "tst_mainwindowentry.moc"
