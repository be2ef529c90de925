#ifndef QUORRAL_TIMERWIDGET_H
#define QUORRAL_TIMERWIDGET_H

#include "clock/timertypes.h"

#include <QWidget>

class CptTimerController;
class CptTimerManager;
class QPushButton;

// The game-clock buttons: Start, Pause/Resume, "+", "-" and Stop. Each click
// hands a one-command batch to the game-clock manager; the row shows the
// buttons that fit the manager's last status.
class TimerWidget : public QWidget {
    Q_OBJECT
public:
    TimerWidget(QWidget* parent, CptTimerManager* manager);

public slots:
    void DoStart();
    void DoPause();
    void DoPlus();
    void DoMinus();
    void DoStop();
    void DoCptTimerStatusChanged(CptTimerStatus pStatus);

private:
    void Execute(CptTimerController& pBatch);

    CptTimerManager* manager;
    QPushButton* startButton;
    QPushButton* pauseButton;
    QPushButton* plusButton;
    QPushButton* minusButton;
    QPushButton* stopButton;
    bool paused;
};

#endif
