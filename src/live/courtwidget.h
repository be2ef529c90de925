#ifndef QUORRAL_COURTWIDGET_H
#define QUORRAL_COURTWIDGET_H

#include "core/eventinfo.h"

#include <QColor>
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

    // Written by the main window when it places the widgets and on a side
    // swap; repaint after changing them.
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

    EventInfoList* events;
    QString prompt;
    QColor promptColor;
    QMenu* shotMethodMenu;
    QActionGroup* shotMethodGroup;
    QAction* missAction;
    QAction* blockedAction;
};

#endif
