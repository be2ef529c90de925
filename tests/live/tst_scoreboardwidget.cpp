/*
 * Drives a ScoreboardWidget with real clock managers and a match record, then checks the texts,
 * places, colours and pixels that come out. Data goes one way: a test emits a manager's signal or
 * calls a setter of the match, then reads the board's TextItems or a picture of the board.
 * Expected geometry is worked out as fractions of the last pixel's coordinates, 799 and 199 for
 * the fixture's 800 x 200 board, cut to whole numbers. Text and geometry are checked on boards
 * that are not shown, while the repaint test shows a window and grabs it from the screen. The
 * application font and the translators outlive a single test, so the tests that change them put
 * them back.
 */
#include "quorraltest.h"

#include "clock/cpttimercontroller.h"
#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "core/matchinfo.h"
#include "live/scoreboardwidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>
#include <functional>
#include <memory>

// The board's sources: real clock managers (their signals are what an outside
// feed or the console link emits) and a match record.
struct BoardFixture {
    // The three sources are declared before the board because members are destroyed in reverse
    // order: the board, which is given their addresses, goes first.
    CptTimerManager cpt{0};
    ShtTimerManager sht{0};
    MatchInfo match;
    std::unique_ptr<ScoreboardWidget> board;

    // The match is filled before the board is built, so a first read of the texts shows what the
    // board takes from an existing record, without any change being signalled. The two teams
    // differ in each value (57 and 8, 3 and 5, 1 and 2), so a value shown on the wrong side fails
    // a comparison.
    BoardFixture() {
        match.SetTeam1Name(QStringLiteral("Lions"));
        match.SetTeam2Name(QStringLiteral("Eagles"));
        match.SetTeam1Score(57);
        match.SetTeam2Score(8);
        match.SetTeam1Foul(3);
        match.SetTeam2Foul(5);
        match.SetTeam1FullTimeout(1);
        match.SetTeam2FullTimeout(2);
        match.SetPeriod(2);
        board = std::make_unique<ScoreboardWidget>(nullptr, &cpt, &sht, &match);
        // The fixed pixel values in the tests rest on this size: the right pixel is 799 and the
        // bottom one 199. A test that replaces the board has to set its size again.
        board->resize(800, 200);
    }

    // Asks the board for its list anew on each call, so it sees changes made since the last one. A
    // list kept in a variable stays as it was when taken. The item is returned by value because
    // the list it comes from is a temporary.
    ScoreboardWidget::TextItem Item(int index) const { return board->TextItems().at(index); }
};

// Index of each text in drawing order.
enum {
    // Counts from 0, so RightScore is 16 and the list holds 17 texts. Left and Right are sides of
    // the board, not teams: once the court is switched, the Left entries hold team 2. A text added
    // to the board shifts all indices after it.
    TimeLabel,
    Clock,
    ShotClock,
    PeriodLabel,
    Period,
    LeftTimeoutLabel,
    LeftTimeouts,
    LeftFoulLabel,
    LeftFouls,
    LeftName,
    LeftScore,
    RightTimeoutLabel,
    RightTimeouts,
    RightFoulLabel,
    RightFouls,
    RightName,
    RightScore
};

namespace {
// Width in pixels of the text in the board's own font at the item's size. It has to go through
// TextFont, since a width measured in another font would put the centres and right ends worked out
// from it in the wrong place.
int Advance(const ScoreboardWidget::TextItem& item) {
    return QFontMetrics(ScoreboardWidget::TextFont(item.pointSize)).horizontalAdvance(item.text);
}

// Kept as a double, because an odd width has its centre on half a pixel. The item's x is a whole
// number, which is why the tests that compare centres allow one pixel of difference.
double Centre(const ScoreboardWidget::TextItem& item) {
    return item.x + Advance(item) / 2.0;
}

// The largest difference of one colour channel between two pictures of one
// size, within pWithin when it is given.
int MaxChannelDifference(const QImage& pA, const QImage& pB, const QRegion& pWithin = {}) {
    if (pA.size() != pB.size()) {
        // Channels differ by 255 at most, so 256 cannot be mistaken for a real difference and
        // fails any comparison with 0.
        return 256;
    }
    int most = 0;
    for (int y = 0; y < pA.height(); ++y) {
        for (int x = 0; x < pA.width(); ++x) {
            // An empty region means the whole picture, not nothing. The region is taken in the
            // pictures' own pixel coordinates.
            if (!pWithin.isEmpty() && !pWithin.contains(QPoint(x, y))) {
                continue;
            }
            const QRgb a = pA.pixel(x, y);
            const QRgb b = pB.pixel(x, y);
            // The largest difference of any channel counts, not the sum: a pixel that is off by 3
            // in red and 5 in blue gives 5.
            most = qMax(most, qMax(qAbs(qRed(a) - qRed(b)),
                                   qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
        }
    }
    return most;
}

// Pixels of which a colour channel differs by more than pLimit.
int CountDifferent(const QImage& pA, const QImage& pB, int pLimit) {
    int count = 0;
    for (int y = 0; y < pA.height(); ++y) {
        for (int x = 0; x < pA.width(); ++x) {
            const QRgb a = pA.pixel(x, y);
            const QRgb b = pB.pixel(x, y);
            count += qAbs(qRed(a) - qRed(b)) > pLimit || qAbs(qGreen(a) - qGreen(b)) > pLimit ||
                             qAbs(qBlue(a) - qBlue(b)) > pLimit
                         ? 1
                         : 0;
        }
    }
    return count;
}

// Counts exact matches, so the blended pixels at the edges of smooth glyphs are left out and a
// text gives fewer pixels than its ink covers. The area must lie inside the image. Both ends of
// the loops are included, since QRect's bottom() and right() are the last row and column within
// it.
int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                ++count;
            }
        }
    }
    return count;
}
} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once per row
// of the slot named like it with _data added. Each test builds its own BoardFixture, so none
// depends on the board another one left. Q_OBJECT in a source file is why the .moc file is
// included at the end.
class TestScoreboardWidget : public QObject {
    Q_OBJECT
private slots:
    void startsWithZeroClockInYellow();
    void clockText_data();
    void clockText();
    void clockColourFollowsStatus_data();
    void clockColourFollowsStatus();
    void clockColourFromInternalClock();
    void shotClock_data();
    void shotClock();
    void otherShotClockLeavesBoardAlone();
    void followsMatch();
    void sidesSwap();
    void layoutAtFixedSize_data();
    void layoutAtFixedSize();
    void centringOfColumnsAndNames();
    void textsKeepClearOfEachOther_data();
    void textsKeepClearOfEachOther();
    void fittedTextsTakeTheLargestSizeThatFits_data();
    void fittedTextsTakeTheLargestSizeThatFits();
    void tinyBoardAsksForValidFontSizes();
    void paintsClockInItsColour();
    void namesArePlainText();
    void repaintsOnlyWhatChanged();
    void followsTheApplicationFont();
};

