/*
 * Drives the rule editor through its widgets against a new database, then checks both what the
 * widgets show and what the rule table holds. Rule ids run one above the combo row: FIBA is row 0
 * and id 1, NBA row 2 and id 3. Modal windows block the click that opens them, so box answers and
 * dialog handlers have to be queued before that click. Values are read back through StoredRule(),
 * past the dialog, to tell a stored value from one that is merely displayed. A slot ending in
 * _data supplies the rows for the slot named without that ending.
 */
#include "modalhelper.h"
#include "quorraltest.h"

#include "core/db.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "setup/ruleconfigdialog.h"
#include "setup/rulenameinputdialog.h"

#include <QSqlQuery>
#include <memory>

namespace {
// Loads into a new object, so the result owes nothing to the dialog's own copy of the rule. The
// load result is dropped here: use this for ids known to exist, and call RuleInfo::Load() directly
// to check that a rule is gone.
RuleInfo StoredRule(int ruleId) {
    RuleInfo rule;
    (void)RuleInfo::Load(ruleId, &rule);
    return rule;
}

// A QSqlQuery built without arguments works on the default connection. The return value is the one
// sign of a failed statement, so callers wrap the call in QVERIFY.
bool Exec(const QString& statement) {
    QSqlQuery query;
    return query.exec(statement);
}

// Keeps row order, so one comparison with a list checks names, count and order together. An empty
// combo gives an empty list.
QStringList ComboTexts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
    }
    return texts;
}
} // namespace

