/*
 * Holds one player's figures for one match and moves them between memory and the playerstats
 * table. The counters lie in an array indexed by the Counter enum; the column names and the select
 * list follow the same order, so reading and binding are plain loops. ReadRow serves both loaders
 * and BindColumns both writers, while the sign of mPlayerStatsId decides whether Insert or Update
 * is allowed. The setters announce each change with OnModified, whereas points, fouls and
 * percentages are worked out on request and have no column.
 */
#include "core/playerstatsinfo.h"

#include "core/recordsql.h"

#include <QList>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
// Column names of the counters, in the order of PlayerStatsInfo::Counter.
const char* const kCounterColumns[] = {"onepointmiss",
                                       "onepointblocked",
                                       "onepointmade",
                                       "twopointmiss",
                                       "twopointblocked",
                                       "twopointmade",
                                       "threepointmiss",
                                       "threepointblocked",
                                       "threepointmade",
                                       "freethrowmiss",
                                       "freethrowviolation",
                                       "freethrowmade",
                                       "cancelpoint",
                                       "defensiverebound",
                                       "offensiverebound",
                                       "fastbreaksuccess",
                                       "fastbreakfailed",
                                       "defensivefoul",
                                       "offensivefoul",
                                       "technicalfoul",
                                       "foulsdrawn",
                                       "assist",
                                       "turnover",
                                       "block",
                                       "steal"};

// Built once: putting each placeholder together anew was most of binding a
// row, and every stored input binds one or two rows.
const QString& CounterPlaceholder(int pCounter) {
    // Filled on the first call and shared by all records afterwards. Index 0 gives
    // ":onepointmiss", and the index must lie below CounterCount.
    static const QList<QString> placeholders = [] {
        QList<QString> all;
        for (const char* column : kCounterColumns) {
            all.append(QLatin1Char(':') + QLatin1String(column));
        }
        return all;
    }();
    return placeholders.at(pCounter);
}
} // namespace

PlayerStatsInfo::PlayerStatsInfo() {
    std::fill(std::begin(mCounters), std::end(mCounters), 0);
}

// The base is built afresh instead of copied, because a QObject cannot be copied. Signal
// connections of the other record are therefore not taken over, only its fields.
PlayerStatsInfo::PlayerStatsInfo(const PlayerStatsInfo& other) : BaseInfo() {
    CopyFields(other);
}

// Assigning emits no OnModified, so code that replaces a whole record has to tell the listeners
// itself.
PlayerStatsInfo& PlayerStatsInfo::operator=(const PlayerStatsInfo& other) {
    if (this != &other) {
        CopyFields(other);
    }
    return *this;
}

// Both copy operations rely on this list, so a new field must be added here or it is lost whenever
// a record is copied. The assertion compares only the number of names with the number of counters:
// two names in the wrong order would still compile and put figures into each other's columns.
void PlayerStatsInfo::CopyFields(const PlayerStatsInfo& other) {
    static_assert(sizeof(kCounterColumns) / sizeof(kCounterColumns[0]) == CounterCount,
                  "one column name per counter");
    mPlayerStatsId = other.mPlayerStatsId;
    mMatchId = other.mMatchId;
    mTeamId = other.mTeamId;
    mPlayerId = other.mPlayerId;
    mPlayerNumber = other.mPlayerNumber;
    mPlayerName = other.mPlayerName;
    std::copy(std::begin(other.mCounters), std::end(other.mCounters), std::begin(mCounters));
    mOnCourtTime = other.mOnCourtTime;
    mIsOnCourt = other.mIsOnCourt;
}

// There is no IF NOT EXISTS, so the call returns false when the table is already there. The column
// names must match those in kCounterColumns and in the statements below.
bool PlayerStatsInfo::CreateTable() {
    QSqlQuery query;
    return query.exec(QStringLiteral(
        "CREATE TABLE playerstats (playerstatsid INTEGER PRIMARY KEY,matchid INTEGER,teamid "
        "INTEGER,playerid INTEGER,playernumber VARCHAR,playername VARCHAR,onepointmiss "
        "INTEGER,onepointblocked INTEGER,onepointmade INTEGER,twopointmiss "
        "INTEGER,twopointblocked INTEGER,twopointmade INTEGER,threepointmiss "
        "INTEGER,threepointblocked INTEGER,threepointmade INTEGER,freethrowmiss "
        "INTEGER,freethrowviolation INTEGER,freethrowmade INTEGER,cancelpoint "
        "INTEGER,defensiverebound INTEGER,offensiverebound INTEGER,fastbreaksuccess "
        "INTEGER,fastbreakfailed INTEGER,defensivefoul INTEGER,offensivefoul "
        "INTEGER,technicalfoul INTEGER,foulsdrawn INTEGER,assist INTEGER,turnover "
        "INTEGER,block INTEGER,steal INTEGER,oncourttime INTEGER,isoncourt BOOL,FOREIGN "
        "KEY(matchid) REFERENCES match(matchid))"));
}

