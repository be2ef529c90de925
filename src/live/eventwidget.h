#ifndef QUORRAL_EVENTWIDGET_H
#define QUORRAL_EVENTWIDGET_H

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>

class EventInfo;
class EventInfoList;
class MatchStore;
class MatchInfo;
class PlayerInfo;
class PlayerStatsInfoList;
class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The match's event log as a six-column table, one row per event in log order.
// Corrections made in place go back through the log, never to the database.
class EventWidget : public QWidget {
    Q_OBJECT
public:
    EventWidget(QWidget* parent, EventInfoList* events, MatchInfo* match,
                PlayerStatsInfoList* team1Stats, PlayerStatsInfoList* team2Stats);
    ~EventWidget() override;

    QTreeWidget* GetEventTree() const { return eventTree; }
    QAction* GetRemoveAction() const { return removeAction; }
    QMenu* GetContextMenu() const { return contextMenu; }

    void FillItem(QTreeWidgetItem* pItem, const EventInfo& pEventInfo);
    void FillAll();
    // Sets every column as wide as the longest text it can hold, once:
    // resizing to the rows on every change would repaint the list and walk
    // every row of a long match.
    void FitColumns();
    // Widens a column for a text it was not fitted to (a team or player
    // that was not known when the list was built).
    void FitText(int pColumn, const QString& pText);

    // Inside an operator action the newest row becomes current once the
    // action ends: making each new row current lays out every row of the
    // list again, and an action may record several events.
    void FollowActions(MatchStore* pStore);

protected slots:
    void DoEventAppended(int pEventIndex);
    void DoEventModified(int pEventIndex, const EventInfo& pOriginalEventInfo);
    void DoEventRemoved(int pEventIndex, const EventInfo& pOriginalEventInfo);
    void DoEventsReset();
    void DoRemoveEvent();
    void DoContextMenu(const QPoint& pPos);
    void DoActionEnded();

private:
    static QString PlayerText(const PlayerInfo& pPlayer);

    EventInfoList* events;
    // Team name and "number name" of the match's two teams and their players.
    QHash<int, QString> teamNames;
    QHash<int, QString> playerTexts;
    QTreeWidget* eventTree;
    QAction* removeAction;
    QMenu* contextMenu;
    // The row the context menu was opened on. It follows the row when
    // earlier events go, and becomes invalid when the row itself goes, so
    // "Remove" never hits a row the operator did not point at.
    QPersistentModelIndex menuRow;
    bool menuOpen = false;
    QPointer<MatchStore> store;
    // The row to make current when the action ends.
    QPersistentModelIndex pendingCurrent;
};

#endif
