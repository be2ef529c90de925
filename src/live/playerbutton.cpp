/*
 * Draws the button by hand so that a caption too wide for it is cut at the right end, and brings
 * the tool tip into line with what was drawn at each paint.
 */
#include "live/playerbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

PlayerButton::PlayerButton(QWidget* parent) : QPushButton(parent), playerId(-1) {}

void PlayerButton::Clear() {
    playerId = -1;
    setText(QStringLiteral(""));
}

void PlayerButton::paintEvent(QPaintEvent* pEvent) {
    Q_UNUSED(pEvent)
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style would centre a long text and cut it on both sides.
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QString shown = option.fontMetrics.elidedText(option.text, Qt::ElideRight, room.width(),
                                                        Qt::TextShowMnemonic);
    // A caption that fits gives an empty tip. Otherwise "&&", which a button draws as one
    // ampersand, is undone for the tip.
    const QString tip = shown == option.text
                            ? QString()
                            : QString(text()).replace(QLatin1String("&&"), QLatin1String("&"));
    if (toolTip() != tip) {
        setToolTip(tip);
    }
    option.text = shown;
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}
