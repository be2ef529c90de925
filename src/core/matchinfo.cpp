/*
 * Holds one match's state, moves it to and from its row in the table "match", and signals when a
 * setter changes it. Reading depends on column positions and writing on placeholder names, so the
 * column list, ReadRow, BindColumns and both write statements must agree. A negative id marks a
 * record that is not stored yet: Insert accepts only such a record and gives it an id, and Update
 * accepts only one that has an id. Setters change memory alone; the row follows when Insert or
 * Update is called.
 */
#include "core/matchinfo.h"

#include "core/recordsql.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

// Every column in table order, the own id first: one list for the load by
// id and the load-all, so that a whole list is read in one statement.
static const QString kMatchColumns =
    QStringLiteral("matchid, seasonid, date, period, courtswitched, team1id, team2id, team1name, "
                   "team2name, team1score, team2score, team1periodscore, team2periodscore, "
                   "team1foul, team2foul, team1fulltimeout, team2fulltimeout, team1partialtimeout, "
                   "team2partialtimeout, team1oncourtplayers, team2oncourtplayers");

// The base part is built fresh, not copied, so signal connections of the other record do not carry
// over.
MatchInfo::MatchInfo(const MatchInfo& other) : BaseInfo() {
    CopyFields(other);
}

MatchInfo& MatchInfo::operator=(const MatchInfo& other) {
    if (this != &other) {
        CopyFields(other);
    }
    return *this;
}

// The id is copied too, so a copy of a stored match stands for the same row: Insert refuses it and
// Update overwrites that row. Fields are assigned directly, without signals. A new field has to be
// added here, or copies silently lose it.
void MatchInfo::CopyFields(const MatchInfo& other) {
    mMatchId = other.mMatchId;
    mSeasonId = other.mSeasonId;
    mDate = other.mDate;
    mPeriod = other.mPeriod;
    mCourtSwitched = other.mCourtSwitched;
    mTeam1Id = other.mTeam1Id;
    mTeam2Id = other.mTeam2Id;
    mTeam1Name = other.mTeam1Name;
    mTeam2Name = other.mTeam2Name;
    mTeam1Score = other.mTeam1Score;
    mTeam2Score = other.mTeam2Score;
    mTeam1PeriodScore = other.mTeam1PeriodScore;
    mTeam2PeriodScore = other.mTeam2PeriodScore;
    mTeam1Foul = other.mTeam1Foul;
    mTeam2Foul = other.mTeam2Foul;
    mTeam1FullTimeout = other.mTeam1FullTimeout;
    mTeam2FullTimeout = other.mTeam2FullTimeout;
    mTeam1PartialTimeout = other.mTeam1PartialTimeout;
    mTeam2PartialTimeout = other.mTeam2PartialTimeout;
    mTeam1OnCourtPlayers = other.mTeam1OnCourtPlayers;
    mTeam2OnCourtPlayers = other.mTeam2OnCourtPlayers;
}

// Fails if the table already exists, and only returns the failure without showing an error. The
// ids refer to the tables season and team.
bool MatchInfo::CreateTable() {
    QSqlQuery query;
    return query.exec(QStringLiteral(
        "CREATE TABLE match (matchid INTEGER PRIMARY KEY,seasonid INTEGER,date DATETIME,period "
        "INTEGER DEFAULT -1,courtswitched INTEGER,team1id INTEGER,team2id INTEGER,team1name "
        "VARCHAR,team2name VARCHAR,team1score INTEGER,team2score INTEGER,team1periodscore "
        "VARCHAR,team2periodscore VARCHAR,team1foul INTEGER,team2foul INTEGER,team1fulltimeout "
        "INTEGER,team2fulltimeout INTEGER,team1partialtimeout INTEGER,team2partialtimeout "
        "INTEGER,team1oncourtplayers VARCHAR,team2oncourtplayers VARCHAR,FOREIGN KEY(seasonid) "
        "REFERENCES season(seasonid),FOREIGN KEY(team1id) REFERENCES team(teamid),FOREIGN "
        "KEY(team2id) REFERENCES team(teamid))"));
}

// The statement names only the match row; the events of a match have their own
// EventInfo::DeleteByMatch.
bool MatchInfo::Delete(int matchId) {
    return RecordSql::Exec(QStringLiteral("DELETE FROM match WHERE matchid=:matchid"),
                           QStringLiteral(":matchid"), matchId);
}

