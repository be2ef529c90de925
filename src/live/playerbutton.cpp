#include "live/playerbutton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleOptionButton>

QHash<PlayerButton::TextKey, QSize> PlayerButton::textSizes;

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
    const QScreen* screen = QGuiApplication::primaryScreen();
    // An empty button is as large as this text, as the push button has it.
    const TextKey key{text().isEmpty() ? QStringLiteral("XXXX") : text(), font(),
                      screen ? screen->logicalDotsPerInchY() : 0};
    auto found = textSizes.constFind(key);
    if (found == textSizes.cend()) {
        if (textSizes.size() > 1024) {
            textSizes.clear();
        }
        found = textSizes.insert(key, fontMetrics().size(Qt::TextShowMnemonic, key.text));
    }
    option.rect.setSize(*found);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, *found, this);
}