// The state before any signal has arrived. The shot clock has no text yet, but the list still has
// 17 entries: an empty text keeps its place, so the indices after it hold.
void TestScoreboardWidget::startsWithZeroClockInYellow() {
    BoardFixture f;
    QCOMPARE(f.board->ClockText(), QStringLiteral("00:00.0"));
    QCOMPARE(f.board->ClockColor(), QColor(Qt::yellow));
    QCOMPARE(f.board->ShotClockText(), QString());
    QCOMPARE(f.board->IsCourtSwitched(), false);
    const QList<ScoreboardWidget::TextItem> items = f.board->TextItems();
    QCOMPARE(items.size(), 17);
    QCOMPARE(items[TimeLabel].text, QStringLiteral("TIME"));
    QCOMPARE(items[PeriodLabel].text, QStringLiteral("PERIOD"));
    QCOMPARE(items[LeftFoulLabel].text, QStringLiteral("FOUL"));
    QCOMPARE(items[RightFoulLabel].text, QStringLiteral("FOUL"));
    QCOMPARE(items[LeftTimeoutLabel].text, QStringLiteral("TIMEOUT"));
    QCOMPARE(items[RightTimeoutLabel].text, QStringLiteral("TIMEOUT"));
}

void TestScoreboardWidget::clockText_data() {
    // Values are tenths of a second. Qt Test checks the type of each value against its column,
    // hence the LL on the numbers.
    QTest::addColumn<qlonglong>("tenths");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0LL << "00:00.0";
    QTest::newRow("one tenth") << 1LL << "00:00.1";
    QTest::newRow("just under a minute") << 599LL << "00:59.9";
    QTest::newRow("a minute and a half second") << 605LL << "01:00.5";
    QTest::newRow("ten minutes") << 6000LL << "10:00.0";
    QTest::newRow("minutes not limited") << 60000LL << "100:00.0";
    // 2147483647 tenths are 214748364.7 s. 3579139 whole minutes take 214748340 s of that and
    // leave 24.7 s. The minutes grow past two digits instead of wrapping into hours.
    QTest::newRow("largest wire value") << 2147483647LL << "3579139:24.7";
    QTest::newRow("negative tenth") << -1LL << "00:00.0";
    QTest::newRow("negative minute") << -605LL << "00:00.0";
    // The smallest 32-bit value. The rows stay within 32 bits because the signal takes a long,
    // which has only 32 bits on some platforms. Negative times show as zero, with no minus sign.
    QTest::newRow("most negative wire value") << -2147483647LL - 1 << "00:00.0";
}

// The text is read both from the getter and from the drawn list, so the two cannot drift apart
// unnoticed.
void TestScoreboardWidget::clockText() {
    QFETCH(qlonglong, tenths);
    QFETCH(QString, expected);
    BoardFixture f;
    emit f.cpt.OnTimeChanged(CptTimerRunning, long(tenths), CptTimerCountDown);
    QCOMPARE(f.board->ClockText(), expected);
    QCOMPARE(f.Item(Clock).text, expected);
}

void TestScoreboardWidget::clockColourFollowsStatus_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("idle") << int(CptTimerIdle) << QColor(Qt::red);
    QTest::newRow("ready") << int(CptTimerReady) << QColor(Qt::red);
    QTest::newRow("started") << int(CptTimerStarted) << QColor(Qt::red);
    QTest::newRow("running") << int(CptTimerRunning) << QColor(Qt::red);
    // The one status in yellow; the other rows, the unknown value included, expect red.
    QTest::newRow("paused") << int(CptTimerPaused) << QColor(Qt::yellow);
    QTest::newRow("resumed") << int(CptTimerResumed) << QColor(Qt::red);
    QTest::newRow("expired") << int(CptTimerExpired) << QColor(Qt::red);
    QTest::newRow("reset") << int(CptTimerReset) << QColor(Qt::red);
    QTest::newRow("unknown value from a feed") << 8 << QColor(Qt::red);
}

// A new board is already yellow, so the first check alone could not tell whether a pause sets the
// colour or merely leaves it. The running status in between turns the clock red, and the second
// check then needs a real change back.
void TestScoreboardWidget::clockColourFollowsStatus() {
    QFETCH(int, status);
    QFETCH(QColor, colour);
    BoardFixture f;
    // From yellow and from red alike.
    emit f.cpt.OnStatusChanged(CptTimerStatus(status));
    QCOMPARE(f.board->ClockColor(), colour);
    QCOMPARE(f.Item(Clock).color, colour);
    emit f.cpt.OnStatusChanged(CptTimerRunning);
    emit f.cpt.OnStatusChanged(CptTimerStatus(status));
    QCOMPARE(f.board->ClockColor(), colour);
}

