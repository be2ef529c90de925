// The standard and detailed box scores on a recording canvas: where each
// block lands, the team table's cells and the failure sequences.

#include "printfixture.h"
#include "quorraltest.h"
#include "recordingcanvas.h"

#include "core/db.h"
#include "print/detailedprinthelper.h"
#include "print/standardprinthelper.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTranslator>
#include <memory>

namespace {
// Both helpers take the same four raw pointers, owned by the fixture, so f has to outlive the
// result; the tests keep to this by declaring f first. The rule is looked up while the helper is
// being built, so the moment of this call matters: what a test deletes before it is missing at
// construction, what it deletes afterwards goes missing during printing.
std::unique_ptr<BasePrintHelper> MakeHelper(bool pDetailed, PrintFixture& f) {
    if (pDetailed) {
        return std::make_unique<DetailedPrintHelper>(f.match.get(), f.stats1.get(), f.stats2.get(),
                                                     f.events.get());
    }
    return std::make_unique<StandardPrintHelper>(f.match.get(), f.stats1.get(), f.stats2.get(),
                                                 f.events.get());
}

// Keeps the order in which the boxes came up, so failureSequences() can compare sequence and texts
// in one step.
QStringList BoxTexts() {
    QStringList texts;
    for (const BoxCall& call : Boxes::Calls()) {
        texts << call.text;
    }
    return texts;
}

// Marks every translated text with its context, so a test sees which
// context a report asked for.
class ContextTranslator : public QTranslator {
public:
    // With the context StandardPrintHelper, "Name" becomes "[StandardPrintHelper]Name". The
    // two-argument arg() fills both places in one pass, so a "%1" inside the source text survives:
    // "Period %1" comes back as "[StandardPrintHelper]Period %1", and the caller can still put its
    // number in. Chained arg() calls would not give that guarantee.
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        const QString ctx = QString::fromLatin1(context);
        if (ctx.endsWith(QLatin1String("PrintHelper"))) {
            return QStringLiteral("[%1]%2").arg(ctx, QString::fromUtf8(sourceText));
        }
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // stay as they are.
        return QString();
    }
    // The base class reports itself empty as long as no catalogue has been loaded. This translator
    // never loads one, yet has texts to give.
    bool isEmpty() const override { return false; }
};
} // namespace

