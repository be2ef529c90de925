/*
 * Fills box score lines from two sources: a player's line from that player's counters, and a
 * team's own and total lines from the event log. Both count technical fouls, so player lines and
 * team lines can be added up column by column.
 */
#include "print/boxscoreline.h"

#include "core/eventinfolist.h"
#include "core/playerstatsinfo.h"

QString BoxScoreLine::Shots::PercentText() const {
    return PlayerStatsInfo::PercentText(made, attempts);
}

// The counters hold outcomes, so attempts are their sum, and a blocked shot counts as an attempt:
// 4 made, 5 missed and 1 blocked give {4, 10}. For free throws, violations take the place of
// blocks.
BoxScoreLine BoxScoreLine::FromPlayer(const PlayerStatsInfo& p) {
    BoxScoreLine line;
    line.points = p.GetPoints();
    line.onePoint = {p.GetOnePointMade(),
                     p.GetOnePointMiss() + p.GetOnePointBlocked() + p.GetOnePointMade()};
    line.twoPoint = {p.GetTwoPointMade(),
                     p.GetTwoPointMiss() + p.GetTwoPointBlocked() + p.GetTwoPointMade()};
    line.threePoint = {p.GetThreePointMade(),
                       p.GetThreePointMiss() + p.GetThreePointBlocked() + p.GetThreePointMade()};
    line.freeThrow = {p.GetFreeThrowMade(),
                      p.GetFreeThrowMiss() + p.GetFreeThrowViolation() + p.GetFreeThrowMade()};
    line.offensiveRebounds = p.GetOffensiveRebound();
    line.defensiveRebounds = p.GetDefensiveRebound();
    line.fastBreaks = p.GetFastBreakSuccess();
    line.fastBreakAttempts = p.GetFastBreakSuccess() + p.GetFastBreakFailed();
    line.blocks = p.GetBlock();
    line.assists = p.GetAssist();
    line.steals = p.GetSteal();
    line.turnovers = p.GetTurnover();
    line.foulsDrawn = p.GetFoulsDrawn();
    line.fouls = p.GetFouls();
    return line;
}

// Both pointers must be set and must name two different lines, since the loop below adds the
// team's own events to each.
void BoxScoreLine::FromLog(const EventInfoList& pEvents, int pTeamId, BoxScoreLine* pTeamOnly,
                           BoxScoreLine* pTotal) {
    BoxScoreLine& t = *pTeamOnly;
    BoxScoreLine& a = *pTotal;
    // Clears both lines first, because the loop adds to points and fouls rather than setting them.
    t = a = BoxScoreLine();
    // Mind the argument order: these calls take attempts before made, the reverse of Shots, and
    // the rebounds call takes defensive before offensive. The team's own figures come before the
    // totals.
    pEvents.GetTeamOnePointers(pTeamId, t.onePoint.attempts, t.onePoint.made, a.onePoint.attempts,
                               a.onePoint.made);
    pEvents.GetTeamTwoPointers(pTeamId, t.twoPoint.attempts, t.twoPoint.made, a.twoPoint.attempts,
                               a.twoPoint.made);
    pEvents.GetTeamThreePointers(pTeamId, t.threePoint.attempts, t.threePoint.made,
                                 a.threePoint.attempts, a.threePoint.made);
    pEvents.GetTeamFreeThrows(pTeamId, t.freeThrow.attempts, t.freeThrow.made, a.freeThrow.attempts,
                              a.freeThrow.made);
    pEvents.GetTeamRebounds(pTeamId, t.defensiveRebounds, a.defensiveRebounds, t.offensiveRebounds,
                            a.offensiveRebounds);
    pEvents.GetTeamFastBreaks(pTeamId, t.fastBreakAttempts, t.fastBreaks, a.fastBreakAttempts,
                              a.fastBreaks);
    pEvents.GetTeamBlocks(pTeamId, t.blocks, a.blocks);
    pEvents.GetTeamAssists(pTeamId, t.assists, a.assists);
    pEvents.GetTeamSteals(pTeamId, t.steals, a.steals);
    pEvents.GetTeamTurnovers(pTeamId, t.turnovers, a.turnovers);
    pEvents.GetTeamFoulsDrawn(pTeamId, t.foulsDrawn, a.foulsDrawn);
    pEvents.GetTeamFouls(pTeamId, t.fouls, a.fouls);

    // The points as the score counts them, and the technical fouls, which
    // the log's foul count leaves out but a player's line holds. A score
    // correction is the team's own whoever it names: no player's line has it.
    for (const EventInfo& event : pEvents.Events()) {
        if (event.GetTeamId() != pTeamId) {
            continue;
        }
        // A technical foul naming player 7 adds 1 to the total alone, as that player's line
        // already has it; with a player id of -1 it goes into both lines. A ManualScore event
        // worth 2 adds 2 to both, even when it names player 7.
        const bool teamOnly =
            event.GetPlayerId() < 0 || event.GetEventType() == EventInfo::ManualScore;
        const int points = event.GetScorePoints();
        const int technical = event.GetEventType() == EventInfo::TechnicalFoul ? 1 : 0;
        a.points += points;
        a.fouls += technical;
        if (teamOnly) {
            t.points += points;
            t.fouls += technical;
        }
    }
}