// Here no signal is emitted by hand: the manager runs its own clock and the board has to follow
// what it sends. Time comes from the variable now, so the readings are exact and the test does not
// wait.
void TestScoreboardWidget::clockColourFromInternalClock() {
    BoardFixture f;
    qint64 now = 1000000;
    // The lambda holds now by reference, so adding to the variable moves the manager's time. The
    // new time reaches the board with the next tick.
    f.cpt.SetNowSource([&now] { return now; });
    f.cpt.SetMode(TimerModeInternal);
    CptTimerController setUp;
    setUp.AddSetCountDownCommand(QStringLiteral("10:00"));
    f.cpt.ExecuteCommands(&setUp);
    // Setting the clock up is enough to turn the board from its first yellow to red, before
    // anything is started.
    QCOMPARE(f.board->ClockText(), QStringLiteral("10:00.0"));
    QCOMPARE(f.board->ClockColor(), QColor(Qt::red));

    CptTimerController start;
    start.AddStartCommand();
    f.cpt.ExecuteCommands(&start);
    // 1234 ms off ten minutes leaves 598.766 s. The tenths are cut, not rounded, so the board
    // shows 09:58.7 and not 09:58.8.
    now += 1234;
    f.cpt.DoTick();
    QCOMPARE(f.board->ClockText(), QStringLiteral("09:58.7"));
    QCOMPARE(f.board->ClockColor(), QColor(Qt::red));

    CptTimerController pause;
    pause.AddPauseCommand();
    f.cpt.ExecuteCommands(&pause);
    // The time source has not moved since the tick, so the pause has to keep the reading and
    // change the colour alone.
    QCOMPARE(f.board->ClockText(), QStringLiteral("09:58.7"));
    QCOMPARE(f.board->ClockColor(), QColor(Qt::yellow));
}

void TestScoreboardWidget::shotClock_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<qlonglong>("tenths");
    QTest::addColumn<QString>("expected");
    // Whole seconds are cut, not rounded: 24.5 s shows as 24 and 0.9 s as 0.
    QTest::newRow("running 24.5") << int(ShtTimerRunning) << 245LL << "24";
    QTest::newRow("running 0.9") << int(ShtTimerRunning) << 9LL << "0";
    QTest::newRow("paused 14") << int(ShtTimerPaused) << 140LL << "14";
    QTest::newRow("expired") << int(ShtTimerExpired) << 0LL << "0";
    // Idle empties the text although 24 s are given with it; the status decides, not the time. An
    // expired clock, by contrast, keeps showing its 0.
    QTest::newRow("idle hides it") << int(ShtTimerIdle) << 240LL << "";
    // Cutting -3.5 s to whole seconds would give -3, so the expected 0 shows that negative times
    // are limited to zero.
    QTest::newRow("negative from a feed") << int(ShtTimerRunning) << -35LL << "0";
}

void TestScoreboardWidget::shotClock() {
    QFETCH(int, status);
    QFETCH(qlonglong, tenths);
    QFETCH(QString, expected);
    BoardFixture f;
    // Puts 12 on the board first. Otherwise the idle row would pass on a board that ignored the
    // signal, since a new board has no shot clock text either.
    emit f.sht.OnTimeChanged(QStringLiteral("CPT:24STimer"), ShtTimerRunning, 123,
                             ShtTimerCountDown);
    QCOMPARE(f.board->ShotClockText(), QStringLiteral("12"));
    emit f.sht.OnTimeChanged(QStringLiteral("CPT:24STimer"), ShtTimerStatus(status), long(tenths),
                             ShtTimerCountDown);
    QCOMPARE(f.board->ShotClockText(), expected);
    QCOMPARE(f.Item(ShotClock).text, expected);
    // The colour stays green in each row, also when the clock is paused, expired or hidden.
    QCOMPARE(f.Item(ShotClock).color, QColor(Qt::green));
}

// The board follows one shot clock by its exact name: another number, other letter case, a
// trailing space and a null name are all ignored.
void TestScoreboardWidget::otherShotClockLeavesBoardAlone() {
    BoardFixture f;
    emit f.sht.OnTimeChanged(QStringLiteral("CPT:24STimer"), ShtTimerRunning, 180,
                             ShtTimerCountDown);
    const QStringList others = {QStringLiteral("CPT:14STimer"), QStringLiteral("cpt:24stimer"),
                                QStringLiteral("CPT:24STimer "), QString()};
    for (const QString& name : others) {
        // Both signals would be visible if they were taken: the first would show 5, the second
        // would clear the text. 18 has to outlast them.
        emit f.sht.OnTimeChanged(name, ShtTimerRunning, 50, ShtTimerCountDown);
        emit f.sht.OnTimeChanged(name, ShtTimerIdle, 0, ShtTimerCountDown);
        QCOMPARE(f.board->ShotClockText(), QStringLiteral("18"));
    }
    // A status alone changes nothing either.
    emit f.sht.OnStatusChanged(QStringLiteral("CPT:24STimer"), ShtTimerIdle);
    QCOMPARE(f.board->ShotClockText(), QStringLiteral("18"));
}

