/*
 * Opens a stored match in a real main window and checks what substitutions, clock expiry and
 * period changes do to the lineups, the entry times, the event log and the stored time on court.
 * Each test opens a match with a chosen number of starters per team, moves the clock, then calls
 * the window's slots or sends it mouse and key input. Results are read twice over, from the
 * window's own state and from the database rows, because the two have to agree. The clock counts
 * down from 6000, so a stint lasts its entry time minus the clock at its end.
 */
#include "livefixture.h"

#include "clock/cpttimermanager.h"
#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"

#include <QToolBar>
#include <QToolButton>

using namespace LiveFixture;

// Starters, the four substitution cases and time on court.
class TestMainWindowLineup : public QObject {
    Q_OBJECT

    Match m;
    // The window pointer below comes from this controller, so it must be fetched again each time
    // the controller is replaced.
    std::unique_ptr<MatchController> controller;
    MainWindow* w = nullptr;

    // Takes the number of starters for each team. The old controller goes first because its
    // destruction stores its match, and that write should be over before the next match is
    // created.
    void OpenWith(int starters1, int starters2) {
        controller.reset();
        m = CreateMatch(QStringLiteral("FIBA"), starters1, starters2);
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
    }
    // Keeps the order of the lineup, so a comparison with mid(0, 5) checks the seating order as
    // well as the players.
    QList<int> Ids(const QList<PlayerStatsInfo>& lineup) const {
        QList<int> ids;
        for (const PlayerStatsInfo& p : lineup) {
            ids << p.GetPlayerId();
        }
        return ids;
    }
    // Reads the stored column, not the window. A stint still running shows up here only after
    // something has added it to the row.
    int OnCourtTime(int player) const {
        return StatsColumn(m.matchId, player, QStringLiteral("oncourttime"));
    }

private slots:
    // Qt Test runs this after each test function, also after one that failed, so no controller
    // lives on into the next match.
    void cleanup() { controller.reset(); }

    void startersEnterAtTheFullPeriod() {
        // Seven starters are asked for in team 2 but only five may enter, hence ten events and not
        // twelve.
        OpenWith(5, 7);
        const QStringList events = Events(m.matchId);
        QCOMPARE(events.size(), 10);
        for (int i = 0; i < 10; ++i) {
            // Team 1 is logged first: events 0 to 4 are its players, and event 7, for example, is
            // players2[2].
            const int team = i < 5 ? m.team1Id : m.team2Id;
            const int player = i < 5 ? m.players1[i] : m.players2[i - 5];
            // The fields are period, clock, team, player, event type, result and three further
            // values. With type 3, result 1 is an entry onto a free place; the swap test below
            // shows 3 for the player leaving and 2 for the one replacing him.
            QCOMPARE(events.at(i), QString("1/6000/%1/%2/3/1/0/0/0").arg(team).arg(player));
        }
        QCOMPARE(Ids(w->GetLineup1()), m.players1.mid(0, 5));
        QCOMPARE(Ids(w->GetLineup2()), m.players2.mid(0, 5));
        QCOMPARE(w->GetEntryTimes().size(), 10);
        QCOMPARE(w->GetEntryTimes().value(m.players2[4]), 6000);
        QCOMPARE(StatsColumn(m.matchId, m.players1[0], "isoncourt"), 1);
        QCOMPARE(StatsColumn(m.matchId, m.players1[5], "isoncourt"), 0);
    }

    void reopenedMatchSeatsTheLoggedLineups() {
        OpenWith(5, 5);
        controller.reset();
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
        // Still ten events: the second open takes the lineups from the log and must not enter the
        // starters again.
        QCOMPARE(Events(m.matchId).size(), 10);
        QCOMPARE(Ids(w->GetLineup1()), m.players1.mid(0, 5));
        QCOMPARE(Ids(w->GetLineup2()), m.players2.mid(0, 5));
        QCOMPARE(w->GetClockTime(), 6000);
    }

