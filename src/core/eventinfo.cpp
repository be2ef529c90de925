/*
 * Holds one game event as a record and carries it between memory and the event table. Insert takes
 * only a record whose id is negative and gives it the id of its new row; Update needs that id to
 * find the row again. Load and LoadAll both read through ReadRow, and both writes share
 * BindColumns, so each direction has one mapping between fields and columns. The display texts and
 * the points are worked out from the stored type and result codes on each call.
 */
#include "core/eventinfo.h"

#include "core/recordsql.h"

#include <QSqlQuery>
#include <QVariant>

// Every column in table order, the own id first: one list for the load by
// id and the load-all, so that a whole list is read in one statement.
static const QString kEventColumns =
    QStringLiteral("eventid, matchid, period, periodtime, teamid, playerid, eventtype, "
                   "eventresult, shotcourt, shotpositionx, shotpositiony");

namespace {
// The event type a result belongs to; 0 for None and unknown results.
int TypeOfResult(int result) {
    // Each test covers a run of neighbouring enumeration values, so the order of the results
    // matters: a value placed between In and Out would be taken as a substitution, one outside the
    // runs belongs to no type.
    if (result >= EventInfo::InStarter && result <= EventInfo::Out) {
        return EventInfo::Substitution;
    }
    if (result >= EventInfo::Full && result <= EventInfo::Partial) {
        return EventInfo::Timeout;
    }
    if (result >= EventInfo::OnePointMiss && result <= EventInfo::CancelPoint) {
        return EventInfo::Shot;
    }
    if (result >= EventInfo::Success && result <= EventInfo::Failed) {
        return EventInfo::FastBreak;
    }
    if (result >= EventInfo::FreeThrowMiss && result <= EventInfo::FreeThrowMade) {
        return EventInfo::FreeThrow;
    }
    if (result >= EventInfo::PlusOne && result <= EventInfo::MinusOne) {
        return EventInfo::ManualScore;
    }
    return 0;
}

// One shared string for the many events without a text, built on first use.
const QString& Dash() {
    static const QString dash = QStringLiteral("-");
    return dash;
}
} // namespace

EventInfo::EventInfo() : BaseInfo() {}

// The QObject base cannot be copied, so it is built anew and only the record's fields are taken
// over. Parent, connections and object name stay with the original.
EventInfo::EventInfo(const EventInfo& other) : BaseInfo() {
    CopyFields(other);
}

EventInfo& EventInfo::operator=(const EventInfo& other) {
    if (this != &other) {
        CopyFields(other);
    }
    return *this;
}

// The id is copied too, so a copy stands for the same row and its Update writes to it. A new field
// has to be added here as well as in the column list, ReadRow, BindColumns and the SQL statements,
// or copies lose it.
void EventInfo::CopyFields(const EventInfo& other) {
    eventid = other.eventid;
    matchid = other.matchid;
    period = other.period;
    periodtime = other.periodtime;
    teamid = other.teamid;
    playerid = other.playerid;
    eventtype = other.eventtype;
    eventresult = other.eventresult;
    shotcourt = other.shotcourt;
    shotpositionx = other.shotpositionx;
    shotpositiony = other.shotpositiony;
}

// Lets events travel by value through queued connections and variants, which is why the class
// needs its copy constructor.
void EventInfo::RegisterMetaType() {
    qRegisterMetaType<EventInfo>("EventInfo");
}

// An INTEGER PRIMARY KEY is SQLite's own row id, so Insert leaves the column out and the database
// assigns the number.
bool EventInfo::CreateTable() {
    QSqlQuery query;
    return query.exec(QStringLiteral(
        "CREATE TABLE event (eventid INTEGER PRIMARY KEY,matchid INTEGER,period INTEGER,"
        "periodtime INTEGER,teamid INTEGER,playerid INTEGER,eventtype INTEGER,"
        "eventresult INTEGER,shotcourt INTEGER,shotpositionx INTEGER,shotpositiony INTEGER,"
        "FOREIGN KEY(matchid) REFERENCES match(matchid))"));
}

bool EventInfo::Delete(int eventId) {
    return RecordSql::Exec(QStringLiteral("DELETE FROM event WHERE eventid=:eventid"),
                           QStringLiteral(":eventid"), eventId);
}

bool EventInfo::DeleteByMatch(int matchId) {
    return RecordSql::Exec(QStringLiteral("DELETE FROM event WHERE matchid=:matchid"),
                           QStringLiteral(":matchid"), matchId);
}

