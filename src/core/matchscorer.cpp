/*
 * Turns game events into player counters, team scores, fouls and timeouts, and tracks who is on
 * court and for how long. ApplyEvent handles the numbers and ApplyLineupEvent handles periods and
 * substitutions; both work on the match record and the two player lists handed to the constructor.
 * Lineups, entry times, the pending player and the clock time are shared state, and KeepOpenStints
 * mirrors the open stints into the match record after each finished change. With an event log set,
 * scores and team fouls are recounted from it, so the log must be up to date before an event is
 * applied. RebuildFromLog restores the lineup state by replaying the current period.
 */
#include "core/matchscorer.h"

#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"

#include <algorithm>

namespace {
using CounterGetter = int (PlayerStatsInfo::*)() const;
using CounterSetter = void (PlayerStatsInfo::*)(int);

// A getter and setter pair for one player counter. Both pointers are null when an event changes no
// counter, which ApplyPlayerCounter tests before it calls through them.
struct Counter {
    CounterGetter get = nullptr;
    CounterSetter set = nullptr;
};

// The player counter an event of this type and result changes.
Counter CounterOf(int pType, int pResult) {
    // An event type without a case, such as Timeout or ManualScore, yields the empty pair: it may
    // change team values but no player counter. Getter and setter of a pair must name the same
    // counter, or taking an event back would write one counter with the value of another.
    switch (pType) {
    case EventInfo::Shot:
        switch (pResult) {
        case EventInfo::OnePointMiss:
            return {&PlayerStatsInfo::GetOnePointMiss, &PlayerStatsInfo::SetOnePointMiss};
        case EventInfo::OnePointBlocked:
            return {&PlayerStatsInfo::GetOnePointBlocked, &PlayerStatsInfo::SetOnePointBlocked};
        case EventInfo::OnePointMade:
            return {&PlayerStatsInfo::GetOnePointMade, &PlayerStatsInfo::SetOnePointMade};
        case EventInfo::TwoPointMiss:
            return {&PlayerStatsInfo::GetTwoPointMiss, &PlayerStatsInfo::SetTwoPointMiss};
        case EventInfo::TwoPointBlocked:
            return {&PlayerStatsInfo::GetTwoPointBlocked, &PlayerStatsInfo::SetTwoPointBlocked};
        case EventInfo::TwoPointMade:
            return {&PlayerStatsInfo::GetTwoPointMade, &PlayerStatsInfo::SetTwoPointMade};
        case EventInfo::ThreePointMiss:
            return {&PlayerStatsInfo::GetThreePointMiss, &PlayerStatsInfo::SetThreePointMiss};
        case EventInfo::ThreePointBlocked:
            return {&PlayerStatsInfo::GetThreePointBlocked, &PlayerStatsInfo::SetThreePointBlocked};
        case EventInfo::ThreePointMade:
            return {&PlayerStatsInfo::GetThreePointMade, &PlayerStatsInfo::SetThreePointMade};
        case EventInfo::CancelPoint:
            return {&PlayerStatsInfo::GetCancelPoint, &PlayerStatsInfo::SetCancelPoint};
        default:
            return {};
        }
    case EventInfo::Block:
        return {&PlayerStatsInfo::GetBlock, &PlayerStatsInfo::SetBlock};
    case EventInfo::Turnover:
        return {&PlayerStatsInfo::GetTurnover, &PlayerStatsInfo::SetTurnover};
    case EventInfo::Steal:
        return {&PlayerStatsInfo::GetSteal, &PlayerStatsInfo::SetSteal};
    case EventInfo::Assist:
        return {&PlayerStatsInfo::GetAssist, &PlayerStatsInfo::SetAssist};
    case EventInfo::DefensiveFoul:
        return {&PlayerStatsInfo::GetDefensiveFoul, &PlayerStatsInfo::SetDefensiveFoul};
    case EventInfo::OffensiveFoul:
        return {&PlayerStatsInfo::GetOffensiveFoul, &PlayerStatsInfo::SetOffensiveFoul};
    case EventInfo::TechnicalFoul:
        return {&PlayerStatsInfo::GetTechnicalFoul, &PlayerStatsInfo::SetTechnicalFoul};
    case EventInfo::FoulsDrawn:
        return {&PlayerStatsInfo::GetFoulsDrawn, &PlayerStatsInfo::SetFoulsDrawn};
    case EventInfo::DefensiveRebound:
        return {&PlayerStatsInfo::GetDefensiveRebound, &PlayerStatsInfo::SetDefensiveRebound};
    case EventInfo::OffensiveRebound:
        return {&PlayerStatsInfo::GetOffensiveRebound, &PlayerStatsInfo::SetOffensiveRebound};
    case EventInfo::FastBreak:
        if (pResult == EventInfo::Success) {
            return {&PlayerStatsInfo::GetFastBreakSuccess, &PlayerStatsInfo::SetFastBreakSuccess};
        }
        if (pResult == EventInfo::Failed) {
            return {&PlayerStatsInfo::GetFastBreakFailed, &PlayerStatsInfo::SetFastBreakFailed};
        }
        return {};
    case EventInfo::FreeThrow:
        switch (pResult) {
        case EventInfo::FreeThrowMiss:
            return {&PlayerStatsInfo::GetFreeThrowMiss, &PlayerStatsInfo::SetFreeThrowMiss};
        case EventInfo::FreeThrowViolation:
            return {&PlayerStatsInfo::GetFreeThrowViolation,
                    &PlayerStatsInfo::SetFreeThrowViolation};
        case EventInfo::FreeThrowMade:
            return {&PlayerStatsInfo::GetFreeThrowMade, &PlayerStatsInfo::SetFreeThrowMade};
        default:
            return {};
        }
    default:
        return {};
    }
}

// These three types count toward the team fouls, both when stepping the counter and when
// recounting the log. FoulsDrawn is left out because it belongs to the player who was fouled.
bool IsFoul(int pType) {
    return pType == EventInfo::DefensiveFoul || pType == EventInfo::OffensiveFoul ||
           pType == EventInfo::TechnicalFoul;
}

// The match record keeps each team value twice; one row per side here
// spares every rule a team-1 and a team-2 branch.
struct TeamValue {
    int (MatchInfo::*get)() const;
    void (MatchInfo::*set)(int);
};

// The accessors of one side in the match record. The getters and setters are called through the
// pointers on whichever record is at hand, so a TeamFields row holds no match data itself.
struct TeamFields {
    TeamValue score;
    TeamValue foul;
    TeamValue fullTimeout;
    TeamValue partialTimeout;
    int (MatchInfo::*getPeriodScore)(int) const;
    void (MatchInfo::*setPeriodScore)(int, int);
    QList<int> (MatchInfo::*getPeriodScoreList)() const;
    QList<int> (MatchInfo::*getOnCourtPlayers)() const;
    void (MatchInfo::*setOnCourtPlayers)(const QList<int>&);
};

const TeamFields& FieldsOf(int pSide) {
    // The rows are filled by position, so a member added to TeamFields or moved in it needs the
    // same change in both rows. Members of equal type would otherwise be swapped without a compile
    // error.
    static const TeamFields fields[2] = {
        {{&MatchInfo::GetTeam1Score, &MatchInfo::SetTeam1Score},
         {&MatchInfo::GetTeam1Foul, &MatchInfo::SetTeam1Foul},
         {&MatchInfo::GetTeam1FullTimeout, &MatchInfo::SetTeam1FullTimeout},
         {&MatchInfo::GetTeam1PartialTimeout, &MatchInfo::SetTeam1PartialTimeout},
         &MatchInfo::GetTeam1PeriodScore,
         &MatchInfo::SetTeam1PeriodScore,
         &MatchInfo::GetTeam1PeriodScoreList,
         &MatchInfo::GetTeam1OnCourtPlayers,
         &MatchInfo::SetTeam1OnCourtPlayers},
        {{&MatchInfo::GetTeam2Score, &MatchInfo::SetTeam2Score},
         {&MatchInfo::GetTeam2Foul, &MatchInfo::SetTeam2Foul},
         {&MatchInfo::GetTeam2FullTimeout, &MatchInfo::SetTeam2FullTimeout},
         {&MatchInfo::GetTeam2PartialTimeout, &MatchInfo::SetTeam2PartialTimeout},
         &MatchInfo::GetTeam2PeriodScore,
         &MatchInfo::SetTeam2PeriodScore,
         &MatchInfo::GetTeam2PeriodScoreList,
         &MatchInfo::GetTeam2OnCourtPlayers,
         &MatchInfo::SetTeam2OnCourtPlayers}};
    // Any side other than 2 gets the row of team 1, so callers with an event's team id first rule
    // out side 0.
    return fields[pSide == 2 ? 1 : 0];
}

int Get(const MatchInfo* pMatch, const TeamValue& pValue) {
    return (pMatch->*pValue.get)();
}

void Set(MatchInfo* pMatch, const TeamValue& pValue, int pNew) {
    (pMatch->*pValue.set)(pNew);
}
} // namespace

