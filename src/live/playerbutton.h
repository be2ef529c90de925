#ifndef QUORRAL_PLAYERBUTTON_H
#define QUORRAL_PLAYERBUTTON_H

#include <QPushButton>
#include <QSize>

class QPaintEvent;
class QStyleOptionButton;

// A push button that stands for one player.
class PlayerButton : public QPushButton {
    Q_OBJECT
public:
    explicit PlayerButton(QWidget* parent = nullptr);

    void Clear();

    // The push button's size, with the text measured once per text and
    // font: a lineup change gives the buttons new texts, a new colour makes
    // the push button measure its text again, and the same few texts come
    // back all game.
    QSize sizeHint() const override;

    // Read and written directly by the owners; -1 for none.
    int playerId;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    // Paints the button as the push button paints itself with pOption. A
    // one-line label is laid out once (see ButtonTextFit::LabelIn) and drawn
    // where and as the style draws it: laying the text out was most of a
    // button's paint, and the same few texts are painted all game.
    void PaintButton(const QStyleOptionButton& pOption);
};

#endif