void TestScoreboardWidget::followsMatch() {
    BoardFixture f;
    QList<ScoreboardWidget::TextItem> items = f.board->TextItems();
    QCOMPARE(items[Period].text, QStringLiteral("2"));
    QCOMPARE(items[LeftName].text, QStringLiteral("Lions"));
    QCOMPARE(items[LeftScore].text, QStringLiteral("57"));
    QCOMPARE(items[LeftFouls].text, QStringLiteral("3"));
    QCOMPARE(items[LeftTimeouts].text, QStringLiteral("1"));
    QCOMPARE(items[RightName].text, QStringLiteral("Eagles"));
    QCOMPARE(items[RightScore].text, QStringLiteral("8"));
    QCOMPARE(items[RightFouls].text, QStringLiteral("5"));
    QCOMPARE(items[RightTimeouts].text, QStringLiteral("2"));

    // The setters are called on the match alone. No call tells the board to refresh, so the next
    // read has to bring the new values.
    f.match.SetTeam1Score(59);
    f.match.SetTeam2Foul(0);
    f.match.SetTeam1FullTimeout(2);
    // Partial timeouts are not on the board.
    f.match.SetTeam2PartialTimeout(4);
    items = f.board->TextItems();
    QCOMPARE(items[LeftScore].text, QStringLiteral("59"));
    QCOMPARE(items[RightFouls].text, QStringLiteral("0"));
    QCOMPARE(items[LeftTimeouts].text, QStringLiteral("2"));
    QCOMPARE(items[RightTimeouts].text, QStringLiteral("2"));

    // The new period shows even when nothing else of the match changes.
    f.match.SetPeriod(5);
    QCOMPARE(f.Item(Period).text, QStringLiteral("5"));
}

// Switching the court exchanges which team each side shows but not where the sides are. The switch
// has to hold for later changes too: team 1's new score of 60 arrives on the right, and is on the
// left again after switching back.
void TestScoreboardWidget::sidesSwap() {
    BoardFixture f;
    const QList<ScoreboardWidget::TextItem> before = f.board->TextItems();
    f.board->SetCourtSwitched(true);
    QVERIFY(f.board->IsCourtSwitched());
    const QList<ScoreboardWidget::TextItem> after = f.board->TextItems();
    QCOMPARE(after[LeftName].text, QStringLiteral("Eagles"));
    QCOMPARE(after[LeftScore].text, QStringLiteral("8"));
    QCOMPARE(after[LeftFouls].text, QStringLiteral("5"));
    QCOMPARE(after[LeftTimeouts].text, QStringLiteral("2"));
    QCOMPARE(after[RightName].text, QStringLiteral("Lions"));
    QCOMPARE(after[RightScore].text, QStringLiteral("57"));
    QCOMPARE(after[RightFouls].text, QStringLiteral("3"));
    QCOMPARE(after[RightTimeouts].text, QStringLiteral("1"));
    // Same geometry: the name still starts 10 % in, and changes of the
    // match keep the sides.
    QCOMPARE(after[LeftName].x, before[LeftName].x);
    QCOMPARE(after[LeftName].y, before[LeftName].y);
    f.match.SetTeam1Score(60);
    QCOMPARE(f.Item(RightScore).text, QStringLiteral("60"));

    f.board->SetCourtSwitched(false);
    QCOMPARE(f.Item(LeftName).text, QStringLiteral("Lions"));
    QCOMPARE(f.Item(LeftScore).text, QStringLiteral("60"));
}

void TestScoreboardWidget::layoutAtFixedSize_data() {
    // At 800 x 200 (right pixel 799, bottom pixel 199) and 96 dpi.
    QTest::addColumn<int>("index");
    // Sizes are a fraction of the bottom pixel, cut to whole points: a score takes 0.4 of 199 =
    // 79.6, so 79, and a name 0.13 of 199 = 25.87, so 25. At another dpi the point sizes would be
    // divided by dpi / 96 and these numbers would not hold.
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("y");
    const QColor white(Qt::white), green(Qt::green), red(Qt::red), foul(200, 200, 0);
    // The index is cast to int because the enum has no name and the column is declared as int.
    QTest::newRow("time label") << int(TimeLabel) << 19 << white << 29;
    QTest::newRow("clock") << int(Clock) << 39 << QColor(Qt::yellow) << 89;
    // The shot clock has no text in this test, yet its size, colour and place are already set.
    QTest::newRow("shot clock") << int(ShotClock) << 11 << green << 109;
    QTest::newRow("period label") << int(PeriodLabel) << 11 << white << 139;
    QTest::newRow("period") << int(Period) << 39 << red << 189;
    QTest::newRow("left timeout label") << int(LeftTimeoutLabel) << 11 << white << 139;
    QTest::newRow("left timeouts") << int(LeftTimeouts) << 29 << green << 179;
    QTest::newRow("left foul label") << int(LeftFoulLabel) << 11 << white << 29;
    QTest::newRow("left fouls") << int(LeftFouls) << 29 << foul << 69;
    QTest::newRow("left name") << int(LeftName) << 25 << white << 39;
    QTest::newRow("left score") << int(LeftScore) << 79 << red << 159;
    QTest::newRow("right timeout label") << int(RightTimeoutLabel) << 11 << white << 139;
    QTest::newRow("right timeouts") << int(RightTimeouts) << 29 << green << 179;
    QTest::newRow("right foul label") << int(RightFoulLabel) << 11 << white << 29;
    QTest::newRow("right fouls") << int(RightFouls) << 29 << foul << 69;
    QTest::newRow("right name") << int(RightName) << 25 << white << 39;
    QTest::newRow("right score") << int(RightScore) << 79 << red << 159;
}

