/*
 * Checks one player's statistics record for a match and the team list built from such records. The
 * first half drives PlayerStatsInfo alone: defaults, setters and their signal, storing and
 * loading, copying, and the derived texts and points. The second half fills the player table and
 * lets PlayerStatsInfoList::Load() create or find one row per player, then searches, sorts and
 * replaces entries. A shared table of counter names with their setters and getters lets a single
 * loop cover all counters. Each test starts on an empty database with the message box count reset,
 * so row ids and box counts can be compared with fixed numbers.
 */
#include "quorraltest.h"
#include "recordfixture.h"

#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"

#include <QSignalSpy>

using RecordFixture::Exec;
using RecordFixture::IntColumn;
using RecordFixture::Value;

namespace {
using Setter = void (PlayerStatsInfo::*)(int);
using Getter = int (PlayerStatsInfo::*)() const;
// Ties a counter's column name to its setter and getter through member pointers, called as
// (stats.*c.set)(7). The name serves both as the column in SELECT statements and as the failure
// message that tells which counter broke.
struct CounterAccess {
    const char* name;
    Setter set;
    Getter get;
};

// The 25 counters in column order.
const CounterAccess kCounters[] = {
    {"onepointmiss", &PlayerStatsInfo::SetOnePointMiss, &PlayerStatsInfo::GetOnePointMiss},
    {"onepointblocked", &PlayerStatsInfo::SetOnePointBlocked, &PlayerStatsInfo::GetOnePointBlocked},
    {"onepointmade", &PlayerStatsInfo::SetOnePointMade, &PlayerStatsInfo::GetOnePointMade},
    {"twopointmiss", &PlayerStatsInfo::SetTwoPointMiss, &PlayerStatsInfo::GetTwoPointMiss},
    {"twopointblocked", &PlayerStatsInfo::SetTwoPointBlocked, &PlayerStatsInfo::GetTwoPointBlocked},
    {"twopointmade", &PlayerStatsInfo::SetTwoPointMade, &PlayerStatsInfo::GetTwoPointMade},
    {"threepointmiss", &PlayerStatsInfo::SetThreePointMiss, &PlayerStatsInfo::GetThreePointMiss},
    {"threepointblocked", &PlayerStatsInfo::SetThreePointBlocked,
     &PlayerStatsInfo::GetThreePointBlocked},
    {"threepointmade", &PlayerStatsInfo::SetThreePointMade, &PlayerStatsInfo::GetThreePointMade},
    {"freethrowmiss", &PlayerStatsInfo::SetFreeThrowMiss, &PlayerStatsInfo::GetFreeThrowMiss},
    {"freethrowviolation", &PlayerStatsInfo::SetFreeThrowViolation,
     &PlayerStatsInfo::GetFreeThrowViolation},
    {"freethrowmade", &PlayerStatsInfo::SetFreeThrowMade, &PlayerStatsInfo::GetFreeThrowMade},
    {"cancelpoint", &PlayerStatsInfo::SetCancelPoint, &PlayerStatsInfo::GetCancelPoint},
    {"defensiverebound", &PlayerStatsInfo::SetDefensiveRebound,
     &PlayerStatsInfo::GetDefensiveRebound},
    {"offensiverebound", &PlayerStatsInfo::SetOffensiveRebound,
     &PlayerStatsInfo::GetOffensiveRebound},
    {"fastbreaksuccess", &PlayerStatsInfo::SetFastBreakSuccess,
     &PlayerStatsInfo::GetFastBreakSuccess},
    {"fastbreakfailed", &PlayerStatsInfo::SetFastBreakFailed, &PlayerStatsInfo::GetFastBreakFailed},
    {"defensivefoul", &PlayerStatsInfo::SetDefensiveFoul, &PlayerStatsInfo::GetDefensiveFoul},
    {"offensivefoul", &PlayerStatsInfo::SetOffensiveFoul, &PlayerStatsInfo::GetOffensiveFoul},
    {"technicalfoul", &PlayerStatsInfo::SetTechnicalFoul, &PlayerStatsInfo::GetTechnicalFoul},
    {"foulsdrawn", &PlayerStatsInfo::SetFoulsDrawn, &PlayerStatsInfo::GetFoulsDrawn},
    {"assist", &PlayerStatsInfo::SetAssist, &PlayerStatsInfo::GetAssist},
    {"turnover", &PlayerStatsInfo::SetTurnover, &PlayerStatsInfo::GetTurnover},
    {"block", &PlayerStatsInfo::SetBlock, &PlayerStatsInfo::GetBlock},
    {"steal", &PlayerStatsInfo::SetSteal, &PlayerStatsInfo::GetSteal},
};

// Compares ids, number, name, all counters, time and the on-court flag, so a field dropped by a
// copy or by the SQL shows up. QCOMPARE returns from this helper only: after a mismatch the test
// is marked failed, but the calling test function runs on.
void CheckAllFieldsEqual(const PlayerStatsInfo& a, const PlayerStatsInfo& b) {
    QCOMPARE(a.GetPlayerStatsId(), b.GetPlayerStatsId());
    QCOMPARE(a.GetMatchId(), b.GetMatchId());
    QCOMPARE(a.GetTeamId(), b.GetTeamId());
    QCOMPARE(a.GetPlayerId(), b.GetPlayerId());
    QCOMPARE(a.GetPlayerNumber(), b.GetPlayerNumber());
    QCOMPARE(a.GetPlayerName(), b.GetPlayerName());
    for (const CounterAccess& c : kCounters) {
        QVERIFY2((a.*c.get)() == (b.*c.get)(), c.name);
    }
    QCOMPARE(a.GetOnCourtTime(), b.GetOnCourtTime());
    QCOMPARE(a.GetIsOnCourt(), b.GetIsOnCourt());
}

// A player with a chosen id, written directly so that ids can be out of order.
bool AddPlayer(int playerId, int teamId, const QString& number, const QString& name) {
    return Exec(QStringLiteral("INSERT INTO player (playerid, teamid, playernumber, playername, "
                               "startingplayer, memo) VALUES (:id, :team, :number, :name, 0, '')"),
                {{QStringLiteral(":id"), playerId},
                 {QStringLiteral(":team"), teamId},
                 {QStringLiteral(":number"), number},
                 {QStringLiteral(":name"), name}});
}
} // namespace

