/*
 * Builds the key under which Get keeps a cell's size, and refuses cells whose size depends on more
 * than the key holds.
 */
#include "live/keptcellsizes.h"

#include <QApplication>
#include <QStyle>
#include <QVariant>
#include <QWidget>

bool KeptCellSizes::KeyFor(const QStyleOptionViewItem& pOption, const QModelIndex& pIndex,
                           Key* pKey) {
    const QVariant value = pIndex.data(Qt::DisplayRole);
    if (pIndex.data(Qt::SizeHintRole).isValid() || pIndex.data(Qt::DecorationRole).isValid() ||
        pIndex.data(Qt::CheckStateRole).isValid() || pIndex.data(Qt::FontRole).isValid() ||
        (value.isValid() && value.userType() != QMetaType::QString)) {
        return false;
    }
    const QVariant alignment = pIndex.data(Qt::TextAlignmentRole);
    const qint64 shownAlignment =
        alignment.isValid() ? qint64(alignment.toInt()) : qint64(pOption.displayAlignment);
    pKey->text = value.toString();
    // A missing value and an empty string both give empty text; this tells them apart.
    pKey->hasText = value.isValid();
    pKey->font = pOption.font;
    pKey->cell = pOption.rect.size();
    pKey->decoration = pOption.decorationSize;
    // Alignment takes the low 32 bits, direction starts at bit 32, decoration place at 34 and
    // wrapping at 38, so none overlaps another.
    pKey->flags = shownAlignment | qint64(pOption.direction) << 32 |
                  qint64(pOption.decorationPosition) << 34 |
                  qint64(pOption.features & QStyleOptionViewItem::WrapText ? 1 : 0) << 38;
    pKey->style = quintptr(pOption.widget ? pOption.widget->style() : QApplication::style());
    return true;
}