bool PlayerStatsInfo::Delete(int playerStatsId) {
    return RecordSql::Exec(
        QStringLiteral("DELETE FROM playerstats WHERE playerstatsid=:playerstatsid"),
        QStringLiteral(":playerstatsid"), playerStatsId);
}

// The condition names only the match, so the rows of both teams go.
bool PlayerStatsInfo::DeleteByMatch(int matchId) {
    return RecordSql::Exec(QStringLiteral("DELETE FROM playerstats WHERE matchid=:matchid"),
                           QStringLiteral(":matchid"), matchId);
}

namespace {
// ReadRow reads this list by position: the row id, number and name are 0 to 2, the 25 counters 3
// to 27, then time on court 28, the on-court flag 29 and the player id 30. A column added or moved
// here needs the same change there. The text ends inside the WHERE clause, so callers append
// further conditions or the ordering with a leading space.
const char* const kSelectColumns =
    "SELECT playerstatsid, playernumber, playername, onepointmiss, onepointblocked, "
    "onepointmade, twopointmiss, twopointblocked, twopointmade, threepointmiss, "
    "threepointblocked, threepointmade, freethrowmiss, freethrowviolation, freethrowmade, "
    "cancelpoint, defensiverebound, offensiverebound, fastbreaksuccess, fastbreakfailed, "
    "defensivefoul, offensivefoul, technicalfoul, foulsdrawn, assist, turnover, block, "
    "steal, oncourttime, isoncourt, playerid FROM playerstats WHERE matchid=:matchid AND "
    "teamid=:teamid";
} // namespace

// The match and team ids are not selected; they come from the caller, which must pass the values
// it bound in the query. The query must already stand on a row.
void PlayerStatsInfo::ReadRow(const QSqlQuery& query, int matchId, int teamId) {
    mPlayerStatsId = query.value(0).toInt();
    mMatchId = matchId;
    mTeamId = teamId;
    mPlayerId = query.value(5 + CounterCount).toInt();
    mPlayerNumber = query.value(1).toString();
    mPlayerName = query.value(2).toString();
    for (int i = 0; i < CounterCount; ++i) {
        mCounters[i] = query.value(3 + i).toInt();
    }
    mOnCourtTime = query.value(3 + CounterCount).toInt();
    mIsOnCourt = query.value(4 + CounterCount).toBool();
}

// A missing row returns false as well, so pFailed is what tells it from a query that could not
// run; it may be null. Without a row, out stays as it was. If the player has several rows, the one
// with the lowest playerstatsid is taken.
bool PlayerStatsInfo::Load(int matchId, int teamId, int playerId, PlayerStatsInfo* out,
                           bool* pFailed) {
    if (pFailed) {
        *pFailed = false;
    }
    QSqlQuery query;
    query.prepare(QLatin1String(kSelectColumns) +
                  QStringLiteral(" AND playerid=:playerid ORDER BY playerstatsid"));
    query.bindValue(QStringLiteral(":matchid"), matchId);
    query.bindValue(QStringLiteral(":teamid"), teamId);
    query.bindValue(QStringLiteral(":playerid"), playerId);
    if (!query.exec()) {
        if (pFailed) {
            *pFailed = true;
        }
        return ShowDatabaseError(query);
    }
    if (!query.next()) {
        return false;
    }
    out->ReadRow(query, matchId, teamId);
    return true;
}

