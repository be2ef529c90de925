/*
 * Stores a match in the database step by step and then feeds it events, so that reports have a
 * score, statistics and a log to show. Build, AddRoster and CreateMatch run in this order, since
 * each needs the ids left by the one before; BuildAll chains them. Events then enter by one of two
 * ways: Add applies them with the fixture's own Points and Count, while Record hands them to a
 * MatchScorer. PlaySample generates a game through Add, RecordGame through Record, and both write
 * the match row once at their end.
 */
#ifndef QUORRAL_TESTS_PRINTFIXTURE_H
#define QUORRAL_TESTS_PRINTFIXTURE_H

// A stored match for the report tests and tools: a season on a chosen rule,
// two teams with Chinese and Latin names, registered players, the match row,
// both statistics lists and an event log whose effects the fixture applies
// to the statistics and the score the way the live screen does.

#include "core/db.h"
#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/matchscorer.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

struct PrintFixture {
    // For all ids -1 means not stored yet; AddTeam and AddPlayer return the same value when an
    // insert fails.
    int seasonId = -1;
    int ruleId = -1;
    int team1 = -1;
    int team2 = -1;
    QList<int> players1; // in insertion order
    QList<int> players2;
    // This and the three lists below are null until CreateMatch, so Add, Record and the two game
    // generators can be called only after it.
    std::unique_ptr<MatchInfo> match;
    std::unique_ptr<PlayerStatsInfoList> stats1;
    std::unique_ptr<PlayerStatsInfoList> stats2;
    std::unique_ptr<EventInfoList> events;
    // Filled by the first Record, not by Build, whose local variable of the same name hides it.
    RuleInfo rule;
    // Works on pointers to the members above. Being declared last it is destroyed first, while
    // they still exist.
    std::unique_ptr<MatchScorer> scorer;

    // On a database already open with its tables and presets.
    bool Build(const QString& pRuleName = QStringLiteral("FIBA")) {
        RuleInfo rule;
        if (!RuleInfo::LoadByName(pRuleName, &rule)) {
            return false;
        }
        ruleId = rule.GetRuleId();
        SeasonInfo season;
        season.SetSeasonName(QStringLiteral("2026 春季联赛 Spring League"));
        season.SetRuleId(ruleId);
        if (!season.Insert()) {
            return false;
        }
        // Has to be set before the teams are added, because AddTeam reads it.
        seasonId = season.GetSeasonId();
        team1 = AddTeam(QStringLiteral("上海飞龙"), QStringLiteral("王建国"));
        team2 = AddTeam(QStringLiteral("Harbour Tigers"), QString());
        // Checked only after both inserts, so the second team may be stored even when the first
        // failed.
        return team1 >= 0 && team2 >= 0;
    }

    int AddTeam(const QString& pName, const QString& pCoach) {
        TeamInfo team;
        team.SetSeasonId(seasonId);
        team.SetTeamName(pName);
        team.SetCoach(pCoach);
        return team.Insert() ? team.GetTeamId() : -1;
    }

    // The id joins a roster list only after the insert succeeded, so the lists hold stored players
    // only. Any team id other than team1 counts as team 2.
    int AddPlayer(int pTeamId, const QString& pNumber, const QString& pName) {
        PlayerInfo player;
        player.SetTeamId(pTeamId);
        player.SetPlayerNumber(pNumber);
        player.SetPlayerName(pName);
        if (!player.Insert()) {
            return -1;
        }
        (pTeamId == team1 ? players1 : players2).append(player.GetPlayerId());
        return player.GetPlayerId();
    }

    // The usual roster: three players in team 1 (numbers 12, 4, 7), two in team 2.
    bool AddRoster() {
        // Stops at the first failure and leaves the players before it stored. Team 1's numbers are
        // in text order but not in numeric order (4, 7, 12), team 2's the other way round ("23"
        // sorts before "9" as text), so sorting by number in either way changes one of the two
        // rosters.
        return AddPlayer(team1, QStringLiteral("12"), QStringLiteral("张伟")) >= 0 &&
               AddPlayer(team1, QStringLiteral("4"), QStringLiteral("李娜")) >= 0 &&
               AddPlayer(team1, QStringLiteral("7"), QStringLiteral("Alice Martin")) >= 0 &&
               AddPlayer(team2, QStringLiteral("9"), QStringLiteral("陳明")) >= 0 &&
               AddPlayer(team2, QStringLiteral("23"), QStringLiteral("Bob Stone")) >= 0;
    }

