#include "quorraltest.h"

#include "../live/livefixture.h"
#include "raskfixture.h"

#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"
#include "live/scoreboardwidget.h"
#include "live/systemstatuswidget.h"
#include "live/teamscoreeditwidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

using namespace LiveFixture;

// The program's own path: mode "Rask" in the settings, the match opened by
// the controller, the console on a pseudo-terminal. The scoreboard shows the
// console's clocks and an event entered by a click carries the console's
// time.
class TestRaskMatch : public QObject {
    Q_OBJECT

    // The match opened by the controller in mode "Rask" on the console,
    // once the link says it is connected.
    void OpenOnConsole(const Match& m, PtyConsole& console,
                       std::unique_ptr<MatchController>& controller) {
        QVERIFY(console.Open());
        Settings::SetRaskCom(console.Path());
        Settings::SetRaskVersion(QStringLiteral("2016"));
        Settings::SetScoreLinkMode(QStringLiteral("Rask"));
        controller = std::make_unique<MatchController>();
        QSignalSpy relayed(controller.get(), &MatchController::OnScoreLinkConnectionStateChanged);
        controller->CreateScoreLinkController();
        controller->DoScoreLinkMatch(m.matchId, false);
        MainWindow* window = controller->GetMainWindow();
        QVERIFY(window);
        QCOMPARE(controller->GetCptTimerManager()->GetMode(), int(TimerModeExternal));
        QCOMPARE(controller->GetShtTimerManager()->GetMode(), int(TimerModeExternal));
        window->resize(1400, 900);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(!relayed.isEmpty() && relayed.last().at(0).toBool(), 3000);
    }

private slots:
    void initTestCase() { RegisterTimerMetaTypes(); }

    void eventsCarryTheConsoleTime() {
        const Match m = CreateMatch();
        QVERIFY(m.matchId > 0);
        PtyConsole console;
        std::unique_ptr<MatchController> controller;
        OpenOnConsole(m, console, controller);
        if (QTest::currentTestFailed()) {
            return;
        }
        MainWindow* window = controller->GetMainWindow();
        const QList<QLabel*> labels =
            window->findChild<SystemStatusWidget*>(QStringLiteral("systemStatus"))
                ->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* pLabel) {
            return pLabel->text() == QLatin1String("Connected");
        }));

        // Running, 07:31.4 on the game clock, 14 on the shot clock.
        QVERIFY(console.Write(Hex(QStringLiteral("21 07 1F 04 0E 00 0D 0A"))));
        ScoreboardWidget* board =
            window->findChild<ScoreboardWidget*>(QStringLiteral("scoreboard"));
        QTRY_COMPARE(board->ClockText(), QStringLiteral("07:31.4"));
        QCOMPARE(board->ShotClockText(), QStringLiteral("14"));
        QCOMPARE(window->GetClockTime(), 4514);

        TeamScoreEditWidget* row = window->GetTeamScoreEdit(1);
        QToolButton* plusTwo = nullptr;
        for (QToolButton* button : {row->btn1, row->btn2, row->btn3, row->btn4}) {
            if (button->text() == QLatin1String("+2")) {
                plusTwo = button;
            }
        }
        QVERIFY(plusTwo);
        QTest::mouseClick(plusTwo, Qt::LeftButton);
        const QStringList events = Events(m.matchId);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).split(QLatin1Char('/')).at(1), QStringLiteral("4514"));

        // Paused later at 07:20.0: the next event takes that time.
        QVERIFY(console.Write(Hex(QStringLiteral("00 07 14 00 0E 00 0D 0A"))));
        QTRY_COMPARE(board->ClockText(), QStringLiteral("07:20.0"));
        QTest::mouseClick(plusTwo, Qt::LeftButton);
        QCOMPARE(Events(m.matchId).value(1).split(QLatin1Char('/')).value(1),
                 QStringLiteral("4400"));

        controller.reset();
        QCOMPARE(MatchColumn(m.matchId, QStringLiteral("team1score")).toInt(), 4);
        Settings::SetScoreLinkMode(QStringLiteral("None"));
    }

    // Players seated before the console has told the time of the period
    // (the starters of the opening, the first players of a new period) come
    // on at the period's full time, as with the program's own clock.
    void seatedBeforeTheFirstReportEnterAtFullTime() {
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        PtyConsole console;
        std::unique_ptr<MatchController> controller;
        OpenOnConsole(m, console, controller);
        if (QTest::currentTestFailed()) {
            return;
        }
        MainWindow* window = controller->GetMainWindow();

        const QStringList starters = Events(m.matchId);
        QCOMPARE(starters.size(), 10);
        for (const QString& event : starters) {
            QCOMPARE(event.section(QLatin1Char('/'), 1, 1), QStringLiteral("6000"));
        }
        auto button = [window](int side, int playerId) -> PlayerButtonEx* {
            for (PlayerButtonEx* b : window->GetPlayersButtons(side)->Buttons()) {
                if (b->playerId == playerId) {
                    return b;
                }
            }
            return nullptr;
        };
        auto swap = [&](int out, int in) {
            QTest::mouseClick(button(1, out), Qt::RightButton);
            QTest::mouseClick(button(1, in), Qt::RightButton);
        };

        // Running at 07:12.1: the starter taken off then has played 1679.
        QVERIFY(console.Write(Hex(QStringLiteral("21 07 0C 01 0E 00 0D 0A"))));
        QTRY_COMPARE(window->GetClockTime(), 4321);
        swap(m.players1[0], m.players1[7]);
        QCOMPARE(Events(m.matchId).constLast().section(QLatin1Char('/'), 1, 1),
                 QStringLiteral("4321"));
        QCOMPARE(StatsColumn(m.matchId, m.players1[0], QStringLiteral("oncourttime")), 1679);

        // A new period: the first player seated enters at its full time,
        // and a later report counts from there.
        QToolBar* bar = window->findChild<QToolBar*>(QStringLiteral("toolBar"));
        QTest::mouseClick(bar->widgetForAction(bar->actions().at(0)), Qt::LeftButton);
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 2);
        QTest::mouseClick(button(1, m.players1[8]), Qt::RightButton);
        QCOMPARE(Events(m.matchId).constLast(),
                 QStringLiteral("2/6000/%1/%2/3/1/0/0/0").arg(m.team1Id).arg(m.players1[8]));
        const int before = StatsColumn(m.matchId, m.players1[8], QStringLiteral("oncourttime"));
        QVERIFY(console.Write(Hex(QStringLiteral("21 08 14 00 0E 00 0D 0A"))));
        QTRY_COMPARE(window->GetClockTime(), 5000);
        swap(m.players1[8], m.players1[9]);
        QCOMPARE(StatsColumn(m.matchId, m.players1[8], QStringLiteral("oncourttime")),
                 before + 1000);

        controller.reset();
        Settings::SetScoreLinkMode(QStringLiteral("None"));
    }
};

QUORRAL_TEST_CLASS(TestRaskMatch)
#include "tst_raskmatch.moc"
