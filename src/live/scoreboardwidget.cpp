#include "live/scoreboardwidget.h"

#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "core/matchinfo.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

ScoreboardWidget::ScoreboardWidget(QWidget* parent, CptTimerManager* pCptTimerManager,
                                   ShtTimerManager* pShtTimerManager, MatchInfo* pMatch)
    : QWidget(parent), cptTimerManager(pCptTimerManager), shtTimerManager(pShtTimerManager),
      match(pMatch) {
    if (cptTimerManager) {
        connect(cptTimerManager, &CptTimerManager::OnStatusChanged, this,
                &ScoreboardWidget::DoCptTimerStatusChanged);
        connect(cptTimerManager, &CptTimerManager::OnTimeChanged, this,
                &ScoreboardWidget::DoCptTimerTimeChanged);
    }
    if (shtTimerManager) {
        connect(shtTimerManager, &ShtTimerManager::OnStatusChanged, this,
                &ScoreboardWidget::DoShtTimerStatusChanged);
        connect(shtTimerManager, &ShtTimerManager::OnTimeChanged, this,
                &ScoreboardWidget::DoShtTimerTimeChanged);
    }
    if (match) {
        connect(match, &MatchInfo::OnModified, this, &ScoreboardWidget::DoMatchInfoModified);
        // A new period must show at once, also under rules that reset
        // nothing at that period (and so send no OnModified).
        connect(match, &MatchInfo::OnPeriodModified, this, &ScoreboardWidget::DoMatchInfoModified);
    }

    courtSwitched = false;
    timeLabel = tr("TIME");
    periodLabel = tr("PERIOD");
    leftFoulLabel = tr("FOUL");
    rightFoulLabel = tr("FOUL");
    leftTimeoutLabel = tr("TIMEOUT");
    rightTimeoutLabel = tr("TIMEOUT");
    clockText = QStringLiteral("00:00.0");
    clockColor = Qt::yellow;
    DoMatchInfoModified();
}

void ScoreboardWidget::SetCourtSwitched(bool pCourtSwitched) {
    if (courtSwitched == pCourtSwitched) {
        return;
    }
    courtSwitched = pCourtSwitched;
    DoMatchInfoModified();
}

void ScoreboardWidget::DoMatchInfoModified() {
    // Most changes of the match (a rebound, a time on court) show nothing
    // here: the board repaints only when one of its texts changed.
    const QStringList before{periodText, leftName,   leftScore,  leftFouls,    leftTimeouts,
                             rightName,  rightScore, rightFouls, rightTimeouts};
    if (match) {
        periodText = QString::number(match->GetPeriod());
        const QString name1 = match->GetTeam1Name();
        const QString score1 = QString::number(match->GetTeam1Score());
        const QString fouls1 = QString::number(match->GetTeam1Foul());
        const QString timeouts1 = QString::number(match->GetTeam1FullTimeout());
        const QString name2 = match->GetTeam2Name();
        const QString score2 = QString::number(match->GetTeam2Score());
        const QString fouls2 = QString::number(match->GetTeam2Foul());
        const QString timeouts2 = QString::number(match->GetTeam2FullTimeout());
        if (!courtSwitched) {
            leftName = name1, leftScore = score1, leftFouls = fouls1, leftTimeouts = timeouts1;
            rightName = name2, rightScore = score2, rightFouls = fouls2, rightTimeouts = timeouts2;
        } else {
            leftName = name2, leftScore = score2, leftFouls = fouls2, leftTimeouts = timeouts2;
            rightName = name1, rightScore = score1, rightFouls = fouls1, rightTimeouts = timeouts1;
        }
    }
    const QStringList after{periodText, leftName,   leftScore,  leftFouls,    leftTimeouts,
                            rightName,  rightScore, rightFouls, rightTimeouts};
    if (after != before || !shownOnce) {
        shownOnce = true;
        Refresh();
    }
}

