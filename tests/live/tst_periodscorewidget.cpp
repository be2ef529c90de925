/*
 * Checks the table of points per period through its QTreeWidget, with a MatchInfo as the source of
 * change. Each test builds the widget on a match, moves the match with its setters and reads the
 * tree back, mostly as lists of cell texts. The tests that compare texts run no event loop between
 * a setter and the check, so the tree must have followed by the time the setter returns. Column 0
 * holds the team name and column n the points of period n, and the regular periods are shown from
 * the start.
 */
#include "quorraltest.h"

#include "core/matchinfo.h"
#include "core/ruleinfo.h"
#include "live/periodscorewidget.h"

#include <QHeaderView>
#include <QLayout>
#include <QTreeWidget>
#include <memory>

namespace {
int FibaPeriods() {
    RuleInfo rule;
    rule.SetFIBA();
    return rule.GetPeriodNumbers();
}

// A rule played in two halves.
int HalvesPeriods() {
    // The count is set after the preset, so the preset cannot replace it.
    RuleInfo rule;
    rule.SetFIBA();
    rule.SetPeriodNumbers(2);
    return rule.GetPeriodNumbers();
}

// The tree is found by its object name, so that name is part of what the tests rely on; without a
// match findChild() gives null.
QTreeWidget* Tree(QWidget& widget) {
    return widget.findChild<QTreeWidget*>(QStringLiteral("scoreTree"));
}

QStringList Headers(QTreeWidget* tree) {
    QStringList labels;
    for (int c = 0; c < tree->columnCount(); ++c) {
        labels << tree->headerItem()->text(c);
    }
    return labels;
}

// The row must exist, as topLevelItem() gives null past the last one. The result has one entry per
// column, so comparing it checks the column count too.
QStringList Row(QTreeWidget* tree, int row) {
    QStringList cells;
    for (int c = 0; c < tree->columnCount(); ++c) {
        cells << tree->topLevelItem(row)->text(c);
    }
    return cells;
}
} // namespace

class TestPeriodScoreWidget : public QObject {
    Q_OBJECT
private slots:
    void headers_data();
    void headers();
    void followsPeriodButKeepsRegularPeriods();
    void scoresPerPeriod();
    void teamsStayInOrderWithTheirFirstNames();
    void columnsFitTheirContents();
};

void TestPeriodScoreWidget::headers_data() {
    QTest::addColumn<int>("periodNumbers");
    QTest::addColumn<int>("period");
    QTest::addColumn<QStringList>("expected");
    const QStringList quarters = {"", "1", "2", "3", "4"};
    // The column count is 1 + max(regular periods, current period): period 0 gives 1 + 4 = 5 and
    // period 6 gives 1 + 6 = 7. Columns past the regular ones count from OT1.
    QTest::newRow("FIBA before the first period") << FibaPeriods() << 0 << quarters;
    QTest::newRow("FIBA period 1") << FibaPeriods() << 1 << quarters;
    QTest::newRow("FIBA period 4") << FibaPeriods() << 4 << quarters;
    QTest::newRow("FIBA first overtime") << FibaPeriods() << 5 << (quarters + QStringList{"OT1"});
    QTest::newRow("FIBA second overtime")
        << FibaPeriods() << 6 << (quarters + QStringList{"OT1", "OT2"});
    const QStringList halves = {"", "1", "2"};
    QTest::newRow("halves period 1") << HalvesPeriods() << 1 << halves;
    QTest::newRow("halves period 2") << HalvesPeriods() << 2 << halves;
    QTest::newRow("halves first overtime") << HalvesPeriods() << 3 << (halves + QStringList{"OT1"});
    // With two regular periods, period 5 is overtime 5 - 2 = 3, so the label depends on the rule
    // and not on the period number alone.
    QTest::newRow("halves third overtime")
        << HalvesPeriods() << 5 << (halves + QStringList{"OT1", "OT2", "OT3"});
}

void TestPeriodScoreWidget::headers() {
    QFETCH(int, periodNumbers);
    QFETCH(int, period);
    QFETCH(QStringList, expected);
    // Built on a match already in that period (a stored match reopened).
    MatchInfo match;
    match.SetPeriod(period);
    PeriodScoreWidget built(nullptr, periodNumbers, &match);
    QCOMPARE(Headers(Tree(built)), expected);

    // And reached while the match runs.
    MatchInfo running;
    PeriodScoreWidget live(nullptr, periodNumbers, &running);
    // Overtime columns are added one by one here, while the first widget got them all in its
    // constructor. For period 0 the loop does not run, and the fresh widget must already show the
    // regular periods.
    for (int p = 1; p <= period; ++p) {
        running.SetPeriod(p);
    }
    QCOMPARE(Headers(Tree(live)), expected);
    QCOMPARE(Row(Tree(live), 0).size(), expected.size());
}

