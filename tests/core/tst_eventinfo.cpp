/*
 * Checks how an EventInfo record is stored in SQLite and how its numbers become display text. Each
 * test starts with an empty database, a newly created event table and a message box count of zero,
 * so ids start at 1 and expected counts can be exact. The helpers build and insert records. The
 * storage tests then read them back, or drop the table to force failures, and use the box count to
 * tell a reported error from a silent one. The text tests are driven by data tables and never read
 * a row.
 */
#include "quorraltest.h"

#include "core/eventinfo.h"
#include "core/recordsql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Leaves the event id alone, so the result still has the default -1 and counts as not yet stored.
// That is what lets a later Insert() accept it.
EventInfo MakeEvent(int matchId, int period, int periodTime, int teamId, int playerId, int type,
                    int result, int court, int x, int y) {
    EventInfo event;
    event.SetMatchId(matchId);
    event.SetPeriod(period);
    event.SetPeriodTime(periodTime);
    event.SetTeamId(teamId);
    event.SetPlayerId(playerId);
    event.SetEventType(type);
    event.SetEventResult(result);
    event.SetShotCourt(court);
    event.SetShotPositionX(x);
    event.SetShotPositionY(y);
    return event;
}

// All eleven fields, for comparisons in one step.
QList<int> Fields(const EventInfo& e) {
    // The order is that of the columns in CREATE TABLE. The literal lists in newRecordDefaults and
    // updateWritesEveryColumn rely on it, so a change here must be made there too.
    return {e.GetEventId(),   e.GetMatchId(),       e.GetPeriod(),       e.GetPeriodTime(),
            e.GetTeamId(),    e.GetPlayerId(),      e.GetEventType(),    e.GetEventResult(),
            e.GetShotCourt(), e.GetShotPositionX(), e.GetShotPositionY()};
}

// Returns the id Insert() gave the record, or -1 on failure, which cannot be mistaken for an id
// because those start at 1 in an empty table. Callers vary just the match and the type; the other
// values are fixed filler.
int InsertEvent(int matchId, int type = EventInfo::Steal) {
    EventInfo event = MakeEvent(matchId, 1, 4500, 7, 70, type, 0, 0, 0, 0);
    return event.Insert() ? event.GetEventId() : -1;
}

// Makes any later statement on the event table fail, which is how tests tell a call that reaches
// the database from one that is refused earlier. SQLite will not drop a table while a SELECT on
// the same connection is still active, so finish such queries first.
bool DropEventTable() {
    QSqlQuery query;
    return query.exec(QStringLiteral("DROP TABLE event"));
}
} // namespace

