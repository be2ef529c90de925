#ifndef QUORRAL_COURTWIDGET_H
#define QUORRAL_COURTWIDGET_H

#include "core/eventinfo.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

class EventInfoList;
class QAction;
class QActionGroup;
class QMenu;

// One team's half court. A press becomes a court position in centimetres
// (x from the baseline 0..1400, y across 0..1500); the team's shots of the
// event log are drawn as markers. Mirrored, the court is turned by half a
// turn: basket on the right, y = 0 at the bottom.
class CourtWidget : public QWidget {
    Q_OBJECT
public:
    enum ShotMethod { Miss = 0, Blocked = 1 };
    Q_ENUM(ShotMethod)

    CourtWidget(QWidget* parent, EventInfoList* events);

    void SetPrompt(const QString& text, const QColor& colour);
    QString GetPrompt() const { return prompt; }
    QColor GetPromptColor() const { return promptColor; }

    static bool IsInThreePointArea(const QPoint& position);

    // Each setter requests one repaint when the value changes.
    void SetMirrored(int pMirrored);
    void SetCourtSwitched(bool pCourtSwitched);
    void SetTeamName(const QString& pTeamName);

    // Still written directly by older callers; the drawing compares them
    // with what its pictures show, so a direct write is never missed, but
    // only the setters request the repaint.
    int mirrored = 0;
    bool courtSwitched = false;
    QString teamName;

signals:
    void OnShotPlaceSelected(const QPoint& pShotPosition, bool pIsInThreePointArea, bool pIsMade);
    void OnShotMethodSelected(CourtWidget::ShotMethod pShotMethod);

public slots:
    void DoShotMiss();
    void DoShotBlocked();
    void DoEventAppended(int pEventIndex);
    void DoEventModified(int pEventIndex, const EventInfo& pOriginalEventInfo);
    void DoEventRemoved(int pEventIndex, const EventInfo& pOriginalEventInfo);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The shot court (1 or 2) whose shots this widget draws.
    int ShownShotCourt() const;
    // Whether the event puts a marker on this court as it is now set.
    bool HasMarkerHere(const EventInfo& pEvent) const;
    // The pixels a marker may touch, halo and antialiasing included.
    QRect MarkerRect(const EventInfo& pEvent) const;
    // The strip the prompt and its outline may touch.
    QRect PromptBand() const;

    QRect NameBox() const;
    QRect PromptBox() const;
    QFont TextFont() const;
    void ShowNameTip();

    // The floor with the court lines (`ground`) and the markers of the log's
    // first `markerEvents` events (`markers`, clear elsewhere), at the
    // widget's size and pixel ratio.
    void SyncPictures();
    void BeginLikeWidget(QPainter& pPainter) const;
    void DrawCourt(QPainter& pPainter) const;
    void DrawMarker(QPainter& pPainter, const EventInfo& pEvent) const;
    enum MarkerShape { Cross, Triangle, Circle };
    static void StrokeMarker(QPainter& pPainter, MarkerShape pShape, bool pTwoPoints, int pX,
                             int pY);
    // Each kind of marker as stroked on a clear ground, at the markers'
    // pixel ratio.
    mutable QImage sprites[6];

    EventInfoList* events;
    QString prompt;
    QColor promptColor;
    QMenu* shotMethodMenu;
    QActionGroup* shotMethodGroup;
    QAction* missAction;
    QAction* blockedAction;

    QImage ground;
    int groundMirrored = 0;
    QImage markers;
    bool markersStale = true;
    int markersCourt = 0;
    int markerEvents = 0;
};

#endif
