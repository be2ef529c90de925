/*
 * Checks how rule records are filled, stored, read back, looked up by name and deleted, against a
 * database that is opened empty before each test and closed after it. One helper flattens a record
 * into a name and nine numbers so that all of it can be compared at once; another fills a record
 * from a preset chosen by index. Tests that need stored rows insert the four presets first, and
 * since the table is new they get ids 1 to 4, which the expected values rely on. The box counter
 * restarts before each test, so its value shows whether that test's calls showed a message box.
 */
#include "quorraltest.h"
#include "recordfixture.h"

#include "core/ruleinfo.h"
#include "core/seasoninfo.h"

using RecordFixture::Exec;

namespace {
// name, then the nine numbers in column order.
struct RuleValues {
    QString name;
    QList<int> numbers;
};

// The order of the getters is the order of each expected list in this class. In {5, 4, 12, 5, 5,
// 2, 3, 0, 0} the third number is the period length and the eighth the timeout reset, so moving a
// getter means rewriting those lists too.
RuleValues ValuesOf(const RuleInfo& r) {
    return {r.GetRuleName(),
            {r.GetPlayerNumbers(), r.GetPeriodNumbers(), r.GetPeriodLength(),
             r.GetOvertimePeriodLength(), r.GetMaxTeamFouls(), r.GetStandardPoint1(),
             r.GetStandardPoint2(), r.GetResetTimeoutTimes(), r.GetResetTeamFoulsTimes()}};
}

// An index outside 0 to 3 matches no case and leaves the record as it was.
void ApplyPreset(RuleInfo& rule, int preset) {
    switch (preset) {
    case 0:
        rule.SetFIBA();
        break;
    case 1:
        rule.SetFIBA3V3();
        break;
    case 2:
        rule.SetNBA();
        break;
    case 3:
        rule.SetCBA();
        break;
    }
}

// Needs an empty table: index 0 then becomes id 1 and index 3 becomes id 4. It stops at the first
// failed insert and leaves the rows before it in place.
bool StorePresets() {
    for (int preset = 0; preset < 4; ++preset) {
        // Insert writes the new id into its record, so each preset starts from a new one.
        RuleInfo rule;
        ApplyPreset(rule, preset);
        if (!rule.Insert()) {
            return false;
        }
    }
    return true;
}
} // namespace

