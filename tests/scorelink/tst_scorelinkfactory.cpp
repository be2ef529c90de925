/*
 * Checks which score link MatchController makes from the stored mode, when it may replace it, and
 * where the link's reports go. CreateScoreLinkController() reads the mode and makes or removes the
 * link; DoScoreLinkMatch() then opens a match and sets both clocks to internal or external to
 * suit. Until a match is open the link can be exchanged freely, afterwards a new mode is only
 * stored. Connection states are reported by LinkProbe instead of a transport, and the modal
 * settings dialog is worked from a timer set before it opens.
 */
#include "../live/livefixture.h"

#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "live/quickguidewidget.h"
#include "live/systemstatuswidget.h"
#include "scorelink/rask/raskcommunicatecontroller.h"
#include "scorelink/scorelinksettingsdialog.h"
#include "scorelink/vantor/vantorcontroller.h"
#include "setup/openmatchdialog.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

using namespace LiveFixture;

namespace {
// Lets a test report a connection state as the real transports do.
class LinkProbe : public ScoreLinkController {
public:
    // DoConnectionStateChanged is not public. Naming it through the derived class passes the
    // access check, yet the pointer has the base class's type and so can be called on any link,
    // not just on a LinkProbe.
    static void Report(ScoreLinkController* pLink, bool pConnected) {
        (pLink->*(&LinkProbe::DoConnectionStateChanged))(pConnected);
    }
};

// Runs pAction on the settings dialog once its exec() has shown it.
void WhenSettingsShown(std::function<void(ScoreLinkSettingsDialog*)> pAction) {
    // Must be called before the click or trigger that opens the dialog, since that call blocks in
    // exec(). The timer then fires inside the dialog's own event loop. pAction has to close the
    // dialog, or exec() does not return.
    QTimer::singleShot(0, [pAction] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<ScoreLinkSettingsDialog*>(widget);
            if (dialog && dialog->isVisible()) {
                pAction(dialog);
                return;
            }
        }
        // Leaves only this lambda: the failure is recorded, but the calling test goes on.
        QFAIL("settings dialog not shown");
    });
}

// Works the dialog by keys and mouse as a user would. Vantor is the entry at index 1, one step
// down from the first.
void ChooseVantorAndPress(ScoreLinkSettingsDialog* pDialog, QPushButton* pButton) {
    pDialog->combo_mode->setFocus();
    while (pDialog->combo_mode->currentIndex() < 1) {
        QTest::keyClick(pDialog->combo_mode, Qt::Key_Down);
    }
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
}

// The name comes from the object's meta-object, so it is that of the concrete link although the
// pointer is to the base class. No link gives "none".
QString LinkClass(const MatchController& pController) {
    ScoreLinkController* link = pController.GetScoreLinkController();
    return link ? QString::fromLatin1(link->metaObject()->className()) : QStringLiteral("none");
}
} // namespace

