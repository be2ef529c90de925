#include "live/eventtree.h"

#include "live/kepthintheader.h"
#include "live/layerformat.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QPair>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cstring>

// The tree view's layout of its rows, to extend it by rows at its end.
#include <private/qtreeview_p.h>

namespace {
// What a painter on the widget itself starts with, for a picture that is
// then copied onto it.
void StartLikeWidget(QPainter& pPainter, const QWidget* pWidget) {
    pPainter.setLayoutDirection(pWidget->layoutDirection());
    pPainter.setPen(pWidget->palette().color(pWidget->foregroundRole()));
    pPainter.setBrush(pWidget->palette().brush(pWidget->backgroundRole()));
    pPainter.setFont(pWidget->font());
}

// Moves the pixels of an image up (negative) or down by whole lines.
void ShiftLines(QImage& pImage, int pDy) {
    const int h = pImage.height();
    if (pDy == 0 || qAbs(pDy) >= h) {
        return;
    }
    const qsizetype line = pImage.bytesPerLine();
    uchar* bits = pImage.bits();
    if (pDy < 0) {
        std::memmove(bits, bits + line * -pDy, size_t(line * (h + pDy)));
    } else {
        std::memmove(bits + line * pDy, bits, size_t(line * (h - pDy)));
    }
}

// The table lays out its header with its rows and tells it every change of
// the selection, and either repaints the header whole; a new row changes
// none of the columns, so the header is laid out again only when they may
// have changed.
class SteadyHeader : public KeptHintHeader {
public:
    SteadyHeader(QHeaderView* pLike, QWidget* pParent) : KeptHintHeader(pLike, pParent) {}

    void doItemsLayout() override {
        if (laidOut && model() && count() == model()->columnCount(rootIndex()) &&
            !stretchLastSection() && Interactive()) {
            return;
        }
        laidOut = true;
        QHeaderView::doItemsLayout();
    }

protected:
    // A header that does not light the selected columns looks the same
    // whichever row is selected.
    void selectionChanged(const QItemSelection& pSelected,
                          const QItemSelection& pDeselected) override {
        if (highlightSections()) {
            QHeaderView::selectionChanged(pSelected, pDeselected);
        }
    }

private:
    // Sections sized by hand only: none follows the rows' contents or width.
    bool Interactive() const {
        for (int section = 0; section < count(); ++section) {
            if (sectionResizeMode(section) != QHeaderView::Interactive &&
                sectionResizeMode(section) != QHeaderView::Fixed) {
                return false;
            }
        }
        return true;
    }