// The record, the rules and both lists are used later without a null check, so they must be valid
// for as long as events are applied. Index 0 of sides is side 1 and index 1 is side 2.
MatchScorer::MatchScorer(MatchInfo* pMatchInfo, RuleInfo* pRuleInfo,
                         PlayerStatsInfoList* pTeam1List, PlayerStatsInfoList* pTeam2List,
                         QObject* pParent)
    : QObject(pParent), matchInfo(pMatchInfo), ruleInfo(pRuleInfo) {
    sides[0].list = pTeam1List;
    sides[1].list = pTeam2List;
}

// Maps a team id to side 1 or 2, or to 0 when the team does not play in this match. Team 1 is
// tested first, so equal ids give side 1.
int MatchScorer::SideOfTeam(int pTeamId) const {
    if (pTeamId == matchInfo->GetTeam1Id()) {
        return 1;
    }
    if (pTeamId == matchInfo->GetTeam2Id()) {
        return 2;
    }
    return 0;
}

int MatchScorer::TeamIdOfSide(int pSide) const {
    return pSide == 2 ? matchInfo->GetTeam2Id() : matchInfo->GetTeam1Id();
}

PlayerStatsInfoList* MatchScorer::ListOfSide(int pSide) const {
    return SideAt(pSide).list;
}

