/*
 * Drives a MatchScorer on a freshly created match and checks score, fouls, timeouts, player
 * counters, lineup and time on court after events are applied or taken back. Tests call the scorer
 * directly or append to and remove from an EventInfoList whose signals FollowLog passes on to it.
 * The scorer writes its results into the match and the two stats lists the fixture owns, so the
 * checks read those objects. Tests that also check stored rows wrap their changes in MatchStore
 * actions and read the rows once the actions have ended. The clock counts down, so a stint lasts
 * its entry time minus its closing time, and the clock has to be set before a player is seated.
 */
#include "matchfixture.h"

#include "core/eventinfolist.h"
#include "core/matchscorer.h"
#include "core/matchstore.h"
#include "core/playerstatsinfolist.h"

#include <QRandomGenerator>

#include <QSignalSpy>
#include <memory>

using namespace MatchFixture;

// The match model alone: applying, reverting, periods, lineups and time on
// court, with no window.
class TestMatchScorer : public QObject {
    Q_OBJECT

    Match m;
    // The scorer is built on pointers to the match, the rule and the two lists. A test can
    // therefore change one of them in place and the open scorer works with the new value, as
    // timeoutHalfRule does with the number of periods.
    MatchInfo match;
    RuleInfo rule;
    std::unique_ptr<PlayerStatsInfoList> list1;
    std::unique_ptr<PlayerStatsInfoList> list2;
    // Declared after the objects it points to, so it is destroyed before them.
    std::unique_ptr<MatchScorer> scorer;

    // The old scorer goes first because it points at the lists replaced further down, and the new
    // one is built last, when the match, rule and lists are loaded. A test that needs another rule
    // calls this again on top of init() and must create its signal spies afterwards, since the
    // scorer is a new object.
    void OpenWith(const QString& ruleName) {
        scorer.reset();
        m = CreateMatch(ruleName);
        QVERIFY(MatchInfo::Load(m.matchId, &match));
        QVERIFY(RuleInfo::LoadByName(ruleName, &rule));
        // Set on the match itself and not through the scorer, so no period reset or signal is
        // involved. Event() takes this as its default period, which is why the period-1 score is
        // the one Team1Row shows.
        match.SetPeriod(1);
        list1.reset(new PlayerStatsInfoList);
        list2.reset(new PlayerStatsInfoList);
        QVERIFY(list1->Load(m.matchId, m.team1Id));
        QVERIFY(list2->Load(m.matchId, m.team2Id));
        scorer.reset(new MatchScorer(&match, &rule, list1.get(), list2.get()));
    }
    // A negative period stands for the match's period at the moment the event is built; a later
    // period change does not move an event already made. A player of -1 makes a team event, and
    // period starts use -1 for the team as well.
    EventInfo Event(int team, int player, int type, int result, int period = -1) const {
        EventInfo event;
        event.SetMatchId(m.matchId);
        event.SetPeriod(period < 0 ? match.GetPeriod() : period);
        event.SetTeamId(team);
        event.SetPlayerId(player);
        event.SetEventType(type);
        event.SetEventResult(result);
        return event;
    }
    // Team 1's score, period-1 score, fouls, full and partial timeouts.
    QString Team1Row() const {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(match.GetTeam1Score())
            .arg(match.GetTeam1PeriodScore(1))
            .arg(match.GetTeam1Foul())
            .arg(match.GetTeam1FullTimeout())
            .arg(match.GetTeam1PartialTimeout());
    }
    // Returns a copy, so it has to be called again after an event to see the new counters. Team
    // 1's list is searched first, then team 2's.
    PlayerStatsInfo Stats(int player) const {
        PlayerStatsInfo stats;
        if (!list1->FindByPlayerId(player, &stats)) {
            list2->FindByPlayerId(player, &stats);
        }
        return stats;
    }
    // Keeps the scorer's lineup order, and tests compare against it: a player who comes on is
    // expected after those who stayed.
    QList<int> Ids(int side) const {
        QList<int> ids;
        for (const PlayerStatsInfo& p : scorer->GetLineup(side)) {
            ids << p.GetPlayerId();
        }
        return ids;
    }
    // Seats the first n players of team 1 at the clock time.
    void Seat(int n) {
        // These events go straight to the scorer and not through a log, so nothing is recorded.
        // The entry time of the seated players is whatever SetClockTime set last.
        for (int i = 0; i < n; ++i) {
            scorer->ApplyLineupEvent(
                Event(m.team1Id, m.players1[i], EventInfo::Substitution, EventInfo::InStarter));
        }
    }

    // The log applied to the scorer as the main window applies it.
    void FollowLog(EventInfoList& log) {
        // With the log set, the scorer can work out a value from the events that remain instead of
        // only subtracting. scoresAreWhatTheRemainingEventsGive and
        // teamFoulsOverTheLimitCountBackExactly depend on this; tests that skip FollowLog see
        // plain subtraction.
        scorer->SetEventLog(&log);
        // An append changes both the score side and the lineup side. The scorer is the context
        // object, so the connection ends when the scorer is deleted.
        connect(&log, &EventInfoList::OnEventAppended, scorer.get(), [this, &log](int index) {
            scorer->ApplyEvent(log.At(index), 1);
            scorer->ApplyLineupEvent(log.At(index));
        });
        // A removal uses the event the signal carries and ignores the index. It takes back only
        // the ApplyEvent part; the lineup is not rewound here.
        connect(&log, &EventInfoList::OnEventRemoved, scorer.get(),
                [this](int, const EventInfo& event) { scorer->ApplyEvent(event, -1); });
    }
    // A scoring event of team 1: a shot, a free throw or a correction by
    // its result.
    static int ScoreType(int result) {
        // Relies on the corrections having the highest result numbers: 24 becomes ManualScore, 20
        // becomes FreeThrow, and 11 or the cancel point 15 becomes Shot. Only results that move
        // the score are meant to be passed; a missed free throw would come out as a Shot.
        return result >= EventInfo::PlusOne         ? EventInfo::ManualScore
               : result == EventInfo::FreeThrowMade ? EventInfo::FreeThrow
                                                    : EventInfo::Shot;
    }
    void AppendScore(EventInfoList& log, int period, int result) {
        // The append itself changes the score, through the connection made by FollowLog, so the
        // caller can compare scores right after this returns. The player is -1, so only team
        // values move.
        QVERIFY(log.AppendEvent(m.matchId, period, 100, m.team1Id, -1, ScoreType(result), result, 0,
                                0, 0)
                    .GetEventId() >= 0);
    }
    // Team 1's score and the sum of its period scores.
    int PeriodSum() const {
        // Adds up the whole period list, not just the four periods PeriodScores prints. Tests hold
        // this against GetTeam1Score, because the total must equal its periods after any append or
        // removal.
        int sum = 0;
        for (int points : match.GetTeam1PeriodScoreList()) {
            sum += points;
        }
        return sum;
    }

