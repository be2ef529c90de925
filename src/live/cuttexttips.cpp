/*
 * Watches an item view's viewport for tool tip requests and answers those over cells whose text is
 * wider than its room.
 */
#include "live/cuttexttips.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

void CutTextTips::Install(QAbstractItemView* pView) {
    // Tool tip events arrive at the viewport, not the view; the view owns the filter.
    pView->viewport()->installEventFilter(new CutTextTips(pView));
}

CutTextTips::CutTextTips(QAbstractItemView* pView) : QObject(pView), view(pView) {}

bool CutTextTips::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() != QEvent::ToolTip || pWatched != view->viewport()) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const auto* help = static_cast<QHelpEvent*>(pEvent);
    const QModelIndex index = view->indexAt(help->pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = view->visualRect(index);
    // The item's margins on either side of the text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // A cell with its own tool tip keeps it. With a margin of 3, a cell of 100 px has room for 94.
    if (!index.isValid() || index.data(Qt::ToolTipRole).isValid() ||
        QFontMetrics(view->font()).horizontalAdvance(text) <= cell.width() - 2 * margin) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    QToolTip::showText(help->globalPos(), text, view->viewport(), cell);
    return true;
}
