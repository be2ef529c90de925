#ifndef QUORRAL_KEPTSIZEDELEGATE_H
#define QUORRAL_KEPTSIZEDELEGATE_H

#include "live/keptcellsizes.h"
#include "live/kepttextlayouts.h"

#include <QStyledItemDelegate>

// The styled delegate with its plain text cells' sizes and text layouts
// kept: a table of one row height measures its first row again whenever a
// cell of it changes, fitting a column measures every cell of it, and the
// style lays a cell's text out four times at each paint.
class KeptSizeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& pOption, const QModelIndex& pIndex) const override;

    // A cell of one line of text, without check box, icon or focus, is
    // painted as the style paints it: the style draws the cell without its
    // text, then the text is drawn from its kept layout where and as the
    // style would draw it. Every other cell is left to the style.
    void paint(QPainter* pPainter, const QStyleOptionViewItem& pOption,
               const QModelIndex& pIndex) const override;

private:
    mutable KeptCellSizes sizes;
    mutable KeptTextLayouts layouts;
};

#endif
