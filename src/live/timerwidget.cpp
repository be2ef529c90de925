/*
 * Turns button clicks into timer commands and timer status into the look of the row. A click
 * handler builds a local batch and sends it through Execute, but changes no button itself. The
 * manager answers with OnStatusChanged, and DoCptTimerStatusChanged then sets the paused flag and
 * shows, hides or enables the buttons. DoPause reads that flag on the next click, so the row
 * follows what the clock reports, not what was asked of it.
 */
#include "live/timerwidget.h"

#include "clock/cpttimercontroller.h"
#include "clock/cpttimermanager.h"
#include "core/msgbox.h"
#include "live/buttontextfit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace {
// The parent given here owns the button, so nothing in this class deletes it. The object name is
// what style sheets and findChild can select it by.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

TimerWidget::TimerWidget(QWidget* parent, CptTimerManager* pManager)
    : QWidget(parent), manager(pManager), paused(false) {
    // The manager may be null: the row is then still built, but gets no status and its commands go
    // nowhere.
    if (manager) {
        connect(manager, &CptTimerManager::OnStatusChanged, this,
                &TimerWidget::DoCptTimerStatusChanged);
    }

    startButton = MakeButton(this, "startButton", tr("Start"));
    pauseButton = MakeButton(this, "pauseButton", tr("Pause"));
    plusButton = MakeButton(this, "plusButton", tr("+"));
    plusButton->setFixedWidth(30);
    // Holding the button down repeats clicked, so each repeat sends another adjustment of 1.
    plusButton->setAutoRepeat(true);
    minusButton = MakeButton(this, "minusButton", tr("-"));
    minusButton->setFixedWidth(30);
    minusButton->setAutoRepeat(true);
    stopButton = MakeButton(this, "stopButton", tr("Stop"));

    connect(startButton, &QPushButton::clicked, this, &TimerWidget::DoStart);
    connect(pauseButton, &QPushButton::clicked, this, &TimerWidget::DoPause);
    connect(plusButton, &QPushButton::clicked, this, &TimerWidget::DoPlus);
    connect(minusButton, &QPushButton::clicked, this, &TimerWidget::DoMinus);
    connect(stopButton, &QPushButton::clicked, this, &TimerWidget::DoStop);

    auto* layout = new QHBoxLayout(this);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(startButton);
    layout->addWidget(pauseButton);
    layout->addWidget(plusButton);
    layout->addWidget(minusButton);
    layout->addWidget(stopButton);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setLayout(layout);
    // The row is squeezed into the column between the courts at 1024 pixels
    // wide; the side margins would take the room "Resume" needs, and the
    // spacers centre the row anyway.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    for (QPushButton* button : {startButton, pauseButton, plusButton, minusButton, stopButton}) {
        ButtonTextFit::Install(button);
    }
}

// The batch is a local of the calling handler, so the pointer passed on here is valid only until
// that handler returns.
void TimerWidget::Execute(CptTimerController& pBatch) {
    if (manager) {
        manager->ExecuteCommands(&pBatch);
    }
}

void TimerWidget::DoStart() {
    CptTimerController batch;
    batch.AddStartCommand();
    Execute(batch);
}

void TimerWidget::DoPause() {
    CptTimerController batch;
    // The flag and the button's text are set from the same status, so a click on "Resume" sends a
    // resume. It is not flipped here, since the clock may not have changed yet.
    if (paused) {
        batch.AddResumeCommand();
    } else {
        batch.AddPauseCommand();
    }
    Execute(batch);
}

void TimerWidget::DoPlus() {
    CptTimerController batch;
    batch.AddAdjustCommand(1);
    Execute(batch);
}

void TimerWidget::DoMinus() {
    CptTimerController batch;
    batch.AddAdjustCommand(-1);
    Execute(batch);
}

void TimerWidget::DoStop() {
    // The question comes before the batch is built, so a refusal sends nothing and the clock goes
    // on as it was.
    if (!MsgBox::Confirm(MsgBox::Information, this, tr("Are you sure to stop the timer?"))) {
        return;
    }
    CptTimerController batch;
    batch.AddResetCommand();
    Execute(batch);
}

void TimerWidget::DoCptTimerStatusChanged(CptTimerStatus pStatus) {
    switch (pStatus) {
    case CptTimerPaused:
        paused = true;
        break;
    case CptTimerStarted:
    case CptTimerResumed:
    case CptTimerExpired:
    case CptTimerReset:
        paused = false;
        break;
    // Ready and unknown values keep the previous flag.
    default:
        break;
    }

    // Ready is the only status that offers Start; Paused the only one in which
    // the clock can be corrected. Unknown values count as running.
    const bool ready = pStatus == CptTimerReady;
    const bool isPaused = pStatus == CptTimerPaused;
    startButton->setVisible(ready);
    pauseButton->setVisible(!ready);
    pauseButton->setText(isPaused ? tr("Resume") : tr("Pause"));
    // The text has just changed, and "Resume" and "Pause" differ in width, so the fit is worked
    // out again.
    ButtonTextFit::Refit(pauseButton);
    plusButton->setVisible(!ready);
    minusButton->setVisible(!ready);
    plusButton->setEnabled(isPaused);
    minusButton->setEnabled(isPaused);
    stopButton->setVisible(!ready);
}
