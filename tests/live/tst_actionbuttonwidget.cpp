/*
 * Exercises the panel with simulated clicks and resizes and reads back its texts, signals and
 * button heights. The table kRows drives the click test: the data function turns each entry into
 * one test row that carries only its index, and the test uses that index to find the button and to
 * tell its signal from the others. Each test builds its own panel, so no state passes between
 * them.
 */
#include "live/actionbuttonwidget.h"
#include "quorraltest.h"

#include <QSignalSpy>

// The action panel: each button announces exactly its own action, and the
// rows share the height except the fast-break row.
class TestActionButtonWidget : public QObject {
    Q_OBJECT

private slots:
    void texts();
    void clickEmitsOnlyItsSignal_data();
    void clickEmitsOnlyItsSignal();
    void otherMouseButtonsEmitNothing();
    void heightGoesToAllRowsButFastBreak();
};

namespace {
struct Row {
    const char* button;
    const char* signal;
};

// Both strings are resolved at run time: button is an object name for findChild, signal the text
// form QSignalSpy takes. A changed object name or signal therefore still compiles here and shows
// up as a failing row, and a button gets a left-click test only if it is listed.
const Row kRows[] = {
    {"btnBlock", SIGNAL(OnBlock())},
    {"btnTurnover", SIGNAL(OnTurnover())},
    {"btnSteal", SIGNAL(OnSteal())},
    {"btnAssist", SIGNAL(OnAssist())},
    {"btnDefensiveFoul", SIGNAL(OnDefensiveFoul())},
    {"btnOffensiveFoul", SIGNAL(OnOffensiveFoul())},
    {"btnTechnicalFoul", SIGNAL(OnTechnicalFoul())},
    {"btnFoulsDrawn", SIGNAL(OnFoulsDrawn())},
    {"btnDefensiveRebound", SIGNAL(OnDefensiveRebound())},
    {"btnOffensiveRebound", SIGNAL(OnOffensiveRebound())},
    {"btnFastBreakSuccess", SIGNAL(OnFastBreakSuccess())},
    {"btnFastBreakFailed", SIGNAL(OnFastBreakFailed())},
    {"btnFreeThrow", SIGNAL(OnFreeThrow())},
};
} // namespace

void TestActionButtonWidget::texts() {
    ActionButtonWidget panel(nullptr);
    QCOMPARE(panel.objectName(), QStringLiteral("ActionButtonWidget"));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Action..."));
    QCOMPARE(panel.btnBlock->text(), QStringLiteral("BLOCK [F1]"));
    QCOMPARE(panel.btnTurnover->text(), QStringLiteral("TURNOVER [F2]"));
    QCOMPARE(panel.btnSteal->text(), QStringLiteral("STEAL [F3]"));
    QCOMPARE(panel.btnAssist->text(), QStringLiteral("ASSIST [F4]"));
    QCOMPARE(panel.btnDefensiveFoul->text(), QStringLiteral("DEF FOUL"));
    QCOMPARE(panel.btnOffensiveFoul->text(), QStringLiteral("OFF FOUL"));
    QCOMPARE(panel.btnTechnicalFoul->text(), QStringLiteral("TEC FOUL"));
    QCOMPARE(panel.btnFoulsDrawn->text(), QStringLiteral("FOULS DRAWN"));
    QCOMPARE(panel.btnDefensiveRebound->text(), QStringLiteral("DEF REBOUND"));
    QCOMPARE(panel.btnOffensiveRebound->text(), QStringLiteral("OFF REBOUND"));
    QCOMPARE(panel.btnFastBreakSuccess->text(), QStringLiteral("FB SUCCESS"));
    QCOMPARE(panel.btnFastBreakFailed->text(), QStringLiteral("FB FAILED"));
    QCOMPARE(panel.btnFreeThrow->text(), QStringLiteral("FREE THROW"));
    QVERIFY(panel.inherits("Ui_ActionButtonWidget"));
    // The bracketed keys are text only: the panel binds no shortcut.
    QVERIFY(panel.btnBlock->shortcut().isEmpty());
}

void TestActionButtonWidget::clickEmitsOnlyItsSignal_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kRows)); ++i)
        QTest::newRow(kRows[i].button) << i;
}

void TestActionButtonWidget::clickEmitsOnlyItsSignal() {
    QFETCH(int, row);
    ActionButtonWidget panel(nullptr);
    panel.resize(384, 364);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // One spy per table entry, in table order, so spies.at(i) belongs to kRows[i].
    QList<QSignalSpy*> spies;
    for (const Row& r : kRows)
        spies.append(new QSignalSpy(&panel, r.signal));

    auto* button = panel.findChild<QPushButton*>(QLatin1String(kRows[row].button));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);

    // For row 2, btnSteal, the third spy must hold one signal and the other twelve none; a button
    // that also sets off a second listed signal fails here.
    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies.at(i)->count(), i == row ? 1 : 0);
    qDeleteAll(spies);
}

void TestActionButtonWidget::otherMouseButtonsEmitNothing() {
    ActionButtonWidget panel(nullptr);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy spy(&panel, SIGNAL(OnFreeThrow()));
    QTest::mouseClick(panel.btnFreeThrow, Qt::RightButton);
    QTest::mouseClick(panel.btnFreeThrow, Qt::MiddleButton);
    QCOMPARE(spy.count(), 0);
}

void TestActionButtonWidget::heightGoesToAllRowsButFastBreak() {
    ActionButtonWidget panel(nullptr);
    panel.resize(384, 364);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Heights at 384 x 364 are the baselines; the panel is then made twice as high, which leaves
    // 364 more pixels to share out.
    const int blockSmall = panel.btnBlock->height();
    const int fastBreakSmall = panel.btnFastBreakSuccess->height();

    panel.resize(384, 728);
    // The new heights are there only once the layout has run again, so pending events are handled
    // and the layout is activated before they are read.
    QCoreApplication::processEvents();
    panel.layout()->activate();

    QVERIFY2(panel.btnBlock->height() > blockSmall + 20,
             qPrintable(QString::number(panel.btnBlock->height())));
    QVERIFY(panel.btnFreeThrow->height() > blockSmall + 20);
    QVERIFY(panel.btnDefensiveFoul->height() > blockSmall + 20);
    QCOMPARE(panel.btnFastBreakSuccess->height(), fastBreakSmall);
    QCOMPARE(panel.btnFastBreakFailed->height(), fastBreakSmall);
    // Fixed holds a button at its size hint, which keeps the fast-break row from growing; Minimum
    // takes the hint as a lower bound and lets the other rows have the extra height.
    QCOMPARE(panel.btnFastBreakFailed->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(panel.btnBlock->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(panel.btnBlock->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
}

QUORRAL_TEST_CLASS(TestActionButtonWidget)
#include "tst_actionbuttonwidget.moc"
