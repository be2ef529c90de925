#include "live/courtwidget.h"

#include "core/eventinfolist.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {
// Court lines as fractions of the width (metres / 14) and height (metres / 15).
constexpr double BasketX = 0.1125;                   // 1.575 m
// Horizontal and vertical radii differ because x is a fraction of 14 m and y of 15 m: 6.75 / 14
// and 6.75 / 15. On a widget with other proportions the circle becomes an ellipse, in step with
// the markers.
constexpr double ArcRadiusX = 0.48214285714285715;   // 6.75 m
constexpr double ArcTopY = 0.05;                     // 0.75 m
constexpr double ArcRadiusY = 0.45;                  // 6.75 m
// The angle at which the arc meets a corner line. That line runs 7.5 - 0.9 = 6.6 m from the
// basket's axis, and acos(6.6 / 6.75) is about 12.10 degrees.
constexpr double ArcStartDegrees = 12.101492;        // off the sideline direction
// In Qt's sixteenths of a degree: (180 - 2 * 12.101492) * 16 = 2492.75, cut to 2492. Unmirrored,
// the arc starts at (-90 + 12.101492) * 16, cut to -1246, and so ends at +1246, even about the
// court's long axis.
constexpr int ArcSpan = 2492;                        // 155.75 degrees
// Where arc and corner line join: 6.75 * sin(12.10 degrees) is about 1.415 m, plus the basket's
// 1.575 m gives 2.99 m. CornerEndX holds the same place in centimetres, so the drawn line and the
// scoring rule must change together.
constexpr double CornerLength = 0.21357142857142858; // 2.99 m
constexpr double CornerNearY = 0.06;                 // 0.9 m
constexpr double CornerFarY = 0.94;                  // 14.1 m
constexpr double LaneLength = 0.41428571428571426;   // 5.8 m
constexpr double LaneNearY = 0.33666666666666667;    // 5.05 m
constexpr double LaneFarY = 0.6633333333333333;      // 9.95 m
constexpr double CircleRadiusX = 0.1285714285714286; // 1.8 m
constexpr double CircleTopY = 0.38;                  // 5.7 m
constexpr double CircleWidth = 0.2571428571428572;
constexpr double CircleHeight = 0.24000000000000002;
constexpr double BoardX = 0.08571428571428572;   // 1.2 m
constexpr double BoardNearY = 0.46;              // 6.9 m
constexpr double BoardFarY = 0.5399999999999999; // 8.1 m

// Three-point area in centimetres.
constexpr int CornerEndX = 299;
// Both limits are compared strictly: y = 90 and y = 1410 are still two-point places, 89 and 1411
// are not.
constexpr int CornerNearLimit = 90;
constexpr int CornerFarLimit = 1410;
constexpr double BasketCentreX = 157.5;
constexpr double BasketCentreY = 750.0;
constexpr double ThreePointRadius = 675.0;

int Trunc(double value) {
    return static_cast<int>(value);
}

// Draws the text four times in black, one pixel off to each side, then once in colour. The
// coloured copy must come last or the outline would cover it. The one-pixel shifts are part of the
// margin that PromptBand allows for.
void DrawOutlined(QPainter& painter, const QRect& box, const QString& text, const QColor& colour) {
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    painter.setPen(Qt::black);
    painter.drawText(box.translated(-1, 0), flags, text);
    painter.drawText(box.translated(1, 0), flags, text);
    painter.drawText(box.translated(0, -1), flags, text);
    painter.drawText(box.translated(0, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}
} // namespace

// `events` may be null: the widget then still draws the court and reports presses, and the code
// that reads the list checks for this.
CourtWidget::CourtWidget(QWidget* parent, EventInfoList* events) : QWidget(parent), events(events) {
    if (events) {
        // These connections are matched by the text of their signatures at run time, so renaming a
        // slot or changing a parameter type still compiles but leaves the event list unheard.
        connect(events, SIGNAL(OnEventAppended(int)), this, SLOT(DoEventAppended(int)));
        connect(events, SIGNAL(OnEventModified(int, const EventInfo&)), this,
                SLOT(DoEventModified(int, const EventInfo&)));
        connect(events, SIGNAL(OnEventRemoved(int, const EventInfo&)), this,
                SLOT(DoEventRemoved(int, const EventInfo&)));
    }

    // An action group is exclusive by default, so checking one method unchecks the other.
    shotMethodGroup = new QActionGroup(this);
    missAction = new QAction(tr("Miss"), shotMethodGroup);
    missAction->setCheckable(true);
    blockedAction = new QAction(tr("Blocked"), shotMethodGroup);
    blockedAction->setCheckable(true);
    connect(missAction, &QAction::triggered, this, &CourtWidget::DoShotMiss);
    connect(blockedAction, &QAction::triggered, this, &CourtWidget::DoShotBlocked);

    shotMethodMenu = new QMenu(this);
    shotMethodMenu->addAction(missAction);
    shotMethodMenu->addAction(blockedAction);

    QPalette pal = palette();
    // DrawCourt fetches this brush again through backgroundRole() and paints the floor into the
    // layer itself.
    pal.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":/images/floor.jpg"))));
    setPalette(pal);
    setAutoFillBackground(true);
    // The floor picture covers the whole widget: the floor under it need
    // not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Asks for a repaint of the strip alone. The layer is left as it is until SyncLayer finds that