// The reference is to the live lineup, so a caller that keeps it sees later changes. SubstituteIn
// relies on this only after it has noted who was on court.
const QList<PlayerStatsInfo>& MatchScorer::GetLineup(int pSide) const {
    return SideAt(pSide).lineup;
}

// Writing through this pointer bypasses the entry times, the on-court flags and OnLineupChanged,
// which the substitution methods otherwise keep in step with the lineup.
QList<PlayerStatsInfo>* MatchScorer::LineupOf(int pSide) {
    return &SideAt(pSide).lineup;
}

// ---- Applying events -------------------------------------------------------

void MatchScorer::ApplyEvent(const EventInfo& pEvent, int pDirection) {
    // A direction of 1 enters an event and -1 takes it back. It steps player counters and
    // timeouts; scores and team fouls use it only without a log, since with one they come from
    // what the log holds at this moment.
    ApplyPlayerCounter(pEvent, pDirection);
    ApplyTeamValues(pEvent, pDirection);
}

void MatchScorer::ApplyPlayerCounter(const EventInfo& pEvent, int pDirection) {
    const Counter counter = CounterOf(pEvent.GetEventType(), pEvent.GetEventResult());
    const int side = SideOfTeam(pEvent.GetTeamId());
    // Events without a player, such as one with player id -1, or of a team of neither side leave
    // the player lists alone. ApplyTeamValues can still act on the same event.
    if (!counter.get || pEvent.GetPlayerId() < 0 || side == 0) {
        return;
    }
    PlayerStatsInfoList* list = ListOfSide(side);
    PlayerStatsInfo stats;
    if (!list->FindByPlayerId(pEvent.GetPlayerId(), &stats)) {
        return;
    }
    (stats.*counter.set)(std::max(0, (stats.*counter.get)() + pDirection));
    // FindByPlayerId filled a local record, so the changed counter reaches the list only through
    // this write.
    list->SetPlayerStats(stats.GetPlayerId(), stats);
}

// Numbers the halves so that two periods can be compared. With 4 periods, 1 and 2 give half 1, 3
// and 4 give half 2, and overtime period 5 gives 5, a section of its own. With 2 periods each
// period is its own half. Any other count gives 0 throughout, so no half ever starts or ends.
int MatchScorer::HalfOf(int pPeriod) const {
    const int periods = ruleInfo->GetPeriodNumbers();
    if (periods == 2) {
        return pPeriod;
    }
    if (periods == 4) {
        return pPeriod <= 4 ? (pPeriod + 1) / 2 : pPeriod;
    }
    return 0;
}

// With 4 periods, period 3 starts a half (2 against 1) and period 4 does not (2 against 2). Period
// 1 does too, because period 0 works out as half 0.
bool MatchScorer::StartsHalf(int pPeriod) const {
    return HalfOf(pPeriod) != HalfOf(pPeriod - 1);
}

// Tells whether a timeout is part of the count now shown. When counts restart each half, taking
// back a timeout of period 2 during period 3 of 4 must not lower the new half's count, as
// SetPeriod already dropped it.
bool MatchScorer::TimeoutCounts(const EventInfo& pEvent) const {
    if (ruleInfo->GetResetTimeoutTimes() != ResetTimeoutTimes::EndOfHalf) {
        return true;
    }
    return HalfOf(pEvent.GetPeriod()) == HalfOf(matchInfo->GetPeriod());
}

void MatchScorer::ApplyTeamValues(const EventInfo& pEvent, int pDirection) {
    const int side = SideOfTeam(pEvent.GetTeamId());
    if (side == 0) {
        return;
    }
    const TeamFields& fields = FieldsOf(side);
    const int type = pEvent.GetEventType();
    const int result = pEvent.GetEventResult();

    if (type == EventInfo::Timeout) {
        // Only full and partial timeouts have a counter; other results of the type change nothing.
        if ((result != EventInfo::Full && result != EventInfo::Partial) || !TimeoutCounts(pEvent)) {
            return;
        }
        const TeamValue& value =
            result == EventInfo::Full ? fields.fullTimeout : fields.partialTimeout;
        Set(matchInfo, value, Get(matchInfo, value) + pDirection);
        return;
    }
    if (type == EventInfo::Shot || type == EventInfo::FreeThrow || type == EventInfo::ManualScore) {
        if (pEvent.GetScorePoints() == 0) {
            return;
        }
        // The log is replayed instead of adding the points, because a deduction may have been cut
        // off at 0 and then cannot be undone by simple arithmetic.
        if (eventLog) {
            SetScoresFromLog(side, pEvent.GetPeriod());
            return;
        }
        const int points = pEvent.GetScorePoints() * pDirection;
        const int period = pEvent.GetPeriod();
        Set(matchInfo, fields.score, Get(matchInfo, fields.score) + points);
        (matchInfo->*fields.setPeriodScore)(
            period, std::max(0, (matchInfo->*fields.getPeriodScore)(period) + points));
        return;
    }
    if (IsFoul(type)) {
        // Recounting matters once the cap is reached: with a maximum of 5 and six fouls in the
        // log, removing one still gives 5, while stepping down from the capped 5 would give 4.
        const int fouls = eventLog ? TeamFoulsInLog(pEvent.GetTeamId())
                                   : Get(matchInfo, fields.foul) + pDirection;
        // std::clamp requires the lower bound not to exceed the upper one, so the maximum in the
        // rules must not be negative.
        Set(matchInfo, fields.foul, std::clamp(fouls, 0, ruleInfo->GetMaxTeamFouls()));
    }
}

