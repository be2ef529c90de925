#ifndef QUORRAL_KEPTCELLSIZES_H
#define QUORRAL_KEPTCELLSIZES_H

#include <QFont>
#include <QHash>
#include <QModelIndex>
#include <QSize>
#include <QString>
#include <QStyleOptionViewItem>

// The sizes of plain text cells, kept per text, font, cell and layout
// options. A tree view with rows of one height measures its first row's
// cells again whenever one of them changes, and measuring a cell lays out
// its text.
class KeptCellSizes {
public:
    // The size of the cell: kept, or what pMeasure gives. A cell with a size,
    // an icon, a check box or a font of its own, or a value that is not text,
    // is measured every time.
    template <typename Measure>
    QSize Get(const QStyleOptionViewItem& pOption, const QModelIndex& pIndex,
              const Measure& pMeasure) {
        Key key;
        if (!KeyFor(pOption, pIndex, &key)) {
            return pMeasure();
        }
        if (const auto found = sizes.constFind(key); found != sizes.cend()) {
            return *found;
        }
        if (sizes.size() >= kMaxSizes) {
            sizes.clear();
        }
        const QSize size = pMeasure();
        sizes.insert(key, size);
        return size;
    }

private:
    // Enough for every text of a match's cells; the sizes start again beyond
    // it.
    static constexpr int kMaxSizes = 4096;

    struct Key {
        QString text;
        bool hasText = false;
        QFont font;
        QSize cell;
        QSize decoration;
        // Alignment (the view's or the cell's own), direction, decoration
        // place and wrapping.
        qint64 flags = 0;
        quintptr style = 0;
        bool operator==(const Key& pOther) const {
            return text == pOther.text && hasText == pOther.hasText && font == pOther.font &&
                   cell == pOther.cell && decoration == pOther.decoration &&
                   flags == pOther.flags && style == pOther.style;
        }
    };
    friend size_t qHash(const Key& pKey, size_t pSeed) {
        return qHashMulti(pSeed, pKey.text, pKey.hasText, pKey.font, pKey.cell.width(),
                          pKey.cell.height(), pKey.decoration.width(), pKey.decoration.height(),
                          pKey.flags, pKey.style);
    }
    static bool KeyFor(const QStyleOptionViewItem& pOption, const QModelIndex& pIndex, Key* pKey);

    QHash<Key, QSize> sizes;
};

#endif