    // The match row and both lists, after the players are registered.
    bool CreateMatch() {
        // Replaces the objects the scorer is given pointers to, so this must come before the first
        // Record.
        match = std::make_unique<MatchInfo>();
        match->SetSeasonId(seasonId);
        match->SetDate(QDate(2026, 4, 18));
        match->SetTeam1Id(team1);
        match->SetTeam2Id(team2);
        match->SetTeam1Name(QStringLiteral("上海飞龙"));
        match->SetTeam2Name(QStringLiteral("Harbour Tigers"));
        match->SetPeriod(1);
        // The insert comes before the lists are loaded, because they are looked up by the new
        // match id.
        if (!match->Insert()) {
            return false;
        }
        stats1 = std::make_unique<PlayerStatsInfoList>();
        stats2 = std::make_unique<PlayerStatsInfoList>();
        events = std::make_unique<EventInfoList>();
        return stats1->Load(match->GetMatchId(), team1) && stats2->Load(match->GetMatchId(), team2);
    }

    bool BuildAll(const QString& pRuleName = QStringLiteral("FIBA")) {
        return Build(pRuleName) && AddRoster() && CreateMatch();
    }

    // Appends an event and applies it to the player's statistics and to the
    // score; pPlayerId -1 for a team event.
    bool Add(int pTeamId, int pPlayerId, int pType, int pResult, int pShotCourt = 0, int pX = 0,
             int pY = 0) {
        // Stored first: when that fails, neither score nor statistics have been touched, so they
        // never run ahead of the log.
        const EventInfo event =
            events->AppendEvent(match->GetMatchId(), match->GetPeriod(), 0, pTeamId, pPlayerId,
                                pType, pResult, pShotCourt, pX, pY);
        if (event.GetEventId() < 0) {
            return false;
        }
        const int points = Points(pType, pResult);
        // Total and period score rise by the same amount and so stay in step. Only the object in
        // memory changes here; the row is written by the Update at the end of PlaySample.
        if (points != 0) {
            // Period 0 is booked as period 1, while the event itself keeps the period as it was.
            const int period = qMax(1, match->GetPeriod());
            if (pTeamId == team1) {
                match->SetTeam1Score(match->GetTeam1Score() + points);
                match->SetTeam1PeriodScore(period, match->GetTeam1PeriodScore(period) + points);
            } else {
                match->SetTeam2Score(match->GetTeam2Score() + points);
                match->SetTeam2PeriodScore(period, match->GetTeam2PeriodScore(period) + points);
            }
        }
        // Comes after the score, so a basket recorded for the team alone still counts its points.
        if (pPlayerId < 0) {
            return true;
        }
        PlayerStatsInfoList* list = pTeamId == team1 ? stats1.get() : stats2.get();
        PlayerStatsInfo stats;
        // The event and its points stand even if no row is found; only the player's counters are
        // left out.
        if (!list->FindByPlayerId(pPlayerId, &stats)) {
            return true; // a player no longer registered
        }
        // Changes a local copy, which takes effect only through SetPlayerStats below.
        Count(&stats, pType, pResult);
        return list->SetPlayerStats(pPlayerId, stats);
    }

    // Records an event the way the live screen does: refused when it would
    // take back a point the team does not have, else stored and applied by
    // the live screen's own rules. False only when storing failed.
    bool Record(int pTeamId, int pPlayerId, int pType, int pResult) {
        // Built at the first call and kept for the following ones. The rule is loaded into the
        // member and not into a local, because the scorer gets its address and outlives this call.
        if (!scorer) {
            if (!RuleInfo::Load(ruleId, &rule)) {
                return false;
            }
            scorer = std::make_unique<MatchScorer>(match.get(), &rule, stats1.get(), stats2.get());
            scorer->SetEventLog(events.get());
        }
        // Holds just enough to ask the scorer, before anything is stored, so a refused event
        // leaves no trace in the log.
        EventInfo probe;
        probe.SetPeriod(match->GetPeriod());
        probe.SetTeamId(pTeamId);
        probe.SetEventType(pType);
        probe.SetEventResult(pResult);
        // A refusal also returns true, so a caller can't take true as proof that the event was
        // stored; RecordGame may therefore store fewer events than it was asked for.
        if (scorer->ApplyWouldClamp(probe)) {
            return true;
        }
        // Only shots carry a court and a position, and all of them the same spot; the other types
        // get zeros.
        const bool shot = pType == EventInfo::Shot;
        const int court = pTeamId == team1 ? 1 : 2;
        const EventInfo event =
            events->AppendEvent(match->GetMatchId(), match->GetPeriod(), 0, pTeamId, pPlayerId,
                                pType, pResult, shot ? court : 0, shot ? 400 : 0, shot ? 700 : 0);
        if (event.GetEventId() < 0) {
            return false;
        }
        // Reached only with a stored event, so a failed insert leaves score and statistics alone.
        scorer->ApplyEvent(event, +1);
        return true;
    }