QMap<int, int> MatchScorer::PeriodScoresInLog(int pTeamId) const {
    // Replayed in log order as entry takes them: a point taken back that the
    // period does not hold (its basket removed since) takes nothing.
    QMap<int, int> scores;
    for (int i = 0; i < eventLog->Count(); ++i) {
        const EventInfo& event = eventLog->At(i);
        if (event.GetTeamId() != pTeamId) {
            continue;
        }
        const int points = event.GetScorePoints();
        if (points != 0) {
            int& score = scores[event.GetPeriod()];
            // The cut at 0 happens at each event, not on the sum, so order matters: entries of -2
            // and then +1 give 0 and then 1, where a plain sum would give -1.
            score = std::max(0, score + points);
        }
    }
    return scores;
}

// Rewrites the period scores of one side and then its total from the log. Since the total is the
// sum of the replayed periods, a deduction cut off in one period does not eat into the points of
// another.
void MatchScorer::SetScoresFromLog(int pSide, int pPeriod) {
    const TeamFields& fields = FieldsOf(pSide);
    const QMap<int, int> scores = PeriodScoresInLog(TeamIdOfSide(pSide));
    int total = 0;
    for (int score : scores) {
        total += score;
    }
    // Every period, in case one was kept wrong before; the event's own
    // period signals as it always did.
    const int last = std::max({pPeriod, scores.isEmpty() ? 0 : scores.lastKey(),
                               int((matchInfo->*fields.getPeriodScoreList)().size())});
    // The cast makes a temporary of MaxPeriod: std::min takes references, and binding one to the
    // in-class constant itself would need a separate definition of it. A period absent from the
    // map reads as 0.
    for (int period = 1; period <= std::min(last, int(MatchInfo::MaxPeriod)); ++period) {
        const int score = scores.value(period);
        if (period == pPeriod || (matchInfo->*fields.getPeriodScore)(period) != score) {
            (matchInfo->*fields.setPeriodScore)(period, score);
        }
    }
    Set(matchInfo, fields.score, total);
}

// Uses the same half or period boundaries as the resets in SetPeriod. With 4 periods and a reset
// by half, fouls of periods 3 and 4 both count while period 4 is played. It reads the current
// period from the match record, so that must be set first.
int MatchScorer::TeamFoulsInLog(int pTeamId) const {
    // The fouls since the last reset SetPeriod makes.
    const int period = matchInfo->GetPeriod();
    const bool byHalf = ruleInfo->GetResetTeamFoulsTimes() == ResetTeamFoulsTimes::EndOfHalf;
    int fouls = 0;
    for (int i = 0; i < eventLog->Count(); ++i) {
        const EventInfo& event = eventLog->At(i);
        if (event.GetTeamId() != pTeamId || !IsFoul(event.GetEventType())) {
            continue;
        }
        if (byHalf ? HalfOf(event.GetPeriod()) == HalfOf(period) : event.GetPeriod() == period) {
            ++fouls;
        }
    }
    return fouls;
}

// Tells beforehand whether a deduction exceeds what the period or the total holds. Such an event
// cannot be reversed by adding its points back: a period score of 1 with -2 applied becomes 0, and
// adding 2 would give 2 instead of 1. Positive points never clamp.
bool MatchScorer::ApplyWouldClamp(const EventInfo& pEvent) const {
    const int type = pEvent.GetEventType();
    if (type != EventInfo::Shot && type != EventInfo::FreeThrow && type != EventInfo::ManualScore) {
        return false;
    }
    const int points = pEvent.GetScorePoints();
    const int side = SideOfTeam(pEvent.GetTeamId());
    if (points >= 0 || side == 0) {
        return false;
    }
    const TeamFields& fields = FieldsOf(side);
    return (matchInfo->*fields.getPeriodScore)(pEvent.GetPeriod()) < -points ||
           Get(matchInfo, fields.score) < -points;
}

