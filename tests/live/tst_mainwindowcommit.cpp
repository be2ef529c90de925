/*
 * Makes the database refuse writes in several ways and checks that the refused action leaves no
 * trace in the window, in memory or in the tables. A test sets a fault, by FaultScope or
 * HoldReadLock, provokes an action with real clicks and keys, checks the recorded message boxes
 * and ends with CompareWithDatabase, which holds the window against the stored rows. The locks
 * come from a second connection to the same database, registered under one fixed name, so one has
 * to be released before the next is taken. init() and cleanup() also change and restore the
 * options of the program's own connection.
 */
#include "filesizelimit.h"
#include "livefixture.h"

#include "core/playerstatsinfolist.h"
#include "live/actionbuttonwidget.h"
#include "live/eventwidget.h"
#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"
#include "live/playerstatswidget.h"

#include "live/systemstatuswidget.h"
#include "live/teamscoreeditwidget.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlDatabase>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace LiveFixture;

// An action whose commit fails: undone on the screen as in memory, one box,
// and the window equals the database afterwards.
class TestMainWindowCommit : public QObject {
    Q_OBJECT

    Match m;
    std::unique_ptr<MatchController> controller;
    MainWindow* w = nullptr;

    // Three locks, a limit on the file size and a trigger. They travel through the test data as
    // plain ints, so the enum needs no metatype.
    enum Fault { ReadLock, ReservedLock, ExclusiveLock, FullDisk, RefusedShot };