    bool laidOut = false;
};

// A new row changes the range of the list's scroll bars, but in a long match
// the handle is at its smallest and at the end already: a bar repaints only
// when what it shows moved. A new row first grows the range, then the list
// scrolls to it, so the bar compares once both are done. The scroll area
// raises both bars above the rows each time it lays them out, which repaints
// them (and what lies under them) though nothing moved: a bar keeps its
// picture and covers its place, so such a paint is a copy.
class SteadyScrollBar : public QScrollBar {
public:
    SteadyScrollBar(Qt::Orientation pOrientation, QWidget* pParent)
        : QScrollBar(pOrientation, pParent) {}

protected:
    void sliderChange(SliderChange pChange) override {
        if (pChange == SliderOrientationChange || !painted) {
            QScrollBar::sliderChange(pChange);
            return;
        }
        if (!checkPosted) {
            checkPosted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    checkPosted = false;
                    if (Look() != shown) {
                        update();
                    }
                },
                Qt::QueuedConnection);
        }
    }

    void paintEvent(QPaintEvent* pEvent) override {
        shown = Look();
        painted = true;
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        if (!CanKeepPicture() || !Covers(option)) {
            picture = QImage();
            QScrollBar::paintEvent(pEvent);
            return;
        }
        QPainter painter(this);
        const QImage::Format format = LayerFormat(painter);
        const QList<qint64> key = PictureKey(option, format);
        const QRect slider = SliderRect();
        if (picture.isNull() || key != pictureKey || font() != pictureFont) {
            picture = QImage(size(), format);
            picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
            picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
            DrawLines(option, 0, picture.height());
            pictureKey = key;
            pictureFont = font();
        } else if (slider != pictureSlider) {
            if (OnlyHandleLinesChange(option) && slider.left() == pictureSlider.left() &&
                slider.width() == pictureSlider.width()) {
                // The lines about each end of the handle that moved, a few
                // either side for its edge; every other line is as it was.
                QList<QPair<int, int>> spans;
                auto around = [&](int pOld, int pNew) {
                    if (pOld != pNew) {
                        spans.append({qMax(0, qMin(pOld, pNew) - kHandleEdge),
                                      qMin(picture.height(), qMax(pOld, pNew) + 1 + kHandleEdge)});
                    }
                };
                around(pictureSlider.top(), slider.top());
                around(pictureSlider.bottom(), slider.bottom());
                // Each drawing of the bar costs about the same whatever
                // its height: near spans are drawn as one.
                if (spans.size() == 2 && spans.at(1).first - spans.at(0).first <= kBandLines) {
                    spans = {{spans.at(0).first, qMax(spans.at(0).second, spans.at(1).second)}};
                }
                for (const QPair<int, int>& span : std::as_const(spans)) {
                    DrawLines(option, span.first, span.second);
                }
            } else {
                DrawLines(option, 0, picture.height());
            }
        }
        pictureSlider = slider;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }

    // Draws the lines from pFrom up to pTo into the kept picture. Qt hands a
    // fill of many lines to its thread pool; for a bar a few pixels wide,
    // waiting for the threads costs more than the fill. So the bar is drawn
    // a band of lines at a time, each into a picture of its own that is as
    // high as the band.
    void DrawLines(const QStyleOptionSlider& pOption, int pFrom, int pTo) {
        for (int y = pFrom; y < pTo; y += kBandLines) {
            QImage band(picture.width(), qMin(kBandLines, pTo - y), picture.format());
            band.setDotsPerMeterX(picture.dotsPerMeterX());
            band.setDotsPerMeterY(picture.dotsPerMeterY());
            {
                QPainter bandPainter(&band);
                StartLikeWidget(bandPainter, this);
                bandPainter.translate(0, -y);
                style()->drawComplexControl(QStyle::CC_ScrollBar, &pOption, &bandPainter, this);
            }
            const qsizetype bytes = qMin(band.bytesPerLine(), picture.bytesPerLine());
            for (int line = 0; line < band.height(); ++line) {
                std::memcpy(picture.scanLine(y + line), band.constScanLine(line), size_t(bytes));
            }
        }
    }

    // Whether a moved or resized handle changes only the lines about the
    // ends that moved. So Fusion draws a bar standing upright: the groove
    // and the handle are shaded across the bar and alike along it, only the
    // handle's ends are lines of their own, and the arrows' buttons stay
    // where they are. A fading bar, or any other style, is drawn whole.
    bool OnlyHandleLinesChange(const QStyleOptionSlider& pOption) const {
        return orientation() == Qt::Vertical &&
               qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0 &&
               !style()->styleHint(QStyle::SH_ScrollBar_Transient, &pOption, this);
    }

    // The handle's rectangle, as the look last painted has it.
    QRect SliderRect() const { return QRect(shown.at(0), shown.at(1), shown.at(2), shown.at(3)); }

    void changeEvent(QEvent* pEvent) override {
        if (pEvent->type() == QEvent::StyleChange || pEvent->type() == QEvent::PaletteChange) {
            coverKey.clear();
        }
        QScrollBar::changeEvent(pEvent);
    }