// The area only selects which standard value of the rules applies; the result follows that value.
// With a second standard value of 2, a basket made from the three-point area is TwoPointMade.
int MatchScorer::ShotResult(bool pIsInThreePointArea, bool pIsMade) const {
    if (pIsInThreePointArea) {
        if (ruleInfo->GetStandardPoint2() == 2) {
            return pIsMade ? EventInfo::TwoPointMade : EventInfo::TwoPointMiss;
        }
        if (ruleInfo->GetStandardPoint2() == 3) {
            return pIsMade ? EventInfo::ThreePointMade : EventInfo::ThreePointMiss;
        }
        // -1 means that the rules' value for this area has no matching shot result, so callers
        // must check for it before using the result.
        return -1;
    }
    if (pIsMade) {
        if (ruleInfo->GetStandardPoint1() == 1) {
            return EventInfo::OnePointMade;
        }
        if (ruleInfo->GetStandardPoint1() == 2) {
            return EventInfo::TwoPointMade;
        }
        return -1;
    }
    return ruleInfo->GetStandardPoint1() == 1 ? EventInfo::OnePointMiss : EventInfo::TwoPointMiss;
}

// Other event types are ignored here. Out and In work as a pair: Out only notes the player, and
// the lineup changes when the following In reaches SubstituteIn, so the two must be applied in
// that order.
void MatchScorer::ApplyLineupEvent(const EventInfo& pEvent) {
    if (pEvent.GetEventType() == EventInfo::StartPeriod) {
        SetPeriod(pEvent.GetPeriod());
    } else if (pEvent.GetEventType() == EventInfo::Substitution) {
        if (pEvent.GetEventResult() == EventInfo::Out) {
            // The "In" that follows swaps this player out.
            pendingPlayer = pEvent.GetPlayerId();
        } else if (pEvent.GetEventResult() == EventInfo::InStarter ||
                   pEvent.GetEventResult() == EventInfo::In) {
            SubstituteIn(pEvent.GetTeamId(), pEvent.GetPlayerId());
        }
    }
}

// ---- Periods, lineups and time on court ------------------------------------

int MatchScorer::IndexOfOnCourtPlayer(const QList<PlayerStatsInfo>& pLineup, int pPlayerId) {
    for (int i = 0; i < pLineup.size(); ++i) {
        if (pLineup.at(i).GetPlayerId() == pPlayerId) {
            return i;
        }
    }
    return -1;
}

void MatchScorer::AccumulateOnCourtTime(int pTeamId, int pPlayerId, int pNow) {
    CloseStint(pTeamId, pPlayerId, pNow);
    KeepOpenStints();
}

// Adds the open stint to the player's stored time and removes the entry time, so a second call
// adds nothing. It does not update the stored stints; callers do that with KeepOpenStints once all
// their changes are made.
void MatchScorer::CloseStint(int pTeamId, int pPlayerId, int pNow) {
    const auto entry = entryTimes.constFind(pPlayerId);
    if (entry == entryTimes.constEnd()) {
        return;
    }
    // The clock counts down: the stint is entry minus now.
    const int delta = std::max(0, entry.value() - pNow);
    const int side = SideOfTeam(pTeamId);
    PlayerStatsInfo stats;
    // During a rebuild the replayed stints are already part of the stored time, so adding them
    // again would count them twice. The entry time is still removed below.
    if (!rebuilding && side != 0 && ListOfSide(side)->FindByPlayerId(pPlayerId, &stats)) {
        stats.SetOnCourtTime(stats.GetOnCourtTime() + delta);
        ListOfSide(side)->SetPlayerStats(pPlayerId, stats);
    }
    entryTimes.remove(pPlayerId);
}

// Closes the stints as if the clock had run out. The lineups stay as they are, so KeepOpenStints
// then stores each player with -1, which RebuildFromLog reads as having no open stint.
void MatchScorer::AccumulateAllOnCourtTime() {
    for (int side : {1, 2}) {
        for (const PlayerStatsInfo& player : GetLineup(side)) {
            CloseStint(TeamIdOfSide(side), player.GetPlayerId(), 0);
        }
    }
    entryTimes.clear();
    KeepOpenStints();
}

void MatchScorer::CountOpenStints() {
    for (int side : {1, 2}) {
        for (const PlayerStatsInfo& player : GetLineup(side)) {
            const int playerId = player.GetPlayerId();
            // Brings stored time up to the clock without anyone leaving: a stint open since 300 at
            // clock 240 adds 60 and restarts at 240. Players without an entry time fall back to
            // the clock time and are skipped, so none is opened for them.
            if (entryTimes.value(playerId, clockTime) > clockTime) {
                CloseStint(TeamIdOfSide(side), playerId, clockTime);
                entryTimes.insert(playerId, clockTime);
            }
        }
    }
    KeepOpenStints();
}