    // Another program holding the database: with a read transaction every
    // commit of ours fails, with a reserved or exclusive lock every write.
    void HoldLock(const QString& begin) {
        QSqlDatabase reader =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        reader.setDatabaseName(QSqlDatabase::database().databaseName());
        // Without this the second connection would wait for a busy database instead of failing at
        // once.
        reader.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(reader.open());
        QSqlQuery query(reader);
        QVERIFY(query.exec(begin));
        // A plain BEGIN takes no lock in SQLite; the first read does. The open transaction then
        // keeps it after this query is gone, and the connection itself stays registered under its
        // name when the local handle goes out of scope.
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM event")));
        QVERIFY(query.next());
    }
    void HoldReadLock() { HoldLock(QStringLiteral("BEGIN")); }
    void ReleaseReadLock() {
        // cleanup() and the end of each FaultScope call this whether or not a lock was taken, so a
        // missing connection is a normal case.
        if (!QSqlDatabase::contains(QStringLiteral("reader"))) {
            return;
        }
        {
            // The inner block ends the life of this handle before removeDatabase(); Qt warns that
            // a connection is still in use when a handle to it exists.
            QSqlDatabase reader = QSqlDatabase::database(QStringLiteral("reader"));
            QSqlQuery(reader).exec(QStringLiteral("ROLLBACK"));
            reader.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    }

    // Makes every write of ours fail while it lives, in the way named.
    class FaultScope {
    public:
        FaultScope(TestMainWindowCommit* pTest, int pFault) : test(pTest), fault(pFault) {
            switch (fault) {
            case ReadLock:
                test->HoldLock(QStringLiteral("BEGIN"));
                break;
            case ReservedLock:
                // Takes the write lock at once, so our first write is refused and not just the
                // commit.
                test->HoldLock(QStringLiteral("BEGIN IMMEDIATE"));
                break;
            case ExclusiveLock:
                // Outside WAL mode this bars our reads as well, so checks that read the database
                // belong after the end of the scope.
                test->HoldLock(QStringLiteral("BEGIN EXCLUSIVE"));
                break;
            case FullDisk:
                // The limit is in force as long as this object lives.
                limit.reset(new FileSizeLimit(1));
                break;
            // A temporary trigger belongs to our connection alone and is not written to the
            // database file.
            case RefusedShot:
                // Refuses a shot only: the first event of a fast break goes in.
                QVERIFY(QSqlQuery().exec(QStringLiteral(
                    "CREATE TEMP TRIGGER refuse BEFORE INSERT ON event WHEN NEW.eventtype = 5 "
                    "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")));
                break;
            }
        }
        // Also runs when a failed check leaves the test early. The trigger is dropped only if this
        // scope asked for it, since DROP TRIGGER fails on a name that does not exist.
        ~FaultScope() {
            test->ReleaseReadLock();
            limit.reset();
            if (fault == RefusedShot) {
                QSqlQuery().exec(QStringLiteral("DROP TRIGGER refuse"));
            }
        }

    private:
        TestMainWindowCommit* test;
        int fault;
        // Null for all faults but FullDisk.
        std::unique_ptr<FileSizeLimit> limit;
    };

    // pRefusedRow: with the fault of a trigger that refuses new event rows
    // (an edit or a removal writes none).
    void AddFaults(bool pRefusedRow = true) {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("cause");
        // The second value is SQLite's own wording, which the message box has to contain. The
        // three locks differ in when our write is stopped, not in what is reported.
        QTest::newRow("read lock") << int(ReadLock) << "database is locked";
        QTest::newRow("reserved lock") << int(ReservedLock) << "database is locked";
        QTest::newRow("exclusive lock") << int(ExclusiveLock) << "database is locked";
        // The write is cut off by a file size limit, not by a full volume, so SQLite reports an
        // I/O error instead of "database or disk is full".
        QTest::newRow("full disk") << int(FullDisk) << "disk I/O error";
        if (pRefusedRow) {
            QTest::newRow("refused row") << int(RefusedShot) << "refused by the test";
        }
    }

    // The one box of a refused action: it says the action was not kept, and
    // why, in the database's first word.
    void VerifyOneNotStoredBox(const QString& cause) {
        // One refused action can fail at several steps, such as the insert, the commit and the
        // rollback; the user is to see one box for all of them.
        QCOMPARE(Boxes::Count(), 1);
        const BoxCall box = Boxes::Calls().constFirst();
        QCOMPARE(box.kind, MsgBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(box.text.contains(QStringLiteral("not stored")) &&
                     box.text.contains(QStringLiteral("undone")),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(cause), qPrintable(box.text));
        // After some errors SQLite rolls back by itself, and a later ROLLBACK then complains that
        // no transaction is active. That follow-up error must not show up in the box.
        QVERIFY2(!box.text.contains(QStringLiteral("no transaction")), qPrintable(box.text));
    }

    PlayerButtonEx* PlayerButton(int side, int index) {
        return w->GetPlayersButtons(side)->Buttons().at(index);
    }
    // The point is worked out from the court's size, so it is the same spot at any window size: on
    // a court of 500 by 300 it is (100, 150). On side 1 the tests count this click as a made shot
    // of 2 points.
    void ClickCourt(int side) {
        CourtWidget* court = w->GetCourt(side);
        QTest::mouseClick(court, Qt::RightButton, {},
                          QPoint(court->width() / 5, court->height() / 2));
    }
    // Chooses an action by the button's object name. In these tests the event is recorded only
    // with the click on a player that follows.
    void ClickAction(const char* name) {
        QPushButton* button = w->findChild<ActionButtonWidget*>(QStringLiteral("actionButtons"))
                                  ->findChild<QPushButton*>(QLatin1String(name));
        // The lookup gives null for an unknown name, and mouseClick needs a real widget.
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Counts error boxes only. Where a question box is answered on the way, Boxes::Count() would
    // count that one too. The number grows until Boxes::Reset().
    int CriticalBoxes() const {
        int n = 0;
        for (const BoxCall& call : Boxes::Calls()) {
            n += call.kind == MsgBox::Critical ? 1 : 0;
        }
        return n;
    }

    // Row by row: the event list, the match figures, every player's row and
    // table line, and who is on court.
    void CompareWithDatabase() {
        const QStringList stored = Events(m.matchId);
        QTreeWidget* tree = w->GetEventWidget()->findChild<QTreeWidget*>();
        QVERIFY(tree);
        // Both counts are compared before the loop. A failed comparison returns from this method,
        // so at(i) below stays within the tree.
        QCOMPARE(tree->topLevelItemCount(), stored.size());
        QCOMPARE(controller->GetEventInfoList()->Count(), stored.size());
        for (int i = 0; i < stored.size(); ++i) {
            // A stored event arrives as one text with its fields parted by slashes. The first six
            // are compared with the raw values kept under Qt::UserRole, not with the words shown
            // in the cells.
            const QStringList f = stored.at(i).split(QLatin1Char('/'));
            for (int column = 0; column < 6; ++column) {
                QCOMPARE(tree->topLevelItem(i)->data(column, Qt::UserRole).toString(),
                         f.at(column));
            }
        }
        MatchInfo* match = w->GetMatchInfo();
        QCOMPARE(match->GetTeam1Score(), MatchColumn(m.matchId, "team1score").toInt());
        QCOMPARE(match->GetTeam2Score(), MatchColumn(m.matchId, "team2score").toInt());
        QCOMPARE(match->GetTeam1Foul(), MatchColumn(m.matchId, "team1foul").toInt());
        QCOMPARE(match->GetTeam2Foul(), MatchColumn(m.matchId, "team2foul").toInt());
        QCOMPARE(match->GetPeriod(), MatchColumn(m.matchId, "period").toInt());
        for (int side : {1, 2}) {
            PlayerStatsInfoList* list = w->GetScorer()->ListOfSide(side);
            QTreeWidget* table = w->GetPlayerStatsWidget(side)->GetStatsTree();
            for (int i = 0; i < list->Count(); ++i) {
                const PlayerStatsInfo& p = list->At(i);
                QCOMPARE(p.GetTwoPointMade(),
                         StatsColumn(m.matchId, p.GetPlayerId(), "twopointmade"));
                QCOMPARE(p.GetDefensiveFoul(),
                         StatsColumn(m.matchId, p.GetPlayerId(), "defensivefoul"));
                // Three sources have to agree on who is on court: the scorer's lineup, the stored
                // column and the flag in the player's statistics.
                const bool onCourt = MatchScorer::IndexOfOnCourtPlayer(
                                         w->GetScorer()->GetLineup(side), p.GetPlayerId()) >= 0;
                QCOMPARE(int(onCourt), StatsColumn(m.matchId, p.GetPlayerId(), "isoncourt"));
                QCOMPARE(int(p.GetIsOnCourt()), int(onCourt));
            }
            // The table shows the same points as the rows.
            int shownPoints = 0;
            int storedPoints = 0;
            for (int i = 0; i < list->Count(); ++i) {
                const int id = list->At(i).GetPlayerId();
                // A two and a three by players of one side give 5 here, and column 2 of the table
                // has to add up to the same. Free throws are not counted, so a test that calls
                // this must not give a player any.
                storedPoints += 2 * StatsColumn(m.matchId, id, "twopointmade") +
                                3 * StatsColumn(m.matchId, id, "threepointmade");
            }
            for (int row = 0; row < table->topLevelItemCount(); ++row) {
                shownPoints += table->topLevelItem(row)->text(2).toInt();
            }
            QCOMPARE(shownPoints, storedPoints);
        }
    }

private slots:
    void init() {
        m = CreateMatch(QStringLiteral("FIBA"));
        // Our connection must fail at once instead of waiting for the reader.
        QSqlDatabase db = QSqlDatabase::database();
        // Connection options take effect only when a connection is opened, so it is closed first.
        // This comes before Open(), so that the controller starts on the reopened connection.
        db.close();
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(db.open());
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
        QVERIFY(w);
        SetClock(w, 4321);
        w->resize(1400, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Drops whatever was recorded during the opening, so that the tests count from zero.
        Boxes::Reset();
    }
    void cleanup() {
        // The lock goes first: destroying the controller stores the match, and a lock still held
        // would make that fail.
        ReleaseReadLock();
        controller.reset();
        QSqlDatabase db = QSqlDatabase::database();
        db.close();
        // Empty options bring back the driver's default waiting time. As in init(), this needs the
        // connection to be closed.
        db.setConnectOptions(QString());
        db.open();
    }

    void refusedActionsAreUndoneThenTheGameGoesOn() {
        // Stays in force over the next three actions, so each of them starts from a state in which
        // the one before was undone.
        HoldReadLock();

        // A made shot and its shooter.
        ClickCourt(1);
        QCOMPARE(CriticalBoxes(), 1);
        QVERIFY(Boxes::LastText().contains(QStringLiteral("not stored")));
        QVERIFY(Boxes::LastText().contains(QStringLiteral("lock")));
        CompareWithDatabase();
        // The refused shot must not leave the window waiting for a shooter, or the next click on a
        // player would be taken for that answer.
        QCOMPARE(w->GetPendingAction(1), 0);

        // A foul.
        ClickAction("btnDefensiveFoul");
        QTest::mouseClick(PlayerButton(2, 0), Qt::LeftButton);
        QCOMPARE(CriticalBoxes(), 2);
        CompareWithDatabase();
        QCOMPARE(w->GetMatchInfo()->GetTeam2Foul(), 0);

        // A substitution.
        QTest::mouseClick(PlayerButton(1, 0), Qt::RightButton);
        // The boxes are not reset between the actions: the third refusal makes three, one for each
        // action.
        QCOMPARE(CriticalBoxes(), 3);
        QVERIFY(w->GetLineup1().isEmpty());
        CompareWithDatabase();

        ReleaseReadLock();
        Boxes::Reset();
        // The same click that was refused above now goes through, which shows that nothing of the
        // first try is left in the way.
        QTest::mouseClick(PlayerButton(1, 0), Qt::RightButton);
        QCOMPARE(w->GetLineup1().size(), 1);
        ClickCourt(2);
        QTest::mouseClick(PlayerButton(2, 1), Qt::LeftButton);
        QCOMPARE(Boxes::Count(), 0);
        QVERIFY(w->GetMatchInfo()->GetTeam2Score() > 0);
        CompareWithDatabase();

        // The lost shot's id went to team 2's shot: ESC removes exactly that.
        Boxes::Answer(QMessageBox::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
        // The substitution made before the shot is the one row that stays.
        QCOMPARE(TypesAndResults(m.matchId),
                 QString("%1/%2").arg(int(EventInfo::Substitution)).arg(int(EventInfo::InStarter)));
        QCOMPARE(w->GetMatchInfo()->GetTeam2Score(), 0);
        CompareWithDatabase();
    }

    // A fast break is two events: neither is kept when either is refused.
    void oneBoxNamesTheFirstCause_data() { AddFaults(); }
    void oneBoxNamesTheFirstCause() {
        QFETCH(int, fault);
        QFETCH(QString, cause);
        // Choosing the action is done before the fault is set, because the write comes only with
        // the click on the player.
        ClickAction("btnFastBreakSuccess");
        {
            FaultScope scope(this, fault);
            QTest::mouseClick(PlayerButton(1, 0), Qt::LeftButton);
        }
        VerifyOneNotStoredBox(cause);
        // With the refused row the first of the two events had already gone in, so an empty list
        // proves that it was taken out again.
        QCOMPARE(Events(m.matchId).size(), 0);
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 0);
        CompareWithDatabase();

        // Once the cause is gone the same input is stored.
        Boxes::Reset();
        // The action has to be chosen anew; the refused try does not leave it selected for this
        // click.
        ClickAction("btnFastBreakSuccess");
        QTest::mouseClick(PlayerButton(1, 0), Qt::LeftButton);
        QCOMPARE(Boxes::Count(), 0);
        // Two rows but 2 points: only one of the two events scores.
        QCOMPARE(Events(m.matchId).size(), 2);
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 2);
        CompareWithDatabase();
    }

    // A correction in the event list and a removal from its menu are
    // actions too.
    void refusedEditAndRemovalShowOneBox_data() { AddFaults(false); }
    void refusedEditAndRemovalShowOneBox() {
        QFETCH(int, fault);
        QFETCH(QString, cause);
        ClickCourt(1);
        QTest::mouseClick(PlayerButton(1, 0), Qt::LeftButton);
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 2);
        // From here on only boxes of the edit count, not those of the shot.
        Boxes::Reset();
        QTreeWidget* tree = w->GetEventWidget()->findChild<QTreeWidget*>();
        // Kept from before the edit, to check that the cell goes back to its old text.
        const QString shown = tree->topLevelItem(0)->text(5);
        {
            FaultScope scope(this, fault);
            tree->editItem(tree->topLevelItem(0), 5);
            const QList<QComboBox*> editors = tree->viewport()->findChildren<QComboBox*>();
            // Exactly one editor may be open, so that the choice and the Return key below go to
            // the cell being edited.
            QCOMPARE(editors.size(), 1);
            editors.first()->setCurrentIndex(editors.first()->findText("Two Point Miss"));
            QTest::keyClick(editors.first(), Qt::Key_Return);
            // Qt's item delegate commits the editor's value through a queued call after Return. It
            // has to run inside this block, while the fault is still in force; later the edit
            // would simply be stored.
            QCoreApplication::processEvents();
        }
        VerifyOneNotStoredBox(cause);
        QCOMPARE(tree->topLevelItem(0)->text(5), shown);
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 2);
        CompareWithDatabase();

        Boxes::Reset();
        {
            FaultScope scope(this, fault);
            QWidget* viewport = tree->viewport();
            const QPoint row = tree->visualItemRect(tree->topLevelItem(0)).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, row, viewport->mapToGlobal(row));
            QApplication::sendEvent(viewport, &event);
            QMenu* menu = w->GetEventWidget()->GetContextMenu();
            QVERIFY(menu && menu->isVisible());
            // Triggered while the fault is in force, so the removal itself is refused. Triggering
            // an action from code does not close the popup, hence the close() after it.
            menu->actions().constFirst()->trigger();
            menu->close();
        }
        VerifyOneNotStoredBox(cause);
        // The row is still listed and the score still 2: a refused removal must not take the event
        // out of the window either.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 2);
        CompareWithDatabase();
    }

