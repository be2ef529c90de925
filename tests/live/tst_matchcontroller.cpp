/*
 * Takes a match controller through its life: built empty, opened on a match, refused a second
 * match, failed on broken data, started from a dialog and destroyed. Opening goes through
 * DoScoreLinkMatch, either called directly or from the start dialog that Start runs. A successful
 * open leaves a window and running records; a failed one leaves no window and a failure mark that
 * also blocks later requests. Several tests break the database or lock it before the open, and
 * read the tables only after the controller is gone.
 */
#include "livefixture.h"

#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"

#include <QDialog>
#include <QSqlQuery>

using namespace LiveFixture;

namespace {
// Like the start dialog: accept() opens the match through the controller,
// so a plain accept() there would come back here for ever.
class OpeningDialog : public QDialog {
public:
    OpeningDialog(MatchController* pController, int pMatchId)
        : controller(pController), matchId(pMatchId) {}
    // Hands the match to the controller and does not end the modal run itself. The controller has
    // to finish the dialog, otherwise exec() would not return.
    void accept() override {
        ++acceptCalls;
        controller->DoScoreLinkMatch(matchId, true);
    }
    int exec() override {
        // The operator "clicks Open" once the modal run has begun.
        QMetaObject::invokeMethod(
            this, [this] { accept(); }, Qt::QueuedConnection);
        // The queued call above is delivered by the event loop started here. Called directly,
        // accept() would run before there was a modal run to end.
        return QDialog::exec();
    }
    MatchController* controller;
    int matchId;
    // Shows whether the controller came back into accept() while closing the dialog; the right
    // count is one.
    int acceptCalls = 0;
};
} // namespace

class TestMatchController : public QObject {
    Q_OBJECT
private slots:
    // The factory is static and outlives each controller. One test gives it a lambda that refers
    // to its local variables, so it is cleared before another test can call it.
    void cleanup() { MatchController::SetStartDialogFactory({}); }

    void constructorCreatesEmptyParts() {
        MatchController controller;
        QVERIFY(controller.GetCptTimerManager());
        QVERIFY(controller.GetShtTimerManager());
        QCOMPARE(controller.GetCptTimerManager()->GetMode(), int(TimerModeOff));
        QCOMPARE(controller.GetShtTimerManager()->GetMode(), int(TimerModeOff));
        // A match id of -1 stands for no match loaded.
        QCOMPARE(controller.GetMatchInfo()->GetMatchId(), -1);
        QCOMPARE(controller.GetEventInfoList()->Count(), 0);
        QVERIFY(!controller.GetMainWindow());
    }

