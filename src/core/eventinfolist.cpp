/*
 * Keeps one match's event log in memory in step with its database rows and derives team and player
 * figures from it. A change runs in a fixed order: guard, write scope, database write, list,
 * journal note, signal, commit. Signalling before the commit lets receivers on direct connections
 * write inside the same transaction. If that commit fails, the list is put back and the opposite
 * signal sent. The figures are counted afresh from the log on each call, mostly through WalkTeam
 * and AddTo, which split them into a team-only part and a total.
 */
#include "core/eventinfolist.h"

#include "core/db.h"

namespace {
// Calls add(event, teamOnly) for every event of the team, in log order.
template <typename Add> void WalkTeam(const QList<EventInfo>& events, int teamId, Add add) {
    for (const EventInfo& event : events) {
        if (event.GetTeamId() == teamId) {
            // A negative player id, which is also the default of a record, marks an event booked
            // on the team and not on one player.
            add(event, event.GetPlayerId() < 0);
        }
    }
}

// The team figure is a subset of the total, so what the players did is total minus team. Three
// events, one of them without a player, give team 1 and total 3.
void AddTo(bool teamOnly, int weight, int& teamFigure, int& totalFigure) {
    totalFigure += weight;
    if (teamOnly) {
        teamFigure += weight;
    }
}

// Attempts and made of one shot kind: results first..last of the type, made
// with madeResult.
void CountShots(const QList<EventInfo>& events, int teamId, int type, int first, int last,
                int madeResult, int& teamAttempts, int& teamMade, int& totalAttempts,
                int& totalMade) {
    // The results are only ever added to after this, so they must start at zero; the caller's old
    // values are lost. The four references must name different variables.
    teamAttempts = teamMade = totalAttempts = totalMade = 0;
    WalkTeam(events, teamId, [&](const EventInfo& event, bool teamOnly) {
        const int result = event.GetEventResult();
        // The range test relies on the results of a shot kind being consecutive in EventResult.
        // Two-pointers are 9 to 11, so a miss, a blocked shot and a made one all count as
        // attempts, while CancelPoint (15) lies outside every range passed in here.
        if (event.GetEventType() != type || result < first || result > last) {
            return;
        }
        AddTo(teamOnly, 1, teamAttempts, totalAttempts);
        if (result == madeResult) {
            AddTo(teamOnly, 1, teamMade, totalMade);
        }
    });
}

// Events of one type, any result.
void CountType(const QList<EventInfo>& events, int teamId, int type, int& teamCount,
               int& totalCount) {
    teamCount = totalCount = 0;
    WalkTeam(events, teamId, [&](const EventInfo& event, bool teamOnly) {
        if (event.GetEventType() == type) {
            AddTo(teamOnly, 1, teamCount, totalCount);
        }
    });
}

// The points an event gives the team it is recorded for, as plus/minus
// counts them: a one-point field goal counts nothing there.
int PlusMinusPoints(const EventInfo& event) {
    if (event.GetEventType() == EventInfo::Shot &&
        event.GetEventResult() == EventInfo::OnePointMade) {
        return 0;
    }
    return event.GetScorePoints();
}
} // namespace

EventInfoList::EventInfoList() : QObject(nullptr) {
    // The signals carry EventInfo arguments, and a queued connection can deliver them only if the
    // meta-type is registered.
    EventInfo::RegisterMetaType();
}

// Rows are read into a local list first, so a failed load leaves the held events as they were. A
// second load of the same match would append its events again.
bool EventInfoList::Load(int matchId) {
    QList<EventInfo> loaded;
    if (!EventInfo::LoadAll(matchId, &loaded)) {
        return false;
    }
    if (events.isEmpty()) {
        events = std::move(loaded);
    } else {
        events.append(loaded);
    }
    return true;
}