// Qt Test runs each private slot as a test, apart from init(), cleanup() and the _data slots, so a
// helper has to stay out of that section.
class TestRuleConfigDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, not once per test function, so no row sees another's edits. The
    // directory is cleared before the database is opened, so that initialising it creates the
    // presets and the sample season anew.
    void init() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
        FileDialogs::Reset();
    }

    // Runs after a failed test too. The next init() clears the directory, which must not happen
    // under an open connection.
    void cleanup() { TestEnv::CloseDatabase(); }

    void initialIndex_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first") << 0 << "FIBA";
        QTest::newRow("third") << 2 << "NBA";
        QTest::newRow("last") << 3 << "CBA";
        // With four rules the valid rows are 0 to 3. 4 and -1 are the nearest values outside on
        // either side, and both fall back to the first rule.
        QTest::newRow("past the end") << 4 << "FIBA";
        QTest::newRow("negative") << -1 << "FIBA";
    }

    void initialIndex() {
        QFETCH(int, index);
        QFETCH(QString, shown);
        RuleConfigDialog dialog(nullptr, index);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rule Configure..."));
        QCOMPARE(ComboTexts(dialog.cboRule), QStringList({"FIBA", "FIBA 3V3", "NBA", "CBA"}));
        QCOMPARE(dialog.cboRule->currentText(), shown);
        // An index out of range is replaced silently, without a box.
        QCOMPARE(Boxes::Count(), 0);
    }

    // Values read from combos and line edits are kept as text, since the displayed form is
    // compared; only the spin box gives a number. NBA is the one row whose timeouts are not reset
    // at the half. No row resets team fouls at the half, so that choice is exercised in
    // switchStoresEditedValues().
    void presetValues_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("point1");
        QTest::addColumn<QString>("point2");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("periods");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("overtime");
        QTest::addColumn<bool>("timeoutsAtHalf");
        QTest::addColumn<bool>("foulsAtHalf");
        QTest::newRow("FIBA") << 0 << "2"
                              << "3" << 5 << "4"
                              << "10"
                              << "5" << true << false;
        QTest::newRow("FIBA 3V3") << 1 << "1"
                                  << "2" << 3 << "4"
                                  << "10"
                                  << "5" << true << false;
        QTest::newRow("NBA") << 2 << "2"
                             << "3" << 5 << "4"
                             << "12"
                             << "5" << false << false;
        QTest::newRow("CBA") << 3 << "2"
                             << "3" << 5 << "4"
                             << "12"
                             << "5" << true << false;
    }

    void presetValues() {
        QFETCH(int, index);
        // Reached by switching, so each row also shows a switch loading the rule.
        RuleConfigDialog dialog(nullptr, index == 0 ? 3 : 0);
        dialog.show();
        // Setting the row a combo already has emits no signal and would load nothing. Row 0
        // therefore starts from CBA (3), and rows 1 to 3 start from FIBA (0).
        dialog.cboRule->setCurrentIndex(index);
        QTEST(dialog.combox_standardpoint1->currentText(), "point1");
        QTEST(dialog.combox_standardpoint2->currentText(), "point2");
        QTEST(dialog.spnPlayerNumbers->value(), "players");
        QTEST(dialog.cboPeriodNumbers->currentText(), "periods");
        QTEST(dialog.edtPeriodLength->text(), "length");
        QTEST(dialog.edtOvertimePeriodLength->text(), "overtime");
        QTEST(dialog.rdoResetTimeoutAtEndOfHalf->isChecked(), "timeoutsAtHalf");
        // Checking one button alone would miss a pair where both or neither is set.
        QCOMPARE(dialog.rdoNotResetTimeout->isChecked(),
                 !dialog.rdoResetTimeoutAtEndOfHalf->isChecked());
        QTEST(dialog.rdoResetTeamFoulsAtEndOfHalf->isChecked(), "foulsAtHalf");
        QCOMPARE(dialog.rdoResetTeamFoulsAtEndOfPeriod->isChecked(),
                 !dialog.rdoResetTeamFoulsAtEndOfHalf->isChecked());
    }

    // Leaving a rule is what stores it; OK is not needed. The edits differ from the FIBA preset
    // (players 5 to 4, periods 4 to 2, overtime 5 to 7), so a field that was not written shows up
    // when rule 1 is read back.
    void switchStoresEditedValues() {
        RuleConfigDialog dialog(nullptr, 0);
        dialog.show();
        // Item texts as a translation might show them: the stored values
        // come from the items' data, never from their texts.
        dialog.combox_standardpoint1->setItemText(0, QStringLiteral("一"));
        dialog.cboPeriodNumbers->setItemText(0, QStringLiteral("两节"));
        // Row 0 means 1 point here, 2 points in the next combo and 2 periods below, so storing the
        // row number would fail just as storing the text would.
        dialog.combox_standardpoint1->setCurrentIndex(0);
        dialog.combox_standardpoint2->setCurrentIndex(0);
        dialog.spnPlayerNumbers->setValue(4);
        dialog.cboPeriodNumbers->setCurrentIndex(0);
        dialog.edtPeriodLength->clear();
        // Keystrokes pass through a line edit's validator, while setText() goes round it. A word
        // without digits has to end up as length 0.
        QTest::keyClicks(dialog.edtPeriodLength, QStringLiteral("ten"));
        dialog.edtOvertimePeriodLength->setText(QStringLiteral("7"));
        dialog.rdoNotResetTimeout->click();
        dialog.rdoResetTeamFoulsAtEndOfHalf->click();

        dialog.cboRule->setCurrentIndex(2);
        const RuleInfo fiba = StoredRule(1);
        QCOMPARE(fiba.GetRuleName(), QStringLiteral("FIBA"));
        QCOMPARE(fiba.GetStandardPoint1(), 1);
        QCOMPARE(fiba.GetStandardPoint2(), 2);
        QCOMPARE(fiba.GetPlayerNumbers(), 4);
        QCOMPARE(fiba.GetPeriodNumbers(), 2);
        QCOMPARE(fiba.GetPeriodLength(), 0);
        QCOMPARE(fiba.GetOvertimePeriodLength(), 7);
        // Nothing above edits this value, so the save has to carry it along and not reset it.
        QCOMPARE(fiba.GetMaxTeamFouls(), 5);
        // For timeouts 0 means no reset; for team fouls 1 means the end of the half.
        QCOMPARE(fiba.GetResetTimeoutTimes(), 0);
        QCOMPARE(fiba.GetResetTeamFoulsTimes(), 1);
        QCOMPARE(Boxes::Count(), 0);

        // Back on FIBA the stored values show again.
        dialog.cboRule->setCurrentIndex(0);
        // The stored 1 and 2 lead back to row 0 although the texts of those items were replaced
        // above.
        QCOMPARE(dialog.combox_standardpoint1->currentIndex(), 0);
        QCOMPARE(dialog.cboPeriodNumbers->currentIndex(), 0);
        QCOMPARE(dialog.edtPeriodLength->text(), QStringLiteral("0"));
    }

    // There is no combo item for 3 periods or for a second value of 4 points, so both combos show
    // no selection (-1). OK then writes 0 for each, even though the user edited nothing.
    void valueWithoutItemStoresZero() {
        RuleInfo odd = StoredRule(3);
        odd.SetPeriodNumbers(3);
        odd.SetStandardPoint2(4);
        // Stored before the dialog exists, so that the dialog meets the odd values when it first
        // loads the rule.
        QVERIFY(odd.Update());
        RuleConfigDialog dialog(nullptr, 2);
        dialog.show();
        QCOMPARE(dialog.cboPeriodNumbers->currentIndex(), -1);
        QCOMPARE(dialog.combox_standardpoint2->currentIndex(), -1);
        PressButton(dialog.buttonBox, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(StoredRule(3).GetPeriodNumbers(), 0);
        QCOMPARE(StoredRule(3).GetStandardPoint2(), 0);
    }

    void okStoresCancelDiscards_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("stored");
        QTest::newRow("OK") << true << 1;
        QTest::newRow("Cancel") << false << 0;
    }

    // The one edit turns NBA's stored 0 into 1. OK has to write the 1 and Cancel has to leave the
    // 0; both close the dialog.
    void okStoresCancelDiscards() {
        QFETCH(bool, ok);
        RuleConfigDialog dialog(nullptr, 2); // NBA: timeouts never reset
        dialog.show();
        QVERIFY(dialog.rdoNotResetTimeout->isChecked());
        dialog.rdoResetTimeoutAtEndOfHalf->click();
        PressButton(dialog.buttonBox, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
        QTEST(StoredRule(3).GetResetTimeoutTimes(), "stored");
    }

    // A name is taken exactly as typed: empty, with blanks around it, or equal to an existing one.
    // Rules are told apart by the id in the item data, so two may share a name.
    void addRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("named") << "Youth" << true;
        QTest::newRow("empty name") << "" << true;
        QTest::newRow("untrimmed") << "  Youth " << true;
        QTest::newRow("a name taken") << "NBA" << true;
        QTest::newRow("cancelled") << "Youth" << false;
    }

    void addRule() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        RuleConfigDialog dialog(nullptr, 2);
        dialog.show();
        QString title;
        QString hint;
        // Has to be registered before the click on the add button, which does not return until the
        // name dialog is closed. Title and hint are copied out here because the checks run after
        // that.
        OnModal<RuleNameInputDialog>([&](RuleNameInputDialog* input) {
            title = input->windowTitle();
            hint = input->lblHint->text();
            QTest::keyClicks(input->edtRuleName, typed);
            PressButton(input->buttonBox,
                        accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        dialog.btnAddRule->click();
        QCOMPARE(title, QStringLiteral("Create New Rule..."));
        QCOMPARE(hint, QStringLiteral("* Rule will be created according to the FIBA rule.\n"
                                      "  You can modify it then."));
        // Cancelling the name leaves NBA selected in row 2 and writes no rule.
        if (!accepted) {
            QCOMPARE(dialog.cboRule->count(), 4);
            QCOMPARE(dialog.cboRule->currentIndex(), 2);
            QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 4);
            return;
        }
        // The new rule is appended and selected: after four presets it has row 4 and id 5.
        QCOMPARE(dialog.cboRule->count(), 5);
        QCOMPARE(dialog.cboRule->currentIndex(), 4);
        QCOMPARE(dialog.cboRule->currentText(), typed);
        QCOMPARE(dialog.cboRule->currentData().toInt(), 5);
        // The new rule shows FIBA's values (NBA, shown before, differs).
        QCOMPARE(dialog.edtPeriodLength->text(), QStringLiteral("10"));
        QVERIFY(dialog.rdoResetTimeoutAtEndOfHalf->isChecked());
        const RuleInfo added = StoredRule(5);
        QCOMPARE(added.GetRuleName(), typed);
        // The reference values come from the built-in preset and not from the stored FIBA row, so
        // the name is the one thing that may differ.
        RuleInfo fiba;
        fiba.SetFIBA();
        QCOMPARE(added.GetPlayerNumbers(), fiba.GetPlayerNumbers());
        QCOMPARE(added.GetPeriodNumbers(), fiba.GetPeriodNumbers());
        QCOMPARE(added.GetPeriodLength(), fiba.GetPeriodLength());
        QCOMPARE(added.GetOvertimePeriodLength(), fiba.GetOvertimePeriodLength());
        QCOMPARE(added.GetMaxTeamFouls(), fiba.GetMaxTeamFouls());
        QCOMPARE(added.GetStandardPoint1(), fiba.GetStandardPoint1());
        QCOMPARE(added.GetStandardPoint2(), fiba.GetStandardPoint2());
        QCOMPARE(added.GetResetTimeoutTimes(), fiba.GetResetTimeoutTimes());
        QCOMPARE(added.GetResetTeamFoulsTimes(), fiba.GetResetTeamFoulsTimes());
    }

    void removeRuleInUseRefused() {
        // The sample season plays FIBA.
        RuleConfigDialog dialog(nullptr, 0);
        dialog.show();
        dialog.btnRemoveRule->click();
        QCOMPARE(Boxes::Count(), 1);
        // This box informs and asks nothing, so no answer is queued for it.
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Information);
        QCOMPARE(Boxes::LastText(),
                 QStringLiteral("This rule is used by a season and cannot be deleted."));
        QCOMPARE(dialog.cboRule->count(), 4);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 4);
        // Loaded again to show that the refusal did not clear or change the season's reference to
        // rule 1.
        SeasonInfo season;
        QVERIFY(SeasonInfo::Load(1, &season));
        QCOMPARE(season.GetRuleId(), 1);
    }

    // One dialog goes through both answers: No has to leave list and table alone, and the same
    // click with Yes then removes NBA.
    void removeRuleAsksFirst() {
        RuleConfigDialog dialog(nullptr, 2);
        dialog.show();
        Boxes::Answer(QMessageBox::No);
        dialog.btnRemoveRule->click();
        QCOMPARE(Boxes::Count(), 1);
        const BoxCall question = Boxes::Calls().at(0);
        QCOMPARE(question.kind, MsgBox::Information);
        QCOMPARE(question.text, QStringLiteral("Are you sure to delete this rule?"));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        // With No as the default, a stray Enter deletes nothing.
        QCOMPARE(question.defaultButton, QMessageBox::No);
        QCOMPARE(dialog.cboRule->count(), 4);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 4);

        Boxes::Answer(QMessageBox::Yes);
        dialog.btnRemoveRule->click();
        // CBA moves up from row 3 into the freed row 2 and becomes the current rule.
        QCOMPARE(ComboTexts(dialog.cboRule), QStringList({"FIBA", "FIBA 3V3", "CBA"}));
        QCOMPARE(dialog.cboRule->currentText(), QStringLiteral("CBA"));
        QCOMPARE(dialog.edtPeriodLength->text(), QStringLiteral("12"));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 3);
        RuleInfo gone;
        QVERIFY(!RuleInfo::Load(3, &gone));
    }

    void removeLastRuleEmptiesParameters() {
        // The sample season plays FIBA, so it has to go first or the first removal would be
        // refused.
        QVERIFY(SeasonInfo::Delete(1));
        RuleConfigDialog dialog(nullptr, 0);
        dialog.show();
        // Each removal asks once, so each pass queues its own Yes. The selection moves on by
        // itself until no rule is left.
        for (int i = 0; i < 4; ++i) {
            Boxes::Answer(QMessageBox::Yes);
            dialog.btnRemoveRule->click();
        }
        QCOMPARE(dialog.cboRule->count(), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 0);
        // With no rule to show, the fields must not keep the values of the last one.
        QCOMPARE(dialog.spnPlayerNumbers->value(), 0);
        QCOMPARE(dialog.cboPeriodNumbers->currentIndex(), -1);
        QCOMPARE(dialog.edtPeriodLength->text(), QString());
        QCOMPARE(dialog.edtOvertimePeriodLength->text(), QString());
        QVERIFY(dialog.rdoNotResetTimeout->isChecked());
        QVERIFY(dialog.rdoResetTeamFoulsAtEndOfPeriod->isChecked());
        // This combo keeps its two items and a selected row, unlike the period combo, which shows
        // none.
        QCOMPARE(dialog.combox_standardpoint1->count(), 2);
        QVERIFY(dialog.combox_standardpoint1->currentIndex() >= 0);
        // Nothing left to remove, nothing asked.
        const int boxes = Boxes::Count();
        dialog.btnRemoveRule->click();
        QCOMPARE(Boxes::Count(), boxes);
        // OK has no rule to store here and still closes the dialog as accepted.
        PressButton(dialog.buttonBox, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void failedSaveKeepsEditing() {
        RuleConfigDialog dialog(nullptr, 2);
        dialog.show();
        dialog.edtPeriodLength->setText(QStringLiteral("11"));
        // Renaming the table makes an update fail but keeps the rows, so the failure can be undone
        // further down.
        QVERIFY(Exec(QStringLiteral("ALTER TABLE rule RENAME TO rule_away")));

        // A failed save on a switch puts the combo back on the edited rule.
        dialog.cboRule->setCurrentIndex(0);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Error when update rule info."));
        QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Critical);
        QCOMPARE(dialog.cboRule->currentIndex(), 2);
        // The pending 11 is neither FIBA's 10 nor NBA's stored 12, so nothing was reloaded over
        // the edit.
        QCOMPARE(dialog.edtPeriodLength->text(), QStringLiteral("11"));

        // A failed save on OK keeps the dialog open with its values.
        Boxes::Reset();
        PressButton(dialog.buttonBox, QDialogButtonBox::Ok);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Error when update rule info."));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.edtPeriodLength->text(), QStringLiteral("11"));

        // With the table back under its name the next OK stores the same 11, so the two failed
        // attempts lost nothing.
        QVERIFY(Exec(QStringLiteral("ALTER TABLE rule_away RENAME TO rule")));
        PressButton(dialog.buttonBox, QDialogButtonBox::Ok);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(StoredRule(3).GetPeriodLength(), 11);
    }
};

QUORRAL_TEST_CLASS(TestRuleConfigDialog)
#include "tst_ruleconfigdialog.moc"
