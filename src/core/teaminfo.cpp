/*
 * Stores the teams of a season in table team and reads them back. Loads pass rows of one shared
 * column list to ReadRow, which goes by position; both writes fill their statements through
 * BindColumns, which goes by placeholder name. The id starts at -1, is set by a load or a
 * successful insert, and decides whether Insert or Update may run. Delete works downward through
 * the players and is itself what SeasonInfo uses for a season's teams.
 */
#include "core/teaminfo.h"

#include "core/playerinfo.h"
#include "core/recordsql.h"

#include <QSqlQuery>
#include <QVariant>

// Every column in table order, the own id first: one list for the load by
// id and the load-all, so that a whole list is read in one statement.
static const QString kTeamColumns =
    QStringLiteral("teamid, seasonid, teamname, teamnickname, leader, coach, memo, logopath");

// The base is built afresh, since a QObject cannot be copied; only the record's own fields come
// from other.
TeamInfo::TeamInfo(const TeamInfo& other) : BaseInfo() {
    CopyFields(other);
}

TeamInfo& TeamInfo::operator=(const TeamInfo& other) {
    if (this != &other) {
        CopyFields(other);
    }
    return *this;
}

// Serves both the copy constructor and the assignment. A new field has to be added here, or copies
// silently lose it. The id goes along, so a copy refers to the same row.
void TeamInfo::CopyFields(const TeamInfo& other) {
    mTeamId = other.mTeamId;
    mSeasonId = other.mSeasonId;
    mTeamName = other.mTeamName;
    mTeamNickname = other.mTeamNickname;
    mLeader = other.mLeader;
    mCoach = other.mCoach;
    mMemo = other.mMemo;
    mLogoPath = other.mLogoPath;
}

bool TeamInfo::CreateTable() {
    QSqlQuery query;
    return query.exec(QStringLiteral(
        "CREATE TABLE team (teamid INTEGER PRIMARY KEY,seasonid INTEGER,teamname "
        "VARCHAR,teamnickname VARCHAR,leader VARCHAR,coach VARCHAR,memo VARCHAR,logopath "
        "VARCHAR,FOREIGN KEY(seasonid) REFERENCES season(seasonid))"));
}

bool TeamInfo::Delete(int teamId) {
    // The first statement finds the players, the second removes the team, and PlayerInfo::Delete
    // handles the player ids. The team id goes into both statements under one placeholder.
    return RecordSql::DeleteCascade(
        QStringLiteral("SELECT playerid FROM player WHERE teamid=:teamid"),
        QStringLiteral("DELETE FROM team WHERE teamid=:teamid"), QStringLiteral(":teamid"), teamId,
        &PlayerInfo::Delete);
}

bool TeamInfo::LoadAll(int seasonId, QList<TeamInfo>* out) {
    // Limited to one season and sorted by id, so repeated loads give the same order.
    return RecordSql::LoadRows(
        QStringLiteral("SELECT ") + kTeamColumns +
            QStringLiteral(" FROM team WHERE seasonid=:seasonid ORDER BY teamid"),
        out, &TeamInfo::ReadRow, QStringLiteral(":seasonid"), seasonId);
}

bool TeamInfo::Load(int teamId, TeamInfo* out) {
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT ") + kTeamColumns +
                  QStringLiteral(" FROM team WHERE teamid=:teamid"));
    query.bindValue(QStringLiteral(":teamid"), teamId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // An unknown id gives false without an error message and leaves out as it was.
    if (!query.next()) {
        return false;
    }
    ReadRow(query, out);
    return true;
}

void TeamInfo::ReadRow(const QSqlQuery& query, TeamInfo* out) {
    // The numbers are places in kTeamColumns, from 0 for teamid to 7 for logopath. A column
    // appended there would be read as 8; one put in the middle renumbers the rest.
    out->mTeamId = query.value(0).toInt();
    out->mSeasonId = query.value(1).toInt();
    out->mTeamName = query.value(2).toString();
    out->mTeamNickname = query.value(3).toString();
    out->mLeader = query.value(4).toString();
    out->mCoach = query.value(5).toString();
    out->mMemo = query.value(6).toString();
    out->mLogoPath = query.value(7).toString();
}

// Binds the seven columns that Insert and Update have in common, so both statements must contain
// all these placeholders. The teamid is left out: the database assigns it on insert, and Update
// binds it separately.
void TeamInfo::BindColumns(QSqlQuery& query) const {
    query.bindValue(QStringLiteral(":seasonid"), mSeasonId);
    query.bindValue(QStringLiteral(":teamname"), SqlText(mTeamName));
    query.bindValue(QStringLiteral(":teamnickname"), SqlText(mTeamNickname));
    query.bindValue(QStringLiteral(":leader"), SqlText(mLeader));
    query.bindValue(QStringLiteral(":coach"), SqlText(mCoach));
    query.bindValue(QStringLiteral(":memo"), SqlText(mMemo));
    query.bindValue(QStringLiteral(":logopath"), SqlText(mLogoPath));
}

bool TeamInfo::Insert() {
    // Refuses a record that already has a row, which would otherwise be stored twice.
    if (mTeamId >= 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO team (seasonid, teamname, teamnickname, leader, coach, memo, logopath) "
        "VALUES (:seasonid, :teamname, :teamnickname, :leader, :coach, :memo, :logopath)"));
    // Must come after prepare, as the values belong to the prepared statement's placeholders.
    BindColumns(query);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    mTeamId = query.lastInsertId().toInt();
    return true;
}

bool TeamInfo::Update() {
    // A record that was never stored has no row to change.
    if (mTeamId < 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "UPDATE team SET seasonid=:seasonid, teamname=:teamname, teamnickname=:teamnickname, "
        "leader=:leader, coach=:coach, memo=:memo, logopath=:logopath WHERE teamid=:teamid"));
    BindColumns(query);
    query.bindValue(QStringLiteral(":teamid"), mTeamId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    return true;
}