class TestRuleInfo : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test and once for each data row. If a check here fails, the
    // test itself is not run. The boxes are reset last so that setup cannot add to the count.
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(RuleInfo::CreateTable());
        Boxes::Reset();
    }
    void cleanup() { TestEnv::CloseDatabase(); }

    void newRecordDefaults() {
        RuleInfo rule;
        // -1 marks a record that has no row yet.
        QCOMPARE(rule.GetRuleId(), -1);
        const RuleValues values = ValuesOf(rule);
        QVERIFY(values.name.isEmpty());
        // The parentheses give nine zeros; braces would give the two numbers 9 and 0.
        QCOMPARE(values.numbers, QList<int>(9, 0));
    }

    void presets_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("numbers");
        // The numbers follow ValuesOf. NBA and CBA differ in the eighth alone, 0 against 1, so
        // that column is what tells them apart besides the name.
        QTest::newRow("FIBA") << 0 << "FIBA" << QList<int>{5, 4, 10, 5, 5, 2, 3, 1, 0};
        QTest::newRow("FIBA 3V3") << 1 << "FIBA 3V3" << QList<int>{3, 4, 10, 5, 5, 1, 2, 1, 0};
        QTest::newRow("NBA") << 2 << "NBA" << QList<int>{5, 4, 12, 5, 5, 2, 3, 0, 0};
        QTest::newRow("CBA") << 3 << "CBA" << QList<int>{5, 4, 12, 5, 5, 2, 3, 1, 0};
    }

    // The presets fill a record and are stored as ids 1 to 4 in this order.
    void presets() {
        QFETCH(int, preset);
        QFETCH(QString, name);
        QFETCH(QList<int>, numbers);
        RuleInfo rule;
        ApplyPreset(rule, preset);
        // Filling in a preset gives no id; that comes with Insert.
        QCOMPARE(rule.GetRuleId(), -1);
        QCOMPARE(ValuesOf(rule).name, name);
        QCOMPARE(ValuesOf(rule).numbers, numbers);

        QVERIFY(StorePresets());
        RuleInfo stored;
        // Ids start at 1 and presets at 0, so preset 2, NBA, is read back from id 3.
        QVERIFY(RuleInfo::Load(preset + 1, &stored));
        QCOMPARE(ValuesOf(stored).name, name);
        QCOMPARE(ValuesOf(stored).numbers, numbers);
    }

    void presetKeepsIdOfLoadedRecord() {
        QVERIFY(StorePresets());
        RuleInfo rule;
        QVERIFY(RuleInfo::Load(2, &rule));
        // Id 2 holds FIBA 3V3. Going through NBA and back moves the period length from 10 to 12 to
        // 10 and the timeout reset from 1 to 0 to 1, so anything left over from NBA would show.
        rule.SetNBA();
        rule.SetFIBA3V3();
        QCOMPARE(rule.GetRuleId(), 2);
        QCOMPARE(ValuesOf(rule).numbers, QList<int>({3, 4, 10, 5, 5, 1, 2, 1, 0}));
        // Filled into the stored rule set, a preset overwrites it at Update.
        rule.SetCBA();
        QVERIFY(rule.Update());
        QList<RuleInfo> rules;
        QVERIFY(RuleInfo::LoadAll(&rules));
        QStringList names;
        for (const RuleInfo& r : rules) {
            names << r.GetRuleName();
        }
        // CBA stands at the second place and again at the fourth: the update changed row 2 and
        // added no row. The comparison depends on LoadAll returning the rows in id order.
        QCOMPARE(names, QStringList({"FIBA", "CBA", "NBA", "CBA"}));
    }

    void everyFieldRoundTrips() {
        RuleInfo rule;
        rule.SetRuleName(QStringLiteral("League"));
        rule.SetPlayerNumbers(4);
        rule.SetPeriodNumbers(2);
        rule.SetPeriodLength(20);
        rule.SetOvertimePeriodLength(3);
        rule.SetMaxTeamFouls(7);
        rule.SetStandardPoint1(1);
        rule.SetStandardPoint2(2);
        rule.SetResetTimeoutTimes(ResetTimeoutTimes::NotReset);
        rule.SetResetTeamFoulsTimes(ResetTeamFoulsTimes::EndOfHalf);
        QVERIFY(rule.Insert());
        QCOMPARE(rule.GetRuleId(), 1);
        RuleInfo loaded;
        QVERIFY(RuleInfo::Load(1, &loaded));
        QCOMPARE(loaded.GetRuleId(), 1);
        QCOMPARE(ValuesOf(loaded).name, QStringLiteral("League"));
        // The last two numbers have separate meanings: 0 is NotReset for timeouts but EndOfPeriod
        // for team fouls, while 1 is EndOfHalf for both.
        QCOMPARE(ValuesOf(loaded).numbers, QList<int>({4, 2, 20, 3, 7, 1, 2, 0, 1}));

        // Each field now gets a value different from the stored one, so a column left out of
        // Update would still show its old value below.
        loaded.SetRuleName(QString());
        loaded.SetPlayerNumbers(6);
        loaded.SetPeriodNumbers(4);
        loaded.SetPeriodLength(8);
        loaded.SetOvertimePeriodLength(2);
        loaded.SetMaxTeamFouls(9);
        loaded.SetStandardPoint1(3);
        loaded.SetStandardPoint2(4);
        loaded.SetResetTimeoutTimes(ResetTimeoutTimes::EndOfHalf);
        loaded.SetResetTeamFoulsTimes(ResetTeamFoulsTimes::EndOfPeriod);
        QVERIFY(loaded.Update());
        RuleInfo again;
        QVERIFY(RuleInfo::Load(1, &again));
        QCOMPARE(ValuesOf(again).name, QStringLiteral(""));
        QCOMPARE(ValuesOf(again).numbers, QList<int>({6, 4, 8, 2, 9, 3, 4, 1, 0}));
        // A null QString compares equal to an empty one, so the check of the name cannot tell them
        // apart. Asking the database does: the null name was stored as empty text, not as NULL.
        QCOMPARE(RecordFixture::Value(QStringLiteral("SELECT rulename IS NULL FROM rule")).toInt(),
                 0);
    }

    void loadByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("foundName");
        QTest::newRow("CBA") << "CBA" << true << 4 << "CBA";
        QTest::newRow("case differs") << "cba" << false << -1 << "";
        QTest::newRow("with blank") << "FIBA 3V3" << true << 2 << "FIBA 3V3";
        QTest::newRow("prefix only") << "FIB" << false << -1 << "";
        QTest::newRow("empty gives lowest id") << "" << true << 1 << "FIBA";
        QTest::newRow("null gives lowest id") << QString() << true << 1 << "FIBA";
        // Pasted into the statement text, this name would make the condition true for each row and
        // a rule would be found. Not finding one shows that it is compared as plain text.
        QTest::newRow("quote in name") << "x' OR '1'='1" << false << -1 << "";
    }

    void loadByName() {
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(int, id);
        QFETCH(QString, foundName);
        QVERIFY(StorePresets());
        RuleInfo out;
        QCOMPARE(RuleInfo::LoadByName(name, &out), found);
        // On a miss these are the values of a new record, -1 and an empty name, so a failed lookup
        // leaves out untouched.
        QCOMPARE(out.GetRuleId(), id);
        QCOMPARE(out.GetRuleName(), foundName);
        if (found) {
            RuleInfo byId;
            QVERIFY(RuleInfo::Load(id, &byId));
            QCOMPARE(ValuesOf(out).numbers, ValuesOf(byId).numbers);
        }
        // Not finding a name is a normal result and shows no box.
        QCOMPARE(Boxes::Count(), 0);
    }

    void loadByNameOnEmptyTableAndDuplicates() {
        RuleInfo out;
        // With no rows, even the null name has no lowest id to fall back on.
        QVERIFY(!RuleInfo::LoadByName(QString(), &out));
        QVERIFY(!RuleInfo::LoadByName(QStringLiteral("FIBA"), &out));
        QCOMPARE(out.GetRuleId(), -1);
        QCOMPARE(Boxes::Count(), 0);

        // Two rule sets named "NBA" (ids 3 and 5): the lower id wins.
        QVERIFY(StorePresets());
        RuleInfo copy;
        copy.SetNBA();
        // The length 11 against the preset's 12 tells the two NBA records apart by content as well
        // as by id.
        copy.SetPeriodLength(11);
        QVERIFY(copy.Insert());
        QCOMPARE(copy.GetRuleId(), 5);
        QVERIFY(RuleInfo::LoadByName(QStringLiteral("NBA"), &out));
        QCOMPARE(out.GetRuleId(), 3);
        QCOMPARE(out.GetPeriodLength(), 12);
        // With the first one gone, the other is found.
        QVERIFY(RuleInfo::Delete(3));
        QVERIFY(RuleInfo::LoadByName(QStringLiteral("NBA"), &out));
        QCOMPARE(out.GetRuleId(), 5);

        // A failed statement shows the box; out stays as it was.
        QVERIFY(Exec(QStringLiteral("DROP TABLE rule")));
        QVERIFY(!RuleInfo::LoadByName(QStringLiteral("NBA"), &out));
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(out.GetRuleId(), 5);
    }

    void deleteOfUsedRuleLeavesSeason() {
        QVERIFY(StorePresets());
        // The shared setup creates the rule table alone, so this test adds the season table
        // itself.
        QVERIFY(SeasonInfo::CreateTable());
        SeasonInfo season;
        season.SetRuleId(2);
        QVERIFY(season.Insert());
        QVERIFY(RuleInfo::Delete(2));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 3);
        SeasonInfo loaded;
        QVERIFY(SeasonInfo::Load(season.GetSeasonId(), &loaded));
        // The season still names rule 2 although that row is gone. Code that follows a season to
        // its rule must expect the load to fail.
        QCOMPARE(loaded.GetRuleId(), 2);
    }
};

QUORRAL_TEST_CLASS(TestRuleInfo)
#include "tst_ruleinfo.moc"
