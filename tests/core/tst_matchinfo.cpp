/*
 * Checks that a match record keeps its values, lists and signals intact through setters, copying,
 * Insert, Update, Load, LoadAll and Delete. Every test begins with an empty database and a newly
 * created match table, so row ids start at 1 and tests may name them as plain numbers. Data goes
 * in through the setters, or through raw SQL where the stored text has to be one that a record
 * would not write itself. Results are then read back twice over: through the getters of a freshly
 * loaded record, and as raw column text through StoredColumn. Signal tests prepare the record
 * first and attach their log or spy afterwards, so that only the calls under test are counted.
 */
#include "quorraltest.h"
#include "recordfixture.h"

#include "core/matchinfo.h"

#include <QSignalSpy>
#include <climits>

using RecordFixture::Exec;
using RecordFixture::Value;

namespace {
// Records the four signals of a match in the order they arrive.
struct SignalLog {
    // One word per emission, so comparing the list checks the order and the number of signals at
    // once.
    QStringList names;
    // The lambdas capture this and the connections have no context object, so the log must stay at
    // the same address and outlive the last signal of the match. Setters called before Attach
    // leave no trace in the list.
    void Attach(MatchInfo& match) {
        QObject::connect(&match, &MatchInfo::OnModified, [this] { names << "modified"; });
        QObject::connect(&match, &MatchInfo::OnPeriodModified, [this] { names << "period"; });
        QObject::connect(&match, &MatchInfo::OnPeriodScoreModified,
                         [this] { names << "periodscore"; });
        QObject::connect(&match, &MatchInfo::OnTeamScoreModified, [this] { names << "teamscore"; });
    }
};

// Reads one column of one row without going through MatchInfo, so a test sees what was written and
// not what Load makes of it. The column name is joined into the SQL because a name cannot be a
// bound parameter; the id is bound.
QString StoredColumn(const QString& column, int matchId) {
    // Column names come from the test itself.
    const QVariant value =
        Value(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM match WHERE matchid=:id"),
              {{QStringLiteral(":id"), matchId}});
    // QVariant turns NULL into an empty string, so NULL gets a marker of its own. Without it the
    // tests could not tell NULL from stored empty text.
    return value.isNull() ? QStringLiteral("<NULL>") : value.toString();
}

// Writes the scores as periods 1, 2, 3 and so on: list index i becomes period i + 1, so {12, 10}
// sets period 1 to 12 and period 2 to 10. An empty list calls no setter and leaves the record as
// it was. Any team number other than 1 means team 2.
void SetPeriodScores(MatchInfo& match, int team, const QList<int>& scores) {
    for (int i = 0; i < scores.size(); ++i) {
        if (team == 1) {
            match.SetTeam1PeriodScore(i + 1, scores.at(i));
        } else {
            match.SetTeam2PeriodScore(i + 1, scores.at(i));
        }
    }
}
} // namespace