private:
    // Fewer lines than a fill that Qt shares out among its threads.
    static constexpr int kBandLines = 64;
    // Lines beyond the handle's rectangle that its drawing may touch.
    static constexpr int kHandleEdge = 3;

    // The handle's place and whether either end is reached (the arrows
    // show it).
    QList<int> Look() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle = style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, this);
        return {handle.x(),
                handle.y(),
                handle.width(),
                handle.height(),
                value() == minimum() ? 1 : 0,
                value() == maximum() ? 1 : 0};
    }

    // Under the mouse or pressed the bar lights a part of itself.
    bool CanKeepPicture() const {
        return devicePixelRatioF() == 1.0 && !underMouse() && !isSliderDown() &&
               repeatAction() == SliderNoAction && QGuiApplication::mouseButtons() == Qt::NoButton;
    }

    // Whether the style paints every pixel of the bar: only then may the
    // bar claim its place, so that nothing under it is painted first. Tried
    // once per style, palette and size on a transparent picture.
    bool Covers(const QStyleOptionSlider& pOption) {
        const QList<qint64> key{qint64(reinterpret_cast<quintptr>(style())), palette().cacheKey(),
                                width(), height()};
        if (key != coverKey) {
            QImage trial(size(), QImage::Format_ARGB32_Premultiplied);
            trial.fill(Qt::transparent);
            {
                QPainter trialPainter(&trial);
                StartLikeWidget(trialPainter, this);
                style()->drawComplexControl(QStyle::CC_ScrollBar, &pOption, &trialPainter, this);
            }
            covers = true;
            for (int y = 0; y < trial.height() && covers; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(trial.constScanLine(y));
                for (int x = 0; x < trial.width(); ++x) {
                    if (qAlpha(line[x]) != 255) {
                        covers = false;
                        break;
                    }
                }
            }
            coverKey = key;
            if (testAttribute(Qt::WA_OpaquePaintEvent) != covers) {
                setAttribute(Qt::WA_OpaquePaintEvent, covers);
                // What lies under it shows with the next paint.
                if (!covers) {
                    update();
                }
            }
        }
        return covers;
    }

    // Everything that decides the picture but the font and the handle's
    // rectangle; the range and the value only as far as the ends show them.
    QList<qint64> PictureKey(const QStyleOptionSlider& pOption, QImage::Format pFormat) const {
        QList<qint64> key{width(),
                          height(),
                          qint64(pFormat),
                          logicalDpiX(),
                          logicalDpiY(),
                          qint64(reinterpret_cast<quintptr>(style())),
                          pOption.palette.cacheKey(),
                          qint64(pOption.state.toInt()),
                          qint64(pOption.direction),
                          qint64(pOption.orientation),
                          pOption.upsideDown ? 1 : 0};
        // The style takes the groove's colour from the scroll area.
        if (const QWidget* area = parentWidget() ? parentWidget()->parentWidget() : nullptr) {
            key << area->palette().cacheKey();
        }
        for (int i = 4; i < shown.size(); ++i) {
            key << shown.at(i);
        }
        return key;
    }

    bool painted = false;
    bool checkPosted = false;
    QList<int> shown;
    QImage picture;
    QList<qint64> pictureKey;
    QRect pictureSlider;
    QFont pictureFont;
    bool covers = false;
    QList<qint64> coverKey;
};
} // namespace

EventTree::EventTree(QWidget* pParent) : QTreeWidget(pParent) {
    setHeader(new SteadyHeader(header(), this));
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, this));
    // The scroll area lays itself out after every change of a bar's range,
    // which each new row is, and that raises and repaints both bars. It need
    // only when a bar is to show or hide.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        if (disconnect(bar, SIGNAL(rangeChanged(int, int)), this,
                       SLOT(_q_showOrHideScrollBars()))) {
            connect(bar, &QScrollBar::rangeChanged, this, &EventTree::ShowOrHideBars,
                    Qt::QueuedConnection);
        }
    }
    QAbstractItemModel* itemModel = model();
    connect(itemModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& pTopLeft, const QModelIndex& pBottomRight) {
                for (int row = pTopLeft.row(); row <= pBottomRight.row(); ++row) {
                    if (const QTreeWidgetItem* item =
                            itemFromIndex(model()->index(row, 0, pTopLeft.parent()))) {
                        versions[item] = nextVersion++;
                    }
                }
            });
    // An item that goes may be followed by a new one at the same address.
    connect(itemModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &EventTree::Forget);
    connect(itemModel, &QAbstractItemModel::modelReset, this, &EventTree::DropRowCache);
    connect(itemModel, &QAbstractItemModel::layoutChanged, this, &EventTree::DropRowCache);
    connect(itemModel, &QAbstractItemModel::rowsMoved, this, &EventTree::DropRowCache);
    connect(itemModel, &QAbstractItemModel::columnsInserted, this, &EventTree::DropRowCache);
    connect(itemModel, &QAbstractItemModel::columnsRemoved, this, &EventTree::DropRowCache);
}

EventTree::~EventTree() {
    // The base class empties the model after this part is gone.
    disconnect(model(), nullptr, this, nullptr);
}