void TestScoreboardWidget::layoutAtFixedSize() {
    QFETCH(int, index);
    QFETCH(int, pointSize);
    QFETCH(QColor, colour);
    QFETCH(int, y);
    BoardFixture f;
    // Names and scores are short enough here to keep their full size. How they shrink is tested
    // with the fitted texts further on.
    const ScoreboardWidget::TextItem item = f.Item(index);
    QCOMPARE(item.pointSize, pointSize);
    QCOMPARE(item.color, colour);
    QCOMPARE(item.y, y);
}

void TestScoreboardWidget::centringOfColumnsAndNames() {
    BoardFixture f;
    // A long left name, timeouts and fouls of different widths on the right.
    f.match.SetTeam1Name(QStringLiteral("Metropolitan Basketball Club"));
    f.match.SetTeam2Name(QStringLiteral("Kingfishers"));
    f.match.SetTeam2FullTimeout(2);
    f.match.SetTeam2Foul(12);
    f.match.SetTeam2Score(8);
    const int R = 799;
    const QList<ScoreboardWidget::TextItem> items = f.board->TextItems();

    // The centre column.
    for (int index : {int(TimeLabel), int(Clock), int(PeriodLabel), int(Period)}) {
        // The centre is compared with half of the right pixel's coordinate, 399.5, not half of the
        // width.
        QVERIFY2(qAbs(Centre(items[index]) - R / 2.0) <= 1.0, qPrintable(items[index].text));
    }
    // Left column: label 2 % in, values centred under the label's centre.
    QCOMPARE(items[LeftTimeoutLabel].x, 15);
    const double cl = Centre(items[LeftTimeoutLabel]);
    for (int index : {int(LeftTimeouts), int(LeftFoulLabel), int(LeftFouls)}) {
        QVERIFY2(qAbs(Centre(items[index]) - cl) <= 1.0, qPrintable(items[index].text));
    }
    // Right column mirrors it: the label ends 2 % from the right edge.
    const ScoreboardWidget::TextItem rightLabel = items[RightTimeoutLabel];
    QVERIFY(qAbs(rightLabel.x + Advance(rightLabel) - (R - R * 0.02)) <= 1.0);
    const double cr = Centre(rightLabel);
    for (int index : {int(RightTimeouts), int(RightFoulLabel), int(RightFouls)}) {
        QVERIFY2(qAbs(Centre(items[index]) - cr) <= 1.0, qPrintable(items[index].text));
    }
    // Makes sure the checks above mean something: with 12 fouls over 2 timeouts the widths differ,
    // so texts lined up at their left edges could not pass as centred.
    QVERIFY(Advance(items[RightFouls]) > Advance(items[RightTimeouts]));

    // Names 10 % in from their edge, scores centred under them.
    QCOMPARE(items[LeftName].x, 79);
    QVERIFY(qAbs(Centre(items[LeftScore]) - Centre(items[LeftName])) <= 1.0);
    const ScoreboardWidget::TextItem rightName = items[RightName];
    QVERIFY(qAbs(rightName.x + Advance(rightName) - (R - R * 0.1)) <= 1.0);
    QVERIFY(qAbs(Centre(items[RightScore]) - Centre(rightName)) <= 1.0);
}

void TestScoreboardWidget::textsKeepClearOfEachOther_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("leftName");
    QTest::addColumn<int>("leftScore");
    QTest::addColumn<int>("rightScore");
    QTest::addColumn<QString>("timeoutLabel");
    // The board's sizes in the main window at 1024 x 768 and 1600 x 1000.
    for (const QSize& size : {QSize(613, 145), QSize(957, 189), QSize(800, 200)}) {
        const QByteArray tag = QByteArray::number(size.width());
        QTest::newRow("three-digit scores, " + tag) << size << "Lions" << 104 << 188 << "TIMEOUT";
        QTest::newRow("long name, " + tag)
            << size << "Metropolitan Basketball Club" << 57 << 8 << "TIMEOUT";
        QTest::newRow("long label, " + tag) << size << "Lions" << 111 << 100 << "TEMPS MORTS";
    }
}

void TestScoreboardWidget::textsKeepClearOfEachOther() {
    QFETCH(QSize, size);
    QFETCH(QString, leftName);
    QFETCH(int, leftScore);
    QFETCH(int, rightScore);
    QFETCH(QString, timeoutLabel);
    BoardFixture f;
    // Stands for a catalogue with a long label.
    struct Label : QTranslator {
        QString text;
        // No catalogue file is loaded, and QTranslator would then call itself empty. The one text
        // it knows comes from the member.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            // A null string tells Qt that there is no translation, so the other labels keep their
            // source text.
            return qstrcmp(context, "ScoreboardWidget") == 0 && qstrcmp(source, "TIMEOUT") == 0
                       ? text
                       : QString();
        }
    } label;
    label.text = timeoutLabel;
    QCoreApplication::installTranslator(&label);
    // Built anew while the translator is installed, as the fixture's board was made with the plain
    // label. The translator is removed at once, so the label checked below must have been taken
    // while the new board was being built. The size set by the fixture is lost with the old board
    // and is set again below.
    f.board = std::make_unique<ScoreboardWidget>(nullptr, &f.cpt, &f.sht, &f.match);
    QCoreApplication::removeTranslator(&label);
    f.match.SetTeam1Name(leftName);
    f.match.SetTeam1Score(leftScore);
    f.match.SetTeam2Score(rightScore);
    emit f.cpt.OnTimeChanged(CptTimerRunning, 6000, CptTimerCountDown);
    f.board->resize(size);
    const QList<ScoreboardWidget::TextItem> items = f.board->TextItems();
    // The second value is one past the text's last pixel, so two texts that merely touch count as
    // clear in the check below. Heights are not compared: the spans must be apart even where the
    // texts stand in different rows.
    auto span = [&](int index) {
        return qMakePair(items[index].x, items[index].x + Advance(items[index]));
    };
    auto clear = [&](int a, int b) {
        const auto sa = span(a);
        const auto sb = span(b);
        return sa.second <= sb.first || sb.second <= sa.first;
    };
    QCOMPARE(items[LeftTimeoutLabel].text, timeoutLabel);
    // A score never covers its side's column nor the clock; a name never
    // runs into the clock; everything stays on the board.
    for (int column : {int(LeftTimeoutLabel), int(LeftTimeouts), int(LeftFouls), int(Clock)}) {
        QVERIFY2(clear(LeftScore, column), qPrintable(items[column].text));
    }
    for (int column : {int(RightTimeoutLabel), int(RightTimeouts), int(RightFouls), int(Clock)}) {
        QVERIFY2(clear(RightScore, column), qPrintable(items[column].text));
    }
    QVERIFY(clear(LeftName, Clock));
    QVERIFY(clear(RightName, Clock));
    for (const ScoreboardWidget::TextItem& item : items) {
        QVERIFY2(item.x >= 0 && item.x + Advance(item) <= size.width(), qPrintable(item.text));
        QVERIFY2(item.pointSize >= ScoreboardWidget::kMinPointSize, qPrintable(item.text));
    }
    // Only what does not fit is made smaller: the scores keep the most.
    QVERIFY(items[LeftScore].pointSize > items[LeftName].pointSize);
    // A score must keep all its digits; it may get smaller but not be cut short.
    QVERIFY(items[LeftScore].text == QString::number(leftScore));
}

