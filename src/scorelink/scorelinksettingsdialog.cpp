/*
 * Lets the user choose the score link and its connection values, and stores them on OK. The
 * constructor lists the serial ports, loads the stored settings into the widgets and only then
 * connects the signals. Positions 0, 1 and 2 of combo_mode stand for no link, Vantor and Rask in
 * LoadSettings, DoComboModeChanged and DoOk alike, so the three must change together.
 */
#include "scorelink/scorelinksettingsdialog.h"

#include "core/settings.h"

#include <QSerialPortInfo>

namespace {
// One lister shared by all dialogs, empty until SetPortLister fills it.
ScoreLinkSettingsDialog::PortLister& Lister() {
    static ScoreLinkSettingsDialog::PortLister lister;
    return lister;
}
} // namespace

ScoreLinkSettingsDialog::ScoreLinkSettingsDialog(QWidget* pParent, bool pMatchOpen)
    : QDialog(pParent) {
    setupUi(this);
    lbl_nextmatch->setVisible(pMatchOpen);
    // Before LoadSettings, which looks the stored port up in this list and adds it when missing.
    FillSerialPorts();
    LoadSettings();
    // Connected after loading, so LoadSettings has to show and hide the group boxes itself.
    connect(combo_mode, &QComboBox::currentIndexChanged, this,
            &ScoreLinkSettingsDialog::DoComboModeChanged);
    connect(btn_ok, &QPushButton::clicked, this, &ScoreLinkSettingsDialog::DoOk);
    connect(btn_cancel, &QPushButton::clicked, this, &ScoreLinkSettingsDialog::DoCancel);
}

// Takes effect for dialogs built afterwards, since the constructor fills the port list.
void ScoreLinkSettingsDialog::SetPortLister(PortLister pLister) {
    Lister() = std::move(pLister);
}

bool ScoreLinkSettingsDialog::GetSerialPortNames(QStringList& pPortNames) {
    if (Lister()) {
        pPortNames.append(Lister()());
        return true;
    }
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports) {
        pPortNames.append(port.portName());
    }
    return true;
}

void ScoreLinkSettingsDialog::FillSerialPorts() {
    QStringList names;
    GetSerialPortNames(names);
    combo_serialport->addItems(names);
}

void ScoreLinkSettingsDialog::LoadSettings() {
    QString mode;
    Settings::GetScoreLinkMode(mode);
    if (mode == QLatin1String("Vantor")) {
        combo_mode->setCurrentIndex(1);
        groupbox_rask->hide();
        groupbox_vantor->show();
    } else if (mode == QLatin1String("Rask")) {
        combo_mode->setCurrentIndex(2);
        groupbox_rask->show();
        groupbox_vantor->hide();
    } else {
        combo_mode->setCurrentIndex(0);
        groupbox_rask->hide();
        groupbox_vantor->hide();
    }

    QString ip;
    Settings::GetVantorIp(ip);
    lineEditVantorIP->setText(ip);

    QString port;
    Settings::GetRaskCom(port);
    // MatchFixedString ignores case, so a stored ttyusb0 finds ttyUSB0.
    int index = combo_serialport->findText(port, Qt::MatchFixedString);
    if (index < 0 && !port.isEmpty()) {
        // An unplugged adapter or a pseudo-terminal is not listed today; OK
        // must not erase it.
        combo_serialport->addItem(port);
        index = combo_serialport->count() - 1;
    }
    // Still -1 when no port is stored, which leaves nothing selected.
    combo_serialport->setCurrentIndex(index);

    QString version;
    Settings::GetRaskVersion(version);
    combo_raskversion->setCurrentIndex(combo_raskversion->findText(version, Qt::MatchFixedString));
}

void ScoreLinkSettingsDialog::DoComboModeChanged(int pIndex) {
    switch (pIndex) {
    case 0:
        groupbox_vantor->hide();
        groupbox_rask->hide();
        break;
    case 1:
        groupbox_vantor->show();
        groupbox_rask->hide();
        break;
    case 2:
        groupbox_rask->show();
        groupbox_vantor->hide();
        break;
    default:
        break;
    }
}

// Only the chosen link's values are written; those of the other link stay stored for a later
// switch back.
void ScoreLinkSettingsDialog::DoOk() {
    QString mode = QStringLiteral("None");
    switch (combo_mode->currentIndex()) {
    case 1:
        mode = QStringLiteral("Vantor");
        Settings::SetVantorIp(lineEditVantorIP->text());
        break;
    case 2:
        mode = QStringLiteral("Rask");
        Settings::SetRaskCom(combo_serialport->currentText());
        Settings::SetRaskVersion(combo_raskversion->currentText());
        break;
    default:
        break;
    }
    // The mode last: a link reading it finds its own keys already written.
    Settings::SetScoreLinkMode(mode);
    accept();
}

// Nothing is stored before OK, so there is nothing to undo.
void ScoreLinkSettingsDialog::DoCancel() {
    reject();
}
