#ifndef QUORRAL_EVENTTREE_H
#define QUORRAL_EVENTTREE_H

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QTreeWidget>

// The event list's table. A new row at the end joins the layout without the
// others being laid out again and repaints only its own part; the rows above
// scroll as pixels. When the whole list is painted (an event changed or
// removed lays out every row) it uses what its rows looked like when last
// painted whole, as drawing all visible rows again (text is the dearest thing
// Qt draws) was most of such an input: a row is drawn anew only when its data,
// its selection, the current cell or anything the whole table shares changed
// since, or Qt painted it alone meanwhile; the others are copied, moved by the
// scroll. Its header and its scroll bars repaint only when what they show may
// have changed.
class EventTree : public QTreeWidget {
public:
    explicit EventTree(QWidget* pParent = nullptr);
    ~EventTree() override;

    // Forgets the kept rows: the next paint draws every row.
    void DropRowCache();
    // Off, every paint is Qt's own (a picture to compare with).
    void SetRowsKept(bool pKept);
    // Rows drawn anew by the last paint (not copied from the kept rows).
    int RowsDrawnLastPaint() const { return drawnLastPaint; }

    // New rows at the end taken into the layout in place (not laid out
    // again with all the others), since the list was made.
    int RowsAppendedInPlace() const { return appendedInPlace; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    // Qt's tree view lays out every row again for each new one, which grew
    // with the match; a new event is a row at the end, which takes its place
    // after the others as a whole layout would put it there.
    void rowsInserted(const QModelIndex& pParent, int pStart, int pEnd) override;
    void scrollContentsBy(int pDx, int pDy) override;

private:
    struct Row {
        const QTreeWidgetItem* item = nullptr;
        int y = 0;
        int height = 0;
        quint64 version = 0;
        // Selection of each column and the current column (or -1).
        QList<int> state;
    };
    // Everything the whole table shares: a change draws every row again.
    QList<qint64> Shared(QImage::Format pFormat) const;
    QList<Row> VisibleRows() const;
    QList<int> RowState(const QModelIndex& pIndex) const;
    bool CanKeepRows() const;
    // What the scroll area does when a bar's range changed, when a bar is to
    // show or hide.
    void ShowOrHideBars();
    // The rows a part of the list shows.
    int RowsIn(const QRegion& pRegion) const;
    void Forget(const QModelIndex& pParent, int pFirst, int pLast);

    QImage canvas;
    QList<Row> shownRows;
    QList<qint64> shownShared;
    QFont shownFont;
    QFont shownPortFont;
    // Bumped by every change of an item's data.
    QHash<const QTreeWidgetItem*, quint64> versions;
    quint64 nextVersion = 1;
    // How far the rows scrolled since the canvas was last brought up to date.
    int scrolledSinceKept = 0;
    int drawnLastPaint = 0;
    int appendedInPlace = 0;
    bool rowsKept = true;
};

#endif
