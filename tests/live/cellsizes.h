#ifndef QUORRAL_TESTS_CELLSIZES_H
#define QUORRAL_TESTS_CELLSIZES_H

#include <QAbstractItemDelegate>
#include <QFont>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <functional>

// A cell's option as a tree of the given cell width asks its delegate with.
inline QStyleOptionViewItem CellOption(QTreeWidget* pTree, int pWidth, bool pWrap) {
    QStyleOptionViewItem option;
    option.initFrom(pTree->viewport());
    option.widget = pTree;
    option.font = pTree->font();
    option.rect = QRect(0, 0, pWidth, 20);
    option.decorationSize = QSize(16, 16);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (pWrap) {
        option.features |= QStyleOptionViewItem::WrapText;
    }
    return option;
}

// The tree's delegate gives the size pPlain gives for the cell: before
// pChange, after it (asked twice, so a kept size answers the second time)
// and with a bigger font.
inline void CompareCellSizes(QTreeWidget* pTree, const QModelIndex& pIndex,
                             const QAbstractItemDelegate& pPlain, QStyleOptionViewItem pOption,
                             const std::function<void()>& pChange) {
    const QAbstractItemDelegate* ours = pTree->itemDelegate();
    QCOMPARE(ours->sizeHint(pOption, pIndex), pPlain.sizeHint(pOption, pIndex));
    pChange();
    const QSize expected = pPlain.sizeHint(pOption, pIndex);
    QCOMPARE(ours->sizeHint(pOption, pIndex), expected);
    QCOMPARE(ours->sizeHint(pOption, pIndex), expected);
    QFont bigger = pOption.font;
    bigger.setPointSize(bigger.pointSize() * 2);
    pOption.font = bigger;
    pOption.fontMetrics = QFontMetrics(bigger);
    QCOMPARE(ours->sizeHint(pOption, pIndex), pPlain.sizeHint(pOption, pIndex));
}

#endif