class TestPlayerStatsInfo : public QObject {
    Q_OBJECT
private slots:
    // Both tables are needed, since the list reads player rows and writes playerstats rows. The
    // box count is reset last, so that a test counts only boxes raised by its own calls.
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(PlayerInfo::CreateTable());
        QVERIFY(PlayerStatsInfo::CreateTable());
        Boxes::Reset();
    }
    void cleanup() { TestEnv::CloseDatabase(); }

    void newRecordDefaults() {
        PlayerStatsInfo stats;
        QCOMPARE(stats.GetPlayerStatsId(), -1);
        QCOMPARE(stats.GetMatchId(), -1);
        QCOMPARE(stats.GetTeamId(), -1);
        QCOMPARE(stats.GetPlayerId(), -1);
        QVERIFY(stats.GetPlayerNumber().isEmpty());
        QVERIFY(stats.GetPlayerName().isEmpty());
        for (const CounterAccess& c : kCounters) {
            QVERIFY2((stats.*c.get)() == 0, c.name);
        }
        QCOMPARE(stats.GetOnCourtTime(), 0);
        QCOMPARE(stats.GetIsOnCourt(), false);
    }

    // Gives each counter 7, then -1, then 0 on a fresh record. The -1 is stored as 0, and the
    // following 0 changes nothing but signals all the same, which makes three signals in all. A
    // setter that skipped equal values would give two.
    void countersClampNegativeAndSignal() {
        for (const CounterAccess& c : kCounters) {
            PlayerStatsInfo stats;
            QSignalSpy spy(&stats, &PlayerStatsInfo::OnModified);
            (stats.*c.set)(7);
            QVERIFY2((stats.*c.get)() == 7, c.name);
            (stats.*c.set)(-1);
            QVERIFY2((stats.*c.get)() == 0, c.name);
            (stats.*c.set)(0);
            QVERIFY2(spy.count() == 3, c.name);
            // Only that counter moved.
            int sum = 0;
            // The counter under test is back at 0 here, so a sum other than 0 means that its
            // setter also wrote to some other counter.
            for (const CounterAccess& other : kCounters) {
                sum += (stats.*other.get)();
            }
            QVERIFY2(sum == 0, c.name);
        }
        // Time and ids are stored unchanged.
        PlayerStatsInfo stats;
        QSignalSpy spy(&stats, &PlayerStatsInfo::OnModified);
        // Unlike the counters, the time keeps its negative value, and so does the match id, whose
        // default is itself -1. Each of the four setters below sends one signal.
        stats.SetOnCourtTime(-5);
        stats.SetMatchId(-3);
        stats.SetIsOnCourt(true);
        stats.SetPlayerNumber(QStringLiteral("07"));
        QCOMPARE(stats.GetOnCourtTime(), -5);
        QCOMPARE(stats.GetMatchId(), -3);
        QVERIFY(stats.GetIsOnCourt());
        QCOMPARE(stats.GetPlayerNumber(), QStringLiteral("07"));
        QCOMPARE(spy.count(), 4);
    }

    void everyFieldRoundTrips() {
        PlayerStatsInfo stats;
        stats.SetMatchId(4);
        stats.SetTeamId(5);
        stats.SetPlayerId(6);
        stats.SetPlayerNumber(QStringLiteral("23"));
        stats.SetPlayerName(QStringLiteral("易建联"));
        // Counters get 10, 11, 12 and so on up to 34, each a different value, so two columns
        // swapped in the SQL can't go unnoticed as they would with equal numbers.
        int value = 10;
        for (const CounterAccess& c : kCounters) {
            (stats.*c.set)(value++);
        }
        stats.SetOnCourtTime(12345);
        stats.SetIsOnCourt(true);
        QVERIFY(stats.Insert());
        // Insert() puts the new row's id into the object, replacing the -1 of an unsaved record.
        // It is 1 because init() has just made the table.
        QCOMPARE(stats.GetPlayerStatsId(), 1);

        PlayerStatsInfo loaded;
        QVERIFY(PlayerStatsInfo::Load(4, 5, 6, &loaded));
        CheckAllFieldsEqual(loaded, stats);
        // Each counter went to its own column.
        value = 10;
        // Reads the columns by name, past Load(). If Insert() and Load() mixed up the same two
        // columns, the comparison above would still succeed, but this one would fail.
        for (const CounterAccess& c : kCounters) {
            QVERIFY2(Value(QStringLiteral("SELECT ") + QLatin1String(c.name) +
                           QStringLiteral(" FROM playerstats"))
                             .toInt() == value++,
                     c.name);
        }

        // New values everywhere, written by Update; the row moves to other ids.
        loaded.SetMatchId(7);
        loaded.SetTeamId(8);
        loaded.SetPlayerId(9);
        loaded.SetPlayerNumber(QString());
        loaded.SetPlayerName(QStringLiteral("Yi"));
        // Counting down from 100 to 76 gives values that share nothing with the earlier 10 to 34,
        // so a counter left out of Update() keeps its old number and is found.
        value = 100;
        for (const CounterAccess& c : kCounters) {
            (loaded.*c.set)(value--);
        }
        loaded.SetOnCourtTime(1);
        loaded.SetIsOnCourt(false);
        QVERIFY(loaded.Update());
        // The ids are ordinary fields to Update(), which finds the row by its playerstatsid. After
        // the move the old triple 4, 5, 6 finds nothing, 7, 8, 9 finds the row, and the row count
        // stays at 1.
        PlayerStatsInfo gone;
        QVERIFY(!PlayerStatsInfo::Load(4, 5, 6, &gone));
        PlayerStatsInfo again;
        QVERIFY(PlayerStatsInfo::Load(7, 8, 9, &again));
        CheckAllFieldsEqual(again, loaded);
        // The number was set to a null QString, which must reach the column as an empty text and
        // not as SQL NULL.
        QCOMPARE(Value(QStringLiteral("SELECT playernumber IS NULL FROM playerstats")).toInt(), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("playerstats")), 1);
        QCOMPARE(Boxes::Count(), 0);
    }

    void loadTellsFailureFromMissingRow() {
        PlayerStatsInfo out;
        // Starts as true so that the check proves Load() clears the flag when the query works but
        // no row matches. Load() returns false in both cases; only this flag tells a missing row
        // from a failed query, and only the failed query raises a box.
        bool failed = true;
        QVERIFY(!PlayerStatsInfo::Load(1, 1, 1, &out, &failed));
        QVERIFY(!failed);
        QCOMPARE(Boxes::Count(), 0);
        QVERIFY(Exec(QStringLiteral("DROP TABLE playerstats")));
        QVERIFY(!PlayerStatsInfo::Load(1, 1, 1, &out, &failed));
        QVERIFY(failed);
        QCOMPARE(Boxes::Count(), 1);
        // The caller's record is still at its default after both unsuccessful loads.
        QCOMPARE(out.GetPlayerStatsId(), -1);
    }

    // Assignment and copying take over the data only. The QObject side stays with each object: the
    // target doesn't inherit the parent, and its own listeners stay connected.
    void assignmentCopiesDataKeepsObject() {
        QObject owner;
        PlayerStatsInfo source;
        source.setParent(&owner);
        source.SetPlayerId(3);
        source.SetPlayerName(QStringLiteral("Wang"));
        source.SetSteal(2);
        source.SetOnCourtTime(600);
        source.SetIsOnCourt(true);

        PlayerStatsInfo target;
        QSignalSpy targetSpy(&target, &PlayerStatsInfo::OnModified);
        target = source;
        CheckAllFieldsEqual(target, source);
        QCOMPARE(target.parent(), nullptr);
        // Assigning sends no signal, although every data field may have changed, so code that
        // listens for OnModified isn't told about it. The next setter call signals as usual, which
        // shows that the connection survived.
        QCOMPARE(targetSpy.count(), 0);
        target.SetSteal(3);
        QCOMPARE(targetSpy.count(), 1);
        // The two records are independent after the assignment: raising the target's steals to 3
        // leaves the source at 2.
        QCOMPARE(source.GetSteal(), 2);

        PlayerStatsInfo copy(source);
        CheckAllFieldsEqual(copy, source);
        QCOMPARE(copy.parent(), nullptr);
        source.setParent(nullptr);
    }

    // The share is made / (miss + lost + made), so lost attempts count as attempts: 1 miss, 1 lost
    // and 1 made give 1 of 3, shown as 33.3. No attempts give a dash instead of a division by
    // zero. Exactly none and all are written as 0 and 100 without a decimal, while other shares
    // keep one, as in 50.0.
    void percentText_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("miss");
        QTest::addColumn<int>("lost"); // blocked, or violation for free throws
        QTest::addColumn<int>("made");
        QTest::addColumn<QString>("text");
        const char* kinds[] = {"one", "two", "three", "free"};
        for (int kind = 0; kind < 4; ++kind) {
            // Hands out a pointer because a lambda with a deduced return type would otherwise
            // return QTestData by value, and that class can't be copied. The stars below turn it
            // back into the row that takes the values.
            auto row = [&](const char* name) {
                return &QTest::newRow(QByteArray(kinds[kind]) + " " + name);
            };
            *row("no attempts") << kind << 0 << 0 << 0 << "-";
            *row("none made of 3") << kind << 2 << 1 << 0 << "0";
            *row("4 of 4") << kind << 0 << 0 << 4 << "100";
            *row("1 of 3") << kind << 1 << 1 << 1 << "33.3";
            *row("2 of 3") << kind << 1 << 0 << 2 << "66.7";
            *row("1 of 2 lost") << kind << 0 << 1 << 1 << "50.0";
            *row("1 of 8") << kind << 7 << 0 << 1 << "12.5";
            *row("199 of 200") << kind << 1 << 0 << 199 << "99.5";
        }
    }

    // The kind selects which setters and which text are tried. The other three kinds get 5 misses
    // each; if they were counted too, 1 of 3 would become 1 of 18 and read 5.6 instead of 33.3.
    void percentText() {
        QFETCH(int, kind);
        QFETCH(int, miss);
        QFETCH(int, lost);
        QFETCH(int, made);
        QFETCH(QString, text);
        PlayerStatsInfo stats;
        // The same numbers in the other kinds must not leak into this one.
        stats.SetOnePointMiss(kind == 0 ? miss : 5);
        stats.SetTwoPointMiss(kind == 1 ? miss : 5);
        stats.SetThreePointMiss(kind == 2 ? miss : 5);
        stats.SetFreeThrowMiss(kind == 3 ? miss : 5);
        switch (kind) {
        case 0:
            stats.SetOnePointBlocked(lost);
            stats.SetOnePointMade(made);
            QCOMPARE(stats.GetOnePointPercentText(), text);
            break;
        case 1:
            stats.SetTwoPointBlocked(lost);
            stats.SetTwoPointMade(made);
            QCOMPARE(stats.GetTwoPointPercentText(), text);
            break;
        case 2:
            stats.SetThreePointBlocked(lost);
            stats.SetThreePointMade(made);
            QCOMPARE(stats.GetThreePointPercentText(), text);
            break;
        case 3:
            stats.SetFreeThrowViolation(lost);
            stats.SetFreeThrowMade(made);
            QCOMPARE(stats.GetFreeThrowPercentText(), text);
            break;
        }
    }

    // Each counter's weight in the points, alone among the others at 0.
    void pointsOfEachCounter_data() {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("weight");
        // Counters not listed here have weight 0, supplied by the default argument of value()
        // below. Misses, fouls, rebounds and the like must therefore leave the points alone, and a
        // cancelled point takes one away.
        const QHash<QByteArray, int> weights = {{"onepointmade", 1},
                                                {"twopointmade", 2},
                                                {"threepointmade", 3},
                                                {"freethrowmade", 1},
                                                {"cancelpoint", -1}};
        for (int i = 0; i < int(std::size(kCounters)); ++i) {
            QTest::newRow(kCounters[i].name) << i << weights.value(kCounters[i].name, 0);
        }
    }

    void pointsOfEachCounter() {
        QFETCH(int, counter);
        QFETCH(int, weight);
        PlayerStatsInfo stats;
        // Four of a single counter give four times its weight, for example 12 for threepointmade
        // and -4 for cancelpoint.
        QCOMPARE(stats.GetPoints(), 0);
        (stats.*kCounters[counter].set)(4);
        QCOMPARE(stats.GetPoints(), 4 * weight);
    }

    // 3 threes, 2 twos, 4 free throws, a one-pointer and a cancelled point.
    void pointsOfAPlayer() {
        PlayerStatsInfo stats;
        stats.SetThreePointMade(3);
        stats.SetTwoPointMade(2);
        stats.SetFreeThrowMade(4);
        stats.SetOnePointMade(1);
        stats.SetCancelPoint(1);
        stats.SetTwoPointMiss(5);
        // 3 * 3 + 2 * 2 + 4 + 1 - 1 = 17; the five missed two-pointers add nothing.
        QCOMPARE(stats.GetPoints(), 17);
        PlayerStatsInfo cancelled;
        cancelled.SetCancelPoint(1);
        // Points are not held at 0: a cancelled point without any made one gives a negative total.
        QCOMPARE(cancelled.GetPoints(), -1);
    }

    // Times are in tenths of a second, and the text cuts them down to whole seconds without
    // rounding: 754 is 75 s, hence 00:01:15, and 599 stays at 59 s. Hours have at least two digits
    // and grow past that, so 3600000 gives 100:00:00 and doesn't wrap after a day.
    void onCourtTime_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00";
        QTest::newRow("tenths dropped") << 9 << "00:00:00";
        QTest::newRow("59.9 s") << 599 << "00:00:59";
        QTest::newRow("one minute") << 600 << "00:01:00";
        QTest::newRow("75.4 s") << 754 << "00:01:15";
        QTest::newRow("just under an hour") << 35999 << "00:59:59";
        QTest::newRow("one hour") << 36000 << "01:00:00";
        QTest::newRow("100 hours") << 3600000 << "100:00:00";
    }

    void onCourtTime() {
        QFETCH(int, tenths);
        QFETCH(QString, text);
        QCOMPARE(PlayerStatsInfo::FormatOnCourtTime(tenths), text);
        PlayerStatsInfo stats;
        stats.SetOnCourtTime(tenths);
        QCOMPARE(stats.GetOnCourtTimeText(), text);
    }

    void deleteByMatchKeepsOtherMatches() {
        // Two rows for match 1 surround one for match 2, so the delete has to remove several rows
        // and leave the one between them.
        for (int match : {1, 2, 1}) {
            PlayerStatsInfo stats;
            stats.SetMatchId(match);
            QVERIFY(stats.Insert());
        }
        QVERIFY(PlayerStatsInfo::DeleteByMatch(1));
        QCOMPARE(IntColumn(QStringLiteral("SELECT matchid FROM playerstats")), QList<int>{2});
        // Nothing is left for match 1 by now; deleting no rows still counts as success.
        QVERIFY(PlayerStatsInfo::DeleteByMatch(1));
        QVERIFY(PlayerStatsInfo::Delete(2));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("playerstats")), 0);
    }

    // --- the team list ---

    void listLoadCreatesRowsInPlayerIdOrder() {
        // Players are added as 7, 3, 5 to show that the order comes from the player id, not from
        // insertion. Player 4 belongs to team 2 and must not appear.
        QVERIFY(AddPlayer(7, 1, QStringLiteral("7"), QStringLiteral("Seven")));
        QVERIFY(AddPlayer(3, 1, QStringLiteral("13"), QStringLiteral("Three")));
        QVERIFY(AddPlayer(5, 1, QStringLiteral("5"), QStringLiteral("Five")));
        QVERIFY(AddPlayer(4, 2, QStringLiteral("4"), QStringLiteral("Other team")));

        PlayerStatsInfoList list;
        QVERIFY(list.Load(10, 1));
        QCOMPARE(list.Count(), 3);
        QCOMPARE(IntColumn(QStringLiteral("SELECT playerid FROM playerstats ORDER BY "
                                          "playerstatsid")),
                 QList<int>({3, 5, 7}));
        const int ids[] = {3, 5, 7};
        const char* numbers[] = {"13", "5", "7"};
        const char* names[] = {"Three", "Five", "Seven"};
        for (int i = 0; i < 3; ++i) {
            const PlayerStatsInfo& entry = list.At(i);
            QCOMPARE(entry.GetPlayerId(), ids[i]);
            // Row ids 1, 2, 3 follow the list order, so the rows were created in order of player
            // id and each entry received the id of its own row.
            QCOMPARE(entry.GetPlayerStatsId(), i + 1);
            QCOMPARE(entry.GetMatchId(), 10);
            QCOMPARE(entry.GetTeamId(), 1);
            QCOMPARE(entry.GetPlayerNumber(), QLatin1String(numbers[i]));
            QCOMPARE(entry.GetPlayerName(), QLatin1String(names[i]));
            QCOMPARE(entry.GetSteal(), 0);
            QCOMPARE(entry.GetOnCourtTime(), 0);
            QCOMPARE(entry.GetIsOnCourt(), false);
        }

        // The stored row is found again: counters come back, no row is added,
        // and a renamed player keeps his old name in this match.
        list.At(1).SetSteal(4);
        list.At(1).SetOnCourtTime(754);
        QVERIFY(list.At(1).Update());
        // Number and name were copied into the statistics row when it was created. Changing the
        // player afterwards must not alter what this match shows, so the reload below still gives
        // "Five" and "5".
        QVERIFY(Exec(QStringLiteral("UPDATE player SET playername='Renamed', playernumber='55' "
                                    "WHERE playerid=5")));
        PlayerStatsInfoList again;
        QVERIFY(again.Load(10, 1));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("playerstats")), 3);
        QCOMPARE(again.Count(), 3);
        QCOMPARE(again.At(1).GetPlayerId(), 5);
        QCOMPARE(again.At(1).GetSteal(), 4);
        QCOMPARE(again.At(1).GetOnCourtTimeText(), QStringLiteral("00:01:15"));
        QCOMPARE(again.At(1).GetPlayerName(), QStringLiteral("Five"));
        QCOMPARE(again.At(1).GetPlayerNumber(), QStringLiteral("5"));

        // Another match of the same team gets rows of its own.
        PlayerStatsInfoList other;
        // Rows are looked up by match as well as by team and player: match 11 adds three more,
        // making 6, and the 4 steals of match 10 don't carry over.
        QVERIFY(other.Load(11, 1));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("playerstats")), 6);
        QCOMPARE(other.At(1).GetSteal(), 0);
        QCOMPARE(Boxes::Count(), 0);
    }

    void listLoadStopsOnFailedSelect() {
        QVERIFY(AddPlayer(1, 1, QStringLiteral("1"), QStringLiteral("One")));
        QVERIFY(AddPlayer(2, 1, QStringLiteral("2"), QStringLiteral("Two")));
        QVERIFY(Exec(QStringLiteral("DROP TABLE playerstats")));
        PlayerStatsInfoList list;
        // A failed lookup must not be taken for a missing row. If it were, Load() would go on to
        // insert, and each failing insert would raise the box count above 1.
        QVERIFY(!list.Load(1, 1));
        QCOMPARE(list.Count(), 0);
        // One box from the failed SELECT; no insert was tried after it.
        QCOMPARE(Boxes::Count(), 1);
    }

    void listLoadFailures() {
        // A failed insert stops the load; entries so far stay.
        QVERIFY(AddPlayer(1, 1, QStringLiteral("1"), QStringLiteral("One")));
        QVERIFY(AddPlayer(2, 1, QStringLiteral("2"), QStringLiteral("Two")));
        QVERIFY(AddPlayer(3, 1, QStringLiteral("3"), QStringLiteral("Three")));
        // Player 1 gets his row beforehand, so Load() finds it and needs no insert for him. Player
        // 2 is then the first to need one, which is where the load breaks off.
        PlayerStatsInfo first;
        first.SetMatchId(1);
        first.SetTeamId(1);
        first.SetPlayerId(1);
        first.SetAssist(6);
        QVERIFY(first.Insert());
        // Rows read through a view can be selected but not inserted.
        QVERIFY(Exec(QStringLiteral("ALTER TABLE playerstats RENAME TO stored")));
        // SQLite lets a plain view be read like a table but refuses writes to it, so the SELECT
        // succeeds and the INSERT fails.
        QVERIFY(Exec(QStringLiteral("CREATE VIEW playerstats AS SELECT * FROM stored")));
        PlayerStatsInfoList list;
        QVERIFY(!list.Load(1, 1));
        // Only player 1 is in the list. Player 3 was not tried after the failure at player 2, as
        // the single box shows, so a caller that gets false may hold a partly filled list.
        QCOMPARE(list.Count(), 1);
        QCOMPARE(list.At(0).GetAssist(), 6);
        QCOMPARE(Boxes::Count(), 1);

        // Players that cannot be loaded: false, nothing appended, no box.
        QVERIFY(Exec(QStringLiteral("DROP TABLE player")));
        QVERIFY(!list.Load(1, 1));
        // The entry from the earlier load is still there: when the players can't be read, Load()
        // returns before it touches the list.
        QCOMPARE(list.Count(), 1);
        QCOMPARE(Boxes::Count(), 1);
    }

    void listFindAndSort() {
        QVERIFY(AddPlayer(1, 1, QStringLiteral("10"), QStringLiteral("Ten")));
        QVERIFY(AddPlayer(2, 1, QStringLiteral("4"), QStringLiteral("Four")));
        QVERIFY(AddPlayer(3, 1, QStringLiteral("x"), QStringLiteral("Ex")));
        QVERIFY(AddPlayer(4, 1, QStringLiteral("7"), QStringLiteral("Seven")));
        PlayerStatsInfoList list;
        QVERIFY(list.Load(1, 1));

        QList<PlayerStatsInfo> sorted;
        // A leftover entry in the output list, with an empty number. It must be gone afterwards,
        // since the result is compared with exactly four numbers.
        sorted.append(PlayerStatsInfo());
        QVERIFY(list.GetSortedList(&sorted));
        QStringList numbers;
        for (const PlayerStatsInfo& s : sorted) {
            numbers << s.GetPlayerNumber();
        }
        // Numbers are ordered by value, so 10 comes after 7, where a text comparison would put it
        // first. The "x", which is no number, comes before them.
        QCOMPARE(numbers, QStringList({"x", "4", "7", "10"}));
        // Sorting works on the caller's list; the entries here stay in player id order, so indexes
        // into the list remain valid.
        QCOMPARE(list.At(0).GetPlayerNumber(), QStringLiteral("10"));
        QCOMPARE(list.At(2).GetPlayerNumber(), QStringLiteral("x"));

        QCOMPARE(list.IndexOfPlayer(3), 2);
        QCOMPARE(list.IndexOfPlayer(99), -1);

        PlayerStatsInfo found;
        QVERIFY(list.FindByNumber(QStringLiteral("7"), &found));
        QCOMPARE(found.GetPlayerId(), 4);
        // The number is matched as exact text: "07" is not "7", and "X" is not "x". A search that
        // finds nothing leaves the output as it was, so found still holds player 4 and callers
        // have to look at the return value.
        QVERIFY(!list.FindByNumber(QStringLiteral("07"), &found));
        QVERIFY(!list.FindByNumber(QStringLiteral("X"), &found));
        QCOMPARE(found.GetPlayerId(), 4);
        QVERIFY(list.FindByPlayerId(2, &found));
        QCOMPARE(found.GetPlayerName(), QStringLiteral("Four"));
        QVERIFY(!list.FindByPlayerId(99, &found));
        QCOMPARE(found.GetPlayerId(), 2);
    }

    // Replaces an entry through the list, picked by player id. The change is made on a copy first,
    // and the list takes it over and reports it in one signal.
    void setPlayerStats() {
        QVERIFY(AddPlayer(1, 1, QStringLiteral("1"), QStringLiteral("One")));
        QVERIFY(AddPlayer(2, 1, QStringLiteral("2"), QStringLiteral("Two")));
        PlayerStatsInfoList list;
        QVERIFY(list.Load(1, 1));
        QSignalSpy spy(&list, &PlayerStatsInfoList::OnPlayerStatsModified);

        PlayerStatsInfo changed;
        QVERIFY(list.FindByPlayerId(2, &changed));
        changed.SetBlock(3);
        changed.SetIsOnCourt(true);
        QVERIFY(list.SetPlayerStats(2, changed));
        QCOMPARE(spy.count(), 1);
        // The signal carries the player id, not the position: player 2 sits at index 1.
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(list.At(1).GetBlock(), 3);
        QVERIFY(list.At(1).GetIsOnCourt());
        CheckAllFieldsEqual(list.At(1), changed);
        // Memory only: the row is not written.
        QCOMPARE(Value(QStringLiteral("SELECT block FROM playerstats WHERE playerid=2")).toInt(),
                 0);

        changed.SetBlock(9);
        // An id that isn't in the list is refused: false, no further signal, and both entries keep
        // their blocks, 0 and 3, although the record passed in belongs to player 2 and holds 9.
        QVERIFY(!list.SetPlayerStats(42, changed));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(list.At(0).GetBlock(), 0);
        QCOMPARE(list.At(1).GetBlock(), 3);
    }
};

QUORRAL_TEST_CLASS(TestPlayerStatsInfo)
#include "tst_playerstatsinfo.moc"