    // Alternates the teams within a period: team 1 in period 1, team 2 in period 1, team 1 in
    // period 2, and so on up to period 4. Later periods are not part of the string.
    static QString PeriodScores(const MatchInfo& info) {
        QStringList f;
        for (int period = 1; period <= 4; ++period) {
            f << QString::number(info.GetTeam1PeriodScore(period))
              << QString::number(info.GetTeam2PeriodScore(period));
        }
        return f.join(QLatin1Char(','));
    }
    // StoredMatchRow has to list the same fields in the same order, since the two strings are
    // compared whole. A field added to one must be added to the other.
    QString MatchRow() const {
        QStringList f;
        f << QString::number(match.GetPeriod()) << QString::number(match.GetTeam1Score())
          << QString::number(match.GetTeam2Score()) << PeriodScores(match)
          << QString::number(match.GetTeam1Foul()) << QString::number(match.GetTeam2Foul())
          << QString::number(match.GetTeam1FullTimeout())
          << QString::number(match.GetTeam2FullTimeout())
          << QString::number(match.GetTeam1PartialTimeout())
          << QString::number(match.GetTeam2PartialTimeout());
        return f.join(QLatin1Char(' '));
    }
    QString StoredMatchRow() const {
        MatchInfo stored;
        // The empty string can never equal a MatchRow, so a failed load shows up as a failed
        // comparison.
        if (!MatchInfo::Load(m.matchId, &stored)) {
            return QString();
        }
        QStringList f;
        f << QString::number(stored.GetPeriod()) << QString::number(stored.GetTeam1Score())
          << QString::number(stored.GetTeam2Score()) << PeriodScores(stored)
          << QString::number(stored.GetTeam1Foul()) << QString::number(stored.GetTeam2Foul())
          << QString::number(stored.GetTeam1FullTimeout())
          << QString::number(stored.GetTeam2FullTimeout())
          << QString::number(stored.GetTeam1PartialTimeout())
          << QString::number(stored.GetTeam2PartialTimeout());
        return f.join(QLatin1Char(' '));
    }
    // Used for players in memory and for stored rows alike, so both sides of a comparison have the
    // same layout. The on-court flag is left out; the time on court is the last field.
    static QString Counters(const PlayerStatsInfo& p) {
        QStringList f;
        for (int c : {p.GetOnePointMiss(),
                      p.GetOnePointBlocked(),
                      p.GetOnePointMade(),
                      p.GetTwoPointMiss(),
                      p.GetTwoPointBlocked(),
                      p.GetTwoPointMade(),
                      p.GetThreePointMiss(),
                      p.GetThreePointBlocked(),
                      p.GetThreePointMade(),
                      p.GetCancelPoint(),
                      p.GetBlock(),
                      p.GetTurnover(),
                      p.GetSteal(),
                      p.GetAssist(),
                      p.GetDefensiveFoul(),
                      p.GetOffensiveFoul(),
                      p.GetTechnicalFoul(),
                      p.GetFoulsDrawn(),
                      p.GetDefensiveRebound(),
                      p.GetOffensiveRebound(),
                      p.GetFastBreakSuccess(),
                      p.GetFastBreakFailed(),
                      p.GetFreeThrowMiss(),
                      p.GetFreeThrowViolation(),
                      p.GetFreeThrowMade(),
                      p.GetOnCourtTime()}) {
            f << QString::number(c);
        }
        return f.join(QLatin1Char(','));
    }
    QString StatsRows() const {
        QStringList rows;
        for (const PlayerStatsInfoList* list : {list1.get(), list2.get()}) {
            for (int i = 0; i < list->Count(); ++i) {
                rows << Counters(list->At(i));
            }
        }
        return rows.join(QLatin1Char(' '));
    }
    // Walks the lists in memory only for the ids and their order, then loads each player's own
    // row. That keeps the result aligned with StatsRows, player by player.
    QString StoredStatsRows() const {
        QStringList rows;
        for (const PlayerStatsInfoList* list : {list1.get(), list2.get()}) {
            for (int i = 0; i < list->Count(); ++i) {
                PlayerStatsInfo stored;
                const PlayerStatsInfo& p = list->At(i);
                PlayerStatsInfo::Load(m.matchId, p.GetTeamId(), p.GetPlayerId(), &stored);
                rows << Counters(stored);
            }
        }
        return rows.join(QLatin1Char(' '));
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so a row starts
    // from a new match with zero values.
    void init() { OpenWith(QStringLiteral("FIBA")); }
    // The scorer is released before the lists it points to.
    void cleanup() {
        scorer.reset();
        list1.reset();
        list2.reset();
    }

    // The types and results are written as plain numbers, so the table also fixes the numeric
    // values of the enumerators. An empty counter means that no player column is checked, and
    // teamRow has the layout of Team1Row.
    void applyAndRevertTable_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("teamRow"); // after applying, team with player
        QTest::newRow("1 miss") << 5 << 6 << "onepointmiss"
                                << "0 0 0 0 0";
        QTest::newRow("1 blocked") << 5 << 7 << "onepointblocked"
                                   << "0 0 0 0 0";
        // A basket shows up twice in the team row, in the total and in the period-1 score: "1 1 0
        // 0 0". Misses and blocked shots move only the player's counter.
        QTest::newRow("1 made") << 5 << 8 << "onepointmade"
                                << "1 1 0 0 0";
        QTest::newRow("2 miss") << 5 << 9 << "twopointmiss"
                                << "0 0 0 0 0";
        QTest::newRow("2 blocked") << 5 << 10 << "twopointblocked"
                                   << "0 0 0 0 0";
        QTest::newRow("2 made") << 5 << 11 << "twopointmade"
                                << "2 2 0 0 0";
        QTest::newRow("3 miss") << 5 << 12 << "threepointmiss"
                                << "0 0 0 0 0";
        QTest::newRow("3 blocked") << 5 << 13 << "threepointblocked"
                                   << "0 0 0 0 0";
        QTest::newRow("3 made") << 5 << 14 << "threepointmade"
                                << "3 3 0 0 0";
        QTest::newRow("block") << 6 << 0 << "block"
                               << "0 0 0 0 0";
        QTest::newRow("turnover") << 7 << 0 << "turnover"
                                  << "0 0 0 0 0";
        QTest::newRow("steal") << 8 << 0 << "steal"
                               << "0 0 0 0 0";
        QTest::newRow("assist") << 9 << 0 << "assist"
                                << "0 0 0 0 0";
        // Defensive, offensive and technical fouls all add one team foul. A foul drawn, further
        // down, counts for the player alone.
        QTest::newRow("def foul") << 10 << 0 << "defensivefoul"
                                  << "0 0 1 0 0";
        QTest::newRow("off foul") << 11 << 0 << "offensivefoul"
                                  << "0 0 1 0 0";
        QTest::newRow("tech foul") << 12 << 0 << "technicalfoul"
                                   << "0 0 1 0 0";
        QTest::newRow("drawn") << 13 << 0 << "foulsdrawn"
                               << "0 0 0 0 0";
        QTest::newRow("def reb") << 14 << 0 << "defensiverebound"
                                 << "0 0 0 0 0";
        QTest::newRow("off reb") << 15 << 0 << "offensiverebound"
                                 << "0 0 0 0 0";
        QTest::newRow("fb success") << 16 << 16 << "fastbreaksuccess"
                                    << "0 0 0 0 0";
        QTest::newRow("fb failed") << 16 << 17 << "fastbreakfailed"
                                   << "0 0 0 0 0";
        QTest::newRow("ft miss") << 17 << 18 << "freethrowmiss"
                                 << "0 0 0 0 0";
        QTest::newRow("ft violation") << 17 << 19 << "freethrowviolation"
                                      << "0 0 0 0 0";
        QTest::newRow("ft made") << 17 << 20 << "freethrowmade"
                                 << "1 1 0 0 0";
        // Corrections change the total and the period score but have no counter of their own.
        QTest::newRow("manual +1") << 18 << 21 << ""
                                   << "1 1 0 0 0";
        QTest::newRow("manual +2") << 18 << 22 << ""
                                   << "2 2 0 0 0";
        QTest::newRow("manual +3") << 18 << 23 << ""
                                   << "3 3 0 0 0";
        QTest::newRow("full timeout") << 4 << 4 << ""
                                      << "0 0 0 1 0";
        QTest::newRow("partial timeout") << 4 << 5 << ""
                                         << "0 0 0 0 1";
        // Without full or partial as its result, a timeout adds to neither count. The end of a
        // period and an unknown type leave the row at zero too.
        QTest::newRow("timeout, no kind") << 4 << 0 << ""
                                          << "0 0 0 0 0";
        QTest::newRow("end period") << 2 << 0 << ""
                                    << "0 0 0 0 0";
        QTest::newRow("unknown type") << 30 << 0 << ""
                                      << "0 0 0 0 0";
    }
    void applyAndRevertTable() {
        QFETCH(int, type);
        QFETCH(int, result);
        QFETCH(QString, counter);
        QFETCH(QString, teamRow);
        const int player = m.players1[2];
        // The counter as the stored row names it, read back after a store.
        auto stored = [&](int playerId) {
            // Works on a copy, writes it to the stored row and reads back the column named by the
            // test data, so it checks the counter and its column together. A failed write gives
            // -1, which matches neither of the expected values 0 and 1.
            PlayerStatsInfo stats = Stats(playerId);
            if (!stats.Update()) {
                return -1;
            }
            return StatsColumn(m.matchId, playerId, counter);
        };
        const EventInfo withPlayer = Event(m.team1Id, player, type, result);
        scorer->ApplyEvent(withPlayer, 1);
        QCOMPARE(Team1Row(), teamRow);
        if (!counter.isEmpty()) {
            QCOMPARE(stored(player), 1);
        }
        // A team event changes the team values alone.
        const EventInfo teamOnly = Event(m.team1Id, -1, type, result);
        scorer->ApplyEvent(teamOnly, 1);
        if (!counter.isEmpty()) {
            QCOMPARE(stored(player), 1);
        }
        // The other team's event changes nothing of team 1.
        const EventInfo other = Event(m.team2Id, m.players2[0], type, result);
        scorer->ApplyEvent(other, 1);
        scorer->ApplyEvent(other, -1);
        // For "2 made" team 1 stands at 2 after the player's event, 4 after the team event, 2
        // again here and 0 once the player's event is taken back. The pair applied and reverted
        // for team 2 in between must not disturb this.
        scorer->ApplyEvent(teamOnly, -1);
        QCOMPARE(Team1Row(), teamRow);
        scorer->ApplyEvent(withPlayer, -1);
        QCOMPARE(Team1Row(), QStringLiteral("0 0 0 0 0"));
        if (!counter.isEmpty()) {
            QCOMPARE(stored(player), 0);
        }
        QCOMPARE(match.GetTeam2Score(), 0);
        // A team of neither side changes nothing.
        scorer->ApplyEvent(Event(12345, player, type, result), 1);
        QCOMPARE(Team1Row(), QStringLiteral("0 0 0 0 0"));
        QCOMPARE(match.GetTeam2Score(), 0);
    }