void EventTree::ShowOrHideBars() {
    auto needed = [this](Qt::ScrollBarPolicy pPolicy, const QScrollBar* pBar) {
        return pPolicy == Qt::ScrollBarAlwaysOn ||
               (pPolicy == Qt::ScrollBarAsNeeded && pBar->minimum() < pBar->maximum());
    };
    // Bars that show only while scrolling are the scroll area's own affair.
    if (style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) ||
        needed(verticalScrollBarPolicy(), verticalScrollBar()) !=
            verticalScrollBar()->isVisibleTo(this) ||
        needed(horizontalScrollBarPolicy(), horizontalScrollBar()) !=
            horizontalScrollBar()->isVisibleTo(this)) {
        QMetaObject::invokeMethod(this, "_q_showOrHideScrollBars", Qt::DirectConnection);
    }
}

void EventTree::DropRowCache() {
    shownRows.clear();
    scrolledSinceKept = 0;
    shownShared.clear();
    versions.clear();
}

void EventTree::Forget(const QModelIndex& pParent, int pFirst, int pLast) {
    for (int row = pFirst; row <= pLast; ++row) {
        const QTreeWidgetItem* item = itemFromIndex(model()->index(row, 0, pParent));
        if (!item) {
            continue;
        }
        versions.remove(item);
        // Its children go with it; they are not kept apart.
        if (item->childCount() > 0) {
            DropRowCache();
            return;
        }
        for (int i = shownRows.size() - 1; i >= 0; --i) {
            if (shownRows.at(i).item == item) {
                shownRows.removeAt(i);
            }
        }
    }
}

void EventTree::SetRowsKept(bool pKept) {
    rowsKept = pKept;
    DropRowCache();
    viewport()->update();
}

bool EventTree::CanKeepRows() const {
    if (!rowsKept) {
        return false;
    }
    // Pixels are copied one to one only at a device ratio of 1; an editor,
    // a drag or an animation draws what the rows do not tell.
    if (devicePixelRatioF() != 1.0 || state() != NoState || isAnimated()) {
        return false;
    }
    for (const QObject* child : viewport()->children()) {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible()) {
            return false;
        }
    }
    return true;
}

QList<qint64> EventTree::Shared(QImage::Format pFormat) const {
    const QWidget* port = viewport();
    const QHeaderView* head = header();
    QList<qint64> shared{port->width(),
                         port->height(),
                         qint64(pFormat),
                         port->logicalDpiX(),
                         port->logicalDpiY(),
                         palette().cacheKey(),
                         port->palette().cacheKey(),
                         qint64(reinterpret_cast<quintptr>(style())),
                         qint64(reinterpret_cast<quintptr>(itemDelegate())),
                         qint64(layoutDirection()),
                         isEnabled() ? 1 : 0,
                         isActiveWindow() ? 1 : 0,
                         hasFocus() ? 1 : 0,
                         iconSize().width(),
                         iconSize().height(),
                         qint64(textElideMode()),
                         wordWrap() ? 1 : 0,
                         indentation(),
                         rootIsDecorated() ? 1 : 0,
                         alternatingRowColors() ? 1 : 0,
                         allColumnsShowFocus() ? 1 : 0,
                         qint64(selectionBehavior()),
                         head->offset(),
                         head->count()};
    for (int column = 0; column < head->count(); ++column) {
        shared << head->sectionViewportPosition(column) << head->sectionSize(column)
               << (head->isSectionHidden(column) ? 1 : 0);
    }
    return shared;
}

QList<int> EventTree::RowState(const QModelIndex& pIndex) const {
    QList<int> rowState;
    const QItemSelectionModel* selection = selectionModel();
    const int columns = model()->columnCount(pIndex.parent());
    for (int column = 0; column < columns; ++column) {
        rowState << (selection && selection->isSelected(pIndex.siblingAtColumn(column)) ? 1 : 0);
    }
    const QModelIndex current = currentIndex();
    rowState << (current.isValid() && current.row() == pIndex.row() &&
                         current.parent() == pIndex.parent()
                     ? current.column()
                     : -1);
    return rowState;
}

