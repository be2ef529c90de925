/*
 * Holds one player in memory, with static functions that fetch or delete rows and member functions
 * that store the object itself. Changing a field touches only the object, and the row follows when
 * Update is called.
 */
#ifndef QUORRAL_PLAYERINFO_H
#define QUORRAL_PLAYERINFO_H

#include "core/baseinfo.h"

#include <QList>
#include <QMetaType>
#include <QString>

class QSqlQuery;

// A player of one team; one row of table player.
class PlayerInfo : public BaseInfo {
    Q_OBJECT
public:
    PlayerInfo() = default;
    PlayerInfo(const PlayerInfo& other);
    PlayerInfo& operator=(const PlayerInfo& other);

    static bool CreateTable();
    static bool Delete(int playerId);
    static bool LoadAll(int teamId, QList<PlayerInfo>* out);
    static bool Load(int playerId, PlayerInfo* out);
    bool Insert();
    bool Update();

    // The id has no setter: it comes from a loaded row, from Insert or from a copied record.
    int GetPlayerId() const { return mPlayerId; }
    int GetTeamId() const { return mTeamId; }
    QString GetPlayerNumber() const { return mPlayerNumber; }
    QString GetPlayerName() const { return mPlayerName; }
    bool GetStartingPlayer() const { return mStartingPlayer; }
    QString GetMemo() const { return mMemo; }

    // Unlike those of PlayerStatsInfo, these setters emit no signal.
    void SetTeamId(int teamId) { mTeamId = teamId; }
    void SetPlayerNumber(const QString& number) { mPlayerNumber = number; }
    void SetPlayerName(const QString& name) { mPlayerName = name; }
    void SetStartingPlayer(bool starting) { mStartingPlayer = starting; }
    void SetMemo(const QString& memo) { mMemo = memo; }

private:
    // Fills a record from a row of all columns, the own id first.
    static void ReadRow(const QSqlQuery& query, PlayerInfo* out);
    void CopyFields(const PlayerInfo& other);
    void BindColumns(QSqlQuery& query) const;

    // -1 marks a record without a row, the state Insert requires.
    int mPlayerId = -1;
    int mTeamId = -1;
    QString mPlayerNumber;
    QString mPlayerName;
    bool mStartingPlayer = false;
    QString mMemo;
};

// Lets a player travel inside a QVariant, which needs the public default and copy constructors.
Q_DECLARE_METATYPE(PlayerInfo)

#endif