    // A game of pEvents events of every kind and result, about one in five
    // recorded for a team without a player, a few corrections naming a
    // player, all through Record.
    bool RecordGame(int pEvents, quint32 pSeed = 11) {
        // Ties each type to the results that belong to it, so a random draw can't produce a
        // mismatched pair.
        struct Kind {
            int type;
            QList<int> results;
        };
        // The type is drawn first and each of the 14 is equally likely, however many results it
        // has: a shot comes up about once in 14 events, one given shot result about once in 140.
        const QList<Kind> kinds = {
            {EventInfo::Shot,
             {EventInfo::OnePointMiss, EventInfo::OnePointBlocked, EventInfo::OnePointMade,
              EventInfo::TwoPointMiss, EventInfo::TwoPointBlocked, EventInfo::TwoPointMade,
              EventInfo::ThreePointMiss, EventInfo::ThreePointBlocked, EventInfo::ThreePointMade,
              EventInfo::CancelPoint}},
            {EventInfo::FreeThrow,
             {EventInfo::FreeThrowMiss, EventInfo::FreeThrowViolation, EventInfo::FreeThrowMade}},
            {EventInfo::ManualScore,
             {EventInfo::PlusOne, EventInfo::PlusTwo, EventInfo::PlusThree, EventInfo::MinusOne}},
            {EventInfo::FastBreak, {EventInfo::Success, EventInfo::Failed}},
            {EventInfo::DefensiveRebound, {EventInfo::None}},
            {EventInfo::OffensiveRebound, {EventInfo::None}},
            {EventInfo::DefensiveFoul, {EventInfo::None}},
            {EventInfo::OffensiveFoul, {EventInfo::None}},
            {EventInfo::TechnicalFoul, {EventInfo::None}},
            {EventInfo::FoulsDrawn, {EventInfo::None}},
            {EventInfo::Block, {EventInfo::None}},
            {EventInfo::Assist, {EventInfo::None}},
            {EventInfo::Steal, {EventInfo::None}},
            {EventInfo::Turnover, {EventInfo::None}}};
        // The generator is local and seeded by the caller, so equal arguments on equal rosters
        // draw the same game in every run.
        quint32 seed = pSeed;
        auto next = [&seed] {
            // Unsigned arithmetic wraps at 32 bits by definition. The lowest bits of such a
            // generator repeat after a few steps, so the shift drops them; it also keeps values
            // below 2^24, which fit an int. Seed 11 becomes 3548745448 and yields 13862286, an
            // even number, so the first event goes to team 2.
            seed = seed * 1103515245u + 12345u;
            return seed >> 8;
        };
        for (int i = 0; i < pEvents; ++i) {
            // Each draw advances the seed, so adding, removing or reordering a call to next()
            // changes the rest of the game.
            const bool first = next() & 1;
            const QList<int>& roster = first ? players1 : players2;
            const Kind& kind = kinds.at(int(next() % kinds.size()));
            const int result = kind.results.at(int(next() % kind.results.size()));
            // Corrections come from the buttons without a player; one that
            // names a player was given one in the event list.
            const bool teamOnly =
                kind.type == EventInfo::ManualScore ? next() % 3 == 0 : next() % 5 == 0;
            // An empty roster gives a team event instead of a modulo by zero. No player is drawn
            // for a team event, so the number of draws differs from event to event.
            const int playerId =
                teamOnly || roster.isEmpty() ? -1 : roster.at(int(next() % roster.size()));
            // Stops at the first failure; events stored before it remain, but the match row is not
            // updated.
            if (!Record(first ? team1 : team2, playerId, kind.type, result)) {
                return false;
            }
        }
        return match->Update();
    }

