#ifndef QUORRAL_RULENAMEINPUTDIALOG_H
#define QUORRAL_RULENAMEINPUTDIALOG_H

#include "ui_rulenameinputdialog.h"

#include <QDialog>
#include <QString>

// Asks for the name of a new rule set.
class RuleNameInputDialog : public QDialog, public Ui_RuleNameInputDialog {
    Q_OBJECT
public:
    explicit RuleNameInputDialog(QWidget* parent = nullptr);

    // The name typed before OK, as typed.
    QString GetRuleName() const { return mRuleName; }

public slots:
    void accept() override;

private:
    QString mRuleName;
};

#endif
