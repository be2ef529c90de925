/*
 * Shrinks a button's font, and if need be shortens its text, whenever the button is resized or
 * shown. A text changed from outside takes two passes: Refit first puts it back at the full font
 * and queues itself, and the second pass measures the room, applies what FitIn returns and sets
 * the tool tip. Refit is static, so what it must remember between calls lives in dynamic
 * properties on the button. Install has to come first, since it stores the font each fit starts
 * from.
 */
#include "live/buttontextfit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVariant>

namespace {
const char* const kBaseFont = "quorralBaseFont";
const char* const kFullText = "quorralFullText";
const char* const kShownText = "quorralShownText";
const char* const kFitting = "quorralFitting";
const char* const kOwnToolTip = "quorralOwnToolTip";

// The tool tip carries the whole of an elided text; a tool tip that the
// button had of its own is left alone.
void ShowWholeText(QAbstractButton* pButton, const QString& pWholeText) {
    // The flag marks a tool tip set here; an empty whole text clears both the tip and the flag.
    const bool own = pButton->property(kOwnToolTip).toBool();
    if (!own && !pButton->toolTip().isEmpty()) {
        return;
    }
    pButton->setToolTip(pWholeText);
    pButton->setProperty(kOwnToolTip, !pWholeText.isEmpty());
}

int WidthOf(const QString& pText, const QFont& pFont) {
    // "&&" shows as one '&'; a single '&' marks a shortcut and is not drawn.
    return QFontMetrics(pFont).size(Qt::TextShowMnemonic, pText).width();
}
} // namespace

void ButtonTextFit::Install(QAbstractButton* pButton) {
    // Fits start from this stored font, not the current one, so a button that grows gets its
    // larger size back.
    pButton->setProperty(kBaseFont, pButton->font());
    // The button is the filter's parent and deletes it.
    pButton->installEventFilter(new ButtonTextFit(pButton));
    Refit(pButton);
}

QRect ButtonTextFit::TextRect(const QAbstractButton* pButton) {
    if (const auto* push = qobject_cast<const QPushButton*>(pButton)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        QRect rect = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (!push->icon().isNull()) {
            rect.setLeft(rect.left() + push->iconSize().width() + 4);
        }
        return rect;
    }
    // Tool buttons: the frame and the margin around the label.
    const int margin = pButton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pButton);
    // A margin of 6 takes 6 / 2 + 1 = 4 px off each side.
    return pButton->rect().adjusted(margin / 2 + 1, margin / 2 + 1, -(margin / 2 + 1),
                                    -(margin / 2 + 1));
}

ButtonTextFit::Fit ButtonTextFit::FitIn(const QString& pText, const QFont& pFont,
                                        const QSize& pRoom) {
    QFont font = pFont;
    // pointSizeF() is -1 for a font sized in pixels, so such a font starts at 9 points.
    const qreal largest = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    const qreal smallest = qMin(largest, kMinPointSize);
    qreal size = largest;
    font.setPointSizeF(size);
    while (size > smallest &&
           (WidthOf(pText, font) > pRoom.width() || QFontMetrics(font).height() > pRoom.height())) {
        // From 9.2 the steps run 8.7, 8.2, 7.7, 7.2 and then 7.0, as qMax stops the last one at
        // the limit.
        size = qMax(smallest, size - 0.5);
        font.setPointSizeF(size);
    }
    QString shown = pText;
    // Only the width leads to eliding; a room that is still too low leaves the text whole.
    if (WidthOf(pText, font) > pRoom.width()) {
        shown = QFontMetrics(font).elidedText(pText, Qt::ElideRight, qMax(0, pRoom.width()),
                                              Qt::TextShowMnemonic);
    }
    return Fit{font, shown};
}

void ButtonTextFit::Refit(QAbstractButton* pButton) {
    // setFont and setText below can bring a resize event back here through the filter; the flag
    // ends that nested call.
    if (pButton->property(kFitting).toBool()) {
        return;
    }
    pButton->setProperty(kFitting, true);

    QFont font = pButton->property(kBaseFont).value<QFont>();
    // A text set from outside since the last fit is the new whole text. The
    // layout first sizes the button for it at the full font; the fit follows
    // once that is done.
    QString fullText = pButton->property(kFullText).toString();
    if (pButton->text() != pButton->property(kShownText).toString()) {
        fullText = pButton->text();
        pButton->setProperty(kFullText, fullText);
        // With the shown text equal to the button's text, the queued call skips this branch and
        // does the fit.
        pButton->setProperty(kShownText, fullText);
        ShowWholeText(pButton, QString());
        if (pButton->font() != font) {
            pButton->setFont(font);
        }
        QPointer<QAbstractButton> button(pButton);
        QMetaObject::invokeMethod(
            pButton,
            [button] {
                if (button) {
                    Refit(button);
                }
            },
            Qt::QueuedConnection);
        // Left set, the flag would make the queued call return at once.
        pButton->setProperty(kFitting, false);
        return;
    }
    const Fit fit = FitIn(fullText, font, TextRect(pButton).size());
    font = fit.font;
    const QString& shown = fit.shown;
    if (pButton->font() != font) {
        pButton->setFont(font);
    }
    if (pButton->text() != shown) {
        pButton->setText(shown);
    }
    ShowWholeText(pButton, shown == fullText ? QString() : fullText);
    pButton->setProperty(kShownText, shown);
    pButton->setProperty(kFitting, false);
}

bool ButtonTextFit::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Show) {
        if (auto* button = qobject_cast<QAbstractButton*>(pWatched)) {
            Refit(button);
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}
