#ifndef QUORRAL_STEADYFOCUSBUTTONS_H
#define QUORRAL_STEADYFOCUSBUTTONS_H

#include <QObject>
#include <QSet>

class QPushButton;
class QWidget;

// Keeps push buttons from repainting when they take or lose the focus while
// that leaves their look as it was. A click moves the focus from the button
// clicked before to the one clicked now, and the push button repaints on
// every focus change; drawn by Fusion, a button shows its focus only after a
// focus change from the keyboard, so during a game (mouse only) the button
// losing the focus repainted, and with it what lies under it, to the same
// pixels. Such a focus change is delivered as ever, only without its repaint.
class SteadyFocusButtons : public QObject {
    Q_OBJECT
public:
    explicit SteadyFocusButtons(QObject* pParent = nullptr);

    // Watches every push button under pRoot (those there now).
    void WatchAll(QWidget* pRoot);
    void Watch(QPushButton* pButton);

    // Whether Fusion draws the button, alone or under a sheet that only gives
    // it a background colour (as the player buttons have): then its look
    // follows from its state alone, as Fusion draws it.
    static bool DrawnByFusion(const QPushButton* pButton);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private slots:
    void DoButtonDestroyed(QObject* pButton);

private:
    // Whether a focus change leaves the button's look as its last paint left it.
    bool LooksTheSame(const QPushButton* pButton) const;

    // Buttons last painted with the focus shown.
    QSet<const QObject*> focusShown;
};

#endif
