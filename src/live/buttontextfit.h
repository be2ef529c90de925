#ifndef QUORRAL_BUTTONTEXTFIT_H
#define QUORRAL_BUTTONTEXTFIT_H

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;

// Keeps a button's text readable in whatever room the screen layout gives
// it: the font shrinks until the text fits the button (never below a
// readable size); only then is the text elided, the whole text going to the
// tool tip. The button's own font is the largest size used.
class ButtonTextFit : public QObject {
    Q_OBJECT
public:
    static constexpr qreal kMinPointSize = 7.0;

    // Refits on every resize; call Refit after changing the text.
    static void Install(QAbstractButton* pButton);
    static void Refit(QAbstractButton* pButton);

    // Where the style paints the button's text.
    static QRect TextRect(const QAbstractButton* pButton);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit ButtonTextFit(QObject* pParent) : QObject(pParent) {}

    // The font and text a whole text takes in a room.
    struct Fit {
        QFont font;
        QString shown;
    };
    static Fit FitIn(const QString& pText, const QFont& pFont, const QSize& pRoom);
};

#endif
