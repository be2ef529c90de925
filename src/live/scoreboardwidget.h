#ifndef QUORRAL_SCOREBOARDWIDGET_H
#define QUORRAL_SCOREBOARDWIDGET_H

#include "clock/timertypes.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>

class CptTimerManager;
class ShtTimerManager;
class MatchInfo;

// The painted scoreboard: game clock, shot clock, period, and each side's
// name, score, team fouls and full timeouts. It only follows its sources.
class ScoreboardWidget : public QWidget {
    Q_OBJECT
public:
    // One text as the board draws it at the current size.
    struct TextItem {
        QString text;
        int pointSize;
        QColor color;
        int x;
        int y; // baseline
        bool operator==(const TextItem& pOther) const {
            return text == pOther.text && pointSize == pOther.pointSize && color == pOther.color &&
                   x == pOther.x && y == pOther.y;
        }
    };

    ScoreboardWidget(QWidget* parent, CptTimerManager* pCptTimerManager,
                     ShtTimerManager* pShtTimerManager, MatchInfo* pMatch);

    // The main window sets this when the teams change sides; the board
    // refreshes only when the value changed.
    void SetCourtSwitched(bool pCourtSwitched);
    bool IsCourtSwitched() const { return courtSwitched; }

    QString ClockText() const { return clockText; }
    QColor ClockColor() const { return clockColor; }
    QString ShotClockText() const { return shotClockText; }

    // The seventeen texts in drawing order, laid out for the current size.
    QList<TextItem> TextItems() const;

    // The board's one font (the default family, normal weight, upright) at
    // the given size.
    static QFont TextFont(int pPointSize);

    // A text that must shrink to fit its place stops at this size (or its
    // own, when that is smaller) and is elided below it.
    static constexpr int kMinPointSize = 7;

    // The shot clock shown is the one published under this name.
    static QString ShotClockName() { return QStringLiteral("CPT:24STimer"); }

protected:
    void paintEvent(QPaintEvent* event) override;

protected slots:
    void DoMatchInfoModified();
    void DoCptTimerStatusChanged(CptTimerStatus pStatus);
    void DoCptTimerTimeChanged(CptTimerStatus pStatus, long pTime,
                               CptTimerCountDirection pCountDirection);
    void DoShtTimerStatusChanged(const QString& pTimerName, ShtTimerStatus pStatus);
    void DoShtTimerTimeChanged(const QString& pTimerName, ShtTimerStatus pStatus, long pTime,
                               ShtTimerCountDirection pCountDirection);

private:
    // Requests the repaint of what differs from the last paint: a big text
    // is filled as outlines, so a board painted whole for one changed score
    // cost more than the rest of the input.
    void Refresh();
    // Every pixel the text may touch.
    QRect ItemRect(const TextItem& pItem) const;
    int TextWidth(const QString& pText, int pPointSize) const;
    // The board's font at a size, kept: a font made anew finds no glyphs
    // of its own, and Qt's cache lets the big sizes go between inputs.
    const QFont& KeptFont(int pPointSize) const;
    // The kept measures and fonts are of this resolution and application font.
    void ForgetOtherFonts() const;
    QList<TextItem> LayOutTexts() const;

    CptTimerManager* cptTimerManager;
    ShtTimerManager* shtTimerManager;
    MatchInfo* match;
    bool courtSwitched;
    QString timeLabel;
    QString clockText;
    QColor clockColor;
    QString shotClockText;
    QString periodLabel;
    QString periodText;
    QString leftName, leftScore;
    QString leftFoulLabel, leftFouls;
    QString leftTimeoutLabel, leftTimeouts;
    QString rightName, rightScore;
    QString rightFoulLabel, rightFouls;
    QString rightTimeoutLabel, rightTimeouts;
    // The clock's colour in the last paint; a new status shows with the
    // next time even when the text stays.
    QColor shownClockColor;
    bool shownOnce = false;
    // The texts as last painted, at that size.
    QList<TextItem> shownItems;
    QSize shownSize;
    // Widths and the places of ItemRect (at the origin) by size and text,
    // for the fonts of this resolution.
    using SizedText = std::pair<int, QString>;
    mutable QHash<SizedText, int> widths;
    mutable QHash<SizedText, QRect> boxes;
    mutable QHash<int, QFont> fonts;
    mutable int widthsDpi = 0;
    mutable QFont keptAppFont;
    // The last layout and what it was made of: a changed score asks for it
    // to find what to repaint, and the paint asks again.
    struct LaidOut {
        QStringList texts;
        QColor clockColor;
        QSize size;
        QList<TextItem> items;
    };
    mutable LaidOut laidOut;
};

#endif
