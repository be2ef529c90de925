/*
 * Runs a whole match against a console on a pseudo-terminal and checks that its time ends up in
 * the stored events. Bytes written to the terminal pass through the link's reader to the clock
 * managers, then to the scoreboard and the window's clock time, which a click on a score button
 * records. The settings must be stored before the link is created, and the link before the match
 * is opened. Reading happens in the background, so the test waits for the scoreboard to change
 * before it clicks.
 */
#include "quorraltest.h"

#include "../live/livefixture.h"
#include "raskfixture.h"

#include "live/scoreboardwidget.h"
#include "live/systemstatuswidget.h"
#include "live/teamscoreeditwidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

using namespace LiveFixture;

// The program's own path: mode "Rask" in the settings, the match opened by
// the controller, the console on a pseudo-terminal. The scoreboard shows the
// console's clocks and an event entered by a click carries the console's
// time.
class TestRaskMatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterTimerMetaTypes(); }

    void eventsCarryTheConsoleTime() {
        const Match m = CreateMatch();
        QVERIFY(m.matchId > 0);
        // Declared before the controller, so the terminal is still open while the link shuts down.
        PtyConsole console;
        QVERIFY(console.Open());
        Settings::SetRaskCom(console.Path());
        Settings::SetRaskVersion(QStringLiteral("2016"));
        Settings::SetScoreLinkMode(QStringLiteral("Rask"));

        auto controller = std::make_unique<MatchController>();
        // Listens before the link exists, so that no connection report is missed.
        QSignalSpy relayed(controller.get(), &MatchController::OnScoreLinkConnectionStateChanged);
        controller->CreateScoreLinkController();
        controller->DoScoreLinkMatch(m.matchId, false);
        MainWindow* window = controller->GetMainWindow();
        QVERIFY(window);
        // Opening the match with a link present is what hands both clocks to the console.
        QCOMPARE(controller->GetCptTimerManager()->GetMode(), int(TimerModeExternal));
        QCOMPARE(controller->GetShtTimerManager()->GetMode(), int(TimerModeExternal));
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QTRY_VERIFY_WITH_TIMEOUT(!relayed.isEmpty() && relayed.last().at(0).toBool(), 3000);
        const QList<QLabel*> labels = window->findChild<SystemStatusWidget*>(QStringLiteral("systemStatus"))->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* pLabel) {
            return pLabel->text() == QLatin1String("Connected");
        }));

        // Running, 07:31.4 on the game clock, 14 on the shot clock.
        QVERIFY(console.Write(Hex(QStringLiteral("21 07 1F 04 0E 00 0D 0A"))));
        ScoreboardWidget* board = window->findChild<ScoreboardWidget*>(QStringLiteral("scoreboard"));
        QTRY_COMPARE(board->ClockText(), QStringLiteral("07:31.4"));
        QCOMPARE(board->ShotClockText(), QStringLiteral("14"));
        // 7*600 + 31*10 + 4 = 4514 tenths, the same unit the event is stored in.
        QCOMPARE(window->GetClockTime(), 4514);

        TeamScoreEditWidget* row = window->GetTeamScoreEdit(1);
        QToolButton* plusTwo = nullptr;
        // The button is found by its text, so the test does not depend on which of the four
        // carries +2.
        for (QToolButton* button : {row->btn1, row->btn2, row->btn3, row->btn4}) {
            if (button->text() == QLatin1String("+2")) {
                plusTwo = button;
            }
        }
        QVERIFY(plusTwo);
        QTest::mouseClick(plusTwo, Qt::LeftButton);
        const QStringList events = Events(m.matchId);
        QCOMPARE(events.size(), 1);
        // The second field of an event's text is its game time.
        QCOMPARE(events.at(0).split(QLatin1Char('/')).at(1), QStringLiteral("4514"));

        // Paused later at 07:20.0: the next event takes that time.
        QVERIFY(console.Write(Hex(QStringLiteral("00 07 14 00 0E 00 0D 0A"))));
        // Clicking before this frame has arrived would store 4514 again; the new time is 7*600 +
        // 20*10 = 4400.
        QTRY_COMPARE(board->ClockText(), QStringLiteral("07:20.0"));
        QTest::mouseClick(plusTwo, Qt::LeftButton);
        // value() gives an empty string if the second event is absent, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(Events(m.matchId).value(1).split(QLatin1Char('/')).value(1),
                 QStringLiteral("4400"));

        controller.reset();
        // Two clicks of +2, read from the stored match after the controller is gone.
        QCOMPARE(MatchColumn(m.matchId, QStringLiteral("team1score")).toInt(), 4);
        Settings::SetScoreLinkMode(QStringLiteral("None"));
    }
};

QUORRAL_TEST_CLASS(TestRaskMatch)
#include "tst_raskmatch.moc"