// Ordering by id gives a fixed sequence. The select must use kMatchColumns because ReadRow picks
// its values by position.
bool MatchInfo::LoadAll(int seasonId, QList<MatchInfo>* out) {
    return RecordSql::LoadRows(
        QStringLiteral("SELECT ") + kMatchColumns +
            QStringLiteral(" FROM match WHERE seasonid=:seasonid ORDER BY matchid"),
        out, &MatchInfo::ReadRow, QStringLiteral(":seasonid"), seasonId);
}

bool MatchInfo::Load(int matchId, MatchInfo* out) {
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT ") + kMatchColumns +
                  QStringLiteral(" FROM match WHERE matchid=:matchid"));
    query.bindValue(QStringLiteral(":matchid"), matchId);
    if (!query.exec()) {
        // A failed query is shown to the operator, whereas an id without a row below is answered
        // with a plain false. Either way out is left untouched.
        return ShowDatabaseError(query);
    }
    if (!query.next()) {
        return false;
    }
    ReadRow(query, out);
    return true;
}

// The indexes 0 to 20 follow kMatchColumns; a column inserted in the middle of that list shifts
// every later index here. Fields are filled directly, so loading sends no signal and skips the
// limits of the setters. A NULL number reads as 0.
void MatchInfo::ReadRow(const QSqlQuery& query, MatchInfo* out) {
    out->mMatchId = query.value(0).toInt();
    out->mSeasonId = query.value(1).toInt();
    // Dates are kept as ISO text; the date conversion also reads a date-time text.
    out->mDate = query.value(2).toDate();
    // Taken as stored: the column default of -1 survives a load, although SetPeriod would raise it
    // to 0.
    out->mPeriod = query.value(3).toInt();
    out->mCourtSwitched = query.value(4).toBool();
    out->mTeam1Id = query.value(5).toInt();
    out->mTeam2Id = query.value(6).toInt();
    out->mTeam1Name = query.value(7).toString();
    out->mTeam2Name = query.value(8).toString();
    out->mTeam1Score = query.value(9).toInt();
    out->mTeam2Score = query.value(10).toInt();
    out->mTeam1PeriodScore = TextToList(query.value(11).toString());
    out->mTeam2PeriodScore = TextToList(query.value(12).toString());
    out->mTeam1Foul = query.value(13).toInt();
    out->mTeam2Foul = query.value(14).toInt();
    out->mTeam1FullTimeout = query.value(15).toInt();
    out->mTeam2FullTimeout = query.value(16).toInt();
    out->mTeam1PartialTimeout = query.value(17).toInt();
    out->mTeam2PartialTimeout = query.value(18).toInt();
    out->mTeam1OnCourtPlayers = TextToList(query.value(19).toString());
    out->mTeam2OnCourtPlayers = TextToList(query.value(20).toString());
}

// Shared by Insert and Update, whose statements must both contain every placeholder named here.
// The id is left out because Insert has none yet; Update binds it itself.
void MatchInfo::BindColumns(QSqlQuery& query) const {
    query.bindValue(QStringLiteral(":seasonid"), mSeasonId);
    // ISO text, so that the date conversion reads it back; no date is the empty text.
    query.bindValue(QStringLiteral(":date"),
                    mDate.isValid() ? mDate.toString(Qt::ISODate) : QStringLiteral(""));
    query.bindValue(QStringLiteral(":period"), mPeriod);
    query.bindValue(QStringLiteral(":courtswitched"), mCourtSwitched);
    query.bindValue(QStringLiteral(":team1id"), mTeam1Id);
    query.bindValue(QStringLiteral(":team2id"), mTeam2Id);
    query.bindValue(QStringLiteral(":team1name"), SqlText(mTeam1Name));
    query.bindValue(QStringLiteral(":team2name"), SqlText(mTeam2Name));
    query.bindValue(QStringLiteral(":team1score"), mTeam1Score);
    query.bindValue(QStringLiteral(":team2score"), mTeam2Score);
    query.bindValue(QStringLiteral(":team1periodscore"), ListToText(mTeam1PeriodScore));
    query.bindValue(QStringLiteral(":team2periodscore"), ListToText(mTeam2PeriodScore));
    query.bindValue(QStringLiteral(":team1foul"), mTeam1Foul);
    query.bindValue(QStringLiteral(":team2foul"), mTeam2Foul);
    query.bindValue(QStringLiteral(":team1fulltimeout"), mTeam1FullTimeout);
    query.bindValue(QStringLiteral(":team2fulltimeout"), mTeam2FullTimeout);
    query.bindValue(QStringLiteral(":team1partialtimeout"), mTeam1PartialTimeout);
    query.bindValue(QStringLiteral(":team2partialtimeout"), mTeam2PartialTimeout);
    query.bindValue(QStringLiteral(":team1oncourtplayers"), ListToText(mTeam1OnCourtPlayers));
    query.bindValue(QStringLiteral(":team2oncourtplayers"), ListToText(mTeam2OnCourtPlayers));
}

