/*
 * Builds a row of number buttons from a team's sorted player list and turns their clicks into
 * signals carrying the team and player ids. Each button carries its player id, which links it both
 * to the on-court list and to the selection. The button's state records whether the player is on
 * court, while the selection colour is laid over it as a style only.
 */
#include "live/playersbuttonwidget.h"

#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "live/buttontext.h"
#include "live/playerbuttonex.h"

#include <QHBoxLayout>
#include <QSpacerItem>

PlayersButtonWidget::PlayersButtonWidget(QWidget* parent, int pTeamId, PlayerStatsInfoList* players)
    : QWidget(parent), teamId(pTeamId) {
    QList<PlayerStatsInfo> sorted;
    // Without a list the row simply has no buttons.
    if (players)
        players->GetSortedList(&sorted);

    auto* layout = new QHBoxLayout(this);
    for (const PlayerStatsInfo& player : sorted) {
        auto* button = new PlayerButtonEx(this);
        button->playerId = player.GetPlayerId();
        button->setText(PlainButtonText(player.GetPlayerNumber()));
        button->setFixedWidth(30);
        button->setFixedHeight(25);
        connect(button, &PlayerButtonEx::OnLeftClicked, this,
                &PlayersButtonWidget::DoButtonLeftClicked);
        connect(button, &PlayerButtonEx::OnRightClicked, this,
                &PlayersButtonWidget::DoButtonRightClicked);
        layout->addWidget(button);
        buttons.append(button);
    }
    // The stretching spacer takes the spare width, so the buttons stay packed together.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    resize(100, 40);
}

// Matches by player id. Setting the state also replaces a selection colour, so a highlight that
// should stay must be set again afterwards.
void PlayersButtonWidget::UpdateOnCourtPlayers(const QList<PlayerStatsInfo>& onCourt) {
    for (PlayerButtonEx* button : buttons) {
        bool isOnCourt = false;
        for (const PlayerStatsInfo& player : onCourt) {
            if (player.GetPlayerId() == button->playerId) {
                isOnCourt = true;
                break;
            }
        }
        button->SetState(isOnCourt ? 0 : 1);
    }
}

// A negative id clears the highlight: each button then gets the colour of its unchanged state
// back.
void PlayersButtonWidget::SetSelectedPlayer(int playerId) {
    for (PlayerButtonEx* button : buttons) {
        if (playerId >= 0 && button->playerId == playerId)
            button->ShowStyle(QStringLiteral("background-color: rgb(255,128,0)"));
        else
            button->SetState(button->GetState());
    }
}

void PlayersButtonWidget::DoButtonLeftClicked() {
    auto* button = qobject_cast<PlayerButtonEx*>(sender());
    // sender() is null when the slot is called directly rather than by a signal.
    if (!button)
        return;
    emit OnPlayerSelected(teamId, button->playerId);
}

void PlayersButtonWidget::DoButtonRightClicked() {
    auto* button = qobject_cast<PlayerButtonEx*>(sender());
    if (!button)
        return;
    emit OnPlayerSubstitution(teamId, button->playerId);
}