void TestPeriodScoreWidget::followsPeriodButKeepsRegularPeriods() {
    MatchInfo match;
    match.SetPeriod(4);
    PeriodScoreWidget widget(nullptr, 4, &match);
    QTreeWidget* tree = Tree(widget);
    // Jumps over period 5, so a single change has to add both OT1 and OT2.
    match.SetPeriod(6);
    QCOMPARE(tree->columnCount(), 7);
    // Back to an earlier period (a correction): down to the regular periods.
    match.SetPeriod(5);
    QCOMPARE(Headers(tree), (QStringList{"", "1", "2", "3", "4", "OT1"}));
    match.SetPeriod(1);
    QCOMPARE(Headers(tree), (QStringList{"", "1", "2", "3", "4"}));
    match.SetPeriod(0);
    QCOMPARE(tree->columnCount(), 5);
}

void TestPeriodScoreWidget::scoresPerPeriod() {
    MatchInfo match;
    match.SetTeam1Name(QStringLiteral("Lions"));
    match.SetTeam2Name(QStringLiteral("Eagles"));
    // Scores set before the widget exists must be picked up by its constructor; the ones set
    // further down must reach the tree while it is open.
    match.SetTeam1PeriodScore(1, 12);
    match.SetTeam1PeriodScore(2, 10);
    match.SetPeriod(2);
    PeriodScoreWidget widget(nullptr, 4, &match);
    QTreeWidget* tree = Tree(widget);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(Row(tree, 0), (QStringList{"Lions", "12", "10", "0", "0"}));
    QCOMPARE(Row(tree, 1), (QStringList{"Eagles", "0", "0", "0", "0"}));

    // Period 3 is ahead of the current period 2, but its column is already there and takes the
    // points at once.
    match.SetTeam2PeriodScore(3, 7);
    QCOMPARE(Row(tree, 1), (QStringList{"Eagles", "0", "0", "7", "0"}));
    // The setter replaces the score of a period, here 10 by 11, and does not add to it.
    match.SetTeam1PeriodScore(2, 11);
    QCOMPARE(Row(tree, 0), (QStringList{"Lions", "12", "11", "0", "0"}));

    // Points of an overtime fill the new column.
    match.SetPeriod(5);
    match.SetTeam1PeriodScore(5, 6);
    QCOMPARE(Row(tree, 0), (QStringList{"Lions", "12", "11", "0", "0", "6"}));
    QCOMPARE(Row(tree, 1), (QStringList{"Eagles", "0", "0", "7", "0", "0"}));
}

void TestPeriodScoreWidget::teamsStayInOrderWithTheirFirstNames() {
    MatchInfo match;
    const QString markup = QStringLiteral("<b>Lions</b>");
    match.SetTeam1Name(markup);
    match.SetTeam2Name(QStringLiteral("Eagles"));
    PeriodScoreWidget widget(nullptr, 4, &match);
    QTreeWidget* tree = Tree(widget);
    QCOMPARE(tree->topLevelItem(0)->text(0), markup);
    // Neither a new name, nor switched courts, nor another period may swap the rows or replace the
    // names taken at construction.
    match.SetTeam1Name(QStringLiteral("Tigers"));
    match.SetCourtSwitched(true);
    match.SetPeriod(2);
    QCOMPARE(tree->topLevelItem(0)->text(0), markup);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Eagles"));
    QVERIFY(!tree->rootIsDecorated());
    QCOMPARE(widget.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
}

void TestPeriodScoreWidget::columnsFitTheirContents() {
    MatchInfo match;
    match.SetTeam1Name(QStringLiteral("Metropolitan Basketball Club"));
    match.SetTeam2Name(QStringLiteral("Owls"));
    PeriodScoreWidget widget(nullptr, 4, &match);
    widget.resize(600, 120);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTreeWidget* tree = Tree(widget);
    const QFontMetrics metrics(tree->font());
    QVERIFY(tree->columnWidth(0) >=
            metrics.horizontalAdvance(QStringLiteral("Metropolitan Basketball Club")));
    // Period 5 has no column yet when its points arrive, as the columns end at 4. SetPeriod() then
    // adds column 5, the one labelled OT1.
    match.SetTeam1PeriodScore(5, 12);
    match.SetPeriod(5);
    QVERIFY(tree->columnWidth(5) >= metrics.horizontalAdvance(QStringLiteral("OT1")));
    // A score column stays narrower than the name column, so the width is not shared out evenly.
    QVERIFY(tree->columnWidth(1) < tree->columnWidth(0));
}

QUORRAL_TEST_CLASS(TestPeriodScoreWidget)
#include "tst_periodscorewidget.moc"