    void cancelPointAndMinusOne() {
        // Starts from three points so that the cancel point has something to take: 3 goes to 2,
        // and reverting it gives 3 again.
        scorer->ApplyEvent(Event(m.team1Id, -1, 18, 23), 1);
        const EventInfo cancel = Event(m.team1Id, m.players1[0], 5, 15);
        scorer->ApplyEvent(cancel, 1);
        QCOMPARE(Team1Row(), QStringLiteral("2 2 0 0 0"));
        QCOMPARE(Stats(m.players1[0]).GetCancelPoint(), 1);
        scorer->ApplyEvent(cancel, -1);
        QCOMPARE(Team1Row(), QStringLiteral("3 3 0 0 0"));
        QCOMPARE(Stats(m.players1[0]).GetCancelPoint(), 0);
        // Neither the score nor the period score goes below zero.
        for (int i = 0; i < 4; ++i) {
            // One more step than there are points: 3, 2, 1, 0 and then still 0.
            scorer->ApplyEvent(Event(m.team1Id, -1, 18, 24), 1);
        }
        QCOMPARE(Team1Row(), QStringLiteral("0 0 0 0 0"));
    }

    // A revert at zero must not leave a hidden debt. After it, one applied steal counts as 1 and
    // not as 0.
    void countersStopAtZero() {
        const EventInfo steal = Event(m.team2Id, m.players2[1], EventInfo::Steal, EventInfo::None);
        scorer->ApplyEvent(steal, -1);
        QCOMPARE(Stats(m.players2[1]).GetSteal(), 0);
        scorer->ApplyEvent(steal, 1);
        QCOMPARE(Stats(m.players2[1]).GetSteal(), 1);
    }