void ScoreboardWidget::Refresh() {
    if (shownItems.isEmpty() || shownSize != size()) {
        update();
        return;
    }
    const QList<TextItem> items = TextItems();
    if (items.size() != shownItems.size()) {
        update();
        return;
    }
    QRegion changed;
    for (int i = 0; i < items.size(); ++i) {
        if (!(items.at(i) == shownItems.at(i))) {
            changed += ItemRect(shownItems.at(i));
            changed += ItemRect(items.at(i));
        }
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

QRect ScoreboardWidget::ItemRect(const TextItem& pItem) const {
    // Measured once per text and size: every paint asks for every text's
    // place, and measuring a text lays it out.
    ForgetOtherFonts();
    const SizedText key{pItem.pointSize, pItem.text};
    auto found = boxes.constFind(key);
    if (found == boxes.cend()) {
        const QFontMetrics metrics(KeptFont(pItem.pointSize), const_cast<ScoreboardWidget*>(this));
        // The bounding rectangle covers every pixel of the text; the margin
        // is for rounding. A wider one made a new score repaint the texts
        // beside it (each of them shaped and drawn again).
        const int pad = qMax(2, metrics.height() / 16);
        QRect box(0, -metrics.ascent(), TextWidth(pItem.text, pItem.pointSize),
                  metrics.ascent() + metrics.descent());
        box |= metrics.boundingRect(pItem.text);
        if (boxes.size() > 4096) {
            boxes.clear();
        }
        found = boxes.insert(key, box.adjusted(-pad, -pad, pad, pad));
    }
    return found->translated(pItem.x, pItem.y);
}

void ScoreboardWidget::ForgetOtherFonts() const {
    // The application's font, whole: the board's font is made from it.
    const QFont appFont;
    if (widthsDpi != logicalDpiX() || keptAppFont != appFont) {
        widths.clear();
        boxes.clear();
        fonts.clear();
        laidOut = LaidOut();
        widthsDpi = logicalDpiX();
        keptAppFont = appFont;
    }
}

int ScoreboardWidget::TextWidth(const QString& pText, int pPointSize) const {
    ForgetOtherFonts();
    const SizedText key{pPointSize, pText};
    if (const auto found = widths.constFind(key); found != widths.cend()) {
        return *found;
    }
    if (widths.size() > 4096) {
        widths.clear();
    }
    const int width = QFontMetrics(KeptFont(pPointSize), const_cast<ScoreboardWidget*>(this))
                          .horizontalAdvance(pText);
    widths.insert(key, width);
    return width;
}

void ScoreboardWidget::DoCptTimerStatusChanged(CptTimerStatus pStatus) {
    // Shown with the next clock text or repaint.
    clockColor = pStatus == CptTimerPaused ? QColor(Qt::yellow) : QColor(Qt::red);
}

void ScoreboardWidget::DoCptTimerTimeChanged(CptTimerStatus, long pTime, CptTimerCountDirection) {
    // An outside feed may send a negative time; the board never shows one.
    const qint64 t = pTime < 0 ? 0 : qint64(pTime);
    const QChar zero(QLatin1Char('0'));
    const QString text = QStringLiteral("%1:%2.%3")
                             .arg(t / 600, 2, 10, zero)
                             .arg((t / 10) % 60, 2, 10, zero)
                             .arg(t % 10);
    // The status colour waits for a repaint, so a changed colour repaints
    // too.
    if (text == clockText && clockColor == shownClockColor) {
        return;
    }
    clockText = text;
    Refresh();
}

void ScoreboardWidget::DoShtTimerStatusChanged(const QString&, ShtTimerStatus) {}

void ScoreboardWidget::DoShtTimerTimeChanged(const QString& pTimerName, ShtTimerStatus pStatus,
                                             long pTime, ShtTimerCountDirection) {
    if (pTimerName != ShotClockName()) {
        return;
    }
    const QString text =
        pStatus == ShtTimerIdle ? QString() : QString::number((pTime < 0 ? 0 : qint64(pTime)) / 10);
    if (text == shotClockText) {
        return;
    }
    shotClockText = text;
    Refresh();
}

const QFont& ScoreboardWidget::KeptFont(int pPointSize) const {
    ForgetOtherFonts();
    auto found = fonts.constFind(pPointSize);
    if (found == fonts.cend()) {
        // At the board's resolution: measuring or painting a font of
        // another one makes a copy of it, which loads its glyphs anew.
        found = fonts.insert(pPointSize, QFont(TextFont(pPointSize), this));
    }
    return *found;
}

QFont ScoreboardWidget::TextFont(int pPointSize) {
    QFont font;
    font.setPointSize(pPointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QList<ScoreboardWidget::TextItem> ScoreboardWidget::TextItems() const {
    ForgetOtherFonts();
    const QStringList texts{
        timeLabel,  clockText,      shotClockText, periodLabel,       periodText,   leftName,
        leftScore,  leftFoulLabel,  leftFouls,     leftTimeoutLabel,  leftTimeouts, rightName,
        rightScore, rightFoulLabel, rightFouls,    rightTimeoutLabel, rightTimeouts};
    if (laidOut.size != size() || laidOut.clockColor != clockColor || laidOut.texts != texts) {
        laidOut = LaidOut{texts, clockColor, size(), LayOutTexts()};
    }
    return laidOut.items;
}

QList<ScoreboardWidget::TextItem> ScoreboardWidget::LayOutTexts() const {
    const int R = width() - 1;
    const int B = height() - 1;
    const float s = float(logicalDpiX()) / 96.0f;
    // A tiny board still asks for a valid font size.
    auto pt = [&](double k) { return qMax(1, int(B * k / s)); };

    auto width = [&](const QString& text, int pointSize) { return TextWidth(text, pointSize); };
    auto advance = [&](const QString& text, double k) { return width(text, pt(k)); };
    auto y = [&](double factor) { return int(B * factor); };

    // The board keeps its layout; a text too wide for its place (a long
    // name, a three-digit score, a long translation) gets a smaller font.
    // Each size tried is a font Qt loads anew (a millisecond), so the search
    // starts where the widths' proportion puts it instead of stepping down
    // from the top: a third score digit made one input try two dozen sizes.
    // It ends on the largest size that fits, as stepping would.
    auto fit = [&](const QString& text, double k, double room) {
        const int top = pt(k);
        const int smallest = qMin(top, kMinPointSize);
        if (top <= smallest || width(text, top) <= room) {
            return top;
        }
        int size = qBound(smallest, int(top * room / qMax(1, width(text, top))), top - 1);
        while (size + 1 < top && width(text, size + 1) <= room) {
            ++size;
        }
        while (size > smallest && width(text, size) > room) {
            --size;
        }
        return size;
    };
    // What still does not fit at the smallest size is elided.
    auto shown = [&](const QString& text, int pointSize, double room) {
        if (width(text, pointSize) <= room) {
            return text;
        }
        return QFontMetrics(KeptFont(pointSize), this)
            .elidedText(text, Qt::ElideRight, qMax(0, int(room)));
    };

    QList<TextItem> items;
    auto add = [&](const QString& text, int pointSize, const QColor& color, int x, double yF) {
        items.append(TextItem{text, pointSize, color, x, y(yF)});
    };
    auto centred = [&](const QString& text, double k) { return (R - advance(text, k)) / 2; };

    const QColor white(Qt::white);
    const QColor green(Qt::green);
    const QColor red(Qt::red);
    const QColor foulColor(200, 200, 0, 255);

    add(timeLabel, pt(0.1), white, centred(timeLabel, 0.1), 0.15);
    add(clockText, pt(0.2), clockColor, centred(clockText, 0.2), 0.45);
    add(shotClockText, pt(0.06), green, centred(shotClockText, 0.06), 0.55);
    add(periodLabel, pt(0.06), white, centred(periodLabel, 0.06), 0.7);
    add(periodText, pt(0.2), red, centred(periodText, 0.2), 0.95);

    // The places: the centre column (clock and period), the side columns
    // (labels and counts) and, between them, each side's name and score.
    const double gap = R * 0.005;
    const double centreHalf = qMax(qMax(advance(clockText, 0.2), advance(timeLabel, 0.1)),
                                   qMax(advance(periodLabel, 0.06), advance(periodText, 0.2))) *
                              0.5;
    const double centreLeft = R * 0.5 - centreHalf - gap;
    const double centreRight = R * 0.5 + centreHalf + gap;
    // A label may not grow into the middle of the board.
    const double labelRoom = R * 0.2;

    // Left side.
    const int leftTimeoutLabelSize = fit(leftTimeoutLabel, 0.06, labelRoom);
    const int leftFoulLabelSize = fit(leftFoulLabel, 0.06, labelRoom);
    const double wLeftTimeoutLabel = width(leftTimeoutLabel, leftTimeoutLabelSize);
    const double CL = R * 0.02 + wLeftTimeoutLabel * 0.5;
    add(leftTimeoutLabel, leftTimeoutLabelSize, white, int(R * 0.02), 0.7);
    add(leftTimeouts, pt(0.15), green, int(CL - advance(leftTimeouts, 0.15) * 0.5), 0.9);
    add(leftFoulLabel, leftFoulLabelSize, white,
        int(CL - width(leftFoulLabel, leftFoulLabelSize) * 0.5), 0.15);
    add(leftFouls, pt(0.15), foulColor, int(CL - advance(leftFouls, 0.15) * 0.5), 0.35);
    const double leftColumnEnd =
        qMax(qMax(R * 0.02 + wLeftTimeoutLabel, CL + advance(leftTimeouts, 0.15) * 0.5),
             CL + advance(leftFouls, 0.15) * 0.5) +
        gap;
    const int leftNameSize = fit(leftName, 0.13, centreLeft - R * 0.1);
    const QString leftNameShown = shown(leftName, leftNameSize, centreLeft - R * 0.1);
    const double wLeftName = width(leftNameShown, leftNameSize);
    add(leftNameShown, leftNameSize, white, int(R * 0.1), 0.2);
    const int leftScoreSize = fit(leftScore, 0.4, centreLeft - leftColumnEnd);
    const double wLeftScore = width(leftScore, leftScoreSize);
    double leftScoreX = R * 0.1 + wLeftName * 0.5 - wLeftScore * 0.5;
    leftScoreX = qMax(leftColumnEnd, qMin(leftScoreX, centreLeft - wLeftScore));
    add(leftScore, leftScoreSize, red, int(leftScoreX), 0.8);

    // Right side, the mirror image.
    const int rightTimeoutLabelSize = fit(rightTimeoutLabel, 0.06, labelRoom);
    const int rightFoulLabelSize = fit(rightFoulLabel, 0.06, labelRoom);
    const double wRightTimeoutLabel = width(rightTimeoutLabel, rightTimeoutLabelSize);
    const double CR = (R - wRightTimeoutLabel) - R * 0.02 + wRightTimeoutLabel * 0.5;
    add(rightTimeoutLabel, rightTimeoutLabelSize, white, int((R - wRightTimeoutLabel) - R * 0.02),
        0.7);
    add(rightTimeouts, pt(0.15), green, int(CR - advance(rightTimeouts, 0.15) * 0.5), 0.9);
    add(rightFoulLabel, rightFoulLabelSize, white,
        int(CR - width(rightFoulLabel, rightFoulLabelSize) * 0.5), 0.15);
    add(rightFouls, pt(0.15), foulColor, int(CR - advance(rightFouls, 0.15) * 0.5), 0.35);
    const double rightColumnStart =
        qMin(qMin((R - wRightTimeoutLabel) - R * 0.02, CR - advance(rightTimeouts, 0.15) * 0.5),
             CR - advance(rightFouls, 0.15) * 0.5) -
        gap;
    const double rightNameRoom = (R - R * 0.1) - centreRight;
    const int rightNameSize = fit(rightName, 0.13, rightNameRoom);
    const QString rightNameShown = shown(rightName, rightNameSize, rightNameRoom);
    const double wRightName = width(rightNameShown, rightNameSize);
    add(rightNameShown, rightNameSize, white, int((R - wRightName) - R * 0.1), 0.2);
    const int rightScoreSize = fit(rightScore, 0.4, rightColumnStart - centreRight);
    const double wRightScore = width(rightScore, rightScoreSize);
    double rightScoreX = (R - wRightName) - R * 0.1 + wRightName * 0.5 - wRightScore * 0.5;
    rightScoreX = qMin(rightColumnStart - wRightScore, qMax(rightScoreX, centreRight));
    add(rightScore, rightScoreSize, red, int(rightScoreX), 0.8);
    return items;
}

void ScoreboardWidget::paintEvent(QPaintEvent* event) {
    const int R = width() - 1;
    const int B = height() - 1;

    shownClockColor = clockColor;
    QPainter painter(this);
    painter.setBrush(QBrush(Qt::SolidPattern));
    painter.drawRoundedRect(QRect(0, 0, R, B), qreal(B / 20), qreal(B / 20), Qt::AbsoluteSize);

    const QList<TextItem> items = TextItems();
    const QRegion region = event->region();
    for (const TextItem& item : items) {
        // Outside the repainted part a text is as it was.
        if (!region.intersects(ItemRect(item))) {
            continue;
        }
        painter.setPen(item.color);
        painter.setFont(KeptFont(item.pointSize));
        painter.drawText(item.x, item.y, item.text);
    }
    shownItems = items;
    shownSize = size();
}