    // Points for Add only. Misses, blocks, CancelPoint and ManualScore all give 0 here; events
    // passed to Record are scored by the MatchScorer instead.
    static int Points(int pType, int pResult) {
        if (pType == EventInfo::Shot) {
            switch (pResult) {
            case EventInfo::OnePointMade:
                return 1;
            case EventInfo::TwoPointMade:
                return 2;
            case EventInfo::ThreePointMade:
                return 3;
            default:
                return 0;
            }
        }
        return pType == EventInfo::FreeThrow && pResult == EventInfo::FreeThrowMade ? 1 : 0;
    }

    // Raises at most one counter by one, in the row it is given; the caller has to store that row.
    static void Count(PlayerStatsInfo* s, int pType, int pResult) {
        switch (pType) {
        case EventInfo::Shot:
        case EventInfo::FreeThrow:
            // One switch serves both types, because free throw results have values distinct from
            // those of shots. CancelPoint reaches the default and counts nothing.
            switch (pResult) {
            case EventInfo::OnePointMiss:
                s->SetOnePointMiss(s->GetOnePointMiss() + 1);
                break;
            case EventInfo::OnePointBlocked:
                s->SetOnePointBlocked(s->GetOnePointBlocked() + 1);
                break;
            case EventInfo::OnePointMade:
                s->SetOnePointMade(s->GetOnePointMade() + 1);
                break;
            case EventInfo::TwoPointMiss:
                s->SetTwoPointMiss(s->GetTwoPointMiss() + 1);
                break;
            case EventInfo::TwoPointBlocked:
                s->SetTwoPointBlocked(s->GetTwoPointBlocked() + 1);
                break;
            case EventInfo::TwoPointMade:
                s->SetTwoPointMade(s->GetTwoPointMade() + 1);
                break;
            case EventInfo::ThreePointMiss:
                s->SetThreePointMiss(s->GetThreePointMiss() + 1);
                break;
            case EventInfo::ThreePointBlocked:
                s->SetThreePointBlocked(s->GetThreePointBlocked() + 1);
                break;
            case EventInfo::ThreePointMade:
                s->SetThreePointMade(s->GetThreePointMade() + 1);
                break;
            case EventInfo::FreeThrowMiss:
                s->SetFreeThrowMiss(s->GetFreeThrowMiss() + 1);
                break;
            case EventInfo::FreeThrowViolation:
                s->SetFreeThrowViolation(s->GetFreeThrowViolation() + 1);
                break;
            case EventInfo::FreeThrowMade:
                s->SetFreeThrowMade(s->GetFreeThrowMade() + 1);
                break;
            default:
                break;
            }
            break;
        case EventInfo::Block:
            s->SetBlock(s->GetBlock() + 1);
            break;
        case EventInfo::Turnover:
            s->SetTurnover(s->GetTurnover() + 1);
            break;
        case EventInfo::Steal:
            s->SetSteal(s->GetSteal() + 1);
            break;
        case EventInfo::Assist:
            s->SetAssist(s->GetAssist() + 1);
            break;
        case EventInfo::DefensiveFoul:
            s->SetDefensiveFoul(s->GetDefensiveFoul() + 1);
            break;
        case EventInfo::FoulsDrawn:
            s->SetFoulsDrawn(s->GetFoulsDrawn() + 1);
            break;
        case EventInfo::DefensiveRebound:
            s->SetDefensiveRebound(s->GetDefensiveRebound() + 1);
            break;
        case EventInfo::OffensiveRebound:
            s->SetOffensiveRebound(s->GetOffensiveRebound() + 1);
            break;
        case EventInfo::FastBreak:
            // Any result other than Success counts as a failed break.
            if (pResult == EventInfo::Success) {
                s->SetFastBreakSuccess(s->GetFastBreakSuccess() + 1);
            } else {
                s->SetFastBreakFailed(s->GetFastBreakFailed() + 1);
            }
            break;
        // ManualScore, OffensiveFoul and TechnicalFoul end here and leave the row unchanged;
        // PlaySample draws none of them.
        default:
            break;
        }
    }

