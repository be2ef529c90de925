/*
 * Checks two buttons: a plain one that carries a player id, and one that turns left and right
 * clicks into signals of its own and takes its colour from a state. The state tests look at both
 * the style sheet text and the painted pixels. The click tests use a shown button of 30 by 25
 * pixels, because a click counts or not depending on where the release lands relative to that
 * rectangle.
 */
#include "live/playerbuttonex.h"
#include "quorraltest.h"

#include <QSignalSpy>

// The player button that tells left from right and colours itself.
class TestPlayerButtonEx : public QObject {
    Q_OBJECT

private slots:
    void plainButtonClears();
    void stateStyleSheets_data();
    void stateStyleSheets();
    void stateColoursOnScreen();
    void clicks_data();
    void clicks();
    void pressShowsDownForAnyButton();
};

// An id of -1 means no player. Clear() has to reset id and text together, so a cleared button
// neither shows nor refers to the former player.
void TestPlayerButtonEx::plainButtonClears() {
    PlayerButton button(nullptr);
    QCOMPARE(button.playerId, -1);
    button.playerId = 12;
    button.setText(QStringLiteral("4 Li"));
    button.Clear();
    QCOMPARE(button.playerId, -1);
    QCOMPARE(button.text(), QString());
}

void TestPlayerButtonEx::stateStyleSheets_data() {
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("state");
    const QString normal = QStringLiteral("background-color: rgb(239,239,239)");
    const QString green = QStringLiteral("background-color: rgb(0,200,0)");
    // The empty list applies no state, so this row checks what the constructor leaves behind:
    // state 1 and the normal colour.
    QTest::newRow("new button") << QList<int>{} << normal << 1;
    QTest::newRow("on court") << QList<int>{0} << green << 0;
    QTest::newRow("back to normal") << QList<int>{0, 1} << normal << 1;
    // Other values are stored but keep the look.
    QTest::newRow("unknown after green") << QList<int>{0, 7} << green << 7;
    QTest::newRow("unknown after normal") << QList<int>{-1} << normal << -1;
}

void TestPlayerButtonEx::stateStyleSheets() {
    QFETCH(QList<int>, states);
    QFETCH(QString, styleSheet);
    QFETCH(int, state);
    PlayerButtonEx button(nullptr);
    // Checked before a state is set, so the fill has to come from the constructor.
    QVERIFY(button.autoFillBackground());
    for (int s : states)
        button.SetState(s);
    QCOMPARE(button.styleSheet(), styleSheet);
    QCOMPARE(button.GetState(), state);
}

void TestPlayerButtonEx::stateColoursOnScreen() {
    PlayerButtonEx button(nullptr);
    button.setText(QStringLiteral("7"));
    button.resize(30, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Fusion shades the button colour; a point away from the text and frame.
    const QPoint probe(5, 12);
    // The reference button has the same text and size, so the two images can be compared pixel for
    // pixel.
    PlayerButton plain(nullptr);
    plain.setText(QStringLiteral("7"));
    plain.resize(30, 25);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    const QImage normalLook = plain.grab().toImage();

    button.SetState(0);
    const QColor green = button.grab().toImage().pixelColor(probe);
    // The sheet asks for rgb(0,200,0) but the style lightens it at this point, so the test takes a
    // range instead of the exact colour.
    QVERIFY2(green.green() > 200 && green.red() < 100 && green.blue() < 100,
             qPrintable(green.name()));

    // State 1 gives back exactly the look of a button without a style sheet.
    button.SetState(1);
    QCOMPARE(button.grab().toImage(), normalLook);
}

void TestPlayerButtonEx::clicks_data() {
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // The mouse buttons travel as int to fit the column type and are cast back in clicks().
    const int l = int(Qt::LeftButton), r = int(Qt::RightButton), m = int(Qt::MiddleButton);
    QTest::newRow("left inside") << l << QPoint(15, 12) << 1 << 0;
    QTest::newRow("right inside") << r << QPoint(15, 12) << 0 << 1;
    QTest::newRow("middle inside") << m << QPoint(15, 12) << 0 << 0;
    // The button covers x 0 to 29 and y 0 to 24, so (29,24) is the last pixel inside and (30,12)
    // in a later row the first one outside.
    QTest::newRow("left on bottom-right edge") << l << QPoint(29, 24) << 1 << 0;
    QTest::newRow("right on top-left edge") << r << QPoint(0, 0) << 0 << 1;
    QTest::newRow("left just outside") << l << QPoint(30, 12) << 0 << 0;
    QTest::newRow("right released outside") << r << QPoint(15, 40) << 0 << 0;
    QTest::newRow("right released left of it") << r << QPoint(-1, 12) << 0 << 0;
}

void TestPlayerButtonEx::clicks() {
    QFETCH(int, mouseButton);
    QFETCH(QPoint, release);
    QFETCH(int, left);
    QFETCH(int, right);

    PlayerButtonEx button(nullptr);
    button.setText(QStringLiteral("7"));
    button.setFixedSize(30, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy leftSpy(&button, &PlayerButtonEx::OnLeftClicked);
    QSignalSpy rightSpy(&button, &PlayerButtonEx::OnRightClicked);
    QSignalSpy clickedSpy(&button, &QPushButton::clicked);

    const auto b = Qt::MouseButton(mouseButton);
    // The press lands in the middle in each row; only the release point varies, and it decides
    // whether the click counts.
    QTest::mousePress(&button, b, {}, QPoint(15, 12));
    QTest::mouseRelease(&button, b, {}, release);

    QCOMPARE(leftSpy.count(), left);
    QCOMPARE(rightSpy.count(), right);
    // The push button's own click never fires.
    QCOMPARE(clickedSpy.count(), 0);
    // Holds for a release outside as well: the button must come up even when no signal is sent.
    QVERIFY(!button.isDown());
}

void TestPlayerButtonEx::pressShowsDownForAnyButton() {
    PlayerButtonEx button(nullptr);
    button.resize(30, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // QPushButton itself goes down for the left button only, so the right and middle rounds depend
    // on the mouse handling of PlayerButtonEx. Each round has to end released, or the next
    // isDown() would prove nothing.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(&button, b, {}, QPoint(10, 10));
        QVERIFY(button.isDown());
        QTest::mouseRelease(&button, b, {}, QPoint(10, 10));
        QVERIFY(!button.isDown());
    }
}

QUORRAL_TEST_CLASS(TestPlayerButtonEx)
#include "tst_playerbuttonex.moc"
