/*
 * Gathers changes of the match record and of both teams' statistics and writes them in one
 * transaction when the outermost Action ends. The records' signals only mark rows as dirty; the
 * Action's destructor turns the marks into updates, commits, and puts its snapshot back if the
 * commit fails. A change signalled while no Action is open gets a short Action of its own, so it
 * takes the same path. StoreAll stands apart: it ignores the marks and writes the match row and
 * each player's row.
 */
#include "core/matchstore.h"

#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerstatsinfolist.h"

#include <QDebug>

MatchStore::MatchStore(MatchInfo* pMatchInfo, PlayerStatsInfoList* pTeam1List,
                       PlayerStatsInfoList* pTeam2List, QObject* pParent)
    : QObject(pParent), matchInfo(pMatchInfo), lists{pTeam1List, pTeam2List} {
    connect(matchInfo, &MatchInfo::OnModified, this, &MatchStore::DoMatchModified);
    connect(matchInfo, &MatchInfo::OnPeriodModified, this, &MatchStore::DoMatchModified);
    connect(matchInfo, &MatchInfo::OnPeriodScoreModified, this, &MatchStore::DoMatchModified);
    connect(matchInfo, &MatchInfo::OnTeamScoreModified, this, &MatchStore::DoMatchModified);
    for (PlayerStatsInfoList* list : lists) {
        connect(list, &PlayerStatsInfoList::OnPlayerStatsModified, this,
                &MatchStore::DoPlayerStatsModified);
    }
}

MatchStore::~MatchStore() {
    if (eventInfoList) {
        // The guard's lambda holds this store, so it must be gone before the store is. The event
        // list therefore has to be alive here, or have been replaced through SetUndoTargets.
        eventInfoList->SetChangeGuard({});
    }
}

void MatchStore::SetUndoTargets(EventInfoList* pEventInfoList, MatchScorer* pScorer) {
    if (eventInfoList) {
        eventInfoList->SetChangeGuard({});
    }
    eventInfoList = pEventInfoList;
    scorer = pScorer;
    if (eventInfoList) {
        // The shared_ptr<void> remembers how to delete an Action, so dropping its last copy runs
        // ~Action and with it the commit.
        eventInfoList->SetChangeGuard([this] { return std::shared_ptr<void>(new Action(this)); });
    }
}

MatchStore::Action::Action(MatchStore* pStore) : store(pStore) {
    if (store->actionDepth++ == 0) {
        transaction.reset(new DbWriteScope);
        // Without ownership no snapshot is taken and no journal started, so the destructor has
        // nothing to put back.
        if (transaction->Owns()) {
            // The lists share their data until the action changes them.
            before.reset(new Snapshot);
            before->match = *store->matchInfo;
            before->players[0] = store->lists[0]->Entries();
            before->players[1] = store->lists[1]->Entries();
            if (store->eventInfoList) {
                store->eventInfoList->StartJournal();
            }
            if (store->scorer) {
                before->scorer = store->scorer->SaveState();
            }
            quiet.reset(new DbErrorsDeferred);
        }
    }
}

MatchStore::Action::~Action() {
    // A nested Action ends here; its marks wait for the outermost one.
    if (--store->actionDepth > 0) {
        return;
    }
    store->StoreChanges();
    // An action inside another transaction (a score-system document) is
    // committed, and reported, by its owner: its Commit is true here.
    const bool committed = transaction->Commit();
    // What follows the action reports its own errors again.
    quiet.reset();
    if (committed) {
        if (before && store->eventInfoList) {
            store->eventInfoList->StopJournal();
        }
        emit store->OnActionEnded();
        return;
    }
    transaction.reset();
    const QString reason = Db::LastCommitError();
    qDebug() << "MatchStore: commit failed:" << reason;
    if (before) {
        store->Restore(*this);
    }
    emit store->OnActionEnded();
    emit store->OnActionNotStored(reason);
}

void MatchStore::Restore(const Action& pAction) {
    const Action::Snapshot& before = *pAction.before;
    // Set before anything is put back: the depth is already 0, so each signal below would
    // otherwise open a new Action and write the old values again.
    restoring = true;
    *matchInfo = before.match;
    emit matchInfo->OnPeriodModified();
    emit matchInfo->OnPeriodScoreModified();
    emit matchInfo->OnTeamScoreModified();
    emit matchInfo->OnModified();
    lists[0]->Restore(before.players[0]);
    lists[1]->Restore(before.players[1]);
    if (eventInfoList) {
        eventInfoList->RollBackJournal();
    }
    if (scorer) {
        scorer->RestoreState(before.scorer);
    }
    matchDirty = false;
    dirtyPlayers[0].clear();
    dirtyPlayers[1].clear();
    restoring = false;
}

void MatchStore::DoMatchModified() {
    if (restoring) {
        return;
    }
    matchDirty = true;
    if (actionDepth == 0) {
        // Built and destroyed at once; the destructor does the writing, so the mark must be set
        // before this line.
        Action action(this);
    }
}

void MatchStore::DoPlayerStatsModified(int pPlayerId) {
    if (restoring) {
        return;
    }
    // The sender tells the two lists apart, so this slot works only when called through their
    // signal.
    dirtyPlayers[sender() == lists[1] ? 1 : 0].insert(pPlayerId);
    if (actionDepth == 0) {
        Action action(this);
    }
}

void MatchStore::StoreChanges() {
    // The action's commit is refused and reported as a whole, with the cause
    // the refused row gave.
    BaseInfo::TakeDatabaseError();
    auto refused = [] { Db::NoteWriteFailure(BaseInfo::TakeDatabaseError()); };
    if (matchDirty) {
        matchDirty = false;
        if (!matchInfo->Update()) {
            refused();
        }
    }
    for (int side = 0; side < 2; ++side) {
        const QSet<int> players = dirtyPlayers[side];
        dirtyPlayers[side].clear();
        for (int playerId : players) {
            const int index = lists[side]->IndexOfPlayer(playerId);
            // The player left the list after being marked, so there is no row to write.
            if (index < 0) {
                continue;
            }
            PlayerStatsInfo stats = lists[side]->At(index);
            if (!stats.Update()) {
                refused();
            }
        }
    }
}

bool MatchStore::StoreAll() {
    bool matchStored = true;
    bool playersStored = true;
    bool committed = false;
    QString reason;
    {
        DbWriteScope transaction;
        // One box for the whole store, named by its first cause.
        DbErrorsDeferred quiet;
        matchStored = matchInfo->Update();
        for (PlayerStatsInfoList* list : lists) {
            for (int i = 0; i < list->Count(); ++i) {
                PlayerStatsInfo stats = list->At(i);
                // Update stands first in the condition, so the remaining rows are still tried
                // after one has failed.
                playersStored = stats.Update() && playersStored;
            }
        }
        committed = transaction.Commit();
        reason = Db::LastCommitError();
    }
    if (committed && matchStored && playersStored) {
        return true;
    }
    // Only a failure of player rows alone takes the second signal. If both kinds fail, or every
    // update succeeds and just the commit fails, the match signal is sent.
    if (!matchStored || playersStored) {
        emit OnMatchStoreFailed(reason);
    } else {
        emit OnPlayerStatsStoreFailed(reason);
    }
    return false;
}
