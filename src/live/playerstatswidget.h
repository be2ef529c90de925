#ifndef QUORRAL_PLAYERSTATSWIDGET_H
#define QUORRAL_PLAYERSTATSWIDGET_H

#include <QWidget>

class PlayerStatsInfo;
class PlayerStatsInfoList;
class QAction;
class QTreeWidget;
class QTreeWidgetItem;

// One team's players of the match: points, assists, rebounds and fouls,
// refreshed on every change of the team's statistics list. The "Edit"
// action opens the statistics editor on the current player.
class PlayerStatsWidget : public QWidget {
    Q_OBJECT
public:
    PlayerStatsWidget(QWidget* parent, PlayerStatsInfoList* statsList);

    QTreeWidget* GetStatsTree() const { return statsTree; }
    QAction* GetEditAction() const { return editAction; }

    void UpdateItem(QTreeWidgetItem* pItem, const PlayerStatsInfo& pPlayerStats);

signals:
    // The editor is about to show a player: his figures are to be current
    // (the time on court of a stint still running).
    void OnAboutToEdit();

protected slots:
    void DoPlayerStatsModified(int pPlayerId);
    void DoEditPlayerStats();
    void DoItemDoubleClicked(QTreeWidgetItem* pItem, int pColumn);

private:
    PlayerStatsInfoList* statsList;
    QTreeWidget* statsTree;
    QAction* editAction;
};

#endif
