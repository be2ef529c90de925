/*
 * Moves game rules between objects and rows of table rule, and fills an object from built-in
 * presets. A negative id means the rule has no row: Insert demands that and then takes over the
 * new id, while Update demands an id of 0 or more. Load and LoadAll share one column list and
 * ReadRow, LoadByName carries its own copy of both, and Insert and Update share the binding of
 * values. Presets change the object alone until one of these two writes it.
 */
#include "core/ruleinfo.h"

#include "core/recordsql.h"

#include <QSqlQuery>
#include <QVariant>

// Every column in table order, the own id first: one list for the load by
// id and the load-all, so that a whole list is read in one statement.
static const QString kRuleColumns = QStringLiteral(
    "ruleid, rulename, playernumbers, periodnumbers, periodlength, overtimeperiodlength, "
    "maxteamfouls, standardpoint1, standardpoint2, resettimeouttimes, resetteamfoulstimes");

// The base is default-constructed because a QObject cannot be copied; the new object starts
// without the connections of the other.
RuleInfo::RuleInfo(const RuleInfo& other) : BaseInfo() {
    CopyFields(other);
}

RuleInfo& RuleInfo::operator=(const RuleInfo& other) {
    if (this != &other) {
        CopyFields(other);
    }
    return *this;
}

// The id is copied too, so a copy stands for the same row: Update on it writes that row, and
// Insert refuses. A new field has to be added here as well as to the table, both column lists,
// both readers, the binding and the two write statements.
void RuleInfo::CopyFields(const RuleInfo& other) {
    mRuleId = other.mRuleId;
    mRuleName = other.mRuleName;
    mPlayerNumbers = other.mPlayerNumbers;
    mPeriodNumbers = other.mPeriodNumbers;
    mPeriodLength = other.mPeriodLength;
    mOvertimePeriodLength = other.mOvertimePeriodLength;
    mMaxTeamFouls = other.mMaxTeamFouls;
    mStandardPoint1 = other.mStandardPoint1;
    mStandardPoint2 = other.mStandardPoint2;
    mResetTimeoutTimes = other.mResetTimeoutTimes;
    mResetTeamFoulsTimes = other.mResetTeamFoulsTimes;
}

bool RuleInfo::CreateTable() {
    // Fails when the table already exists, and reports this by the result alone, without
    // ShowDatabaseError. Insert leaves ruleid out and relies on the database to assign it, as
    // SQLite does for an INTEGER PRIMARY KEY.
    QSqlQuery query;
    return query.exec(QStringLiteral(
        "CREATE TABLE rule (ruleid INTEGER PRIMARY KEY,rulename VARCHAR,playernumbers "
        "INTEGER,periodnumbers INTEGER,periodlength INTEGER,overtimeperiodlength "
        "INTEGER,maxteamfouls INTEGER,standardpoint1 INTEGER,standardpoint2 "
        "INTEGER,resettimeouttimes INTEGER,resetteamfoulstimes INTEGER)"));
}

bool RuleInfo::Delete(int ruleId) {
    // Also true when no row has this id, since a DELETE that matches nothing still succeeds.
    return RecordSql::Exec(QStringLiteral("DELETE FROM rule WHERE ruleid=:ruleid"),
                           QStringLiteral(":ruleid"), ruleId);
}

bool RuleInfo::LoadAll(QList<RuleInfo>* out) {
    // Rows are appended to out in id order. A failed SELECT gives false without a message, unlike
    // in Load.
    return RecordSql::LoadRows(QStringLiteral("SELECT ") + kRuleColumns +
                                   QStringLiteral(" FROM rule ORDER BY ruleid"),
                               out, &RuleInfo::ReadRow);
}

bool RuleInfo::Load(int ruleId, RuleInfo* out) {
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT ") + kRuleColumns +
                  QStringLiteral(" FROM rule WHERE ruleid=:ruleid"));
    query.bindValue(QStringLiteral(":ruleid"), ruleId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // No such rule: false without a message, and out keeps its old values.
    if (!query.next()) {
        return false;
    }
    ReadRow(query, out);
    return true;
}

