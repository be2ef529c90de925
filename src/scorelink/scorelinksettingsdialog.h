#ifndef QUORRAL_SCORELINKSETTINGSDIALOG_H
#define QUORRAL_SCORELINKSETTINGSDIALOG_H

#include "ui_scorelinksettingsdialog.h"

#include <QDialog>
#include <QStringList>
#include <functional>

// Chooses the score link and its parameters. OK stores the chosen mode's
// keys and the mode; the other modes' keys keep their values.
class ScoreLinkSettingsDialog : public QDialog, public Ui_ScoreLinkSettings {
    Q_OBJECT
public:
    // pMatchOpen: the dialog says that the settings apply from the next
    // match on, because the open match keeps its link and clocks.
    explicit ScoreLinkSettingsDialog(QWidget* pParent, bool pMatchOpen = false);

    // The serial ports of the machine, in the platform's order, under the
    // names the serial library opens.
    static bool GetSerialPortNames(QStringList& pPortNames);

    // Replaces the platform's port list (tests); an empty function restores
    // it.
    using PortLister = std::function<QStringList()>;
    static void SetPortLister(PortLister pLister);

protected slots:
    void DoComboModeChanged(int pIndex);
    void DoOk();
    void DoCancel();

private:
    void FillSerialPorts();
    void LoadSettings();
};

#endif
