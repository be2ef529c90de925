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
    // with what its cached picture shows, so a direct write is never missed,
    // but only the setters request the repaint.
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

private:
    // The shot court (1 or 2) whose shots this widget draws.
    int ShownShotCourt() const;
    // Whether the event puts a marker on this court as it is now set.
    bool HasMarkerHere(const EventInfo& pEvent) const;
    // The pixels a marker may touch, halo and antialiasing included.
    QRect MarkerRect(const EventInfo& pEvent) const;
    // The strip the prompt and its outline may touch.
    QRect PromptBand() const;

    // The picture is kept in `layer`: rebuilt whole when the size, the side,
    // the team name or an already drawn event changes; extended by one marker
    // per appended shot; redrawn only in the prompt's strip for a new prompt.
    void SyncLayer(QImage::Format pFormat);
    void RebuildLayer();
    void RedrawBand(const QRect& pBand);
    void BeginLikeWidget(QPainter& pPainter) const;
    void DrawCourt(QPainter& pPainter, const QRect& pBand) const;
    void DrawMarker(QPainter& pPainter, const EventInfo& pEvent) const;
    enum MarkerShape { Cross, Triangle, Circle };
    static void StrokeMarker(QPainter& pPainter, MarkerShape pShape, bool pTwoPoints, int pX,
                             int pY);
    // Each kind of marker as stroked on a clear ground, at a device ratio of 1.
    mutable QImage sprites[6];

    EventInfoList* events;
    QString prompt;
    QColor promptColor;
    QMenu* shotMethodMenu;
    QActionGroup* shotMethodGroup;
    QAction* missAction;
    QAction* blockedAction;

    QImage layer;
    bool layerStale = true;
    QSize layerSize;
    qreal layerRatio = 0;
    int layerMirrored = 0;
    int layerCourt = 0;
    QString layerTeamName;
    QString layerPrompt;
    QColor layerPromptColor;
    // Events of the log, from the first, whose markers the layer holds.
    int layerEvents = 0;

    // The prompt's strip as it looked under earlier prompts: the operator
    // goes back and forth between a few, and a long match has hundreds of
    // markers in the strip to draw again otherwise.
    struct Band {
        QString prompt;
        QColor colour;
        int events = 0;
        QImage pixels;
    };
    QList<Band> bands;
    void KeepBand(const QRect& pBand);
    bool RestoreBand(const QRect& pBand);
    void DrawMarkersInBand(const QRect& pBand, int pFrom);
};

#endif
