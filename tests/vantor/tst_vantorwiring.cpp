#include "quorraltest.h"

#include "vantorfixture.h"

#include <QLabel>

// The match controller with mode Vantor: the link it creates opens the
// announced match, the clocks follow the outside feeds, and the status line
// shows the link's state.
class TestVantorWiring : public QObject {
    Q_OBJECT
private slots:
    void controllerCreatesAndFollowsTheLink() {
        // The controller's link reaches the score system on this run's port.
        FakeScoreSystem peer(MatchController::GetPorts().scoreSystem);
        QCOMPARE(peer.Port(), MatchController::GetPorts().scoreSystem);
        const LiveFixture::Match m = LiveFixture::CreateMatch();
        Settings::SetScoreLinkMode(QStringLiteral("Vantor"));
        Settings::SetVantorIp(QStringLiteral("127.0.0.1"));
        MatchController controller;
        QSignalSpy states(&controller, &MatchController::OnScoreLinkConnectionStateChanged);
        controller.CreateScoreLinkController();
        QVERIFY(controller.GetScoreLinkController());
        QVERIFY(controller.GetScoreLinkController()->IsExternalTimer());
        QTRY_VERIFY(controller.GetScoreLinkController()->IsConnected());
        QCOMPARE(states.constLast().at(0).toBool(), true);

        // The set-up document opens a new match through the controller.
        peer.Heartbeat();
        peer.SendFrame(0x12, "<g><info name=\"CPT:Name\" value=\"Wired\"/>"
                             "<info name=\"TeamA:Name\" value=\"L\"/>"
                             "<info name=\"TeamB:Name\" value=\"B\"/></g>");
        QTRY_VERIFY(controller.GetMainWindow());
        QVERIFY(controller.GetMatchInfo()->GetMatchId() > m.matchId);
        QCOMPARE(controller.GetCptTimerManager()->GetMode(), int(TimerModeExternal));
        QCOMPARE(controller.GetShtTimerManager()->GetMode(), int(TimerModeExternal));
        auto* state = controller.GetMainWindow()->findChild<QLabel*>(QStringLiteral("stateLabel"));
        QVERIFY(state);
        QCOMPARE(state->text(), QStringLiteral("Connected"));

        // The score system goes away: the status line says so.
        peer.Socket(0)->disconnectFromHost();
        QTRY_COMPARE(state->text(), QStringLiteral("Disconnected"));
        QTRY_COMPARE_WITH_TIMEOUT(peer.Connections(), 2, 3000);
        QTRY_COMPARE(state->text(), QStringLiteral("Connected"));
        Settings::SetScoreLinkMode(QStringLiteral("None"));
    }
};

QUORRAL_TEST_CLASS(TestVantorWiring)
#include "tst_vantorwiring.moc"
