#include "setup/rulenameinputdialog.h"

RuleNameInputDialog::RuleNameInputDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
}

void RuleNameInputDialog::accept() {
    // Taken as typed: names need not be unique or non-empty.
    mRuleName = edtRuleName->text();
    QDialog::accept();
}
