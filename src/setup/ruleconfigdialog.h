#ifndef QUORRAL_RULECONFIGDIALOG_H
#define QUORRAL_RULECONFIGDIALOG_H

#include "ui_ruleconfigdialog.h"

#include <QDialog>
#include <memory>

class RuleInfo;

// Lists the rule sets and edits one at a time. Every change goes to the
// database at once; the caller decides whether it is kept (it runs the editor
// inside a savepoint of its own transaction).
class RuleConfigDialog : public QDialog, public Ui_RuleConfigDialog {
    Q_OBJECT
public:
    RuleConfigDialog(QWidget* parent, int initialIndex);
    ~RuleConfigDialog() override;

public slots:
    void accept() override;

private slots:
    void DoComboRuleItemChanged(int index);
    void DoAddRule();
    void DoRemoveRule();

private:
    void SaveRule(RuleInfo* rule);
    void ShowRule(const RuleInfo& rule);
    void ClearParameters();
    // Copies the widgets into the edited rule and stores it.
    bool StoreEditedRule();
    // Puts the combo back on the rule still being edited.
    void SelectEditedRule();

    std::unique_ptr<RuleInfo> mRule;
};

#endif
