/*
 * Checks that EventInfoList keeps its entries in memory, the rows of the event table and the
 * signals it sends in step with one another. init() gives each test an empty database and a
 * cleared record of message boxes. A test then appends a few steals, changes the log, and compares
 * the entries through Fields(), the table through StoredFields() or RowCount(), and the signals
 * through a spy or a receiver object. Spies are mostly created after the set-up appends, so that
 * they count just the change under test. Failures are provoked by dropping the table halfway
 * through.
 */
#include "quorraltest.h"

#include "core/db.h"
#include "core/eventinfolist.h"

#include <QSignalSpy>
#include <QSqlQuery>

namespace {
// Flattens an event to eleven numbers, the id first and then the arguments of AppendEvent() in
// their order. One QCOMPARE then covers the whole record, and expected lists can be written out by
// hand.
QList<int> Fields(const EventInfo& e) {
    return {e.GetEventId(),   e.GetMatchId(),       e.GetPeriod(),       e.GetPeriodTime(),
            e.GetTeamId(),    e.GetPlayerId(),      e.GetEventType(),    e.GetEventResult(),
            e.GetShotCourt(), e.GetShotPositionX(), e.GetShotPositionY()};
}

// Appends a steal of player 10 + i of team 1 at the given time.
EventInfo AppendSteal(EventInfoList& log, int matchId, int periodTime, int i = 0) {
    // Period and team are 1, and result, court and position are 0, so entries differ by time and
    // player alone; i = 2 gives player 12.
    return log.AppendEvent(matchId, 1, periodTime, 1, 10 + i, EventInfo::Steal, 0, 0, 0, 0);
}

// Makes the next statement on the event table fail. QSqlQuery without a database argument uses
// Qt's default connection, so the test database has to be that one; init() creates the table anew
// for the next test.
bool DropEventTable() {
    QSqlQuery query;
    return query.exec(QStringLiteral("DROP TABLE event"));
}

// Reads the row itself rather than the log's entry. A row that cannot be loaded gives an empty
// list, which no stored event can equal, so comparing with an empty list proves the row is gone.
QList<int> StoredFields(int eventId) {
    EventInfo stored;
    return EventInfo::Load(eventId, &stored) ? Fields(stored) : QList<int>();
}
} // namespace

// Reads the log inside every signal, as the main window and the views do.
class LogReader : public QObject {
    Q_OBJECT
public:
    // Log and reader live in one thread, so these connections are direct: each slot runs inside
    // the emit, before the changing call returns. The log is not owned and has to stay alive while
    // the reader uses it.
    explicit LogReader(EventInfoList* log) : log(log) {
        connect(log, &EventInfoList::OnEventAppended, this, &LogReader::DoEventAppended);
        connect(log, &EventInfoList::OnEventModified, this, &LogReader::DoEventModified);
        connect(log, &EventInfoList::OnEventRemoved, this, &LogReader::DoEventRemoved);
    }
    QStringList seen;

public slots:
    void DoEventAppended(int pEventIndex) {
        seen << QStringLiteral("append %1 count %2 time %3")
                    .arg(pEventIndex)
                    .arg(log->Count())
                    .arg(log->At(pEventIndex).GetPeriodTime());
    }
    void DoEventModified(int pEventIndex, const EventInfo& pOriginalEventInfo) {
        seen << QStringLiteral("modify %1 now %2 was %3")
                    .arg(pEventIndex)
                    .arg(log->At(pEventIndex).GetPeriodTime())
                    .arg(pOriginalEventInfo.GetPeriodTime());
    }
    // The index names the place the entry had. By now a later entry may have moved there, or it
    // may lie past the end, so the time is taken from the passed event and not from At().
    void DoEventRemoved(int pEventIndex, const EventInfo& pOriginalEventInfo) {
        seen << QStringLiteral("remove %1 count %2 was %3")
                    .arg(pEventIndex)
                    .arg(log->Count())
                    .arg(pOriginalEventInfo.GetPeriodTime());
    }

private:
    EventInfoList* log;
};

