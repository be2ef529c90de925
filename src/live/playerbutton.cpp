#include "live/playerbutton.h"

PlayerButton::PlayerButton(QWidget* parent) : QPushButton(parent), playerId(-1) {}

void PlayerButton::Clear() {
    playerId = -1;
    setText(QStringLiteral(""));
}