QList<EventTree::Row> EventTree::VisibleRows() const {
    QList<Row> rows;
    const QHeaderView* head = header();
    const int width = viewport()->width();
    const int height = viewport()->height();
    // A point inside a shown column finds the top row.
    int probe = -1;
    for (int visual = 0; visual < head->count() && probe < 0; ++visual) {
        const int column = head->logicalIndex(visual);
        if (head->isSectionHidden(column) || head->sectionSize(column) <= 0) {
            continue;
        }
        const int left = head->sectionViewportPosition(column);
        const int right = left + head->sectionSize(column);
        if (right > 0 && left < width) {
            probe = qMax(0, left);
        }
    }
    if (probe < 0) {
        return rows;
    }
    const QModelIndex top = indexAt(QPoint(probe, 0));
    for (QModelIndex index = top.siblingAtColumn(0); index.isValid(); index = indexBelow(index)) {
        const QRect rect = visualRect(index);
        if (rect.top() >= height) {
            break;
        }
        Row row;
        row.item = itemFromIndex(index);
        row.y = rect.top();
        row.height = rect.height();
        row.version = versions.value(row.item);
        row.state = RowState(index);
        rows.append(row);
    }
    return rows;
}

void EventTree::paintEvent(QPaintEvent* pEvent) {
    if (!CanKeepRows()) {
        shownRows.clear();
        scrolledSinceKept = 0;
        drawnLastPaint = -1;
        QTreeWidget::paintEvent(pEvent);
        return;
    }
    executeDelayedItemsLayout();
    QWidget* port = viewport();
    const QRect whole = port->rect();
    const QRegion asked = pEvent->region();
    if (!QRegion(whole).subtracted(asked).isEmpty()) {
        // A paint of part of the list is Qt asking for those rows again (a
        // new row, the current row moved, rows scrolled into sight, the mouse
        // over a row): Qt draws them on the list itself and the kept rows
        // there are forgotten. The others stay on the canvas where they were
        // and move by the scroll at the next paint of the whole list.
        const QRegion onCanvas = asked.translated(0, -scrolledSinceKept);
        for (qsizetype i = shownRows.size() - 1; i >= 0; --i) {
            const Row& row = shownRows.at(i);
            if (onCanvas.intersects(QRect(0, row.y, whole.width(), row.height))) {
                shownRows.removeAt(i);
            }
        }
        drawnLastPaint = RowsIn(asked);
        QTreeWidget::paintEvent(pEvent);
        return;
    }
    QPainter painter(port);
    const QImage::Format format = LayerFormat(painter);
    const QList<qint64> shared = Shared(format);
    // The fonts are compared as fonts: their text form is formatted anew
    // each time.
    if (canvas.size() != port->size() || canvas.format() != format || shared != shownShared ||
        font() != shownFont || port->font() != shownPortFont) {
        shownFont = font();
        shownPortFont = port->font();
        canvas = QImage(port->size(), format);
        // Text sizes follow the widget's resolution, as when painting on it.
        canvas.setDotsPerMeterX(qRound(port->logicalDpiX() / 0.0254));
        canvas.setDotsPerMeterY(qRound(port->logicalDpiY() / 0.0254));
        shownRows.clear();
        shownShared = shared;
    }

    const QList<Row> rows = VisibleRows();
    QHash<const QTreeWidgetItem*, int> shownAt;
    for (int i = 0; i < shownRows.size(); ++i) {
        shownAt.insert(shownRows.at(i).item, i);
    }
    // How far the rows scrolled since they were kept: the first row that is
    // still shown tells.
    int dy = 0;
    for (const Row& row : rows) {
        if (const auto found = shownAt.constFind(row.item); found != shownAt.cend()) {
            dy = row.y - shownRows.at(*found).y;
            break;
        }
    }
    ShiftLines(canvas, dy);
    scrolledSinceKept = 0;
    QRegion kept;
    for (const Row& row : rows) {
        const auto found = shownAt.constFind(row.item);
        if (found == shownAt.cend()) {
            continue;
        }
        const Row& before = shownRows.at(*found);
        if (before.y + dy == row.y && before.height == row.height &&
            before.version == row.version && before.state == row.state) {
            kept += QRect(0, row.y, whole.width(), row.height) & whole;
        }
    }
    const QRegion draw = QRegion(whole) - kept;
    drawnLastPaint = 0;
    if (!draw.isEmpty()) {
        QPainter rowPainter(&canvas);
        StartLikeWidget(rowPainter, port);
        rowPainter.setClipRegion(draw);
        // The viewport's own background, as Qt fills it under a paint.
        for (const QRect& rect : draw) {
            rowPainter.fillRect(rect, port->palette().brush(port->backgroundRole()));
        }
        drawTree(&rowPainter, draw);
        for (const Row& row : rows) {
            if (draw.intersects(QRect(0, row.y, whole.width(), row.height))) {
                ++drawnLastPaint;
            }
        }
    }
    // Kept are the rows whole on the canvas whose pixels are right now.
    QList<Row> next;
    for (const Row& row : rows) {
        const QRect rect(0, row.y, whole.width(), row.height);
        if (!whole.contains(rect)) {
            continue;
        }
        const QRegion part(rect);
        if ((kept & part) == part || (draw & part) == part) {
            next.append(row);
        }
    }
    shownRows = next;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, canvas);
}