// Takes removals by a name-based queued connection, as the widgets connect.
class QueuedSink : public QObject {
    Q_OBJECT
public:
    QList<int> received;
public slots:
    // One delivery adds twelve numbers, the index and the eleven fields, so a second delivery
    // would show as a longer list.
    void DoEventRemoved(int pEventIndex, const EventInfo& pOriginalEventInfo) {
        received << pEventIndex << Fields(pOriginalEventInfo);
    }
};

class TestEventInfoList : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so event ids start at 1 again and boxes
    // from an earlier failure are not counted.
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(EventInfo::CreateTable());
        Boxes::Reset();
    }

    void cleanupTestCase() { TestEnv::CloseDatabase(); }

    // A row deleted behind the log's back is not "modified": the log keeps
    // its entry and says nothing.
    void modifyOfVanishedRowFails() {
        EventInfoList log;
        const EventInfo steal = AppendSteal(log, 7, 100);
        QSqlQuery drop;
        // The table stays in place, so an update remains a valid statement that merely finds no
        // row. ModifyEvent() has to report this case as well, not just an SQL error.
        QVERIFY(drop.exec(QStringLiteral("DELETE FROM event")));
        QSignalSpy modified(&log, &EventInfoList::OnEventModified);
        EventInfo changed = log.At(0);
        changed.SetPeriodTime(200);
        QVERIFY(!log.ModifyEvent(0, changed));
        QCOMPARE(modified.count(), 0);
        QCOMPARE(log.At(0).GetPeriodTime(), steal.GetPeriodTime());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 0);
    }

    // A change and what its receivers write in answer form one transaction,
    // and it is committed once the signal returns; inside an open one, the
    // caller's transaction is used.
    void changeAndReceiversShareOneTransaction() {
        EventInfoList log;
        QList<bool> insideTransaction;
        // Tells whether a transaction is open by trying to begin one: a refusal means the signal
        // was sent inside one. If the attempt succeeds it is rolled back at once, so the probe
        // leaves nothing open behind it.
        auto probe = [&insideTransaction] {
            const bool began = Db::Transaction();
            if (began) {
                Db::Rollback();
            }
            insideTransaction << !began;
        };
        connect(&log, &EventInfoList::OnEventAppended, this, probe);
        connect(&log, &EventInfoList::OnEventModified, this, probe);
        connect(&log, &EventInfoList::OnEventRemoved, this, probe);

        AppendSteal(log, 4, 2900);
        EventInfo changed = log.At(0);
        changed.SetPeriodTime(2800);
        QVERIFY(log.ModifyEvent(0, changed));
        QVERIFY(log.RemoveEvent(0));
        // One entry each for the append, the change and the removal, in that order.
        QCOMPARE(insideTransaction, (QList<bool>{true, true, true}));

        // Nothing is left open afterwards: the change is committed.
        QVERIFY(Db::Transaction());
        // Ends the transaction begun just to show that none was pending. The zero rows below come
        // from RemoveEvent() having deleted the appended row, not from this rollback.
        QVERIFY(Db::Rollback());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 0);

        // A caller's own transaction is neither committed nor ended.
        QVERIFY(Db::Transaction());
        AppendSteal(log, 4, 2700);
        // Had AppendEvent() committed or ended the transaction, there would be nothing left to
        // roll back here. The zero rows then show that its insert belonged to the caller's
        // transaction.
        QVERIFY(Db::Rollback());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 0);
    }

    void appendToEmptyLog() {
        EventInfoList log;
        QCOMPARE(log.Count(), 0);
        QSignalSpy spy(&log, &EventInfoList::OnEventAppended);
        const EventInfo returned = log.AppendEvent(4, 2, 3000, 7, 71, EventInfo::Shot,
                                                   EventInfo::TwoPointMade, 1, 300, 800);
        QCOMPARE(returned.GetEventId(), 1);
        // Type and result are written as the plain numbers 5 and 11 instead of Shot and
        // TwoPointMade, so renumbering those enum values, which the table stores, would fail here.
        QCOMPARE(Fields(returned), (QList<int>{1, 4, 2, 3000, 7, 71, 5, 11, 1, 300, 800}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QCOMPARE(log.Count(), 1);
        QCOMPARE(Fields(log.At(0)), Fields(returned));
        QCOMPARE(StoredFields(1), Fields(returned));

        const EventInfo second = AppendSteal(log, 4, 2900);
        QCOMPARE(second.GetEventId(), 2);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
        QCOMPARE(Boxes::Count(), 0);
    }

    void appendFailureLeavesLogAlone() {
        EventInfoList log;
        AppendSteal(log, 1, 100);
        QVERIFY(DropEventTable());
        QSignalSpy spy(&log, &EventInfoList::OnEventAppended);
        const EventInfo returned = AppendSteal(log, 1, 200);
        // A failed append hands back a default-constructed event, which is how a caller can tell
        // it from a stored one.
        QCOMPARE(Fields(returned), Fields(EventInfo()));
        QCOMPARE(log.Count(), 1);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
        QVERIFY(Boxes::LastText().startsWith(QStringLiteral("Database error: ")));
    }

    void modifySignalsPreviousEvent() {
        EventInfoList log;
        for (int i = 0; i < 3; ++i) {
            AppendSteal(log, 1, 1000 + i, i);
        }
        // Copies taken before the change: previous is what the signal must carry, while changed
        // keeps the same event id, which ModifyEvent() requires.
        const EventInfo previous = log.At(1);
        EventInfo changed = log.At(1);
        changed.SetEventType(EventInfo::Shot);
        changed.SetEventResult(EventInfo::ThreePointMade);
        changed.SetPeriodTime(555);
        changed.SetPlayerId(-1);

        QSignalSpy spy(&log, &EventInfoList::OnEventModified);
        QVERIFY(log.ModifyEvent(1, changed));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(Fields(spy.at(0).at(1).value<EventInfo>()), Fields(previous));
        QCOMPARE(Fields(log.At(1)), Fields(changed));
        QCOMPARE(StoredFields(changed.GetEventId()), Fields(changed));
        // The neighbours keep 1000 and 1002, so the change reached index 1 alone.
        QCOMPARE(log.At(0).GetPeriodTime(), 1000);
        QCOMPARE(log.At(2).GetPeriodTime(), 1002);
    }

    void modifyRefusals_data() {
        QTest::addColumn<int>("index");
        // Index of the entry whose copy is passed to ModifyEvent(); -1 stands for a
        // default-constructed event that was never stored.
        QTest::addColumn<int>("source");
        // With three entries, index 3 is the first one out of range. The record itself is a valid
        // one, so the index is the sole reason to refuse.
        QTest::newRow("index == count") << 3 << 2;
        QTest::newRow("negative index") << -1 << 0;
        // Another entry's record at this index would overwrite that row.
        QTest::newRow("eventid of another entry") << 1 << 2;
        QTest::newRow("unstored record") << 1 << -1;
    }

    void modifyRefusals() {
        QFETCH(int, index);
        QFETCH(int, source);
        EventInfoList log;
        for (int i = 0; i < 3; ++i) {
            AppendSteal(log, 1, 1000 + i, i);
        }
        EventInfo record = source >= 0 ? log.At(source) : EventInfo();
        // No entry has time 1, so a refused record that still reached the log or the table would
        // show in the loop below.
        record.SetPeriodTime(1);
        QSignalSpy spy(&log, &EventInfoList::OnEventModified);
        QVERIFY(!log.ModifyEvent(index, record));
        QCOMPARE(spy.count(), 0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(log.At(i).GetPeriodTime(), 1000 + i);
            QCOMPARE(StoredFields(log.At(i).GetEventId()), Fields(log.At(i)));
        }
        // A refused argument is answered by the return value alone, whereas a database error in
        // ModifyEvent() also shows a box, as modifyFailureKeepsEntry() expects.
        QCOMPARE(Boxes::Count(), 0);
    }

    void modifyFailureKeepsEntry() {
        EventInfoList log;
        AppendSteal(log, 1, 1000);
        EventInfo changed = log.At(0);
        changed.SetPeriodTime(1);
        QVERIFY(DropEventTable());
        QSignalSpy spy(&log, &EventInfoList::OnEventModified);
        QVERIFY(!log.ModifyEvent(0, changed));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(log.At(0).GetPeriodTime(), 1000);
        QCOMPARE(Boxes::Count(), 1);
    }

    void removeMovesLaterEntriesDown() {
        EventInfoList log;
        for (int i = 0; i < 5; ++i) {
            AppendSteal(log, 1, 1000 + i, i);
        }
        const EventInfo third = log.At(2);
        const EventInfo fourth = log.At(3);
        QSignalSpy spy(&log, &EventInfoList::OnEventRemoved);
        QVERIFY(log.RemoveEvent(2));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(Fields(spy.at(0).at(1).value<EventInfo>()), Fields(third));
        QCOMPARE(log.Count(), 4);
        // Entries with times 1000 to 1004 become 1000, 1001, 1003, 1004: the former index 3 now
        // answers at index 2.
        QCOMPARE(Fields(log.At(2)), Fields(fourth));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 4);
        QCOMPARE(StoredFields(third.GetEventId()), QList<int>());

        QVERIFY(!log.RemoveEvent(-1));
        // Index 4 was valid before the removal and now equals the count, so the bound has to
        // follow the shrinking log.
        QVERIFY(!log.RemoveEvent(4));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(log.Count(), 4);
        QCOMPARE(Boxes::Count(), 0);
    }

    // An action that could not be stored rolls back what it changed of the
    // log, in any order of appends, changes and removals, to the very
    // entries it began with; a journal stopped keeps the changes.
    void journalRollsBackToTheStart() {
        EventInfoList log;
        for (int i = 0; i < 6; ++i) {
            AppendSteal(log, 1, 1000 + i, i);
        }
        QList<QList<int>> start;
        for (const EventInfo& event : log.Events()) {
            start << Fields(event);
        }
        // By period time the log runs 1000 to 1005 and then goes through: index 1 becomes 42, 1003
        // leaves, 2000 joins at the end, 1000 leaves, 2000 becomes 43, 42 becomes 44, 1004 leaves.
        // That ends as 44, 1002, 1005, 43. Since indexes shift between steps, undoing them has to
        // respect their order.
        log.StartJournal();
        EventInfo changed = log.At(1);
        changed.SetPeriodTime(42);
        QVERIFY(log.ModifyEvent(1, changed));
        QVERIFY(log.RemoveEvent(3));
        AppendSteal(log, 1, 2000, 7);
        QVERIFY(log.RemoveEvent(0));
        changed = log.At(4); // the one appended, changed in turn
        changed.SetPeriodTime(43);
        QVERIFY(log.ModifyEvent(4, changed));
        changed = log.At(0); // the one changed first, changed again
        changed.SetPeriodTime(44);
        QVERIFY(log.ModifyEvent(0, changed));
        QVERIFY(log.RemoveEvent(2));
        QSignalSpy reset(&log, &EventInfoList::OnEventsReset);
        log.RollBackJournal();
        // Receivers get a single reset for the whole rollback, however many steps it undid.
        QCOMPARE(reset.count(), 1);
        QList<QList<int>> after;
        for (const EventInfo& event : log.Events()) {
            after << Fields(event);
        }
        QCOMPARE(after, start);

        // Stopped, nothing is kept to roll back.
        log.StartJournal();
        QVERIFY(log.RemoveEvent(0));
        log.StopJournal();
        // With the journal stopped this must change nothing: the six restored entries less the one
        // removed leave five.
        log.RollBackJournal();
        QCOMPARE(log.Count(), 5);
    }

    void removeFailureKeepsEntry() {
        EventInfoList log;
        AppendSteal(log, 1, 1000);
        QVERIFY(DropEventTable());
        QSignalSpy spy(&log, &EventInfoList::OnEventRemoved);
        QVERIFY(!log.RemoveEvent(0));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(log.Count(), 1);
        // Unlike a failed append or change, a failed removal shows no box; the caller learns of it
        // from the return value.
        QCOMPARE(Boxes::Count(), 0);
    }

    void receiverSeesNewState() {
        EventInfoList log;
        LogReader reader(&log);
        AppendSteal(log, 1, 100);
        AppendSteal(log, 1, 200);
        EventInfo changed = log.At(0);
        changed.SetPeriodTime(150);
        QVERIFY(log.ModifyEvent(0, changed));
        QVERIFY(log.RemoveEvent(1));
        // The removal line reads count 1 for index 1: the entry has already left when the signal
        // is sent, so a receiver calling At() with that index would be out of range.
        QCOMPARE(reader.seen, (QStringList{QStringLiteral("append 0 count 1 time 100"),
                                           QStringLiteral("append 1 count 2 time 200"),
                                           QStringLiteral("modify 0 now 150 was 100"),
                                           QStringLiteral("remove 1 count 1 was 200")}));
    }

    void loadAppendsAfterExistingEvents() {
        {
            // Writes rows with ids 1, 2 and 3, where id 2 belongs to match 2. The scope ends this
            // log, so what is loaded later can come from the table alone.
            EventInfoList writer;
            AppendSteal(writer, 1, 100);
            AppendSteal(writer, 2, 150);
            AppendSteal(writer, 1, 200);
        }
        EventInfoList log;
        AppendSteal(log, 9, 900);
        QSignalSpy appended(&log, &EventInfoList::OnEventAppended);
        // Adds ids 1 and 3 behind the entry of match 9 and skips id 2. No append signal is sent
        // for loaded events, so a view cannot rely on that signal to show them.
        QVERIFY(log.Load(1));
        QCOMPARE(appended.count(), 0);
        QCOMPARE(log.Count(), 3);
        QCOMPARE(log.At(0).GetMatchId(), 9);
        QCOMPARE(log.At(1).GetEventId(), 1);
        QCOMPARE(log.At(1).GetPeriodTime(), 100);
        QCOMPARE(log.At(2).GetEventId(), 3);
        QCOMPARE(log.At(2).GetPeriodTime(), 200);

        QVERIFY(DropEventTable());
        // A failed load neither clears the log nor adds part of a match.
        QVERIFY(!log.Load(1));
        QCOMPARE(log.Count(), 3);
    }

    void queuedSignalsCarryTheEvent() {
        EventInfoList log;
        // A queued connection copies its arguments through the meta-type system, and the
        // name-based connect below finds the type by its name, so EventInfo must be registered
        // under exactly that name.
        QVERIFY(QMetaType::fromName("EventInfo").isValid());
        AppendSteal(log, 1, 100);
        AppendSteal(log, 1, 200);
        QList<int> received;
        QObject receiver;
        QueuedSink sink;
        QVERIFY(connect(&log, SIGNAL(OnEventRemoved(int, const EventInfo&)), &sink,
                        SLOT(DoEventRemoved(int, const EventInfo&)), Qt::QueuedConnection));
        connect(
            &log, &EventInfoList::OnEventRemoved, &receiver,
            [&](int index, const EventInfo& event) { received << index << Fields(event); },
            Qt::QueuedConnection);
        const EventInfo removed = log.At(1);
        QVERIFY(log.RemoveEvent(1));
        // Nothing arrives until the event loop runs; QTRY_VERIFY on the next line keeps it running
        // until the event is delivered.
        QVERIFY(received.isEmpty());
        QTRY_VERIFY(!received.isEmpty());
        QCOMPARE(received, QList<int>{1} + Fields(removed));
        // The sink was connected first, so its event was posted first and has been delivered by
        // the time the lambda has filled received.
        QCOMPARE(sink.received, received);
    }
};

QUORRAL_TEST_CLASS(TestEventInfoList)
#include "tst_eventinfolist.moc"
