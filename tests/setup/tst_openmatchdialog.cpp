/*
 * Drives the dialog that picks a season, two teams or a stored match, and checks both its widgets
 * and the rows it leaves in the database. Each test starts from a freshly initialised database
 * whose sample season has id 1, teams 1 and 2 and twelve players a team; the helpers add further
 * rows straight through the core classes, before the dialog under test is built. Choices are made
 * with simulated clicks and keys, and the outcome is read from the OnOpenMatch signal, the
 * recorded message boxes and row counts. Dialogs that block in their own event loop are answered
 * through OnModal, which must be armed before the call that opens them.
 */
#include "modalhelper.h"
#include "quorraltest.h"

#include "app/application.h"
#include "core/db.h"
#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/seasoninfo.h"
#include "core/settings.h"
#include "core/teaminfo.h"
#include "live/mainwindow.h"
#include "live/matchcontroller.h"
#include "setup/openmatchdialog.h"
#include "setup/seasonconfigdialog.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>

namespace {
// Borrows a rule id that exists, from whichever season loads first, so that seasons made by the
// tests point at a real rule. Gives -1 when there is no season.
int SampleRuleId() {
    QList<SeasonInfo> seasons;
    SeasonInfo::LoadAll(&seasons);
    return seasons.isEmpty() ? -1 : seasons.first().GetRuleId();
}

// The id is read back from the object after Insert(), so Insert() must have filled it in. -1 marks
// a failed insert here and in the other Add helpers.
int AddSeason(const QString& name) {
    SeasonInfo season;
    season.SetSeasonName(name);
    season.SetRuleId(SampleRuleId());
    return season.Insert() ? season.GetSeasonId() : -1;
}

// Leader and coach default to empty text, which the panes show as a bare "Leader: " and "Coach: ".
int AddTeam(int seasonId, const QString& name, const QString& leader = QStringLiteral(""),
            const QString& coach = QStringLiteral("")) {
    TeamInfo team;
    team.SetSeasonId(seasonId);
    team.SetTeamName(name);
    team.SetLeader(leader);
    team.SetCoach(coach);
    return team.Insert() ? team.GetTeamId() : -1;
}

// The number is text, not an integer: the pane tests pass an empty one and one holding "%2".
int AddPlayer(int teamId, const QString& number, const QString& name, bool starting = false) {
    PlayerInfo player;
    player.SetTeamId(teamId);
    player.SetPlayerNumber(number);
    player.SetPlayerName(name);
    player.SetStartingPlayer(starting);
    return player.Insert() ? player.GetPlayerId() : -1;
}

// The team names are stored in the match beside the ids and are not looked up from them. The test
// of the orders relies on this when it renames a team after its match was added.
int AddMatch(int seasonId, int team1Id, const QString& team1, int team2Id, const QString& team2,
             const QDate& date) {
    MatchInfo match;
    match.SetSeasonId(seasonId);
    match.SetTeam1Id(team1Id);
    match.SetTeam1Name(team1);
    match.SetTeam2Id(team2Id);
    match.SetTeam2Name(team2);
    match.SetDate(date);
    return match.Insert() ? match.GetMatchId() : -1;
}

// Gives a match two events and both teams' statistics rows, as a recorded
// match has.
void Record(int matchId, int team1Id, int team2Id) {
    // Two passes, so EventsOf() gives 2 for a match recorded here; several tests compare with that
    // number.
    for (int type : {int(EventInfo::StartPeriod), int(EventInfo::Steal)}) {
        EventInfo event;
        event.SetMatchId(matchId);
        event.SetPeriod(1);
        event.SetTeamId(team1Id);
        event.SetEventType(type);
        // A failing QVERIFY leaves this helper but not the test that called it: the test is marked
        // as failed and runs on.
        QVERIFY(event.Insert());
    }
    // The lists themselves are thrown away. Load() is called for its side effect: it creates a
    // statistics row for each player of the team, 12 + 12 = 24 for the two sample teams.
    PlayerStatsInfoList team1;
    PlayerStatsInfoList team2;
    QVERIFY(team1.Load(matchId, team1Id));
    QVERIFY(team2.Load(matchId, team2Id));
}

// Runs a query with one bound id and gives the number in its first column. -1 stands for a query
// that failed, so that an SQL error cannot pass for a count of 0.
int Count(const QString& sql, int id) {
    QSqlQuery query;
    query.prepare(sql);
    query.bindValue(0, id);
    if (!query.exec() || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

// 2 after Record(), 0 for a match that has no events or does not exist.
int EventsOf(int matchId) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM event WHERE matchid=?"), matchId);
}
// Depends on the size of the teams: 24 for the sample teams, 1 where a single player is seated in
// the two teams together.
int StatsOf(int matchId) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM playerstats WHERE matchid=?"), matchId);
}

// For statements whose failure the caller checks with QVERIFY, such as setting up a trigger; a
// statement that silently failed would make the test after it meaningless.
bool Exec(const QString& sql) {
    QSqlQuery query;
    return query.exec(sql);
}

// Keeps the order of the combo box, so that a comparison checks the sorting as well as the
// contents.
QStringList Items(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
    }
    return texts;
}

// Joins the three columns of a row into one string, for example "Team A|Team B|2024-05-05", so
// that one comparison covers teams, date and row order.
QStringList Rows(const QTreeWidget* tree) {
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        rows << item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2);
    }
    return rows;
}

// Builds the pane text expected for a sample team: four heading lines, then twelve players. arg(i,
// 3) pads the number to three places after a leading space, so player 1 gives "   1: Player 1" and
// player 12 gives "  12: Player 12". Tests that need just the player lines cut the heading with
// section('\n', 4).
QString SamplePane(const QString& team) {
    QString text = QStringLiteral("Team: %1\nLeader: \nCoach: \nPlayers: \n").arg(team);
    for (int i = 1; i <= 12; ++i) {
        text += QStringLiteral(" %1: Player %2\n").arg(i, 3).arg(i);
    }
    return text;
}

// The same button serves both tabs: on the first it creates a match, on the second it opens the
// selected one. Callers therefore set the tab first.
void ClickOpen(OpenMatchDialog& dialog) {
    QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Open), Qt::LeftButton);
}

