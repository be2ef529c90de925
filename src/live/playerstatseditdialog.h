#ifndef QUORRAL_PLAYERSTATSEDITDIALOG_H
#define QUORRAL_PLAYERSTATSEDITDIALOG_H

#include "ui_playerstatseditdialog.h"

#include <QDialog>

class PlayerStatsInfo;

// Hand correction of one player's counting statistics. The "attempt" boxes
// hold the missed shots of their kind, not the total of attempts.
class PlayerStatsEditDialog : public QDialog, public Ui_PlayerStatsEditDialog {
    Q_OBJECT
public:
    explicit PlayerStatsEditDialog(QWidget* parent);

    bool SetPlayerStats(const PlayerStatsInfo& pPlayerStats);
    // Reads every editable box into its field: text that is not a number
    // gives 0, counters below 0 become 0, the time on court is taken as read.
    bool GetPlayerStats(PlayerStatsInfo& pPlayerStats);
};

#endif