void TestScoreboardWidget::fittedTextsTakeTheLargestSizeThatFits_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("leftName");
    QTest::addColumn<QString>("rightName");
    QTest::addColumn<int>("leftScore");
    QTest::addColumn<int>("rightScore");
    QTest::addColumn<bool>("scoresShrink");
    // The main window's boards, a wide one, a narrow one where every score
    // is made smaller, and one where the scores reach the smallest size.
    for (const QSize& size :
         {QSize(613, 145), QSize(957, 189), QSize(1600, 200), QSize(420, 200), QSize(330, 180)}) {
        const QByteArray tag = QByteArray::number(size.width());
        // 420 and 330 are the narrow widths. There even one-digit scores are expected below their
        // full size, while on the wider boards even three digits keep it.
        const bool narrow = size.width() < 500;
        QTest::newRow("scores that fit, " + tag) << size << "Lions"
                                                 << "Eagles" << 7 << 8 << narrow;
        QTest::newRow("two and three digits, " + tag) << size << "Lions"
                                                      << "Eagles" << 57 << 104 << narrow;
        QTest::newRow("three digits each, " + tag) << size << "Lions"
                                                   << "Eagles" << 188 << 111 << narrow;
        QTest::newRow("long names, " + tag) << size << "Metropolitan Basketball Club"
                                            << "Kingfishers of the North" << 99 << 100 << narrow;
    }
}

// Works out each text's room independently of the board's own fitting, then checks both sides of
// the result: the text fits at the chosen size, and one point more would not fit or would exceed
// the full size.
void TestScoreboardWidget::fittedTextsTakeTheLargestSizeThatFits() {
    QFETCH(QSize, size);
    QFETCH(QString, leftName);
    QFETCH(QString, rightName);
    QFETCH(int, leftScore);
    QFETCH(int, rightScore);
    QFETCH(bool, scoresShrink);
    BoardFixture f;
    f.match.SetTeam1Name(leftName);
    f.match.SetTeam2Name(rightName);
    f.match.SetTeam1Score(leftScore);
    f.match.SetTeam2Score(rightScore);
    f.board->resize(size);
    const QList<ScoreboardWidget::TextItem> items = f.board->TextItems();

    // Each text's room, from where the others stand: a score between its
    // side's column and the clock's, a name between its edge's margin and
    // the clock's column. Places are whole pixels, so a room is known to a
    // pixel either way.
    const double R = size.width() - 1;
    const double gap = R * 0.005;
    auto right = [&](int index) { return items[index].x + Advance(items[index]); };
    double centreHalf = 0;
    // The widest of the four centre texts sets the room for both sides, so a wide clock or label
    // narrows scores and names alike.
    for (int index : {int(TimeLabel), int(Clock), int(PeriodLabel), int(Period)}) {
        centreHalf = qMax(centreHalf, Advance(items[index]) / 2.0);
    }
    const double centreLeft = R * 0.5 - centreHalf - gap;
    const double centreRight = R * 0.5 + centreHalf + gap;
    // The column ends where the widest of its label, timeouts and fouls ends. The right side
    // mirrors this with the smallest start.
    const double leftColumnEnd =
        qMax(right(LeftTimeoutLabel), qMax(right(LeftTimeouts), right(LeftFouls))) + gap;
    const double rightColumnStart =
        qMin(items[RightTimeoutLabel].x, qMin(items[RightTimeouts].x, items[RightFouls].x)) - gap;
    const double s = f.board->logicalDpiX() / 96.0;
    const int B = size.height() - 1;
    struct Fitted {
        int index;
        double room;
        // The size the text would have with unlimited room. On the 613 x 145 board the last row is
        // 144, so at 96 dpi a score has 57 (57.6 cut) and a name 18 (18.72 cut).
        int nominal;
    };
    const QList<Fitted> fitted{
        {LeftScore, centreLeft - leftColumnEnd, int(B * 0.4 / s)},
        {RightScore, rightColumnStart - centreRight, int(B * 0.4 / s)},
        {LeftName, centreLeft - R * 0.1, int(B * 0.13 / s)},
        {RightName, (R - R * 0.1) - centreRight, int(B * 0.13 / s)},
    };
    auto width = [&](const QString& text, int pointSize) {
        // Measured for the board as paint device, so that its dpi goes into the width.
        return QFontMetrics(ScoreboardWidget::TextFont(pointSize), f.board.get())
            .horizontalAdvance(text);
    };
    for (const Fitted& one : fitted) {
        const ScoreboardWidget::TextItem& item = items[one.index];
        const QByteArray what = item.text.toUtf8() + " at " + QByteArray::number(item.pointSize);
        QVERIFY2(item.pointSize <= one.nominal, what);
        // At the smallest size the text may be wider than its room, so neither check below can be
        // asked of it.
        if (item.pointSize == ScoreboardWidget::kMinPointSize) {
            continue; // elided if it still does not fit
        }
        QVERIFY2(width(item.text, item.pointSize) <= one.room + 1, what);
        // One point more would not have fitted.
        QVERIFY2(item.pointSize == one.nominal ||
                     width(item.text, item.pointSize + 1) > one.room - 1,
                 what);
    }
    // Relies on the order of the list above: entry 0 is the left score and entry 1 the right one.
    // The comparison goes both ways, so a score made smaller without need fails as well.
    QCOMPARE(items[LeftScore].pointSize < fitted[0].nominal, scoresShrink);
    QCOMPARE(items[RightScore].pointSize < fitted[1].nominal, scoresShrink);
}