    void opensMatchWithInternalClocks() {
        const Match m = CreateMatch();
        auto controller = Open(m.matchId);
        MainWindow* window = controller->GetMainWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->findChild<QuickGuideWidget*>(QStringLiteral("quickGuide"))->isVisible());
        QCOMPARE(controller->GetCptTimerManager()->GetMode(), int(TimerModeInternal));
        QCOMPARE(controller->GetShtTimerManager()->GetMode(), int(TimerModeInternal));
        QCOMPARE(controller->GetMatchInfo()->GetMatchId(), m.matchId);
        QCOMPARE(controller->GetTeam1PlayerStatsList()->Count(), 12);
        QCOMPARE(controller->GetTeam2PlayerStatsList()->Count(), 12);
        QVERIFY(window->windowTitle().endsWith(QStringLiteral(" - Sample Season")));
        QVERIFY(window->windowTitle().contains(QStringLiteral("0.06")));
    }

    void secondOpenRequestIsIgnored() {
        const Match first = CreateMatch();
        // A complete second match with the teams swapped. It could be opened, so a refusal below
        // cannot come from a failed load.
        MatchInfo other;
        other.SetSeasonId(first.seasonId);
        other.SetTeam1Id(first.team2Id);
        other.SetTeam2Id(first.team1Id);
        QVERIFY(other.Insert());
        auto controller = Open(first.matchId);
        MainWindow* window = controller->GetMainWindow();
        // Asks for the quick guide as well; the ignored request must not show it in the window
        // already open.
        controller->DoScoreLinkMatch(other.GetMatchId(), true);
        QCOMPARE(controller->GetMainWindow(), window);
        QCOMPARE(controller->GetMatchInfo()->GetMatchId(), first.matchId);
        QVERIFY(!window->findChild<QuickGuideWidget*>(QStringLiteral("quickGuide"))->isVisible());
    }

    void quickGuideShownOnRequest() {
        const Match m = CreateMatch();
        MatchController controller;
        // The second argument decides whether the quick guide appears with the window.
        controller.DoScoreLinkMatch(m.matchId, true);
        QVERIFY(controller.GetMainWindow()
                    ->findChild<QuickGuideWidget*>(QStringLiteral("quickGuide"))
                    ->isVisible());
    }

    // Each row names the one record or table that is removed before the open, so each stage of
    // loading fails in turn.
    void failedLoadsBuildNoWindow_data() {
        QTest::addColumn<QString>("broken");
        QTest::newRow("missing match") << "match";
        QTest::newRow("missing season") << "season";
        QTest::newRow("missing rule") << "rule";
        QTest::newRow("missing team") << "team";
        QTest::newRow("missing stats table") << "playerstats";
    }
    void failedLoadsBuildNoWindow() {
        QFETCH(QString, broken);
        Match m = CreateMatch();
        int matchId = m.matchId;
        QSqlQuery query;
        if (broken == QLatin1String("match")) {
            // An id that no match has, while the created match itself stays intact.
            matchId += 100;
        } else if (broken == QLatin1String("season")) {
            QVERIFY(query.exec(QStringLiteral("DELETE FROM season")));
        } else if (broken == QLatin1String("rule")) {
            QVERIFY(query.exec(QStringLiteral("DELETE FROM rule")));
        } else if (broken == QLatin1String("team")) {
            // Only the second team is removed, so the load gets past the first one before it
            // fails.
            query.prepare(QStringLiteral("DELETE FROM team WHERE teamid=?"));
            query.addBindValue(m.team2Id);
            QVERIFY(query.exec());
        } else {
            // With the table gone the query itself fails, which differs from a query that merely
            // finds no rows.
            QVERIFY(query.exec(QStringLiteral("DROP TABLE playerstats")));
        }
        // Ends the statement, so this query holds nothing open on the database while the
        // controller loads.
        query.finish();
        Boxes::Reset();
        MatchController controller;
        controller.DoScoreLinkMatch(matchId, true);
        QVERIFY(!controller.GetMainWindow());
        QVERIFY(controller.HasLoadFailed());
        // A later request does not try again on half-loaded records.
        controller.DoScoreLinkMatch(m.matchId, false);
        QVERIFY(!controller.GetMainWindow());
    }

    // A first open whose writes cannot be committed (another program holds
    // a read lock) builds no window on rows that were rolled back, says so,
    // and leaves nothing half-written behind.
    void openWhoseCommitFailsBuildsNoWindow() {
        // Starters are set so that the first open has entry events to write along with the
        // players' stats rows.
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        QSqlDatabase db = QSqlDatabase::database();
        // Connect options take effect only when a connection is opened, so it is closed, changed
        // and opened again. With a busy timeout of 0 the blocked commit fails at once and does not
        // wait for the reader.
        db.close();
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(db.open());
        {
            // A second connection plays the other program. It and its queries live in this block
            // because removeDatabase needs all of them destroyed first.
            QSqlDatabase reader =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
            reader.setDatabaseName(db.databaseName());
            QVERIFY(reader.open());
            QSqlQuery lock(reader);
            QVERIFY(lock.exec(QStringLiteral("BEGIN")));
            // In SQLite a plain BEGIN takes no lock yet. The read does, and the open transaction
            // keeps it until the ROLLBACK.
            QVERIFY(lock.exec(QStringLiteral("SELECT count(*) FROM event")));
            QVERIFY(lock.next());
            Boxes::Reset();
            {
                // The inner block destroys the controller while the lock is still held, so the row
                // counts below also cover what its destructor does.
                MatchController controller;
                controller.DoScoreLinkMatch(m.matchId, false);
                QVERIFY(!controller.GetMainWindow());
                QVERIFY(controller.HasLoadFailed());
            }
            QVERIFY(Boxes::LastText() == QStringLiteral("Error when open match info."));
            // The SELECT is finished before the ROLLBACK, so no statement is still active when the
            // reader closes.
            lock.finish();
            QVERIFY(QSqlQuery(reader).exec(QStringLiteral("ROLLBACK")));
            reader.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("playerstats")), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 0);
        // Puts the default waiting time back, again with the connection closed while the options
        // change.
        db.close();
        db.setConnectOptions(QString());
        QVERIFY(db.open());
        // Once the cause is gone the match opens with its rows.
        auto controller = Open(m.matchId);
        QVERIFY(controller->GetMainWindow());
        QVERIFY(TestEnv::RowCount(QStringLiteral("playerstats")) > 0);
    }

    void startWithoutDialogEnds() {
        MatchController controller;
        // No factory is set at this point, so there is no dialog to run and Start reports that the
        // program should end.
        QVERIFY(!controller.Start());
    }

    void startAcceptsOverriddenDialogOnce() {
        const Match m = CreateMatch();
        // Starts at -1 so that a dialog that never finished can be told from one that finished
        // without an accept.
        int acceptCalls = -1;
        MatchController::SetStartDialogFactory([&](MatchController* pController) {
            OpeningDialog* dialog = new OpeningDialog(pController, m.matchId);
            // The count is copied while the dialog still exists; after Start returns, the pointer
            // may no longer be valid.
            QObject::connect(dialog, &QDialog::finished,
                             [&acceptCalls, dialog] { acceptCalls = dialog->acceptCalls; });
            return dialog;
        });
        MatchController controller;
        QVERIFY(controller.Start());
        QCOMPARE(acceptCalls, 1);
        QVERIFY(controller.GetMainWindow());
        QVERIFY(controller.GetMainWindow()
                    ->findChild<QuickGuideWidget*>(QStringLiteral("quickGuide"))
                    ->isVisible());
    }

    void startEndsWhenTheAcceptedMatchFailsToLoad() {
        CreateMatch();
        // No match has the id 999. The dialog was accepted all the same, so Start must judge by
        // the load and not by the dialog.
        MatchController::SetStartDialogFactory(
            [](MatchController* pController) { return new OpeningDialog(pController, 999); });
        MatchController controller;
        QVERIFY(!controller.Start());
        QVERIFY(!controller.GetMainWindow());
    }

    void noLinkForUnknownModes_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("None") << "None";
        QTest::newRow("other") << "Whatever";
    }
    void noLinkForUnknownModes() {
        QFETCH(QString, mode);
        const Match m = CreateMatch();
        // The mode is stored before the controller is built, so the controller finds it whenever
        // it reads the setting.
        QVERIFY(Settings::SetScoreLinkMode(mode));
        MatchController controller;
        // Connected before the link is requested, so a state change sent during the request would
        // be counted too.
        QSignalSpy spy(&controller, &MatchController::OnScoreLinkConnectionStateChanged);
        controller.CreateScoreLinkController();
        controller.DoScoreLinkMatch(m.matchId, false);
        QCOMPARE(controller.GetCptTimerManager()->GetMode(), int(TimerModeInternal));
        QCOMPARE(spy.count(), 0);
        // The setting outlives the controller, so it is put back for the tests that follow.
        QVERIFY(Settings::SetScoreLinkMode(QStringLiteral("None")));
    }

    void deletingStoresTheMatchBeforeFreeingIt() {
        const Match m = CreateMatch();
        {
            // The block ends the controller's life before the tables are read. No save is called
            // here, so the checks below rest on the setters and the destructor alone.
            auto controller = Open(m.matchId);
            MatchInfo* match = controller->GetMatchInfo();
            match->SetTeam1Score(17);
            match->SetCourtSwitched(true);
            PlayerStatsInfoList* list = controller->GetTeam2PlayerStatsList();
            // This is a copy; the new steal count reaches the list only through SetPlayerStats.
            PlayerStatsInfo stats = list->At(3);
            stats.SetSteal(4);
            list->SetPlayerStats(stats.GetPlayerId(), stats);
        }
        QCOMPARE(MatchColumn(m.matchId, QStringLiteral("team1score")).toInt(), 17);
        QCOMPARE(MatchColumn(m.matchId, QStringLiteral("courtswitched")).toInt(), 1);
        QCOMPARE(MatchColumn(m.matchId, QStringLiteral("period")).toInt(), 1);
        // The list's order need not match m.players2, so the steals are summed over the whole
        // team. A sum of 4 also shows that no other player received any.
        int steals = 0;
        for (int id : m.players2) {
            steals += StatsColumn(m.matchId, id, QStringLiteral("steal"));
        }
        QCOMPARE(steals, 4);
    }
};

QUORRAL_TEST_CLASS(TestMatchController)
#include "tst_matchcontroller.moc"