// `prompt` differs from layerPrompt, so several changes before one paint cost a single redraw.
void CourtWidget::SetPrompt(const QString& text, const QColor& colour) {
    if (text == prompt && colour == promptColor) {
        return;
    }
    prompt = text;
    promptColor = colour;
    update(PromptBand());
}

// There is no need to set layerStale here: SyncLayer compares the value with layerMirrored and
// rebuilds. The same holds for the court switch, through layerCourt, and for the team name.
void CourtWidget::SetMirrored(int pMirrored) {
    if (pMirrored != mirrored) {
        mirrored = pMirrored;
        update();
    }
}

void CourtWidget::SetCourtSwitched(bool pCourtSwitched) {
    if (pCourtSwitched != courtSwitched) {
        courtSwitched = pCourtSwitched;
        update();
    }
}

void CourtWidget::SetTeamName(const QString& pTeamName) {
    if (pTeamName != teamName) {
        teamName = pTeamName;
        ShowNameTip();
        update();
    }
}

// Takes centimetres in the unmirrored court, as mousePressEvent computes them. Up to the end of
// the corner lines the distance from the sideline decides, beyond it the distance from the basket.
bool CourtWidget::IsInThreePointArea(const QPoint& position) {
    const int x = position.x();
    const int y = position.y();
    if (x < CornerEndX) {
        return y < CornerNearLimit || y > CornerFarLimit;
    }
    // Half-centimetre offsets square exactly in double, so the comparison
    // on the circle itself is exact.
    const double dx = x - BasketCentreX;
    // Straight ahead of the basket, at y = 750, x = 832 is 674.5 cm away and counts two, while x =
    // 833 is 675.5 cm away and counts three. A place exactly on the circle is a two-point place.
    const double dy = y - BasketCentreY;
    return dx * dx + dy * dy > ThreePointRadius * ThreePointRadius;
}

// Mirroring and switching cancel out. Neither or both set gives Team1Court, exactly one of them
// gives Team2Court. Any non-zero `mirrored` counts as set.
int CourtWidget::ShownShotCourt() const {
    return courtSwitched == (mirrored != 0) ? EventInfo::Team1Court : EventInfo::Team2Court;
}

void CourtWidget::DoShotMiss() {
    emit OnShotMethodSelected(ShotMethod::Miss);
}

void CourtWidget::DoShotBlocked() {
    emit OnShotMethodSelected(ShotMethod::Blocked);
}

// The results listed here must match those that DrawMarker gives a shape. The event slots use this
// to decide whether the picture is affected, so a result known only to DrawMarker would not cause
// a repaint when appended.
bool CourtWidget::HasMarkerHere(const EventInfo& pEvent) const {
    if (pEvent.GetShotCourt() != ShownShotCourt()) {
        return false;
    }
    switch (pEvent.GetEventResult()) {
    case EventInfo::OnePointMiss:
    case EventInfo::TwoPointMiss:
    case EventInfo::ThreePointMiss:
    case EventInfo::OnePointBlocked:
    case EventInfo::TwoPointBlocked:
    case EventInfo::ThreePointBlocked:
    case EventInfo::OnePointMade:
    case EventInfo::TwoPointMade:
    case EventInfo::ThreePointMade:
        return true;
    default:
        return false;
    }
}

void CourtWidget::DoEventAppended(int pEventIndex) {
    if (!events || pEventIndex < 0 || pEventIndex >= events->Count()) {
        return;
    }
    const EventInfo& event = events->At(pEventIndex);
    if (!HasMarkerHere(event)) {
        return;
    }
    if (pEventIndex != events->Count() - 1) {
        // Not at the end: the drawing order changes.
        markersStale = true;
        update();
        return;
    }
    update(MarkerRect(event));
}