class TestMatchInfo : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so one row
    // cannot see the records of another. If a check fails here, the test function is not run.
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(MatchInfo::CreateTable());
        // Tests that compare the box count with 0 need it to start afresh.
        Boxes::Reset();
    }
    // Runs after a failed test too, because a failing check only returns from the test function.
    void cleanup() { TestEnv::CloseDatabase(); }

    // The four ids start at -1, which no row numbered from 1 can have. The other values start at
    // zero, false or empty, and the date is null and not some real day.
    void newRecordDefaults() {
        MatchInfo match;
        QCOMPARE(match.GetMatchId(), -1);
        QCOMPARE(match.GetSeasonId(), -1);
        QCOMPARE(match.GetTeam1Id(), -1);
        QCOMPARE(match.GetTeam2Id(), -1);
        QVERIFY(match.GetDate().isNull());
        QCOMPARE(match.GetPeriod(), 0);
        QCOMPARE(match.GetCourtSwitched(), false);
        QVERIFY(match.GetTeam1Name().isEmpty());
        QVERIFY(match.GetTeam2Name().isEmpty());
        // QCOMPARE returns at the first value that is not 0, so later getters in the list are then
        // not checked.
        for (int value :
             {match.GetTeam1Score(), match.GetTeam2Score(), match.GetTeam1Foul(),
              match.GetTeam2Foul(), match.GetTeam1FullTimeout(), match.GetTeam2FullTimeout(),
              match.GetTeam1PartialTimeout(), match.GetTeam2PartialTimeout()}) {
            QCOMPARE(value, 0);
        }
        QVERIFY(match.GetTeam1PeriodScoreList().isEmpty());
        QVERIFY(match.GetTeam2PeriodScoreList().isEmpty());
        QVERIFY(match.GetTeam1OnCourtPlayers().isEmpty());
        QVERIFY(match.GetTeam2OnCourtPlayers().isEmpty());
        QCOMPARE(match.parent(), nullptr);
    }

    // Insert has to put the new row's id into the object: 1 in the empty table, then 2 for the
    // second record.
    void insertOfNewRecordStoresEmptyTexts() {
        MatchInfo match;
        QVERIFY(match.Insert());
        QCOMPARE(match.GetMatchId(), 1);
        // Empty texts and lists are "" in the table, never NULL; so is no date.
        for (const char* column : {"team1name", "team2name", "team1periodscore", "team2periodscore",
                                   "team1oncourtplayers", "team2oncourtplayers", "date"}) {
            // A NULL would arrive as "<NULL>" and fail this comparison.
            QCOMPARE(StoredColumn(QLatin1String(column), 1), QStringLiteral(""));
        }
        QCOMPARE(StoredColumn(QStringLiteral("period"), 1), QStringLiteral("0"));
        MatchInfo second;
        QVERIFY(second.Insert());
        QCOMPARE(second.GetMatchId(), 2);

        MatchInfo loaded;
        // The way back for a record in which nothing was set: the empty date text has to load as a
        // null date.
        QVERIFY(MatchInfo::Load(1, &loaded));
        QVERIFY(loaded.GetDate().isNull());
        QCOMPARE(loaded.GetPeriod(), 0);
        QCOMPARE(Boxes::Count(), 0);
    }

    // The two teams get different values in every field, so two swapped columns show up as a
    // mismatch. The test has three stages: insert and load, change every field and update, then
    // load again. A new stored field needs a value and a check in each stage, with the updated
    // value different from the first one.
    void everyFieldRoundTrips() {
        MatchInfo match;
        match.SetSeasonId(3);
        match.SetDate(QDate(2016, 12, 19));
        match.SetPeriod(4);
        match.SetCourtSwitched(true);
        match.SetTeam1Id(11);
        match.SetTeam2Id(12);
        match.SetTeam1Name(QStringLiteral("Lions"));
        // A name outside ASCII shows that text passes through the database unchanged.
        match.SetTeam2Name(QStringLiteral("龙队"));
        match.SetTeam1Score(81);
        match.SetTeam2Score(79);
        SetPeriodScores(match, 1, {20, 21, 19, 21});
        SetPeriodScores(match, 2, {18, 22, 20, 19});
        match.SetTeam1Foul(4);
        match.SetTeam2Foul(5);
        match.SetTeam1FullTimeout(2);
        match.SetTeam2FullTimeout(3);
        match.SetTeam1PartialTimeout(1);
        match.SetTeam2PartialTimeout(6);
        QVERIFY(match.Insert());
        // The date is stored as text that a date conversion reads back.
        QCOMPARE(StoredColumn(QStringLiteral("date"), match.GetMatchId()),
                 QStringLiteral("2016-12-19"));
        QCOMPARE(StoredColumn(QStringLiteral("courtswitched"), match.GetMatchId()),
                 QStringLiteral("1"));

        MatchInfo loaded;
        QVERIFY(MatchInfo::Load(match.GetMatchId(), &loaded));
        QCOMPARE(loaded.GetMatchId(), match.GetMatchId());
        QCOMPARE(loaded.GetSeasonId(), 3);
        QCOMPARE(loaded.GetDate(), QDate(2016, 12, 19));
        QCOMPARE(loaded.GetPeriod(), 4);
        QCOMPARE(loaded.GetCourtSwitched(), true);
        QCOMPARE(loaded.GetTeam1Id(), 11);
        QCOMPARE(loaded.GetTeam2Id(), 12);
        QCOMPARE(loaded.GetTeam1Name(), QStringLiteral("Lions"));
        QCOMPARE(loaded.GetTeam2Name(), QStringLiteral("龙队"));
        QCOMPARE(loaded.GetTeam1Score(), 81);
        QCOMPARE(loaded.GetTeam2Score(), 79);
        QCOMPARE(loaded.GetTeam1PeriodScoreList(), QList<int>({20, 21, 19, 21}));
        QCOMPARE(loaded.GetTeam2PeriodScoreList(), QList<int>({18, 22, 20, 19}));
        QCOMPARE(loaded.GetTeam1Foul(), 4);
        QCOMPARE(loaded.GetTeam2Foul(), 5);
        QCOMPARE(loaded.GetTeam1FullTimeout(), 2);
        QCOMPARE(loaded.GetTeam2FullTimeout(), 3);
        QCOMPARE(loaded.GetTeam1PartialTimeout(), 1);
        QCOMPARE(loaded.GetTeam2PartialTimeout(), 6);

        // Change every field and write it back with Update.
        loaded.SetSeasonId(8);
        // A leap day, which must come back from its text form as the same day.
        loaded.SetDate(QDate(2024, 2, 29));
        loaded.SetPeriod(5);
        loaded.SetCourtSwitched(false);
        loaded.SetTeam1Id(21);
        loaded.SetTeam2Id(22);
        loaded.SetTeam1Name(QStringLiteral("Bears"));
        // A null QString has to be stored as empty text, just as Insert does for a new record.
        loaded.SetTeam2Name(QString());
        loaded.SetTeam1Score(90);
        loaded.SetTeam2Score(91);
        // Period 5 lies one past the four loaded scores, so the list grows by one entry to {20,
        // 21, 19, 21, 9}.
        loaded.SetTeam1PeriodScore(5, 9);
        // A score of 0 replaces the 18 and keeps its place; the list still has four entries
        // afterwards.
        loaded.SetTeam2PeriodScore(1, 0);
        loaded.SetTeam1Foul(1);
        loaded.SetTeam2Foul(2);
        loaded.SetTeam1FullTimeout(0);
        loaded.SetTeam2FullTimeout(1);
        loaded.SetTeam1PartialTimeout(2);
        loaded.SetTeam2PartialTimeout(0);
        QVERIFY(loaded.Update());

        MatchInfo again;
        QVERIFY(MatchInfo::Load(match.GetMatchId(), &again));
        QCOMPARE(again.GetSeasonId(), 8);
        QCOMPARE(again.GetDate(), QDate(2024, 2, 29));
        QCOMPARE(again.GetPeriod(), 5);
        QCOMPARE(again.GetCourtSwitched(), false);
        QCOMPARE(again.GetTeam1Id(), 21);
        QCOMPARE(again.GetTeam2Id(), 22);
        QCOMPARE(again.GetTeam1Name(), QStringLiteral("Bears"));
        // Null and empty QStrings compare equal, so this check cannot tell them apart. The next
        // one reads the column itself, where NULL would show.
        QCOMPARE(again.GetTeam2Name(), QStringLiteral(""));
        QCOMPARE(StoredColumn(QStringLiteral("team2name"), match.GetMatchId()), QStringLiteral(""));
        QCOMPARE(again.GetTeam1Score(), 90);
        QCOMPARE(again.GetTeam2Score(), 91);
        QCOMPARE(again.GetTeam1PeriodScoreList(), QList<int>({20, 21, 19, 21, 9}));
        QCOMPARE(again.GetTeam2PeriodScoreList(), QList<int>({0, 22, 20, 19}));
        QCOMPARE(again.GetTeam1Foul(), 1);
        QCOMPARE(again.GetTeam2Foul(), 2);
        QCOMPARE(again.GetTeam1FullTimeout(), 0);
        QCOMPARE(again.GetTeam2FullTimeout(), 1);
        QCOMPARE(again.GetTeam1PartialTimeout(), 2);
        QCOMPARE(again.GetTeam2PartialTimeout(), 0);
        QCOMPARE(Boxes::Count(), 0);
    }

    // The row is written with SQL because the setter takes a plain date and could not produce a
    // time part. Load also has to accept a row in which only the id and the date were given.
    void dateTimeTextReadsAsDate() {
        // A row whose date was written with a time part still reads as that day.
        QVERIFY(Exec(QStringLiteral("INSERT INTO match (matchid, date) VALUES (4, :date)"),
                     {{QStringLiteral(":date"), QStringLiteral("2016-12-19T15:30:00")}}));
        MatchInfo loaded;
        QVERIFY(MatchInfo::Load(4, &loaded));
        QCOMPARE(loaded.GetDate(), QDate(2016, 12, 19));
    }

    // The written form puts a comma after every score, the last one included: {0, 7, 3} becomes
    // "0,7,3,". An empty list becomes empty text, without a comma.
    void listTextWritten_data() {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("text");
        QTest::newRow("two periods") << QList<int>{12, 10} << "12,10,";
        QTest::newRow("zero first") << QList<int>{0, 7, 3} << "0,7,3,";
        QTest::newRow("empty") << QList<int>{} << "";
        QTest::newRow("large") << QList<int>{123456} << "123456,";
    }

    // Both teams get the same list, so one expected text serves both columns. In the "empty" row
    // no setter is called, and Insert writes the lists of a new record.
    void listTextWritten() {
        QFETCH(QList<int>, scores);
        QFETCH(QString, text);
        MatchInfo match;
        SetPeriodScores(match, 1, scores);
        SetPeriodScores(match, 2, scores);
        QVERIFY(match.Insert());
        QCOMPARE(StoredColumn(QStringLiteral("team1periodscore"), match.GetMatchId()), text);
        QCOMPARE(StoredColumn(QStringLiteral("team2periodscore"), match.GetMatchId()), text);
    }

    // Reading accepts more than writing produces. Empty parts are dropped, so ",,4,,2" gives {4,
    // 2}, while a part that is not a number keeps its place as 0, so "a,7" gives {0, 7}. The third
    // column is the text expected after a load followed by an update.
    void listTextRead_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("two periods")
            << QVariant(QStringLiteral("12,10,")) << QList<int>{12, 10} << "12,10,";
        QTest::newRow("zeros") << QVariant(QStringLiteral("3,0,0,")) << QList<int>{3, 0, 0}
                               << "3,0,0,";
        QTest::newRow("empty") << QVariant(QStringLiteral("")) << QList<int>{} << "";
        // An invalid QVariant is bound as NULL, which has to read as an empty list and be written
        // back as empty text.
        QTest::newRow("null") << QVariant() << QList<int>{} << "";
        QTest::newRow("no final comma") << QVariant(QStringLiteral("5")) << QList<int>{5} << "5,";
        QTest::newRow("not a number")
            << QVariant(QStringLiteral("a,7")) << QList<int>{0, 7} << "0,7,";
        QTest::newRow("empty parts")
            << QVariant(QStringLiteral(",,4,,2")) << QList<int>{4, 2} << "4,2,";
        // Load keeps negative entries as they are, unlike the period score setters, which turn
        // negative points into 0.
        QTest::newRow("negative") << QVariant(QStringLiteral("-2,5,")) << QList<int>{-2, 5}
                                  << "-2,5,";
    }

    // The same stored text in all four list columns, on-court lists included:
    // Load reads it, Update writes the canonical text back.
    void listTextRead() {
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, list);
        QFETCH(QString, rewritten);
        // The same named placeholder stands in four places, and the single bound value fills them
        // all.
        QVERIFY(Exec(QStringLiteral("INSERT INTO match (matchid, team1periodscore, "
                                    "team2periodscore, team1oncourtplayers, team2oncourtplayers) "
                                    "VALUES (1, :t, :t, :t, :t)"),
                     {{QStringLiteral(":t"), stored}}));
        MatchInfo match;
        QVERIFY(MatchInfo::Load(1, &match));
        QCOMPARE(match.GetTeam1PeriodScoreList(), list);
        QCOMPARE(match.GetTeam2PeriodScoreList(), list);
        QCOMPARE(match.GetTeam1OnCourtPlayers(), list);
        QCOMPARE(match.GetTeam2OnCourtPlayers(), list);
        // Copies carry the lists too.
        MatchInfo copy(match);
        QCOMPARE(copy.GetTeam2OnCourtPlayers(), list);

        // No setter ran since Load, so any difference in the text comes from the conversion alone:
        // "5" is written back as "5,".
        QVERIFY(match.Update());
        for (const char* column : {"team1periodscore", "team2periodscore", "team1oncourtplayers",
                                   "team2oncourtplayers"}) {
            QCOMPARE(StoredColumn(QLatin1String(column), 1), rewritten);
        }
    }

    // If the final comma were read as one more score, {12, 10} would gain a 0 with every cycle.
    // Loading into a new object each time makes the stored text the only thing carried from one
    // cycle to the next.
    void listSurvivesTenSaveLoadCycles() {
        MatchInfo match;
        SetPeriodScores(match, 1, {12, 10});
        QVERIFY(match.Insert());
        const int id = match.GetMatchId();
        for (int cycle = 0; cycle < 10; ++cycle) {
            MatchInfo loaded;
            QVERIFY(MatchInfo::Load(id, &loaded));
            QCOMPARE(loaded.GetTeam1PeriodScoreList(), QList<int>({12, 10}));
            // Empty text must not be read as one empty part, which would turn into a list holding
            // a single 0.
            QVERIFY(loaded.GetTeam2PeriodScoreList().isEmpty());
            QVERIFY(loaded.Update());
        }
        QCOMPARE(StoredColumn(QStringLiteral("team1periodscore"), id), QStringLiteral("12,10,"));
        QCOMPARE(StoredColumn(QStringLiteral("team2periodscore"), id), QStringLiteral(""));
    }

    // signalCount is the number of period score signals expected from the one call under test, so
    // 0 marks a call that must be ignored. The "before" list is built through the same setter in
    // the test function.
    void periodScoreSetter_data() {
        QTest::addColumn<int>("team");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("points");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("signalCount");
        // The list expected for period 99: 98 zeros for periods 1 to 98, then the 5.
        QList<int> upTo99(98, 0);
        upTo99.append(5);
        // The teams have separate setters, so every case runs once for each. The team is part of
        // the row name, which keeps the names distinct.
        for (int team : {1, 2}) {
            const QByteArray t = "team" + QByteArray::number(team) + " ";
            // Periods 1 and 2 have no score yet and are filled with 0, so the 5 lands at index 2.
            // The growth gives one signal, not one for each new entry.
            QTest::newRow(t + "grows with zeros")
                << team << QList<int>{} << 3 << 5 << QList<int>{0, 0, 5} << 1;
            // Negative points are stored as 0; here that replaces the 9 of period 2.
            QTest::newRow(t + "negative points")
                << team << QList<int>{7, 9} << 2 << -4 << QList<int>{7, 0} << 1;
            QTest::newRow(t + "replaces")
                << team << QList<int>{7, 9} << 1 << 3 << QList<int>{3, 9} << 1;
            // Setting the value that is already there still signals.
            QTest::newRow(t + "same value")
                << team << QList<int>{7, 9} << 2 << 9 << QList<int>{7, 9} << 1;
            QTest::newRow(t + "period 99") << team << QList<int>{} << 99 << 5 << upTo99 << 1;
            QTest::newRow(t + "period 0")
                << team << QList<int>{7, 9} << 0 << 5 << QList<int>{7, 9} << 0;
            QTest::newRow(t + "period -1")
                << team << QList<int>{7, 9} << -1 << 5 << QList<int>{7, 9} << 0;
            // Computing period - 1 would overflow for INT_MIN, so the range has to be checked
            // before the period is turned into an index.
            QTest::newRow(t + "period INT_MIN")
                << team << QList<int>{7} << INT_MIN << 5 << QList<int>{7} << 0;
            QTest::newRow(t + "period 100")
                << team << QList<int>{} << 100 << 5 << QList<int>{} << 0;
            QTest::newRow(t + "period INT_MAX")
                << team << QList<int>{7} << INT_MAX << 5 << QList<int>{7} << 0;
        }
    }

    // A period outside 1..99 is ignored without a signal: nothing changed.
    void periodScoreSetter() {
        QFETCH(int, team);
        QFETCH(QList<int>, before);
        QFETCH(int, period);
        QFETCH(int, points);
        QFETCH(QList<int>, after);
        QFETCH(int, signalCount);
        MatchInfo match;
        SetPeriodScores(match, team, before);
        // Attached only now, so that the signals from building the starting list are not counted.
        SignalLog log;
        log.Attach(match);
        if (team == 1) {
            match.SetTeam1PeriodScore(period, points);
        } else {
            match.SetTeam2PeriodScore(period, points);
        }
        QCOMPARE(team == 1 ? match.GetTeam1PeriodScoreList() : match.GetTeam2PeriodScoreList(),
                 after);
        // The other team's list is untouched.
        QVERIFY(team == 1 ? match.GetTeam2PeriodScoreList().isEmpty()
                          : match.GetTeam1PeriodScoreList().isEmpty());
        // The constructor makes signalCount copies of the word, and 0 copies make an empty list.
        // The comparison therefore also fails if the call emits "modified" or any other recorded
        // signal.
        QCOMPARE(log.names, QStringList(signalCount, QStringLiteral("periodscore")));
    }

    // Periods count from 1, and a period without a score reads as 0: with three scores, period 3
    // gives 8 and period 4 gives 0. Values below 1 have to give 0 too and must not reach in front
    // of the list.
    void periodScoreGetter_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("points");
        QTest::newRow("first") << 1 << 12;
        QTest::newRow("second") << 2 << 10;
        QTest::newRow("last") << 3 << 8;
        QTest::newRow("past the list") << 4 << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("INT_MIN") << INT_MIN << 0;
        QTest::newRow("100") << 100 << 0;
        QTest::newRow("INT_MAX") << INT_MAX << 0;
    }

    void periodScoreGetter() {
        QFETCH(int, period);
        QFETCH(int, points);
        MatchInfo match;
        SetPeriodScores(match, 1, {12, 10, 8});
        SetPeriodScores(match, 2, {12, 10, 8});
        QCOMPARE(match.GetTeam1PeriodScore(period), points);
        QCOMPARE(match.GetTeam2PeriodScore(period), points);
    }

    // The setter column is the case number in the switch of setterSignals, so the two have to be
    // changed together. Negative scores, fouls, timeouts and periods are stored as 0, while the
    // season id keeps its sign.
    void setterSignals_data() {
        QTest::addColumn<int>("setter");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("emitted");
        // The order counts: the score's own signal comes before the general one.
        const QStringList score{"teamscore", "modified"};
        const QStringList modified{"modified"};
        QTest::newRow("team1 score") << 0 << 7 << 7 << score;
        QTest::newRow("team2 score negative") << 1 << -1 << 0 << score;
        QTest::newRow("team1 foul negative") << 2 << -2 << 0 << modified;
        QTest::newRow("team2 foul") << 3 << 4 << 4 << modified;
        QTest::newRow("team1 full timeout negative") << 4 << -1 << 0 << modified;
        QTest::newRow("team2 full timeout") << 5 << 2 << 2 << modified;
        QTest::newRow("team1 partial timeout") << 6 << 1 << 1 << modified;
        QTest::newRow("team2 partial timeout negative") << 7 << -5 << 0 << modified;
        // A period change is announced by its own signal alone; a listener to OnModified hears
        // nothing of it.
        QTest::newRow("period negative") << 8 << -3 << 0 << QStringList{"period"};
        QTest::newRow("period") << 8 << 5 << 5 << QStringList{"period"};
        QTest::newRow("season id kept negative") << 9 << -7 << -7 << modified;
        QTest::newRow("team1 id") << 10 << 3 << 3 << modified;
        QTest::newRow("team2 id") << 11 << 4 << 4 << modified;
        // A new match has 0 fouls, so this call changes nothing, and the signal is still expected.
        // Listeners can therefore count calls, not changes.
        QTest::newRow("unchanged value still signals") << 2 << 0 << 0 << modified;
    }

    // Each case sets one field and reads the same field back, so a setter that writes to the wrong
    // field fails on the value even when its signals are right.
    void setterSignals() {
        QFETCH(int, setter);
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(QStringList, emitted);
        MatchInfo match;
        SignalLog log;
        log.Attach(match);
        int read = 0;
        switch (setter) {
        case 0:
            match.SetTeam1Score(value), read = match.GetTeam1Score();
            break;
        case 1:
            match.SetTeam2Score(value), read = match.GetTeam2Score();
            break;
        case 2:
            match.SetTeam1Foul(value), read = match.GetTeam1Foul();
            break;
        case 3:
            match.SetTeam2Foul(value), read = match.GetTeam2Foul();
            break;
        case 4:
            match.SetTeam1FullTimeout(value), read = match.GetTeam1FullTimeout();
            break;
        case 5:
            match.SetTeam2FullTimeout(value), read = match.GetTeam2FullTimeout();
            break;
        case 6:
            match.SetTeam1PartialTimeout(value), read = match.GetTeam1PartialTimeout();
            break;
        case 7:
            match.SetTeam2PartialTimeout(value), read = match.GetTeam2PartialTimeout();
            break;
        case 8:
            match.SetPeriod(value), read = match.GetPeriod();
            break;
        case 9:
            match.SetSeasonId(value), read = match.GetSeasonId();
            break;
        case 10:
            match.SetTeam1Id(value), read = match.GetTeam1Id();
            break;
        case 11:
            match.SetTeam2Id(value), read = match.GetTeam2Id();
            break;
        }
        QCOMPARE(read, stored);
        QCOMPARE(log.names, emitted);
    }

    // Five calls give five signals, although the second SetCourtSwitched(true) changes nothing.
    // The period spy confirms that none of these setters emits the period signal.
    void otherSettersSignalModified() {
        MatchInfo match;
        QSignalSpy modified(&match, &MatchInfo::OnModified);
        QSignalSpy period(&match, &MatchInfo::OnPeriodModified);
        match.SetTeam1Name(QStringLiteral("A"));
        match.SetTeam2Name(QStringLiteral("B"));
        match.SetDate(QDate(2020, 1, 2));
        match.SetCourtSwitched(true);
        match.SetCourtSwitched(true);
        QCOMPARE(modified.count(), 5);
        QCOMPARE(period.count(), 0);
        QCOMPARE(match.GetTeam1Name(), QStringLiteral("A"));
        QCOMPARE(match.GetTeam2Name(), QStringLiteral("B"));
        QCOMPARE(match.GetDate(), QDate(2020, 1, 2));
        QVERIFY(match.GetCourtSwitched());
    }

    // QObject itself cannot be copied, so a copy of a match takes the data only: it starts without
    // a parent and without the source's listeners. Assignment likewise leaves the parent and the
    // listeners of the target alone.
    void copyHasNoConnectionsAndAssignmentKeepsOwn() {
        QObject owner;
        MatchInfo match;
        match.setParent(&owner);
        match.SetTeam1Name(QStringLiteral("Home"));
        match.SetTeam1Score(12);
        SetPeriodScores(match, 2, {4, 6});
        // Created after the setters above, so its count starts at 0 and any emission by the source
        // would show.
        QSignalSpy original(&match, &MatchInfo::OnModified);

        MatchInfo copy(match);
        QCOMPARE(copy.parent(), nullptr);
        QCOMPARE(copy.GetTeam1Name(), QStringLiteral("Home"));
        QCOMPARE(copy.GetTeam1Score(), 12);
        QCOMPARE(copy.GetTeam2PeriodScoreList(), QList<int>({4, 6}));
        copy.SetTeam1Score(14);
        QCOMPARE(original.count(), 0);
        QCOMPARE(match.GetTeam1Score(), 12);

        // Assignment copies the data and keeps the target's own connections.
        MatchInfo target;
        QSignalSpy targetSpy(&target, &MatchInfo::OnModified);
        target = copy;
        QCOMPARE(target.GetTeam1Score(), 14);
        QCOMPARE(target.parent(), nullptr);
        target.SetTeam2Score(1);
        // Exactly one signal, from SetTeam2Score: the spy survived the assignment, and the
        // assignment itself emitted nothing.
        QCOMPARE(targetSpy.count(), 1);
        // A QObject deletes its children, and this match lives on the stack, so the tie to the
        // owner is undone before either of them is destroyed.
        match.setParent(nullptr);
    }

    // The seasons 2, 1, 2 get the ids 1, 2, 3, so season 2 has to return matches 1 and 3, lowest
    // id first.
    void loadAllOfSeasonAndDeleteOfMatch() {
        for (int season : {2, 1, 2}) {
            MatchInfo match;
            match.SetSeasonId(season);
            QVERIFY(match.Insert());
        }
        QList<MatchInfo> matches;
        QVERIFY(MatchInfo::LoadAll(2, &matches));
        QCOMPARE(matches.size(), 2);
        QCOMPARE(matches.at(0).GetMatchId(), 1);
        QCOMPARE(matches.at(1).GetMatchId(), 3);

        // Deleting a match takes only the match row.
        QVERIFY(Exec(QStringLiteral("CREATE TABLE event (eventid INTEGER PRIMARY KEY, matchid "
                                    "INTEGER)")));
        // This row points at match 1 and has to be there still after the match is deleted.
        QVERIFY(Exec(QStringLiteral("INSERT INTO event (matchid) VALUES (1)")));
        QVERIFY(MatchInfo::Delete(1));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 2);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 1);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file and not
// in a header; it has to come after the class.
QUORRAL_TEST_CLASS(TestMatchInfo)
#include "tst_matchinfo.moc"