void TestScoreboardWidget::tinyBoardAsksForValidFontSizes() {
    BoardFixture f;
    // Qt warns when a font is asked for with a size of zero or less. This turns such a warning
    // into a failure, and it has to be set before the boards are resized and painted.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QFont")));
    // At height 1 the bottom pixel is 0, so each size taken as a fraction of it would be zero
    // without a lower limit.
    for (int height : {1, 2, 5, 9, 12}) {
        f.board->resize(300, height);
        for (const ScoreboardWidget::TextItem& item : f.board->TextItems()) {
            QVERIFY2(item.pointSize >= 1, qPrintable(item.text));
        }
        (void)f.board->grab();
    }
    // 0.06 of 49 pixels is 2 points; of 12 pixels it would be none.
    f.board->resize(300, 50);
    QCOMPARE(f.Item(ShotClock).pointSize, 2);
    f.board->resize(300, 13);
    QCOMPARE(f.Item(ShotClock).pointSize, 1);
    // 0.4 of 12 is 4.8, cut to 4: the lower limit of 1 leaves sizes above it alone.
    QCOMPARE(f.Item(LeftScore).pointSize, 4);
}

void TestScoreboardWidget::paintsClockInItsColour() {
    BoardFixture f;
    // 5883 tenths are 588.3 s, that is 9 minutes and 48.3 s.
    emit f.cpt.OnTimeChanged(CptTimerPaused, 5883, CptTimerCountDown);
    QCOMPARE(f.board->ClockText(), QStringLiteral("09:48.3"));
    // The clock's band: between the time label's baseline and its own.
    const QRect clockBand(250, 45, 300, 45);
    const QColor yellow(Qt::yellow), red(Qt::red);

    QImage image = f.board->grab().toImage();
    QCOMPARE(image.pixelColor(400, 3), QColor(Qt::black)); // background
    // More than 50 pixels of the pure colour stand for real glyphs, and none of the other colour
    // shows that the whole text changed, not a part of it.
    QVERIFY(CountColour(image, clockBand, yellow) > 50);
    QCOMPARE(CountColour(image, clockBand, red), 0);

    // A status alone does not repaint; the next time does, in red.
    emit f.cpt.OnStatusChanged(CptTimerRunning);
    emit f.cpt.OnTimeChanged(CptTimerRunning, 5882, CptTimerCountDown);
    image = f.board->grab().toImage();
    QVERIFY(CountColour(image, clockBand, red) > 50);
    QCOMPARE(CountColour(image, clockBand, yellow), 0);
}

void TestScoreboardWidget::namesArePlainText() {
    BoardFixture f;
    const QString markup = QStringLiteral("<b>Li</b>");
    f.match.SetTeam1Name(markup);
    const ScoreboardWidget::TextItem name = f.Item(LeftName);
    QCOMPARE(name.text, markup);
    // Drawn as typed: the white ink of the name row reaches as far as the
    // markup's own width, not just that of "Li".
    const QImage image = f.board->grab().toImage();
    int rightmost = -1;
    // The foul label and the time label are white too and share these rows. Starting at the name's
    // x and stopping at 340 keeps their ink out of the search. Columns are walked from left to
    // right, so the last hit is the rightmost one.
    for (int x = name.x; x < 340; ++x) {
        for (int y = 8; y <= 45; ++y) {
            if (image.pixelColor(x, y) == QColor(Qt::white)) {
                rightmost = x;
            }
        }
    }
    const int full = Advance(name);
    const int shortWidth = QFontMetrics(ScoreboardWidget::TextFont(name.pointSize))
                               .horizontalAdvance(QStringLiteral("Li"));
    // The limit lies halfway between the width of "Li" and that of the whole markup, which leaves
    // room for empty space at a glyph's edge. If no white is found, -1 fails here.
    QVERIFY2(rightmost > name.x + (full + shortWidth) / 2,
             qPrintable(QStringLiteral("ink to %1, markup %2 wide").arg(rightmost).arg(full)));
    QVERIFY(rightmost <= name.x + full);
}