EventInfo EventInfoList::AppendEvent(int matchId, int period, int periodTime, int teamId,
                                     int playerId, int eventType, int eventResult, int shotCourt,
                                     int shotPositionX, int shotPositionY) {
    EventInfo event;
    event.SetMatchId(matchId);
    event.SetPeriod(period);
    event.SetPeriodTime(periodTime);
    event.SetTeamId(teamId);
    event.SetPlayerId(playerId);
    event.SetEventType(eventType);
    event.SetEventResult(eventResult);
    event.SetShotCourt(shotCourt);
    event.SetShotPositionX(shotPositionX);
    event.SetShotPositionY(shotPositionY);
    // The guard is created before the scope and so is released after it: the scope has committed
    // or rolled back by the time the guard ends.
    const std::shared_ptr<void> guard = GuardChange();
    DbWriteScope scope;
    // The inserted record already holds every stored value: no read-back.
    if (!event.Insert()) {
        // Nothing has been added or signalled yet, and leaving here lets the scope roll back the
        // transaction it opened.
        return EventInfo();
    }
    events.append(event);
    // Undoing an append needs only the index, so a default record stands in for the original.
    Note(Change::Appended, Count() - 1, EventInfo());
    emit OnEventAppended(Count() - 1);
    if (!scope.Commit()) {
        // Receivers revert what they applied; the id may be handed out again.
        const int index = Count() - 1;
        events.removeAt(index);
        emit OnEventRemoved(index, event);
        return EventInfo();
    }
    return event;
}

// Changes the row first and the list entry second, so every refusal up to the row check leaves the
// list unchanged and sends no signal.
bool EventInfoList::ModifyEvent(int index, const EventInfo& event) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    // Another row's id would overwrite that row and leave this entry stale.
    if (event.GetEventId() != events.at(index).GetEventId()) {
        return false;
    }
    // A copy, not a reference: the entry is overwritten below, while the old values are still
    // needed for the journal, the signal and the undo.
    const EventInfo previous = events.at(index);
    EventInfo stored = event;
    const std::shared_ptr<void> guard = GuardChange();
    DbWriteScope scope;
    bool rowFound = false;
    // A row deleted meanwhile is missing, not modified.
    if (!stored.Update(&rowFound)) {
        return false;
    }
    if (!rowFound) {
        return false;
    }
    events[index] = stored;
    Note(Change::Modified, index, previous);
    emit OnEventModified(index, previous);
    // Inside an outer transaction this scope owns nothing and Commit returns true. A later failure
    // of the outer commit is then undone through the journal, not here.
    if (!scope.Commit()) {
        events[index] = previous;
        emit OnEventModified(index, stored);
        return false;
    }
    return true;
}

bool EventInfoList::RemoveEvent(int index) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    // Copied because removeAt destroys the entry, whose values are still needed for the delete,
    // the signal and a possible reinsertion.
    const EventInfo removed = events.at(index);
    const std::shared_ptr<void> guard = GuardChange();
    DbWriteScope scope;
    if (!EventInfo::Delete(removed.GetEventId())) {
        return false;
    }
    events.removeAt(index);
    Note(Change::Removed, index, removed);
    emit OnEventRemoved(index, removed);
    if (!scope.Commit()) {
        events.insert(index, removed);
        // The event returns to its old place, so the index sent with OnEventAppended need not be
        // the last one. Receivers must use the index and not assume the end of the log.
        emit OnEventAppended(index);
        return false;
    }
    return true;
}

// Starting again while a journal is running drops what it held, so earlier changes can no longer
// be undone.
void EventInfoList::StartJournal() {
    journaling = true;
    journal.clear();
}

void EventInfoList::StopJournal() {
    journaling = false;
    journal.clear();
}

void EventInfoList::Note(Change::Kind pKind, int pIndex, const EventInfo& pOriginal) {
    if (journaling) {
        journal.append(Change{pKind, pIndex, pOriginal});
    }
}