// Opens the match list's context menu on a row and gives back the menu.
QMenu* ContextMenu(OpenMatchDialog& dialog, int row) {
    // A row that does not exist, such as -1, gives no item: the selection is then left as it was
    // and the menu is asked for at the fixed point (5, 5).
    QTreeWidget* list = dialog.lstExistsMatch;
    QPoint pos(5, 5);
    if (QTreeWidgetItem* item = list->topLevelItem(row)) {
        list->setCurrentItem(item);
        pos = list->visualItemRect(item).center();
    }
    // The signal is emitted by hand in place of a right click. The menu has to be shown without
    // blocking, because the pointer to it is fetched on the next line; if no popup is open the
    // result is nullptr.
    emit list->customContextMenuRequested(pos);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Compares the whole text, so the callers' English names depend on the language that init() sets.
// Gives nullptr when no entry matches.
QAction* Entry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Counts the language-change events the application object receives.
class LanguageEvents : public QObject {
public:
    // Keeps adding up over the life of the object; a new count needs a new object.
    int count = 0;

protected:
    // A filter on the application object also sees the events sent to other objects. The test on
    // watched leaves out the language changes passed on to the widgets, whose number would depend
    // on how many windows are open.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LanguageChange) {
            ++count;
        }
        // Returning false lets the event go on to its receiver; the filter counts and does not
        // block.
        return false;
    }
};
} // namespace

// Functions ending in _data supply the rows for the test of the same name, and that test runs once
// for each row, with init() and cleanup() around it.
class TestOpenMatchDialog : public QObject {
    Q_OBJECT

private slots:
    // The user directory is cleared before the database is initialised, so that no rows from an
    // earlier test come back. The language is put back to English because nearly all expected
    // texts are English and the choice is stored, and the reset lets the box counts start at 0.
    void init() {
        TestEnv::ClearUserDir();
        Application::Instance()->SetLanguage(Application::English);
        QVERIFY(Db::Initialize());
        Boxes::Reset();
    }

    // Runs after a failed test too, which is why the undoing is done here. The start dialog
    // factory is static and would otherwise reach into the next test.
    void cleanup() {
        MatchController::SetStartDialogFactory({});
        // Switches just when a test has left another language behind.
        if (Application::Instance()->GetLanguage() != Application::English) {
            Application::Instance()->SetLanguage(Application::English);
        }
        TestEnv::CloseDatabase();
    }

    // Pins what an operator meets at the first start: sample season, two different teams
    // preselected, no stored matches and no message box.
    void freshDatabase() {
        MatchController controller;
        OpenMatchDialog dialog(&controller);
        dialog.show();

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Quorral - 0.06"));
        QCOMPARE(dialog.size(), QSize(968, 559));
        QCOMPARE(Items(dialog.cboSeason), QStringList{QStringLiteral("Sample Season")});
        QCOMPARE(Items(dialog.cboTeam1), (QStringList{"Team A", "Team B"}));
        QCOMPARE(Items(dialog.cboTeam2), (QStringList{"Team A", "Team B"}));
        QCOMPARE(dialog.cboTeam1->currentText(), QStringLiteral("Team A"));
        // The second side starts on the second team, so that Open works without touching either
        // combo box.
        QCOMPARE(dialog.cboTeam2->currentText(), QStringLiteral("Team B"));
        QCOMPARE(dialog.txtTeam1->toPlainText(), SamplePane(QStringLiteral("Team A")));
        QCOMPARE(dialog.txtTeam2->toPlainText(), SamplePane(QStringLiteral("Team B")));
        QVERIFY(dialog.txtTeam1->isReadOnly());
        QCOMPARE(dialog.tab->currentIndex(), 0);
        QCOMPARE(dialog.tab->tabText(0), QStringLiteral("New"));
        QCOMPARE(dialog.tab->tabText(1), QStringLiteral("Exists"));
        QCOMPARE(dialog.lstExistsMatch->topLevelItemCount(), 0);
        QCOMPARE(dialog.lstExistsMatch->headerItem()->text(2), QStringLiteral("Date"));
        // The index in the language box is the language's own number, a link the keyboard tests
        // below build on.
        QCOMPARE(dialog.cboLanguage->currentIndex(), int(Application::English));
        QCOMPARE(dialog.lblCopyright->text(), Application::Instance()->GetAboutInfo().rights);
        QVERIFY(!dialog.lblCopyright->text().isEmpty());
        // Checked before the sizes so that an image that failed to load is reported as such.
        QVERIFY(!dialog.labelTitle->pixmap().isNull());
        QCOMPARE(dialog.labelTitle->pixmap().size(), QSize(950, 100));
        QCOMPARE(dialog.labelSlide->pixmap().size(), QSize(269, 400));
        QVERIFY(!dialog.windowIcon().isNull());
        QVERIFY(!dialog.windowIcon().pixmap(32, 32).isNull());

        QVERIFY(dialog.btnNewSeason->isEnabled());
        QVERIFY(dialog.btnEditSeason->isEnabled());
        QVERIFY(dialog.btnRemoveSeason->isEnabled());
        QVERIFY(dialog.btnReport->isEnabled());
        QVERIFY(dialog.btn_scorelinksettings->isEnabled());
        // Building and showing the dialog must not raise any message.
        QCOMPARE(Boxes::Count(), 0);
    }

    // The number takes three places, set to the right, after one leading space; a starting player
    // gets " *" behind the name.
    void paneLine_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("starting");
        QTest::addColumn<QString>("line");

