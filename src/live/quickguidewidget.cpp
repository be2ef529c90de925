/*
 * Lays a dimmed help overlay over the main window, with speech-bubble notes pointing at its parts.
 * Each paint takes the position of every target widget afresh, picks an anchor point in it and
 * hands that to a shared routine that sizes and draws the bubble. The notes therefore follow
 * layout changes and switched sides at the next paint, and a mouse press hides the overlay.
 */
#include "live/quickguidewidget.h"

#include "core/matchinfo.h"
#include "live/eventwidget.h"
#include "live/mainwindow.h"
#include "live/playersbuttonwidget.h"
#include "live/playerstatswidget.h"
#include "live/teambuttonwidget.h"
#include "live/teamscoreeditwidget.h"
#include "live/timerwidget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

QuickGuideWidget::QuickGuideWidget(MainWindow* mainWindow)
    : QWidget(mainWindow), mainWindow(mainWindow) {
    QPalette pal = palette();
    // The alpha of 100 out of 255 lets the window show through; the fill is painted only because
    // auto-fill is turned on below.
    pal.setColor(QPalette::Window, QColor(50, 50, 50, 100));
    setPalette(pal);
    setAutoFillBackground(true);
}

void QuickGuideWidget::mousePressEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    hide();
}

// Draws one bubble whose tip is at anchor. boxPosition is the middle of the edge facing the tip,
// and width limits the text before it wraps.
void QuickGuideWidget::DrawCallout(QPainter& painter, const QPoint& anchor,
                                   const QPoint& boxPosition, int width, const QString& text) {
    painter.setFont(QFont(QString(), 12));
    // This first pass only measures: the transparent pen leaves nothing visible, while bounds
    // receives the wrapped text's rectangle.
    painter.setPen(Qt::transparent);
    QRect bounds;
    painter.drawText(QRect(boxPosition.x() - width / 2, boxPosition.y(), width, 1000),
                     Qt::TextWordWrap | Qt::AlignHCenter, text, &bounds);
    // The bubble opens away from the anchor. For a box at y 100 and text 40 high, below puts the
    // text top at 106 and the panel top at 100; above puts the text at 54 to 93 and the panel
    // bottom at 99.
    const bool below = boxPosition.y() > anchor.y();
    if (below) {
        bounds.translate(0, 6);
    } else {
        bounds.translate(0, -(bounds.height() + 6));
    }
    const int xL = bounds.left() - 10;
    const int xR = bounds.right() + 10;
    const int yT = bounds.top() - 6;
    const int yB = bounds.bottom() + 6;

    QLinearGradient gradient(0, yT, 0, yB);
    gradient.setColorAt(0, QColor(227, 237, 255, 200));
    gradient.setColorAt(1, QColor(165, 197, 255, 200));
    painter.setBrush(gradient);
    painter.setPen(
        QPen(QBrush(QColor(74, 126, 187, 200)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QPolygon polygon;
    // The tip comes first, from right to left, so the corners must start on the left of the edge
    // it joins. Another order would make the outline cross itself.
    polygon << QPoint(boxPosition.x() + 6, boxPosition.y()) << anchor
            << QPoint(boxPosition.x() - 6, boxPosition.y());
    if (below) {
        polygon << QPoint(xL, yT) << QPoint(xL, yB) << QPoint(xR, yB) << QPoint(xR, yT);
    } else {
        polygon << QPoint(xL, yB) << QPoint(xL, yT) << QPoint(xR, yT) << QPoint(xR, yB);
    }
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    painter.setPen(QColor(36, 54, 72, 255));
    painter.drawText(bounds, Qt::TextWordWrap, text);
}

void QuickGuideWidget::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    // The getters below are used without null checks, so nothing is drawn until the widgets exist.
    if (!mainWindow->HasWidgets()) {
        return;
    }
    QPainter painter(this);
    const int G = width();
    const bool switched = mainWindow->GetMatchInfo()->GetCourtSwitched();
    struct Target {
        int cx, cy, w;
    };
    // geometry() is relative to the target's parent, so these coordinates fit only where that
    // parent and this overlay share an origin. right() is left + width - 1, hence the + 1: left 10
    // and width 100 give right 109, w 100 and cx 59.
    auto target = [](const QWidget* widget) {
        const QRect g = widget->geometry();
        const int x1 = g.left();
        const int y1 = g.top();
        const int x2 = g.right();
        const int y2 = g.bottom();
        return Target{(x1 + x2) / 2, (y1 + y2) / 2, x2 - x1 + 1};
    };
    const int near = switched ? 2 : 1; // the team on the left
    const int far = switched ? 1 : 2;  // the team on the right

    Target t = target(mainWindow->GetTimerWidget());
    DrawCallout(painter, QPoint(t.cx, t.cy), QPoint(t.cx, t.cy + 20), G / 7,
                tr("Start / Stop the Timer"));

    t = target(mainWindow->GetTeamScoreEdit(far));
    // A quarter of the width left of centre, still inside the target: cx 200 and w 80 give 180.
    // The box at cy + 20 puts this note below its anchor; those at cy - 20 go above.
    QPoint anchor(t.cx - t.w / 4, t.cy);
    DrawCallout(painter, anchor, QPoint(anchor.x() + 30, t.cy + 20), G / 7,
                tr("Modify team score manually"));

    t = target(mainWindow->GetCourt(near));
    DrawCallout(painter, QPoint(t.cx, t.cy), QPoint(t.cx + 30, t.cy - 20), G / 5,
                tr("Left Click: Shot Miss\nRight Click: Shot Made\nMiddle Click: Shot Miss or "
                   "Blocked"));

    t = target(mainWindow->GetTeamButtons(far));
    anchor = QPoint(t.cx - t.w / 3, t.cy);
    DrawCallout(painter, anchor, QPoint(anchor.x() - 30, t.cy - 20), G / 7, tr("On court players"));

    t = target(mainWindow->GetPlayersButtons(near));
    anchor = QPoint(t.cx + t.w / 4, t.cy);
    DrawCallout(painter, anchor, QPoint(anchor.x() + 30, t.cy - 20), G / 7,
                tr("Left Click: Choose player\nRight Click: Substitution"));

    t = target(mainWindow->GetPlayerStatsWidget(far));
    anchor = QPoint(t.cx - t.w / 4, t.cy);
    DrawCallout(painter, anchor, QPoint(anchor.x() - 30, t.cy - 20), G / 7, tr("Player Stats"));

    t = target(mainWindow->GetEventWidget());
    DrawCallout(painter, QPoint(t.cx, t.cy), QPoint(t.cx + 30, t.cy - 20), G / 6,
                tr("List of all events\nDouble click on the item to modify"));
}