// Restores only the list; the database rows are left to the transaction's rollback. Each index is
// valid only for the list as it stood at that change, hence newest first. With A, B, C, removing
// index 0 and appending D notes "removed 0, appended 2". Backwards, D leaves index 2 and A returns
// to 0; forwards, removing index 2 would take out C.
void EventInfoList::RollBackJournal() {
    for (qsizetype i = journal.size() - 1; i >= 0; --i) {
        const Change& change = journal.at(i);
        switch (change.kind) {
        case Change::Appended:
            events.removeAt(change.index);
            break;
        case Change::Modified:
            events[change.index] = change.original;
            break;
        case Change::Removed:
            events.insert(change.index, change.original);
            break;
        }
    }
    // The journal ends before the signal, so changes made by a receiver are not noted in it.
    StopJournal();
    emit OnEventsReset();
}

// Replays the log in order, counting points only while the player is on court. After the player's
// In, a made two-pointer of teamId and a three-pointer of the other team give 2 - 3 = -1.
int EventInfoList::GetPlusMinus(int teamId, int playerId) const {
    bool onCourt = false;
    int sum = 0;
    for (const EventInfo& event : events) {
        const int type = event.GetEventType();
        const int result = event.GetEventResult();
        if (event.GetPlayerId() == playerId && type == EventInfo::Substitution &&
            result >= EventInfo::InStarter && result <= EventInfo::Out) {
            // InStarter and In both put the player on court. Substitutions of other players fall
            // through and add whatever points the event carries.
            onCourt = result != EventInfo::Out;
            continue;
        }
        // The live screen empties both lineups at a period change without
        // recording Out events; the players come back with their next In.
        if (type == EventInfo::StartPeriod) {
            onCourt = false;
            continue;
        }
        if (onCourt) {
            const int points = PlusMinusPoints(event);
            sum += event.GetTeamId() == teamId ? points : -points;
        }
    }
    return sum;
}

QString EventInfoList::GetPlusMinusText(int teamId, int playerId) const {
    const int value = GetPlusMinus(teamId, playerId);
    // Only a positive value needs a sign added: 5 becomes "+5", 0 stays "0", and a negative number
    // brings its own minus.
    return value > 0 ? QStringLiteral("+") + QString::number(value) : QString::number(value);
}

// Counts made two- and three-pointers and corrections; one-point shots and free throws add nothing
// here. A player's three-pointer and a two-pointer without a player give team 2 and total 5.
void EventInfoList::GetTeamPoints(int teamId, int& teamPoints, int& totalPoints) const {
    teamPoints = totalPoints = 0;
    WalkTeam(events, teamId, [&](const EventInfo& event, bool teamOnly) {
        const int result = event.GetEventResult();
        if (event.GetEventType() == EventInfo::Shot) {
            if (result == EventInfo::TwoPointMade) {
                AddTo(teamOnly, 2, teamPoints, totalPoints);
            } else if (result == EventInfo::ThreePointMade) {
                AddTo(teamOnly, 3, teamPoints, totalPoints);
            }
        } else if (event.GetEventType() == EventInfo::ManualScore) {
            // Corrections are the team's own, whoever they name.
            AddTo(true, event.GetScorePoints(), teamPoints, totalPoints);
        }
    });
}

void EventInfoList::GetTeamOnePointers(int teamId, int& teamAttempts, int& teamMade,
                                       int& totalAttempts, int& totalMade) const {
    CountShots(events, teamId, EventInfo::Shot, EventInfo::OnePointMiss, EventInfo::OnePointMade,
               EventInfo::OnePointMade, teamAttempts, teamMade, totalAttempts, totalMade);
}

void EventInfoList::GetTeamTwoPointers(int teamId, int& teamAttempts, int& teamMade,
                                       int& totalAttempts, int& totalMade) const {
    CountShots(events, teamId, EventInfo::Shot, EventInfo::TwoPointMiss, EventInfo::TwoPointMade,
               EventInfo::TwoPointMade, teamAttempts, teamMade, totalAttempts, totalMade);
}