class TestEventInfo : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again before each data row. The boxes are
    // reset last, so that nothing shown during setup is counted by a test.
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(EventInfo::CreateTable());
        Boxes::Reset();
    }

    void cleanupTestCase() { TestEnv::CloseDatabase(); }

    // The write statements are prepared once and kept: a kept statement
    // holds no lock between uses, follows the connection when it is closed
    // and opened on another file, and a statement in use is not shared.
    void keptStatementsHoldNoLockAndFollowTheConnection() {
        // This first insert leaves a kept INSERT statement behind, and the checks below depend on
        // it having been used.
        QCOMPARE(InsertEvent(1), 1);
        {
            // A second connection to the same file, since a connection is not blocked by its own
            // locks. The inner block destroys the connection object and its query before
            // removeDatabase(), which Qt requires to be called with neither still in use.
            QSqlDatabase writer =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            writer.setDatabaseName(
                QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection))
                    .databaseName());
            QVERIFY(writer.open());
            QSqlQuery exclusive(writer);
            // SQLite grants an exclusive transaction only if no other connection is in the middle
            // of a write. A kept INSERT that was not reset after use could hold its transaction
            // open and make this fail with a locked error.
            QVERIFY2(exclusive.exec(QStringLiteral("BEGIN EXCLUSIVE")),
                     qPrintable(exclusive.lastError().text()));
            QVERIFY(exclusive.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));

        // After the switch to another file, the same insert has to be prepared for the new
        // connection. Id 1 and a count of 1 show that the row went into the new, empty table and
        // not after the earlier one.
        TestEnv::CloseDatabase();
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(EventInfo::CreateTable());
        QCOMPARE(InsertEvent(2), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 1);

        const QString insert = QStringLiteral("INSERT INTO event (matchid) VALUES (:matchid)");
        // Both objects ask for the same SQL while both are alive, so the second must get a query
        // of its own. With a shared query, binding 4 would overwrite the 3 bound before it. The
        // final count of 3 is the row for match 2 plus these two.
        RecordSql::KeptStatement outer(insert);
        RecordSql::KeptStatement inner(insert);
        QVERIFY(&outer.Query() != &inner.Query());
        outer.Query().bindValue(QStringLiteral(":matchid"), 3);
        inner.Query().bindValue(QStringLiteral(":matchid"), 4);
        QVERIFY(inner.Query().exec());
        QVERIFY(outer.Query().exec());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 3);
    }

    void createStatementIsExact() {
        QSqlQuery query;
        // SQLite keeps the text of the CREATE TABLE statement in sqlite_master, so this comparison
        // notices even a changed space or column order.
        QVERIFY(query.exec(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name='event'")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(),
                 QStringLiteral("CREATE TABLE event (eventid INTEGER PRIMARY KEY,matchid "
                                "INTEGER,period INTEGER,periodtime INTEGER,teamid INTEGER,"
                                "playerid INTEGER,eventtype INTEGER,eventresult INTEGER,"
                                "shotcourt INTEGER,shotpositionx INTEGER,shotpositiony INTEGER,"
                                "FOREIGN KEY(matchid) REFERENCES match(matchid))"));
        // A second creation fails, silently.
        QVERIFY(!EventInfo::CreateTable());
        QCOMPARE(Boxes::Count(), 0);
    }

    void newRecordDefaults() {
        const EventInfo event;
        // The -1 defaults cover the ids, period, time and shot position, while type, result and
        // court start at 0. The list is in parentheses because QCOMPARE is a macro and would
        // otherwise split it at its commas.
        QCOMPARE(Fields(event), (QList<int>{-1, -1, -1, -1, -1, -1, 0, 0, 0, -1, -1}));
        QCOMPARE(event.parent(), nullptr);
    }

    void copyHasFieldsAndFreshObject() {
        QObject owner;
        EventInfo original =
            MakeEvent(3, 2, 1234, 5, 6, EventInfo::Shot, EventInfo::TwoPointMade, 1, 400, 700);
        // Inserting first gives the record id 1, so the comparison below proves that the id is
        // copied too and not left at -1.
        QVERIFY(original.Insert());
        original.setParent(&owner);
        original.setObjectName(QStringLiteral("original"));

        const EventInfo copy(original);
        QCOMPARE(Fields(copy), Fields(original));
        QCOMPARE(copy.parent(), nullptr);
        QVERIFY(copy.objectName().isEmpty());

        QObject otherOwner;
        // Assignment replaces the fields but leaves the target in its own place in the object
        // tree: it keeps otherOwner and does not take over the parent of the source.
        EventInfo assigned;
        assigned.setParent(&otherOwner);
        assigned = original;
        QCOMPARE(Fields(assigned), Fields(original));
        QCOMPARE(assigned.parent(), &otherOwner);
        // A QObject parent deletes its children, which must not happen to objects on the stack.
        // Detaching them here means the cleanup does not depend on the order of the declarations.
        assigned.setParent(nullptr);
        original.setParent(nullptr);
    }

    void insertThenLoadGivesEveryColumn() {
        EventInfo event =
            MakeEvent(3, 2, 1234, 5, 6, EventInfo::Shot, EventInfo::ThreePointBlocked, 2, 1399, 1);
        QVERIFY(event.Insert());
        QCOMPARE(event.GetEventId(), 1);
        // The player id of -1 and the zeros are here for the type check below: they must be stored
        // as plain integers and not turned into NULL.
        EventInfo second =
            MakeEvent(3, 2, 1300, 5, -1, EventInfo::Timeout, EventInfo::Full, 0, 0, 0);
        QVERIFY(second.Insert());
        QCOMPARE(second.GetEventId(), 2);

        EventInfo loaded;
        // With two rows in the table, loading id 1 also shows that the row is picked by its id.
        QVERIFY(EventInfo::Load(1, &loaded));
        QCOMPARE(Fields(loaded), Fields(event));
        QCOMPARE(Boxes::Count(), 0);

        // Every column is stored as an integer, none as NULL or text.
        QSqlQuery query;
        // typeof() gives the text "null" for a NULL value, so the joined string is never NULL
        // itself and one wrong column is enough to spoil it. A good row reads "integer" ten times,
        // once for each column except eventid.
        QVERIFY(query.exec(QStringLiteral(
            "SELECT typeof(matchid) || typeof(period) || typeof(periodtime) || typeof(teamid) || "
            "typeof(playerid) || typeof(eventtype) || typeof(eventresult) || typeof(shotcourt) || "
            "typeof(shotpositionx) || typeof(shotpositiony) FROM event")));
        while (query.next()) {
            QCOMPARE(query.value(0).toString(), QStringLiteral("integer").repeated(10));
        }
    }

    void updateWritesEveryColumn() {
        EventInfo event =
            MakeEvent(3, 2, 1234, 5, 6, EventInfo::Shot, EventInfo::TwoPointMiss, 1, 10, 20);
        QVERIFY(event.Insert());
        // Update works on a stored record: take it through a load.
        EventInfo target;
        QVERIFY(EventInfo::Load(event.GetEventId(), &target));
        // Each setter changes the stored value, for example period 2 to 3 and court 1 to 2. A
        // column left out of the UPDATE would keep its old value and fail the comparison below.
        target.SetMatchId(4);
        target.SetPeriod(3);
        target.SetPeriodTime(99);
        target.SetTeamId(8);
        target.SetPlayerId(9);
        target.SetEventType(EventInfo::FreeThrow);
        target.SetEventResult(EventInfo::FreeThrowMade);
        target.SetShotCourt(2);
        target.SetShotPositionX(30);
        target.SetShotPositionY(40);
        QVERIFY(target.Update());

        // Loads into a new object, so the values compared come from the row and not from the
        // record that was just changed. In the expected list, 17 is FreeThrow and 20 is
        // FreeThrowMade.
        EventInfo loaded;
        QVERIFY(EventInfo::Load(event.GetEventId(), &loaded));
        QCOMPARE(Fields(loaded),
                 (QList<int>{event.GetEventId(), 4, 3, 99, 8, 9, 17, 20, 2, 30, 40}));
        // A row that no longer exists: still true.
        QVERIFY(EventInfo::Delete(event.GetEventId()));
        // An UPDATE that matches no row is still a successful statement. The row count of 0 shows
        // that Update() does not bring the deleted row back.
        QVERIFY(target.Update());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 0);
        QCOMPARE(Boxes::Count(), 0);
    }

    void refusalsRunNoStatement() {
        EventInfo stored = MakeEvent(1, 1, 0, 1, 1, EventInfo::Steal, 0, 0, 0, 0);
        QVERIFY(stored.Insert());
        const int id = stored.GetEventId();
        // Without the table any statement would fail and show the box.
        QVERIFY(DropEventTable());
        // A record that already has an id is refused, so the same event cannot be inserted twice
        // through one object. The refusal also leaves its id as it was.
        QVERIFY(!stored.Insert());
        QCOMPARE(stored.GetEventId(), id);
        EventInfo fresh;
        // The id is still -1, so there is no row to update.
        QVERIFY(!fresh.Update());
        QCOMPARE(Boxes::Count(), 0);
    }

    void failedStatementsShowTheBox() {
        EventInfo stored = MakeEvent(1, 1, 0, 1, 1, EventInfo::Steal, 0, 0, 0, 0);
        QVERIFY(stored.Insert());
        QVERIFY(DropEventTable());

        // A new record is needed because Insert() refuses one with an id, and this call has to get
        // as far as the database.
        EventInfo fresh = MakeEvent(1, 1, 0, 1, 1, EventInfo::Steal, 0, 0, 0, 0);
        QVERIFY(!fresh.Insert());
        // A failed insert must leave the id at -1, or the record would pass for a stored one and
        // be refused on the next try.
        QCOMPARE(fresh.GetEventId(), -1);
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
        QVERIFY(Boxes::LastText().startsWith(QStringLiteral("Database error: ")));

        // This record has an id from before the table was dropped, so Update() does run its
        // statement and adds the second box.
        QVERIFY(!stored.Update());
        QCOMPARE(Boxes::Count(), 2);

        EventInfo out;
        QVERIFY(!EventInfo::Load(stored.GetEventId(), &out));
        QCOMPARE(Boxes::Count(), 3);
        QCOMPARE(Fields(out), Fields(EventInfo()));

        // Deletes and the SELECT of LoadAll fail silently.
        QVERIFY(!EventInfo::Delete(stored.GetEventId()));
        QVERIFY(!EventInfo::DeleteByMatch(1));
        // Starting with one entry shows that a failed LoadAll() neither clears the list nor adds
        // to it.
        QList<EventInfo> list{stored};
        QVERIFY(!EventInfo::LoadAll(1, &list));
        QCOMPARE(list.size(), 1);
        // Still 3: one box each from Insert, Update and Load, and none from the three calls above.
        QCOMPARE(Boxes::Count(), 3);
    }

    void loadOfMissingIdIsSilent() {
        InsertEvent(1);
        // Filled with nines so that any write to the output, even of default values, would be
        // noticed.
        EventInfo out = MakeEvent(9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
        const QList<int> before = Fields(out);
        // Load() returns false both for a missing row and for a failed statement. The box count is
        // what tells them apart: 0 here, one more after a failure.
        QVERIFY(!EventInfo::Load(42, &out));
        QCOMPARE(Fields(out), before);
        QCOMPARE(Boxes::Count(), 0);
    }

    void loadAllInIdOrderAppending() {
        // The rows of the two matches alternate, so match 1 owns ids 1, 3 and 5. This checks the
        // filter on the match as well as the order.
        const int a = InsertEvent(1, EventInfo::Steal);
        InsertEvent(2, EventInfo::Block);
        const int b = InsertEvent(1, EventInfo::Assist);
        InsertEvent(2, EventInfo::Turnover);
        const int c = InsertEvent(1, EventInfo::FastBreak);

        // An entry already in the list must stay in front: 1 kept plus 3 loaded gives the size of
        // 4.
        EventInfo kept = MakeEvent(5, 1, 1, 1, 1, EventInfo::Timeout, EventInfo::Partial, 0, 0, 0);
        QList<EventInfo> out{kept};
        QVERIFY(EventInfo::LoadAll(1, &out));
        QCOMPARE(out.size(), 4);
        QCOMPARE(out.at(0).GetMatchId(), 5);
        QCOMPARE(out.at(1).GetEventId(), a);
        QCOMPARE(out.at(2).GetEventId(), b);
        QCOMPARE(out.at(3).GetEventId(), c);
        QCOMPARE(out.at(2).GetEventType(), int(EventInfo::Assist));

        // A match without events is a success that adds nothing, unlike the failed SELECT in
        // failedStatementsShowTheBox, which returns false.
        QVERIFY(EventInfo::LoadAll(3, &out));
        QCOMPARE(out.size(), 4);
        QCOMPARE(Boxes::Count(), 0);
    }

    void deleteByIdAndByMatch() {
        const int a = InsertEvent(1);
        InsertEvent(2);
        InsertEvent(1);
        QVERIFY(EventInfo::Delete(a));
        QVERIFY(EventInfo::Delete(a)); // a missing row is no failure
        // Three rows less the first one leaves 2, and the repeated delete changes nothing.
        // DeleteByMatch(1) then removes the other row of match 1, so the row of match 2 is the one
        // left.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 2);
        QVERIFY(EventInfo::DeleteByMatch(1));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 1);
        QList<EventInfo> left;
        QVERIFY(EventInfo::LoadAll(2, &left));
        QCOMPARE(left.size(), 1);
    }

    void formatPeriodTime_data() {
        // Times are in tenths of a second. 1234 is 2 minutes (1200) and 34 tenths, of which 3
        // whole seconds remain, giving "02:03". The fraction is cut off and not rounded, so 599
        // stays at 59 seconds.
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00";
        QTest::newRow("tenths dropped") << 9 << "00:00";
        QTest::newRow("59.9 s") << 599 << "00:59";
        QTest::newRow("60.5 s") << 605 << "01:00";
        QTest::newRow("2:03.4") << 1234 << "02:03";
        QTest::newRow("ten minutes") << 6000 << "10:00";
        // Minutes are not carried over into hours, and from 100 minutes on the field simply grows
        // wider.
        QTest::newRow("an hour") << 36000 << "60:00";
        QTest::newRow("99:59.9") << 59999 << "99:59";
        QTest::newRow("100 minutes") << 60000 << "100:00";
        // Division toward zero gives -605 / 600 = -1 minute and no whole seconds left over. "-1"
        // already fills two places, so no zero is added.
        QTest::newRow("negative") << -605 << "-1:00";
        // 2147483647 is 3579139 minutes and 247 tenths, so 24 seconds. It guards against
        // arithmetic that would overflow near the limit of int.
        QTest::newRow("largest int") << 2147483647 << "3579139:24";
    }

    void formatPeriodTime() {
        QFETCH(int, tenths);
        QFETCH(QString, text);
        // The static function and the getter must agree, so each row is checked through both.
        QCOMPARE(EventInfo::FormatPeriodTime(tenths), text);
        EventInfo event;
        event.SetPeriodTime(tenths);
        QCOMPARE(event.GetPeriodTimeText(), text);
    }

    void displayTexts_data() {
        // Types and results are written as plain numbers, not enum names, because numbers are what
        // the table stores. Renumbering the enum would change the meaning of stored rows, and
        // these rows would then fail.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("resultText");
        // Result 0 stands for no result and is shown as "-", as it is for the other types here
        // that have no results of their own.
        QTest::newRow("start period") << 1 << 0 << "Start Period"
                                      << "-";
        QTest::newRow("end period") << 2 << 0 << "End Period"
                                    << "-";
        // Result numbers run on across the types and do not restart: 1 to 3 belong to
        // substitutions, 4 and 5 to timeouts, 6 to 15 to shots, 16 and 17 to fast breaks, 18 to 20
        // to free throws and 21 to 24 to manual scores.
        QTest::newRow("starter in") << 3 << 1 << "Substitution"
                                    << "In (Starter)";
        QTest::newRow("in") << 3 << 2 << "Substitution"
                            << "In";
        QTest::newRow("out") << 3 << 3 << "Substitution"
                             << "Out";
        QTest::newRow("full timeout") << 4 << 4 << "Timeout"
                                      << "Full";
        QTest::newRow("partial timeout") << 4 << 5 << "Timeout"
                                         << "Partial";
        QTest::newRow("1 miss") << 5 << 6 << "Shot"
                                << "One Point Miss";
        QTest::newRow("1 blocked") << 5 << 7 << "Shot"
                                   << "One Point Blocked";
        QTest::newRow("1 made") << 5 << 8 << "Shot"
                                << "One Point Made";
        QTest::newRow("2 miss") << 5 << 9 << "Shot"
                                << "Two Point Miss";
        QTest::newRow("2 blocked") << 5 << 10 << "Shot"
                                   << "Two Point Blocked";
        QTest::newRow("2 made") << 5 << 11 << "Shot"
                                << "Two Point Made";
        QTest::newRow("3 miss") << 5 << 12 << "Shot"
                                << "Three Point Miss";
        QTest::newRow("3 blocked") << 5 << 13 << "Shot"
                                   << "Three Point Blocked";
        QTest::newRow("3 made") << 5 << 14 << "Shot"
                                << "Three Point Made";
        QTest::newRow("cancel point") << 5 << 15 << "Shot"
                                      << "Cancel Point";
        QTest::newRow("block") << 6 << 0 << "Block"
                               << "-";
        QTest::newRow("turnover") << 7 << 0 << "Turnover"
                                  << "-";
        QTest::newRow("steal") << 8 << 0 << "Steal"
                               << "-";
        QTest::newRow("assist") << 9 << 0 << "Assist"
                                << "-";
        QTest::newRow("defensive foul") << 10 << 0 << "Defensive Foul"
                                        << "-";
        QTest::newRow("offensive foul") << 11 << 0 << "Offensive Foul"
                                        << "-";
        QTest::newRow("technical foul") << 12 << 0 << "Technical Foul"
                                        << "-";
        QTest::newRow("fouls drawn") << 13 << 0 << "Fouls Drawn"
                                     << "-";
        QTest::newRow("defensive rebound") << 14 << 0 << "Defensive Rebound"
                                           << "-";
        QTest::newRow("offensive rebound") << 15 << 0 << "Offensive Rebound"
                                           << "-";
        QTest::newRow("fast break success") << 16 << 16 << "Fast Break"
                                            << "Success";
        QTest::newRow("fast break failed") << 16 << 17 << "Fast Break"
                                           << "Failed";
        QTest::newRow("ft miss") << 17 << 18 << "Free Throw"
                                 << "Free Throw Miss";
        QTest::newRow("ft violation") << 17 << 19 << "Free Throw"
                                      << "Free Throw Violation";
        QTest::newRow("ft made") << 17 << 20 << "Free Throw"
                                 << "Free Throw Made";
        QTest::newRow("+1") << 18 << 21 << "Manual Score"
                            << "+1";
        QTest::newRow("+2") << 18 << 22 << "Manual Score"
                            << "+2";
        QTest::newRow("+3") << 18 << 23 << "Manual Score"
                            << "+3";
        QTest::newRow("-1") << 18 << 24 << "Manual Score"
                            << "-1";
        // Results shown only with their own type.
        QTest::newRow("shot with timeout result") << 5 << 4 << "Shot"
                                                  << "-";
        // 11 is a valid result, but for a shot. The text therefore has to depend on the type as
        // well, and a lookup by result alone would show "Two Point Made" here.
        QTest::newRow("timeout with shot result") << 4 << 11 << "Timeout"
                                                  << "-";
        QTest::newRow("steal with a result") << 8 << 16 << "Steal"
                                             << "-";
        QTest::newRow("free throw with +1") << 17 << 21 << "Free Throw"
                                            << "-";
        QTest::newRow("manual score with ft made") << 18 << 20 << "Manual Score"
                                                   << "-";
        QTest::newRow("substitution with fast break") << 3 << 17 << "Substitution"
                                                      << "-";
        QTest::newRow("shot without result") << 5 << 0 << "Shot"
                                             << "-";
        // 25 is one past the highest result, 24, and must give "-" instead of reading beyond the
        // known texts.
        QTest::newRow("unknown result") << 5 << 25 << "Shot"
                                        << "-";
        QTest::newRow("negative result") << 3 << -1 << "Substitution"
                                         << "-";
        // Type 0 and result 0 are the defaults of a new record, so an event not yet filled in
        // shows "-" for both.
        QTest::newRow("type 0") << 0 << 0 << "-"
                                << "-";
        // 19 is one past the last type. Its result, 21, is valid for type 18, so an unknown type
        // must hide the result too.
        QTest::newRow("type 19") << 19 << 21 << "-"
                                 << "-";
        QTest::newRow("negative type") << -1 << 1 << "-"
                                       << "-";
    }

    void displayTexts() {
        QFETCH(int, type);
        QFETCH(int, result);
        QFETCH(QString, typeText);
        QFETCH(QString, resultText);
        // Both fields are set before either text is read, since the result text depends on the
        // type. The record is never stored, so invalid pairs can be tried freely.
        EventInfo event;
        event.SetEventType(type);
        event.SetEventResult(result);
        QCOMPARE(event.GetEventTypeText(), typeText);
        QCOMPARE(event.GetEventResultText(), resultText);
    }
};

QUORRAL_TEST_CLASS(TestEventInfo)
#include "tst_eventinfo.moc"