    void theEventsPeriodTakesThePoints() {
        // The match stands in period 1 while the event says 3. The points must follow the event's
        // period, so that editing an earlier period credits the right one.
        scorer->ApplyEvent(Event(m.team2Id, -1, 5, 14, 3), 1);
        QCOMPARE(match.GetTeam2PeriodScore(3), 3);
        QCOMPARE(match.GetTeam2PeriodScore(1), 0);
        QCOMPARE(match.GetTeam2Score(), 3);
    }

    // The team count stops at the rule's limit, so six fouls give 5. The players' own counters are
    // separate from it: player 0 ends with one defensive and one technical foul.
    void foulLimit() {
        for (int i = 0; i < 6; ++i) {
            scorer->ApplyEvent(Event(m.team2Id, m.players2[i], 10, 0), 1);
        }
        QCOMPARE(match.GetTeam2Foul(), 5);
        // No log is set here, so the scorer subtracts from the capped 5 and gets 4, although five
        // of the six fouls remain. With a log the count stays at the limit in that case, as
        // teamFoulsOverTheLimitCountBackExactly shows.
        scorer->ApplyEvent(Event(m.team2Id, m.players2[5], 10, 0), -1);
        QCOMPARE(match.GetTeam2Foul(), 4);
        scorer->ApplyEvent(Event(m.team2Id, m.players2[0], 12, 0), 1);
        QCOMPARE(match.GetTeam2Foul(), 5);
        QCOMPARE(Stats(m.players2[0]).GetDefensiveFoul(), 1);
        QCOMPARE(Stats(m.players2[0]).GetTechnicalFoul(), 1);
    }

