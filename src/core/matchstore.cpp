#include "core/matchstore.h"

#include "core/db.h"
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

MatchStore::~MatchStore() = default;

MatchStore::Action::Action(MatchStore* pStore) : store(pStore) {
    if (store->actionDepth++ == 0) {
        transaction.reset(new DbWriteScope);
    }
}

MatchStore::Action::~Action() {
    if (--store->actionDepth > 0) {
        return;
    }
    store->StoreChanges();
    if (!transaction->Commit()) {
        qDebug() << "MatchStore: commit failed";
    }
}

void MatchStore::DoMatchModified() {
    matchDirty = true;
    if (actionDepth == 0) {
        Action action(this);
    }
}

void MatchStore::DoPlayerStatsModified(int pPlayerId) {
    dirtyPlayers[sender() == lists[1] ? 1 : 0].insert(pPlayerId);
    if (actionDepth == 0) {
        Action action(this);
    }
}

void MatchStore::StoreChanges() {
    if (matchDirty) {
        matchDirty = false;
        if (!matchInfo->Update()) {
            emit OnMatchStoreFailed();
        }
    }
    for (int side = 0; side < 2; ++side) {
        const QSet<int> players = dirtyPlayers[side];
        dirtyPlayers[side].clear();
        for (int playerId : players) {
            const int index = lists[side]->IndexOfPlayer(playerId);
            if (index < 0) {
                continue;
            }
            PlayerStatsInfo stats = lists[side]->At(index);
            if (!stats.Update()) {
                emit OnPlayerStatsStoreFailed();
            }
        }
    }
}

bool MatchStore::StoreAll() {
    DbWriteScope transaction;
    bool stored = true;
    if (!matchInfo->Update()) {
        stored = false;
        emit OnMatchStoreFailed();
    }
    for (PlayerStatsInfoList* list : lists) {
        for (int i = 0; i < list->Count(); ++i) {
            PlayerStatsInfo stats = list->At(i);
            if (!stats.Update()) {
                stored = false;
                emit OnPlayerStatsStoreFailed();
            }
        }
    }
    return transaction.Commit() && stored;
}