void CourtWidget::DoEventModified(int pEventIndex, const EventInfo& pOriginalEventInfo) {
    const bool wasHere = HasMarkerHere(pOriginalEventInfo);
    const bool isHere = events && pEventIndex >= 0 && pEventIndex < events->Count() &&
                        HasMarkerHere(events->At(pEventIndex));
    if (!wasHere && !isHere) {
        return;
    }
    if (wasHere && isHere) {
        // Naming the shooter changes nothing that is drawn.
        const EventInfo& now = events->At(pEventIndex);
        if (now.GetEventResult() == pOriginalEventInfo.GetEventResult() &&
            now.GetShotPositionX() == pOriginalEventInfo.GetShotPositionX() &&
            now.GetShotPositionY() == pOriginalEventInfo.GetShotPositionY()) {
            return;
        }
    }
    markersStale = true;
    update();
}

void CourtWidget::DoEventRemoved(int pEventIndex, const EventInfo& pOriginalEventInfo) {
    if (HasMarkerHere(pOriginalEventInfo)) {
        markersStale = true;
        update();
    } else if (pEventIndex < markerEvents) {
        // The markers drawn stay as they are; only the count moves.
        --markerEvents;
    }
}

// Every button reports a place; the right one marks the shot as made, the middle one also asks for
// the method. Unmirrored on a widget 700 pixels wide, px = 100 gives 100 * 1400 / 700 = 200 cm;
// mirrored it gives 600 * 1400 / 700 = 1200 cm.
void CourtWidget::mousePressEvent(QMouseEvent* event) {
    const int w = width();
    const int h = height();
    const QPoint pos = event->position().toPoint();
    const int px = pos.x();
    const int py = pos.y();
    int x;
    int y;
    if (mirrored) {
        x = (w - px) * 1400 / w;
        y = (h - py) * 1500 / h;
    } else {
        x = px * 1400 / w;
        y = py * 1500 / h;
    }
    const QPoint place(x, y);
    const bool isThree = IsInThreePointArea(place);
    const bool isMade = event->button() == Qt::RightButton;
    // Emitted before the menu opens, so receivers know the place by the time OnShotMethodSelected
    // brings the method.
    emit OnShotPlaceSelected(place, isThree, isMade);

    if (event->button() == Qt::MiddleButton) {
        // Preselects Miss without reporting it: setChecked() does not emit triggered(), to which
        // the slots are connected.
        missAction->setChecked(true);
        // popup() rather than exec(): the caller's event handling goes on
        // and the choice arrives through the actions' signals.
        shotMethodMenu->popup(mapToGlobal(pos));
    }
}

// The reverse of the mapping in mousePressEvent, from centimetres to pixels. The side is odd, 17
// pixels, so that center() gives back exactly cx and cy, on which DrawMarker relies.
QRect CourtWidget::MarkerRect(const EventInfo& pEvent) const {
    const double W = width();
    const double H = height();
    int cx;
    int cy;
    if (mirrored) {
        cx = Trunc((1400 - pEvent.GetShotPositionX()) / 1400.0 * W);
        cy = Trunc((1500 - pEvent.GetShotPositionY()) / 1500.0 * H);
    } else {
        cx = Trunc(pEvent.GetShotPositionX() / 1400.0 * W);
        cy = Trunc(pEvent.GetShotPositionY() / 1500.0 * H);
    }
    // Shape of +-3 px, halo pen 7 px wide, antialiasing: 8 px covers it.
    return QRect(cx - 8, cy - 8, 17, 17);
}

// Must enclose what DrawCourt draws for the prompt. At a height of 600 the text box covers rows
// 560 to 589, its outline 559 to 590, and the strip 558 to 591.
QRect CourtWidget::PromptBand() const {
    const int h = height();
    // The box, its one-pixel outline offsets and a pixel of antialiasing.
    return QRect(0, h - h / 15 - 2, width(), h / 20 + 4);
}

QRect CourtWidget::NameBox() const {
    const int w = width();
    const int x0 = mirrored ? w : 0;
    return QRect((w - x0) / 2, height() / 35, w / 2, height() / 20);
}

QRect CourtWidget::PromptBox() const {
    const int h = height();
    return QRect(0, h - h / 15, width(), h / 20);
}