bool MatchInfo::Insert() {
    // A record that already has an id is refused, so that the same match is not stored twice.
    if (mMatchId >= 0) {
        return false;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO match (seasonid, date, period, courtswitched, team1id, team2id, team1name, "
        "team2name, team1score, team2score, team1periodscore, team2periodscore, team1foul, "
        "team2foul, team1fulltimeout, team2fulltimeout, team1partialtimeout, "
        "team2partialtimeout, team1oncourtplayers, team2oncourtplayers) VALUES (:seasonid, "
        ":date, :period, :courtswitched, :team1id, :team2id, :team1name, :team2name, "
        ":team1score, :team2score, :team1periodscore, :team2periodscore, :team1foul, "
        ":team2foul, :team1fulltimeout, :team2fulltimeout, :team1partialtimeout, "
        ":team2partialtimeout, :team1oncourtplayers, :team2oncourtplayers)"));
    BindColumns(query);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // The id is taken over only after the insert succeeded. After a failure the record still
    // counts as new and can be inserted again.
    mMatchId = query.lastInsertId().toInt();
    return true;
}

// Writes all columns, whichever of them changed. An UPDATE that matches no row is not an SQL
// error, so true means the statement ran, not that the row still exists.
bool MatchInfo::Update() {
    if (mMatchId < 0) {
        return false;
    }
    RecordSql::KeptStatement statement(QStringLiteral(
        "UPDATE match SET seasonid=:seasonid, date=:date, period=:period, "
        "courtswitched=:courtswitched, team1id=:team1id, team2id=:team2id, "
        "team1name=:team1name, team2name=:team2name, team1score=:team1score, "
        "team2score=:team2score, team1periodscore=:team1periodscore, "
        "team2periodscore=:team2periodscore, team1foul=:team1foul, team2foul=:team2foul, "
        "team1fulltimeout=:team1fulltimeout, team2fulltimeout=:team2fulltimeout, "
        "team1partialtimeout=:team1partialtimeout, team2partialtimeout=:team2partialtimeout, "
        "team1oncourtplayers=:team1oncourtplayers, team2oncourtplayers=:team2oncourtplayers "
        "WHERE matchid=:matchid"));
    QSqlQuery& query = statement.Query();
    BindColumns(query);
    query.bindValue(QStringLiteral(":matchid"), mMatchId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    return true;
}

// Each number is followed by a comma, the last one too: 12 and 8 become "12,8,". An empty list
// adds nothing to the starting text.
QString MatchInfo::ListToText(const QList<int>& list) {
    QString text = QStringLiteral("");
    for (int value : list) {
        text += QString::number(value) + QLatin1Char(',');
    }
    return text;
}

QList<int> MatchInfo::TextToList(const QString& text) {
    QList<int> list;
    // ListToText ends with a comma, and splitting there leaves an empty last part. Skipping it
    // brings "12,8," back as 12 and 8; kept, it would add a 0 on each save and load.
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // The 0 keeps later entries in place: "12,x,8" becomes 12, 0, 8, so the third period is
        // still the third.
        list.append(part.toInt()); // not a number gives 0
    }
    return list;
}

// Periods count from 1 and the list from 0. With 12 stored for period 1, storing 9 for period 3
// gives 12, 0, 9. The result tells whether the period was accepted, not whether the value differs
// from the old one.
bool MatchInfo::StorePeriodScore(QList<int>& list, int period, int points) {
    if (period < 1 || period > MaxPeriod) {
        return false;
    }
    // The list holds only the periods reached so far, so it is padded with zeros first; otherwise
    // the assignment below could index past its end. The check against MaxPeriod limits this
    // growth.
    while (list.size() < period) {
        list.append(0);
    }
    list[period - 1] = std::max(points, 0);
    return true;
}

