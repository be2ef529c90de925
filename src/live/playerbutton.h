#ifndef QUORRAL_PLAYERBUTTON_H
#define QUORRAL_PLAYERBUTTON_H

#include <QPushButton>

// A push button that stands for one player.
class PlayerButton : public QPushButton {
    Q_OBJECT
public:
    explicit PlayerButton(QWidget* parent = nullptr);

    void Clear();

    // Read and written directly by the owners; -1 for none.
    int playerId;
};

#endif
