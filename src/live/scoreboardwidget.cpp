#include "live/scoreboardwidget.h"

#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "core/matchinfo.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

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
    update();
}

void ScoreboardWidget::DoCptTimerStatusChanged(CptTimerStatus pStatus) {
    // Shown with the next clock text or repaint.
    clockColor = pStatus == CptTimerPaused ? QColor(Qt::yellow) : QColor(Qt::red);
}

void ScoreboardWidget::DoCptTimerTimeChanged(CptTimerStatus, long pTime, CptTimerCountDirection) {
    // An outside feed may send a negative time; the board never shows one.
    const qint64 t = pTime < 0 ? 0 : qint64(pTime);
    const QChar zero(QLatin1Char('0'));
    clockText = QStringLiteral("%1:%2.%3")
                    .arg(t / 600, 2, 10, zero)
                    .arg((t / 10) % 60, 2, 10, zero)
                    .arg(t % 10);
    update();
}

void ScoreboardWidget::DoShtTimerStatusChanged(const QString&, ShtTimerStatus) {}

void ScoreboardWidget::DoShtTimerTimeChanged(const QString& pTimerName, ShtTimerStatus pStatus,
                                             long pTime, ShtTimerCountDirection) {
    if (pTimerName != ShotClockName()) {
        return;
    }
    if (pStatus == ShtTimerIdle) {
        shotClockText = QString();
    } else {
        shotClockText = QString::number((pTime < 0 ? 0 : qint64(pTime)) / 10);
    }
    update();
}

QFont ScoreboardWidget::TextFont(int pPointSize) {
    QFont font;
    font.setPointSize(pPointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QList<ScoreboardWidget::TextItem> ScoreboardWidget::TextItems() const {
    const int R = width() - 1;
    const int B = height() - 1;
    const float s = float(logicalDpiX()) / 96.0f;
    // A tiny board still asks for a valid font size.
    auto pt = [&](double k) { return qMax(1, int(B * k / s)); };

    QFont font = TextFont(pt(0.1));
    auto advance = [&](const QString& text, double k) {
        font.setPointSize(pt(k));
        return QFontMetrics(font, this).horizontalAdvance(text);
    };
    auto y = [&](double factor) { return int(B * factor); };

    QList<TextItem> items;
    auto add = [&](const QString& text, double k, const QColor& color, int x, double yFactor) {
        items.append(TextItem{text, pt(k), color, x, y(yFactor)});
    };
    auto centred = [&](const QString& text, double k) { return (R - advance(text, k)) / 2; };

    const QColor white(Qt::white);
    const QColor green(Qt::green);
    const QColor red(Qt::red);
    const QColor foulColor(200, 200, 0, 255);

    add(timeLabel, 0.1, white, centred(timeLabel, 0.1), 0.15);
    add(clockText, 0.2, clockColor, centred(clockText, 0.2), 0.45);
    add(shotClockText, 0.06, green, centred(shotClockText, 0.06), 0.55);
    add(periodLabel, 0.06, white, centred(periodLabel, 0.06), 0.7);
    add(periodText, 0.2, red, centred(periodText, 0.2), 0.95);

    const double CL = R * 0.02 + advance(leftTimeoutLabel, 0.06) * 0.5;
    add(leftTimeoutLabel, 0.06, white, int(R * 0.02), 0.7);
    add(leftTimeouts, 0.15, green, int(CL - advance(leftTimeouts, 0.15) * 0.5), 0.9);
    add(leftFoulLabel, 0.06, white, int(CL - advance(leftFoulLabel, 0.06) * 0.5), 0.15);
    add(leftFouls, 0.15, foulColor, int(CL - advance(leftFouls, 0.15) * 0.5), 0.35);
    add(leftName, 0.13, white, int(R * 0.1), 0.2);
    add(leftScore, 0.4, red,
        int(R * 0.1 + advance(leftName, 0.13) * 0.5 - advance(leftScore, 0.4) * 0.5), 0.8);

    const double wRightTimeoutLabel = advance(rightTimeoutLabel, 0.06);
    const double CR = (R - wRightTimeoutLabel) - R * 0.02 + wRightTimeoutLabel * 0.5;
    add(rightTimeoutLabel, 0.06, white, int((R - wRightTimeoutLabel) - R * 0.02), 0.7);
    add(rightTimeouts, 0.15, green, int(CR - advance(rightTimeouts, 0.15) * 0.5), 0.9);
    add(rightFoulLabel, 0.06, white, int(CR - advance(rightFoulLabel, 0.06) * 0.5), 0.15);
    add(rightFouls, 0.15, foulColor, int(CR - advance(rightFouls, 0.15) * 0.5), 0.35);
    const double wRightName = advance(rightName, 0.13);
    add(rightName, 0.13, white, int((R - wRightName) - R * 0.1), 0.2);
    add(rightScore, 0.4, red,
        int((R - wRightName) - R * 0.1 + wRightName * 0.5 - advance(rightScore, 0.4) * 0.5), 0.8);
    return items;
}

void ScoreboardWidget::paintEvent(QPaintEvent*) {
    const int R = width() - 1;
    const int B = height() - 1;

    QPainter painter(this);
    painter.setBrush(QBrush(Qt::SolidPattern));
    painter.drawRoundedRect(QRect(0, 0, R, B), qreal(B / 20), qreal(B / 20), Qt::AbsoluteSize);

    const QList<TextItem> items = TextItems();
    QFont font = TextFont(items.first().pointSize);
    for (const TextItem& item : items) {
        font.setPointSize(item.pointSize);
        painter.setPen(item.color);
        painter.setFont(font);
        painter.drawText(item.x, item.y, item.text);
    }
}