QFont CourtWidget::TextFont() const {
    QFont font = this->font();
    font.setBold(true);
    // A very small widget would give size 0, which Qt rejects.
    font.setPointSize(qMax(1, Trunc(96.0 / logicalDpiX() * (height() / 20 * 0.8))));
    return font;
}

void CourtWidget::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    ShowNameTip();
}

void CourtWidget::ShowNameTip() {
    // The whole name goes to the tool tip only where the court cuts it.
    const bool cut =
        QFontMetrics(TextFont(), this).horizontalAdvance(teamName) > NameBox().width() - 2;
    setToolTip(cut ? teamName : QString());
}

void CourtWidget::paintEvent(QPaintEvent* pEvent) {
    // The floor with its lines and the markers are kept as pictures: a long
    // match has thousands of markers, and a new prompt or shot repaints only
    // its own strip or spot. The texts lie between them and are drawn anew.
    SyncPictures();
    QPainter painter(this);
    painter.drawImage(0, 0, ground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(TextFont());
    const QRegion region = pEvent->region();
    const QRect nameBox = NameBox();
    if (region.intersects(nameBox.adjusted(-2, -2, 2, 2))) {
        const QString shown = painter.fontMetrics().elidedText(teamName, Qt::ElideRight,
                                                               qMax(0, nameBox.width() - 2));
        DrawOutlined(painter, nameBox, shown, Qt::white);
    }
    if (region.intersects(PromptBand())) {
        DrawOutlined(painter, PromptBox(), prompt, promptColor);
    }
    painter.drawImage(0, 0, markers);
}

void CourtWidget::SyncPictures() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (ground.size() != pixels || ground.devicePixelRatio() != ratio ||
        groundMirrored != mirrored) {
        ground = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        ground.setDevicePixelRatio(ratio);
        groundMirrored = mirrored;
        QPainter painter(&ground);
        BeginLikeWidget(painter);
        DrawCourt(painter);
        markersStale = true;
    }
    const int count = events ? events->Count() : 0;
    if (markersStale || markers.size() != pixels || markers.devicePixelRatio() != ratio ||
        markersCourt != ShownShotCourt() || count < markerEvents) {
        markers = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        markers.setDevicePixelRatio(ratio);
        markers.fill(Qt::transparent);
        for (QImage& sprite : sprites) {
            sprite = QImage();
        }
        markersCourt = ShownShotCourt();
        markersStale = false;
        markerEvents = 0;
    }
    if (count > markerEvents) {
        QPainter painter(&markers);
        BeginLikeWidget(painter);
        for (int i = markerEvents; i < count; ++i) {
            DrawMarker(painter, events->At(i));
        }
        markerEvents = count;
    }
}

void CourtWidget::BeginLikeWidget(QPainter& painter) const {
    // What a painter on the widget itself starts with (no brush: the
    // made-shot circle stays hollow), so the pictures match a direct paint.
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.setLayoutDirection(layoutDirection());
    painter.setRenderHint(QPainter::Antialiasing);
}

void CourtWidget::DrawCourt(QPainter& painter) const {
    // The widget's own background (the floor tiles, anchored at its corner).
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    const int w = width();
    const int h = height();
    const double W = w;
    const double H = h;
    const double s = mirrored ? -1.0 : 1.0;
    const double x0 = mirrored ? W : 0.0;

    QPen linePen;
    linePen.setWidth(3);
    painter.setPen(linePen);

    // Three-point arc and its straight corner lines.
    painter.drawArc(Trunc(x0 + s * BasketX * W - ArcRadiusX * W), Trunc(ArcTopY * H),
                    Trunc(2 * ArcRadiusX * W), Trunc(2 * ArcRadiusY * H),
                    Trunc((-90.0 * s + ArcStartDegrees) * 16), ArcSpan);
    painter.drawLine(Trunc(x0), Trunc(CornerNearY * H), Trunc(x0 + s * CornerLength * W),
                     Trunc(CornerNearY * H));
    painter.drawLine(Trunc(x0), Trunc(CornerFarY * H), Trunc(x0 + s * CornerLength * W),
                     Trunc(CornerFarY * H));
    // Lane and free-throw line.
    painter.drawLine(Trunc(x0), Trunc(LaneNearY * H), Trunc(x0 + s * LaneLength * W),
                     Trunc(LaneNearY * H));
    painter.drawLine(Trunc(x0), Trunc(LaneFarY * H), Trunc(x0 + s * LaneLength * W),
                     Trunc(LaneFarY * H));
    painter.drawLine(Trunc(x0 + s * LaneLength * W), Trunc(LaneNearY * H),
                     Trunc(x0 + s * LaneLength * W), Trunc(LaneFarY * H));
    // Free-throw half circle away from the basket, then half the centre
    // circle on the far edge.
    painter.drawArc(Trunc(x0 + s * LaneLength * W - CircleRadiusX * W), Trunc(CircleTopY * H),
                    Trunc(CircleWidth * W), Trunc(CircleHeight * H), Trunc(-1440 * s), 2880);
    painter.drawArc(Trunc(W - CircleRadiusX * W - x0), Trunc(CircleTopY * H),
                    Trunc(CircleWidth * W), Trunc(CircleHeight * H), Trunc(1440 * s), 2880);
    // Backboard.
    painter.drawLine(Trunc(x0 + s * BoardX * W), Trunc(BoardNearY * H), Trunc(x0 + s * BoardX * W),
                     Trunc(BoardFarY * H));
}

