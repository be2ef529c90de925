/*
 * Builds the statistics entries of a team's current players and then looks up, replaces and sorts
 * them in memory. Load pairs players with stored rows by player id and inserts what is missing;
 * the other methods work on the list alone. The lookups and the sort hand out copies, so a change
 * to one takes effect here through SetPlayerStats, which signals it.
 */
#include "core/playerstatsinfolist.h"

#include "core/db.h"
#include "core/playerinfo.h"

#include <algorithm>

bool PlayerStatsInfoList::Load(int matchId, int teamId) {
    QList<PlayerInfo> players;
    if (!PlayerInfo::LoadAll(teamId, &players)) {
        return false;
    }
    // All the team's rows in one read. A failed SELECT does not mean the
    // rows are missing: inserting then would give players a second row.
    QHash<int, PlayerStatsInfo> stored;
    if (!PlayerStatsInfo::LoadTeam(matchId, teamId, &stored)) {
        return false;
    }
    // The rows a first open creates reach the disk in one commit.
    DbWriteScope scope;
    // The players lead, not the rows: a stored row whose player is no longer among them gets no
    // entry.
    for (const PlayerInfo& player : players) {
        PlayerStatsInfo stats;
        const auto found = stored.constFind(player.GetPlayerId());
        if (found != stored.constEnd()) {
            // The number and name saved in the row win, even when the player's own have changed
            // since.
            stats = found.value();
        } else {
            stats.SetMatchId(matchId);
            stats.SetTeamId(teamId);
            stats.SetPlayerId(player.GetPlayerId());
            stats.SetPlayerNumber(player.GetPlayerNumber());
            stats.SetPlayerName(player.GetPlayerName());
            if (!stats.Insert()) {
                return false;
            }
        }
        mList.append(stats);
    }
    return scope.Commit();
}

// Linear search; the first match wins, and -1 means no entry.
int PlayerStatsInfoList::IndexOfPlayer(int playerId) const {
    for (int i = 0; i < mList.size(); ++i) {
        if (mList.at(i).GetPlayerId() == playerId) {
            return i;
        }
    }
    return -1;
}

bool PlayerStatsInfoList::FindByPlayerId(int playerId, PlayerStatsInfo* out) const {
    const int index = IndexOfPlayer(playerId);
    if (index < 0) {
        return false;
    }
    *out = mList.at(index);
    return true;
}

bool PlayerStatsInfoList::FindByNumber(const QString& number, PlayerStatsInfo* out) const {
    for (const PlayerStatsInfo& stats : mList) {
        // When two players share a number, the one earlier in the list is returned.
        if (stats.GetPlayerNumber() == number) {
            *out = stats;
            return true;
        }
    }
    return false;
}

bool PlayerStatsInfoList::SetPlayerStats(int playerId, const PlayerStatsInfo& stats) {
    const int index = IndexOfPlayer(playerId);
    if (index < 0) {
        return false;
    }
    mList[index] = stats;
    // Emitted after the replacement, so that a slot reading the list sees the new entry.
    emit OnPlayerStatsModified(playerId);
    return true;
}

void PlayerStatsInfoList::Restore(const QList<PlayerStatsInfo>& entries) {
    // The whole list is in place before the first signal, so a slot may also read other players'
    // entries.
    mList = entries;
    for (const PlayerStatsInfo& stats : entries) {
        emit OnPlayerStatsModified(stats.GetPlayerId());
    }
}

bool PlayerStatsInfoList::GetSortedList(QList<PlayerStatsInfo>* out) const {
    *out = mList;
    // std::sort is not stable: entries that compare equal, such as "7" and "07", may come out in
    // either order.
    std::sort(out->begin(), out->end(), PlayerStatsInfo::LessThanByNumber);
    return true;
}
