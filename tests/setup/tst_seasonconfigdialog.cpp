/*
 * Runs the season editor through whole sessions. Building the dialog begins a transaction; adding,
 * removing and switching records write to the database at once, OK commits, and Cancel, Escape or
 * destruction roll back. RowCounts() sees pending rows too, so it shows the writes during a
 * session and kFresh after a rollback. Several tests run once for teams and once for players, with
 * a flag that picks list, name field and table. Failures are provoked in the database itself, by
 * renamed tables, deleted rows, a trigger or another connection's lock. Answers to boxes and file
 * dialogs have to be queued before the click that needs them.
 */
#include "modalhelper.h"
#include "quorraltest.h"

#include "core/db.h"
#include "core/playerinfo.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"
#include "setup/ruleconfigdialog.h"
#include "setup/rulenameinputdialog.h"
#include "setup/seasonconfigdialog.h"

#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <memory>

namespace {
// Works on the default connection, which the dialog uses too, so a statement run while the dialog
// is open becomes part of its transaction.
bool Exec(const QString& statement) {
    QSqlQuery query;
    return query.exec(statement);
}

// Gives the texts in row order, so one comparison covers count, order and wording.
QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

// Four table sizes compared as one value, so a check on one table also catches rows that came or
// went in another.
struct Counts {
    // The braces in the tests follow this order: {2, 3, 26, 4} is 2 seasons, 3 teams, 26 players
    // and 4 rules.
    int seasons, teams, players, rules;
    bool operator==(const Counts& o) const {
        return seasons == o.seasons && teams == o.teams && players == o.players && rules == o.rules;
    }
};

// The struct is filled by position, so the calls have to keep the order of its fields.
Counts RowCounts() {
    return {TestEnv::RowCount(QStringLiteral("season")), TestEnv::RowCount(QStringLiteral("team")),
            TestEnv::RowCount(QStringLiteral("player")), TestEnv::RowCount(QStringLiteral("rule"))};
}

// Qt Test releases the text with delete[], so it needs a copy from qstrdup(). The byte array
// behind constData() is a temporary that is gone once the statement ends.
char* ToString(const Counts& c) {
    return qstrdup(QStringLiteral("seasons %1 teams %2 players %3 rules %4")
                       .arg(c.seasons)
                       .arg(c.teams)
                       .arg(c.players)
                       .arg(c.rules)
                       .toUtf8()
                       .constData());
}

// The contents right after init(): the sample season, its two teams of twelve players each, and
// the four preset rules. A session that is rolled back has to end here again.
const Counts kFresh{1, 2, 24, 4};

// Stands for a Chinese catalogue: it names the default rule "CBA".
class RuleNameTranslator : public QTranslator {
public:
    // No catalogue is loaded, so the base class would call itself empty, and installTranslator()
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
    // A null string means that this translator has no entry, so other texts fall through and keep
    // their English wording. Context and source both have to match.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "SeasonConfigDialog") == 0 && qstrcmp(source, "RULENAME") == 0) {
            return QStringLiteral("CBA");
        }
        return QString();
    }
};

// Goes through the button box and not through accept(), so the connection from button to dialog is
// tested as well. The dialog may stay open when a save is refused, so callers check its visibility
// or result.
void Ok(SeasonConfigDialog& dialog) {
    PressButton(dialog.buttonBox, QDialogButtonBox::Ok);
}

// The counterpart of Ok(): it ends the session by the button, while escapeRollsBack() covers the
// key.
void Cancel(SeasonConfigDialog& dialog) {
    PressButton(dialog.buttonBox, QDialogButtonBox::Cancel);
}