void MatchScorer::KeepOpenStints() {
    // The intermediate lineups of a replay must not overwrite the stored stints; RebuildFromLog
    // calls this again when it is done.
    if (rebuilding) {
        return;
    }
    for (int side : {1, 2}) {
        QList<int> stints;
        for (const PlayerStatsInfo& player : GetLineup(side)) {
            // The list is flat, id and entry time in turn: player 7 on court since 300 and player
            // 9 without an open stint give 7, 300, 9, -1.
            stints << player.GetPlayerId() << entryTimes.value(player.GetPlayerId(), -1);
        }
        const TeamFields& fields = FieldsOf(side);
        if ((matchInfo->*fields.getOnCourtPlayers)() != stints) {
            (matchInfo->*fields.setOnCourtPlayers)(stints);
        }
    }
}

void MatchScorer::SetPeriod(int pPeriod) {
    if (pPeriod != matchInfo->GetPeriod()) {
        // Stints close at the clock time of the change: a player seated
        // during the break has played nothing of the period yet.
        for (int side : {1, 2}) {
            for (const PlayerStatsInfo& player : GetLineup(side)) {
                CloseStint(TeamIdOfSide(side), player.GetPlayerId(), clockTime);
            }
        }
        entryTimes.clear();
        for (int side : {1, 2}) {
            SideAt(side).lineup.clear();
            emit OnLineupChanged(side);
        }
        KeepOpenStints();

        // The period changes only after the stints are closed, and the resets come after it, since
        // they depend on which period begins.
        matchInfo->SetPeriod(pPeriod);
        const int period = matchInfo->GetPeriod();
        const int resetFouls = ruleInfo->GetResetTeamFoulsTimes();
        const bool halfStarts = StartsHalf(period);
        for (int side : {1, 2}) {
            const TeamFields& fields = FieldsOf(side);
            if (resetFouls == ResetTeamFoulsTimes::EndOfPeriod ||
                (halfStarts && resetFouls == ResetTeamFoulsTimes::EndOfHalf)) {
                Set(matchInfo, fields.foul, 0);
            }
            if (halfStarts && ruleInfo->GetResetTimeoutTimes() == ResetTimeoutTimes::EndOfHalf) {
                Set(matchInfo, fields.fullTimeout, 0);
                Set(matchInfo, fields.partialTimeout, 0);
            }
        }
    }
    // This is emitted even when the period is already the current one; the lineups and counters
    // are then left untouched.
    emit OnPeriodSet(matchInfo->GetPeriod());
}

void MatchScorer::Enter(int pSide, int pPlayerId) {
    PlayerStatsInfo stats;
    if (!ListOfSide(pSide)->FindByPlayerId(pPlayerId, &stats)) {
        return;
    }
    // The lineup holds a copy taken at entry. Its counters do not follow later writes to the
    // player list, so only the player id should be relied on; current figures come from the list.
    SideAt(pSide).lineup.append(stats);
    // An entry time that is already open is kept, so a stint in progress does not lose its earlier
    // part.
    if (!entryTimes.contains(pPlayerId)) {
        entryTimes.insert(pPlayerId, clockTime);
    }
}

void MatchScorer::Leave(int pSide, int pPlayerId) {
    QList<PlayerStatsInfo>& lineup = SideAt(pSide).lineup;
    const int index = IndexOfOnCourtPlayer(lineup, pPlayerId);
    if (index >= 0) {
        lineup.removeAt(index);
    }
    CloseStint(TeamIdOfSide(pSide), pPlayerId, clockTime);
}

void MatchScorer::UpdateOnCourtFlags(int pSide) {
    PlayerStatsInfoList* list = ListOfSide(pSide);
    const QList<PlayerStatsInfo>& lineup = GetLineup(pSide);
    for (int i = 0; i < list->Count(); ++i) {
        PlayerStatsInfo stats = list->At(i);
        const bool onCourt = IndexOfOnCourtPlayer(lineup, stats.GetPlayerId()) >= 0;
        if (stats.GetIsOnCourt() != onCourt) {
            stats.SetIsOnCourt(onCourt);
            list->SetPlayerStats(stats.GetPlayerId(), stats);
        }
    }
}

void MatchScorer::SetPendingPlayer(int pPlayerId) {
    pendingPlayer = pPlayerId;
    emit OnPendingPlayerChanged(pendingPlayer);
}