int EventTree::RowsIn(const QRegion& pRegion) const {
    const auto* d = static_cast<const QTreeViewPrivate*>(QObjectPrivate::get(this));
    const QRect bounds = pRegion.boundingRect();
    const int width = viewport()->width();
    int rows = 0;
    for (int item = qMax(0, d->itemAtCoordinate(bounds.top()));
         item >= 0 && item < d->viewItems.size(); ++item) {
        const int top = d->coordinateForItem(item);
        if (top > bounds.bottom()) {
            break;
        }
        if (pRegion.intersects(QRect(0, top, width, d->itemHeight(item)))) {
            ++rows;
        }
    }
    return rows;
}

void EventTree::scrollContentsBy(int pDx, int pDy) {
    scrolledSinceKept += pDy;
    QTreeWidget::scrollContentsBy(pDx, pDy);
}

void EventTree::rowsInserted(const QModelIndex& pParent, int pStart, int pEnd) {
    auto* d = static_cast<QTreeViewPrivate*>(QObjectPrivate::get(this));
    const QAbstractItemModel* itemModel = model();
    // Only plain top level rows at the end of a laid out list of plain top
    // level rows; anything else is laid out by Qt as a whole.
    bool inPlace = !pParent.isValid() && !rootIndex().isValid() && !d->delayedPendingLayout &&
                   pStart > 0 && d->viewItems.size() == pStart &&
                   itemModel->rowCount() == pEnd + 1 && d->hiddenIndexes.isEmpty() &&
                   d->spanningIndexes.isEmpty() && d->expandedIndexes.isEmpty() &&
                   !d->hasRemovedItems && uniformRowHeights();
    for (int row = pStart; inPlace && row <= pEnd; ++row) {
        inPlace = !d->hasVisibleChildren(itemModel->index(row, 0));
    }
    if (!inPlace) {
        QTreeWidget::rowsInserted(pParent, pStart, pEnd);
        return;
    }
    // As the layout of all rows sets each top level row.
    d->viewItems.last().hasMoreSiblings = true;
    for (int row = pStart; row <= pEnd; ++row) {
        QTreeViewItem item;
        item.index = itemModel->index(row, 0);
        item.parentItem = -1;
        item.level = 0;
        item.height = 0;
        item.spanning = false;
        item.expanded = false;
        item.total = 0;
        item.hasChildren = false;
        item.hasMoreSiblings = row < pEnd;
        d->viewItems.append(item);
    }
    appendedInPlace += pEnd - pStart + 1;
    QAbstractItemView::rowsInserted(pParent, pStart, pEnd);
    // What the layout ends with: the scroll bars' ranges and a repaint. The
    // header keeps its place and no row above moved, so of the view's
    // geometries only the bars' ranges change; the rest (setting the margins
    // lays out the scroll area, which repaints both bars) is done when the
    // header's height changed or an editor is open.
    const QHeaderView* head = header();
    const int headerHeight =
        head->isHidden()
            ? 0
            : qMin(qMax(head->minimumHeight(), head->sizeHint().height()), head->maximumHeight());
    if (headerHeight != viewportMargins().top() || state() == EditingState) {
        updateGeometries();
    } else {
        d->updateScrollBars();
    }
    // Repainted are the new rows and the one before them (its branch goes
    // on): the others stay where they were, and painting all of them again
    // at every event was most of what the list cost.
    QWidget* port = viewport();
    const int height = d->itemHeight(pStart);
    if (height <= 0) {
        port->update();
        return;
    }
    const int top = d->coordinateForItem(pStart - 1);
    const int bottom = d->coordinateForItem(pEnd) + height;
    const QRect rows = QRect(0, top, port->width(), bottom - top) & port->rect();
    if (!rows.isEmpty()) {
        port->update(rows);
    }
}