void EventInfoList::GetTeamThreePointers(int teamId, int& teamAttempts, int& teamMade,
                                         int& totalAttempts, int& totalMade) const {
    CountShots(events, teamId, EventInfo::Shot, EventInfo::ThreePointMiss,
               EventInfo::ThreePointMade, EventInfo::ThreePointMade, teamAttempts, teamMade,
               totalAttempts, totalMade);
}

void EventInfoList::GetTeamFreeThrows(int teamId, int& teamAttempts, int& teamMade,
                                      int& totalAttempts, int& totalMade) const {
    // A violation (19) lies between miss (18) and made (20), so it counts as an attempt that was
    // not made.
    CountShots(events, teamId, EventInfo::FreeThrow, EventInfo::FreeThrowMiss,
               EventInfo::FreeThrowMade, EventInfo::FreeThrowMade, teamAttempts, teamMade,
               totalAttempts, totalMade);
}

// The two kinds are kept apart and the event's result is not looked at.
void EventInfoList::GetTeamRebounds(int teamId, int& teamDefensive, int& totalDefensive,
                                    int& teamOffensive, int& totalOffensive) const {
    teamDefensive = totalDefensive = teamOffensive = totalOffensive = 0;
    WalkTeam(events, teamId, [&](const EventInfo& event, bool teamOnly) {
        if (event.GetEventType() == EventInfo::DefensiveRebound) {
            AddTo(teamOnly, 1, teamDefensive, totalDefensive);
        } else if (event.GetEventType() == EventInfo::OffensiveRebound) {
            AddTo(teamOnly, 1, teamOffensive, totalOffensive);
        }
    });
}

void EventInfoList::GetTeamFastBreaks(int teamId, int& teamAttempts, int& teamSuccesses,
                                      int& totalAttempts, int& totalSuccesses) const {
    teamAttempts = teamSuccesses = totalAttempts = totalSuccesses = 0;
    WalkTeam(events, teamId, [&](const EventInfo& event, bool teamOnly) {
        if (event.GetEventType() != EventInfo::FastBreak) {
            return;
        }
        // The attempt is counted before the result is checked, so one Success and one Failed give
        // two attempts and one success.
        AddTo(teamOnly, 1, teamAttempts, totalAttempts);
        if (event.GetEventResult() == EventInfo::Success) {
            AddTo(teamOnly, 1, teamSuccesses, totalSuccesses);
        }
    });
}

void EventInfoList::GetTeamBlocks(int teamId, int& teamCount, int& totalCount) const {
    CountType(events, teamId, EventInfo::Block, teamCount, totalCount);
}

void EventInfoList::GetTeamAssists(int teamId, int& teamCount, int& totalCount) const {
    CountType(events, teamId, EventInfo::Assist, teamCount, totalCount);
}

void EventInfoList::GetTeamSteals(int teamId, int& teamCount, int& totalCount) const {
    CountType(events, teamId, EventInfo::Steal, teamCount, totalCount);
}

void EventInfoList::GetTeamTurnovers(int teamId, int& teamCount, int& totalCount) const {
    CountType(events, teamId, EventInfo::Turnover, teamCount, totalCount);
}

void EventInfoList::GetTeamFoulsDrawn(int teamId, int& teamCount, int& totalCount) const {
    CountType(events, teamId, EventInfo::FoulsDrawn, teamCount, totalCount);
}

void EventInfoList::GetTeamFouls(int teamId, int& teamCount, int& totalCount) const {
    teamCount = totalCount = 0;
    WalkTeam(events, teamId, [&](const EventInfo& event, bool teamOnly) {
        const int type = event.GetEventType();
        // Defensive and offensive fouls are summed into one figure; technical fouls and fouls
        // drawn are left out.
        if (type == EventInfo::DefensiveFoul || type == EventInfo::OffensiveFoul) {
            AddTo(teamOnly, 1, teamCount, totalCount);
        }
    });
}
