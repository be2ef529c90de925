#ifndef QUORRAL_LIVEDATASETTINGSDIALOG_H
#define QUORRAL_LIVEDATASETTINGSDIALOG_H

#include "ui_livedatasettingsdialog.h"

#include <QDialog>

// Switches the three live-data outputs on or off. It always opens empty and
// OK stores exactly what it shows.
class LiveDataSettingsDialog : public QDialog, public Ui_LiveDataSettingsDialog {
    Q_OBJECT
public:
    explicit LiveDataSettingsDialog(QWidget* pParent);

    // The protocol description beside the program.
    static QString ProtocolFilePath();

protected slots:
    void DoChbLumetStateChanged(int pState);
    void DoChbOnlineStatsStateChanged(int pState);
    void DoViewProtocol();
    void DoOk();
    void DoCancel();
};

#endif
