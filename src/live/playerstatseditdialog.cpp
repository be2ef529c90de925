/*
 * Moves one player's figures between a statistics entry and the text boxes of a form. The caller
 * fills the boxes, runs the dialog, then reads them back into an entry of its own. Nothing here
 * checks whether the dialog was accepted or stores the result; that is left to the caller.
 */
#include "live/playerstatseditdialog.h"

#include "core/playerstatsinfo.h"

#include <algorithm>

namespace {
// toInt gives 0 for text it can't convert, including numbers too large for an int, and max lifts
// negatives to 0: "12" gives 12, "-3" and "abc" give 0.
int ReadCounter(const QLineEdit* edit) {
    return std::max(0, edit->text().toInt(nullptr, 10));
}
} // namespace

PlayerStatsEditDialog::PlayerStatsEditDialog(QWidget* parent) : QDialog(parent) {
    // Creates the edit boxes, so it must run before either transfer method touches them.
    setupUi(this);
}

// Each box filled here must be read back into the same field by GetPlayerStats, or an untouched
// box would look like an edit. The result is always true.
bool PlayerStatsEditDialog::SetPlayerStats(const PlayerStatsInfo& pPlayerStats) {
    edtPlayerNumber->setText(pPlayerStats.GetPlayerNumber());
    edtPlayerName->setText(pPlayerStats.GetPlayerName());
    // Read-only: show the start of a long name rather than its end.
    edtPlayerNumber->setCursorPosition(0);
    edtPlayerName->setCursorPosition(0);
    edtTwoPointAttempt->setText(QString::number(pPlayerStats.GetTwoPointMiss()));
    edtTwoPointMade->setText(QString::number(pPlayerStats.GetTwoPointMade()));
    edtThreePointAttempt->setText(QString::number(pPlayerStats.GetThreePointMiss()));
    edtThreePointMade->setText(QString::number(pPlayerStats.GetThreePointMade()));
    edtFreeThrowAttempt->setText(QString::number(pPlayerStats.GetFreeThrowMiss()));
    edtFreeThrowMade->setText(QString::number(pPlayerStats.GetFreeThrowMade()));
    edtDefensiveRebound->setText(QString::number(pPlayerStats.GetDefensiveRebound()));
    edtOffensiveRebound->setText(QString::number(pPlayerStats.GetOffensiveRebound()));
    edtDefensiveFoul->setText(QString::number(pPlayerStats.GetDefensiveFoul()));
    edtOffensiveFoul->setText(QString::number(pPlayerStats.GetOffensiveFoul()));
    edtAssist->setText(QString::number(pPlayerStats.GetAssist()));
    edtTurnover->setText(QString::number(pPlayerStats.GetTurnover()));
    edtBlock->setText(QString::number(pPlayerStats.GetBlock()));
    edtSteal->setText(QString::number(pPlayerStats.GetSteal()));
    edtOnCourtTime->setText(QString::number(pPlayerStats.GetOnCourtTime()));
    return true;
}

// Writes only the figures that have a box to edit; the number, the name and whatever else the
// entry holds stay as passed in. Callers should therefore start from a copy of the entry that was
// shown.
bool PlayerStatsEditDialog::GetPlayerStats(PlayerStatsInfo& pPlayerStats) {
    pPlayerStats.SetTwoPointMiss(ReadCounter(edtTwoPointAttempt));
    pPlayerStats.SetTwoPointMade(ReadCounter(edtTwoPointMade));
    pPlayerStats.SetThreePointMiss(ReadCounter(edtThreePointAttempt));
    pPlayerStats.SetThreePointMade(ReadCounter(edtThreePointMade));
    pPlayerStats.SetFreeThrowMiss(ReadCounter(edtFreeThrowAttempt));
    pPlayerStats.SetFreeThrowMade(ReadCounter(edtFreeThrowMade));
    pPlayerStats.SetDefensiveRebound(ReadCounter(edtDefensiveRebound));
    pPlayerStats.SetOffensiveRebound(ReadCounter(edtOffensiveRebound));
    pPlayerStats.SetDefensiveFoul(ReadCounter(edtDefensiveFoul));
    pPlayerStats.SetOffensiveFoul(ReadCounter(edtOffensiveFoul));
    pPlayerStats.SetAssist(ReadCounter(edtAssist));
    pPlayerStats.SetTurnover(ReadCounter(edtTurnover));
    pPlayerStats.SetBlock(ReadCounter(edtBlock));
    pPlayerStats.SetSteal(ReadCounter(edtSteal));
    // Not clamped like the counters: "-5" stays -5, so a stored negative time comes back
    // unchanged.
    pPlayerStats.SetOnCourtTime(edtOnCourtTime->text().toInt(nullptr, 10));
    return true;
}
