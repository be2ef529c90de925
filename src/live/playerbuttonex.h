#ifndef QUORRAL_PLAYERBUTTONEX_H
#define QUORRAL_PLAYERBUTTONEX_H

#include "live/playerbutton.h"

#include <QPalette>
#include <QString>

class QMouseEvent;

// A player button that tells left from right clicks and shows whether its
// player is on court.
class PlayerButtonEx : public PlayerButton {
    Q_OBJECT
public:
    explicit PlayerButtonEx(QWidget* parent = nullptr);

    // 0: on court (green); 1: normal colour; other values change nothing.
    void SetState(const int& state);
    int GetState() const { return state; }
    // Sets the style sheet only when it differs from the one shown.
    void ShowStyle(const QString& pStyle);

signals:
    void OnLeftClicked();
    void OnRightClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPalette savedPalette;
    QString normalStyle; // the style sheet of state 1
    int state;
};

#endif