namespace {
// The regions the board is asked to paint.
class PaintRegions : public QObject {
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) {
            // The region is copied, as the event is gone once it has been handled.
            regions.append(static_cast<QPaintEvent*>(pEvent)->region());
        }
        // False lets the event go on to the board. True would swallow it and nothing would be
        // painted.
        return false;
    }
};
} // namespace

// A change repaints only the texts it moved; what the window then shows must
// be the board painted whole.
void TestScoreboardWidget::repaintsOnlyWhatChanged() {
    BoardFixture f;
    PaintRegions paints;
    f.board->installEventFilter(&paints);
    f.board->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.board.get()));
    QTRY_VERIFY(!paints.regions.isEmpty());
    // Whatever the window system still asks to paint after showing.
    QTest::qWait(100);
    // Reads what the window shows from the screen. The board's own grab() would paint it again and
    // hide a text that the partial repaint had missed. The fixed format makes the pixels of two
    // pictures comparable.
    auto shown = [&] {
        return f.board->screen()
            ->grabWindow(f.board->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // The board painted whole into the same window.
    auto whole = [&] {
        f.board->repaint();
        return shown();
    };
    // The changes build on one another and their order counts: the check for a partial repaint
    // below covers the first six by index, so an entry put in among them moves that limit.
    const QList<std::function<void()>> changes = {
        [&] { f.match.SetTeam1Score(59); },
        [&] { f.match.SetTeam2Score(108); }, // a third digit shrinks the score
        [&] { emit f.cpt.OnTimeChanged(CptTimerPaused, 5883, CptTimerCountDown); },
        [&] {
            // The status goes first because it does not repaint by itself; the time that follows
            // brings the red clock to the screen.
            emit f.cpt.OnStatusChanged(CptTimerRunning);
            emit f.cpt.OnTimeChanged(CptTimerRunning, 5882, CptTimerCountDown);
        },
        [&] {
            emit f.sht.OnTimeChanged(ScoreboardWidget::ShotClockName(), ShtTimerRunning, 93,
                                     ShtTimerCountDown);
        },
        [&] {
            f.match.SetTeam1Foul(4);
            f.match.SetTeam2FullTimeout(1);
        },
        [&] { f.match.SetTeam1Name(QStringLiteral("Lions of the Northern Plains")); },
        [&] { f.match.SetPeriod(3); },
        [&] { f.board->SetCourtSwitched(true); },
    };
    for (int i = 0; i < changes.size(); ++i) {
        // Drops the full repaint that the previous round asked for, so that only paints of this
        // change are counted.
        paints.regions.clear();
        changes.at(i)();
        QCoreApplication::processEvents();
        // One paint event per change, also where two values are set: the updates have to be
        // gathered until the event loop runs.
        QCOMPARE(paints.regions.size(), 1);
        const QRegion painted = paints.regions.first();
        // Must be taken before the board is painted whole, which overwrites what the partial
        // repaint left in the window.
        const QImage partly = shown();
        // Inside the repainted part the pixels are those of painting the
        // board whole. Outside it, Qt may draw a big glyph that was left
        // alone a few steps differently at some edge pixels once other
        // glyphs of its size were drawn (painting the board whole twice
        // shows the same), so there no pixel may differ by more than that:
        // a text left unpainted differs by its whole colour.
        const QImage w = whole();
        // A region or picture that does not match shows here as a difference above 0. Inside the
        // repainted part no tolerance is given.
        QCOMPARE(MaxChannelDifference(partly, w, painted), 0);
        QVERIFY2(CountDifferent(partly, w, 32) == 0, qPrintable(QString::number(i)));
        // Each of these moves a few texts only.
        if (i < 6) {
            // Something of the board must lie outside the painted region; otherwise the board was
            // simply painted in full.
            QVERIFY2(!(QRegion(f.board->rect()) - painted).isEmpty(),
                     qPrintable(QString::number(i)));
        }
    }
    f.board->removeEventFilter(&paints);
}

// The board keeps its fonts and measures; a changed application font (here
// wider letters) lays it out and paints it as a board made afresh does.
void TestScoreboardWidget::followsTheApplicationFont() {
    BoardFixture f;
    // Reading the texts and painting once makes the board use its fonts and measures in the old
    // font, so there is something it has to renew after the change.
    const QList<ScoreboardWidget::TextItem> before = f.board->TextItems();
    const QImage paintedBefore = f.board->grab().toImage();
    const QFont applicationFont = QApplication::font();
    QFont wide = applicationFont;
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    QApplication::setFont(wide);
    // The widgets learn of it from the event loop.
    QCoreApplication::processEvents();
    const QList<ScoreboardWidget::TextItem> after = f.board->TextItems();
    const QImage paintedAfter = f.board->grab().toImage();
    // Built while the wide font is set, from the same fixture values, so it shows how the first
    // board should now look.
    BoardFixture fresh;
    const QList<ScoreboardWidget::TextItem> expected = fresh.board->TextItems();
    const QImage expectedPicture = fresh.board->grab().toImage();
    // Put back before the first check: a failing check leaves the function at once, and the wide
    // font would then stay for the tests that follow.
    QApplication::setFont(applicationFont);
    // Shows that the wider letters do change the layout. Without this the comparison with the
    // fresh board could pass on a font change without effect.
    QVERIFY(after != before);
    QCOMPARE(after, expected);
    // Big glyphs come out a few steps apart at some edges in two boards
    // (see above); a text in the old font differs by its whole colour.
    QVERIFY(CountDifferent(paintedBefore, expectedPicture, 32) > 100);
    QCOMPARE(CountDifferent(paintedAfter, expectedPicture, 32), 0);
}

QUORRAL_TEST_CLASS(TestScoreboardWidget)
#include "tst_scoreboardwidget.moc"
