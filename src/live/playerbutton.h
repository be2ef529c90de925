#ifndef QUORRAL_PLAYERBUTTON_H
#define QUORRAL_PLAYERBUTTON_H

#include <QPushButton>

class QPaintEvent;

// A push button that stands for one player. A text too long for the button
// (a long name, a long number) is shown elided, the whole text going to the
// tool tip.
class PlayerButton : public QPushButton {
    Q_OBJECT
public:
    explicit PlayerButton(QWidget* parent = nullptr);

    void Clear();

    // Read and written directly by the owners; -1 for none.
    int playerId;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

#endif