// The hash is not cleared first, and a player already in it keeps the existing entry. A team
// without rows is no failure: the result is true and the hash is unchanged.
bool PlayerStatsInfo::LoadTeam(int matchId, int teamId, QHash<int, PlayerStatsInfo>* out) {
    QSqlQuery query;
    // The rows are walked once with next(), so the result need not be cached for moving back. This
    // has to be set before the query is executed.
    query.setForwardOnly(true);
    // The order decides which of a player's rows is met first, and so which one is kept; it
    // matches the order in Load.
    query.prepare(QLatin1String(kSelectColumns) + QStringLiteral(" ORDER BY playerstatsid"));
    query.bindValue(QStringLiteral(":matchid"), matchId);
    query.bindValue(QStringLiteral(":teamid"), teamId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    while (query.next()) {
        PlayerStatsInfo stats;
        stats.ReadRow(query, matchId, teamId);
        // A player with two rows keeps the first, as a lookup of one player does.
        if (!out->contains(stats.mPlayerId)) {
            out->insert(stats.mPlayerId, stats);
        }
    }
    return true;
}

// Binds every column except the row's own key, which only Update needs and adds itself. Binding by
// name lets the two statements list their columns in any order, but a placeholder added to either
// of them must also be bound here.
void PlayerStatsInfo::BindColumns(QSqlQuery& query) const {
    query.bindValue(QStringLiteral(":matchid"), mMatchId);
    query.bindValue(QStringLiteral(":teamid"), mTeamId);
    query.bindValue(QStringLiteral(":playerid"), mPlayerId);
    query.bindValue(QStringLiteral(":playernumber"), SqlText(mPlayerNumber));
    query.bindValue(QStringLiteral(":playername"), SqlText(mPlayerName));
    for (int i = 0; i < CounterCount; ++i) {
        query.bindValue(CounterPlaceholder(i), mCounters[i]);
    }
    query.bindValue(QStringLiteral(":oncourttime"), mOnCourtTime);
    query.bindValue(QStringLiteral(":isoncourt"), mIsOnCourt);
}

// Only a record without a row id may be inserted; one that already has a row is refused before the
// database is touched, and no error is shown.
bool PlayerStatsInfo::Insert() {
    if (mPlayerStatsId >= 0) {
        return false;
    }
    RecordSql::KeptStatement statement(QStringLiteral(
        "INSERT INTO playerstats (matchid, teamid, playerid, playernumber, playername, "
        "onepointmiss, onepointblocked, onepointmade, twopointmiss, twopointblocked, "
        "twopointmade, threepointmiss, threepointblocked, threepointmade, freethrowmiss, "
        "freethrowviolation, freethrowmade, cancelpoint, defensiverebound, offensiverebound, "
        "fastbreaksuccess, fastbreakfailed,  defensivefoul, offensivefoul, technicalfoul, "
        "foulsdrawn, assist, turnover, block, steal, oncourttime, isoncourt) VALUES (:matchid, "
        ":teamid, :playerid, :playernumber, :playername, :onepointmiss, :onepointblocked, "
        ":onepointmade, :twopointmiss, :twopointblocked, :twopointmade, :threepointmiss, "
        ":threepointblocked, :threepointmade, :freethrowmiss, :freethrowviolation, "
        ":freethrowmade, :cancelpoint, :defensiverebound, :offensiverebound, "
        ":fastbreaksuccess, :fastbreakfailed, :defensivefoul, :offensivefoul, :technicalfoul, "
        ":foulsdrawn, :assist, :turnover, :block, :steal, :oncourttime, :isoncourt)"));
    QSqlQuery& query = statement.Query();
    BindColumns(query);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // The database numbers the row, as the statement leaves playerstatsid out. Keeping the number
    // here makes later calls of Update work and a second Insert fail.
    mPlayerStatsId = query.lastInsertId().toInt();
    return true;
}

// Needs the row id that Insert or a load has set. True means that the statement ran, not that a
// row was changed: an id whose row has been deleted matches nothing and still succeeds. No
// OnModified is emitted, so storing a record does not count as a new change.
bool PlayerStatsInfo::Update() {
    if (mPlayerStatsId < 0) {
        return false;
    }
    RecordSql::KeptStatement statement(QStringLiteral(
        "UPDATE playerstats SET matchid=:matchid, teamid=:teamid, playerid=:playerid, "
        "playernumber=:playernumber, playername=:playername, onepointmiss=:onepointmiss, "
        "onepointblocked=:onepointblocked, onepointmade=:onepointmade, "
        "twopointmiss=:twopointmiss, twopointblocked=:twopointblocked, "
        "twopointmade=:twopointmade, threepointmiss=:threepointmiss, "
        "threepointblocked=:threepointblocked, threepointmade=:threepointmade, "
        "freethrowmiss=:freethrowmiss, freethrowviolation=:freethrowviolation, "
        "freethrowmade=:freethrowmade, cancelpoint=:cancelpoint, "
        "defensiverebound=:defensiverebound, offensiverebound=:offensiverebound, "
        "fastbreaksuccess=:fastbreaksuccess, fastbreakfailed=:fastbreakfailed, "
        "defensivefoul=:defensivefoul, offensivefoul=:offensivefoul, "
        "technicalfoul=:technicalfoul, foulsdrawn=:foulsdrawn, assist=:assist, "
        "turnover=:turnover, block=:block, steal=:steal, oncourttime=:oncourttime, "
        "isoncourt=:isoncourt WHERE playerstatsid=:playerstatsid"));
    QSqlQuery& query = statement.Query();
    BindColumns(query);
    query.bindValue(QStringLiteral(":playerstatsid"), mPlayerStatsId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    return true;
}

// Like the other setters, this signals even when the new value equals the old one.
void PlayerStatsInfo::SetMatchId(int matchId) {
    mMatchId = matchId;
    emit OnModified();
}

void PlayerStatsInfo::SetTeamId(int teamId) {
    mTeamId = teamId;
    emit OnModified();
}

void PlayerStatsInfo::SetPlayerId(int playerId) {
    mPlayerId = playerId;
    emit OnModified();
}

void PlayerStatsInfo::SetPlayerNumber(const QString& number) {
    mPlayerNumber = number;
    emit OnModified();
}

void PlayerStatsInfo::SetPlayerName(const QString& name) {
    mPlayerName = name;
    emit OnModified();
}

// A negative value is stored as 0, so taking one away from a counter at 0 leaves it at 0, though
// the signal is still sent. The counter is used as an array index without a check, so CounterCount
// itself must not be passed.
void PlayerStatsInfo::SetCounter(Counter counter, int value) {
    mCounters[counter] = std::max(value, 0);
    emit OnModified();
}

void PlayerStatsInfo::SetOnCourtTime(int tenths) {
    mOnCourtTime = tenths;
    emit OnModified();
}

void PlayerStatsInfo::SetIsOnCourt(bool onCourt) {
    mIsOnCourt = onCourt;
    emit OnModified();
}

// Cancelled points count one each against the total: 2 threes, 3 twos, 1 free throw and 1
// cancelled point give 6 + 6 + 1 - 1 = 12. The sum has no floor, so it goes below zero when more
// points are cancelled than were made.
int PlayerStatsInfo::GetPoints() const {
    return 3 * mCounters[ThreePointMade] + 2 * mCounters[TwoPointMade] + mCounters[FreeThrowMade] +
           mCounters[OnePointMade] - mCounters[CancelPoint];
}

// Fouls drawn are left out, as they were committed by an opponent.
int PlayerStatsInfo::GetFouls() const {
    return mCounters[DefensiveFoul] + mCounters[OffensiveFoul] + mCounters[TechnicalFoul];
}

// Zero attempts must be tested first: it avoids the division and keeps "no attempts" ("-") apart
// from "none made" ("0"). The two ends are written without a decimal, everything between with one:
// 1 of 3 gives "33.3", 3 of 3 gives "100".
QString PlayerStatsInfo::PercentText(int made, int attempts) {
    if (attempts == 0) {
        return QStringLiteral("-");
    }
    if (made == 0) {
        return QStringLiteral("0");
    }
    if (made == attempts) {
        return QStringLiteral("100");
    }
    return QString::number(made * 100.0 / attempts, 'f', 1);
}

// Missed, blocked and made shots are separate counters, so a blocked shot must not be counted as a
// miss too. With 2 made, 1 missed and 1 blocked, the attempts are 4 and the text is "50.0". The
// two-point and three-point versions work the same way.
QString PlayerStatsInfo::GetOnePointPercentText() const {
    return PercentText(mCounters[OnePointMade], mCounters[OnePointMiss] +
                                                    mCounters[OnePointBlocked] +
                                                    mCounters[OnePointMade]);
}

QString PlayerStatsInfo::GetTwoPointPercentText() const {
    return PercentText(mCounters[TwoPointMade], mCounters[TwoPointMiss] +
                                                    mCounters[TwoPointBlocked] +
                                                    mCounters[TwoPointMade]);
}

QString PlayerStatsInfo::GetThreePointPercentText() const {
    return PercentText(mCounters[ThreePointMade], mCounters[ThreePointMiss] +
                                                      mCounters[ThreePointBlocked] +
                                                      mCounters[ThreePointMade]);
}

// A violation uses up an attempt just as a miss does: 3 made, 1 missed and 1 violation give 3 of
// 5, "60.0".
QString PlayerStatsInfo::GetFreeThrowPercentText() const {
    return PercentText(mCounters[FreeThrowMade], mCounters[FreeThrowMiss] +
                                                     mCounters[FreeThrowViolation] +
                                                     mCounters[FreeThrowMade]);
}

QString PlayerStatsInfo::GetOnCourtTimeText() const {
    return FormatOnCourtTime(mOnCourtTime);
}

// An hour has 36000 tenths of a second, a minute 600 and a second 10. For 12345 tenths the hours
// are 0, the minutes 20 and the seconds 1234 % 60 = 34, which gives "00:20:34"; the remaining 5
// tenths are cut off, not rounded. Two digits are the minimum width, so 100 hours or more simply
// take a third.
QString PlayerStatsInfo::FormatOnCourtTime(int tenths) {
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(tenths / 36000, 2, 10, zero)
        .arg((tenths / 600) % 60, 2, 10, zero)
        .arg((tenths / 10) % 60, 2, 10, zero);
}

// Numbers are compared by value, so "7" comes before "12", which a comparison of texts would
// reverse. "0" and "00" count as equal, as do two texts that are not numbers; only a stable sort
// keeps such players in their previous order.
bool PlayerStatsInfo::LessThanByNumber(const PlayerStatsInfo& a, const PlayerStatsInfo& b) {
    // toLongLong gives 0 for a text that is not a decimal number.
    return a.mPlayerNumber.toLongLong() < b.mPlayerNumber.toLongLong();
}
