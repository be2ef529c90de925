/*
 * Stores seasons in table season and reads them back. Both loads select the same column list and
 * pass rows to ReadRow, which goes by position, while Insert and Update bind the fields by name.
 * The id in the record decides which write may run: Insert takes a negative id, Update one of 0 or
 * more. The queries name no connection, so Qt's default database has to be open first.
 */
#include "core/seasoninfo.h"

#include "core/recordsql.h"
#include "core/teaminfo.h"

#include <QSqlQuery>
#include <QVariant>

// Every column in table order, the own id first: one list for the load by
// id and the load-all, so that a whole list is read in one statement.
static const QString kSeasonColumns = QStringLiteral("seasonid, seasonname, ruleid");

SeasonInfo::SeasonInfo(const SeasonInfo& other)
    : BaseInfo(), mSeasonId(other.mSeasonId), mSeasonName(other.mSeasonName),
      mRuleId(other.mRuleId) {}

// The id is copied too, so both objects then stand for the same row.
SeasonInfo& SeasonInfo::operator=(const SeasonInfo& other) {
    mSeasonId = other.mSeasonId;
    mSeasonName = other.mSeasonName;
    mRuleId = other.mRuleId;
    return *this;
}

bool SeasonInfo::CreateTable() {
    QSqlQuery query;
    // Without IF NOT EXISTS the statement fails when the table is already there.
    return query.exec(
        QStringLiteral("CREATE TABLE season (seasonid INTEGER PRIMARY KEY,seasonname "
                       "VARCHAR,ruleid INTEGER,FOREIGN KEY(ruleid) REFERENCES rule(ruleid))"));
}

bool SeasonInfo::Delete(int seasonId) {
    // TeamInfo::Delete is handed over as the function for the team ids and takes care of their
    // players in turn. Both statements use the same placeholder for the season id.
    return RecordSql::DeleteCascade(
        QStringLiteral("SELECT teamid FROM team WHERE seasonid=:seasonid"),
        QStringLiteral("DELETE FROM season WHERE seasonid=:seasonid"), QStringLiteral(":seasonid"),
        seasonId, &TeamInfo::Delete);
}

bool SeasonInfo::LoadAll(QList<SeasonInfo>* out) {
    return RecordSql::LoadRows(QStringLiteral("SELECT ") + kSeasonColumns +
                                   QStringLiteral(" FROM season ORDER BY seasonid"),
                               out, &SeasonInfo::ReadRow);
}

bool SeasonInfo::Load(int seasonId, SeasonInfo* out) {
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT ") + kSeasonColumns +
                  QStringLiteral(" FROM season WHERE seasonid=:seasonid"));
    query.bindValue(QStringLiteral(":seasonid"), seasonId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // No such row: the result is false with no error shown, and out keeps its old contents.
    if (!query.next()) {
        return false;
    }
    ReadRow(query, out);
    return true;
}

void SeasonInfo::ReadRow(const QSqlQuery& query, SeasonInfo* out) {
    // Positions follow kSeasonColumns, so a column added in the middle of that list shifts the
    // numbers after it.
    out->mSeasonId = query.value(0).toInt();
    out->mSeasonName = query.value(1).toString();
    out->mRuleId = query.value(2).toInt();
}

bool SeasonInfo::Insert() {
    // A record with an id already has its row; inserting it again would make a second one.
    if (mSeasonId >= 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(
        QStringLiteral("INSERT INTO season (seasonname, ruleid) VALUES (:seasonname, :ruleid)"));
    query.bindValue(QStringLiteral(":seasonname"), SqlText(mSeasonName));
    query.bindValue(QStringLiteral(":ruleid"), mRuleId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // The database numbers the row. From here on Update accepts the record and Insert refuses it.
    mSeasonId = query.lastInsertId().toInt();
    return true;
}

bool SeasonInfo::Update() {
    if (mSeasonId < 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "UPDATE season SET seasonname=:seasonname, ruleid=:ruleid WHERE seasonid=:seasonid"));
    query.bindValue(QStringLiteral(":seasonname"), SqlText(mSeasonName));
    query.bindValue(QStringLiteral(":ruleid"), mRuleId);
    query.bindValue(QStringLiteral(":seasonid"), mSeasonId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    return true;
}