void MatchScorer::SubstituteIn(int pTeamId, int pPlayerId) {
    // A team of neither side is handled as team 2, as it always was.
    const int side = SideOfTeam(pTeamId) == 1 ? 1 : 2;
    const QList<PlayerStatsInfo>& lineup = GetLineup(side);
    PlayerStatsInfoList* list = ListOfSide(side);
    const bool playerOnCourt = IndexOfOnCourtPlayer(lineup, pPlayerId) >= 0;
    const bool pendingOnCourt = IndexOfOnCourtPlayer(lineup, pendingPlayer) >= 0;
    int pending = pendingPlayer;

    if (lineup.size() < ruleInfo->GetPlayerNumbers() && !playerOnCourt) {
        // Checked first: a player who cannot come on must not send the
        // pending one to the bench.
        if (list->IndexOfPlayer(pPlayerId) < 0) {
            emit OnPlayerStatsMissing(pTeamId, pPlayerId);
            return;
        }
        // With a free place but the noted player on court, the new one replaces him and the lineup
        // keeps its size; otherwise it grows by one.
        if (pendingOnCourt) {
            Leave(side, pendingPlayer);
        }
        Enter(side, pPlayerId);
        emit OnLineupChanged(side);
        pending = -1;
    } else if (list->IndexOfPlayer(pendingPlayer) < 0) {
        pending = pPlayerId;
    } else if (playerOnCourt != pendingOnCourt) {
        if (list->IndexOfPlayer(pPlayerId) < 0) {
            emit OnPlayerStatsMissing(pTeamId, pPlayerId);
            return;
        }
        Leave(side, playerOnCourt ? pPlayerId : pendingPlayer);
        Enter(side, playerOnCourt ? pendingPlayer : pPlayerId);
        emit OnLineupChanged(side);
        pending = -1;
    } else {
        // Both are on court or both on the bench, so no swap is possible. Choosing the same player
        // twice drops the choice; a different one becomes the new pending player.
        pending = pendingPlayer == pPlayerId ? -1 : pPlayerId;
    }
    SetPendingPlayer(pending);
    UpdateOnCourtFlags(side);
    KeepOpenStints();
}

// Makes the same decisions as SubstituteIn but leaves the lineup alone and returns the steps to
// record as events. An empty result means that the choice only changed the pending player or could
// not be used. The cases must stay in line with SubstituteIn, or applying the events would give
// another lineup.
QList<MatchScorer::Substitution> MatchScorer::SubstitutionsFor(int pTeamId, int pPlayerId) {
    const int side = SideOfTeam(pTeamId);
    if (side == 0) {
        return {};
    }
    const QList<PlayerStatsInfo>& lineup = GetLineup(side);
    PlayerStatsInfoList* list = ListOfSide(side);
    const bool clickedOnCourt = IndexOfOnCourtPlayer(lineup, pPlayerId) >= 0;
    const bool pendingOnCourt = IndexOfOnCourtPlayer(lineup, pendingPlayer) >= 0;

    if (lineup.size() < ruleInfo->GetPlayerNumbers() && !clickedOnCourt) {
        if (list->IndexOfPlayer(pPlayerId) < 0) {
            emit OnPlayerStatsMissing(pTeamId, pPlayerId);
            return {};
        }
        // The lineup follows from applying these events.
        QList<Substitution> steps;
        if (pendingOnCourt) {
            steps.append({pendingPlayer, EventInfo::Out});
        }
        steps.append({pPlayerId, EventInfo::InStarter});
        return steps;
    }
    if (list->IndexOfPlayer(pendingPlayer) < 0) {
        SetPendingPlayer(pPlayerId);
        return {};
    }
    if (clickedOnCourt != pendingOnCourt) {
        const int out = clickedOnCourt ? pPlayerId : pendingPlayer;
        const int in = clickedOnCourt ? pendingPlayer : pPlayerId;
        return {{out, EventInfo::Out}, {in, EventInfo::In}};
    }
    SetPendingPlayer(pendingPlayer == pPlayerId ? -1 : pPlayerId);
    return {};
}

// Covers the lineups, entry times and pending player. The clock time, the player counters and the
// team values are not part of the state.
MatchScorer::State MatchScorer::SaveState() const {
    State state;
    state.lineups[0] = sides[0].lineup;
    state.lineups[1] = sides[1].lineup;
    state.entryTimes = entryTimes;
    state.pendingPlayer = pendingPlayer;
    return state;
}

void MatchScorer::RestoreState(const State& pState) {
    sides[0].lineup = pState.lineups[0];
    sides[1].lineup = pState.lineups[1];
    entryTimes = pState.entryTimes;
    for (int side : {1, 2}) {
        emit OnLineupChanged(side);
    }
    SetPendingPlayer(pState.pendingPlayer);
    KeepOpenStints();
}

