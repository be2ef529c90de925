#ifndef QUORRAL_EVENTINFOLIST_H
#define QUORRAL_EVENTINFOLIST_H

#include "core/eventinfo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The event log of one match, in insertion order. Every change is written to
// the database first, then made in the list, then signalled, so receivers
// read the new state and get the old event as the argument.
class EventInfoList : public QObject {
    Q_OBJECT
public:
    EventInfoList();

    // Appends the match's stored events after those already held; no signal.
    bool Load(int matchId);

    // Returns the stored record, or a default record (eventid -1) on failure.
    EventInfo AppendEvent(int matchId, int period, int periodTime, int teamId, int playerId,
                          int eventType, int eventResult, int shotCourt, int shotPositionX,
                          int shotPositionY);
    // Each of these three undoes its change in the list, with the opposite
    // signal, when the commit it owns fails (nested, it commits nothing).
    // Refuses an index out of range and a record whose eventid is not the
    // one of the entry at that index.
    bool ModifyEvent(int index, const EventInfo& event);
    bool RemoveEvent(int index);

    const QList<EventInfo>& Events() const { return events; }

    // Held around each change from Append, Modify and Remove: the open
    // match makes a change that comes outside any of its actions (an edit in
    // the event list) an action of its own, undone and reported as a whole.
    using ChangeGuard = std::function<std::shared_ptr<void>()>;
    void SetChangeGuard(ChangeGuard pGuard) { changeGuard = std::move(pGuard); }

    // An action that could not be stored is undone through a journal of its
    // changes rather than a copy of the log, which would cost the whole log
    // on every action. RollBackJournal undoes the changes newest first and
    // emits OnEventsReset: its receivers read the log anew and apply nothing.
    void StartJournal();
    void StopJournal();
    void RollBackJournal();

    // index must lie in 0 .. Count() - 1.
    const EventInfo& At(int index) const { return events.at(index); }
    int Count() const { return int(events.size()); }

    // Statistics; each makes one pass over the log and changes nothing.
    int GetPlusMinus(int teamId, int playerId) const;
    QString GetPlusMinusText(int teamId, int playerId) const;
    void GetTeamPoints(int teamId, int& teamPoints, int& totalPoints) const;
    void GetTeamOnePointers(int teamId, int& teamAttempts, int& teamMade, int& totalAttempts,
                            int& totalMade) const;
    void GetTeamTwoPointers(int teamId, int& teamAttempts, int& teamMade, int& totalAttempts,
                            int& totalMade) const;
    void GetTeamThreePointers(int teamId, int& teamAttempts, int& teamMade, int& totalAttempts,
                              int& totalMade) const;
    void GetTeamFreeThrows(int teamId, int& teamAttempts, int& teamMade, int& totalAttempts,
                           int& totalMade) const;
    void GetTeamRebounds(int teamId, int& teamDefensive, int& totalDefensive, int& teamOffensive,
                         int& totalOffensive) const;
    void GetTeamFastBreaks(int teamId, int& teamAttempts, int& teamSuccesses, int& totalAttempts,
                           int& totalSuccesses) const;
    void GetTeamBlocks(int teamId, int& teamCount, int& totalCount) const;
    void GetTeamAssists(int teamId, int& teamCount, int& totalCount) const;
    void GetTeamSteals(int teamId, int& teamCount, int& totalCount) const;
    void GetTeamTurnovers(int teamId, int& teamCount, int& totalCount) const;
    void GetTeamFoulsDrawn(int teamId, int& teamCount, int& totalCount) const;
    void GetTeamFouls(int teamId, int& teamCount, int& totalCount) const;

signals:
    void OnEventAppended(int pEventIndex);
    void OnEventModified(int pEventIndex, const EventInfo& pOriginalEventInfo);
    void OnEventRemoved(int pEventIndex, const EventInfo& pOriginalEventInfo);
    void OnEventsReset();

private:
    struct Change {
        enum Kind { Appended, Modified, Removed } kind;
        int index;
        EventInfo original; // the event before a change or a removal
    };
    void Note(Change::Kind pKind, int pIndex, const EventInfo& pOriginal);

    std::shared_ptr<void> GuardChange() const {
        return changeGuard ? changeGuard() : std::shared_ptr<void>();
    }

    QList<EventInfo> events;
    ChangeGuard changeGuard;
    bool journaling = false;
    QList<Change> journal;
};

#endif
