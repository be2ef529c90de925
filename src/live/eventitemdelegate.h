#ifndef QUORRAL_EVENTITEMDELEGATE_H
#define QUORRAL_EVENTITEMDELEGATE_H

#include "core/teaminfo.h"
#include "live/keptcellpictures.h"
#include "live/keptcellsizes.h"
#include "live/kepttextlayouts.h"

#include <QItemDelegate>
#include <QSize>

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

    // The list draws many rows at once (opened, scrolled, a column resized)
    // and laying out each cell's text anew was most of that cost. A plain
    // text cell is painted as the base class paints it, from a text layout
    // kept per text, font and width.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The list asks for its first row's size at every layout (every new
    // event); the size of a plain text cell is kept per text, font, cell and
    // layout options.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;

private:
    // Paints a plain text cell from its kept picture when a copy of it
    // equals drawing it there; false when the cell is to be drawn.
    bool PaintKept(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const QString& text) const;
    const KeptTextLayouts::LaidOutText* LayoutFor(const QStyleOptionViewItem& option,
                                                  const QString& text, const QSize& room) const;
    mutable KeptTextLayouts layouts;
    mutable KeptCellSizes sizes;
    mutable KeptCellPictures pictures;

    EventInfoList* events;
    MatchInfo* match;
    TeamInfo team1;
    TeamInfo team2;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
};

#endif