    // A stray "Start Next Period" taken back with ESC twice: the period, its
    // fouls, its lineups and the clock, paused at the end's time.
    void strayNextPeriodIsTakenBack() {
        OpenWith(5, 5);
        w->resize(1400, 900);
        w->show();
        // The clicks and key presses below go through the real widgets, so the window has to be on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        SetClock(w, 4200);
        // A substitution: player 5 in for the pending player 0.
        QTest::mouseClick(w->GetPlayersButtons(1)->Buttons().at(0), Qt::RightButton);
        PlayerButtonEx* bench = nullptr;
        // The bench player's button is looked up by player id, as its position among the buttons
        // is not fixed by this test.
        for (PlayerButtonEx* button : w->GetPlayersButtons(1)->Buttons()) {
            if (button->playerId == m.players1[5]) {
                bench = button;
            }
        }
        QVERIFY(bench);
        QTest::mouseClick(bench, Qt::RightButton);
        const QList<int> lineup1 = Ids(w->GetLineup1());
        QVERIFY(lineup1.contains(m.players1[5]));
        // A known start value, so the foul below must bring the count to exactly 1.
        w->GetMatchInfo()->SetTeam2Foul(0);
        w->DoActionDefensiveFoul();
        // Stands in for a click on the player's button: the foul action waits for a player, and
        // this signal names him.
        emit w->GetPlayersButtons(2)->OnPlayerSelected(m.team2Id, m.players2[0]);
        QCOMPARE(w->GetMatchInfo()->GetTeam2Foul(), 1);
        SetClock(w, 3100);
        // Taken before the period ends, as the base for the sum checked at the end of the test.
        const int played = OnCourtTime(m.players1[1]);

        QToolBar* bar = w->findChild<QToolBar*>(QStringLiteral("toolBar"));
        QVERIFY(bar);
        QTest::mouseClick(bar->widgetForAction(bar->actions().at(0)), Qt::LeftButton);
        QCOMPARE(w->GetMatchInfo()->GetPeriod(), 2);
        QVERIFY(w->GetLineup1().isEmpty());
        QCOMPARE(w->GetMatchInfo()->GetTeam2Foul(), 0);

        // The reply is set before the key press, because the question comes up while the press is
        // being handled.
        Boxes::Answer(QMessageBox::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
        Boxes::Answer(QMessageBox::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(w->GetMatchInfo()->GetPeriod(), 1);
        QCOMPARE(MatchColumn(m.matchId, "period").toInt(), 1);
        QCOMPARE(Ids(w->GetLineup1()), lineup1);
        QCOMPARE(Ids(w->GetLineup2()), m.players2.mid(0, 5));
        QCOMPARE(w->GetMatchInfo()->GetTeam2Foul(), 1);
        QCOMPARE(MatchColumn(m.matchId, "team2foul").toInt(), 1);
        QCOMPARE(w->GetClockTime(), 3100);
        // The stint closed at the end goes on from there, counted once.
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "isoncourt"), 1);
        w->AccumulateAllOnCourtTime();
        // The sum is the base plus 2900 plus 3100, one full period of 6000. A stint counted again
        // after the period was taken back would exceed it.
        QCOMPARE(OnCourtTime(m.players1[1]), played + (6000 - 3100) + 3100);
    }

