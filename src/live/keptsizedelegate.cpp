#include "live/keptsizedelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

namespace {
// The cells whose text is drawn from a kept layout: one line, nothing else
// in the cell, and the whole cell as the text's room (as a view that selects
// whole rows gives it), painted by the style whose item painting this
// repeats (a style sheet or another style may paint items their own way).
bool KeptLayoutDraws(const QStyleOptionViewItem& pOption, const QStyle* pStyle) {
    const QStyleOptionViewItem::ViewItemFeatures others = QStyleOptionViewItem::WrapText |
                                                          QStyleOptionViewItem::HasCheckIndicator |
                                                          QStyleOptionViewItem::HasDecoration;
    const QStyle::State drawnOver = QStyle::State_HasFocus | QStyle::State_Editing;
    return pOption.showDecorationSelected && !(pOption.features & others) &&
           !(pOption.state & drawnOver) && pOption.icon.isNull() &&
           qstrcmp(pStyle->metaObject()->className(), "QFusionStyle") == 0 &&
           !pOption.text.contains(QChar::LineSeparator) &&
           !pOption.text.contains(QLatin1Char('\n')) && !pOption.text.contains(QLatin1Char('\x9c'));
}
} // namespace

QSize KeptSizeDelegate::sizeHint(const QStyleOptionViewItem& pOption,
                                 const QModelIndex& pIndex) const {
    return sizes.Get(pOption, pIndex,
                     [&] { return QStyledItemDelegate::sizeHint(pOption, pIndex); });
}

void KeptSizeDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& pOption,
                             const QModelIndex& pIndex) const {
    QStyleOptionViewItem option = pOption;
    initStyleOption(&option, pIndex);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!KeptLayoutDraws(option, style)) {
        style->drawControl(QStyle::CE_ItemViewItem, &option, pPainter, widget);
        return;
    }
    const QString text = option.text;
    option.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &option, pPainter, widget);
    if (text.isEmpty()) {
        return;
    }

    // The text's pen, clip and room as the style has them.
    pPainter->save();
    pPainter->setClipRegion(pPainter->hasClipping() ? (pPainter->clipRegion() & option.rect)
                                                    : QRegion(option.rect));
    QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    pPainter->setPen(option.palette.color(
        group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
    const Qt::Alignment alignment =
        QStyle::visualAlignment(option.direction, option.displayAlignment);
    const qint64 flags = qint64(option.displayAlignment) | qint64(alignment) << 16 |
                         qint64(option.direction) << 32 | qint64(option.textElideMode) << 34;
    const KeptTextLayouts::LaidOutText* laidOut =
        layouts.Get(text, option.font, room.size(), flags, [&](KeptTextLayouts::LaidOutText* pOut) {
            QTextOption textOption;
            textOption.setWrapMode(QTextOption::ManualWrap);
            textOption.setTextDirection(option.direction);
            textOption.setAlignment(alignment);
            // Where the line goes and whether it is elided, as the style
            // finds them; the room stands at the origin.
            const QRect atOrigin(QPoint(0, 0), room.size());
            QTextLayout measured(text, option.font);
            measured.setTextOption(textOption);
            const bool centred = option.displayAlignment & Qt::AlignVCenter;
            int lastVisibleLine = -1;
            KeptTextLayouts::LayOutLines(measured, room.width(), centred ? room.height() : -1,
                                         &lastVisibleLine);
            const QRect lines =
                QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                    measured.boundingRect().size().toSize(), atOrigin);
            pOut->offset = QPointF(0, lines.top());
            // One line is never cut below, so the line is elided only when
            // it is too wide; a line that fits is drawn as it was measured.
            const QTextLine line = measured.lineAt(0);
            if (!line.isValid() || line.naturalTextWidth() <= room.width()) {
                pOut->size = QSizeF(line.isValid() ? line.naturalTextWidth() : 0,
                                    line.isValid() ? line.height() : 0);
                pOut->runs = measured.glyphRuns();
                return;
            }
            QTextLayout drawn(
                QFontMetrics(option.font).elidedText(text, option.textElideMode, room.width()),
                option.font);
            drawn.setTextOption(textOption);
            pOut->size = KeptTextLayouts::LayOutLines(drawn, room.width());
            pOut->runs = drawn.glyphRuns();
        });
    const QPointF at = QPointF(room.topLeft()) + laidOut->offset;
    for (const QGlyphRun& run : laidOut->runs) {
        pPainter->drawGlyphRun(at, run);
    }
    pPainter->restore();
}