// The indexes are positions in kRuleColumns, from 0 for ruleid to 10 for resetteamfoulstimes, so a
// column put in the middle shifts those after it. A NULL number reads as 0.
void RuleInfo::ReadRow(const QSqlQuery& query, RuleInfo* out) {
    out->mRuleId = query.value(0).toInt();
    out->mRuleName = query.value(1).toString();
    out->mPlayerNumbers = query.value(2).toInt();
    out->mPeriodNumbers = query.value(3).toInt();
    out->mPeriodLength = query.value(4).toInt();
    out->mOvertimePeriodLength = query.value(5).toInt();
    out->mMaxTeamFouls = query.value(6).toInt();
    out->mStandardPoint1 = query.value(7).toInt();
    out->mStandardPoint2 = query.value(8).toInt();
    out->mResetTimeoutTimes = query.value(9).toInt();
    out->mResetTeamFoulsTimes = query.value(10).toInt();
}

bool RuleInfo::LoadByName(const QString& name, RuleInfo* out) {
    QString sql = QStringLiteral(
        "SELECT ruleid, rulename, playernumbers, periodnumbers, periodlength, "
        "overtimeperiodlength, maxteamfouls, standardpoint1, standardpoint2, resettimeouttimes, "
        "resetteamfoulstimes FROM rule ");
    // An empty name drops the condition, and the first row the database returns is taken. Without
    // an ORDER BY, which one that is stays open; the same goes for several rules with one name.
    const bool byName = !name.isEmpty();
    if (byName) {
        // The text above ends in a space, so the condition can be appended directly.
        sql += QStringLiteral("WHERE rulename=:rulename");
    }
    QSqlQuery query;
    query.prepare(sql);
    // Bound under the same condition as the WHERE, because the placeholder exists in the statement
    // just then.
    if (byName) {
        query.bindValue(QStringLiteral(":rulename"), name);
    }
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    if (!query.next()) {
        return false;
    }
    // Same order as in ReadRow, but tied to the column list of this method: a change to one list
    // must be matched in its own reader.
    out->mRuleId = query.value(0).toInt();
    out->mRuleName = query.value(1).toString();
    out->mPlayerNumbers = query.value(2).toInt();
    out->mPeriodNumbers = query.value(3).toInt();
    out->mPeriodLength = query.value(4).toInt();
    out->mOvertimePeriodLength = query.value(5).toInt();
    out->mMaxTeamFouls = query.value(6).toInt();
    out->mStandardPoint1 = query.value(7).toInt();
    out->mStandardPoint2 = query.value(8).toInt();
    out->mResetTimeoutTimes = query.value(9).toInt();
    out->mResetTeamFoulsTimes = query.value(10).toInt();
    return true;
}

// Binds by name, so the column order of the statements does not matter, but the argument order
// does: nine ints in a row let a swapped pair compile unnoticed. The id is not among them; Update
// binds it itself.
static void BindRuleColumns(QSqlQuery& query, const QString& name, int players, int periods,
                            int periodLength, int overtimeLength, int maxTeamFouls, int point1,
                            int point2, int resetTimeouts, int resetTeamFouls) {
    query.bindValue(QStringLiteral(":rulename"), SqlText(name));
    query.bindValue(QStringLiteral(":playernumbers"), players);
    query.bindValue(QStringLiteral(":periodnumbers"), periods);
    query.bindValue(QStringLiteral(":periodlength"), periodLength);
    query.bindValue(QStringLiteral(":overtimeperiodlength"), overtimeLength);
    query.bindValue(QStringLiteral(":maxteamfouls"), maxTeamFouls);
    query.bindValue(QStringLiteral(":standardpoint1"), point1);
    query.bindValue(QStringLiteral(":standardpoint2"), point2);
    query.bindValue(QStringLiteral(":resettimeouttimes"), resetTimeouts);
    query.bindValue(QStringLiteral(":resetteamfoulstimes"), resetTeamFouls);
}

bool RuleInfo::Insert() {
    // A rule that already has an id would get a second row, so it is turned away before any SQL
    // runs.
    if (mRuleId >= 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO rule (rulename, playernumbers, periodnumbers, periodlength, "
        "overtimeperiodlength, maxteamfouls, standardpoint1, standardpoint2, resettimeouttimes, "
        "resetteamfoulstimes) VALUES (:rulename, :playernumbers, :periodnumbers, :periodlength, "
        ":overtimeperiodlength, :maxteamfouls, :standardpoint1, :standardpoint2, "
        ":resettimeouttimes, :resetteamfoulstimes)"));
    BindRuleColumns(query, mRuleName, mPlayerNumbers, mPeriodNumbers, mPeriodLength,
                    mOvertimePeriodLength, mMaxTeamFouls, mStandardPoint1, mStandardPoint2,
                    mResetTimeoutTimes, mResetTeamFoulsTimes);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // From here on Update works and another Insert is refused. After a failed exec the id is still
    // negative, so Insert can be tried again.
    mRuleId = query.lastInsertId().toInt();
    return true;
}