    // A recorded game of pEvents events over four periods, spread over every
    // registered player: shots from all over the court (three-pointers from
    // beyond the arc), free throws, rebounds and the other counters, and
    // some time on court.
    bool PlaySample(int pEvents) {
        // DefensiveRebound is listed twice, so it comes up two times in ten and the others once.
        const int others[] = {EventInfo::DefensiveRebound, EventInfo::OffensiveRebound,
                              EventInfo::Assist,           EventInfo::Steal,
                              EventInfo::Turnover,         EventInfo::Block,
                              EventInfo::DefensiveFoul,    EventInfo::FoulsDrawn,
                              EventInfo::FastBreak,        EventInfo::DefensiveRebound};
        // A fixed seed, so the same rosters and event count give the same sample each time.
        quint32 seed = 7;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return seed >> 8;
        };
        for (int i = 0; i < pEvents; ++i) {
            // Splits the events into four equal runs: of 40, numbers 0 to 9 fall in period 1 and
            // 30 to 39 in period 4. Set before Add, which reads the period from the match.
            match->SetPeriod(1 + i * 4 / qMax(1, pEvents));
            const bool first = next() & 1;
            const QList<int>& roster = first ? players1 : players2;
            const int teamId = first ? team1 : team2;
            // About one event in twelve goes to the team alone; the test for an empty roster comes
            // first and avoids a modulo by zero.
            const int playerId =
                roster.isEmpty() || next() % 12 == 0 ? -1 : roster.at(int(next() % roster.size()));
            bool ok;
            // Of ten values, 0 to 4 give a shot, 5 and 6 a free throw, 7 to 9 one of the other
            // types.
            const int kind = int(next() % 10);
            if (kind < 5) {
                const int x = int(next() % 900u);
                const int y = int(next() % 1500u);
                // Distances are taken from the point (157.5, 750), in the same units as x and y.
                const double dx = x - 157.5, dy = y - 750.0;
                // Beyond 675 from that point, or in the strips along both sides near the baseline.
                // A shot at (157, 89) is about 661 away, inside the circle, yet a three because y
                // is below 90; one at (400, 750) is a two.
                const bool three =
                    dx * dx + dy * dy > 675.0 * 675.0 || (x < 299 && (y < 90 || y > 1410));
                const int outcome = int(next() % 8); // 0-2 made, 3-6 missed, 7 blocked
                // The split differs by distance: outcome 3 is a miss from beyond the arc but a
                // basket inside it, so threes go in 3 times out of 8 and twos 4 times.
                const int result = three ? (outcome < 3   ? EventInfo::ThreePointMade
                                            : outcome < 7 ? EventInfo::ThreePointMiss
                                                          : EventInfo::ThreePointBlocked)
                                         : (outcome < 4   ? EventInfo::TwoPointMade
                                            : outcome < 7 ? EventInfo::TwoPointMiss
                                                          : EventInfo::TwoPointBlocked);
                ok = Add(teamId, playerId, EventInfo::Shot, result, first ? 1 : 2, x, y);
            } else if (kind < 7) {
                // Three free throws in four go in, as only a remainder of 0 is a miss.
                ok = Add(teamId, playerId, EventInfo::FreeThrow,
                         next() % 4 ? EventInfo::FreeThrowMade : EventInfo::FreeThrowMiss);
            } else {
                const int type = others[next() % 10];
                // FastBreak is the only type here with a result of its own, a success two times in
                // three.
                ok = Add(teamId, playerId, type,
                         type == EventInfo::FastBreak
                             ? (next() % 3 ? EventInfo::Success : EventInfo::Failed)
                             : EventInfo::None);
            }
            if (!ok) {
                return false;
            }
        }
        for (PlayerStatsInfoList* list : {stats1.get(), stats2.get()}) {
            for (int i = 0; i < list->Count(); ++i) {
                // A copy of the row; the new time counts only once SetPlayerStats has put it back.
                PlayerStatsInfo stats = list->At(i);
                stats.SetOnCourtTime(int(next() % 24000u));
                list->SetPlayerStats(stats.GetPlayerId(), stats);
            }
        }
        // With fewer than four events the loop ends before period 4 (two events end in period 3),
        // so the final period is set explicitly.
        match->SetPeriod(4);
        return match->Update();
    }
};

#endif