    void timeoutHalfRule_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("matchPeriod");
        QTest::addColumn<int>("eventPeriod");
        QTest::addColumn<bool>("counts");
        // With four periods the halves are 1-2 and 3-4, and a period of overtime stands alone: an
        // event of period 5 no longer counts in period 6. With two periods each is its own half.
        // Three periods are not split, so period 1 still counts in period 3.
        QTest::newRow("quarters, same half") << 4 << 2 << 1 << true;
        QTest::newRow("quarters, earlier half") << 4 << 3 << 1 << false;
        QTest::newRow("quarters, this half") << 4 << 4 << 3 << true;
        QTest::newRow("quarters, overtime") << 4 << 5 << 5 << true;
        QTest::newRow("quarters, overtime, earlier") << 4 << 6 << 5 << false;
        QTest::newRow("halves, same") << 2 << 2 << 2 << true;
        QTest::newRow("halves, earlier") << 2 << 2 << 1 << false;
        QTest::newRow("three periods") << 3 << 3 << 1 << true;
    }
    void timeoutHalfRule() {
        QFETCH(int, periods);
        QFETCH(int, matchPeriod);
        QFETCH(int, eventPeriod);
        QFETCH(bool, counts);
        rule.SetPeriodNumbers(periods);
        match.SetPeriod(matchPeriod);
        // Starts at one so that a wrong revert is visible. When the timeout does not count,
        // neither the apply nor the revert may move the value from 1; starting at 0, a wrong
        // subtraction could be hidden by the floor at zero.
        match.SetTeam2FullTimeout(1);
        const EventInfo timeout = Event(m.team2Id, -1, 4, 4, eventPeriod);
        QCOMPARE(scorer->TimeoutCounts(timeout), counts);
        scorer->ApplyEvent(timeout, 1);
        QCOMPARE(match.GetTeam2FullTimeout(), counts ? 2 : 1);
        scorer->ApplyEvent(timeout, -1);
        QCOMPARE(match.GetTeam2FullTimeout(), 1);
        // Without the half rule every timeout counts.
        rule.SetResetTimeoutTimes(ResetTimeoutTimes::NotReset);
        QVERIFY(scorer->TimeoutCounts(timeout));
    }

    void periodResets_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("resetFouls");
        // For the starts of periods 2..6: "fouls kept" and "timeouts kept".
        QTest::addColumn<QString>("foulsKept");
        QTest::addColumn<QString>("timeoutsKept");
        // The first character belongs to the start of period 2, so "10100" keeps the values on
        // entering periods 2 and 4 and clears them on entering 3, 5 and 6. A foul setting of 0
        // clears at each start, and 1 clears by half.
        QTest::newRow("FIBA") << "FIBA" << 0 << "00000"
                              << "10100";
        QTest::newRow("NBA") << "NBA" << 0 << "00000"
                             << "11111";
        QTest::newRow("FIBA, fouls per half") << "FIBA" << 1 << "10100"
                                              << "10100";
    }
    void periodResets() {
        QFETCH(QString, rule);
        QFETCH(int, resetFouls);
        QFETCH(QString, foulsKept);
        QFETCH(QString, timeoutsKept);
        OpenWith(rule);
        // The local string named rule hides the member, hence this->. The change is made after
        // OpenWith, which loads the rule afresh.
        this->rule.SetResetTeamFoulsTimes(resetFouls);
        QSignalSpy periodSet(scorer.get(), &MatchScorer::OnPeriodSet);
        for (int p = 2; p <= 6; ++p) {
            // Set again for each period, because the start before may have cleared the values. The
            // two teams get different fouls and different timeout kinds, so a mix-up between them
            // would show.
            match.SetTeam1Foul(2);
            match.SetTeam2Foul(3);
            match.SetTeam1FullTimeout(1);
            match.SetTeam2PartialTimeout(1);
            // A period start goes through ApplyLineupEvent, not ApplyEvent, and takes its period
            // from the event.
            scorer->ApplyLineupEvent(Event(-1, -1, EventInfo::StartPeriod, 0, p));
            QCOMPARE(match.GetPeriod(), p);
            QCOMPARE(periodSet.size(), p - 1);
            QCOMPARE(periodSet.last().at(0).toInt(), p);
            const bool fouls = foulsKept.at(p - 2) == QLatin1Char('1');
            const bool timeouts = timeoutsKept.at(p - 2) == QLatin1Char('1');
            QCOMPARE(match.GetTeam1Foul(), fouls ? 2 : 0);
            QCOMPARE(match.GetTeam2Foul(), fouls ? 3 : 0);
            QCOMPARE(match.GetTeam1FullTimeout(), timeouts ? 1 : 0);
            QCOMPARE(match.GetTeam2PartialTimeout(), timeouts ? 1 : 0);
        }
        // The same period again resets nothing but still announces itself.
        match.SetTeam1Foul(2);
        // The period is already 6, so the two fouls stay, yet the signal count rises from 5 to 6.
        scorer->SetPeriod(6);
        QCOMPARE(match.GetTeam1Foul(), 2);
        QCOMPARE(periodSet.size(), 6);
    }

    void shotResultFollowsTheStandardPoints_data() {
        QTest::addColumn<int>("point1");
        QTest::addColumn<int>("point2");
        QTest::addColumn<QString>("results"); // inside miss/made, outside miss/made
        // A side worth 1, 2 or 3 points maps to the miss/made pairs 6/8, 9/11 and 12/14. A made
        // shot of another value gives -1. For a miss the sides differ: an outside value of 4 gives
        // -1, while an inside value of 5 still gives 9.
        QTest::newRow("FIBA") << 2 << 3 << "9 11 12 14";
        QTest::newRow("3x3") << 1 << 2 << "6 8 9 11";
        QTest::newRow("outside unknown") << 2 << 4 << "9 11 -1 -1";
        QTest::newRow("inside unknown") << 5 << 3 << "9 -1 12 14";
    }
    void shotResultFollowsTheStandardPoints() {
        QFETCH(int, point1);
        QFETCH(int, point2);
        QFETCH(QString, results);
        rule.SetStandardPoint1(point1);
        rule.SetStandardPoint2(point2);
        // The first argument says whether the shot is from outside, the second whether it was
        // made.
        const QString got = QStringLiteral("%1 %2 %3 %4")
                                .arg(scorer->ShotResult(false, false))
                                .arg(scorer->ShotResult(false, true))
                                .arg(scorer->ShotResult(true, false))
                                .arg(scorer->ShotResult(true, true));
        QCOMPARE(got, results);
    }

    void substitutionCases() {
        scorer->SetClockTime(6000);
        Seat(5);
        QCOMPARE(Ids(1), m.players1.mid(0, 5));
        QCOMPARE(scorer->GetEntryTimes().value(m.players1[4]), 6000);
        QVERIFY(Stats(m.players1[0]).GetIsOnCourt());
        QVERIFY(!Stats(m.players1[5]).GetIsOnCourt());
        // The entry time of the five stays 6000 while the clock moves on, so a player taken off
        // now has played 2000.
        scorer->SetClockTime(4000);

        // B: a full court, nobody pending: the click only marks the player.
        QSignalSpy pending(scorer.get(), &MatchScorer::OnPendingPlayerChanged);
        QVERIFY(scorer->SubstitutionsFor(m.team1Id, m.players1[2]).isEmpty());
        QCOMPARE(scorer->GetPendingPlayer(), m.players1[2]);
        QCOMPARE(pending.last().at(0).toInt(), m.players1[2]);
        // C: on court and bench: out, then in.
        const QList<MatchScorer::Substitution> swap =
            scorer->SubstitutionsFor(m.team1Id, m.players1[8]);
        QCOMPARE(swap.size(), 2);
        QCOMPARE(swap.at(0).playerId, m.players1[2]);
        QCOMPARE(swap.at(0).result, int(EventInfo::Out));
        QCOMPARE(swap.at(1).playerId, m.players1[8]);
        QCOMPARE(swap.at(1).result, int(EventInfo::In));
        // SubstitutionsFor only proposes the steps; the lineup changes when they are applied.
        // "Out" comes first so that a place is free for "In".
        for (const MatchScorer::Substitution& step : swap) {
            scorer->ApplyLineupEvent(
                Event(m.team1Id, step.playerId, EventInfo::Substitution, step.result));
        }
        QVERIFY(Ids(1).contains(m.players1[8]));
        QVERIFY(!Ids(1).contains(m.players1[2]));
        QCOMPARE(scorer->GetPendingPlayer(), -1);
        QCOMPARE(Stats(m.players1[2]).GetOnCourtTime(), 2000);
        // The newcomer's stint opens at the present clock, where the other player's closed, so no
        // time is lost or counted twice.
        QCOMPARE(scorer->GetEntryTimes().value(m.players1[8]), 4000);
        QVERIFY(!Stats(m.players1[2]).GetIsOnCourt());
        QVERIFY(Stats(m.players1[8]).GetIsOnCourt());

        // D: two on the same side of the line move the mark; the same
        // player again clears it; a team of neither side asks nothing.
        QVERIFY(scorer->SubstitutionsFor(m.team1Id, m.players1[0]).isEmpty());
        QVERIFY(scorer->SubstitutionsFor(m.team1Id, m.players1[1]).isEmpty());
        QCOMPARE(scorer->GetPendingPlayer(), m.players1[1]);
        QVERIFY(scorer->SubstitutionsFor(12345, m.players1[1]).isEmpty());
        QCOMPARE(scorer->GetPendingPlayer(), m.players1[1]);
        QVERIFY(scorer->SubstitutionsFor(m.team1Id, m.players1[1]).isEmpty());
        QCOMPARE(scorer->GetPendingPlayer(), -1);
        QCOMPARE(Ids(2), QList<int>());
    }

    // Four on court leave one place open. The newcomer's step is then InStarter, where a full
    // court gave In.
    void freePlaceTakesTheClickedPlayer() {
        scorer->SetClockTime(6000);
        Seat(4);
        scorer->SetClockTime(5000);
        scorer->SubstitutionsFor(m.team1Id, m.players1[0]); // pending, on court
        const QList<MatchScorer::Substitution> steps =
            scorer->SubstitutionsFor(m.team1Id, m.players1[6]); // case A
        QCOMPARE(steps.size(), 2);
        QCOMPARE(steps.at(0).result, int(EventInfo::Out));
        QCOMPARE(steps.at(1).result, int(EventInfo::InStarter));
        // Applying only the "In" takes the pending player off as well.
        scorer->ApplyLineupEvent(
            Event(m.team1Id, m.players1[6], EventInfo::Substitution, EventInfo::InStarter));
        // The pending player 0 leaves although no "Out" was applied, so the lineup stays at four
        // with player 6 at the end. His stint closes at 5000, giving 6000 - 5000 = 1000.
        QCOMPARE(Ids(1), (QList<int>{m.players1[1], m.players1[2], m.players1[3], m.players1[6]}));
        QCOMPARE(Stats(m.players1[0]).GetOnCourtTime(), 1000);
        QCOMPARE(scorer->GetPendingPlayer(), -1);
    }

    void missingPlayerChangesNothing() {
        Seat(4);
        // A mark is set first because an applied "In" normally takes the marked player off. The
        // unknown id must be noticed before that happens, or the team would lose a player for
        // nobody.
        scorer->SubstitutionsFor(m.team1Id, m.players1[1]); // pending, on court
        QSignalSpy missing(scorer.get(), &MatchScorer::OnPlayerStatsMissing);
        QSignalSpy lineup(scorer.get(), &MatchScorer::OnLineupChanged);
        scorer->ApplyLineupEvent(Event(m.team1Id, 99999, EventInfo::Substitution, EventInfo::In));
        QCOMPARE(missing.size(), 1);
        QCOMPARE(lineup.size(), 0);
        QCOMPARE(Ids(1).size(), 4);
        QCOMPARE(scorer->GetPendingPlayer(), m.players1[1]);
        // Asking about an unknown player reports it as well, which brings the second signal.
        QVERIFY(scorer->SubstitutionsFor(m.team1Id, 99999).isEmpty());
        QCOMPARE(missing.size(), 2);
    }

    void timeOnCourt_data() {
        QTest::addColumn<int>("enter");
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("played");
        // The time played is entry minus change, 6000 - 2500 = 3500, and never less than zero:
        // with a clock that went from 100 up to 900 it is 0, not -800.
        QTest::newRow("full period") << 6000 << 0 << 6000;
        QTest::newRow("part of it") << 6000 << 2500 << 3500;
        QTest::newRow("came on in the break") << 6000 << 6000 << 0;
        QTest::newRow("clock counting up") << 100 << 900 << 0;
    }
    void timeOnCourt() {
        QFETCH(int, enter);
        QFETCH(int, change);
        QFETCH(int, played);
        scorer->SetClockTime(enter);
        Seat(1);
        scorer->SetClockTime(change);
        // Created after Seat, so only the signals of the period change are counted.
        QSignalSpy lineup(scorer.get(), &MatchScorer::OnLineupChanged);
        // A new period closes open stints at the clock time and then empties the lineup and the
        // entry times. The clock must already show the closing time when this is called.
        scorer->SetPeriod(2);
        QCOMPARE(Stats(m.players1[0]).GetOnCourtTime(), played);
        QVERIFY(scorer->GetLineup(1).isEmpty());
        QVERIFY(scorer->GetEntryTimes().isEmpty());
        QCOMPARE(lineup.size(), 2);
    }

    void expiryClosesEveryStintOnce() {
        scorer->SetClockTime(6000);
        Seat(5);
        scorer->ApplyLineupEvent(
            Event(m.team2Id, m.players2[3], EventInfo::Substitution, EventInfo::InStarter));
        scorer->SetClockTime(0);
        // Adds the time and drops the entry times but leaves the players on court. The period
        // change below then finds no open stint; otherwise the same 6000 would be added again,
        // giving 12000.
        scorer->AccumulateAllOnCourtTime();
        QCOMPARE(Stats(m.players1[0]).GetOnCourtTime(), 6000);
        QCOMPARE(Stats(m.players2[3]).GetOnCourtTime(), 6000);
        QVERIFY(scorer->GetEntryTimes().isEmpty());
        QCOMPARE(scorer->GetLineup(1).size(), 5);
        scorer->SetPeriod(2);
        QCOMPARE(Stats(m.players1[0]).GetOnCourtTime(), 6000);
    }

    // Any sequence of actions, then every event removed newest first: the
    // match and every player are back where they started, in memory and in
    // the stored rows. An event whose apply would be cut is not recorded.
    void removingEveryEventRestoresTheStart_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("rule");
        QTest::newRow("FIBA 1") << 1u << "FIBA";
        QTest::newRow("FIBA 7") << 7u << "FIBA";
        QTest::newRow("NBA 42") << 42u << "NBA";
        QTest::newRow("FIBA 2024") << 2024u << "FIBA";
    }
    void removingEveryEventRestoresTheStart() {
        QFETCH(quint32, seed);
        QFETCH(QString, rule);
        OpenWith(rule);
        EventInfoList log;
        MatchStore store(&match, list1.get(), list2.get());
        FollowLog(log);
        {
            // The inner braces end this action before the start rows are taken and the random
            // events begin.
            MatchStore::Action action(&store);
            match.SetTeam1Score(0);
        }
        const QString matchBefore = MatchRow();
        const QString statsBefore = StatsRows();

        struct Kind {
            int type;
            QList<int> results;
        };
        // Repeated results raise their odds: 15 makes up a quarter of the shots and 24 half of the
        // corrections. These take points away, so they test the floor at zero more often.
        const QList<Kind> kinds = {
            {EventInfo::Shot, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15}},
            {EventInfo::FreeThrow, {18, 19, 20}},
            {EventInfo::DefensiveFoul, {0}},
            {EventInfo::OffensiveFoul, {0}},
            {EventInfo::TechnicalFoul, {0}},
            {EventInfo::Timeout, {EventInfo::Full, EventInfo::Partial}},
            {EventInfo::ManualScore, {21, 22, 23, 24, 24, 24}},
            {EventInfo::Block, {0}},
            {EventInfo::Steal, {0}},
            {EventInfo::Assist, {0}},
            {EventInfo::DefensiveRebound, {0}},
            {EventInfo::OffensiveRebound, {0}},
            {EventInfo::FastBreak, {EventInfo::Success, EventInfo::Failed}},
        };
        // A fixed seed gives the same sequence in each run. The draws go kind, result, side,
        // player; another order or an extra draw would turn the seeds into different tests.
        QRandomGenerator random(seed);
        int refused = 0;
        for (int step = 0; step < 80; ++step) {
            const Kind& kind = kinds.at(int(random.bounded(quint32(kinds.size()))));
            const int result = kind.results.at(int(random.bounded(quint32(kind.results.size()))));
            const int side = int(random.bounded(2u)) + 1;
            const QList<int>& players = side == 1 ? m.players1 : m.players2;
            // The range is one larger than the list, and the extra value means a team event
            // without a player. Timeouts and corrections are team events whatever is drawn.
            const int pick = int(random.bounded(quint32(players.size() + 1)));
            const int player = pick == players.size() || kind.type == EventInfo::Timeout ||
                                       kind.type == EventInfo::ManualScore
                                   ? -1
                                   : players.at(pick);
            const int team = side == 1 ? m.team1Id : m.team2Id;
            EventInfo probe = Event(team, player, kind.type, result);
            MatchStore::Action action(&store);
            // Asked before the append, because appending applies the event at once through the
            // log's signal. Skipping with continue also ends the action of this step.
            if (scorer->ApplyWouldClamp(probe)) {
                ++refused;
                continue;
            }
            QVERIFY(log.AppendEvent(m.matchId, 1, 100, team, player, kind.type, result, 0, 0, 0)
                        .GetEventId() >= 0);
        }
        // Keeps the test meaningful: at most 19 of the 80 steps may be refused.
        QVERIFY(log.Count() > 60);
        Q_UNUSED(refused);
        while (log.Count() > 0) {
            MatchStore::Action action(&store);
            QVERIFY(log.RemoveEvent(log.Count() - 1));
        }
        // Memory is checked first, then the stored rows, which are read after the last action has
        // ended.
        QCOMPARE(MatchRow(), matchBefore);
        QCOMPARE(StatsRows(), statsBefore);
        QCOMPARE(StoredMatchRow(), matchBefore);
        QCOMPARE(StoredStatsRows(), statsBefore);
    }

    // "aP:R" appends a scoring event of result R in period P for team 1,
    // "rN" removes the event at index N; then team 1's total and its
    // scores of periods 1 and 2.
    void scoresAreWhatTheRemainingEventsGive_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("scores");
        // The score goes 2, then 1. Removing the +2 leaves a lone -1, which gives 0 and not -1;
        // removing that one too must not add a point back.
        QTest::newRow("+2, -1, both removed oldest first") << "a1:22 a1:24 r0 r0"
                                                           << "0 0 0";
        QTest::newRow("+2, -1, the +2 removed") << "a1:22 a1:24 r0"
                                                << "0 0 0";
        QTest::newRow("basket and cancel point, oldest first") << "a1:11 a1:15 r0 r0"
                                                               << "0 0 0";
        QTest::newRow("free throws, oldest first") << "a1:20 a1:20 a1:24 r0 r0 r0"
                                                   << "0 0 0";
        // Period 1 has 3 - 1 and period 2 has 2. Without the 3, period 1 stops at 0 and its
        // leftover -1 may not reach into period 2, so the total is 2.
        QTest::newRow("a later period keeps its own points") << "a1:14 a1:24 a2:11 r0"
                                                             << "2 0 2";
        // The -1 left in the log is already cut at 0 when the new +2 follows it, so the score is 2
        // and not 1. The events count in log order, with the floor applied as they go.
        QTest::newRow("a stale -1 takes nothing from a later basket") << "a1:22 a1:24 r0 a1:22"
                                                                      << "2 2 0";
        QTest::newRow("the middle event removed") << "a1:22 a1:24 a1:21 r1"
                                                  << "3 3 0";
    }
    void scoresAreWhatTheRemainingEventsGive() {
        QFETCH(QString, script);
        QFETCH(QString, scores);
        EventInfoList log;
        FollowLog(log);
        // "a1:22" splits into period 1 and result 22. An index refers to the log as it is at that
        // step, so "r0 r0" removes two different events.
        for (const QString& step : script.split(QLatin1Char(' '))) {
            if (step.startsWith(QLatin1Char('a'))) {
                const QStringList parts = step.mid(1).split(QLatin1Char(':'));
                AppendScore(log, parts.at(0).toInt(), parts.at(1).toInt());
            } else {
                QVERIFY(log.RemoveEvent(step.mid(1).toInt()));
            }
            // Checked after each step and not only at the end, so that a total drifting from its
            // periods is caught where it starts.
            QCOMPARE(match.GetTeam1Score(), PeriodSum());
        }
        QCOMPARE(QStringLiteral("%1 %2 %3")
                     .arg(match.GetTeam1Score())
                     .arg(match.GetTeam1PeriodScore(1))
                     .arg(match.GetTeam1PeriodScore(2)),
                 scores);
    }

    // Scoring events recorded as the entry allows them, then removed in a
    // random order: the score always equals its period scores and ends at 0.
    void scoresReturnToZeroInAnyRemovalOrder_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3u, 11u, 99u, 2024u}) {
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
        }
    }
    void scoresReturnToZeroInAnyRemovalOrder() {
        QFETCH(quint32, seed);
        EventInfoList log;
        FollowLog(log);
        QRandomGenerator random(seed);
        const QList<int> results = {8, 11, 14, 15, 20, 21, 22, 23, 24, 24, 24};
        for (int step = 0; step < 60; ++step) {
            const int period = int(random.bounded(3u)) + 1;
            const int result = results.at(int(random.bounded(quint32(results.size()))));
            // The probe carries the same period as the event to be recorded, because a -1 can be
            // cut by an empty period while other periods still have points.
            if (!scorer->ApplyWouldClamp(Event(m.team1Id, -1, ScoreType(result), result, period))) {
                AppendScore(log, period, result);
            }
        }
        // Without points on the board the removals below would prove little.
        QVERIFY(match.GetTeam1Score() > 0);
        while (log.Count() > 0) {
            // A random index often removes a basket before the -1 that was recorded after it,
            // which is where simple subtraction would go wrong.
            QVERIFY(log.RemoveEvent(int(random.bounded(quint32(log.Count())))));
            QCOMPARE(match.GetTeam1Score(), PeriodSum());
        }
        QCOMPARE(match.GetTeam1Score(), 0);
        QCOMPARE(PeriodSum(), 0);
    }

    // A stint counted up to the clock (a report, storing the match) goes on
    // from there; a match reopened from its stored rows goes on from where
    // the stored time stops. Either way the starter has played the period
    // once: 6000.
    void openStintsCountOnceAcrossAReopen_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("resumed");
        // The last recorded event is at 4400, so with nothing counted the match resumes there,
        // with the stint still open from 6000. Counted at 4000, 2000 is stored and the remaining
        // 4000 makes 6000. A second count at the same clock adds nothing. After expiry 6000 is
        // stored and nothing more may be added.
        QTest::newRow("killed, never counted") << "" << 0 << 4400;
        QTest::newRow("counted at 4000") << "count" << 2000 << 4000;
        QTest::newRow("counted twice") << "count count" << 2000 << 4000;
        QTest::newRow("clock ran out") << "expire" << 6000 << 4400;
    }
    void openStintsCountOnceAcrossAReopen() {
        QFETCH(QString, before);
        QFETCH(int, stored);
        QFETCH(int, resumed);
        EventInfoList log;
        FollowLog(log);
        MatchStore store(&match, list1.get(), list2.get());
        {
            MatchStore::Action action(&store);
            // The clock is set before the append because the append seats the player at once. The
            // event carries 6000 as well, which is what a reopened match has to work from.
            scorer->SetClockTime(6000);
            log.AppendEvent(m.matchId, 1, 6000, m.team1Id, m.players1[0], EventInfo::Substitution,
                            EventInfo::InStarter, 0, 0, 0);
            scorer->SetClockTime(4400);
            log.AppendEvent(m.matchId, 1, 4400, m.team1Id, m.players1[0], EventInfo::Steal, 0, 0, 0,
                            0);
        }
        // The clock runs on without an event, so 4000 is not in the log. Only counted time can
        // tell a reopened match that play went beyond 4400.
        scorer->SetClockTime(4000);
        for (const QString& step : before.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            MatchStore::Action action(&store);
            if (step == QLatin1String("count")) {
                // Adds the time so far but keeps the stint open, unlike AccumulateAllOnCourtTime
                // below, which closes it.
                scorer->CountOpenStints();
            } else {
                scorer->SetClockTime(0);
                scorer->AccumulateAllOnCourtTime();
            }
        }
        QCOMPARE(StatsColumn(m.matchId, m.players1[0], "oncourttime"), stored);

        // Reopened from what is stored.
        MatchInfo reopened;
        QVERIFY(MatchInfo::Load(m.matchId, &reopened));
        PlayerStatsInfoList stats1;
        PlayerStatsInfoList stats2;
        QVERIFY(stats1.Load(m.matchId, m.team1Id));
        QVERIFY(stats2.Load(m.matchId, m.team2Id));
        EventInfoList storedLog;
        QVERIFY(storedLog.Load(m.matchId));
        // This scorer has its own match, lists and log, all loaded from the stored rows; only the
        // rule is shared with the first one.
        MatchScorer again(&reopened, &rule, &stats1, &stats2);
        again.SetEventLog(&storedLog);
        // The log has to be set before this call, which rebuilds the lineup from it and returns
        // the clock time it resumes at.
        QCOMPARE(again.RebuildFromLog(), resumed);
        QCOMPARE(again.GetClockTime(), resumed);
        QCOMPARE(again.GetLineup(1).size(), 1);
        // Plays the period to its end: the clock goes to zero first, then the period change closes
        // whatever is still open.
        again.SetClockTime(0);
        again.SetPeriod(2);
        PlayerStatsInfo starter;
        QVERIFY(stats1.FindByPlayerId(m.players1[0], &starter));
        QCOMPARE(starter.GetOnCourtTime(), 6000);
    }

    void teamFoulsOverTheLimitCountBackExactly() {
        OpenWith(QStringLiteral("FIBA"));
        EventInfoList log;
        FollowLog(log);
        const int limit = rule.GetMaxTeamFouls();
        // Two fouls beyond the limit are recorded but not shown. With a limit of 5 that makes 7
        // events; removing two leaves 5 and the count stays at 5, and only the third removal
        // brings it to 4.
        for (int i = 0; i < limit + 2; ++i) {
            log.AppendEvent(m.matchId, 1, 0, m.team1Id, m.players1[0], EventInfo::DefensiveFoul, 0,
                            0, 0, 0);
        }
        QCOMPARE(match.GetTeam1Foul(), limit);
        log.RemoveEvent(log.Count() - 1);
        log.RemoveEvent(log.Count() - 1);
        QCOMPARE(match.GetTeam1Foul(), limit);
        log.RemoveEvent(log.Count() - 1);
        QCOMPARE(match.GetTeam1Foul(), limit - 1);
        // A "-1" of a team without points is refused before it is recorded.
        QVERIFY(scorer->ApplyWouldClamp(
            Event(m.team2Id, -1, EventInfo::ManualScore, EventInfo::MinusOne)));
        QVERIFY(!scorer->ApplyWouldClamp(
            Event(m.team2Id, -1, EventInfo::ManualScore, EventInfo::PlusOne)));
    }
};

// A class with Q_OBJECT defined in a .cpp needs its moc file included after the class, as done
// below.
QUORRAL_TEST_CLASS(TestMatchScorer)
#include "tst_matchscorer.moc"
