#ifndef QUORRAL_BUTTONTEXTFIT_H
#define QUORRAL_BUTTONTEXTFIT_H

#include "live/kepttextlayouts.h"

#include <QFont>
#include <QHash>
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
    // The width the shown text takes in the button's current font.
    static int TextWidth(const QAbstractButton* pButton);
    // The size a push button gives its text (mnemonics shown), measured once
    // per text, font and screen resolution.
    static QSize TextSize(const QString& pText, const QFont& pFont);
    // A push button's one-line label as the style draws it: centred in
    // pRoom, and clipped to it where it does not fit. Laid out once per
    // text, font, room, direction and screen resolution.
    struct Label {
        const KeptTextLayouts::LaidOutText* laidOut; // its runs go at the room's top left + offset
        bool clip;
    };
    static Label LabelIn(const QString& pText, const QFont& pFont, const QSize& pRoom,
                         Qt::LayoutDirection pDirection);
    // Drops the kept fits, sizes and labels (each is measured anew).
    static void ForgetFits();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit ButtonTextFit(QObject* pParent) : QObject(pParent) {}

    // The font and text a whole text takes in a room.
    struct Fit {
        QFont font;
        QString shown;
    };
    struct FitKey {
        QString text;
        QFont font;
        QSize room;
        int dpi = 0;
        bool operator==(const FitKey& pOther) const {
            return text == pOther.text && font == pOther.font && room == pOther.room &&
                   dpi == pOther.dpi;
        }
    };
    friend size_t qHash(const FitKey& pKey, size_t pSeed) {
        return qHashMulti(pSeed, pKey.text, pKey.font, pKey.room.width(), pKey.room.height(),
                          pKey.dpi);
    }
    static Fit FitIn(const QString& pText, const QFont& pFont, const QSize& pRoom);
    // The screen resolution the kept measures are keyed by.
    static int KeptMeasuresDpi();
    static QHash<FitKey, Fit> fits;
    static QHash<FitKey, QSize> textSizes; // keyed without a room
    static KeptTextLayouts labels;
};

#endif
