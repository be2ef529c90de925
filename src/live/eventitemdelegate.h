#ifndef QUORRAL_EVENTITEMDELEGATE_H
#define QUORRAL_EVENTITEMDELEGATE_H

#include "core/teaminfo.h"

#include <QFont>
#include <QHash>
#include <QItemDelegate>
#include <QStaticText>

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

    // A one-line text cell is drawn as the base class draws it, from a
    // static text kept per text: every new event repaints the whole list,
    // and laying out each visible cell's text anew (to place it, then to
    // draw it) was most of an input's cost.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;

private:
    const QStaticText& StaticText(const QString& text, const QFont& font) const;
    mutable QHash<QString, QStaticText> texts;
    mutable QFont textsFont;

    EventInfoList* events;
    MatchInfo* match;
    TeamInfo team1;
    TeamInfo team2;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
};

#endif