// Moves a list to the given row as the operator does: a click on the row, or
// the arrow keys from the current one.
void MoveTo(QListWidget* list, int row, bool byKey) {
    if (byKey) {
        list->setFocus();
        const Qt::Key key = row > list->currentRow() ? Qt::Key_Down : Qt::Key_Up;
        // The distance is worked out once, before the first key. Reading it again on each pass
        // would stop the loop early, because the current row moves along with the keys. From row 0
        // to row 1 it is one press of Down.
        for (int i = qAbs(row - list->currentRow()); i > 0; --i) {
            QTest::keyClick(list, key);
        }
    } else {
        QListWidgetItem* item = list->item(row);
        // An item outside the visible part has its rectangle outside the viewport, where a click
        // would miss it.
        list->scrollToItem(item);
        // Sent to the viewport and not to the list, since visualItemRect() is in viewport
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    // Let whatever the view queued after the event run.
    QCoreApplication::processEvents();
}

// Types into a line edit, replacing its text.
void TypeInto(QLineEdit* edit, const QString& text) {
    // Key events need the field to have the focus as it would for an operator; blankNamesRefused()
    // also depends on where the focus was.
    edit->setFocus();
    edit->selectAll();
    // Delete is a step of its own because keyClicks() sends nothing for an empty text, and the old
    // text would then stay.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The highlight is kept apart from currentRow(): Qt holds the selection and the current item
// separately, so after a refused move one can be right and the other wrong.
QList<int> SelectedRows(const QListWidget* list) {
    QList<int> rows;
    for (const QListWidgetItem* item : list->selectedItems()) {
        rows << list->row(item);
    }
    return rows;
}
} // namespace

namespace QTest {
// Lets QCOMPARE print both sets of numbers when they differ. It has to stand before the first
// comparison of Counts, since a template may not be specialised after it has been used.
template <> char* toString(const Counts& c) {
    return ToString(c);
}
} // namespace QTest

class TestSeasonConfigDialog : public QObject {
    Q_OBJECT
private slots:
    // The ids used as literals below depend on this new start: season 1, teams 1 and 2, rules 1 to
    // 4. Player ids alternate between the teams, so players 1 and 3 are the first two of Team A,
    // and player 2 is the first of Team B.
    void init() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
        FileDialogs::Reset();
    }

    // Runs after a failed test as well, so the next init() does not clear the directory under an
    // open connection.
    void cleanup() { TestEnv::CloseDatabase(); }

    // The season row is there as soon as the dialog is built. Cancel therefore has to take back a
    // season, a team and two players, from {2, 3, 26, 4} to {1, 2, 24, 4}.
    void newSeasonCancelledLeavesNothing() {
        {
            // -1 asks for a new season; the id of a stored season opens that one for editing.
            SeasonConfigDialog dialog(nullptr, -1);
            dialog.show();
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Season Configure..."));
            QCOMPARE(dialog.edtSeasonName->text(), QStringLiteral("New Season"));
            QCOMPARE(dialog.lstTeams->count(), 0);
            dialog.btnAddTeam->click();
            dialog.btnAddPlayer->click();
            dialog.btnAddPlayer->click();
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            QCOMPARE(RowCounts(), (Counts{2, 3, 26, 4}));
            Cancel(dialog);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(RowCounts(), kFresh);
        }
        QCOMPARE(Boxes::Count(), 0);
        // No transaction is left open.
        QVERIFY(Db::Transaction());
        // SQLite does not nest transactions, so the begin above could not have worked with the
        // dialog's still open. This ends the one begun for the check.
        QVERIFY(Db::Rollback());
    }

    // Nothing is saved by hand here. Adding the second player moves off the first and stores its
    // number 9, while the season and the last shown player are still in the fields when OK is
    // pressed.
    void newSeasonAcceptedIsKept() {
        int seasonId = -1;
        {
            SeasonConfigDialog dialog(nullptr, -1);
            dialog.show();
            dialog.edtSeasonName->setText(QStringLiteral("Spring Cup"));
            dialog.cboRules->setCurrentIndex(2);
            dialog.btnAddTeam->click();
            dialog.edtTeamName->setText(QStringLiteral("Tigers"));
            dialog.edtTeamCoach->setText(QStringLiteral("Wu"));
            dialog.btnAddPlayer->click();
            dialog.edtPlayerNumber->setText(QStringLiteral("9"));
            dialog.btnAddPlayer->click();
            Ok(dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(!dialog.isVisible());
            // Taken while the dialog exists. The checks after this block run once it is destroyed,
            // so they depend on the database alone.
            seasonId = dialog.GetSeasonId();
            QCOMPARE(dialog.GetSeasonInfo().GetSeasonName(), QStringLiteral("Spring Cup"));
        }
        QCOMPARE(Boxes::Count(), 0);
        // The sample season has id 1, so the next one gets 2.
        QCOMPARE(seasonId, 2);

        // Kept over a new connection: committed, not just pending.
        TestEnv::CloseDatabase();
        QVERIFY(Db::Initialize());
        QCOMPARE(RowCounts(), (Counts{2, 3, 26, 4}));
        SeasonInfo season;
        QVERIFY(SeasonInfo::Load(seasonId, &season));
        QCOMPARE(season.GetSeasonName(), QStringLiteral("Spring Cup"));
        // Combo row 2 is NBA, whose id is 3: the season stores the rule's id and not its row.
        QCOMPARE(season.GetRuleId(), 3);
        QList<TeamInfo> teams;
        QVERIFY(TeamInfo::LoadAll(seasonId, &teams));
        QCOMPARE(teams.size(), 1);
        QCOMPARE(teams.at(0).GetTeamName(), QStringLiteral("Tigers"));
        QCOMPARE(teams.at(0).GetCoach(), QStringLiteral("Wu"));
        QList<PlayerInfo> players;
        QVERIFY(PlayerInfo::LoadAll(teams.at(0).GetTeamId(), &players));
        QCOMPARE(players.size(), 2);
        QCOMPARE(players.at(0).GetPlayerNumber(), QStringLiteral("9"));
        QCOMPARE(players.at(0).GetPlayerName(), QStringLiteral("Player"));
        // The second player was added and never edited, so it keeps an empty number, which OK
        // accepts.
        QCOMPARE(players.at(1).GetPlayerNumber(), QString());
    }

    // The preferred rule is looked up by name, and the first rule left in the table is the
    // fallback. With FIBA deleted, English gets FIBA 3V3; with CBA deleted, Chinese gets FIBA.
    void defaultRule_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English: first rule") << false << ""
                                             << "FIBA";
        QTest::newRow("English, FIBA gone") << false << "FIBA"
                                            << "FIBA 3V3";
        QTest::newRow("Chinese: CBA") << true << ""
                                      << "CBA";
        QTest::newRow("Chinese, CBA gone") << true << "CBA"
                                           << "FIBA";
    }

    void defaultRule() {
        QFETCH(bool, chinese);
        QFETCH(QString, removed);
        QFETCH(QString, expected);
        if (!removed.isEmpty()) {
            RuleInfo rule;
            QVERIFY(RuleInfo::LoadByName(removed, &rule));
            // This works for FIBA although the sample season plays it: refusing a rule in use is
            // up to the rule editor and not to this call.
            QVERIFY(RuleInfo::Delete(rule.GetRuleId()));
        }
        RuleNameTranslator translator;
        if (chinese) {
            QCoreApplication::installTranslator(&translator);
        }
        SeasonConfigDialog dialog(nullptr, -1);
        // The rule is chosen in the constructor, so the translator is no longer needed. It is
        // removed before the first check because a failing check returns at once, and in the
        // English rows, where nothing was installed, the call does nothing.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog.cboRules->currentText(), expected);
        SeasonInfo season;
        // The pending season already carries the rule before OK, so the stored id is checked as
        // well as the displayed name.
        QVERIFY(SeasonInfo::Load(dialog.GetSeasonId(), &season));
        RuleInfo rule;
        QVERIFY(RuleInfo::Load(season.GetRuleId(), &rule));
        QCOMPARE(rule.GetRuleName(), expected);
        QCOMPARE(Boxes::Count(), 0);
    }

    void noRuleLeavesOnlyCancel() {
        // With no rule to give it, the new season is not set up: the name field stays blank
        // instead of showing the default. OK then reports an error and leaves the dialog open, and
        // Cancel is used to get out.
        QVERIFY(Exec(QStringLiteral("DELETE FROM rule")));
        SeasonConfigDialog dialog(nullptr, -1);
        dialog.show();
        QCOMPARE(Boxes::LastText(), QStringLiteral("Please create a rule."));
        QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Critical);
        QCOMPARE(dialog.edtSeasonName->text(), QString());
        QCOMPARE(dialog.cboRules->count(), 0);
        Ok(dialog);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Error when update season info."));
        QVERIFY(dialog.isVisible());
        Cancel(dialog);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 1);
    }

    // Follows one player and one team through load, edit, switch and save. A loaded player is
    // listed as its number in brackets, its name and a star for a starter, while edits change the
    // item in ways of their own.
    void listTexts() {
        // The sample's first player becomes starter number 7 named Li.
        PlayerInfo li;
        // Stored before the dialog is built, so the list makes its first item from the changed
        // record.
        QVERIFY(PlayerInfo::Load(1, &li));
        li.SetPlayerNumber(QStringLiteral("7"));
        li.SetPlayerName(QStringLiteral("Li"));
        li.SetStartingPlayer(true);
        QVERIFY(li.Update());

        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        QCOMPARE(dialog.edtSeasonName->text(), QStringLiteral("Sample Season"));
        QCOMPARE(dialog.cboRules->currentText(), QStringLiteral("FIBA"));
        QCOMPARE(ListTexts(dialog.lstTeams), QStringList({"Team A", "Team B"}));
        QCOMPARE(dialog.lstTeams->currentRow(), 0);
        QCOMPARE(dialog.edtTeamName->text(), QStringLiteral("Team A"));
        QCOMPARE(dialog.lstPlayers->count(), 12);
        QCOMPARE(dialog.lstPlayers->currentRow(), 0);
        QCOMPARE(dialog.lstPlayers->item(0)->text(), QStringLiteral("[7] Li *"));
        QCOMPARE(dialog.lstPlayers->item(1)->text(), QStringLiteral("[2] Player 2"));
        QCOMPARE(dialog.edtPlayerNumber->text(), QStringLiteral("7"));
        QCOMPARE(dialog.edtPlayerName->text(), QStringLiteral("Li"));
        QVERIFY(dialog.chkStartingPlayer->isChecked());

        // Number edits never change the item; letters do not get in.
        dialog.edtPlayerNumber->clear();
        // Typed key by key because letters are stopped on input: of 1a2b the digits stay, which
        // gives 12.
        QTest::keyClicks(dialog.edtPlayerNumber, QStringLiteral("1a2b"));
        QCOMPARE(dialog.edtPlayerNumber->text(), QStringLiteral("12"));
        QCOMPARE(dialog.lstPlayers->item(0)->text(), QStringLiteral("[7] Li *"));

        dialog.edtPlayerName->setText(QStringLiteral("Lin"));
        // The bare name replaces the whole loaded text, number and star included.
        QCOMPARE(dialog.lstPlayers->item(0)->text(), QStringLiteral("Lin"));
        dialog.chkStartingPlayer->click();
        QCOMPARE(dialog.lstPlayers->item(0)->text(), QStringLiteral("Li"));
        dialog.chkStartingPlayer->click();
        QCOMPARE(dialog.lstPlayers->item(0)->text(), QStringLiteral("Li *"));

        dialog.edtTeamName->setText(QStringLiteral("Dragons"));
        QCOMPARE(dialog.lstTeams->item(0)->text(), QStringLiteral("Dragons"));

        // Switching stores the edited records.
        dialog.lstPlayers->setCurrentRow(1);
        // The same object is filled again further down, each time by a new load, so no check reads
        // an old value.
        PlayerInfo stored;
        QVERIFY(PlayerInfo::Load(1, &stored));
        QCOMPARE(stored.GetPlayerName(), QStringLiteral("Lin"));
        QCOMPARE(stored.GetPlayerNumber(), QStringLiteral("12"));
        // Two clicks have brought the check box back to where it began, so the player is still a
        // starter.
        QVERIFY(stored.GetStartingPlayer());
        // One switch does two jobs: it stores Team A under its new name, then loads Team B with
        // its own player list, starting at the top.
        dialog.lstTeams->setCurrentRow(1);
        QCOMPARE(dialog.edtTeamName->text(), QStringLiteral("Team B"));
        QCOMPARE(dialog.lstPlayers->item(0)->text(), QStringLiteral("[1] Player 1"));
        TeamInfo team;
        QVERIFY(TeamInfo::Load(1, &team));
        QCOMPARE(team.GetTeamName(), QStringLiteral("Dragons"));
        QCOMPARE(Boxes::Count(), 0);

        // A number may be left empty; a name holding "%1" stays as typed.
        dialog.edtPlayerNumber->clear();
        // Team B is shown now, so this edits the player with id 2. %1 is the placeholder of
        // QString::arg(), and a name put in by one arg() call could be taken for a placeholder by
        // the next.
        dialog.edtPlayerName->setText(QStringLiteral("100%1"));
        Ok(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(PlayerInfo::Load(2, &stored));
        QCOMPARE(stored.GetPlayerNumber(), QString());
        QCOMPARE(stored.GetPlayerName(), QStringLiteral("100%1"));
    }

    void failedSaveMovesSelectionBack_data() {
        QTest::addColumn<bool>("team");
        QTest::newRow("team") << true;
        QTest::newRow("player") << false;
    }

    void failedSaveMovesSelectionBack() {
        QFETCH(bool, team);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        QListWidget* list = team ? dialog.lstTeams : dialog.lstPlayers;
        QLineEdit* name = team ? dialog.edtTeamName : dialog.edtPlayerName;
        const QString table = team ? QStringLiteral("team") : QStringLiteral("player");
        name->setText(QStringLiteral("Edited"));
        // Both %1 marks get the table name. SQLite allows this rename inside the dialog's open
        // transaction, and it keeps the rows, so the table can be put back below.
        QVERIFY(Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_away").arg(table)));

        // The edited record is saved as part of this move. As the save fails, row 1 must not stay
        // current, or the fields would belong to another record than the list shows.
        list->setCurrentRow(1);
        QCOMPARE(Boxes::LastText(), team ? QStringLiteral("Error when update team info.")
                                         : QStringLiteral("Error when update player info."));
        QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Critical);
        // List, fields and record still agree on the record being edited.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Edited"));
        QCOMPARE(name->text(), QStringLiteral("Edited"));

        QVERIFY(Exec(QStringLiteral("ALTER TABLE %1_away RENAME TO %1").arg(table)));
        Boxes::Reset();
        // The same move with the table back: it stores the edit, which shows that the failure did
        // not lose it, and raises no box.
        list->setCurrentRow(1);
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(list->currentRow(), 1);
        if (team) {
            TeamInfo stored;
            QVERIFY(TeamInfo::Load(1, &stored));
            QCOMPARE(stored.GetTeamName(), QStringLiteral("Edited"));
        } else {
            PlayerInfo stored;
            QVERIFY(PlayerInfo::Load(1, &stored));
            QCOMPARE(stored.GetPlayerName(), QStringLiteral("Edited"));
        }
    }

    // A save that fails as the operator moves to another row (a locked file,
    // a full disk: here a trigger that refuses one update) leaves highlight,
    // current row, fields and record on the record being edited.
    void failedSaveKeepsSelectionTogether_data() {
        QTest::addColumn<bool>("team");
        // A click and an arrow key reach the view through separate event handlers, so both ways
        // are tried.
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("remove");
        // Two lists, two ways of moving and two follow-ups give eight rows. addRow() formats the
        // name, so a failure tells which combination it was.
        for (bool team : {true, false}) {
            for (bool byKey : {false, true}) {
                for (bool remove : {false, true}) {
                    QTest::addRow("%s, %s, then %s", team ? "team" : "player",
                                  byKey ? "arrow key" : "click", remove ? "remove" : "retry")
                        << team << byKey << remove;
                }
            }
        }
    }

    // failedSaveMovesSelectionBack() calls setCurrentRow(); this test sends input events instead.
    // The view then applies its own selection as well, which could leave row 1 highlighted while
    // the fields still hold row 0. A removal would then take the wrong record, so the remove rows
    // check by id which one is gone.
    void failedSaveKeepsSelectionTogether() {
        QFETCH(bool, team);
        QFETCH(bool, byKey);
        QFETCH(bool, remove);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        // The clicks are aimed at item rectangles, which depend on the layout of a window that is
        // really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget* list = team ? dialog.lstTeams : dialog.lstPlayers;
        QLineEdit* name = team ? dialog.edtTeamName : dialog.edtPlayerName;
        const QString table = team ? QStringLiteral("team") : QStringLiteral("player");
        // Ids are noted now because the rows shift once an item is removed.
        const int editedId = list->item(0)->data(Qt::UserRole).toInt();
        const int otherId = list->item(1)->data(Qt::UserRole).toInt();
        TypeInto(name, QStringLiteral("Edited"));
        // Refuses updates of the edited record and nothing else, so loading, deleting and other
        // rows go on working. For the first team the condition reads OLD.teamid=1. A TEMP trigger
        // belongs to this connection and is not written to the database file.
        QVERIFY(Exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON %1 "
                                    "WHEN OLD.%1id=%2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(table)
                         .arg(editedId)));

        MoveTo(list, 1, byKey);
        // The database's own warning, then the editor's error: once each.
        QCOMPARE(Boxes::Count(), 2);
        // The text given to RAISE comes back in the warning, which proves that the trigger and no
        // other error stopped the save.
        QVERIFY(Boxes::Calls().at(0).text.startsWith(QStringLiteral("Database error: refused")));
        QCOMPARE(Boxes::LastText(), team ? QStringLiteral("Error when update team info.")
                                         : QStringLiteral("Error when update player info."));
        QCOMPARE(list->currentRow(), 0);
        // currentRow() alone would pass with the wrong row highlighted.
        QCOMPARE(SelectedRows(list), QList<int>{0});
        QCOMPARE(list->item(0)->text(), QStringLiteral("Edited"));
        QCOMPARE(name->text(), QStringLiteral("Edited"));

        if (remove) {
            // The button takes the highlighted row, which is the edited one.
            Boxes::Answer(QMessageBox::Yes);
            QPushButton* button = team ? dialog.btnRemoveTeam : dialog.btnRemovePlayer;
            QTest::mouseClick(button, Qt::LeftButton);
            // Two boxes from the failed save and one question. The trigger is still in place, so a
            // removal that first tried to store the record would have raised more.
            QCOMPARE(Boxes::Count(), 3);
            if (team) {
                TeamInfo stored;
                QVERIFY(!TeamInfo::Load(editedId, &stored));
                QVERIFY(TeamInfo::Load(otherId, &stored));
                // The team takes its twelve players along, which leaves 12 of 24.
                QCOMPARE(RowCounts(), (Counts{1, 1, 12, 4}));
            } else {
                PlayerInfo stored;
                QVERIFY(!PlayerInfo::Load(editedId, &stored));
                QVERIFY(PlayerInfo::Load(otherId, &stored));
                QCOMPARE(RowCounts(), (Counts{1, 2, 23, 4}));
            }
            // The other record has moved up, so it is recognised by its id and not by its row.
            // Current row and highlight have to agree on it.
            QCOMPARE(list->item(list->currentRow())->data(Qt::UserRole).toInt(), otherId);
            QCOMPARE(SelectedRows(list), QList<int>{list->currentRow()});
            return;
        }

        // Once the database takes it again, the same move stores and moves.
        QVERIFY(Exec(QStringLiteral("DROP TRIGGER refuse")));
        Boxes::Reset();
        MoveTo(list, 1, byKey);
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(list->currentRow(), 1);
        // The highlight has to follow a move that succeeds just as it stays behind on one that
        // fails.
        QCOMPARE(SelectedRows(list), QList<int>{1});
        if (team) {
            TeamInfo stored;
            QVERIFY(TeamInfo::Load(editedId, &stored));
            QCOMPARE(stored.GetTeamName(), QStringLiteral("Edited"));
            QCOMPARE(dialog.edtTeamName->text(), QStringLiteral("Team B"));
        } else {
            PlayerInfo stored;
            QVERIFY(PlayerInfo::Load(editedId, &stored));
            QCOMPARE(stored.GetPlayerName(), QStringLiteral("Edited"));
            // The expected name is read from the database, as this test did not set it.
            QVERIFY(PlayerInfo::Load(otherId, &stored));
            QCOMPARE(dialog.edtPlayerName->text(), stored.GetPlayerName());
        }
    }

    // Names are stored without their surrounding blanks; a season or team
    // left without a name is refused and its field keeps the focus.
    void blankNamesRefused_data() {
        QTest::addColumn<bool>("team");
        QTest::addColumn<QString>("blank");
        QTest::newRow("season, empty") << false << "";
        QTest::newRow("season, two blanks") << false << "  ";
        QTest::newRow("team, empty") << true << "";
        // A tab counts as blank too, so comparing with spaces alone would not be enough.
        QTest::newRow("team, blanks and a tab") << true << " \t ";
    }

    void blankNamesRefused() {
        QFETCH(bool, team);
        QFETCH(QString, blank);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        dialog.activateWindow();
        // hasFocus() is true only in an active window, so without this wait the focus checks below
        // would fail.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* edit = team ? dialog.edtTeamName : dialog.edtSeasonName;
        const QString refusal = team ? QStringLiteral("Please enter the team name.")
                                     : QStringLiteral("Please enter the season name.");
        TypeInto(edit, blank);
        if (team) {
            // Moving to the other team is refused like any failed save.
            MoveTo(dialog.lstTeams, 1, false);
            QCOMPARE(Boxes::Count(), 1);
            // A warning and not the critical box of a failed update: the name is refused before
            // the database is asked to store it.
            QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
            QCOMPARE(Boxes::LastText(), refusal);
            QCOMPARE(dialog.lstTeams->currentRow(), 0);
            QCOMPARE(SelectedRows(dialog.lstTeams), QList<int>{0});
            QVERIFY(edit->hasFocus());
            Boxes::Reset();
        }
        // Typing left the focus in the edit. It has to be moved away first, or finding it there
        // after OK would prove nothing.
        dialog.buttonBox->setFocus();
        Ok(dialog);
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
        QCOMPARE(Boxes::LastText(), refusal);
        QVERIFY(dialog.isVisible());
        QVERIFY(edit->hasFocus());
        QCOMPARE(RowCounts(), kFresh);

        // The way out of the refusal: in the same dialog, a name with blanks around it is accepted
        // and stored trimmed, and so is the player's name.
        TypeInto(edit, QStringLiteral("  Tigers "));
        TypeInto(dialog.edtPlayerName, QStringLiteral("  Li "));
        Boxes::Reset();
        Ok(dialog);
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (team) {
            TeamInfo stored;
            QVERIFY(TeamInfo::Load(1, &stored));
            QCOMPARE(stored.GetTeamName(), QStringLiteral("Tigers"));
        } else {
            SeasonInfo stored;
            QVERIFY(SeasonInfo::Load(1, &stored));
            QCOMPARE(stored.GetSeasonName(), QStringLiteral("Tigers"));
        }
        PlayerInfo player;
        QVERIFY(PlayerInfo::Load(1, &player));
        QCOMPARE(player.GetPlayerName(), QStringLiteral("Li"));
    }

    void failedLoadEmptiesFields_data() {
        QTest::addColumn<bool>("team");
        QTest::newRow("team") << true;
        QTest::newRow("player") << false;
    }

    void failedLoadEmptiesFields() {
        QFETCH(bool, team);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        // Row 1 vanishes behind the dialog's back.
        if (team) {
            // The list still holds the item while its row is gone. Team A can be stored on the way
            // out, so the failure comes from loading team 2 and not from saving.
            QVERIFY(Exec(QStringLiteral("DELETE FROM team WHERE teamid=2")));
            dialog.lstTeams->setCurrentRow(1);
            QCOMPARE(Boxes::LastText(), QStringLiteral("Error when load team info."));
            QCOMPARE(dialog.edtTeamName->text(), QString());
            // The players of the team that was left must not stay listed under one that could not
            // be loaded.
            QCOMPARE(dialog.lstPlayers->count(), 0);
            // Nothing is edited: adding a player has no team to go to.
            dialog.btnAddPlayer->click();
            QCOMPARE(dialog.lstPlayers->count(), 0);
        } else {
            // Player 3 is the second player of Team A and so sits in list row 1; player 2 belongs
            // to Team B.
            QVERIFY(Exec(QStringLiteral("DELETE FROM player WHERE playerid=3")));
            dialog.lstPlayers->setCurrentRow(1);
            QCOMPARE(Boxes::LastText(), QStringLiteral("Error when load player info."));
            // The team is still loaded, so only the player fields are emptied.
            QCOMPARE(dialog.edtTeamName->text(), QStringLiteral("Team A"));
        }
        QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Critical);
        QCOMPARE(dialog.edtPlayerNumber->text(), QString());
        QCOMPARE(dialog.edtPlayerName->text(), QString());
        QCOMPARE(dialog.edtPlayerMemo->toPlainText(), QString());
        QVERIFY(!dialog.chkStartingPlayer->isChecked());
        // Moving on works as usual.
        Boxes::Reset();
        (team ? dialog.lstTeams : dialog.lstPlayers)->setCurrentRow(0);
        // The emptied fields stand for no record, so moving away must not try to save them; an
        // attempt that failed would raise a box here.
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(dialog.edtPlayerName->text(), QStringLiteral("Player 1"));
    }

    // A new record is inserted at once with its default texts, put at the end of its list and
    // selected. The counts therefore go from {1, 2, 24, 4} to {1, 3, 25, 4} before OK.
    void addTeamAndPlayer() {
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        dialog.btnAddTeam->click();
        QCOMPARE(ListTexts(dialog.lstTeams), QStringList({"Team A", "Team B", "New Team"}));
        QCOMPARE(dialog.lstTeams->currentRow(), 2);
        QCOMPARE(dialog.edtTeamName->text(), QStringLiteral("New Team"));
        QCOMPARE(dialog.edtTeamLeader->text(), QString());
        QCOMPARE(dialog.lstPlayers->count(), 0);
        // The new team has no player yet, so the fields of the player shown before have to be
        // cleared.
        QCOMPARE(dialog.edtPlayerName->text(), QString());
        dialog.btnAddPlayer->click();
        QCOMPARE(ListTexts(dialog.lstPlayers), QStringList({"Player"}));
        QCOMPARE(dialog.lstPlayers->currentRow(), 0);
        QCOMPARE(dialog.edtPlayerName->text(), QStringLiteral("Player"));
        QCOMPARE(dialog.edtPlayerNumber->text(), QString());
        QCOMPARE(RowCounts(), (Counts{1, 3, 25, 4}));
        const int teamId = dialog.lstTeams->currentItem()->data(Qt::UserRole).toInt();
        QList<PlayerInfo> players;
        QVERIFY(PlayerInfo::LoadAll(teamId, &players));
        QCOMPARE(players.size(), 1);
        // The id in the item data has to be the one the database gave to the row, since the tests
        // find records of the list by it.
        QCOMPARE(players.at(0).GetPlayerId(),
                 dialog.lstPlayers->currentItem()->data(Qt::UserRole).toInt());
        QCOMPARE(Boxes::Count(), 0);
    }

    void removeAsksFirst_data() {
        QTest::addColumn<bool>("team");
        QTest::addColumn<QString>("question");
        QTest::newRow("team") << true
                              << "All players of this team will be deleted. Are you sure to "
                                 "delete it?";
        QTest::newRow("player") << false << "Are you sure to delete this player?";
    }

    // The same click is answered twice. No has to leave list and tables as they were, and Yes then
    // removes the first row.
    void removeAsksFirst() {
        QFETCH(bool, team);
        QFETCH(QString, question);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        QPushButton* remove = team ? dialog.btnRemoveTeam : dialog.btnRemovePlayer;
        QListWidget* list = team ? dialog.lstTeams : dialog.lstPlayers;
        const int rows = list->count();

        Boxes::Answer(QMessageBox::No);
        remove->click();
        QCOMPARE(Boxes::Count(), 1);
        const BoxCall call = Boxes::Calls().at(0);
        QCOMPARE(call.kind, MsgBox::Information);
        QCOMPARE(call.text, question);
        QVERIFY(call.buttons == (QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(call.defaultButton, QMessageBox::No);
        QCOMPARE(list->count(), rows);
        QCOMPARE(RowCounts(), kFresh);

        Boxes::Answer(QMessageBox::Yes);
        remove->click();
        QCOMPARE(list->count(), rows - 1);
        // The next item moves up into the freed row 0 and is loaded there.
        QCOMPARE(list->currentRow(), 0);
        if (team) {
            // The team goes with its twelve players; Team B is loaded.
            QCOMPARE(RowCounts(), (Counts{1, 1, 12, 4}));
            QCOMPARE(dialog.edtTeamName->text(), QStringLiteral("Team B"));
            QCOMPARE(dialog.lstPlayers->count(), 12);
            QCOMPARE(dialog.lstPlayers->item(0)->text(), QStringLiteral("[1] Player 1"));
            // The first player of either team reads [1] Player 1, so only the id shows that the
            // list was replaced: 2 belongs to Team B.
            QCOMPARE(dialog.lstPlayers->item(0)->data(Qt::UserRole).toInt(), 2);
        } else {
            // Just one player goes and the team stays: 24 - 1 = 23.
            QCOMPARE(RowCounts(), (Counts{1, 2, 23, 4}));
            QCOMPARE(dialog.edtPlayerName->text(), QStringLiteral("Player 2"));
            PlayerInfo gone;
            QVERIFY(!PlayerInfo::Load(1, &gone));
        }
        // One question for each click; loading the next record raised no box of its own.
        QCOMPARE(Boxes::Count(), 2);
        // The remaining edits are stored fine.
        Ok(dialog);
        // OK saves what the fields hold now. An attempt to write the removed record back would
        // show as a refusal or a further box.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Boxes::Count(), 2);
    }

    void removeLastTeamEmptiesFields() {
        // A small image written into the user directory of this test, so the logo button gets a
        // path it can read.
        const QString logo = TestEnv::Home() + QStringLiteral("/logo.png");
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(logo));

        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        Boxes::Answer(QMessageBox::Yes);
        dialog.btnRemoveTeam->click();
        QCOMPARE(dialog.edtTeamName->text(), QStringLiteral("Team B"));
        FileDialogs::Answer(logo);
        dialog.logoButton->click();
        QVERIFY(!dialog.logoButton->icon().isNull());
        // The fields are filled first, so that the checks for empty ones have something to detect.
        dialog.edtTeamLeader->setText(QStringLiteral("Zhao"));
        dialog.edtTeamMemo->setText(QStringLiteral("memo"));
        dialog.chkStartingPlayer->click();
        QVERIFY(dialog.chkStartingPlayer->isChecked());
        Boxes::Answer(QMessageBox::Yes);
        dialog.btnRemoveTeam->click();
        QCOMPARE(dialog.lstTeams->count(), 0);
        QCOMPARE(dialog.lstPlayers->count(), 0);
        for (QLineEdit* edit :
             {dialog.edtTeamName, dialog.edtTeamNickName, dialog.edtTeamLeader, dialog.edtTeamCoach,
              dialog.edtTeamMemo, dialog.edtPlayerNumber, dialog.edtPlayerName}) {
            QCOMPARE(edit->text(), QString());
        }
        QCOMPARE(dialog.edtPlayerMemo->toPlainText(), QString());
        QVERIFY(!dialog.chkStartingPlayer->isChecked());
        QVERIFY(!dialog.logoButton->icon().isNull());
        // Both teams and their 24 players are gone; the season and the rules are untouched.
        QCOMPARE(RowCounts(), (Counts{1, 0, 0, 4}));
        // Nothing is selected: removing asks nothing.
        const int boxes = Boxes::Count();
        dialog.btnRemoveTeam->click();
        dialog.btnRemovePlayer->click();
        QCOMPARE(Boxes::Count(), boxes);
        // The season is still there to be stored, and OK must not stop because no team or player
        // is loaded.
        Ok(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Boxes::Count(), boxes);
    }

    void teamLogo() {
        const QString logo = TestEnv::Home() + QStringLiteral("/crest.png");
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(logo));

        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        QVERIFY(dialog.logoButton->icon().isNull());
        QCOMPARE(dialog.logoButton->size(), QSize(80, 80));
        FileDialogs::Answer(logo);
        dialog.logoButton->click();
        QCOMPARE(FileDialogs::Count(), 1);
        QVERIFY(!dialog.logoButton->icon().isNull());
        // The image is 40 by 40, while the icon size takes up the whole button of 80 by 80.
        QCOMPARE(dialog.logoButton->iconSize(), QSize(80, 80));
        // A cancelled file dialog keeps the logo, and the path that is stored.
        dialog.logoButton->click();
        // No answer was queued for this second click, and that is what counts as cancelling.
        QCOMPARE(FileDialogs::Count(), 2);
        QVERIFY(!dialog.logoButton->icon().isNull());

        // Leaving the team stores the chosen path with it. The icon must not stay behind for Team
        // B, which has no logo.
        dialog.lstTeams->setCurrentRow(1);
        QVERIFY(dialog.logoButton->icon().isNull());
        TeamInfo stored;
        QVERIFY(TeamInfo::Load(1, &stored));
        QCOMPARE(stored.GetLogoPath(), logo);
        dialog.lstTeams->setCurrentRow(0);
        // The icon is made again from the stored path when the team is loaded a second time.
        QVERIFY(!dialog.logoButton->icon().isNull());
    }

    // The rule editor works inside the season editor's transaction. Its Cancel takes back the rule
    // changes alone, and its OK keeps them only for as long as the season editor does, so a rule
    // survives just in the row where both are accepted.
    void savepoints_data() {
        QTest::addColumn<bool>("ruleOk");
        QTest::addColumn<bool>("seasonOk");
        QTest::addColumn<bool>("ruleKept");
        QTest::addColumn<bool>("teamKept");
        QTest::newRow("rule Cancel, season OK") << false << true << false << true;
        QTest::newRow("rule OK, season Cancel") << true << false << false << false;
        QTest::newRow("rule OK, season OK") << true << true << true << true;
    }

    void savepoints() {
        QFETCH(bool, ruleOk);
        QFETCH(bool, seasonOk);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        // These edits come before the rule editor opens, so that its Cancel has season work it
        // could wrongly take back. The choice of NBA is not stored yet, which matters for the
        // reload below.
        dialog.cboRules->setCurrentIndex(2);
        dialog.btnAddTeam->click();
        dialog.edtTeamName->setText(QStringLiteral("Hawks"));

        int shownIndex = -1;
        // The handlers are nested like the windows. This one runs while the rule editor is open,
        // and it registers the handler for the name dialog before the click that opens it, because
        // that click blocks as well.
        OnModal<RuleConfigDialog>([&](RuleConfigDialog* rules) {
            shownIndex = rules->cboRule->currentIndex();
            OnModal<RuleNameInputDialog>([](RuleNameInputDialog* input) {
                input->edtRuleName->setText(QStringLiteral("Youth"));
                PressButton(input->buttonBox, QDialogButtonBox::Ok);
            });
            rules->btnAddRule->click();
            // A change to a preset as well.
            rules->cboRule->setCurrentIndex(1);
            // Leaving Youth has stored it by now, while this change from 3 to 4 waits for OK.
            // Cancel has to undo the new rule as well as the edit.
            rules->spnPlayerNumbers->setValue(4);
            PressButton(rules->buttonBox, ruleOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        dialog.btnConfigRules->click();
        // The rule editor opens on the row selected in the season editor and not on its first
        // rule.
        QCOMPARE(shownIndex, 2);
        QCOMPARE(Boxes::Count(), 0);

        // The season editor's own work survives either way.
        QCOMPARE(ListTexts(dialog.lstTeams), QStringList({"Team A", "Team B", "Hawks"}));
        if (ruleOk) {
            // Reloaded: the new rule is offered, the stored rule selected again.
            QCOMPARE(dialog.cboRules->count(), 5);
            QCOMPARE(dialog.cboRules->itemText(4), QStringLiteral("Youth"));
            // The reload goes by the season's record, which still says FIBA, so the choice of NBA
            // made above gives way.
            QCOMPARE(dialog.cboRules->currentText(), QStringLiteral("FIBA"));
        } else {
            QCOMPARE(dialog.cboRules->count(), 4);
            // Without a reload the pending choice of NBA stays selected.
            QCOMPARE(dialog.cboRules->currentIndex(), 2);
            QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 4);
        }

        if (seasonOk) {
            Ok(dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        } else {
            Cancel(dialog);
        }
        QVERIFY(!dialog.isVisible());

        RuleInfo youth;
        // LoadByName() has to succeed in exactly the row where the rule is kept, so its result is
        // compared with the column instead of being required.
        QTEST(RuleInfo::LoadByName(QStringLiteral("Youth"), &youth), "ruleKept");
        RuleInfo threes;
        QVERIFY(RuleInfo::Load(2, &threes));
        // Rule 2 is FIBA 3V3 with 3 players; the 4 stays only when both dialogs were accepted.
        QCOMPARE(threes.GetPlayerNumbers(), ruleOk && seasonOk ? 4 : 3);
        QList<TeamInfo> teams;
        QVERIFY(TeamInfo::LoadAll(1, &teams));
        QFETCH(bool, teamKept);
        QCOMPARE(teams.size(), teamKept ? 3 : 2);
        if (teamKept) {
            QCOMPARE(teams.at(2).GetTeamName(), QStringLiteral("Hawks"));
        }
    }

    void failedCommitKeepsEditorOpen_data() {
        QTest::addColumn<bool>("retry");
        QTest::newRow("then OK again") << true;
        QTest::newRow("then Cancel") << false;
    }

    void failedCommitKeepsEditorOpen() {
        QFETCH(bool, retry);
        // Fail at once instead of waiting for the lock.
        {
            QSqlDatabase db = QSqlDatabase::database();
            // Connect options take effect when a connection is opened, so it has to be closed and
            // opened again.
            db.close();
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(db.open());
        }
        // A second connection reading inside its own transaction keeps a
        // shared lock, so the editor's commit finds the database busy.
        {
            // Handles and queries of this connection live in blocks of their own. They have to be
            // gone before removeDatabase(), or Qt warns that the connection is still in use.
            QSqlDatabase locker =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            locker.setDatabaseName(QSqlDatabase::database().databaseName());
            QVERIFY(locker.open());
        }
        SeasonConfigDialog dialog(nullptr, -1);
        dialog.show();
        dialog.btnAddTeam->click();
        dialog.edtTeamName->setText(QStringLiteral("Lions"));
        {
            QSqlDatabase locker = QSqlDatabase::database(QStringLiteral("locker"));
            QSqlQuery read(locker);
            // BEGIN alone takes no lock in SQLite; the first read does, so the SELECT is needed as
            // well.
            QVERIFY(read.exec(QStringLiteral("BEGIN")));
            QVERIFY(read.exec(QStringLiteral("SELECT COUNT(*) FROM season")));
            QVERIFY(read.next());
            // Ends the statement but not the transaction, so the shared lock stays until the
            // COMMIT below.
            read.finish();

            // SQLite lets one connection write while others hold shared locks, so the editor's
            // changes get this far. The commit needs the readers gone, and that is where it fails.
            Ok(dialog);
            QCOMPARE(Boxes::LastText(), QStringLiteral("Error when commit season info."));
            QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Critical);
            QVERIFY(dialog.isVisible());
            // Nothing has accepted the dialog yet, and Rejected is the value it starts with.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(dialog.edtTeamName->text(), QStringLiteral("Lions"));
            // Releases the lock, so that the next attempt can commit.
            QVERIFY(read.exec(QStringLiteral("COMMIT")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));

        Boxes::Reset();
        if (retry) {
            // The failed commit has left the editor's transaction open with the team in it. OK can
            // therefore commit the same work without any new edit, and Cancel can still roll it
            // back.
            Ok(dialog);
            QCOMPARE(Boxes::Count(), 0);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        } else {
            Cancel(dialog);
        }
        QVERIFY(!dialog.isVisible());
        TestEnv::CloseDatabase();
        QVERIFY(Db::Initialize());
        // Counted over a new connection, so only committed rows are seen. The retry adds a season
        // and a team but no player: {2, 3, 24, 4}.
        QCOMPARE(RowCounts(), retry ? (Counts{2, 3, 24, 4}) : kFresh);
        if (retry) {
            TeamInfo lions;
            QVERIFY(TeamInfo::Load(3, &lions));
            QCOMPARE(lions.GetTeamName(), QStringLiteral("Lions"));
        }
    }

    void noTransactionNoEditor() {
        // Someone else's transaction is open: the editor cannot begin its own.
        QVERIFY(Db::Transaction());
        {
            SeasonConfigDialog dialog(nullptr, -1);
            QVERIFY(!dialog.IsTransactionOpen());
            QCOMPARE(Boxes::LastText(), QStringLiteral("Error when begin season transaction."));
            QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Critical);
            // exec() has to return at once. An editor that waited here for input would hang the
            // test.
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            dialog.show();
            // show() is ignored too, so an editor without a transaction never gets on screen here.
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.lstTeams->count(), 0);
        }
        // Nothing written, and the other transaction was not ended.
        QCOMPARE(RowCounts(), kFresh);
        // This can only succeed while the transaction begun above is still running, so the
        // dialog's destructor must not have ended one that it did not begin.
        QVERIFY(Db::Rollback());
    }

    void destroyedEditorRollsBack() {
        {
            // Held by a pointer inside a block, so that destruction is what ends the session: no
            // button is pressed and no key is sent.
            auto dialog = std::make_unique<SeasonConfigDialog>(nullptr, 1);
            dialog->show();
            dialog->btnAddTeam->click();
            dialog->edtSeasonName->setText(QStringLiteral("Gone"));
            Boxes::Answer(QMessageBox::Yes);
            // Adding a team has selected it, so the selection goes back to Team A before the
            // removal. One team added and one removed leaves 2, and Team A's players bring 24 down
            // to 12.
            dialog->lstTeams->setCurrentRow(0);
            dialog->btnRemoveTeam->click();
            QCOMPARE(RowCounts(), (Counts{1, 2, 12, 4}));
        }
        QCOMPARE(RowCounts(), kFresh);
        // Beginning again works only if the destructor has ended the editor's transaction.
        QVERIFY(Db::Transaction());
        QVERIFY(Db::Rollback());
    }

    // QDialog turns Escape into reject() without any button being pressed, so the rollback must
    // not depend on the Cancel button alone.
    void escapeRollsBack() {
        SeasonConfigDialog dialog(nullptr, -1);
        dialog.show();
        dialog.btnAddTeam->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(RowCounts(), kFresh);
    }
};

QUORRAL_TEST_CLASS(TestSeasonConfigDialog)
#include "tst_seasonconfigdialog.moc"
