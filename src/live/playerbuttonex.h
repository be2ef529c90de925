#ifndef QUORRAL_PLAYERBUTTONEX_H
#define QUORRAL_PLAYERBUTTONEX_H

#include "live/playerbutton.h"

#include <QPalette>
#include <QString>

class QMouseEvent;
class QPaintEvent;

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
    void paintEvent(QPaintEvent* event) override;

private:
    // The palette the style is handed at a paint: the button's own, with
    // the shades that the style sheet derives from its background already
    // in it, as one object shared by every button of the same colours.
    static QPalette PaintPalette(const QPalette& pPalette);

    // The palette last handed to the style, and the cache key of the
    // button's palette it was made from: finding the shared palette compares
    // whole palettes, and the button's changes only with its colour.
    QPalette paintPalette;
    qint64 paintPaletteFrom = 0;
    bool hasPaintPalette = false;

    QPalette savedPalette;
    QString normalStyle; // the style sheet of state 1
    int state;
};

#endif