// Rebuilds the lineups of the current period from its substitutions. A value of 0 or more opens
// all stints from that clock time; a negative one takes them from the match record. Returns the
// clock time to resume from, or -1 without a log or any known time.
int MatchScorer::RebuildFromLog(int pOpenStintsFrom) {
    if (!eventLog) {
        return -1;
    }
    const int period = matchInfo->GetPeriod();
    // Where the stored time on court stops, read before the replay moves it.
    QMap<int, int> storedStints;
    if (pOpenStintsFrom < 0) {
        for (int side : {1, 2}) {
            const QList<int> stints = (matchInfo->*FieldsOf(side).getOnCourtPlayers)();
            for (int i = 0; i + 1 < stints.size(); i += 2) {
                storedStints.insert(stints.at(i), stints.at(i + 1));
            }
        }
    }
    entryTimes.clear();
    sides[0].lineup.clear();
    sides[1].lineup.clear();
    pendingPlayer = -1;
    int first = 0;
    for (int i = 0; i < eventLog->Count(); ++i) {
        const EventInfo& event = eventLog->At(i);
        if (event.GetEventType() == EventInfo::StartPeriod && event.GetPeriod() == period) {
            // The last matching StartPeriod wins, so substitutions recorded before a repeated
            // start are not replayed.
            first = i + 1;
        }
    }
    int newest = -1;
    rebuilding = true;
    for (int i = first; i < eventLog->Count(); ++i) {
        const EventInfo& event = eventLog->At(i);
        if (event.GetPeriod() != period || event.GetEventType() == EventInfo::StartPeriod) {
            continue;
        }
        newest = event.GetPeriodTime();
        // Each substitution is replayed at its own clock time, because Enter uses clockTime as the
        // entry time. Events of other types also move the clock, so it ends at the newest event of
        // the period.
        clockTime = newest;
        if (event.GetEventType() == EventInfo::Substitution) {
            ApplyLineupEvent(event);
        }
    }
    rebuilding = false;
    int resumeAt = newest;
    for (int side : {1, 2}) {
        for (const PlayerStatsInfo& player : GetLineup(side)) {
            const int playerId = player.GetPlayerId();
            if (pOpenStintsFrom >= 0) {
                entryTimes.insert(playerId, pOpenStintsFrom);
            } else if (storedStints.contains(playerId)) {
                // Counted up to there when the match was stored: the clock
                // goes on from where it stood then, at the latest.
                const int from = storedStints.value(playerId);
                if (from < 0) {
                    entryTimes.remove(playerId);
                } else {
                    entryTimes.insert(playerId, from);
                    // The clock counts down, so the smaller value is the later moment: a newest
                    // event at 300 and a stint stored at 250 resume at 250. Resuming at 300 would
                    // make the clock run again through time already counted.
                    resumeAt = resumeAt < 0 ? from : std::min(resumeAt, from);
                }
            }
        }
    }
    if (resumeAt >= 0) {
        clockTime = resumeAt;
    }
    for (int side : {1, 2}) {
        UpdateOnCourtFlags(side);
        emit OnLineupChanged(side);
    }
    SetPendingPlayer(-1);
    KeepOpenStints();
    return resumeAt;
}

// Undoes a period start whose event has already been taken out of the log, and returns false if
// nothing was stepped back. Period 1 has no period to return to.
bool MatchScorer::StepBackPeriod(const EventInfo& pRemovedEvent) {
    const int period = pRemovedEvent.GetPeriod();
    if (!eventLog || pRemovedEvent.GetEventType() != EventInfo::StartPeriod ||
        period != matchInfo->GetPeriod() || period <= 1) {
        return false;
    }
    for (int i = 0; i < eventLog->Count(); ++i) {
        const EventInfo& event = eventLog->At(i);
        // Only the newest step: anything recorded in that period since keeps it.
        if (event.GetPeriod() >= period) {
            return false;
        }
    }
    // Set directly on the record, since the SetPeriod of this class would treat it as a new period
    // and zero the counters. It has to come before the recounts, which compare events with the
    // record's period.
    matchInfo->SetPeriod(period - 1);
    const bool byHalf = ruleInfo->GetResetTimeoutTimes() == ResetTimeoutTimes::EndOfHalf;
    int endTime = -1;
    for (int side : {1, 2}) {
        const TeamFields& fields = FieldsOf(side);
        const int teamId = TeamIdOfSide(side);
        Set(matchInfo, fields.foul,
            std::clamp(TeamFoulsInLog(teamId), 0, ruleInfo->GetMaxTeamFouls()));
        // Timeouts are recounted only when they restart by half. Otherwise starting the period did
        // not reset them, and the current counts still hold.
        if (byHalf) {
            int full = 0;
            int partial = 0;
            for (int i = 0; i < eventLog->Count(); ++i) {
                const EventInfo& event = eventLog->At(i);
                if (event.GetTeamId() == teamId && event.GetEventType() == EventInfo::Timeout &&
                    TimeoutCounts(event)) {
                    full += event.GetEventResult() == EventInfo::Full ? 1 : 0;
                    partial += event.GetEventResult() == EventInfo::Partial ? 1 : 0;
                }
            }
            Set(matchInfo, fields.fullTimeout, full);
            Set(matchInfo, fields.partialTimeout, partial);
        }
    }
    for (int i = 0; i < eventLog->Count(); ++i) {
        const EventInfo& event = eventLog->At(i);
        if (event.GetEventType() == EventInfo::EndPeriod && event.GetPeriod() == period - 1) {
            endTime = event.GetPeriodTime();
        }
    }
    // The stints of the period were closed at its end: they go on from there.
    const int newest = RebuildFromLog(std::max(endTime, 0));
    // RebuildFromLog left the clock at the newest event, so the end time is set again here;
    // without an EndPeriod event the newest event's time is used, or 0 if there is none.
    clockTime = endTime >= 0 ? endTime : std::max(newest, 0);
    return true;
}