// Rows come in ascending id. ReadRow is handed over as the function that fills each record, so the
// select must name the columns in the order it expects.
bool EventInfo::LoadAll(int matchId, QList<EventInfo>* out) {
    return RecordSql::LoadRows(
        QStringLiteral("SELECT ") + kEventColumns +
            QStringLiteral(" FROM event WHERE matchid=:matchid ORDER BY eventid"),
        out, &EventInfo::ReadRow, QStringLiteral(":matchid"), matchId);
}

// False has two meanings: the query failed, and the warning box was shown, or there is no such
// row, and nothing was shown. In both cases the output record is left untouched.
bool EventInfo::Load(int eventId, EventInfo* out) {
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT ") + kEventColumns +
                  QStringLiteral(" FROM event WHERE eventid=:eventid"));
    query.bindValue(QStringLiteral(":eventid"), eventId);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    if (!query.next()) {
        return false;
    }
    ReadRow(query, out);
    return true;
}

// Reads by position, so the indexes must follow kEventColumns: 0 is eventid, 10 is shotpositiony.
// A NULL column becomes 0.
void EventInfo::ReadRow(const QSqlQuery& query, EventInfo* out) {
    out->eventid = query.value(0).toInt();
    out->matchid = query.value(1).toInt();
    out->period = query.value(2).toInt();
    out->periodtime = query.value(3).toInt();
    out->teamid = query.value(4).toInt();
    out->playerid = query.value(5).toInt();
    out->eventtype = query.value(6).toInt();
    out->eventresult = query.value(7).toInt();
    out->shotcourt = query.value(8).toInt();
    out->shotpositionx = query.value(9).toInt();
    out->shotpositiony = query.value(10).toInt();
}

// Binds every column except the id, which Insert must not set and Update binds itself for its
// WHERE clause. The placeholder names must match those in both statements.
void EventInfo::BindColumns(QSqlQuery& query) const {
    query.bindValue(QStringLiteral(":matchid"), matchid);
    query.bindValue(QStringLiteral(":period"), period);
    query.bindValue(QStringLiteral(":periodtime"), periodtime);
    query.bindValue(QStringLiteral(":teamid"), teamid);
    query.bindValue(QStringLiteral(":playerid"), playerid);
    query.bindValue(QStringLiteral(":eventtype"), eventtype);
    query.bindValue(QStringLiteral(":eventresult"), eventresult);
    query.bindValue(QStringLiteral(":shotcourt"), shotcourt);
    query.bindValue(QStringLiteral(":shotpositionx"), shotpositionx);
    query.bindValue(QStringLiteral(":shotpositiony"), shotpositiony);
}

bool EventInfo::Insert() {
    // An id of 0 or more means the record already has a row; inserting it again would store the
    // event twice.
    if (eventid >= 0) {
        return false;
    }
    RecordSql::KeptStatement statement(QStringLiteral(
        "INSERT INTO event (matchid, period, periodtime, teamid, playerid, eventtype, "
        "eventresult, shotcourt, shotpositionx, shotpositiony) VALUES (:matchid, :period, "
        ":periodtime, :teamid, :playerid, :eventtype, :eventresult, :shotcourt, "
        ":shotpositionx, :shotpositiony)"));
    QSqlQuery& query = statement.Query();
    BindColumns(query);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // From here on the record refuses another Insert and accepts Update. After a failed insert the
    // id is still negative, so the same record can be tried again.
    eventid = query.lastInsertId().toInt();
    return true;
}

// A record without an id is refused without a message. A statement that runs but matches no row
// still returns true, so a caller that must know whether the event exists has to pass pRowFound.
bool EventInfo::Update(bool* pRowFound) {
    if (eventid < 0) {
        return false;
    }
    RecordSql::KeptStatement statement(QStringLiteral(
        "UPDATE event SET matchid=:matchid, period=:period, periodtime=:periodtime, "
        "teamid=:teamid, playerid=:playerid, eventtype=:eventtype, eventresult=:eventresult, "
        "shotcourt=:shotcourt, shotpositionx=:shotpositionx, shotpositiony=:shotpositiony "
        "WHERE eventid=:eventid"));
    QSqlQuery& query = statement.Query();
    BindColumns(query);
    query.bindValue(QStringLiteral(":eventid"), eventid);
    if (!query.exec()) {
        return ShowDatabaseError(query);
    }
    // SQLite counts the rows the WHERE clause matched, even when the new values equal the old
    // ones, so 0 means that the row is gone. The flag is not written when the update fails or is
    // refused.
    if (pRowFound) {
        *pRowFound = query.numRowsAffected() > 0;
    }
    return true;
}