void CourtWidget::DrawMarker(QPainter& painter, const EventInfo& event) const {
    if (event.GetShotCourt() != ShownShotCourt()) {
        return;
    }
    const int result = event.GetEventResult();
    MarkerShape shape;
    switch (result) {
    case EventInfo::OnePointMiss:
    case EventInfo::TwoPointMiss:
    case EventInfo::ThreePointMiss:
        shape = Cross;
        break;
    case EventInfo::OnePointBlocked:
    case EventInfo::TwoPointBlocked:
    case EventInfo::ThreePointBlocked:
        shape = Triangle;
        break;
    case EventInfo::OnePointMade:
    case EventInfo::TwoPointMade:
    case EventInfo::ThreePointMade:
        shape = Circle;
        break;
    default:
        return;
    }
    const bool twoPoints = result == EventInfo::TwoPointMiss ||
                           result == EventInfo::TwoPointBlocked ||
                           result == EventInfo::TwoPointMade;
    const QRect box = MarkerRect(event);
    const QPoint centre = box.center();
    const qreal ratio = markers.devicePixelRatio();
    if (ratio != qRound(ratio)) {
        // Copied at a fractional ratio, a marker would not fall on whole
        // pixels.
        StrokeMarker(painter, shape, twoPoints, centre.x(), centre.y());
        return;
    }
    // Stroking the halo and the mark costs far more than copying them, and a
    // long match opens with every marker to draw: each kind is stroked once
    // on a clear picture and copied since. The copy differs from stroking on
    // the court only in the rounding of blended edge pixels (a few levels).
    QImage& sprite = sprites[shape * 2 + (twoPoints ? 1 : 0)];
    if (sprite.isNull()) {
        sprite = QImage(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        sprite.setDevicePixelRatio(ratio);
        sprite.fill(Qt::transparent);
        QPainter on(&sprite);
        on.setRenderHint(QPainter::Antialiasing);
        StrokeMarker(on, shape, twoPoints, centre.x() - box.left(), centre.y() - box.top());
    }
    painter.drawImage(box.topLeft(), sprite);
}

// The halo pass is finished before the mark is begun, so the halo of a later line cannot dim an
// earlier line of the mark. Both callers pass a painter without a brush, which keeps the circle
// hollow.
void CourtWidget::StrokeMarker(QPainter& painter, MarkerShape shape, bool twoPoints, int cx,
                               int cy) {
    // A faint wide halo first, then the mark itself.
    for (int pass = 0; pass < 2; ++pass) {
        QPen pen;
        if (pass == 0) {
            pen.setWidth(7);
            pen.setColor(QColor::fromRgb(20, 20, 20, 30));
        } else {
            pen.setWidth(2);
            pen.setColor(twoPoints ? QColor(Qt::white) : QColor(Qt::red));
        }
        painter.setPen(pen);
        switch (shape) {
        case Cross:
            painter.drawLine(cx - 3, cy - 3, cx + 3, cy + 3);
            painter.drawLine(cx + 3, cy - 3, cx - 3, cy + 3);
            break;
        case Triangle:
            painter.drawLine(cx, cy - 3, cx - 3, cy + 3);
            painter.drawLine(cx - 3, cy + 3, cx + 3, cy + 3);
            painter.drawLine(cx + 3, cy + 3, cx, cy - 3);
            break;
        case Circle:
            painter.drawEllipse(cx - 3, cy - 3, 6, 6);
            break;
        }
    }
}
