/*
 * Reads and writes players as rows of table player. Loading goes through ReadRow, which relies on
 * the column order of kPlayerColumns, and saving goes through BindColumns, which Insert and Update
 * share. The own id decides which of the two is allowed: negative means not stored yet, anything
 * else names an existing row.
 */
#include "core/playerinfo.h"

#include "core/recordsql.h"

#include <QSqlQuery>
#include <QVariant>

// Every column in table order, the own id first: one list for the load by
// id and the load-all, so that a whole list is read in one statement.
static const QString kPlayerColumns =
    QStringLiteral("playerid, teamid, playernumber, playername, startingplayer, memo");

// The base is built afresh because a QObject cannot be copied; signal connections stay with the
// original.
PlayerInfo::PlayerInfo(const PlayerInfo& other) : BaseInfo() {
    CopyFields(other);
}

PlayerInfo& PlayerInfo::operator=(const PlayerInfo& other) {
    if (this != &other) {
        CopyFields(other);
    }
    return *this;
}

// The own id is copied too, so a copy stands for the same row: its Insert refuses and its Update
// writes that row. A new field has to be added here, or copies lose it silently.
void PlayerInfo::CopyFields(const PlayerInfo& other) {
    mPlayerId = other.mPlayerId;
    mTeamId = other.mTeamId;
    mPlayerNumber = other.mPlayerNumber;
    mPlayerName = other.mPlayerName;
    mStartingPlayer = other.mStartingPlayer;
    mMemo = other.mMemo;
}

bool PlayerInfo::CreateTable() {
    QSqlQuery query;
    return query.exec(QStringLiteral(
        "CREATE TABLE player (playerid INTEGER PRIMARY KEY,teamid INTEGER,playernumber "
        "VARCHAR,playername VARCHAR,startingplayer BOOL,memo VARCHAR,FOREIGN KEY(teamid) "
        "REFERENCES team(teamid))"));
}

bool PlayerInfo::Delete(int playerId) {
    return RecordSql::Exec(QStringLiteral("DELETE FROM player WHERE playerid=:playerid"),
                           QStringLiteral(":playerid"), playerId);
}

bool PlayerInfo::LoadAll(int teamId, QList<PlayerInfo>* out) {
    return RecordSql::LoadRows(
        QStringLiteral("SELECT ") + kPlayerColumns +
            QStringLiteral(" FROM player WHERE teamid=:teamid ORDER BY playerid"),
        out, &PlayerInfo::ReadRow, QStringLiteral(":teamid"), teamId);
}

// A false result covers both a refused query and an unknown id; "out" is left untouched in either
// case.
bool PlayerInfo::Load(int playerId, PlayerInfo* out) {
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT ") + kPlayerColumns +
                  QStringLiteral(" FROM player WHERE playerid=:playerid"));
    query.bindValue(QStringLiteral(":playerid"), playerId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    if (!query.next()) {
        return false;
    }
    ReadRow(query, out);
    return true;
}

// Positions follow kPlayerColumns, so value(3) is playername, the fourth name. A column added in
// the middle shifts those after it.
void PlayerInfo::ReadRow(const QSqlQuery& query, PlayerInfo* out) {
    out->mPlayerId = query.value(0).toInt();
    out->mTeamId = query.value(1).toInt();
    out->mPlayerNumber = query.value(2).toString();
    out->mPlayerName = query.value(3).toString();
    out->mStartingPlayer = query.value(4).toBool();
    out->mMemo = query.value(5).toString();
}

// The own id is not bound here, since the INSERT has no placeholder for it; Update binds it
// separately.
void PlayerInfo::BindColumns(QSqlQuery& query) const {
    query.bindValue(QStringLiteral(":teamid"), mTeamId);
    query.bindValue(QStringLiteral(":playernumber"), SqlText(mPlayerNumber));
    query.bindValue(QStringLiteral(":playername"), SqlText(mPlayerName));
    query.bindValue(QStringLiteral(":startingplayer"), mStartingPlayer);
    query.bindValue(QStringLiteral(":memo"), SqlText(mMemo));
}

bool PlayerInfo::Insert() {
    if (mPlayerId >= 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO player (teamid, playernumber, playername, startingplayer, memo) VALUES "
        "(:teamid, :playernumber, :playername, :startingplayer, :memo)"));
    BindColumns(query);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // Taking over the new id lets a later Update find the row and makes a second Insert refuse.
    mPlayerId = query.lastInsertId().toInt();
    return true;
}

bool PlayerInfo::Update() {
    if (mPlayerId < 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "UPDATE player SET teamid=:teamid, playernumber=:playernumber, playername=:playername, "
        "startingplayer=:startingplayer, memo=:memo WHERE playerid=:playerid"));
    BindColumns(query);
    query.bindValue(QStringLiteral(":playerid"), mPlayerId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // True means the statement ran; an id that matches no row is not an error in SQL.
    return true;
}