bool RuleInfo::Update() {
    // Without an id there is no row to address.
    if (mRuleId < 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "UPDATE rule SET rulename=:rulename, playernumbers=:playernumbers, "
        "periodnumbers=:periodnumbers, periodlength=:periodlength, "
        "overtimeperiodlength=:overtimeperiodlength, maxteamfouls=:maxteamfouls, "
        "standardpoint1=:standardpoint1, standardpoint2=:standardpoint2, "
        "resettimeouttimes=:resettimeouttimes, resetteamfoulstimes=:resetteamfoulstimes WHERE "
        "ruleid=:ruleid"));
    BindRuleColumns(query, mRuleName, mPlayerNumbers, mPeriodNumbers, mPeriodLength,
                    mOvertimePeriodLength, mMaxTeamFouls, mStandardPoint1, mStandardPoint2,
                    mResetTimeoutTimes, mResetTeamFoulsTimes);
    // Names the row to change; Insert has no such placeholder, which is why this stays outside the
    // shared binding.
    query.bindValue(QStringLiteral(":ruleid"), mRuleId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // True says that the statement ran, not that a row changed: for a rule deleted meanwhile the
    // UPDATE matches nothing and still succeeds.
    return true;
}

// Leaves mRuleId alone, so a preset applied to a stored rule followed by Update overwrites that
// rule's row, name included.
void RuleInfo::SetPreset(const QString& name, int players, int periods, int periodLength,
                         int overtimeLength, int maxTeamFouls, int point1, int point2,
                         int resetTimeouts, int resetTeamFouls) {
    mRuleName = name;
    mPlayerNumbers = players;
    mPeriodNumbers = periods;
    mPeriodLength = periodLength;
    mOvertimePeriodLength = overtimeLength;
    mMaxTeamFouls = maxTeamFouls;
    mStandardPoint1 = point1;
    mStandardPoint2 = point2;
    // The reset times arrive as enumerators converted to int and are stored as these numbers;
    // renumbering the enumerators would change the meaning of existing rows.
    mResetTimeoutTimes = resetTimeouts;
    mResetTeamFoulsTimes = resetTeamFouls;
}

// The preset names are product names and stay untranslated.
void RuleInfo::SetFIBA() {
    // In parameter order: 5 players, 4 periods of length 10, overtime of length 5, at most 5 team
    // fouls, standard points 2 and 3.
    SetPreset(QStringLiteral("FIBA"), 5, 4, 10, 5, 5, 2, 3, ResetTimeoutTimes::EndOfHalf,
              ResetTeamFoulsTimes::EndOfPeriod);
}

// Differs from SetFIBA in the name, 3 players instead of 5, and standard points 1 and 2 instead of
// 2 and 3.
void RuleInfo::SetFIBA3V3() {
    SetPreset(QStringLiteral("FIBA 3V3"), 3, 4, 10, 5, 5, 1, 2, ResetTimeoutTimes::EndOfHalf,
              ResetTeamFoulsTimes::EndOfPeriod);
}

// Differs from SetFIBA in the name, the period length of 12 instead of 10, and timeouts that are
// not reset.
void RuleInfo::SetNBA() {
    SetPreset(QStringLiteral("NBA"), 5, 4, 12, 5, 5, 2, 3, ResetTimeoutTimes::NotReset,
              ResetTeamFoulsTimes::EndOfPeriod);
}

// Has the numbers of SetNBA, period length 12 included, but resets timeouts at the end of a half
// as SetFIBA does.
void RuleInfo::SetCBA() {
    SetPreset(QStringLiteral("CBA"), 5, 4, 12, 5, 5, 2, 3, ResetTimeoutTimes::EndOfHalf,
              ResetTeamFoulsTimes::EndOfPeriod);
}
