#include "quorraltest.h"

#include "../setup/modalhelper.h"
#include "vantorfixture.h"

#include "setup/openmatchdialog.h"
#include "setup/seasonconfigdialog.h"

using namespace VantorFixture;
using LiveFixture::MatchColumn;

namespace {
const QByteArray kSetup =
    "<game><info name=\"CPT:Name\" value=\"Arena Cup\"/>"
    "<info name=\"TeamA:Name\" value=\"Lions\"/><info name=\"TeamB:Name\" value=\"Bears\"/>"
    "<table name=\"TeamAPlayerTable\"><item number=\"4\" name=\"Lee\" info=\"*\"/>"
    "<item number=\"5\" name=\"Kim\" info=\"\"/></table>"
    "<table name=\"TeamBPlayerTable\"><item number=\"8\" name=\"Ray\" info=\"*\"/></table>"
    "</game>";

QString LionsTable(bool kimOn) {
    return QStringLiteral("<table name=\"TeamAPlayerTable\">"
                          "<command type=\"AddTableData\" value=\"0,4,x,Lee,,,,*\"/>"
                          "<command type=\"AddTableData\" value=\"0,5,x,Kim,,,,%1\"/></table>")
        .arg(kimOn ? "*" : "");
}

int Count(const QString& sql) {
    return LiveFixture::Value(sql).toInt();
}
} // namespace

// The score system and the start dialog: the program as it starts, with the
// link that the dialog creates from the settings.
class TestVantorStart : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeScoreSystem> peer;

    // Shows the start dialog; pWhileShown runs inside it once the link is
    // up. True when the run goes on with a match.
    bool Start(MatchController& pController, std::function<void(OpenMatchDialog*)> pWhileShown) {
        OnModal<OpenMatchDialog>([this, pWhileShown](OpenMatchDialog* dialog) {
            // Whatever the test waits for, the dialog does not stay for ever.
            QTimer::singleShot(20000, dialog, [dialog] { dialog->reject(); });
            QVERIFY(QTest::qWaitFor([this] { return peer->Connections() > 0; }, 5000));
            QTimer beat;
            connect(&beat, &QTimer::timeout, peer.get(), [this] { peer->Heartbeat(); });
            beat.start(500);
            pWhileShown(dialog);
        });
        return pController.Start();
    }

private slots:
    void init() {
        Boxes::Reset();
        LiveFixture::CreateMatch();
        Settings::SetScoreLinkMode(QStringLiteral("Vantor"));
        Settings::SetVantorIp(QStringLiteral("127.0.0.1"));
        peer.reset(new FakeScoreSystem(MatchController::GetPorts().scoreSystem));
        QCOMPARE(peer->Port(), MatchController::GetPorts().scoreSystem);
        MatchController::SetStartDialogFactory([](MatchController* pController) -> QDialog* {
            return new OpenMatchDialog(pController);
        });
    }
    void cleanup() {
        MatchController::SetStartDialogFactory({});
        Settings::SetScoreLinkMode(QStringLiteral("None"));
        peer.reset();
    }

    // The season editor keeps its transaction open while it is shown: the
    // match the score system announces meanwhile is created and opened
    // once the editor has closed, whatever its outcome.
    void setupWaitsForTheSeasonEditor() {
        MatchController controller;
        bool windowOverEditor = true;
        const bool started = Start(controller, [&](OpenMatchDialog* dialog) {
            OnModal<SeasonConfigDialog>([&](SeasonConfigDialog* editor) {
                editor->edtSeasonName->setText(QStringLiteral("Not kept"));
                peer->SendFrame(char(0x12), kSetup);
                QTest::qWait(500);
                windowOverEditor = controller.GetMainWindow() != nullptr;
                PressButton(editor->buttonBox, QDialogButtonBox::Cancel);
            });
            QTest::mouseClick(dialog->btnNewSeason, Qt::LeftButton);
        });
        QVERIFY(!windowOverEditor);
        QVERIFY(started);
        QVERIFY(controller.GetMainWindow());
        QVERIFY(controller.GetMainWindow()->isVisible());
        const int matchId = controller.GetMatchInfo()->GetMatchId();
        QCOMPARE(MatchColumn(matchId, "team1name").toString(), QStringLiteral("Lions"));
        QCOMPARE(Count("SELECT COUNT(*) FROM season WHERE seasonname='Not kept'"), 0);
        QCOMPARE(Count("SELECT COUNT(*) FROM season WHERE seasonname='Arena Cup'"), 1);

        // The open match records what the score system sends.
        peer->SendFrame(char(0x14), Doc(Disp(Command("TeamA:Score", "3"))));
        QTRY_COMPARE(MatchColumn(matchId, "team1score").toInt(), 3);
        QCOMPARE(Boxes::Count(), 0);
    }

    // After a crash the score system sends its set-up document again: the
    // match of that day is opened as stored, and the game goes on in it.
    void setupAgainReopensTheStoredMatch() {
        int matchId = -1;
        {
            MatchController controller;
            QVERIFY(Start(controller,
                          [this](OpenMatchDialog*) { peer->SendFrame(char(0x12), kSetup); }));
            matchId = controller.GetMatchInfo()->GetMatchId();
            peer->SendFrame(char(0x14),
                            Doc(Disp(Command("TeamA:Score", "4") + Command("TeamB:Timeout", "1")) +
                                LionsTable(true)));
            QTRY_COMPARE(MatchColumn(matchId, "team1score").toInt(), 4);
        }
        const int matches = Count("SELECT COUNT(*) FROM match");
        const int events = Count("SELECT COUNT(*) FROM event");

        MatchController controller;
        QVERIFY(Start(controller, [this](OpenMatchDialog*) {
            // A new connection: the score system starts over.
            QVERIFY(QTest::qWaitFor([this] { return peer->Connections() == 2; }, 5000));
            peer->SendFrame(char(0x12), kSetup);
        }));
        QCOMPARE(controller.GetMatchInfo()->GetMatchId(), matchId);
        QCOMPARE(Count("SELECT COUNT(*) FROM match"), matches);
        QCOMPARE(Count("SELECT COUNT(*) FROM event"), events);
        QCOMPARE(controller.GetMatchInfo()->GetTeam1Score(), 4);
        QCOMPARE(controller.GetMatchInfo()->GetTeam2FullTimeout(), 1);
        // Both Lions came on: Lee at the start, Kim by the table.
        QCOMPARE(controller.GetMainWindow()->GetLineup1().size(), 2);

        // The same values again change nothing; the next one adds its own.
        peer->SendFrame(char(0x14),
                        Doc(Disp(Command("TeamA:Score", "6") + Command("TeamB:Timeout", "1")) +
                            LionsTable(true)));
        QTRY_COMPARE(MatchColumn(matchId, "team1score").toInt(), 6);
        QCOMPARE(Count("SELECT COUNT(*) FROM event"), events + 1);
        QCOMPARE(Boxes::Count(), 0);
    }
};

QUORRAL_TEST_CLASS(TestVantorStart)
#include "tst_vantorstart.moc"
