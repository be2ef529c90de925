/*
 * Lets the operator pick a rule set, change its parameters, and add or remove sets. Choosing
 * another combo item drives the whole cycle: the slot writes the widgets back through mRule into
 * the database, then loads the chosen row and shows it. mRule is set only once the widgets show
 * its row, so a null mRule means there is nothing to save. Adding and removing end in a change to
 * the combo, which runs the same slot.
 */
#include "setup/ruleconfigdialog.h"

#include "core/msgbox.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "setup/rulenameinputdialog.h"

#include <QSignalBlocker>

namespace {
// Combo items carry their value as data, so that what is stored never depends
// on how an item's text is translated.
void SetItemValues(QComboBox* combo, std::initializer_list<int> values) {
    // The values go to the items in the order the form lists them, so {2, 4} gives item 0 the
    // value 2 and item 1 the value 4. The list and the form have to keep the same order.
    int i = 0;
    for (int value : values) {
        combo->setItemData(i++, value);
    }
}

void ShowValue(QComboBox* combo, int value) {
    // findData returns -1 for a value that no item carries, which leaves no current item. With {2,
    // 4}, the value 4 selects item 1 and the value 3 selects none.
    combo->setCurrentIndex(combo->findData(value));
}

int StoredValue(const QComboBox* combo) {
    // No current item stores 0.
    return combo->currentData().toInt();
}

int LengthValue(const QLineEdit* edit) {
    bool ok = false;
    // Text that is not a whole decimal number counts as 0: "10" gives 10, an empty field or "1.5"
    // gives 0.
    const int value = edit->text().toInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace

RuleConfigDialog::RuleConfigDialog(QWidget* parent, int initialIndex) : QDialog(parent) {
    setupUi(this);
    SetItemValues(combox_standardpoint1, {1, 2});
    SetItemValues(combox_standardpoint2, {2, 3});
    SetItemValues(cboPeriodNumbers, {2, 4});

    connect(cboRule, &QComboBox::currentIndexChanged, this,
            &RuleConfigDialog::DoComboRuleItemChanged);
    connect(btnAddRule, &QToolButton::clicked, this, &RuleConfigDialog::DoAddRule);
    connect(btnRemoveRule, &QToolButton::clicked, this, &RuleConfigDialog::DoRemoveRule);

    QList<RuleInfo> rules;
    if (!RuleInfo::LoadAll(&rules)) {
        MsgBox::ShowCritical(this, tr("Error when get rule info list."));
        return;
    }
    // The first item added becomes current and is loaded.
    for (const RuleInfo& rule : rules) {
        cboRule->addItem(rule.GetRuleName(), rule.GetRuleId());
    }
    // With three rules and an initialIndex of 2, rule 0 is already loaded here, so the change
    // first stores it back and then loads rule 2. An index out of range, such as the -1 of an
    // empty combo, falls back to the first item.
    if (initialIndex >= 0 && initialIndex < cboRule->count()) {
        cboRule->setCurrentIndex(initialIndex);
    } else if (cboRule->count() > 0) {
        cboRule->setCurrentIndex(0);
    }
}

RuleConfigDialog::~RuleConfigDialog() = default;

void RuleConfigDialog::SaveRule(RuleInfo* rule) {
    rule->SetStandardPoint1(StoredValue(combox_standardpoint1));
    rule->SetStandardPoint2(StoredValue(combox_standardpoint2));
    rule->SetPlayerNumbers(spnPlayerNumbers->value());
    rule->SetPeriodNumbers(StoredValue(cboPeriodNumbers));
    rule->SetPeriodLength(LengthValue(edtPeriodLength));
    rule->SetOvertimePeriodLength(LengthValue(edtOvertimePeriodLength));
    rule->SetResetTimeoutTimes(rdoResetTimeoutAtEndOfHalf->isChecked()
                                   ? ResetTimeoutTimes::EndOfHalf
                                   : ResetTimeoutTimes::NotReset);
    rule->SetResetTeamFoulsTimes(rdoResetTeamFoulsAtEndOfHalf->isChecked()
                                     ? ResetTeamFoulsTimes::EndOfHalf
                                     : ResetTeamFoulsTimes::EndOfPeriod);
}

void RuleConfigDialog::ShowRule(const RuleInfo& rule) {
    ShowValue(combox_standardpoint1, rule.GetStandardPoint1());
    ShowValue(combox_standardpoint2, rule.GetStandardPoint2());
    spnPlayerNumbers->setValue(rule.GetPlayerNumbers());
    ShowValue(cboPeriodNumbers, rule.GetPeriodNumbers());
    edtPeriodLength->setText(QString::number(rule.GetPeriodLength()));
    edtOvertimePeriodLength->setText(QString::number(rule.GetOvertimePeriodLength()));
    if (rule.GetResetTimeoutTimes() == ResetTimeoutTimes::EndOfHalf) {
        rdoResetTimeoutAtEndOfHalf->setChecked(true);
    } else {
        rdoNotResetTimeout->setChecked(true);
    }
    if (rule.GetResetTeamFoulsTimes() == ResetTeamFoulsTimes::EndOfHalf) {
        rdoResetTeamFoulsAtEndOfHalf->setChecked(true);
    } else {
        rdoResetTeamFoulsAtEndOfPeriod->setChecked(true);
    }
}

void RuleConfigDialog::ClearParameters() {
    // The standard-point combos keep their choice.
    spnPlayerNumbers->setValue(0);
    // The slot calls this only while mRule is null, so the blanked widgets are not written to a
    // rule.
    cboPeriodNumbers->setCurrentIndex(-1);
    edtPeriodLength->clear();
    edtOvertimePeriodLength->clear();
    rdoNotResetTimeout->setChecked(true);
    rdoResetTeamFoulsAtEndOfPeriod->setChecked(true);
}

// Needs a non-null mRule. On failure mRule stays the edited rule, so the next attempt copies the
// widgets and writes again.
bool RuleConfigDialog::StoreEditedRule() {
    SaveRule(mRule.get());
    return mRule->Update();
}

void RuleConfigDialog::SelectEditedRule() {
    const int row = cboRule->findData(mRule->GetRuleId());
    if (row >= 0) {
        // Without the block the slot would run again and repeat the store that has just failed.
        const QSignalBlocker blocker(cboRule);
        cboRule->setCurrentIndex(row);
    }
}

void RuleConfigDialog::DoComboRuleItemChanged(int index) {
    if (mRule) {
        if (!StoreEditedRule()) {
            MsgBox::ShowCritical(this, tr("Error when update rule info."));
            // The combo, the widgets and the edited rule keep agreeing.
            SelectEditedRule();
            return;
        }
        mRule.reset();
    }
    if (index < 0 || index >= cboRule->count()) {
        ClearParameters();
        return;
    }
    // Read into a local first, so a failed load leaves mRule null and the blank widgets belong to
    // no rule.
    auto rule = std::make_unique<RuleInfo>();
    if (!RuleInfo::Load(cboRule->itemData(index).toInt(), rule.get())) {
        MsgBox::ShowCritical(this, tr("Error when load rule info."));
        ClearParameters();
        return;
    }
    ShowRule(*rule);
    mRule = std::move(rule);
}

void RuleConfigDialog::DoAddRule() {
    RuleNameInputDialog input(this);
    if (input.exec() != QDialog::Accepted) {
        return;
    }
    RuleInfo rule;
    rule.SetFIBA();
    rule.SetRuleName(input.GetRuleName());
    // The insert has to come before the combo item, because the slot loads the new rule from the
    // database by its id.
    if (!rule.Insert()) {
        MsgBox::ShowCritical(this, tr("Error when insert rule info."));
        return;
    }
    cboRule->addItem(rule.GetRuleName(), rule.GetRuleId());
    // This stores the rule edited so far. If that fails, the combo returns to it and the new rule
    // stays in the list. On an empty combo addItem has already made the new item current, and
    // nothing changes here.
    cboRule->setCurrentIndex(cboRule->count() - 1);
}

void RuleConfigDialog::DoRemoveRule() {
    const int index = cboRule->currentIndex();
    if (index < 0) {
        return;
    }
    const int ruleId = cboRule->itemData(index).toInt();

    // A season on a missing rule could not have its matches opened any more.
    QList<SeasonInfo> seasons;
    // A failed read ends the removal, since an unread season list cannot show that the rule is
    // unused.
    if (!SeasonInfo::LoadAll(&seasons)) {
        MsgBox::ShowCritical(this, tr("Error when get season info list."));
        return;
    }
    for (const SeasonInfo& season : seasons) {
        if (season.GetRuleId() == ruleId) {
            MsgBox::ShowInformation(this,
                                    tr("This rule is used by a season and cannot be deleted."));
            return;
        }
    }

    if (!MsgBox::Confirm(MsgBox::Information, this, tr("Are you sure to delete this rule?"))) {
        return;
    }
    if (!RuleInfo::Delete(ruleId)) {
        MsgBox::ShowCritical(this, tr("Error when delete rule info."));
        return;
    }
    // Its row is gone: nothing left to save.
    if (mRule && mRule->GetRuleId() == ruleId) {
        mRule.reset();
    }
    // Removing the current item makes another one current, or none, and runs the slot. mRule has
    // to be null by then, or the slot would try to update the deleted row.
    cboRule->removeItem(index);
}

void RuleConfigDialog::accept() {
    // mRule is null when there are no rules or the last load failed; OK then just closes the
    // dialog.
    if (mRule) {
        if (!StoreEditedRule()) {
            // Staying open keeps the parameters; OK can be tried again or Cancel pressed.
            MsgBox::ShowCritical(this, tr("Error when update rule info."));
            return;
        }
        mRule.reset();
    }
    QDialog::accept();
}
