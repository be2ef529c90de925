#ifndef QUORRAL_KEPTSIZEDELEGATE_H
#define QUORRAL_KEPTSIZEDELEGATE_H

#include "live/keptcellsizes.h"

#include <QStyledItemDelegate>

// The styled delegate with its plain text cells' sizes kept: a table of one
// row height measures its first row again whenever a cell of it changes, and
// fitting a column measures every cell of it.
class KeptSizeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& pOption, const QModelIndex& pIndex) const override;

private:
    mutable KeptCellSizes sizes;
};

#endif
