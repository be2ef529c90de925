/*
 * Collects the live-data switches and hands them to Settings when OK is clicked. The check boxes
 * for Lumet and online statistics also enable their text fields as they change. Nothing is stored
 * before OK, so Cancel has nothing to undo.
 */
#include "livedata/livedatasettingsdialog.h"

#include "core/settings.h"
#include "core/userpath.h"

#include <QDesktopServices>
#include <QUrl>

LiveDataSettingsDialog::LiveDataSettingsDialog(QWidget* pParent) : QDialog(pParent) {
    // The widgets exist only after this call, so the connections must follow it.
    setupUi(this);
    connect(chkEnableLumet, &QCheckBox::stateChanged, this,
            &LiveDataSettingsDialog::DoChbLumetStateChanged);
    connect(chkEnableOnlineStatistics, &QCheckBox::stateChanged, this,
            &LiveDataSettingsDialog::DoChbOnlineStatsStateChanged);
    connect(btnViewDataBroadcastProtocol, &QPushButton::clicked, this,
            &LiveDataSettingsDialog::DoViewProtocol);
    connect(btnOk, &QPushButton::clicked, this, &LiveDataSettingsDialog::DoOk);
    connect(btnCancel, &QPushButton::clicked, this, &LiveDataSettingsDialog::DoCancel);
}

QString LiveDataSettingsDialog::ProtocolFilePath() {
    UserPath userPath;
    return userPath.GetAppDir().filePath(QStringLiteral("data_broadcast_protocol.pdf"));
}

void LiveDataSettingsDialog::DoChbLumetStateChanged(int pState) {
    // Any state but unchecked (0) enables the field, a partly checked box included. Disabling it
    // leaves its text in place.
    edtLumetIP->setEnabled(pState != 0);
}

void LiveDataSettingsDialog::DoChbOnlineStatsStateChanged(int pState) {
    edtOnlineStatisticsURL->setEnabled(pState != 0);
}

void LiveDataSettingsDialog::DoViewProtocol() {
    // A file URL built from the path, so that spaces, '#' or '%' in the
    // program folder stay part of the name.
    QDesktopServices::openUrl(QUrl::fromLocalFile(ProtocolFilePath()));
}

// The text fields are stored even when their boxes are off, and their contents are not checked
// here. The settings are written before accept, so code that runs after the dialog closes can read
// them.
void LiveDataSettingsDialog::DoOk() {
    Settings::SetLumetSettings(chkEnableLumet->isChecked(), edtLumetIP->text());
    Settings::SetBroadcastSettings(chkEnableDataBroadcast->isChecked());
    Settings::SetOnlineStatisticsSettings(chkEnableOnlineStatistics->isChecked(),
                                          edtOnlineStatisticsURL->text());
    accept();
}

void LiveDataSettingsDialog::DoCancel() {
    reject();
}