    void twoRightClicksSwapAPlayer() {
        OpenWith(5, 5);
        SetClock(w, 4000);
        // The first click on a player of a full court only marks him as pending; nothing is logged
        // until the second click names his replacement.
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[2]); // case B
        QCOMPARE(w->GetPendingPlayer(), m.players1[2]);
        QCOMPARE(Events(m.matchId).size(), 10);
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[8]); // case C
        const QStringList events = Events(m.matchId);
        // The player leaving is logged before the one coming in, both at the same clock time.
        QCOMPARE(events.at(10),
                 QString("1/4000/%1/%2/3/3/0/0/0").arg(m.team1Id).arg(m.players1[2]));
        QCOMPARE(events.at(11),
                 QString("1/4000/%1/%2/3/2/0/0/0").arg(m.team1Id).arg(m.players1[8]));
        QVERIFY(Ids(w->GetLineup1()).contains(m.players1[8]));
        QVERIFY(!Ids(w->GetLineup1()).contains(m.players1[2]));
        QCOMPARE(w->GetPendingPlayer(), -1);
        // He entered at 6000 and left at 4000, which gives 2000.
        QCOMPARE(OnCourtTime(m.players1[2]), 2000);
        QCOMPARE(w->GetEntryTimes().value(m.players1[8]), 4000);
        QCOMPARE(StatsColumn(m.matchId, m.players1[2], "isoncourt"), 0);
        QCOMPARE(StatsColumn(m.matchId, m.players1[8], "isoncourt"), 1);
    }

    void freePlaceTakesTheClickedPlayer() {
        OpenWith(4, 0);
        SetClock(w, 5000);
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[0]); // pending, on court
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[6]); // case A
        // Skips the four starters' entries. The player coming in gets result 1 and not 2, because
        // with four on court he takes a free place, yet the pending player still leaves and the
        // count stays at four.
        QCOMPARE(TypesAndResults(m.matchId).section(' ', 4), QStringLiteral("3/3 3/1"));
        QVERIFY(Ids(w->GetLineup1()).contains(m.players1[6]));
        QVERIFY(!Ids(w->GetLineup1()).contains(m.players1[0]));
        QCOMPARE(w->GetLineup1().size(), 4);
        QCOMPARE(OnCourtTime(m.players1[0]), 1000);
        QCOMPARE(w->GetPendingPlayer(), -1);
    }

    void newPeriodStartsWithAnEmptyCourt() {
        OpenWith(5, 5);
        w->DoStartNextPeriod();
        QVERIFY(w->GetLineup1().isEmpty());
        QVERIFY(w->GetLineup2().isEmpty());
        SetClock(w, 6000);
        w->DoPlayerButtonSubstitution(m.team2Id, m.players2[7]);
        // The entry carries period 2 and the full clock of the new period.
        QCOMPARE(Events(m.matchId).constLast(),
                 QString("2/6000/%1/%2/3/1/0/0/0").arg(m.team2Id).arg(m.players2[7]));
        QCOMPARE(Ids(w->GetLineup2()), QList<int>{m.players2[7]});
        QCOMPARE(w->GetEntryTimes().value(m.players2[7]), 6000);
    }

    void expiryClosesEveryStint() {
        OpenWith(5, 0);
        SetClock(w, 0);
        w->DoCptTimerStatusChanged(CptTimerExpired);
        QCOMPARE(OnCourtTime(m.players1[0]), 6000);
        // Expiry ends the stints but not the lineup: the entry times are gone while five players
        // remain seated.
        QVERIFY(w->GetEntryTimes().isEmpty());
        QCOMPARE(w->GetLineup1().size(), 5);
        w->DoCptTimerStatusChanged(CptTimerPaused);
        w->DoStartNextPeriod();
        // The stints were already closed at expiry, so pausing and starting the next period must
        // not add the 6000 a second time.
        QCOMPARE(OnCourtTime(m.players1[0]), 6000);
    }

    void incomingPlayerWithoutStatsChangesNothing() {
        OpenWith(4, 0);
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[1]); // pending, on court
        Boxes::Reset();
        // A substitution from outside naming a player of no list.
        controller->GetEventInfoList()->AppendEvent(
            m.matchId, 1, 300, m.team1Id, 99999, EventInfo::Substitution, EventInfo::In, 0, 0, 0);
        bool shown = false;
        for (const BoxCall& call : Boxes::Calls()) {
            // Collects over all recorded boxes, so another message before or after the expected
            // one does not hide it.
            shown |= call.kind == MsgBox::Critical &&
                     call.text == QStringLiteral("Can not found player stats info.");
        }
        QVERIFY(shown);
        QCOMPARE(w->GetLineup1().size(), 4);
        QVERIFY(Ids(w->GetLineup1()).contains(m.players1[1]));
        QCOMPARE(w->GetPendingPlayer(), m.players1[1]);
        // The right click refuses before it stores anything.
        const int before = Events(m.matchId).size();
        // The count was taken after the event from outside, so only a row added by this click
        // could change it.
        w->DoPlayerButtonSubstitution(m.team1Id, 99999);
        QCOMPARE(Events(m.matchId).size(), before);
    }
};

QUORRAL_TEST_CLASS(TestMainWindowLineup)
#include "tst_mainwindowlineup.moc"
