// The period score table at the foot of the box scores.

#include "printfixture.h"
#include "quorraltest.h"
#include "recordingcanvas.h"

#include "core/db.h"
#include "print/periodscoretablepainter.h"
#include "print/standardprinthelper.h"

// Two tests check the table through StandardPrintHelper, one by calling PrintSumInfo alone and one
// through PrintPages; columnEdges checks the column arithmetic by itself. Texts are looked up by
// the left and top of their cell, so the expected positions are part of the layout under test.
// Fixtures are local to the tests, because one of them needs its own rule stored before the
// fixture is built.
class TstPeriodScore : public QObject {
    Q_OBJECT

private slots:
    void init() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
    }

    void cleanup() { TestEnv::CloseDatabase(); }

    void columnEdges() {
        // Edges are 58.5 apart from 253, with halves rounded up: 253 + 58.5 = 311.5 gives 312, and
        // 253 + 14 * 58.5 = 1072. Adding a rounded width step by step would drift away from these
        // values.
        const QList<int> expected = {253, 312, 370, 429, 487, 546,  604, 663,
                                     721, 780, 838, 897, 955, 1014, 1072};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(PeriodScoreTablePainter::ColumnX(i), expected.at(i));
        }
    }

    // The table has as many columns as the larger of the rule's periods and the current period.
    // Columns past the rule's number are named OT and count from 1, so period 6 of 4 adds OT1 and
    // OT2. Periods without a score show 0, not a blank.
    void columnsFollowRuleAndPeriod_data() {
        QTest::addColumn<int>("periodNumbers");
        QTest::addColumn<int>("period");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("team1");
        QTest::newRow("period 2 of 4")
            << 4 << 2 << QStringList{"Period 1", "Period 2", "Period 3", "Period 4"}
            << QStringList{"5", "7", "0", "0"};
        QTest::newRow("second overtime")
            << 4 << 6 << QStringList{"Period 1", "Period 2", "Period 3", "Period 4", "OT1", "OT2"}
            << QStringList{"5", "7", "0", "0", "0", "0"};
        QTest::newRow("not started")
            << 4 << 0 << QStringList{"Period 1", "Period 2", "Period 3", "Period 4"}
            << QStringList{"5", "7", "0", "0"};
        QTest::newRow("two halves, overtime")
            << 2 << 3 << QStringList{"Period 1", "Period 2", "OT1"} << QStringList{"5", "7", "0"};
    }

    void columnsFollowRuleAndPeriod() {
        QFETCH(int, periodNumbers);
        QFETCH(int, period);
        QFETCH(QStringList, header);
        QFETCH(QStringList, team1);
        RuleInfo rule;
        // The FIBA values fill the whole rule first; the name and the number of periods are then
        // set over them. The rule must be in the database before BuildAll looks for it by name.
        rule.SetFIBA();
        rule.SetRuleName(QStringLiteral("Halves"));
        rule.SetPeriodNumbers(periodNumbers);
        QVERIFY(rule.Insert());
        PrintFixture f;
        QVERIFY(f.BuildAll(QStringLiteral("Halves")));
        f.match->SetTeam1Score(12);
        f.match->SetTeam2Score(9);
        f.match->SetPeriod(1);
        f.match->SetTeam1PeriodScore(1, 5);
        f.match->SetTeam2PeriodScore(1, 9);
        f.match->SetPeriod(2);
        f.match->SetTeam1PeriodScore(2, 7);
        // The tested period is set last, as the scores were entered under periods 1 and 2. The
        // "not started" row so has period 0 with scores already stored, and they still print.
        f.match->SetPeriod(period);

        StandardPrintHelper helper(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        RecordingCanvas canvas;
        int y = 680;
        QVERIFY(helper.PrintSumInfo(&canvas, y, f.seasonId));
        // y is passed by reference and moved past the table: three rows of 16 take it from 680 to
        // 728. The rows start at 680 for the header, 696 for team 1 and 712 for team 2.
        QCOMPARE(y, 728);

        QStringList headerTexts, team1Texts, team2Texts;
        for (int i = 0; i < header.size(); ++i) {
            const int x = PeriodScoreTablePainter::ColumnX(i);
            headerTexts << canvas.TextAt(x, 680);
            team1Texts << canvas.TextAt(x, 696);
            team2Texts << canvas.TextAt(x, 712);
        }
        QCOMPARE(headerTexts, header);
        QCOMPARE(team1Texts, team1);
        QCOMPARE(team2Texts.first(), QStringLiteral("9"));
        // One place past the last expected column must be empty; the loop above would not notice
        // an extra column.
        QCOMPARE(canvas.TextAt(PeriodScoreTablePainter::ColumnX(header.size()), 680),
                 QStringLiteral("<none>"));
        QCOMPARE(canvas.TextAt(195, 680), QStringLiteral("Total"));
        QCOMPARE(canvas.TextAt(195, 696), QStringLiteral("12"));
        QCOMPARE(canvas.TextAt(23, 696), QStringLiteral("上海飞龙"));
        QCOMPARE(canvas.TextAt(23, 712), QStringLiteral("Harbour Tigers"));

        // Rules: four across, and one down at every column edge including
        // the one after the last column.
        for (int rowY : {680, 696, 712, 728}) {
            QVERIFY(canvas.HasLine({15, rowY}, {1053, rowY}));
        }
        // A table of n columns has n + 1 edges, hence the <=. Four periods give lines from 253 to
        // 487.
        for (int i = 0; i <= header.size(); ++i) {
            const int x = PeriodScoreTablePainter::ColumnX(i);
            QVERIFY(canvas.HasLine({x, 680}, {x, 728}));
        }
        for (int x : {15, 195, 1053}) {
            QVERIFY(canvas.HasLine({x, 680}, {x, 728}));
        }
    }

    // The table shows the names stored with the match, not today's team names.
    void namesComeFromTheMatchRecord() {
        PrintFixture f;
        QVERIFY(f.BuildAll());
        TeamInfo team;
        QVERIFY(TeamInfo::Load(f.team1, &team));
        // The rename goes to the team table after the match was made. The page then shows both
        // names: the old one in the score table, the new one in the team heading, which is read
        // from the team itself.
        team.SetTeamName(QStringLiteral("Renamed"));
        QVERIFY(team.Update());
        StandardPrintHelper helper(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        RecordingCanvas canvas;
        QVERIFY(helper.PrintPages(&canvas));
        QCOMPARE(canvas.TextAt(23, 696), QStringLiteral("上海飞龙"));
        QVERIFY(canvas.HasText(QStringLiteral("Team: Renamed")));
    }
};

QUORRAL_TEST_CLASS(TstPeriodScore)
#include "tst_periodscore.moc"