    // Storing at the close: one box, naming the first refused row, however
    // many are refused.
    void closingRefusedShowsOneBox_data() {
        // The table is put into the trigger's text; the second value is how the box has to begin.
        // For the players several rows can be refused, yet one box is expected.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("text");
        QTest::newRow("match row") << "match"
                                   << "Error when update match info.";
        QTest::newRow("every player's row") << "playerstats"
                                            << "Error when update player stats info.";
    }
    void closingRefusedShowsOneBox() {
        QFETCH(QString, table);
        QFETCH(QString, text);
        ClickCourt(1);
        QTest::mouseClick(PlayerButton(1, 0), Qt::LeftButton);
        // Set up only after the shot, so that the shot is stored normally and just the updates at
        // the close are refused.
        QVERIFY(QSqlQuery().exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON %1 "
                                                "BEGIN SELECT RAISE(ABORT, 'closed today'); END")
                                     .arg(table)));
        Boxes::Reset();
        // Destroying the controller closes the match and stores it. w must not be used after this;
        // the checks below read only the recorded boxes and the database. The reset() in cleanup()
        // then finds an empty pointer and does nothing.
        controller.reset();
        QVERIFY(QSqlQuery().exec(QStringLiteral("DROP TRIGGER refuse")));
        QCOMPARE(Boxes::Count(), 1);
        const BoxCall box = Boxes::Calls().constFirst();
        QCOMPARE(box.kind, MsgBox::Critical);
        QVERIFY2(box.text.startsWith(text), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("closed today")), qPrintable(box.text));
        // What every action stored before is there.
        QCOMPARE(MatchColumn(m.matchId, "team1score").toInt(), 2);
    }

    void refusedRemovalKeepsTheEvent() {
        ClickCourt(1);
        QTest::mouseClick(PlayerButton(1, 0), Qt::LeftButton);
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 2);
        // Taken only after the shot is stored, so that there is an event whose removal can be
        // refused.
        HoldReadLock();
        Boxes::Reset();
        Boxes::Answer(QMessageBox::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
        // The question answered with Yes is a box too, so only the error boxes are counted here.
        QCOMPARE(CriticalBoxes(), 1);
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 2);
        QCOMPARE(Events(m.matchId).size(), 1);
        CompareWithDatabase();
    }

    // Stands among the slots but is not run as a test: Qt Test takes only private slots that
    // return nothing and have no parameters.
    QToolButton* MinusOne(int side) {
        for (QToolButton* button : w->GetTeamScoreEdit(side)->findChildren<QToolButton*>()) {
            if (button->text() == QStringLiteral("-1")) {
                return button;
            }
        }
        return nullptr;
    }
    // A hidden label counts as no message, even if it still holds an old text. Like MinusOne, it
    // returns a value and so is not run as a test.
    QString StatusMessage() {
        QLabel* label = w->findChild<SystemStatusWidget*>(QStringLiteral("systemStatus"))
                            ->findChild<QLabel*>(QStringLiteral("messageLabel"));
        return label && label->isVisible() ? label->text() : QString();
    }

    // A point the team does not have in the period cannot be taken back:
    // nothing is recorded, and the status line says why.
    void minusOneWithoutAPointIsNotRecorded() {
        QToolButton* minus = MinusOne(2);
        QVERIFY(minus);
        QVERIFY(StatusMessage().isEmpty());
        QTest::mouseClick(minus, Qt::LeftButton);
        QCOMPARE(Events(m.matchId).size(), 0);
        QCOMPARE(w->GetMatchInfo()->GetTeam2Score(), 0);
        // The refusal is told in the status line only; it is not an error and opens no box.
        QCOMPARE(Boxes::Count(), 0);
        const QString team2 = w->GetMatchInfo()->GetTeam2Name();
        QCOMPARE(StatusMessage(),
                 QStringLiteral("\"-1\" not recorded: %1 has no point in period 1.").arg(team2));

        // The next recorded event clears it; a point to take back is taken.
        ClickCourt(2);
        QVERIFY(StatusMessage().isEmpty());
        // Read from the match instead of written as a number, so the check below does not depend
        // on what the click on this side is worth.
        const int score = w->GetMatchInfo()->GetTeam2Score();
        QTest::mouseClick(minus, Qt::LeftButton);
        QCOMPARE(w->GetMatchInfo()->GetTeam2Score(), score - 1);
        QVERIFY(StatusMessage().isEmpty());
        // Undone newest first, the score is back at 0:0 exactly.
        Boxes::Answer(QMessageBox::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
        Boxes::Answer(QMessageBox::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(w->GetMatchInfo()->GetTeam2Score(), 0);
        QCOMPARE(Events(m.matchId).size(), 0);
        CompareWithDatabase();
    }

    // The points of an earlier period are not the period's: refused, and
    // said with the period.
    void minusOneInAPeriodWithoutPoints() {
        ClickCourt(1);
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 2);
        QToolBar* bar = w->findChild<QToolBar*>(QStringLiteral("toolBar"));
        QVERIFY(bar);
        // The first button of the tool bar starts the next period. It is clicked through its
        // widget, as an operator would do it.
        QTest::mouseClick(bar->widgetForAction(bar->actions().at(0)), Qt::LeftButton);
        QCOMPARE(w->GetMatchInfo()->GetPeriod(), 2);
        // Counted after the period change, which adds events of its own; the -1 must add none to
        // these.
        const int events = Events(m.matchId).size();
        QTest::mouseClick(MinusOne(1), Qt::LeftButton);
        QCOMPARE(Events(m.matchId).size(), events);
        // The total is still 2, so a check against the total would have let the -1 through; the
        // points of period 2, which are 0, decide.
        QCOMPARE(w->GetMatchInfo()->GetTeam1Score(), 2);
        QVERIFY2(StatusMessage().contains(QStringLiteral("period 2")), qPrintable(StatusMessage()));
        QVERIFY(StatusMessage().contains(w->GetMatchInfo()->GetTeam1Name()));
        CompareWithDatabase();
    }
};

QUORRAL_TEST_CLASS(TestMainWindowCommit)
#include "tst_mainwindowcommit.moc"
