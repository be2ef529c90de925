#ifndef QUORRAL_ITEMTEXT_H
#define QUORRAL_ITEMTEXT_H

#include <QFontMetrics>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>

// A cell that is set to what it already holds stays quiet: each change of a
// row's cell makes its view measure the row again. A row not in a view yet
// has nobody to tell, and a long match fills thousands at once.
inline void SetItemText(QTreeWidgetItem* pItem, int pColumn, const QString& pText) {
    if (!pItem->treeWidget() || pItem->text(pColumn) != pText ||
        pItem->data(pColumn, Qt::DisplayRole).isNull()) {
        pItem->setText(pColumn, pText);
    }
}

inline void SetItemData(QTreeWidgetItem* pItem, int pColumn, int pRole, const QVariant& pValue) {
    if (!pItem->treeWidget()) {
        pItem->setData(pColumn, pRole, pValue);
        return;
    }
    const QVariant held = pItem->data(pColumn, pRole);
    if (!held.isValid() || held != pValue) {
        pItem->setData(pColumn, pRole, pValue);
    }
}

// A column is never wider than pChars average characters of the table's font:
// a name of a thousand characters would push the columns beside it, and the
// tables beside the table, out of sight. A longer text is elided.
inline int MostColumnWidth(const QTreeWidget* pTree, int pChars) {
    return QFontMetrics(pTree->font()).averageCharWidth() * pChars;
}

inline void CapColumnWidth(QTreeWidget* pTree, int pColumn, int pChars) {
    const int most = MostColumnWidth(pTree, pChars);
    if (pTree->columnWidth(pColumn) > most) {
        pTree->setColumnWidth(pColumn, most);
    }
}

#endif
