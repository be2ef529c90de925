// Renders the scoreboard, the period table, the status line and the clock
// buttons in fixed states to PNG files, for a look by eye.
//   render_wboard OUTPUT_FOLDER

#include "app/application.h"
#include "clock/cpttimercontroller.h"
#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "core/matchinfo.h"
#include "live/periodscorewidget.h"
#include "live/scoreboardwidget.h"
#include "live/systemstatuswidget.h"
#include "live/timerwidget.h"
#include "rendertool.h"

#include <QDir>
#include <QFont>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {
// Puts the live widgets into fixed states and saves a picture of each. Save() takes its folder
// from this variable, so main must fill it before the first picture. The scoreboard is fed by
// raising the timers' signals with chosen values, while the clock buttons follow real commands and
// a time that main moves by hand. The timers and the match are declared before the widgets that
// point to them and so outlive them. Results are gathered with &=, so a failed save does not stop
// later ones but still gives exit code 1.
QString g_Folder;

// May be called repeatedly for one widget, as showing a visible one changes nothing. The events
// are processed so that pending layout and repaints are done before the picture is taken.
bool Save(QWidget& widget, const QString& name) {
    widget.show();
    QApplication::processEvents();
    const QString path = QDir(g_Folder).filePath(name + QStringLiteral(".png"));
    return RenderTool::Save(&widget, path);
}

// Sends one command in a batch of its own. The member pointer selects which, and it fits only add
// methods without arguments, so the count-down is set separately in main.
void Run(CptTimerManager& manager, void (CptTimerController::*add)()) {
    CptTimerController batch;
    (batch.*add)();
    manager.ExecuteCommands(&batch);
}

void FillMatch(MatchInfo& match) {
    match.SetTeam1Name(QStringLiteral("Harbour Lions"));
    match.SetTeam2Name(QStringLiteral("Eagles"));
    const int team1[] = {21, 18, 25, 19, 9};
    const int team2[] = {17, 24, 20, 22, 7};
    for (int p = 1; p <= 5; ++p) {
        // Periods count from 1, the arrays from 0.
        match.SetTeam1PeriodScore(p, team1[p - 1]);
        match.SetTeam2PeriodScore(p, team2[p - 1]);
    }
    // Totals have to match the periods above: 21 + 18 + 25 + 19 + 9 = 92 and 17 + 24 + 20 + 22 + 7
    // = 90.
    match.SetTeam1Score(92);
    match.SetTeam2Score(90);
    match.SetTeam1Foul(3);
    match.SetTeam2Foul(5);
    match.SetTeam1FullTimeout(1);
    match.SetTeam2FullTimeout(2);
    match.SetPeriod(5);
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // No stored language or settings of the user leak into the pictures.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    // Qt picks its platform when Application is built, so this comes before it; a platform chosen
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application app(argc, argv);
    RenderTool::SetLook();
    g_Folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_Folder);

    qint64 now = 1000000;
    CptTimerManager cpt(0);
    // The manager reads this variable instead of a real clock, so now must live as long as cpt.
    cpt.SetNowSource([&now] { return now; });
    ShtTimerManager sht(0);
    MatchInfo match;
    FillMatch(match);

    bool ok = true;
    {
        ScoreboardWidget board(nullptr, &cpt, &sht, &match);
        board.resize(800, 200);
        emit cpt.OnStatusChanged(CptTimerPaused);
        emit cpt.OnTimeChanged(CptTimerPaused, 3423, CptTimerCountDown);
        emit sht.OnTimeChanged(ScoreboardWidget::ShotClockName(), ShtTimerPaused, 142,
                               ShtTimerCountDown);
        ok &= Save(board, QStringLiteral("scoreboard_paused"));

        emit cpt.OnStatusChanged(CptTimerRunning);
        // Both clocks stand 4 lower than in the paused picture, 3423 to 3419 and 142 to 138, as if
        // they had run on together.
        emit cpt.OnTimeChanged(CptTimerRunning, 3419, CptTimerCountDown);
        emit sht.OnTimeChanged(ScoreboardWidget::ShotClockName(), ShtTimerRunning, 138,
                               ShtTimerCountDown);
        ok &= Save(board, QStringLiteral("scoreboard_running"));

        // No new signals are raised, so this picture repeats the running values with only the
        // sides and the size changed.
        board.SetCourtSwitched(true);
        board.resize(600, 150);
        ok &= Save(board, QStringLiteral("scoreboard_running_switched"));
    }
    {
        PeriodScoreWidget table(nullptr, 4, &match);
        table.resize(420, 90);
        ok &= Save(table, QStringLiteral("periodscores"));
    }
    {
        SystemStatusWidget status(nullptr);
        status.resize(300, 40);
        // Has to be taken first, since nothing below returns to the state before any connection
        // report.
        ok &= Save(status, QStringLiteral("statusline_initial"));
        status.DoScoreLinkConnectionStateChanged(true);
        ok &= Save(status, QStringLiteral("statusline_connected"));
        status.DoScoreLinkConnectionStateChanged(false);
        ok &= Save(status, QStringLiteral("statusline_disconnected"));
    }
    {
        TimerWidget row(nullptr, &cpt);
        row.resize(400, 40);
        cpt.SetMode(TimerModeInternal);
        CptTimerController setUp;
        setUp.AddSetCountDownCommand(QStringLiteral("10:00"));
        cpt.ExecuteCommands(&setUp);
        ok &= Save(row, QStringLiteral("timer_ready"));
        Run(cpt, &CptTimerController::AddStartCommand);
        // Time moves only here, from 1000000 to 1001500, and the tick is called by hand so that
        // the manager takes it up at once.
        now += 1500;
        cpt.DoTick();
        ok &= Save(row, QStringLiteral("timer_running"));
        Run(cpt, &CptTimerController::AddPauseCommand);
        ok &= Save(row, QStringLiteral("timer_paused"));
    }
    return ok ? 0 : 1;
}
