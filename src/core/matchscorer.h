#ifndef QUORRAL_MATCHSCORER_H
#define QUORRAL_MATCHSCORER_H

#include "core/eventinfo.h"
#include "core/playerstatsinfo.h"

#include <QList>
#include <QMap>
#include <QObject>

class EventInfoList;
class MatchInfo;
class RuleInfo;
class PlayerStatsInfoList;

// The match as the events make it, without a window: applies and reverts
// events on the match record and both teams' statistics, and keeps the
// lineups and the time on court. Sides are 1 (team 1) and 2 (team 2); 0 is
// a team of neither side. Every change goes through the records' setters, so
// their OnModified signals tell the store and the screen.
class MatchScorer : public QObject {
    Q_OBJECT
public:
    MatchScorer(MatchInfo* pMatchInfo, RuleInfo* pRuleInfo, PlayerStatsInfoList* pTeam1List,
                PlayerStatsInfoList* pTeam2List, QObject* pParent = nullptr);

    int SideOfTeam(int pTeamId) const;
    int TeamIdOfSide(int pSide) const;
    PlayerStatsInfoList* ListOfSide(int pSide) const;

    // pDirection +1 applies, -1 reverts: counters never go below zero and
    // the team fouls stop at the rule's limit. With the log set, the team
    // fouls and the scores are counted from it (the log already holds the
    // change), so whatever is removed, in whatever order, they stay what the
    // remaining events give.
    void ApplyEvent(const EventInfo& pEvent, int pDirection);
    void SetEventLog(const EventInfoList* pEventInfoList) { eventLog = pEventInfoList; }
    // True when applying would be cut at zero: a point taken back that the
    // team does not have in that period. Such an event is not recorded, so
    // removing any event undoes exactly what appending it did.
    bool ApplyWouldClamp(const EventInfo& pEvent) const;
    // What a period start or a substitution moves beyond the figures.
    void ApplyLineupEvent(const EventInfo& pEvent);
    // Under "reset at the end of the half", a timeout of an earlier half no
    // longer counts.
    bool TimeoutCounts(const EventInfo& pEvent) const;
    // The half a period belongs to (an overtime is a half of its own); all
    // periods are one half when the rule has neither two nor four periods.
    int HalfOf(int pPeriod) const;
    bool StartsHalf(int pPeriod) const;

    // The result of a court click under the rule's standard points: inside
    // or outside the line, made or missed; -1 when the rule gives none.
    int ShotResult(bool pIsInThreePointArea, bool pIsMade) const;

    // Closes every stint at the clock time, empties the lineups and resets
    // what the rule resets; always ends with OnPeriodSet.
    void SetPeriod(int pPeriod);
    // The click on a player button, applied: fills a free place, or swaps
    // the pending player, or makes this one pending.
    void SubstituteIn(int pTeamId, int pPlayerId);
    void AccumulateOnCourtTime(int pTeamId, int pPlayerId, int pNow);
    void AccumulateAllOnCourtTime();
    // Adds every open stint up to the clock time to its player's time on
    // court; the stints go on from there. Reports and the store call it, so
    // that they show the running period's minutes.
    void CountOpenStints();
    static int IndexOfOnCourtPlayer(const QList<PlayerStatsInfo>& pLineup, int pPlayerId);

    // The substitution events a click on a player button asks for, in the
    // order they are to be appended; empty when the click only changes the
    // pending player (or names a player without statistics).
    struct Substitution {
        int playerId;
        int result;
    };
    QList<Substitution> SubstitutionsFor(int pTeamId, int pPlayerId);

    // Rebuilds both lineups of the current period from the log (set with
    // SetEventLog): its starters and substitutions, with the entry times
    // they were made at, or all at pOpenStintsFrom when that is not -1 (the
    // stints were closed there already). Without pOpenStintsFrom, a stint
    // the stored match had counted goes on from where it was counted. The
    // figures stay; the clock time becomes that of the period's newest
    // event, or the earlier time the stints were counted to, which is
    // returned (-1 when the period has neither).
    int RebuildFromLog(int pOpenStintsFrom = -1);
    // Removing the newest period start returns to the period before: its
    // team fouls and timeouts counted from the log, its lineups, and the
    // clock time of its end. False (and nothing changed) for any other event.
    bool StepBackPeriod(const EventInfo& pRemovedEvent);

    // What the scorer keeps beyond the records, to put back after an action
    // that could not be stored.
    struct State {
        QList<PlayerStatsInfo> lineups[2];
        QMap<int, int> entryTimes;
        int pendingPlayer = -1;
    };
    State SaveState() const;
    void RestoreState(const State& pState);

    int GetClockTime() const { return clockTime; }
    void SetClockTime(int pTenths) { clockTime = pTenths; }
    int GetPendingPlayer() const { return pendingPlayer; }
    const QList<PlayerStatsInfo>& GetLineup(int pSide) const;
    // The team buttons read the lineup they are shown through this.
    QList<PlayerStatsInfo>* LineupOf(int pSide);
    QMap<int, int> GetEntryTimes() const { return entryTimes; }

signals:
    void OnLineupChanged(int pSide);
    void OnPendingPlayerChanged(int pPlayerId);
    void OnPeriodSet(int pPeriod);
    void OnPlayerStatsMissing(int pTeamId, int pPlayerId);

private:
    struct Side {
        PlayerStatsInfoList* list = nullptr;
        QList<PlayerStatsInfo> lineup;
    };

    Side& SideAt(int pSide) { return sides[pSide == 2 ? 1 : 0]; }
    const Side& SideAt(int pSide) const { return sides[pSide == 2 ? 1 : 0]; }
    void ApplyPlayerCounter(const EventInfo& pEvent, int pDirection);
    void ApplyTeamValues(const EventInfo& pEvent, int pDirection);
    int TeamFoulsInLog(int pTeamId) const;
    void CloseStint(int pTeamId, int pPlayerId, int pNow);
    // Mirrors the lineups and their entry times into the match record,
    // which stores them with the time on court they belong to.
    void KeepOpenStints();
    // Each period's points of the team as its events give them.
    QMap<int, int> PeriodScoresInLog(int pTeamId) const;
    void SetScoresFromLog(int pSide, int pPeriod);
    void Enter(int pSide, int pPlayerId);
    void Leave(int pSide, int pPlayerId);
    void UpdateOnCourtFlags(int pSide);
    void SetPendingPlayer(int pPlayerId);

    MatchInfo* matchInfo = nullptr;
    RuleInfo* ruleInfo = nullptr;
    const EventInfoList* eventLog = nullptr;
    Side sides[2];
    int clockTime = 0;
    int pendingPlayer = -1;
    // Replaying the log adds no time on court: the rows hold it already.
    bool rebuilding = false;
    // Clock time at which each player on court came on (player ids are
    // unique across both teams).
    QMap<int, int> entryTimes;
};

#endif