        QTest::newRow("starter") << "7"
                                 << "Li" << true << "   7: Li *\n";
        QTest::newRow("bench") << "12"
                               << "Wang" << false << "  12: Wang\n";
        // Five characters do not fit the three places: the number is written in full and pushes
        // the name along.
        QTest::newRow("long number") << "12345"
                                     << "Zhao" << false << " 12345: Zhao\n";
        // An empty number still takes its places: one space and three of padding stand before the
        // colon.
        QTest::newRow("empty number") << ""
                                      << "Sun" << true << "    : Sun *\n";
        // Text that looks like a QString::arg marker must come out as typed. If the number went in
        // first and the name by a later arg() call, the name would replace this "%2".
        QTest::newRow("marker in number") << "%2"
                                          << "Qian" << false << "  %2: Qian\n";
        // The same for the name, whose markers must not be filled with the number or the name.
        QTest::newRow("marker in name") << "5"
                                        << "%1 %2" << false << "   5: %1 %2\n";
    }

    // Puts a single player into a single team, so that the whole pane is the heading plus the one
    // line under test.
    void paneLine() {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(bool, starting);
        QFETCH(QString, line);

        const int seasonId = AddSeason(QStringLiteral("Pane"));
        const int teamId = AddTeam(seasonId, QStringLiteral("Eagles"), QStringLiteral("Zhou"),
                                   QStringLiteral("Wu"));
        QVERIFY(AddPlayer(teamId, number, name, starting) > 0);

        // A null controller is enough for the season, team and match parts; tests of the score
        // link labels pass a real one.
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        // The season added last heads the list and is selected at the start, so the test need not
        // choose it.
        QCOMPARE(dialog.cboSeason->currentText(), QStringLiteral("Pane"));
        const QString head = QStringLiteral("Team: Eagles\nLeader: Zhou\nCoach: Wu\nPlayers: \n");
        QCOMPARE(dialog.txtTeam1->toPlainText(), head + line);
        // The only team is offered on both sides.
        QCOMPARE(dialog.txtTeam2->toPlainText(), head + line);
    }

    // A team without players shows the four heading lines and nothing below them, and does not
    // disturb the pane of the other side.
    void paneWithoutPlayers() {
        const int seasonId = AddSeason(QStringLiteral("Empty"));
        AddTeam(seasonId, QStringLiteral("Nobody"));
        const int second = AddTeam(seasonId, QStringLiteral("Second"));
        AddPlayer(second, QStringLiteral("4"), QStringLiteral("Hu"));

        OpenMatchDialog dialog(nullptr);
        dialog.show();
        QCOMPARE(dialog.txtTeam1->toPlainText(),
                 QStringLiteral("Team: Nobody\nLeader: \nCoach: \nPlayers: \n"));
        QCOMPARE(dialog.txtTeam2->toPlainText(),
                 QStringLiteral("Team: Second\nLeader: \nCoach: \nPlayers: \n   4: Hu\n"));

        // Choosing another team refills its pane.
        dialog.cboTeam2->setCurrentIndex(0);
        // Both sides now stand on "Nobody", so their texts must be equal; the player of "Second"
        // would show up if the old text had not been replaced.
        QCOMPARE(dialog.txtTeam2->toPlainText(), dialog.txtTeam1->toPlainText());
    }

    // Follows a new match from the click to the stored row: the id from the signal is loaded again
    // from the database and compared with what the combo boxes show.
    void openNewMatch() {
        OpenMatchDialog dialog(nullptr);
        QSignalSpy opened(&dialog, &OpenMatchDialog::OnOpenMatch);
        dialog.show();
        ClickOpen(dialog);

        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 1);
        QCOMPARE(opened.count(), 1);
        const int matchId = opened.at(0).at(0).toInt();
        // The flag is true for a match just created and, in the test of stored matches below, for
        // one opened from the list as well.
        QCOMPARE(opened.at(0).at(1).toBool(), true);

        MatchInfo match;
        QVERIFY(MatchInfo::Load(matchId, &match));
        QCOMPARE(match.GetSeasonId(), dialog.cboSeason->currentData().toInt());
        QCOMPARE(match.GetTeam1Id(), dialog.cboTeam1->currentData().toInt());
        QCOMPARE(match.GetTeam2Id(), dialog.cboTeam2->currentData().toInt());
        QCOMPARE(match.GetTeam1Name(), QStringLiteral("Team A"));
        QCOMPARE(match.GetTeam2Name(), QStringLiteral("Team B"));
        QCOMPARE(match.GetDate(), QDate::currentDate());
        // Period 0 and 0:0 describe a match that has been created but not yet begun.
        QCOMPARE(match.GetPeriod(), 0);
        QCOMPARE(match.GetTeam1Score(), 0);
        QCOMPARE(match.GetTeam2Score(), 0);
        // The dialog waits for the controller to close it.
        QVERIFY(dialog.isVisible());

        // At the next start the new match heads the stored matches.
        OpenMatchDialog next(nullptr);
        // This dialog is never shown, so the list has to be filled by the constructor.
        QCOMPARE(Rows(next.lstExistsMatch),
                 QStringList{"Team A|Team B|" +
                             QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
        // The match id travels with the row, in the user data of its first column; the visible
        // columns do not hold it.
        QCOMPARE(next.lstExistsMatch->topLevelItem(0)->data(0, Qt::UserRole).toInt(), matchId);
    }

    // The two rows end the dialog in different ways: one calls the base class's accept() directly,
    // the other goes through the virtual call.
    void openAcceptedByController_data() {
        QTest::addColumn<bool>("qualified");
        QTest::newRow("QDialog::accept") << true;
        QTest::newRow("overridden accept") << false;
    }

    // The controller accepts the dialog while it opens the match; even an
    // unqualified accept() must not insert or open a second match.
    void openAcceptedByController() {
        QFETCH(bool, qualified);
        OpenMatchDialog dialog(nullptr);
        int calls = 0;
        // The slot runs inside the click on Open, before that click has been fully handled, just
        // when a second accept could start another round.
        connect(&dialog, &OpenMatchDialog::OnOpenMatch, &dialog, [&] {
            ++calls;
            // Through the base pointer the plain accept() reaches an override in the dialog, while
            // the qualified QDialog::accept() goes past it.
            QDialog* asDialog = &dialog;
            if (qualified) {
                asDialog->QDialog::accept();
            } else {
                asDialog->accept();
            }
        });
        dialog.show();
        ClickOpen(dialog);

        // One call and one row: accepting from within the signal has not started the opening
        // again. The counter would show a second signal, the row count a second insert.
        QCOMPARE(calls, 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    // The real pair as the program runs it: the dialog shown by Start, the
    // operator's choice opened once by the controller, Close ends the run.
    void startWithTheController_data() {
        // One match is stored beforehand, so the row count becomes 2 for "open new" and stays 1 in
        // the other cases.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("matchRows");
        QTest::newRow("open new") << "new" << true << 2;
        QTest::newRow("open stored") << "exists" << true << 1;
        QTest::newRow("double click stored") << "double click" << true << 1;
        QTest::newRow("close") << "close" << false << 1;
        QTest::newRow("escape") << "escape" << false << 1;
    }

    void startWithTheController() {
        QFETCH(QString, action);
        QFETCH(bool, opened);
        QFETCH(int, matchRows);
        // The stored match has the teams the other way round from the preselected ones, team 2
        // first.
        const int stored = AddMatch(1, 2, QStringLiteral("Team B"), 1, QStringLiteral("Team A"),
                                    QDate(2024, 6, 1));
        // The recorded events allow a check that reopening really loads the match: its event list
        // has 2 entries, that of a new match none.
        Record(stored, 2, 1);
        // Start() gets its dialog from this factory, so the test puts in the real dialog with the
        // controller that asks for it.
        MatchController::SetStartDialogFactory([](MatchController* pController) -> QDialog* {
            return new OpenMatchDialog(pController);
        });

        // Must be set up before Start(), which does not return until the dialog has ended.
        // Capturing the locals by reference works because they outlive that call.
        OnModal<OpenMatchDialog>([&](OpenMatchDialog* dialog) {
            // A choice that opens nothing must fail the test, not hang it.
            QTimer::singleShot(3000, dialog, [dialog] { dialog->reject(); });
            if (action == QLatin1String("close")) {
                PressButton(dialog->buttonBox, QDialogButtonBox::Close);
            } else if (action == QLatin1String("escape")) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (action == QLatin1String("new")) {
                ClickOpen(*dialog);
            } else {
                dialog->tab->setCurrentIndex(1);
                QTreeWidget* list = dialog->lstExistsMatch;
                // visualItemRect() is in coordinates of the viewport, so the clicks below go to
                // list->viewport() and not to the list itself.
                const QRect rect = list->visualItemRect(list->topLevelItem(0));
                if (action == QLatin1String("exists")) {
                    list->setCurrentItem(list->topLevelItem(0));
                    ClickOpen(*dialog);
                } else {
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      rect.center());
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                       rect.center());
                }
            }
        });
        {
            // The inner block destroys the controller before the last row count, which then shows
            // that shutting down neither adds nor removes a match.
            MatchController controller;
            const bool started = controller.Start();
            // Reset at once, before the checks: a failing check returns from the function.
            MatchController::SetStartDialogFactory({});

            QCOMPARE(started, opened);
            QCOMPARE(Boxes::Count(), 0);
            QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), matchRows);
            QCOMPARE(controller.GetMainWindow() != nullptr, opened);
            if (opened) {
                // A new match takes the id after the last one, so with a single stored match the
                // expected id is stored + 1.
                const int expected = action == QLatin1String("new") ? stored + 1 : stored;
                QCOMPARE(controller.GetMatchInfo()->GetMatchId(), expected);
                QCOMPARE(controller.GetEventInfoList()->Count(),
                         expected == stored ? EventsOf(stored) : 0);
                QVERIFY(controller.GetMainWindow()->isVisible());
            }
            // Nothing left over from the dialog.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                // Looks through the top-level windows while the controller still lives, so the
                // dialog must already be deleted when Start() returns and not just hidden.
                QVERIFY(!(qobject_cast<OpenMatchDialog*>(widget)));
            }
        }
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), matchRows);
    }

    // With one team both sides can show nothing but that team; with none there is nothing to
    // select. The two cases have different warnings.
    void openWarnings_data() {
        QTest::addColumn<int>("teams");
        QTest::addColumn<QString>("warning");
        QTest::newRow("one team") << 1 << "Please select two different teams to start the match.";
        QTest::newRow("no team") << 0 << "Please select the team.";
    }

    // A refused Open must leave no trace: one warning, no match row, no signal, and the dialog
    // still open for another choice.
    void openWarnings() {
        QFETCH(int, teams);
        QFETCH(QString, warning);
        const int seasonId = AddSeason(QStringLiteral("Small"));
        for (int i = 0; i < teams; ++i) {
            AddTeam(seasonId, QStringLiteral("Only"));
        }
        OpenMatchDialog dialog(nullptr);
        QSignalSpy opened(&dialog, &OpenMatchDialog::OnOpenMatch);
        dialog.show();
        QCOMPARE(dialog.cboSeason->currentText(), QStringLiteral("Small"));
        QCOMPARE(dialog.cboTeam1->count(), teams);
        // teams - 1 gives 0 for a single team, the same one as on the first side, and -1 for none,
        // which is how a combo box says that nothing is selected.
        QCOMPARE(dialog.cboTeam2->currentIndex(), teams - 1);
        ClickOpen(dialog);

        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
        QCOMPARE(Boxes::LastText(), warning);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 0);
        QCOMPARE(opened.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    // The match added last stands on top, so row 0 is the newer and row 1 the older. Nothing is
    // connected that would close the dialog, so it can open one match after another.
    void openExists() {
        const int older = AddMatch(1, 1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"),
                                   QDate(2024, 3, 1));
        const int newer = AddMatch(1, 2, QStringLiteral("Team B"), 1, QStringLiteral("Team A"),
                                   QDate(2024, 3, 2));
        QVERIFY(older > 0 && newer > older);
        OpenMatchDialog dialog(nullptr);
        QSignalSpy opened(&dialog, &OpenMatchDialog::OnOpenMatch);
        dialog.show();
        dialog.tab->setCurrentIndex(1);

        // Nothing selected: a reminder, nothing opened.
        dialog.lstExistsMatch->setCurrentItem(nullptr);
        ClickOpen(dialog);
        // This reminder is the one box of the whole test; the count is compared with 1 again at
        // the end, after both matches have been opened.
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Information);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Please select one game to open."));
        QCOMPARE(opened.count(), 0);

        // Open on the second row: the older match.
        dialog.lstExistsMatch->setCurrentItem(dialog.lstExistsMatch->topLevelItem(1));
        ClickOpen(dialog);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), older);
        QCOMPARE(opened.at(0).at(1).toBool(), true);

        // A double click on the top row opens the newer one.
        QTreeWidget* list = dialog.lstExistsMatch;
        const QRect rect = list->visualItemRect(list->topLevelItem(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(1).at(0).toInt(), newer);
        // Opening a stored match inserts no row.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 2);
        QCOMPARE(Boxes::Count(), 1);
    }

    // Deletes the season rows alone. The sample teams stay in their table, yet the team boxes are
    // empty because they are filled by season.
    void noSeasons() {
        QVERIFY(Exec(QStringLiteral("DELETE FROM season")));
        OpenMatchDialog dialog(nullptr);
        QSignalSpy opened(&dialog, &OpenMatchDialog::OnOpenMatch);
        dialog.show();
        QCOMPARE(dialog.cboSeason->count(), 0);
        QCOMPARE(dialog.cboTeam1->count(), 0);
        QCOMPARE(dialog.cboTeam2->count(), 0);
        QVERIFY(dialog.txtTeam1->toPlainText().isEmpty());
        QVERIFY(dialog.txtTeam2->toPlainText().isEmpty());
        // Without a season Open and Remove do nothing and stay silent, unlike a season without
        // teams, where Open warns.
        ClickOpen(dialog);
        QTest::mouseClick(dialog.btnRemoveSeason, Qt::LeftButton);
        QCOMPARE(opened.count(), 0);
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 0);
        QVERIFY(dialog.isVisible());
    }

    // Checks three orders: seasons newest first, teams as they were added, matches last added
    // first. None of them goes by name or date.
    void orders() {
        const int s2 = AddSeason(QStringLiteral("Second"));
        const int s3 = AddSeason(QStringLiteral("Third"));
        const int red = AddTeam(s2, QStringLiteral("Red"));
        const int blue = AddTeam(s2, QStringLiteral("Blue"));
        const int green = AddTeam(s2, QStringLiteral("Green"));
        // The dates are out of step with the order of adding: the second match has the earliest
        // one. Sorting by date would give Green, Red, Blue; the list must show Green, Blue, Red.
        AddMatch(s2, red, QStringLiteral("Red"), blue, QStringLiteral("Blue"), QDate(2025, 1, 9));
        AddMatch(s2, blue, QStringLiteral("Blue"), green, QStringLiteral("Green"),
                 QDate(2024, 12, 31));
        AddMatch(s2, green, QStringLiteral("Green"), red, QStringLiteral("Red"), QDate(2025, 2, 1));
        // A renamed team keeps its old name in the stored matches.
        TeamInfo renamed;
        QVERIFY(TeamInfo::Load(red, &renamed));
        renamed.SetTeamName(QStringLiteral("Crimson"));
        QVERIFY(renamed.Update());

        OpenMatchDialog dialog(nullptr);
        dialog.show();
        QCOMPARE(Items(dialog.cboSeason), (QStringList{"Third", "Second", "Sample Season"}));
        QCOMPARE(dialog.cboSeason->currentData().toInt(), s3);
        QCOMPARE(dialog.cboSeason->itemData(1).toInt(), s2);
        // "Third" is selected as the newest season but has no teams.
        QCOMPARE(dialog.cboTeam1->count(), 0);

        dialog.cboSeason->setCurrentIndex(1);
        // "Crimson" stays first although it now comes after "Blue" in the alphabet: renaming a
        // team does not move it.
        QCOMPARE(Items(dialog.cboTeam1), (QStringList{"Crimson", "Blue", "Green"}));
        QCOMPARE(dialog.cboTeam1->itemData(0).toInt(), red);
        QCOMPARE(dialog.cboTeam2->currentText(), QStringLiteral("Blue"));
        // The stored matches still say "Red", while the team box above already says "Crimson".
        QCOMPARE(
            Rows(dialog.lstExistsMatch),
            (QStringList{"Green|Red|2025-02-01", "Blue|Green|2024-12-31", "Red|Blue|2025-01-09"}));

        // Back to the first season: everything follows it.
        dialog.cboSeason->setCurrentIndex(2);
        QCOMPARE(Items(dialog.cboTeam1), (QStringList{"Team A", "Team B"}));
        QCOMPARE(dialog.lstExistsMatch->topLevelItemCount(), 0);
        QCOMPARE(dialog.txtTeam1->toPlainText(), SamplePane(QStringLiteral("Team A")));
    }

    // Needs a stored match so that the menu can be opened on a row as well as without a selection.
    void contextMenu() {
        AddMatch(1, 1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"), QDate(2024, 5, 5));
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        dialog.tab->setCurrentIndex(1);

        QMenu* menu = ContextMenu(dialog, 0);
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions()) {
            // A disabled entry gets " (off)" added, so the one comparison below covers text, order
            // and whether the entry can be used.
            texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        }
        QCOMPARE(texts, (QStringList{"Report...", "Save to Text File...", "Save to Excel File...",
                                     "Remove"}));
        // Closed before the next request, so that the popup found then is the new menu and not
        // this one.
        menu->close();

        // It opens without a selection too; Remove then only reminds.
        dialog.lstExistsMatch->setCurrentItem(nullptr);
        menu = ContextMenu(dialog, -1);
        QVERIFY(menu);
        // The entry can be triggered without a selected match; the check happens when Remove runs,
        // and no question is asked before the reminder.
        Entry(menu, QStringLiteral("Remove"))->trigger();
        menu->close();
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Information);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Please select one game."));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 1);
    }

    // Both matches are recorded, so that the deletion has events and statistics to take along for
    // one match and to leave alone for the other.
    void removeMatch() {
        const int kept = AddMatch(1, 1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"),
                                  QDate(2024, 5, 5));
        const int gone = AddMatch(1, 2, QStringLiteral("Team B"), 1, QStringLiteral("Team A"),
                                  QDate(2024, 5, 6));
        Record(kept, 1, 2);
        Record(gone, 2, 1);
        // Twelve players in each of the two teams. Without this check the later comparison with 0
        // could pass on a match that never had statistics.
        QCOMPARE(StatsOf(gone), 24);

        OpenMatchDialog dialog(nullptr);
        dialog.show();
        dialog.tab->setCurrentIndex(1);

        // No keeps everything.
        Boxes::Answer(QMessageBox::No);
        // Row 0 is the match added last, the one held in "gone".
        QMenu* menu = ContextMenu(dialog, 0);
        Entry(menu, QStringLiteral("Remove"))->trigger();
        menu->close();
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Question);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Are you sure to delete the match?"));
        // No is the default, so pressing Enter without reading keeps the match.
        QCOMPARE(Boxes::Calls().at(0).defaultButton, QMessageBox::No);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 2);
        QCOMPARE(dialog.lstExistsMatch->topLevelItemCount(), 2);

        // Starts the count afresh, so that the 1 below means the question alone: a successful
        // removal shows no further box.
        Boxes::Reset();
        Boxes::Answer(QMessageBox::Yes);
        menu = ContextMenu(dialog, 0);
        Entry(menu, QStringLiteral("Remove"))->trigger();
        menu->close();
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 1);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM match WHERE matchid=?"), gone), 0);
        QCOMPARE(EventsOf(gone), 0);
        QCOMPARE(StatsOf(gone), 0);
        // The other match keeps its 2 events and 24 statistics rows, so the deletes go by match
        // id.
        QCOMPARE(EventsOf(kept), 2);
        QCOMPARE(StatsOf(kept), 24);
        QCOMPARE(Rows(dialog.lstExistsMatch), QStringList{"Team A|Team B|2024-05-05"});
    }

    // Each table has its own error text, so the message tells which step of the removal failed.
    void removeMatchAllOrNothing_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("error");
        QTest::newRow("events") << "event"
                                << "Error when delete event info.";
        QTest::newRow("statistics") << "playerstats"
                                    << "Error when delete playerstats info.";
    }

    // Makes one step of the removal fail and expects the steps before it to be undone.
    void removeMatchAllOrNothing() {
        QFETCH(QString, table);
        QFETCH(QString, error);
        const int matchId = AddMatch(1, 1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"),
                                     QDate(2024, 5, 5));
        // The trigger below fires for rows being deleted, so the tables must hold rows of this
        // match; with empty tables the removal would succeed.
        Record(matchId, 1, 2);
        // SQLite aborts any delete from the chosen table while this trigger exists. The table name
        // goes in through arg() because a name cannot be bound as a value.
        QVERIFY(Exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'kept'); END")
                         .arg(table)));

        OpenMatchDialog dialog(nullptr);
        dialog.show();
        dialog.tab->setCurrentIndex(1);
        Boxes::Answer(QMessageBox::Yes);
        QMenu* menu = ContextMenu(dialog, 0);
        Entry(menu, QStringLiteral("Remove"))->trigger();
        menu->close();

        // The question came first, so the error is the last box and not the first.
        QCOMPARE(Boxes::LastText(), error);
        QCOMPARE(Boxes::Calls().last().kind, MsgBox::Critical);
        // Rolled back: the match row deleted first is there again.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 1);
        QCOMPARE(EventsOf(matchId), 2);
        QCOMPARE(StatsOf(matchId), 24);
        QCOMPARE(dialog.lstExistsMatch->topLevelItemCount(), 1);
        // The connection is usable again afterwards.
        QVERIFY(Db::Transaction());
        // A transaction does not nest in SQLite: had the failed removal left its own open, the
        // begin before this line would fail. The rollback ends the test's own.
        QVERIFY(Db::Rollback());
    }

    // Removes two seasons in turn: first the sample season beside another that must stay whole,
    // then that last one.
    void removeSeason() {
        const int other = AddSeason(QStringLiteral("Other"));
        const int otherTeam1 = AddTeam(other, QStringLiteral("X"));
        const int otherTeam2 = AddTeam(other, QStringLiteral("Y"));
        // Team X gets the only player of this season and Y none, so recording its match gives a
        // single statistics row.
        AddPlayer(otherTeam1, QStringLiteral("1"), QStringLiteral("Xu"));
        const int otherMatch = AddMatch(other, otherTeam1, QStringLiteral("X"), otherTeam2,
                                        QStringLiteral("Y"), QDate(2024, 1, 1));
        Record(otherMatch, otherTeam1, otherTeam2);
        const int m1 = AddMatch(1, 1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"),
                                QDate(2024, 1, 2));
        const int m2 = AddMatch(1, 2, QStringLiteral("Team B"), 1, QStringLiteral("Team A"),
                                QDate(2024, 1, 3));
        Record(m1, 1, 2);
        Record(m2, 2, 1);

        OpenMatchDialog dialog(nullptr);
        dialog.show();
        // "Other" was added later and stands first, so the sample season is at index 1.
        dialog.cboSeason->setCurrentIndex(1);
        QCOMPARE(dialog.cboSeason->currentText(), QStringLiteral("Sample Season"));

        Boxes::Answer(QMessageBox::No);
        QTest::mouseClick(dialog.btnRemoveSeason, Qt::LeftButton);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Question);
        // The question names teams and matches, since far more than the season row goes.
        QCOMPARE(Boxes::LastText(),
                 QStringLiteral("All teams and matches of this season will be deleted. "
                                "Are you sure to delete it?"));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 2);

        Boxes::Reset();
        Boxes::Answer(QMessageBox::Yes);
        QTest::mouseClick(dialog.btnRemoveSeason, Qt::LeftButton);
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 1);
        // What is left belongs to "Other": teams X and Y, one player, one match, its 2 events and
        // 1 statistics row.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("team")), 2);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 2);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("playerstats")), 1);
        QCOMPARE(EventsOf(otherMatch), 2);
        // The dialog moves on to the remaining season by itself and refills teams and matches from
        // it.
        QCOMPARE(Items(dialog.cboSeason), QStringList{"Other"});
        QCOMPARE(Items(dialog.cboTeam1), (QStringList{"X", "Y"}));
        QCOMPARE(Rows(dialog.lstExistsMatch), QStringList{"X|Y|2024-01-01"});

        // Removing the last season empties everything.
        Boxes::Answer(QMessageBox::Yes);
        QTest::mouseClick(dialog.btnRemoveSeason, Qt::LeftButton);
        QCOMPARE(dialog.cboSeason->count(), 0);
        QCOMPARE(dialog.cboTeam1->count(), 0);
        QCOMPARE(dialog.cboTeam2->count(), 0);
        QCOMPARE(dialog.lstExistsMatch->topLevelItemCount(), 0);
        QVERIFY(dialog.txtTeam1->toPlainText().isEmpty());
        // Each table that holds data of a season must end up empty, so no rows stay behind that
        // belong to no season.
        for (const char* table : {"season", "team", "player", "match", "event", "playerstats"}) {
            QCOMPARE(TestEnv::RowCount(QLatin1String(table)), 0);
        }
        // Rules are shared and not owned by a season, so all 4 stay.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 4);
    }

    // One row for each table the removal touches, so that the failure is tried at every one of
    // them, whatever the order of the deletes.
    void removeSeasonAllOrNothing_data() {
        QTest::addColumn<QString>("table");
        QTest::newRow("match") << "match";
        QTest::newRow("event") << "event";
        QTest::newRow("playerstats") << "playerstats";
        QTest::newRow("player") << "player";
        QTest::newRow("team") << "team";
        QTest::newRow("season") << "season";
    }

    void removeSeasonAllOrNothing() {
        QFETCH(QString, table);
        const int matchId = AddMatch(1, 1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"),
                                     QDate(2024, 1, 2));
        // Gives event and playerstats rows to delete; the other four tables are already filled by
        // the sample data and the match above. Without rows the trigger would not fire.
        Record(matchId, 1, 2);
        QVERIFY(Exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'kept'); END")
                         .arg(table)));
        const QStringList tables{"season", "team", "player", "match", "event", "playerstats"};
        // Counted after all the setup, in the order of the list of tables, so that the two lists
        // can be compared as a whole.
        QList<int> before;
        for (const QString& name : tables) {
            before << TestEnv::RowCount(name);
        }

        OpenMatchDialog dialog(nullptr);
        dialog.show();
        Boxes::Answer(QMessageBox::Yes);
        QTest::mouseClick(dialog.btnRemoveSeason, Qt::LeftButton);

        // One text for all six tables, unlike the removal of a single match, which names the step.
        QCOMPARE(Boxes::LastText(), QStringLiteral("Error when delete season info."));
        QCOMPARE(Boxes::Calls().last().kind, MsgBox::Critical);
        QList<int> after;
        for (const QString& name : tables) {
            after << TestEnv::RowCount(name);
        }
        QCOMPARE(after, before);
        // The dialog still shows the season and its match, in line with the rows that were kept.
        QCOMPARE(Items(dialog.cboSeason), QStringList{"Sample Season"});
        QCOMPARE(dialog.lstExistsMatch->topLevelItemCount(), 1);
    }

    // While another transaction is open (the season editor's), a removal
    // writes nothing.
    void removeWhileTransactionOpen() {
        AddMatch(1, 1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"), QDate(2024, 1, 2));
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        // Stands in for the other transaction. SQLite allows one at a time on a connection, so the
        // removal cannot begin its own.
        QVERIFY(Db::Transaction());
        Boxes::Answer(QMessageBox::Yes);
        QTest::mouseClick(dialog.btnRemoveSeason, Qt::LeftButton);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Error when delete season info."));
        // Succeeds only while the transaction is still open, so it also shows that the removal did
        // not end one it had not begun.
        QVERIFY(Db::Rollback());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 1);
        QCOMPARE(dialog.cboSeason->count(), 1);
    }

    void newSeason_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }

    // The editor opens inside the click on New; the action set up with OnModal fills it in and
    // closes it with OK or Cancel.
    void newSeason() {
        QFETCH(bool, save);
        const int other = AddSeason(QStringLiteral("Other"));
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        // Moves away from the first entry. After Cancel the selection must still be here, which a
        // jump back to the top would reveal.
        dialog.cboSeason->setCurrentIndex(1);
        QCOMPARE(dialog.cboSeason->currentText(), QStringLiteral("Sample Season"));

        QString startName;
        // Set up before the click, which returns only after the editor has closed. The captured
        // locals are therefore still alive when the action runs.
        OnModal<SeasonConfigDialog>([&](SeasonConfigDialog* editor) {
            startName = editor->edtSeasonName->text();
            editor->edtSeasonName->setText(QStringLiteral("Spring Cup"));
            editor->btnAddTeam->click();
            editor->btnAddTeam->click();
            // Name and teams are entered in both cases, so Cancel has something to throw away.
            PressButton(editor->buttonBox, save ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        QTest::mouseClick(dialog.btnNewSeason, Qt::LeftButton);

        QCOMPARE(startName, QStringLiteral("New Season"));
        QCOMPARE(Boxes::Count(), 0);
        if (save) {
            QCOMPARE(Items(dialog.cboSeason),
                     (QStringList{"Spring Cup", "Other", "Sample Season"}));
            QCOMPARE(dialog.cboSeason->currentText(), QStringLiteral("Spring Cup"));
            // One team for each click on the add button, with the second one preselected on the
            // other side.
            QCOMPARE(dialog.cboTeam1->count(), 2);
            QCOMPARE(dialog.cboTeam2->currentIndex(), 1);
        } else {
            QCOMPARE(Items(dialog.cboSeason), (QStringList{"Other", "Sample Season"}));
            QCOMPARE(dialog.cboSeason->currentText(), QStringLiteral("Sample Season"));
            QCOMPARE(dialog.cboSeason->itemData(0).toInt(), other);
        }
        // The sample season and "Other" make 2; saving adds the third.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), save ? 3 : 2);
        // The editor's transaction is over either way.
        QVERIFY(Db::Transaction());
        QVERIFY(Db::Rollback());
    }

    // Renames the selected season and expects its place, its id and the selection to stay.
    void editSeason() {
        AddSeason(QStringLiteral("Other"));
        AddMatch(1, 1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"), QDate(2024, 4, 4));
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        dialog.cboSeason->setCurrentIndex(1);

        int editedSeason = 0;
        OnModal<SeasonConfigDialog>([&](SeasonConfigDialog* editor) {
            // Read from the editor itself, to show that it was opened for the selected season and
            // not for the first in the list.
            editedSeason = editor->GetSeasonId();
            editor->edtSeasonName->setText(QStringLiteral("Renamed"));
            PressButton(editor->buttonBox, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(dialog.btnEditSeason, Qt::LeftButton);

        QCOMPARE(editedSeason, 1);
        // "Renamed" stays second: a new name changes neither the id nor the place in the list.
        QCOMPARE(Items(dialog.cboSeason), (QStringList{"Other", "Renamed"}));
        QCOMPARE(dialog.cboSeason->currentText(), QStringLiteral("Renamed"));
        QCOMPARE(dialog.cboSeason->currentData().toInt(), 1);
        QCOMPARE(Items(dialog.cboTeam1), (QStringList{"Team A", "Team B"}));
        QCOMPARE(dialog.lstExistsMatch->topLevelItemCount(), 1);

        // Without seasons Edit does nothing.
        QVERIFY(Exec(QStringLiteral("DELETE FROM season")));
        // The seasons were deleted past the first dialog, which still lists them, so a new one is
        // built to start out empty.
        OpenMatchDialog empty(nullptr);
        empty.show();
        QTest::mouseClick(empty.btnEditSeason, Qt::LeftButton);
        // Lets the event loop run for a moment, so that an editor opened with a delay would be
        // seen by the loop below.
        QTest::qWait(50);
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget* widget : tops) {
            QVERIFY(!(qobject_cast<SeasonConfigDialog*>(widget) && widget->isVisible()));
        }
    }

    // Switches the language from the dialog's own box and checks that texts change, data stays and
    // the switch is carried out once.
    void languageChange() {
        Settings::SetScoreLinkMode(QStringLiteral("Vantor"));
        MatchController controller;
        OpenMatchDialog dialog(&controller);
        dialog.show();
        // Emitted by hand, so no device is needed; it puts the status label into its connected
        // state before the switch.
        emit controller.OnScoreLinkConnectionStateChanged(true);
        const QString seasonBefore = dialog.cboSeason->currentText();
        const QString paneBefore = dialog.txtTeam1->toPlainText();

        // What one language switch sends, for comparison.
        LanguageEvents reference;
        // Measures instead of assuming a number: how many events one switch sends to the
        // application object is taken from a direct call to SetLanguage().
        qApp->installEventFilter(&reference);
        Application::Instance()->SetLanguage(Application::SimplifiedChinese);
        qApp->removeEventFilter(&reference);
        // Back to English after the filter is removed, so this second switch is not part of the
        // reference count.
        Application::Instance()->SetLanguage(Application::English);
        const int perSwitch = reference.count;
        QVERIFY(perSwitch > 0);

        LanguageEvents events;
        qApp->installEventFilter(&events);
        dialog.cboLanguage->setFocus();
        // One step down from English, at index 0, selects simplified Chinese at index 1.
        QTest::keyClick(dialog.cboLanguage, Qt::Key_Down);
        qApp->removeEventFilter(&events);

        QCOMPARE(Application::Instance()->GetLanguage(), int(Application::SimplifiedChinese));
        QCOMPARE(Application::ReadStoredLanguage(), int(Application::SimplifiedChinese));
        // A handler that set the language twice, for example again while the texts are being
        // renewed, would give a higher count than the reference.
        QCOMPARE(events.count, perSwitch);
        QCOMPARE(dialog.cboLanguage->currentIndex(), 1);
        QCOMPARE(dialog.cboLanguage->count(), 3);
        QVERIFY(dialog.windowTitle().contains(QStringLiteral("0.06")));
        QCOMPARE(dialog.lblCopyright->text(), Application::Instance()->GetAboutInfo().rights);
        // Data shown stays, its labels in the new language; the link labels
        // are shown again.
        QCOMPARE(dialog.cboSeason->currentText(), seasonBefore);
        // The headings must differ now. The part from the fifth line on, the players, is compared
        // in the next check and must be the same as before.
        QVERIFY(dialog.txtTeam1->toPlainText() != paneBefore);
        QVERIFY(dialog.txtTeam1->toPlainText().endsWith(paneBefore.section(QLatin1Char('\n'), 4)));
        QCOMPARE(dialog.lbl_scorelinkmode->text(), QStringLiteral("Vantor"));
        // Still the blue of a connected link: renewing the texts must not put the label back to
        // its initial state.
        QCOMPARE(dialog.lbl_scorelinkstatus->styleSheet(),
                 QStringLiteral("color: rgb(0 , 0, 255);"));

        // The choice holds for the next dialog.
        OpenMatchDialog next(nullptr);
        QCOMPARE(next.cboLanguage->currentIndex(), 1);
    }

    // The team panes speak the chosen language, whether the dialog opens in
    // it or the operator switches to it.
    void teamPaneLanguage_data() {
        // The start of the pane is the same whether the language was set beforehand or switched
        // to, so both cases share one expected text.
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("head");
        const QString cn = QStringLiteral("球队：Team A\n领队：\n教练：\n球员：\n");
        const QString tw = QStringLiteral("球隊：Team A\n領隊：\n教練：\n球員：\n");
        QTest::newRow("simplified, at start") << int(Application::SimplifiedChinese) << false << cn;
        QTest::newRow("traditional, at start")
            << int(Application::TraditionalChinese) << false << tw;
        QTest::newRow("simplified, switched") << int(Application::SimplifiedChinese) << true << cn;
        QTest::newRow("traditional, switched")
            << int(Application::TraditionalChinese) << true << tw;
    }

    // Checks the panes in the new language and again after going back to English, where the text
    // must be exactly the first one.
    void teamPaneLanguage() {
        QFETCH(int, language);
        QFETCH(bool, switched);
        QFETCH(QString, head);
        // Set before the dialog is built, so that the texts come from its construction and not
        // from a change event.
        if (!switched) {
            Application::Instance()->SetLanguage(language);
        }
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        if (switched) {
            dialog.cboLanguage->setFocus();
            // One key press moves one language on, so the language's number is also the number of
            // presses: 1 for simplified, 2 for traditional Chinese, which passes through
            // simplified on the way.
            for (int i = 0; i < language; ++i) {
                QTest::keyClick(dialog.cboLanguage, Qt::Key_Down);
            }
            QCOMPARE(Application::Instance()->GetLanguage(), language);
        }
        // Drops the four English heading lines; the player lines are data and the same in all
        // languages.
        const QString lines = SamplePane(QStringLiteral("Team A")).section(QLatin1Char('\n'), 4);
        QCOMPARE(dialog.txtTeam1->toPlainText(), head + lines);
        QCOMPARE(dialog.txtTeam2->toPlainText().section(QLatin1Char('\n'), 1, 3),
                 head.section(QLatin1Char('\n'), 1, 3));

        // And back.
        dialog.cboLanguage->setFocus();
        for (int i = 0; i < language; ++i) {
            QTest::keyClick(dialog.cboLanguage, Qt::Key_Up);
        }
        QCOMPARE(dialog.txtTeam1->toPlainText(), SamplePane(QStringLiteral("Team A")));
    }

    // The stored mode is shown if it is exactly one of the known names. An unknown, empty or
    // differently written value, "vantor" for instance, counts as "None".
    void scoreLinkMode_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << "None"
                              << "None";
        QTest::newRow("vantor") << "Vantor"
                                << "Vantor";
        QTest::newRow("rask") << "Rask"
                              << "Rask";
        QTest::newRow("unknown") << "Serial"
                                 << "None";
        QTest::newRow("empty") << ""
                               << "None";
        // Not a known name, so the text from the settings never reaches the label.
        QTest::newRow("markup") << "<b>Rask</b>"
                                << "None";
        QTest::newRow("case") << "vantor"
                              << "None";
    }

    void scoreLinkMode() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Stored before the controller and the dialog are built, since both come up with the
        // setting already in place.
        Settings::SetScoreLinkMode(stored);
        MatchController controller;
        OpenMatchDialog dialog(&controller);
        dialog.show();
        QCOMPARE(dialog.groupbox_scorelink->title(), QStringLiteral("Score Link"));
        QCOMPARE(dialog.label->text(), QStringLiteral("Score Link:"));
        QCOMPARE(dialog.lbl_scorelinkmode->text(), shown);
        // With plain text a label shows tags as characters and does not format them.
        QCOMPARE(dialog.lbl_scorelinkmode->textFormat(), Qt::PlainText);
        // A dash without colour stands until the controller has reported a state; "Disconnected"
        // would claim a report that never came.
        QCOMPARE(dialog.lbl_scorelinkstatus->text(), QStringLiteral("-"));
        QVERIFY(dialog.lbl_scorelinkstatus->styleSheet().isEmpty());
    }

    // The status label follows the controller's signal: blue when connected, red when not. No mode
    // is set and no device is involved.
    void scoreLinkState() {
        MatchController controller;
        OpenMatchDialog dialog(&controller);
        dialog.show();
        emit controller.OnScoreLinkConnectionStateChanged(true);
        QCOMPARE(dialog.lbl_scorelinkstatus->text(), QStringLiteral("Connected"));
        // The style sheet is compared letter by letter, including the space before the first
        // comma, so even a change in spacing makes the test fail.
        QCOMPARE(dialog.lbl_scorelinkstatus->styleSheet(),
                 QStringLiteral("color: rgb(0 , 0, 255);"));
        // The second report must replace text and colour together.
        emit controller.OnScoreLinkConnectionStateChanged(false);
        QCOMPARE(dialog.lbl_scorelinkstatus->text(), QStringLiteral("Disconnected"));
        QCOMPARE(dialog.lbl_scorelinkstatus->styleSheet(),
                 QStringLiteral("color: rgb(255, 0, 0);"));
        QCOMPARE(dialog.lbl_scorelinktype_2->text(), QStringLiteral("Connection:"));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// .moc file has to be included after it.
QUORRAL_TEST_CLASS(TestOpenMatchDialog)
#include "tst_openmatchdialog.moc"