class TestScoreLinkFactory : public QObject {
    Q_OBJECT
private slots:
    void modeChoosesLinkAndClockModes_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("linkClass");
        QTest::addColumn<int>("clockMode");
        // A null string, unlike an empty one, tells the test to store no mode at all.
        QTest::newRow("no file") << QString() << "none" << int(TimerModeInternal);
        QTest::newRow("None") << "None"
                              << "none" << int(TimerModeInternal);
        QTest::newRow("unknown") << "Serial"
                                 << "none" << int(TimerModeInternal);
        // Modes are compared exactly. Another case or a trailing space, as in the next row, counts
        // as unknown and leaves the clocks internal.
        QTest::newRow("vantor in lower case") << "vantor"
                                              << "none" << int(TimerModeInternal);
        QTest::newRow("Rask with a space") << "Rask "
                                           << "none" << int(TimerModeInternal);
        QTest::newRow("Vantor") << "Vantor"
                                << "VantorController" << int(TimerModeExternal);
        QTest::newRow("Rask") << "Rask"
                              << "RaskCommunicateController" << int(TimerModeExternal);
    }
    void modeChoosesLinkAndClockModes() {
        QFETCH(QString, mode);
        QFETCH(QString, linkClass);
        QFETCH(int, clockMode);
        const Match m = CreateMatch();
        if (!mode.isNull()) {
            Settings::SetScoreLinkMode(mode);
        }
        MatchController controller;
        controller.CreateScoreLinkController();
        // The link is there before a match is opened; the clock modes can only be checked
        // afterwards.
        QCOMPARE(LinkClass(controller), linkClass);
        controller.DoScoreLinkMatch(m.matchId, false);
        QVERIFY(controller.GetMainWindow());
        QCOMPARE(controller.GetCptTimerManager()->GetMode(), clockMode);
        QCOMPARE(controller.GetShtTimerManager()->GetMode(), clockMode);
    }

    void recreatingReplacesTheLinkBeforeAMatchOpens() {
        TestEnv::ClearUserDir();
        Settings::SetScoreLinkMode(QStringLiteral("Vantor"));
        MatchController controller;
        controller.CreateScoreLinkController();
        // A QPointer turns null when its object is deleted, which is how the test sees that the
        // old link is gone.
        QPointer<ScoreLinkController> first = controller.GetScoreLinkController();
        QVERIFY(first);
        Settings::SetScoreLinkMode(QStringLiteral("Rask"));
        controller.CreateScoreLinkController();
        QVERIFY(!first); // deleted, not leaked
        QCOMPARE(LinkClass(controller), QStringLiteral("RaskCommunicateController"));
        Settings::SetScoreLinkMode(QStringLiteral("None"));
        // A mode without a link removes the present one as well, rather than leaving it in place.
        controller.CreateScoreLinkController();
        QCOMPARE(LinkClass(controller), QStringLiteral("none"));
    }

    void linkSignalsReachControllerAndStatusLine() {
        const Match m = CreateMatch();
        Settings::SetScoreLinkMode(QStringLiteral("Vantor"));
        MatchController controller;
        controller.CreateScoreLinkController();
        ScoreLinkController* link = controller.GetScoreLinkController();
        QSignalSpy relayed(&controller, &MatchController::OnScoreLinkConnectionStateChanged);
        // No transport has connected; the report alone must set IsConnected() and reach the
        // controller's signal.
        LinkProbe::Report(link, true);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toBool(), true);
        QVERIFY(link->IsConnected());

        // The link asks for a match: it opens without the quick guide.
        emit link->OnOpenMatch(m.matchId, false, false);
        MainWindow* window = controller.GetMainWindow();
        QVERIFY(window);
        QCOMPARE(controller.GetMatchInfo()->GetMatchId(), m.matchId);
        QVERIFY(!window->findChild<QuickGuideWidget*>(QStringLiteral("quickGuide"))->isVisible());

        // Opening passed the present state on; later reports follow.
        QSignalSpy windowState(window, &MainWindow::OnScoreLinkConnectionStateChanged);
        LinkProbe::Report(link, false);
        // The spy was set up after the window opened, so the state passed on during opening is not
        // counted and only the new report is.
        QCOMPARE(windowState.count(), 1);
        QCOMPARE(windowState.at(0).at(0).toBool(), false);
    }

    void openingRepeatsTheCurrentState() {
        const Match m = CreateMatch();
        Settings::SetScoreLinkMode(QStringLiteral("Rask"));
        MatchController controller;
        controller.CreateScoreLinkController();
        LinkProbe::Report(controller.GetScoreLinkController(), true);
        // Set up after the report, so the one signal counted can only come from opening the match.
        // A window opened after the link connected would otherwise not learn of it.
        QSignalSpy relayed(&controller, &MatchController::OnScoreLinkConnectionStateChanged);
        controller.DoScoreLinkMatch(m.matchId, false);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toBool(), true);
    }

    void startDialogSettingsButtonRecreatesLink_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    // Both rows choose Vantor in the dialog, so Cancel shows that a choice alone neither stores
    // the mode nor makes a link.
    void startDialogSettingsButtonRecreatesLink() {
        QFETCH(bool, ok);
        CreateMatch();
        MatchController controller;
        OpenMatchDialog dialog(&controller);
        dialog.show();
        QCOMPARE(LinkClass(controller), QStringLiteral("none"));
        bool parentIsStartDialog = false;
        WhenSettingsShown([&](ScoreLinkSettingsDialog* pDialog) {
            // Noted here and checked after the click, because the dialog no longer needs to exist
            // by then.
            parentIsStartDialog = pDialog->parentWidget() == &dialog;
            QVERIFY(pDialog->lbl_nextmatch->isHidden());
            ChooseVantorAndPress(pDialog, ok ? pDialog->btn_ok : pDialog->btn_cancel);
        });
        QPushButton* settings = dialog.btn_scorelinksettings;
        // Returns only once the settings dialog has closed, so the lambda's references to local
        // variables are still valid when it runs.
        QTest::mouseClick(settings, Qt::LeftButton, Qt::NoModifier, settings->rect().center());
        QVERIFY(parentIsStartDialog);
        QCOMPARE(LinkClass(controller),
                 ok ? QStringLiteral("VantorController") : QStringLiteral("none"));
        QCOMPARE(dialog.lbl_scorelinkmode->text(),
                 ok ? QStringLiteral("Vantor") : QStringLiteral("None"));
    }

    void mainWindowSettingsEntrySaysNextMatch() {
        const Match m = CreateMatch();
        MatchController controller;
        controller.CreateScoreLinkController();
        controller.DoScoreLinkMatch(m.matchId, false);
        MainWindow* window = controller.GetMainWindow();
        QAction* entry = nullptr;
        // The entry is looked up by the menu's title. value(0) gives null for an empty menu, which
        // the check below catches.
        for (QAction* menu : window->menuBar()->actions()) {
            if (menu->text() == QLatin1String("Score Link")) {
                entry = menu->menu()->actions().value(0);
            }
        }
        QVERIFY(entry && entry->isEnabled());
        bool noteShown = false;
        WhenSettingsShown([&](ScoreLinkSettingsDialog* pDialog) {
            // isVisible() is true only while the dialog itself is shown, so it has to be read
            // before the button closes it.
            noteShown = pDialog->lbl_nextmatch->isVisible();
            ChooseVantorAndPress(pDialog, pDialog->btn_ok);
        });
        entry->trigger();
        QVERIFY(noteShown);
        QString mode;
        Settings::GetScoreLinkMode(mode);
        QCOMPARE(mode, QStringLiteral("Vantor"));
        // Stored for the next match; this one keeps no link and its clock.
        QCOMPARE(LinkClass(controller), QStringLiteral("none"));
        QCOMPARE(controller.GetCptTimerManager()->GetMode(), int(TimerModeInternal));
    }

    // Re-choosing the clock modes mid-match would reset the running clock;
    // the open match keeps its link until the next one.
    void settingsChangedDuringMatchKeepLinkAndClocks() {
        const Match m = CreateMatch();
        Settings::SetScoreLinkMode(QStringLiteral("None"));
        MatchController controller;
        controller.CreateScoreLinkController();
        controller.DoScoreLinkMatch(m.matchId, false);
        QVERIFY(controller.GetMainWindow());
        // Opening the match sets the clock mode and may change the status; the spy starts after
        // that and sees only what the second CreateScoreLinkController() does.
        QSignalSpy clockStatus(controller.GetCptTimerManager(), &CptTimerManager::OnStatusChanged);
        Settings::SetScoreLinkMode(QStringLiteral("Vantor"));
        controller.CreateScoreLinkController();
        // With a match open the call leaves the link alone: the stored mode is Vantor, but there
        // is still none.
        QCOMPARE(LinkClass(controller), QStringLiteral("none"));
        QCOMPARE(controller.GetCptTimerManager()->GetMode(), int(TimerModeInternal));
        QCOMPARE(clockStatus.count(), 0);
    }
};

QUORRAL_TEST_CLASS(TestScoreLinkFactory)
#include "tst_scorelinkfactory.moc"