// A period out of range and one with no score stored yet both give 0, so a caller cannot tell them
// from a scoreless period.
int MatchInfo::PeriodScore(const QList<int>& list, int period) {
    if (period < 1 || period > MaxPeriod || period > list.size()) {
        return 0;
    }
    return list.at(period - 1);
}

int MatchInfo::GetTeam1PeriodScore(int period) const {
    return PeriodScore(mTeam1PeriodScore, period);
}

int MatchInfo::GetTeam2PeriodScore(int period) const {
    return PeriodScore(mTeam2PeriodScore, period);
}

// Like the other plain setters, this signals even when the value is the same as before. A receiver
// that sets the field again from its slot would therefore call itself without end.
void MatchInfo::SetSeasonId(int seasonId) {
    mSeasonId = seasonId;
    emit OnModified();
}

void MatchInfo::SetDate(const QDate& date) {
    mDate = date;
    emit OnModified();
}

void MatchInfo::SetPeriod(int period) {
    // Negative periods become 0. Only OnPeriodModified is sent, so a receiver connected to
    // OnModified alone does not hear of a new period.
    mPeriod = std::max(period, 0);
    emit OnPeriodModified();
}

void MatchInfo::SetCourtSwitched(bool switched) {
    mCourtSwitched = switched;
    emit OnModified();
}

// Changes the id alone. The team's name is a field and column of its own and has to be set
// separately.
void MatchInfo::SetTeam1Id(int teamId) {
    mTeam1Id = teamId;
    emit OnModified();
}

void MatchInfo::SetTeam2Id(int teamId) {
    mTeam2Id = teamId;
    emit OnModified();
}

void MatchInfo::SetTeam1Name(const QString& name) {
    mTeam1Name = name;
    emit OnModified();
}

void MatchInfo::SetTeam2Name(const QString& name) {
    mTeam2Name = name;
    emit OnModified();
}

void MatchInfo::SetTeam1Score(int score) {
    // A score never drops below 0 here: a correction that would give -1 stores 0. The value is in
    // place before either signal, and the specific signal goes out before the general one.
    mTeam1Score = std::max(score, 0);
    emit OnTeamScoreModified();
    emit OnModified();
}

void MatchInfo::SetTeam2Score(int score) {
    mTeam2Score = std::max(score, 0);
    emit OnTeamScoreModified();
    emit OnModified();
}

// An ignored period changes nothing, so it signals nothing either.
void MatchInfo::SetTeam1PeriodScore(int period, int points) {
    // Neither the total score nor OnModified is touched: the period scores and the total are kept
    // separately, and the caller has to set both.
    if (StorePeriodScore(mTeam1PeriodScore, period, points)) {
        emit OnPeriodScoreModified();
    }
}

void MatchInfo::SetTeam2PeriodScore(int period, int points) {
    if (StorePeriodScore(mTeam2PeriodScore, period, points)) {
        emit OnPeriodScoreModified();
    }
}

void MatchInfo::SetTeam1Foul(int fouls) {
    // Foul and timeout counts share the floor of 0 but have no upper limit here.
    mTeam1Foul = std::max(fouls, 0);
    emit OnModified();
}

void MatchInfo::SetTeam2Foul(int fouls) {
    mTeam2Foul = std::max(fouls, 0);
    emit OnModified();
}

void MatchInfo::SetTeam1FullTimeout(int timeouts) {
    mTeam1FullTimeout = std::max(timeouts, 0);
    emit OnModified();
}

void MatchInfo::SetTeam2FullTimeout(int timeouts) {
    mTeam2FullTimeout = std::max(timeouts, 0);
    emit OnModified();
}

void MatchInfo::SetTeam1PartialTimeout(int timeouts) {
    mTeam1PartialTimeout = std::max(timeouts, 0);
    emit OnModified();
}

void MatchInfo::SetTeam2PartialTimeout(int timeouts) {
    mTeam2PartialTimeout = std::max(timeouts, 0);
    emit OnModified();
}

void MatchInfo::SetTeam1OnCourtPlayers(const QList<int>& players) {
    // Replaces the whole lineup, with no check of its length or of repeated ids. The order is
    // kept, also through saving and loading as text.
    mTeam1OnCourtPlayers = players;
    emit OnModified();
}

void MatchInfo::SetTeam2OnCourtPlayers(const QList<int>& players) {
    mTeam2OnCourtPlayers = players;
    emit OnModified();
}
