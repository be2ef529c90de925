#ifndef QUORRAL_PLAYERSTATSINFOLIST_H
#define QUORRAL_PLAYERSTATSINFOLIST_H

#include "core/playerstatsinfo.h"

#include <QList>
#include <QObject>
#include <QString>

// The statistics entries of one team's players in one match, in the order
// Load appended them. Changes stay in memory.
class PlayerStatsInfoList : public QObject {
    Q_OBJECT
public:
    PlayerStatsInfoList() = default;
    Q_DISABLE_COPY_MOVE(PlayerStatsInfoList)

    // Appends one entry per current player of the team, creating missing rows.
    bool Load(int matchId, int teamId);
    int Count() const { return int(mList.size()); }
    // 0 <= index < Count().
    PlayerStatsInfo& At(int index) { return mList[index]; }
    const PlayerStatsInfo& At(int index) const { return mList.at(index); }
    int IndexOfPlayer(int playerId) const;
    bool FindByPlayerId(int playerId, PlayerStatsInfo* out) const;
    // Exact text comparison: "07" is not "7".
    bool FindByNumber(const QString& number, PlayerStatsInfo* out) const;
    // Replaces the player's entry and emits OnPlayerStatsModified; no database write.
    bool SetPlayerStats(int playerId, const PlayerStatsInfo& stats);
    // Every entry, and putting back entries taken before (an action that
    // could not be stored): each entry is replaced and signalled.
    const QList<PlayerStatsInfo>& Entries() const { return mList; }
    void Restore(const QList<PlayerStatsInfo>& entries);
    // out becomes a copy of the entries sorted by number; always true.
    bool GetSortedList(QList<PlayerStatsInfo>* out) const;

signals:
    void OnPlayerStatsModified(int pPlayerId);

private:
    QList<PlayerStatsInfo> mList;
};

#endif