// Each test builds a PrintFixture, lets a real helper paint on a RecordingCanvas and then asks the
// canvas what lies at a coordinate. Table rows are 16 high. The standard style starts its players
// at y 80 and has 14 rows, which puts Team at 80 + 14 * 16 = 304 and Total at 320; its second team
// lies 328 lower. The detailed style starts at 88 with 33 rows, giving 616 and 632, and has one
// team a page.
class TstBoxScore : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, not just once per test. Some rows delete rules, seasons or teams
    // from the database, and a box recorded in one row would upset the checks for an empty or
    // exact box list in the next.
    void init() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
    }

    // Qt Test calls this after a failed check too. By then the test's local fixture and helper
    // have been destroyed, so nothing of theirs outlives the open database.
    void cleanup() { TestEnv::CloseDatabase(); }

    // The rule is chosen by name. Under "FIBA 3V3" both groups move down by one point, and the
    // heading stays in the plural: "1 Points" is the expected text.
    void groupTitlesFollowTheOnePointRule_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QString>("group1");
        QTest::addColumn<QString>("group2");
        QTest::newRow("FIBA standard") << "FIBA" << false << "2 Points"
                                       << "3 Points";
        QTest::newRow("FIBA detailed") << "FIBA" << true << "2 Points"
                                       << "3 Points";
        QTest::newRow("3V3 standard") << "FIBA 3V3" << false << "1 Points"
                                      << "2 Points";
        QTest::newRow("3V3 detailed") << "FIBA 3V3" << true << "1 Points"
                                      << "2 Points";
    }

    void groupTitlesFollowTheOnePointRule() {
        QFETCH(QString, rule);
        QFETCH(bool, detailed);
        QFETCH(QString, group1);
        QFETCH(QString, group2);
        PrintFixture f;
        QVERIFY(f.BuildAll(rule));
        auto helper = MakeHelper(detailed, f);
        RecordingCanvas canvas;
        QVERIFY(helper->PrintPages(&canvas));
        // The header begins 24 below the team line, which is at 24 in the standard style and at 32
        // in the detailed one.
        const int header = detailed ? 56 : 48;
        QCOMPARE(canvas.TextAt(354, header), group1);
        QCOMPARE(canvas.TextAt(448, header), group2);
        // Group 1 spans the columns at 354, 386 and 417 and ends one unit before group 2: 354 + 93
        // = 447, against 448.
        QCOMPARE(canvas.RectOf(group1).size(), QSize(93, 16));
        QVERIFY(Boxes::Calls().isEmpty());
    }

    // Pages count from 0. The coordinates are literals and not computed from the helpers, so a
    // shift in the layout shows up as a failed row. A change to a row height or a column width has
    // to be carried into these rows and into the other tests that look up cells by position.
    void blocksSitWhereThePagePlanSays_data() {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        const QString season = QStringLiteral("2026 春季联赛 Spring League");
        const QString footer = QStringLiteral("Powered by Morvane (www.morvane.example)");
        // Centred on the page, clear of the score line at its left.
        QTest::newRow("std title") << false << 0 << season << QRect(135, 0, 813, 32);
        QTest::newRow("std score") << false << 0 << "Score: 0 : 0" << QRect(23, 0, 1053, 16);
        // A long team name stops where the coach begins, a long coach at the
        // table's right edge.
        QTest::newRow("std team 1") << false << 0 << "Team: 上海飞龙" << QRect(23, 24, 238, 16);
        // The two texts meet without overlapping: 23 + 238 = 261 for the team, then 261 + 792 =
        // 1053 for the coach.
        QTest::newRow("std coach 1") << false << 0 << "Coach: 王建国" << QRect(261, 24, 792, 16);
        // Name is 32 high since it covers both header lines, while a group title takes the upper
        // 16 and leaves the lower 16 to its column titles.
        QTest::newRow("std header") << false << 0 << "Name" << QRect(23, 48, 202, 32);
        QTest::newRow("std first row") << false << 0 << "李娜" << QRect(23, 80, 202, 16);
        QTest::newRow("std team row") << false << 0 << "Team" << QRect(23, 304, 202, 16);
        // The Total label stops where its PTS begins.
        QTest::newRow("std total row") << false << 0 << "Total" << QRect(23, 320, 296, 16);
        // The second block repeats the first one 328 lower: 24 + 328 = 352 for the team line, 80 +
        // 328 = 408 for the first player.
        QTest::newRow("std team 2")
            << false << 0 << "Team: Harbour Tigers" << QRect(23, 352, 238, 16);
        // An empty coach name still leaves the label, with its trailing space.
        QTest::newRow("std coach 2") << false << 0 << "Coach: " << QRect(261, 352, 792, 16);
        QTest::newRow("std 2nd rows") << false << 0 << "陳明" << QRect(23, 408, 202, 16);
        QTest::newRow("std period") << false << 0 << "Period 1" << QRect(253, 680, 58, 16);
        QTest::newRow("std footer") << false << 0 << footer << QRect(15, 733, 1053, 16);
        QTest::newRow("det title 1") << true << 0 << season << QRect(15, 0, 1053, 32);
        QTest::newRow("det team 1") << true << 0 << "Team: 上海飞龙" << QRect(23, 32, 238, 16);
        QTest::newRow("det header") << true << 0 << "Name" << QRect(23, 56, 202, 32);
        QTest::newRow("det first row") << true << 0 << "李娜" << QRect(23, 88, 202, 16);
        QTest::newRow("det team row") << true << 0 << "Team" << QRect(23, 616, 202, 16);
        QTest::newRow("det total row") << true << 0 << "Total" << QRect(23, 632, 296, 16);
        QTest::newRow("det period") << true << 0 << "Period 1" << QRect(253, 664, 58, 16);
        QTest::newRow("det footer 1") << true << 0 << footer << QRect(15, 733, 1053, 16);
        // On its own page the second team takes the same coordinates as the first, so just the
        // page number tells the two apart.
        QTest::newRow("det team 2")
            << true << 1 << "Team: Harbour Tigers" << QRect(23, 32, 238, 16);
        QTest::newRow("det 2nd rows") << true << 1 << "陳明" << QRect(23, 88, 202, 16);
        // The team's name stops at the rule before its score.
        QTest::newRow("det period 2") << true << 1 << "上海飞龙" << QRect(23, 680, 172, 16);
        // The footer keeps its place on both pages, which is why the lookup needs a page as well
        // as a text.
        QTest::newRow("det footer 2") << true << 1 << footer << QRect(15, 733, 1053, 16);
    }

    void blocksSitWhereThePagePlanSays() {
        QFETCH(bool, detailed);
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        PrintFixture f;
        QVERIFY(f.BuildAll());
        auto helper = MakeHelper(detailed, f);
        RecordingCanvas canvas;
        QVERIFY(helper->PrintPages(&canvas));
        // After printing, the canvas stands on the last page: index 1 for the two detailed pages,
        // 0 for the single standard one.
        QCOMPARE(canvas.page, detailed ? 1 : 0);
        QCOMPARE(canvas.RectOf(text, page), rect);
    }

    // The last rule lies one row below the top of Total: 320 + 16 = 336 in the standard style, 632
    // + 16 = 648 in the detailed one.
    void tableRulesAndLastRule_data() {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<int>("bottom"); // last rule of the first team table
        QTest::newRow("standard") << false << 336;
        QTest::newRow("detailed") << true << 648;
    }

    // The Total row's label spans No and Time: their rules stop above it.
    void tableRulesAndLastRule() {
        QFETCH(bool, detailed);
        QFETCH(int, bottom);
        PrintFixture f;
        QVERIFY(f.BuildAll());
        auto helper = MakeHelper(detailed, f);
        RecordingCanvas canvas;
        QVERIFY(helper->PrintPages(&canvas));
        const int header = detailed ? 56 : 48;
        QVERIFY(canvas.HasLine({15, bottom}, {1053, bottom}));
        QVERIFY(canvas.HasLine({15, header}, {15, bottom}));
        QVERIFY(canvas.HasLine({1017, header}, {1017, bottom}));
        // bottom - 16 is the top of the Total row, so the rules left of No and Time end at 320 in
        // the standard style and at 632 in the detailed one.
        QVERIFY(canvas.HasLine({226, header}, {226, bottom - 16}));
        QVERIFY(canvas.HasLine({261, header}, {261, bottom - 16}));
        // A rule between two columns of one group starts below the group title, as it would
        // otherwise cut through the title's text.
        QVERIFY(canvas.HasLine({386, header + 16}, {386, bottom}));
        QVERIFY(canvas.HasLine({354, header + 16}, {807, header + 16}));
        // The counterpart of the check at 226 above: the full-length rule must be absent, since it
        // would run through the word Total.
        QVERIFY(!canvas.HasLine({226, header}, {226, bottom}));
    }

    // Numbers compare as integers; cells come from the statistics record and
    // the Team and Total rows from the log.
    void teamTableCells() {
        PrintFixture f;
        QVERIFY(f.BuildAll());
        // The players are stored in the order 12, 4, 7 but printed as 4, 7, 12. Compared as text,
        // "12" would come first, so this fixture tells the two orders apart.
        const int zhang = f.players1.at(0); // "12"
        const int li = f.players1.at(1);    // "4"
        const int alice = f.players1.at(2); // "7"
        // 李娜: 2 of 3 twos, 0 of 4 threes, 4 of 4 free throws.
        for (int r : {EventInfo::TwoPointMade, EventInfo::TwoPointMade, EventInfo::TwoPointMiss}) {
            QVERIFY(f.Add(f.team1, li, EventInfo::Shot, r, 1, 300, 700));
        }
        for (int i = 0; i < 4; ++i) {
            QVERIFY(f.Add(f.team1, li, EventInfo::Shot, EventInfo::ThreePointMiss, 1, 800, 700));
            QVERIFY(f.Add(f.team1, li, EventInfo::FreeThrow, EventInfo::FreeThrowMade));
        }
        // Alice: 1 of 2 twos.
        QVERIFY(f.Add(f.team1, alice, EventInfo::Shot, EventInfo::TwoPointMade, 1, 300, 700));
        // A blocked shot is an attempt that was not made. With the made two it gives 1 of 2,
        // printed as "50.0".
        QVERIFY(f.Add(f.team1, alice, EventInfo::Shot, EventInfo::TwoPointBlocked, 1, 300, 700));
        // A team-only miss and a team-only made three.
        QVERIFY(f.Add(f.team1, -1, EventInfo::Shot, EventInfo::TwoPointMiss, 1, 300, 700));
        // A player id of -1 marks an event of the team alone. This one brings 3 points to the Team
        // row and to no player's row.
        QVERIFY(f.Add(f.team1, -1, EventInfo::Shot, EventInfo::ThreePointMade, 1, 900, 700));
        PlayerStatsInfo z;
        // Changes the statistics record and leaves the log alone. The free throw therefore shows
        // in this player's row, but not in the Total row, which counts events and keeps 4 made
        // free throws.
        QVERIFY(f.stats1->FindByPlayerId(zhang, &z));
        // On-court time is in tenths of a second: 36000 + 1250 = 37250 tenths are 3725 seconds,
        // printed as 01:02:05.
        z.SetOnCourtTime(36000 + 125 * 10);
        z.SetCancelPoint(1);
        z.SetFreeThrowMade(1);
        QVERIFY(f.stats1->SetPlayerStats(zhang, z));

        StandardPrintHelper helper(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        RecordingCanvas canvas;
        QVERIFY(helper.PrintPages(&canvas));

        // Three player rows 16 apart from y 80, then the Team and Total rows below the 14 places
        // for players, whether these are filled or not.
        const int row0 = 80, row1 = 96, row2 = 112, team = 304, total = 320;
        QCOMPARE(canvas.TextAt(23, row0), QStringLiteral("李娜"));
        QCOMPARE(canvas.TextAt(23, row1), QStringLiteral("Alice Martin"));
        QCOMPARE(canvas.TextAt(23, row2), QStringLiteral("张伟"));
        QCOMPARE(canvas.TextAt(226, row2), QStringLiteral("12"));
        QCOMPARE(canvas.TextAt(261, row2), QStringLiteral("01:02:05"));
        QCOMPARE(canvas.TextAt(319, row2), QStringLiteral("0")); // 1 free throw - 1 cancelled
        QCOMPARE(canvas.TextAt(23, 128), QStringLiteral("<none>"));

        // Left to right: points, then made, attempts and percentage for twos, threes and free
        // throws.
        const QStringList liCells = {canvas.TextAt(319, row0), canvas.TextAt(354, row0),
                                     canvas.TextAt(386, row0), canvas.TextAt(417, row0),
                                     canvas.TextAt(448, row0), canvas.TextAt(479, row0),
                                     canvas.TextAt(510, row0), canvas.TextAt(542, row0),
                                     canvas.TextAt(577, row0), canvas.TextAt(608, row0)};
        // 2 * 2 + 4 free throws = 8 points. 2 of 3 gives "66.7" with one decimal, while 0 of 4 and
        // 4 of 4 are printed as plain "0" and "100".
        QCOMPARE(liCells, (QStringList{"8", "2", "3", "66.7", "0", "4", "0", "4", "4", "100"}));
        QCOMPARE(canvas.TextAt(417, row1), QStringLiteral("50.0"));
        // Without attempts there is no percentage, and the cell shows "-" where a missed shot
        // would give "0".
        QCOMPARE(canvas.TextAt(510, row1), QStringLiteral("-"));
        QCOMPARE(canvas.TextAt(608, row2), QStringLiteral("100"));

        // Team row: team-only figures; PTS takes the team-only points.
        QCOMPARE(canvas.TextAt(319, team), QStringLiteral("3"));
        // The team-only twos are 0 of 1 and the threes 1 of 1; no free throw was recorded for the
        // team, hence the "-" in the last column.
        QCOMPARE(canvas.TextAt(354, team), QStringLiteral("0"));
        QCOMPARE(canvas.TextAt(386, team), QStringLiteral("1"));
        QCOMPARE(canvas.TextAt(417, team), QStringLiteral("0"));
        QCOMPARE(canvas.TextAt(448, team), QStringLiteral("1"));
        QCOMPARE(canvas.TextAt(510, team), QStringLiteral("100"));
        QCOMPARE(canvas.TextAt(608, team), QStringLiteral("-"));
        // Total row: everything of the team, its points the score; no No,
        // Time or +/-.
        QCOMPARE(canvas.TextAt(319, total), QStringLiteral("13"));
        // Points are 8 + 2 + 3 = 13. Twos are 2 + 1 + 0 = 3 made of 3 + 2 + 1 = 6, threes 1 made
        // of 4 + 1 = 5, so the percentages are 50.0 and 20.0 and come from the summed counts, not
        // from an average of the rows.
        QCOMPARE(canvas.TextAt(354, total), QStringLiteral("3"));
        QCOMPARE(canvas.TextAt(386, total), QStringLiteral("6"));
        QCOMPARE(canvas.TextAt(417, total), QStringLiteral("50.0"));
        QCOMPARE(canvas.TextAt(448, total), QStringLiteral("1"));
        QCOMPARE(canvas.TextAt(479, total), QStringLiteral("5"));
        QCOMPARE(canvas.TextAt(510, total), QStringLiteral("20.0"));
        QCOMPARE(canvas.TextAt(542, total), QStringLiteral("4"));
        for (int x : {226, 261, 1017}) {
            QCOMPARE(canvas.TextAt(x, total), QStringLiteral("<none>"));
        }
        // The score line shows the match record's score.
        QVERIFY(canvas.HasText(QStringLiteral("Score: 13 : 0"), 0));
    }

    // Under the one-point switch a team-only One Point Made shows in group 1
    // and, as a point of the team's score, in the Team row's points.
    void onePointTeamRow() {
        PrintFixture f;
        QVERIFY(f.BuildAll(QStringLiteral("FIBA 3V3")));
        QVERIFY(f.Add(f.team1, -1, EventInfo::Shot, EventInfo::OnePointMade, 1, 300, 700));
        // With this rule group 2 holds the two-pointers, so the miss appears there as 0 of 1, and
        // the made one-pointer fills group 1 as 1 of 1.
        QVERIFY(f.Add(f.team1, -1, EventInfo::Shot, EventInfo::TwoPointMiss, 1, 900, 700));
        StandardPrintHelper helper(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        RecordingCanvas canvas;
        QVERIFY(helper.PrintPages(&canvas));
        const QStringList cells = {canvas.TextAt(319, 304), canvas.TextAt(354, 304),
                                   canvas.TextAt(386, 304), canvas.TextAt(417, 304),
                                   canvas.TextAt(448, 304), canvas.TextAt(479, 304),
                                   canvas.TextAt(510, 304)};
        QCOMPARE(cells, (QStringList{"1", "1", "1", "100", "0", "1", "0"}));
    }

    // In a recorded game every cell of the Total row is the sum of its
    // column (its points the team's score) and every percentage that of the
    // Total's own counts: technical fouls, free throws, one-pointers and
    // corrections recorded without a player included.
    void totalRowIsTheSumOfItsColumn_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("detailed");
        QTest::newRow("FIBA standard") << "FIBA" << false;
        QTest::newRow("FIBA detailed") << "FIBA" << true;
        QTest::newRow("3V3 standard") << "FIBA 3V3" << false;
        QTest::newRow("3V3 detailed") << "FIBA 3V3" << true;
    }

    void totalRowIsTheSumOfItsColumn() {
        QFETCH(QString, rule);
        QFETCH(bool, detailed);
        PrintFixture f;
        QVERIFY(f.BuildAll(rule));
        QVERIFY(f.RecordGame(400));
        auto helper = MakeHelper(detailed, f);
        RecordingCanvas canvas;
        QVERIFY(helper->PrintPages(&canvas));
        QVERIFY(Boxes::Calls().isEmpty());

        // Columns that add up, and the percentage cells after their made
        // and attempts columns.
        const int sums[] = {319, 354, 386, 448, 479, 542, 577, 635, 666,
                            698, 729, 768, 807, 842, 877, 912, 947, 982};
        // The percentage columns 417, 510 and 608 are left out of sums because percentages do not
        // add up; they are worked out again from the Total row's own cells.
        const int percents[][3] = {{354, 386, 417}, {448, 479, 510}, {542, 577, 608}};
        const int rows = detailed ? 33 : 14;
        for (int team = 0; team < 2; ++team) {
            const int page = detailed ? team : 0;
            const int first = detailed ? 88 : 80 + team * 328;
            // The extra 1 steps over the Team row: 80 + 16 * 15 = 320 in the standard style, 88 +
            // 16 * 34 = 632 in the detailed one.
            const int totalRow = first + 16 * (rows + 1);
            // Text that is no integer counts as -1 and not as 0, so a stray "-" in a summed column
            // shifts the sum and does not pass as an empty count.
            auto number = [&](int x, int y) {
                bool ok = false;
                const int value = canvas.TextAt(x, y, page).toInt(&ok);
                return ok ? value : -1;
            };
            for (int x : sums) {
                int sum = 0;
                int players = 0;
                // Stops before the Total row but takes in the Team row just above it, whose
                // figures belong to the sum.
                for (int y = first; y < totalRow; y += 16) {
                    if (canvas.TextAt(x, y, page) != QLatin1String("<none>")) {
                        sum += number(x, y);
                        ++players;
                    }
                }
                // The 1 is the Team row. This keeps the sum honest: a wrong x or y would find no
                // cells and compare nothing with nothing.
                QCOMPARE(players, (team == 0 ? f.players1 : f.players2).size() + 1);
                QVERIFY2(number(x, totalRow) == sum,
                         qPrintable(QStringLiteral("team %1, column at %2: %3, rows above %4")
                                        .arg(team + 1)
                                        .arg(x)
                                        .arg(canvas.TextAt(x, totalRow, page))
                                        .arg(sum)));
            }
            for (const auto& p : percents) {
                // The expected text is built from the printed counts with the program's own
                // formatting, so the check covers which counts are used, not how a percentage is
                // rounded.
                QCOMPARE(
                    canvas.TextAt(p[2], totalRow, page),
                    PlayerStatsInfo::PercentText(number(p[0], totalRow), number(p[1], totalRow)));
            }
            const int score = team == 0 ? f.match->GetTeam1Score() : f.match->GetTeam2Score();
            QCOMPARE(number(319, totalRow), score);
        }
        // The game had what the Total row used to leave out.
        int technical = 0, teamFreeThrows = 0;
        // Each comparison yields a bool and adds 0 or 1. The counts prove that the recorded game
        // contained technical fouls and made free throws without a player; without such events the
        // sums above would say nothing about them.
        for (const EventInfo& e : f.events->Events()) {
            technical += e.GetEventType() == EventInfo::TechnicalFoul;
            teamFreeThrows += e.GetPlayerId() < 0 && e.GetEventType() == EventInfo::FreeThrow &&
                              e.GetEventResult() == EventInfo::FreeThrowMade;
        }
        QVERIFY(technical > 0);
        QVERIFY(teamFreeThrows > 0);
    }

    void playerRowsAreCapped_data() {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<int>("printed");
        QTest::newRow("standard") << false << 14;
        QTest::newRow("detailed") << true << 33;
    }

    void playerRowsAreCapped() {
        QFETCH(bool, detailed);
        QFETCH(int, printed);
        PrintFixture f;
        QVERIFY(f.Build());
        // 35 players exceed both limits, 14 and 33. Names and shirt numbers rise together, so the
        // last printed player is P14 or P33 and the next one has to be missing.
        for (int i = 1; i <= 35; ++i) {
            QVERIFY(f.AddPlayer(f.team1, QString::number(i), QStringLiteral("P%1").arg(i)) >= 0);
        }
        // The match is created after the players have joined the team.
        QVERIFY(f.CreateMatch());
        auto helper = MakeHelper(detailed, f);
        RecordingCanvas canvas;
        QVERIFY(helper->PrintPages(&canvas));
        QVERIFY(canvas.HasText(QStringLiteral("P%1").arg(printed), 0));
        QVERIFY(!canvas.HasText(QStringLiteral("P%1").arg(printed + 1), 0));
    }

    // A rule that cannot be found: no page, no box of the style's own.
    void missingRuleGivesFalseWithoutBox_data() {
        // Deleting the season is enough to lose the rule: the season rows expect the rule id -1
        // just as the rule rows do.
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QString>("damage");
        QTest::newRow("std rule deleted") << false << "DELETE FROM rule";
        QTest::newRow("det rule deleted") << true << "DELETE FROM rule";
        QTest::newRow("std season deleted") << false << "DELETE FROM season";
        QTest::newRow("det season deleted") << true << "DELETE FROM season";
    }

    void missingRuleGivesFalseWithoutBox() {
        QFETCH(bool, detailed);
        QFETCH(QString, damage);
        PrintFixture f;
        QVERIFY(f.BuildAll());
        QSqlQuery query;
        QVERIFY(query.exec(damage));
        // Built after the damage, the reverse of failureSequences(). The helper starts without a
        // rule, and printing gives up before it paints anything or shows a box.
        auto helper = MakeHelper(detailed, f);
        QCOMPARE(helper->GetRule().GetRuleId(), -1);
        RecordingCanvas canvas;
        QVERIFY(!helper->PrintPages(&canvas));
        QVERIFY(canvas.items.isEmpty());
        QVERIFY(Boxes::Calls().isEmpty());
    }

    // Each row lists the boxes in the order they appear: first the record that could not be
    // loaded, then the block that needed it.
    void failureSequences_data() {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("std season")
            << false << "DELETE FROM season"
            << QStringList{"Error when load season info.", "Error when print title."};
        QTest::newRow("det season")
            << true << "DELETE FROM season"
            << QStringList{"Error when load season info.", "Error when print title."};
        QTest::newRow("std team 2")
            << false << "DELETE FROM team WHERE teamname = 'Harbour Tigers'"
            << QStringList{"Error when load team info.", "Error when print team info."};
        QTest::newRow("det team 1")
            << true << "DELETE FROM team WHERE teamname = '上海飞龙'"
            << QStringList{"Error when load team info.", "Error when print team info."};
        QTest::newRow("std rule") << false << "DELETE FROM rule"
                                  << QStringList{"Error when load rule info.",
                                                 "Error when print sum info."};
    }

    // The rule was found at construction; what vanishes afterwards gives
    // the failing block's box, then the style's.
    void failureSequences() {
        QFETCH(bool, detailed);
        QFETCH(QString, damage);
        QFETCH(QStringList, boxes);
        PrintFixture f;
        QVERIFY(f.BuildAll());
        auto helper = MakeHelper(detailed, f);
        // Shows that the rule was there at the start, so the failure below comes from a record
        // that vanished between construction and printing.
        QVERIFY(helper->GetRule().GetRuleId() >= 0);
        QSqlQuery query;
        QVERIFY(query.exec(damage));
        // A DELETE that matches nothing still succeeds in SQL. Without this check a changed team
        // name in the fixture would leave the database whole and the failure unexplained.
        QVERIFY(query.numRowsAffected() > 0);
        RecordingCanvas canvas;
        QVERIFY(!helper->PrintPages(&canvas));
        QCOMPARE(BoxTexts(), boxes);
        for (const BoxCall& call : Boxes::Calls()) {
            QCOMPARE(call.kind, MsgBox::Critical);
        }
    }

    void detailedStopsWhenThePageIsRefused() {
        PrintFixture f;
        QVERIFY(f.BuildAll());
        DetailedPrintHelper helper(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        RecordingCanvas canvas;
        // The canvas grants the first page and refuses the second, where the second team would go.
        // PrintPages() reports this by its result alone, and the finished first page stays on the
        // canvas.
        canvas.pagesAllowed = 1;
        QVERIFY(!helper.PrintPages(&canvas));
        QVERIFY(canvas.HasText(QStringLiteral("Team: 上海飞龙"), 0));
        QVERIFY(!canvas.HasText(QStringLiteral("Team: Harbour Tigers")));
        QVERIFY(Boxes::Calls().isEmpty());
    }

    // The shared tables translate in the painting style's own context.
    void eachStyleTranslatesInItsOwnContext_data() {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QString>("context");
        QTest::newRow("standard") << false << "StandardPrintHelper";
        QTest::newRow("detailed") << true << "DetailedPrintHelper";
    }

    void eachStyleTranslatesInItsOwnContext() {
        QFETCH(bool, detailed);
        QFETCH(QString, context);
        PrintFixture f;
        QVERIFY(f.BuildAll());
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        auto helper = MakeHelper(detailed, f);
        RecordingCanvas canvas;
        // The result is kept and checked only after the translator has been removed, because a
        // failing QVERIFY leaves the function at once.
        const bool printed = helper->PrintPages(&canvas);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(printed);
        for (const char* text : {"Name", "Rebounds", "FGA", "Total", "Period %1"}) {
            const QString marked = QStringLiteral("[%1]%2").arg(context, QLatin1String(text));
            // replace() changes the string it is called on, hence the copy of marked. "Period %1"
            // is looked for as "Period 1", the way it is painted; the other texts hold no "%1" and
            // stay unchanged.
            const QString expected = QString(marked).replace(QLatin1String("%1"), "1");
            QVERIFY2(canvas.HasText(expected, 0), qPrintable(expected));
        }
        // The footer belongs to the base class's context, whichever style paints it.
        QVERIFY(canvas.HasText(
            QStringLiteral("[BasePrintHelper]Powered by Morvane (www.morvane.example)"), 0));
    }
};

QUORRAL_TEST_CLASS(TstBoxScore)
#include "tst_boxscore.moc"
