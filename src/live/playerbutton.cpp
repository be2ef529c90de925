#include "live/playerbutton.h"

#include "live/buttontextfit.h"
#include "live/steadyfocusbuttons.h"

#include <QApplication>
#include <QGlyphRun>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// Whether the style draws the button's label as a plain centred line of text:
// Fusion, or a sheet of one background colour over it (as the player
// buttons have). Anything else is left to the style.
bool StyleDrawsPlainLabel(const QPushButton* pButton, const QStyleOptionButton& pOption) {
    const QString& text = pOption.text;
    if (text.isEmpty() || !pOption.icon.isNull() ||
        (pOption.features & QStyleOptionButton::HasMenu)) {
        return false;
    }
    // Each of these makes the painter do more than lay out one line.
    for (const QChar c : text) {
        if (c == QLatin1Char('&') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\t') || c == QLatin1Char('\x9c') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            return false;
        }
    }
    const QFont& font = pButton->font();
    if (font.underline() || font.overline() || font.strikeOut()) {
        return false;
    }
    // A focus frame from the keyboard is drawn over the label.
    if ((pOption.state & QStyle::State_HasFocus) &&
        (pOption.state & QStyle::State_KeyboardFocusChange)) {
        return false;
    }
    return SteadyFocusButtons::DrawnByFusion(pButton);
}
} // namespace

PlayerButton::PlayerButton(QWidget* parent) : QPushButton(parent), playerId(-1) {}

void PlayerButton::Clear() {
    playerId = -1;
    setText(QStringLiteral(""));
}

void PlayerButton::paintEvent(QPaintEvent* pEvent) {
    Q_UNUSED(pEvent);
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintButton(option);
}

void PlayerButton::PaintButton(const QStyleOptionButton& pOption) {
    QStylePainter painter(this);
    if (!StyleDrawsPlainLabel(this, pOption)) {
        painter.drawControl(QStyle::CE_PushButton, pOption);
        return;
    }
    // The panel (and a focus frame that draws nothing) without the text,
    // then the text where the label goes.
    QStyleOptionButton withoutText = pOption;
    withoutText.text.clear();
    painter.drawControl(QStyle::CE_PushButton, withoutText);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &pOption, this);
    const ButtonTextFit::Label label = ButtonTextFit::LabelIn(
        pOption.text, painter.font(), room.size(), painter.layoutDirection());
    const QPen pen = painter.pen();
    painter.setPen(QPen(pOption.palette.brush(QPalette::ButtonText), pen.widthF()));
    if (label.clip) {
        painter.save();
        painter.setClipRect(QRectF(room), Qt::IntersectClip);
    }
    const QPointF at = QPointF(room.topLeft()) + label.laidOut->offset;
    for (const QGlyphRun& run : label.laidOut->runs) {
        painter.drawGlyphRun(at, run);
    }
    if (label.clip) {
        painter.restore();
    }
    painter.setPen(pen);
}

QSize PlayerButton::sizeHint() const {
    // What the push button adds for an icon or a menu is left to it.
    if (!icon().isNull() || menu()) {
        return QPushButton::sizeHint();
    }
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    // An empty button is as large as this text, as the push button has it.
    const QSize textSize =
        ButtonTextFit::TextSize(text().isEmpty() ? QStringLiteral("XXXX") : text(), font());
    option.rect.setSize(textSize);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, textSize, this);
}
