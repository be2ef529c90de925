#include "live/playerbutton.h"

#include "live/buttontextfit.h"

#include <QStyleOptionButton>

PlayerButton::PlayerButton(QWidget* parent) : QPushButton(parent), playerId(-1) {}

void PlayerButton::Clear() {
    playerId = -1;
    setText(QStringLiteral(""));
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
