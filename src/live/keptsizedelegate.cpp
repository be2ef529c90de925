#include "live/keptsizedelegate.h"

QSize KeptSizeDelegate::sizeHint(const QStyleOptionViewItem& pOption,
                                 const QModelIndex& pIndex) const {
    return sizes.Get(pOption, pIndex,
                     [&] { return QStyledItemDelegate::sizeHint(pOption, pIndex); });
}