QString EventInfo::FormatPeriodTime(int tenths) {
    // 5999 tenths give 9 minutes and 599 % 60 = 59 seconds, shown as 09:59; the last tenths are
    // cut off, not rounded.
    const int minutes = tenths / 600;
    const int seconds = (tenths / 10) % 60;
    // The fast path has room for exactly two digits on each side. 60000 tenths are 100 minutes and
    // go to the formatter, which widens the field to 100:00; negative seconds go there too, as
    // they would give wrong characters.
    if (minutes >= 0 && minutes < 100 && seconds >= 0) {
        // The common case without the formatter: opening a long match
        // formats every event's time.
        const QChar text[5] = {QChar(u'0' + minutes / 10), QChar(u'0' + minutes % 10), QChar(u':'),
                               QChar(u'0' + seconds / 10), QChar(u'0' + seconds % 10)};
        return QString(text, 5);
    }
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QString EventInfo::GetPeriodTimeText() const {
    return FormatPeriodTime(periodtime);
}

// A type outside the list, such as one read from a database row, yields a dash and not an empty
// text.
QString EventInfo::GetEventTypeText() const {
    switch (eventtype) {
    case StartPeriod:
        return tr("Start Period");
    case EndPeriod:
        return tr("End Period");
    case Substitution:
        return tr("Substitution");
    case Timeout:
        return tr("Timeout");
    case Shot:
        return tr("Shot");
    case Block:
        return tr("Block");
    case Turnover:
        return tr("Turnover");
    case Steal:
        return tr("Steal");
    case Assist:
        return tr("Assist");
    case DefensiveFoul:
        return tr("Defensive Foul");
    case OffensiveFoul:
        return tr("Offensive Foul");
    case TechnicalFoul:
        return tr("Technical Foul");
    case FoulsDrawn:
        return tr("Fouls Drawn");
    case DefensiveRebound:
        return tr("Defensive Rebound");
    case OffensiveRebound:
        return tr("Offensive Rebound");
    case FastBreak:
        return tr("Fast Break");
    case FreeThrow:
        return tr("Free Throw");
    case ManualScore:
        return tr("Manual Score");
    default:
        return Dash();
    }
}

QString EventInfo::GetEventResultText() const {
    // A result is shown only with the type it belongs to.
    if (TypeOfResult(eventresult) != eventtype) {
        return Dash();
    }
    switch (eventresult) {
    case InStarter:
        return tr("In (Starter)");
    case In:
        return tr("In");
    case Out:
        return tr("Out");
    case Full:
        return tr("Full");
    case Partial:
        return tr("Partial");
    case OnePointMiss:
        return tr("One Point Miss");
    case OnePointBlocked:
        return tr("One Point Blocked");
    case OnePointMade:
        return tr("One Point Made");
    case TwoPointMiss:
        return tr("Two Point Miss");
    case TwoPointBlocked:
        return tr("Two Point Blocked");
    case TwoPointMade:
        return tr("Two Point Made");
    case ThreePointMiss:
        return tr("Three Point Miss");
    case ThreePointBlocked:
        return tr("Three Point Blocked");
    case ThreePointMade:
        return tr("Three Point Made");
    case CancelPoint:
        return tr("Cancel Point");
    case Success:
        return tr("Success");
    case Failed:
        return tr("Failed");
    case FreeThrowMiss:
        return tr("Free Throw Miss");
    case FreeThrowViolation:
        return tr("Free Throw Violation");
    case FreeThrowMade:
        return tr("Free Throw Made");
    case PlusOne:
        return tr("+1");
    case PlusTwo:
        return tr("+2");
    case PlusThree:
        return tr("+3");
    case MinusOne:
        return tr("-1");
    default:
        return Dash();
    }
}

// Looks at the type first, so a result counts only under its own type: TwoPointMade gives 2 for a
// Shot but 0 for a FreeThrow. Misses, blocked shots and unknown codes give 0.
int EventInfo::GetScorePoints() const {
    switch (eventtype) {
    case EventInfo::Shot:
        switch (eventresult) {
        case EventInfo::OnePointMade:
            return 1;
        case EventInfo::TwoPointMade:
            return 2;
        case EventInfo::ThreePointMade:
            return 3;
        // Takes one point off, so a sum over events can go down as well as up; MinusOne does the
        // same for manual scores.
        case EventInfo::CancelPoint:
            return -1;
        default:
            return 0;
        }
    case EventInfo::FreeThrow:
        // A miss and a violation both count 0.
        return eventresult == EventInfo::FreeThrowMade ? 1 : 0;
    case EventInfo::ManualScore:
        switch (eventresult) {
        case EventInfo::PlusOne:
            return 1;
        case EventInfo::PlusTwo:
            return 2;
        case EventInfo::PlusThree:
            return 3;
        case EventInfo::MinusOne:
            return -1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}
