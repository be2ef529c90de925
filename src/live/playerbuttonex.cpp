#include "live/playerbuttonex.h"

#include <QMouseEvent>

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
