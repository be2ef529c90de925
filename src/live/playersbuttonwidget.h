#ifndef QUORRAL_PLAYERSBUTTONWIDGET_H
#define QUORRAL_PLAYERSBUTTONWIDGET_H

#include <QList>
#include <QWidget>

class PlayerButtonEx;
class PlayerStatsInfo;
class PlayerStatsInfoList;

// One team's row of number buttons, one per player of the team's list:
// green on court, orange waiting for a substitution. Left click selects the
// player, right click asks for a substitution.
class PlayersButtonWidget : public QWidget {
    Q_OBJECT
public:
    PlayersButtonWidget(QWidget* parent, int teamId, PlayerStatsInfoList* players);

    void UpdateOnCourtPlayers(const QList<PlayerStatsInfo>& onCourt);
    void SetSelectedPlayer(int playerId);

    const QList<PlayerButtonEx*>& Buttons() const { return buttons; }

signals:
    void OnPlayerSelected(int pTeamId, int pPlayerId);
    void OnPlayerSubstitution(int pTeamId, int pPlayerId);

public slots:
    void DoButtonLeftClicked();
    void DoButtonRightClicked();

private:
    int teamId;
    QList<PlayerButtonEx*> buttons;
};

#endif
