/*
 * Tests the frame of the live match window: where LayoutWidgets() puts its parts, what a swap of
 * sides moves and stores, which menu entries and shortcuts exist, and how closing asks. Qt Test
 * runs init() and cleanup() around each test and each data row, so a case starts with a newly
 * created match, its own controller and a reset box record. The tests drive the window through
 * slots, keys or clicks, then read back widgets, the event list or the stored match. Answers to
 * message boxes are set beforehand, because the box comes up inside the call being tested.
 */
#include "livefixture.h"

#include "live/actionbuttonwidget.h"
#include "live/eventwidget.h"
#include "live/playersbuttonwidget.h"
#include "live/playerstatswidget.h"
#include "live/quickguidewidget.h"
#include "live/scoreboardwidget.h"
#include "live/teambuttonwidget.h"
#include "live/teamscoreeditwidget.h"
#include "live/timerwidget.h"

#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

using namespace LiveFixture;

// The window frame: geometry, swapping sides, menus, closing.
class TestMainWindowFrame : public QObject {
    Q_OBJECT

    Match m;
    std::unique_ptr<MatchController> controller;
    // Fetched from the controller in init(). cleanup() drops the controller without clearing this
    // pointer, so use it only between the two.
    MainWindow* w = nullptr;

    // Sizes the central widget directly and runs the layout by hand, so the expected rectangles
    // hold exactly, whatever the menu bar or the window frame takes, and the window need not be
    // shown.
    void Layout(int width, int height) {
        w->findChild<QWidget*>(QStringLiteral("centralWidget"))->resize(width, height);
        w->LayoutWidgets();
    }
    // Searches twice: where several actions share a text, one with a shortcut wins, so the
    // shortcut checks don't pick up a twin without one. Returns null if no action has the text.
    QAction* Action(const QString& text) const {
        for (QAction* action : w->findChildren<QAction*>()) {
            if (action->text() == text && !action->shortcut().isEmpty()) {
                return action;
            }
        }
        for (QAction* action : w->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

private slots:
    void init() {
        m = CreateMatch();
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
        Boxes::Reset();
    }
    void cleanup() { controller.reset(); }

    void layout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("leftCourt");
        QTest::addColumn<QRect>("rightCourt");
        QTest::addColumn<QRect>("actions");
        QTest::addColumn<QRect>("leftTeam");
        QTest::addColumn<QRect>("rightTeam");
        // Width is the limit here. The teams take 200 each and the actions run from 500 to 700,
        // which leaves 300 for a court. At 280 to 300 its height is 300*300/280, cut to 321, below
        // the 400 that half the window height allows.
        QTest::newRow("1200x800") << 1200 << 800 << QRect(200, 200, 300, 321)
                                  << QRect(700, 200, 300, 321) << QRect(500, 200, 200, 321)
                                  << QRect(0, 200, 200, 321) << QRect(1000, 200, 200, 321);
        // Height is the limit here. 500 by 400 is free for a court, but 400*280 is less than
        // 500*300, so the height is 400 and the width 400*280/300, cut to 373. The court stays
        // against the actions, at 833 - 373 = 460, and the team buttons grow to 460 to fill the
        // gap.
        QTest::newRow("2000x800") << 2000 << 800 << QRect(460, 200, 373, 400)
                                  << QRect(1167, 200, 373, 400) << QRect(833, 200, 334, 400)
                                  << QRect(0, 200, 460, 400) << QRect(1540, 200, 460, 400);
        // q 200, c 167, d 419: 400*280 >= 252*300, so the height is 270.
        QTest::newRow("1006x802") << 1006 << 802 << QRect(167, 200, 252, 270)
                                  << QRect(587, 200, 252, 270) << QRect(419, 200, 168, 270)
                                  << QRect(0, 200, 167, 270) << QRect(839, 200, 167, 270);
    }
    void layout() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, leftCourt);
        QFETCH(QRect, rightCourt);
        QFETCH(QRect, actions);
        QFETCH(QRect, leftTeam);
        QFETCH(QRect, rightTeam);
        Layout(width, height);
        QCOMPARE(w->GetCourt(1)->geometry(), leftCourt);
        QCOMPARE(w->GetCourt(2)->geometry(), rightCourt);
        QCOMPARE(w->findChild<ActionButtonWidget*>(QStringLiteral("actionButtons"))->geometry(),
                 actions);
        QCOMPARE(w->GetTeamButtons(1)->geometry(), leftTeam);
        QCOMPARE(w->GetTeamButtons(2)->geometry(), rightTeam);
        // The scoreboard is three fifths of the width, centred: at 1200x800 it is 720 wide and
        // starts at 240. Its height is what the score edit leaves of the top quarter, 200.
        const int e = 3 * width / 5;
        const int q = height / 4;
        const int s = q - w->GetTeamScoreEdit(1)->height();
        QCOMPARE(w->findChild<ScoreboardWidget*>(QStringLiteral("scoreboard"))->geometry(),
                 QRect((width - e) / 2, 0, e, s));
        QVERIFY(w->findChild<QToolBar*>(QStringLiteral("toolBar"))->height() <= 40);
        QCOMPARE(w->GetTeamScoreEdit(1)->geometry().bottom(), q - 1);
        QCOMPARE(w->GetTimerWidget()->geometry().bottom(), q - 1);
        // QRect::bottom() is top + height - 1. A court at 200 with height 321 ends at 520, so the
        // players' buttons start at 521.
        const int p = leftCourt.bottom() + 1;
        QCOMPARE(w->GetPlayersButtons(1)->geometry().top(), p);
        const QRect events = w->GetEventWidget()->geometry();
        QCOMPARE(events.left(), w->GetPlayerStatsWidget(1)->width());
        QCOMPARE(events.right(), width - 1 - w->GetPlayerStatsWidget(2)->width());
        QCOMPARE(events.bottom(), height - 1);
        QCOMPARE(w->GetPlayerStatsWidget(2)->geometry().right(), width - 1);
        QCOMPARE(w->findChild<QuickGuideWidget*>(QStringLiteral("quickGuide"))->geometry(),
                 w->findChild<QWidget*>(QStringLiteral("centralWidget"))->geometry());
    }

    void toolbarNeverTallerThan40() {
        // The top quarter is 500 here, room enough for the bar to reach its limit. layout() checks
        // only that it stays within 40.
        Layout(1600, 2000);
        QCOMPARE(w->findChild<QToolBar*>(QStringLiteral("toolBar"))->height(), 40);
    }

    void swapAndSwapBack() {
        Layout(1200, 800);
        const QRect left = w->GetCourt(1)->geometry();
        const QRect right = w->GetCourt(2)->geometry();
        const QRect events = w->GetEventWidget()->geometry();
        // The getters go by team, not by side. After the swap court 2 has the rectangle court 1
        // had, and the mirrored value 1 belongs to court 1, now on the right. The second swap must
        // bring back the exact rectangles and the stored 0.
        w->DoSwapTeams();
        QVERIFY(controller->GetMatchInfo()->GetCourtSwitched());
        QVERIFY(w->findChild<ScoreboardWidget*>(QStringLiteral("scoreboard"))->IsCourtSwitched());
        QCOMPARE(w->GetCourt(2)->geometry(), left);
        QCOMPARE(w->GetCourt(1)->geometry(), right);
        QVERIFY(w->GetTeamButtons(2)->geometry().left() == 0);
        QVERIFY(w->GetPlayersButtons(2)->geometry().left() == 0);
        QCOMPARE(w->GetPlayerStatsWidget(2)->geometry().left(), 0);
        QCOMPARE(w->GetEventWidget()->geometry().center().x(), events.center().x());
        QCOMPARE(w->GetCourt(1)->mirrored, 1);
        QCOMPARE(w->GetCourt(2)->mirrored, 0);
        // Stored at once; a reopened match keeps its sides.
        QCOMPARE(MatchColumn(m.matchId, "courtswitched").toInt(), 1);
        QVERIFY(Action(QStringLiteral("Team A Full Timeout")));
        w->DoSwapTeams();
        QCOMPARE(w->GetCourt(1)->geometry(), left);
        QCOMPARE(w->GetCourt(2)->geometry(), right);
        QCOMPARE(MatchColumn(m.matchId, "courtswitched").toInt(), 0);
    }

    void menusAndLaterEntries() {
        QStringList menus;
        for (QAction* action : w->menuBar()->actions()) {
            menus << action->text();
        }
        QCOMPARE(menus,
                 (QStringList{"System", "Match Control", "Score Link", "Live Data", "Help"}));
        for (const char* entry : {"Report...", "Save to Text File...", "Save to Excel File...",
                                  "Settings...", "Manual..."}) {
            QAction* action = Action(QString::fromLatin1(entry));
            QVERIFY2(action, entry);
            QVERIFY2(action->isEnabled(), entry);
        }
        QCOMPARE(Action("Block")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(Action("Start Timer")->shortcut(), QKeySequence(Qt::Key_F11));
        QCOMPARE(Action("Remove Last Event")->shortcut(), QKeySequence(Qt::Key_Escape));
        QVERIFY(Action("Team B Partial Timeout"));
        // QToolBar counts separators as actions too, so adding one changes this number.
        QCOMPARE(w->findChild<QToolBar*>(QStringLiteral("toolBar"))->actions().size(), 4);
    }

    void shortcutsActFromTheEventList() {
        w->show();
        w->activateWindow();
        // Qt delivers window shortcuts only in the active window. The keys go to the focused tree,
        // which shows that the shortcuts win over the list's own key handling.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* focus = w->GetEventWidget()->findChild<QTreeWidget*>();
        QVERIFY(focus);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F3);
        QCOMPARE(w->GetPendingAction(1), 4);
        QTest::keyClick(focus, Qt::Key_F2);
        QCOMPARE(w->GetPendingAction(2), 3);
        w->DoTeam1FullTimeout();
        Boxes::Answer(QMessageBox::Yes);
        QTest::keyClick(focus, Qt::Key_Escape);
        QCOMPARE(controller->GetEventInfoList()->Count(), 0);
    }

    void closeAsksFirst() {
        w->show();
        Boxes::Answer(QMessageBox::No);
        // close() returns false when the window refuses the close event, as it must after a No.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(Boxes::LastText(), QStringLiteral("Are you sure to close the match?"));
        QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Information);
        QCOMPARE(Boxes::Calls().constLast().defaultButton, QMessageBox::No);
        Boxes::Answer(QMessageBox::Yes);
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        // Clears the earlier calls, so the count of 0 below proves that CloseWithoutQuestion()
        // raised no box.
        Boxes::Reset();
        w->show();
        w->CloseWithoutQuestion();
        QVERIFY(!w->isVisible());
        QCOMPARE(Boxes::Count(), 0);
    }

    void stopTimerAsks() {
        Boxes::Answer(QMessageBox::No);
        w->DoStopTimer();
        QCOMPARE(Boxes::LastText(), QStringLiteral("Are you sure to stop the timer?"));
    }

    void quickGuideHidesOnAnyClick() {
        w->resize(1400, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->DoQuickGuide();
        QWidget* guide = w->findChild<QuickGuideWidget*>(QStringLiteral("quickGuide"));
        QVERIFY(guide->isVisible());
        const QImage image = guide->grab().toImage();
        QVERIFY(!image.isNull());
        // The middle button stands for the less usual clicks. The event count below shows that the
        // click was not also taken as match input.
        QTest::mouseClick(guide, Qt::MiddleButton, {}, QPoint(10, 10));
        QVERIFY(!guide->isVisible());
        QCOMPARE(controller->GetEventInfoList()->Count(), 0);
    }
};

// Classes with Q_OBJECT in a .cpp file need their generated moc code included after their
// definitions.
QUORRAL_TEST_CLASS(TestMainWindowFrame)
#include "tst_mainwindowframe.moc"
