#include "live/playerbuttonex.h"

#include <QList>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

PlayerButtonEx::PlayerButtonEx(QWidget* parent) : PlayerButton(parent), state(1) {
    // Taken before any style sheet, so state 1 can restore the normal colour.
    savedPalette = palette();
    const QColor c = savedPalette.color(savedPalette.currentColorGroup(), QPalette::Button);
    normalStyle =
        QStringLiteral("background-color: rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    setAutoFillBackground(true);
    SetState(1);
}

void PlayerButtonEx::SetState(const int& pState) {
    state = pState;
    if (state == 0) {
        ShowStyle(QStringLiteral("background-color: rgb(0,200,0)"));
    } else if (state == 1) {
        ShowStyle(normalStyle);
    }
}

void PlayerButtonEx::ShowStyle(const QString& pStyle) {
    // Setting a style sheet re-polishes and repaints the button even when
    // it is the same text: a substitution would redo every button.
    if (styleSheet() != pStyle) {
        setStyleSheet(pStyle);
    }
}

void PlayerButtonEx::mousePressEvent(QMouseEvent* event) {
    // Any mouse button shows the press; the push button's own handling would
    // react to the left button only.
    Q_UNUSED(event);
    setDown(true);
}

void PlayerButtonEx::mouseReleaseEvent(QMouseEvent* event) {
    setDown(false);
    // No longer down, so this emits no clicked().
    QPushButton::mouseReleaseEvent(event);
    if (!rect().contains(event->position().toPoint()))
        return;
    if (event->button() == Qt::LeftButton)
        emit OnLeftClicked();
    else if (event->button() == Qt::RightButton)
        emit OnRightClicked();
}

// Painted as the push button paints itself, but with a palette that keeps
// its cache key: the style sheet sets a background's shades on a copy of the
// palette at every paint, which made a new palette each time, and the style
// keys its kept button pictures by the palette, so it drew every panel anew.
// The shades are the sheet's own; it still sets them, to the same values.
void PlayerButtonEx::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (styleSheet().startsWith(QLatin1String("background-color:"))) {
        const qint64 from = option.palette.cacheKey();
        if (!hasPaintPalette || from != paintPaletteFrom) {
            paintPalette = PaintPalette(option.palette);
            paintPaletteFrom = from;
            hasPaintPalette = true;
        }
        const QPalette::ColorGroup group = option.palette.currentColorGroup();
        option.palette = paintPalette;
        option.palette.setCurrentColorGroup(group);
    }
    PaintButton(option);
}

QPalette PlayerButtonEx::PaintPalette(const QPalette& pPalette) {
    const QBrush background = pPalette.brush(QPalette::Button);
    if (background.style() != Qt::SolidPattern) {
        return pPalette;
    }
    QPalette wanted = pPalette;
    const QColor c = background.color();
    wanted.setBrush(QPalette::Light, c.lighter(115));
    wanted.setBrush(QPalette::Midlight, c.lighter(107));
    wanted.setBrush(QPalette::Dark, c.darker(150));
    wanted.setBrush(QPalette::Shadow, c.darker(300));
    // A few colours only: normal, on court, selected, per window state.
    static QList<QPalette> shared;
    for (const QPalette& p : std::as_const(shared)) {
        if (p.resolveMask() == wanted.resolveMask() && p == wanted) {
            QPalette found = p;
            found.setCurrentColorGroup(pPalette.currentColorGroup());
            return found;
        }
    }
    shared.prepend(wanted);
    if (shared.size() > 16) {
        shared.removeLast();
    }
    return wanted;
}
