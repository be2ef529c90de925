#ifndef QUORRAL_EVENTITEMDELEGATE_H
#define QUORRAL_EVENTITEMDELEGATE_H

#include "core/teaminfo.h"

#include <QItemDelegate>

class EventInfoList;
class MatchInfo;
class PlayerStatsInfoList;

// In-place editors of the event list: time, team, player and result, by
// column and event type. A change is written through the event log only when
// the operator actually changed the value.
class EventItemDelegate : public QItemDelegate {
    Q_OBJECT
public:
    EventItemDelegate(QObject* parent, EventInfoList* events, MatchInfo* match,
                      PlayerStatsInfoList* team1Stats, PlayerStatsInfoList* team2Stats);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    EventInfoList* events;
    MatchInfo* match;
    TeamInfo team1;
    TeamInfo team2;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
};

#endif
