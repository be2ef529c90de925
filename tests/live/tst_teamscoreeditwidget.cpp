/*
 * Clicks the four correction buttons and checks the text each shows, the value OnModifyTeamScore
 * carries and the place the layout gives it. SetMirrored() labels the buttons and picks the end
 * they gather at: btn1 is +3 in the plain row and -1 in the mirrored one, and the value sent
 * changes with the label. Before positions are read, the row is shown and its layout activated, as
 * a layout change otherwise waits for the event loop.
 */
#include "live/teamscoreeditwidget.h"
#include "quorraltest.h"

#include <QSignalSpy>

// The score-correction row: texts, values and which end of the row the
// buttons gather at, before and after mirroring.
class TestTeamScoreEditWidget : public QObject {
    Q_OBJECT

private slots:
    void beforeSetMirroredButtonsAreBlankButEmit();
    void mirrored_data();
    void mirrored();
    void toggleMovesButtonsToOtherEnd();
    void onlyLeftClickCorrects();

private:
    static QList<int> ClickAll(TeamScoreEditWidget& row);
};

// Returns the values in the order btn1 to btn4. The spy lives for this call only, so earlier
// clicks do not count, and a button that emits nothing makes the list shorter, which fails the
// caller's comparison.
QList<int> TestTeamScoreEditWidget::ClickAll(TeamScoreEditWidget& row) {
    QSignalSpy spy(&row, &TeamScoreEditWidget::OnModifyTeamScore);
    for (QToolButton* button : {row.btn1, row.btn2, row.btn3, row.btn4})
        QTest::mouseClick(button, Qt::LeftButton);
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values.append(args.at(0).toInt());
    return values;
}

void TestTeamScoreEditWidget::beforeSetMirroredButtonsAreBlankButEmit() {
    TeamScoreEditWidget row(nullptr);
    QCOMPARE(row.objectName(), QStringLiteral("TeamScoreEditWidget"));
    QCOMPARE(row.windowTitle(), QStringLiteral("Score..."));
    // inherits() goes by the class names in the meta-objects, so this line fails if the base class
    // is renamed, though it would still compile.
    QVERIFY(row.inherits("Ui_TeamScoreEditWidget"));
    row.resize(505, 41);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    for (QToolButton* button : {row.btn1, row.btn2, row.btn3, row.btn4}) {
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->isEnabled());
    }
    // Before SetMirrored() the values are already those of the plain row, although no button shows
    // a number.
    QCOMPARE(ClickAll(row), (QList<int>{3, 2, 1, -1}));
}

void TestTeamScoreEditWidget::mirrored_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("atRightEnd");
    // The second row is the first read backwards, packed at the opposite end.
    QTest::newRow("not mirrored") << false << QStringList{"+3", "+2", "+1", "-1"}
                                  << QList<int>{3, 2, 1, -1} << true;
    QTest::newRow("mirrored") << true << QStringList{"-1", "+1", "+2", "+3"}
                              << QList<int>{-1, 1, 2, 3} << false;
}

void TestTeamScoreEditWidget::mirrored() {
    QFETCH(bool, mirrored);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, values);
    QFETCH(bool, atRightEnd);

    TeamScoreEditWidget row(nullptr);
    row.resize(505, 41);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.SetMirrored(mirrored);
    row.layout()->activate();

    QToolButton* buttons[4] = {row.btn1, row.btn2, row.btn3, row.btn4};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(buttons[i]->text(), texts.at(i));
    // The value emitted is the number on the clicked button.
    QCOMPARE(ClickAll(row), values);

    // Buttons left to right in the order btn1..btn4, packed at one end.
    for (int i = 1; i < 4; ++i)
        QVERIFY(buttons[i]->x() > buttons[i - 1]->x());
    const int margin = row.layout()->contentsMargins().left();
    if (atRightEnd) {
        // QRect::right() is the last pixel inside the rectangle. In a row 505 wide the last column
        // is 504, so btn4 must end at 504 less the margin. btn1 is the leftmost, so when it lies
        // past the middle, 252, the whole group does.
        QCOMPARE(row.btn4->geometry().right(), row.width() - 1 - margin);
        QVERIFY(row.btn1->x() > row.width() / 2);
    } else {
        QCOMPARE(row.btn1->x(), margin);
        QVERIFY(row.btn4->geometry().right() < row.width() / 2);
    }
}

void TestTeamScoreEditWidget::toggleMovesButtonsToOtherEnd() {
    TeamScoreEditWidget row(nullptr);
    row.resize(505, 41);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    row.SetMirrored(false);
    row.layout()->activate();
    // This rectangle is the reference: calling SetMirrored(false) again, or going to mirrored and
    // back, must bring btn1 to exactly the same place, so nothing may pile up in the layout from
    // call to call.
    const QRect unmirrored = row.btn1->geometry();
    row.SetMirrored(false);
    row.layout()->activate();
    QCOMPARE(row.btn1->geometry(), unmirrored);
    QCOMPARE(row.btn1->text(), QStringLiteral("+3"));

    row.SetMirrored(true);
    row.layout()->activate();
    QVERIFY(row.btn1->x() < unmirrored.x());
    // The outermost button is always -1.
    QCOMPARE(row.btn1->text(), QStringLiteral("-1"));
    row.SetMirrored(false);
    row.layout()->activate();
    QCOMPARE(row.btn1->geometry(), unmirrored);
    QCOMPARE(row.btn4->text(), QStringLiteral("-1"));
}

void TestTeamScoreEditWidget::onlyLeftClickCorrects() {
    TeamScoreEditWidget row(nullptr);
    row.SetMirrored(false);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy spy(&row, &TeamScoreEditWidget::OnModifyTeamScore);
    // SetMirrored(false) has given btn1 its +3, so the silence is due to the mouse button used and
    // not to a row that is not set up.
    QTest::mouseClick(row.btn1, Qt::RightButton);
    QTest::mouseClick(row.btn1, Qt::MiddleButton);
    QCOMPARE(spy.count(), 0);
}

QUORRAL_TEST_CLASS(TestTeamScoreEditWidget)
#include "tst_teamscoreeditwidget.moc"
