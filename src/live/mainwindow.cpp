/*
 * Ties one match's window together: clicks, menu entries and shortcuts become events in
 * eventInfoList, and the list's signals come back to DoEventAppended, DoEventModified and
 * DoEventRemoved, where the scorer applies them to score, statistics and lineups. Two pending
 * actions, one for each team, say what the next click on a player or a court means. Changes to the
 * match run inside an ActionScope, so that the store can keep or take back everything one input
 * caused. The scorer holds the clock time in tenths of a second, fed by the countdown timer's
 * signals. The widgets have to exist before the scorer's signals are connected, and the period has
 * to be set before players are seated.
 */
#include "live/mainwindow.h"

#include "clock/cpttimercontroller.h"
#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/filedlg.h"
#include "core/matchinfo.h"
#include "core/matchscorer.h"
#include "core/matchstore.h"
#include "core/msgbox.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/teaminfo.h"
#include "core/userpath.h"
#include "core/version.h"
#include "live/actionbuttonwidget.h"
#include "live/eventwidget.h"
#include "live/freethrowwidget.h"
#include "live/matchcontroller.h"
#include "live/pendingaction.h"
#include "live/periodscorewidget.h"
#include "live/playersbuttonwidget.h"
#include "live/playerstatswidget.h"
#include "live/quickguidewidget.h"
#include "live/scoreboardwidget.h"
#include "live/systemstatuswidget.h"
#include "live/teambuttonwidget.h"
#include "live/teamscoreeditwidget.h"
#include "live/timerwidget.h"
#include "livedata/livedata.h"
#include "livedata/livedatasettingsdialog.h"
#include "print/excelfileexporter.h"
#include "print/printstyleselectdialog.h"
#include "print/textfileexporter.h"
#include "scorelink/scorelinksettingsdialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace {
// Made field goals only. A made free throw is left out, because callers use this to decide whether
// a shot can wait for its place or be followed by an assist.
bool IsMadeShotResult(int pResult) {
    return pResult == EventInfo::OnePointMade || pResult == EventInfo::TwoPointMade ||
           pResult == EventInfo::ThreePointMade;
}

} // namespace

// Scopes nest: DoTeam1FullTimeout opens one, and DoEventAppended, reached from the event it
// appends, opens another on the same store while the first is still alive.
MainWindow::ActionScope::ActionScope(MainWindow* pWindow) : MatchStore::Action(pWindow->store) {}

// The managers, the match, the rule and the lists come from outside and are not deleted in the
// destructor. The scorer and the store are children of the window, so Qt destroys them after the
// destructor's body, which still uses both.
MainWindow::MainWindow(MatchController* pMatchController, const QString& pSeasonName,
                       CptTimerManager* pCptTimerManager, ShtTimerManager* pShtTimerManager,
                       MatchInfo* pMatchInfo, RuleInfo* pRuleInfo, PlayerStatsInfoList* pTeam1List,
                       PlayerStatsInfoList* pTeam2List, EventInfoList* pEventInfoList)
    : matchController(pMatchController), cptTimerManager(pCptTimerManager),
      shtTimerManager(pShtTimerManager), matchInfo(pMatchInfo), seasonName(pSeasonName),
      ruleInfo(pRuleInfo), team1List(pTeam1List), team2List(pTeam2List),
      eventInfoList(pEventInfoList),
      scorer(new MatchScorer(pMatchInfo, pRuleInfo, pTeam1List, pTeam2List, this)),
      store(new MatchStore(pMatchInfo, pTeam1List, pTeam2List, this)) {
    connect(cptTimerManager, &CptTimerManager::OnStatusChanged, this,
            &MainWindow::DoCptTimerStatusChanged);
    connect(cptTimerManager, &CptTimerManager::OnTimeChanged, this,
            &MainWindow::DoCptTimerTimeChanged);

    setWindowTitle(tr("Quorral - %1").arg(Version::Text()) + QStringLiteral(" - ") + seasonName);
    setWindowIcon(QIcon(QStringLiteral(":/icons/Basketball.ico")));

    connect(eventInfoList, &EventInfoList::OnEventAppended, this, &MainWindow::DoEventAppended);
    connect(eventInfoList, &EventInfoList::OnEventModified, this, &MainWindow::DoEventModified);
    connect(eventInfoList, &EventInfoList::OnEventRemoved, this, &MainWindow::DoEventRemoved);

    connect(store, &MatchStore::OnMatchStoreFailed, this, &MainWindow::DoMatchStoreFailed);
    connect(store, &MatchStore::OnPlayerStatsStoreFailed, this,
            &MainWindow::DoPlayerStatsStoreFailed);
    connect(store, &MatchStore::OnActionNotStored, this, &MainWindow::DoActionNotStored);
    store->SetUndoTargets(eventInfoList, scorer);
    scorer->SetEventLog(eventInfoList);

    // Without both teams there is no match to show, so the constructor stops before the menus, the
    // live data and the first period. LayoutWidgets and StoreMatch test widgetsCreated for this
    // case.
    if (!CreateWidgets()) {
        return;
    }
    CreateActions();
    liveData = new LiveData(seasonName, cptTimerManager, shtTimerManager, matchInfo, team1List,
                            team2List, eventInfoList);
    // Connected between two steps on purpose: the slots reach into the player and team buttons
    // made by CreateWidgets, and DoPeriodSet has to be in place before SetPeriod below, or the
    // clock would not be set for the period.
    connect(scorer, &MatchScorer::OnLineupChanged, this, &MainWindow::RefreshTeamWidgets);
    connect(scorer, &MatchScorer::OnPendingPlayerChanged, this, &MainWindow::DoShowSelectedPlayer);
    connect(scorer, &MatchScorer::OnPeriodSet, this, &MainWindow::DoPeriodSet);
    connect(scorer, &MatchScorer::OnPlayerStatsMissing, this, &MainWindow::DoPlayerStatsMissing);
    setMinimumSize(750, 450);
    const QString prompt = tr("Left click: Miss, Right click: Shot");
    court1->SetPrompt(prompt, Qt::white);
    court2->SetPrompt(prompt, Qt::white);

    // One scope for the rest of the constructor, so that the period, the clock and the seating of
    // the starting players are one action to the store.
    ActionScope scope(this);
    if (matchInfo->GetPeriod() >= 1) {
        // Setting the period puts the clock at the full period length. PauseClockAt has to come
        // afterwards, or that full length would overwrite the time at which the match stopped.
        // With a negative resumeAt the full length stays.
        SetPeriod(matchInfo->GetPeriod());
        // A reopened match goes on with who is on court, at its last time
        // (where the stored time on court stops, when that is earlier).
        const int resumeAt = scorer->RebuildFromLog();
        if (resumeAt >= 0) {
            PauseClockAt(resumeAt);
        }
    } else {
        // A new match. The period comes first because the starters' substitution events carry the
        // period and the clock time: with periods of 10 minutes they come on in period 1 at 6000
        // tenths.
        SetPeriod(1);
        SetStartingPlayers();
    }
}

MainWindow::~MainWindow() {
    // An editor of the event list may still commit while the children go;
    // this half-destroyed window must not apply it.
    disconnect(eventInfoList, nullptr, this, nullptr);
    delete liveData;
    liveData = nullptr;
    // Written here and not in closeEvent, so that a window destroyed without being closed is
    // stored too. The scorer and the store are still alive, as children go only once this body has
    // ended.
    StoreMatch();
}

bool MainWindow::StoreMatch() {
    if (!widgetsCreated) {
        // Nothing was recorded in a window that could not be built.
        return true;
    }
    // The stored minutes run up to now; a reopened match goes on from here.
    DoCountOpenStints();
    return store->StoreAll();
}

// Brings the minutes of the players still on court up to the present clock time. It runs before
// the statistics are stored, exported, reported or edited; without it these would show such a
// player's minutes only as far as they were last counted.
void MainWindow::DoCountOpenStints() {
    ActionScope scope(this);
    scorer->CountOpenStints();
}

bool MainWindow::CreateWidgets() {
    TeamInfo team1;
    TeamInfo team2;
    // Both teams are loaded before the first widget is made, so a failure leaves nothing half
    // built. The second load is skipped once the first has failed, which keeps it to one message
    // box.
    if (!TeamInfo::Load(matchInfo->GetTeam1Id(), &team1) ||
        !TeamInfo::Load(matchInfo->GetTeam2Id(), &team2)) {
        MsgBox::ShowCritical(this, tr("Error when load team info."));
        return false;
    }
    const bool switched = matchInfo->GetCourtSwitched();

    centralWidget = new QWidget(this);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(centralWidget);

    scoreboard = new ScoreboardWidget(centralWidget, cptTimerManager, shtTimerManager, matchInfo);
    scoreboard->setObjectName(QStringLiteral("scoreboard"));
    scoreboard->SetCourtSwitched(switched);
    periodScore = new PeriodScoreWidget(centralWidget, ruleInfo->GetPeriodNumbers(), matchInfo);
    systemStatus = new SystemStatusWidget(centralWidget);
    systemStatus->setObjectName(QStringLiteral("systemStatus"));
    connect(this, &MainWindow::OnScoreLinkConnectionStateChanged, systemStatus,
            &SystemStatusWidget::DoScoreLinkConnectionStateChanged);
    // Why an input was not recorded holds until the next one is.
    connect(eventInfoList, &EventInfoList::OnEventAppended, systemStatus,
            &SystemStatusWidget::DoClearMessage);

    team1ScoreEdit = new TeamScoreEditWidget(centralWidget);
    // The team standing on the right is mirrored: team 2 normally, team 1 when the courts are
    // switched. The two teams' score edits, courts and buttons thus get opposite values, and
    // DoSwapTeams has to change all of them together.
    team1ScoreEdit->SetMirrored(switched);
    connect(team1ScoreEdit, &TeamScoreEditWidget::OnModifyTeamScore, this,
            &MainWindow::DoModifyTeamScore);
    team2ScoreEdit = new TeamScoreEditWidget(centralWidget);
    team2ScoreEdit->SetMirrored(!switched);
    connect(team2ScoreEdit, &TeamScoreEditWidget::OnModifyTeamScore, this,
            &MainWindow::DoModifyTeamScore);

    timerWidget = new TimerWidget(centralWidget, cptTimerManager);

    court1 = new CourtWidget(centralWidget, eventInfoList);
    court1->SetCourtSwitched(switched);
    court1->SetMirrored(switched);
    court1->SetTeamName(team1.GetTeamName());
    court2 = new CourtWidget(centralWidget, eventInfoList);
    court2->SetCourtSwitched(switched);
    court2->SetMirrored(!switched);
    court2->SetTeamName(team2.GetTeamName());
    // Both courts share the two slots, which tell the side from sender(). They are therefore meant
    // to be reached through these signals; a call from elsewhere ends in the wrong sender message.
    for (CourtWidget* court : {court1, court2}) {
        connect(court, &CourtWidget::OnShotPlaceSelected, this, &MainWindow::DoShotPlaceSelected);
        connect(court, &CourtWidget::OnShotMethodSelected, this, &MainWindow::DoShotMethodSelected);
    }

    freeThrow = new FreeThrowWidget(centralWidget);
    freeThrow->setObjectName(QStringLiteral("freeThrow"));
    connect(freeThrow, &FreeThrowWidget::OnAppendFreeThrowEvent, this,
            &MainWindow::DoAppendFreeThrowEvent);
    // Hidden until DoPlayerSelected lays it over the shooter's court. Until then its side is 0,
    // and LayoutWidgets leaves its geometry alone.
    freeThrow->hide();

    actionButtons = new ActionButtonWidget(centralWidget);
    actionButtons->setObjectName(QStringLiteral("actionButtons"));
    connect(actionButtons, &ActionButtonWidget::OnBlock, this, &MainWindow::DoActionBlock);
    connect(actionButtons, &ActionButtonWidget::OnTurnover, this, &MainWindow::DoActionTurnover);
    connect(actionButtons, &ActionButtonWidget::OnSteal, this, &MainWindow::DoActionSteal);
    connect(actionButtons, &ActionButtonWidget::OnAssist, this, &MainWindow::DoActionAssist);
    connect(actionButtons, &ActionButtonWidget::OnDefensiveFoul, this,
            &MainWindow::DoActionDefensiveFoul);
    connect(actionButtons, &ActionButtonWidget::OnOffensiveFoul, this,
            &MainWindow::DoActionOffensiveFoul);
    connect(actionButtons, &ActionButtonWidget::OnTechnicalFoul, this,
            &MainWindow::DoActionTechnicalFoul);
    connect(actionButtons, &ActionButtonWidget::OnFoulsDrawn, this,
            &MainWindow::DoActionFoulsDrawn);
    connect(actionButtons, &ActionButtonWidget::OnDefensiveRebound, this,
            &MainWindow::DoActionDefensiveRebound);
    connect(actionButtons, &ActionButtonWidget::OnOffensiveRebound, this,
            &MainWindow::DoActionOffensiveRebound);
    connect(actionButtons, &ActionButtonWidget::OnFastBreakSuccess, this,
            &MainWindow::DoActionFastBreakSuccess);
    connect(actionButtons, &ActionButtonWidget::OnFastBreakFailed, this,
            &MainWindow::DoActionFastBreakFailed);
    connect(actionButtons, &ActionButtonWidget::OnFreeThrow, this, &MainWindow::DoActionFreeThrow);

    const int players = ruleInfo->GetPlayerNumbers();
    // The team buttons are given the scorer's lineup once, here, and RefreshTeamWidgets later just
    // tells them to update. The players' buttons further down are handed the lineup at each
    // refresh instead.
    team1Buttons =
        new TeamButtonWidget(centralWidget, team1.GetTeamId(), players, scorer->LineupOf(1));
    team1Buttons->SetMirrored(switched);
    team1Buttons->SetTeamName(team1.GetTeamName());
    team2Buttons =
        new TeamButtonWidget(centralWidget, team2.GetTeamId(), players, scorer->LineupOf(2));
    team2Buttons->SetMirrored(!switched);
    team2Buttons->SetTeamName(team2.GetTeamName());
    for (TeamButtonWidget* buttons : {team1Buttons, team2Buttons}) {
        connect(buttons, &TeamButtonWidget::OnPlayerSelected, this, &MainWindow::DoPlayerSelected);
    }

    team1PlayersButtons = new PlayersButtonWidget(centralWidget, team1.GetTeamId(), team1List);
    team2PlayersButtons = new PlayersButtonWidget(centralWidget, team2.GetTeamId(), team2List);
    for (PlayersButtonWidget* buttons : {team1PlayersButtons, team2PlayersButtons}) {
        connect(buttons, &PlayersButtonWidget::OnPlayerSelected, this,
                &MainWindow::DoPlayerSelected);
        connect(buttons, &PlayersButtonWidget::OnPlayerSubstitution, this,
                &MainWindow::DoPlayerButtonSubstitution);
    }

    team1StatsWidget = new PlayerStatsWidget(centralWidget, team1List);
    team2StatsWidget = new PlayerStatsWidget(centralWidget, team2List);
    for (PlayerStatsWidget* table : {team1StatsWidget, team2StatsWidget}) {
        // An edit in a statistics table starts from minutes counted up to now, so the value
        // changed is the current one.
        connect(table, &PlayerStatsWidget::OnAboutToEdit, this, &MainWindow::DoCountOpenStints);
    }
    eventWidget = new EventWidget(centralWidget, eventInfoList, matchInfo, team1List, team2List);
    eventWidget->FollowActions(store);

    // A child of the window and not of centralWidget, because it covers all of centralWidget. It
    // can take centralWidget's geometry as it stands, since both lie in the window's coordinates.
    quickGuide = new QuickGuideWidget(this);
    quickGuide->setObjectName(QStringLiteral("quickGuide"));
    quickGuide->hide();
    // Set last, so that true means all the widgets above exist.
    widgetsCreated = true;
    return true;
}

// The window owns the action in either case. Without a menu the caller has to place the returned
// action, as CreateActions does for the tool bar. A shortcut works only once its action belongs to
// a widget of the window, which the menu takes care of.
QAction* MainWindow::AddAction(QMenu* pMenu, const QString& pText, const QString& pIcon,
                               const QKeySequence& pShortcut, void (MainWindow::*pSlot)()) {
    QAction* action = new QAction(pText, this);
    if (!pIcon.isEmpty()) {
        action->setIcon(QIcon(pIcon));
    }
    if (!pShortcut.isEmpty()) {
        action->setShortcut(pShortcut);
        // Also while a child widget (the event list, a table) has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    if (pSlot) {
        connect(action, &QAction::triggered, this, pSlot);
    } else {
        // Reports, exports, links and the manual come with later screens.
        action->setEnabled(false);
    }
    if (pMenu) {
        pMenu->addAction(action);
    }
    return action;
}

void MainWindow::CreateActions() {
    QMenu* system = menuBar()->addMenu(tr("System"));
    AddAction(system, tr("Reset"), QString(), QKeySequence(), &MainWindow::DoReset);
    system->addSeparator();
    AddAction(system, tr("Report..."), QStringLiteral(":/images/fileprint.png"), QKeySequence(),
              &MainWindow::DoReport);
    AddAction(system, tr("Save to Text File..."), QString(), QKeySequence(),
              &MainWindow::DoSaveStatsToTextFile);
    AddAction(system, tr("Save to Excel File..."), QString(), QKeySequence(),
              &MainWindow::DoSaveStatsToExcelFile);
    system->addSeparator();
    AddAction(system, tr("Exit"), QStringLiteral(":/images/exit.png"), QKeySequence(),
              &MainWindow::DoExit);

    QMenu* control = menuBar()->addMenu(tr("Match Control"));
    AddAction(control, tr("Start Timer"), QStringLiteral(":/images/player_play.png"),
              QKeySequence(Qt::Key_F11), &MainWindow::DoStartTimer);
    AddAction(control, tr("Pause Timer"), QStringLiteral(":/images/player_pause.png"),
              QKeySequence(Qt::Key_F12), &MainWindow::DoPauseTimer);
    AddAction(control, tr("Stop Timer"), QStringLiteral(":/images/player_stop.png"), QKeySequence(),
              &MainWindow::DoStopTimer);
    control->addSeparator();
    AddAction(control, tr("Start Next Period"), QStringLiteral(":/images/go_previous_rtl.png"),
              QKeySequence(), &MainWindow::DoStartNextPeriod);
    AddAction(control, tr("Swap Teams"), QStringLiteral(":/images/view_left_right.png"),
              QKeySequence(), &MainWindow::DoSwapTeams);
    control->addSeparator();
    // F1 to F4 lead to the same slots as the action buttons, so an entry begun by key and one
    // begun by mouse go on alike.
    AddAction(control, tr("Block"), QString(), QKeySequence(Qt::Key_F1),
              &MainWindow::DoActionBlock);
    AddAction(control, tr("Turnover"), QString(), QKeySequence(Qt::Key_F2),
              &MainWindow::DoActionTurnover);
    AddAction(control, tr("Steal"), QString(), QKeySequence(Qt::Key_F3),
              &MainWindow::DoActionSteal);
    AddAction(control, tr("Assist"), QString(), QKeySequence(Qt::Key_F4),
              &MainWindow::DoActionAssist);
    const QString clock = QStringLiteral(":/images/chronometer.png");
    // The team names are read when the menu is built; the texts do not follow a later change of
    // matchInfo.
    AddAction(control, tr("%1 Full Timeout").arg(matchInfo->GetTeam1Name()), clock, QKeySequence(),
              &MainWindow::DoTeam1FullTimeout);
    AddAction(control, tr("%1 Partial Timeout").arg(matchInfo->GetTeam1Name()), clock,
              QKeySequence(), &MainWindow::DoTeam1PartialTimeout);
    AddAction(control, tr("%1 Full Timeout").arg(matchInfo->GetTeam2Name()), clock, QKeySequence(),
              &MainWindow::DoTeam2FullTimeout);
    AddAction(control, tr("%1 Partial Timeout").arg(matchInfo->GetTeam2Name()), clock,
              QKeySequence(), &MainWindow::DoTeam2PartialTimeout);
    control->addSeparator();
    // Escape has two uses: DoRemoveLastEvent first closes a visible quick guide and touches the
    // log only when there is none.
    AddAction(control, tr("Remove Last Event"), QStringLiteral(":/images/undo.png"),
              QKeySequence(Qt::Key_Escape), &MainWindow::DoRemoveLastEvent);

    QMenu* link = menuBar()->addMenu(tr("Score Link"));
    AddAction(link, tr("Settings..."), QString(), QKeySequence(),
              &MainWindow::DoOpenScoreLinkSettingsDialog);
    QMenu* live = menuBar()->addMenu(tr("Live Data"));
    AddAction(live, tr("Settings..."), QString(), QKeySequence(),
              &MainWindow::DoOpenSettingsDialog);
    QMenu* help = menuBar()->addMenu(tr("Help"));
    AddAction(help, tr("Manual..."), QString(), QKeySequence(), &MainWindow::DoManual);
    AddAction(help, tr("Quick Guide"), QStringLiteral(":/images/help_about.png"), QKeySequence(),
              &MainWindow::DoQuickGuide);

    toolBar = new QToolBar(centralWidget);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setStyleSheet(QStringLiteral("QToolBar { border: 0px }"));
    toolBar->addAction(AddAction(nullptr, tr("Start Next Period"),
                                 QStringLiteral(":/images/go_previous_rtl.png"), QKeySequence(),
                                 &MainWindow::DoStartNextPeriod));
    toolBar->addAction(AddAction(nullptr, tr("Swap Teams"),
                                 QStringLiteral(":/images/view_left_right.png"), QKeySequence(),
                                 &MainWindow::DoSwapTeams));
    // A second action beside the one in the menu, without its Escape key: two enabled actions with
    // the same shortcut in one window are ambiguous, and Qt then triggers neither.
    toolBar->addAction(AddAction(nullptr, tr("Remove Last Event"),
                                 QStringLiteral(":/images/undo.png"), QKeySequence(),
                                 &MainWindow::DoRemoveLastEvent));
    toolBar->addAction(AddAction(nullptr, tr("Quick Guide"),
                                 QStringLiteral(":/images/help_about.png"), QKeySequence(),
                                 &MainWindow::DoQuickGuide));
}

// Places the widgets by hand from the size of centralWidget: the scoreboard row in the upper
// quarter, the courts and buttons below it, then the players' buttons, and the tables and event
// list down to the bottom. It runs at each resize and after a swap of the teams, and picks the
// left and right widget of each pair from the switch flag.
void MainWindow::LayoutWidgets() {
    if (!widgetsCreated) {
        return;
    }
    // At 1200 by 800 this gives q 200, r 600, c 200, d 500 and e 720: the courts may use the
    // height from 200 to 600, and the left one the width from 200 to 500.
    const int W = centralWidget->width();
    const int H = centralWidget->height();
    const int q = H / 4;
    const int r = 3 * H / 4;
    const int c = 2 * W / 12;
    const int d = 5 * W / 12;
    const int e = 3 * W / 5;
    // The score edits keep their own height and end at q, so the scoreboard row gets what is left
    // above them.
    const int s = q - team1ScoreEdit->height();
    const bool switched = matchInfo->GetCourtSwitched();

    int cw = d - c;
    int ch = r - q;
    int k = c;
    // Keeps a court at 280 wide to 300 high, compared by cross-multiplying to stay in whole
    // numbers. At 1200 by 800 the width decides: cw 300, ch 300 * 300 / 280 = 321. At 1200 by 500
    // the height of 250 decides: cw is 233, and k moves from 200 to 267 so that the court still
    // ends at d.
    if ((r - q) * 280 < (d - c) * 300) {
        cw = (r - q) * 280 / 300;
        k = d - cw;
    } else {
        ch = (d - c) * 300 / 280;
    }
    // Everything beneath the courts starts here and not at r, so a court that does not use its
    // full height leaves no gap: 200 + 321 = 521 in the first example.
    const int p = q + ch;

    scoreboard->setGeometry((W - e) / 2, 0, e, s);
    toolBar->setGeometry(0, 0, (W - e) / 2, std::min(s / 2, 40));
    periodScore->setGeometry(0, s / 2, (W - e) / 2, s / 2);
    systemStatus->setGeometry((W + e) / 2, 0, (W - e) / 2, s);

    TeamScoreEditWidget* leftScore = switched ? team2ScoreEdit : team1ScoreEdit;
    TeamScoreEditWidget* rightScore = switched ? team1ScoreEdit : team2ScoreEdit;
    leftScore->setGeometry(0, q - leftScore->height(), d, leftScore->height());
    rightScore->setGeometry(W - d, q - rightScore->height(), d, rightScore->height());
    // A QRect made from two points includes both, hence the - 1: with W 1200 and d 500 the timer
    // covers 500 to 699, and the right score edit starts at 700.
    timerWidget->setGeometry(
        QRect(QPoint(d, q - team2ScoreEdit->height()), QPoint(W - 1 - d, q - 1)));

    CourtWidget* leftCourt = switched ? court2 : court1;
    CourtWidget* rightCourt = switched ? court1 : court2;
    leftCourt->setGeometry(k, q, cw, ch);
    rightCourt->setGeometry(W - d, q, cw, ch);
    // The panel's side is a team's number, not left or right. Following the court of that team
    // moves an open panel along when the teams are swapped.
    if (freeThrow->GetSide() == 1) {
        freeThrow->setGeometry(court1->geometry());
    } else if (freeThrow->GetSide() == 2) {
        freeThrow->setGeometry(court2->geometry());
    }

    actionButtons->setGeometry(QRect(QPoint(d, q), QPoint(W - 1 - d, q + ch - 1)));

    TeamButtonWidget* leftTeam = switched ? team2Buttons : team1Buttons;
    TeamButtonWidget* rightTeam = switched ? team1Buttons : team2Buttons;
    // The team buttons take all the width beside the court. When a low window narrows the court, k
    // grows and they get the room set free.
    leftTeam->setGeometry(0, q, k, ch);
    rightTeam->setGeometry(W - k, q, k, ch);

    PlayersButtonWidget* leftPlayers = switched ? team2PlayersButtons : team1PlayersButtons;
    PlayersButtonWidget* rightPlayers = switched ? team1PlayersButtons : team2PlayersButtons;
    leftPlayers->setGeometry(0, p, d, leftPlayers->height());
    rightPlayers->setGeometry(W - d, p, d, rightPlayers->height());

    PlayerStatsWidget* leftStats = switched ? team2StatsWidget : team1StatsWidget;
    PlayerStatsWidget* rightStats = switched ? team1StatsWidget : team2StatsWidget;
    // Each table starts right below the players' buttons of its own side, whose heights may
    // differ. The tables keep their width, and the event list fills what is left between them.
    const int leftTop = p + leftPlayers->height();
    const int rightTop = p + rightPlayers->height();
    leftStats->setGeometry(0, leftTop, leftStats->width(), H - leftTop);
    rightStats->setGeometry(W - rightStats->width(), rightTop, rightStats->width(), H - rightTop);

    eventWidget->setGeometry(
        QRect(QPoint(leftStats->width(), leftTop), QPoint(W - 1 - rightStats->width(), H - 1)));

    quickGuide->setGeometry(centralWidget->geometry());
}

void MainWindow::resizeEvent(QResizeEvent* pEvent) {
    Q_UNUSED(pEvent);
    LayoutWidgets();
}

// Only asks; the match is stored in the destructor. CloseWithoutQuestion sets the flag before it
// calls close(), so the question is skipped then.
void MainWindow::closeEvent(QCloseEvent* pEvent) {
    if (!closeWithoutQuestion &&
        !MsgBox::Confirm(MsgBox::Information, this, tr("Are you sure to close the match?"))) {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
}

void MainWindow::CloseWithoutQuestion() {
    closeWithoutQuestion = true;
    close();
}

void MainWindow::ShowQuickGuide() {
    if (quickGuide) {
        // Placed again before it is shown, and raised because it has to lie above centralWidget,
        // its sibling in the window.
        quickGuide->setGeometry(centralWidget->geometry());
        quickGuide->raise();
        quickGuide->show();
    }
}

void MainWindow::DoQuickGuide() {
    ShowQuickGuide();
}

void MainWindow::DoSaveStatsToTextFile() {
    const QString fileName = FileDlg::GetSaveFileName(
        this, MsgBox::Title(), QString(), tr("Text File (*.txt)"), QStringLiteral("txt"));
    if (fileName.isEmpty()) {
        return;
    }
    // The exporter reports its own failures.
    DoCountOpenStints();
    TextFileExporter exporter(matchInfo, team1List, team2List, eventInfoList);
    exporter.Export(fileName);
}

void MainWindow::DoSaveStatsToExcelFile() {
    const QString fileName = FileDlg::GetSaveFileName(
        this, MsgBox::Title(), QString(), tr("Excel File (*.xlsx)"), QStringLiteral("xlsx"));
    if (fileName.isEmpty()) {
        return;
    }
    // Counted after the file dialog and not before it: the clock may run on while the dialog is
    // open, and the file should hold the minutes up to the export.
    DoCountOpenStints();
    ExcelFileExporter exporter(matchInfo, team1List, team2List, eventInfoList);
    if (!exporter.Export(fileName)) {
        MsgBox::ShowInformation(this, tr("Save failed."));
    }
}

void MainWindow::DoExit() {
    close();
}

void MainWindow::DoStartTimer() {
    CptTimerController batch;
    batch.AddResumeCommand();
    cptTimerManager->ExecuteCommands(&batch);
}

void MainWindow::DoPauseTimer() {
    CptTimerController batch;
    batch.AddPauseCommand();
    cptTimerManager->ExecuteCommands(&batch);
}

void MainWindow::DoStopTimer() {
    // Unlike a pause, this sends a reset, after which the running time cannot simply be resumed;
    // hence the question.
    if (!MsgBox::Confirm(MsgBox::Information, this, tr("Are you sure to stop the timer?"))) {
        return;
    }
    CptTimerController batch;
    batch.AddResetCommand();
    cptTimerManager->ExecuteCommands(&batch);
}

// Changes only where the teams are drawn: team 1 stays team 1 in the events, the lineups and the
// pending actions. The flag goes into matchInfo first, because LayoutWidgets reads it from there.
void MainWindow::DoSwapTeams() {
    ActionScope scope(this);
    const bool switched = !matchInfo->GetCourtSwitched();
    matchInfo->SetCourtSwitched(switched);
    scoreboard->SetCourtSwitched(switched);
    team1ScoreEdit->SetMirrored(switched);
    team2ScoreEdit->SetMirrored(!switched);
    court1->SetCourtSwitched(switched);
    court1->SetMirrored(switched);
    court2->SetCourtSwitched(switched);
    court2->SetMirrored(!switched);
    team1Buttons->SetMirrored(switched);
    team2Buttons->SetMirrored(!switched);
    LayoutWidgets();
}

// ---- Storing ---------------------------------------------------------------

void MainWindow::DoMatchStoreFailed(const QString& pReason) {
    MsgBox::ShowCritical(this, WithReason(tr("Error when update match info."), pReason));
}

void MainWindow::DoPlayerStatsStoreFailed(const QString& pReason) {
    MsgBox::ShowCritical(this, WithReason(tr("Error when update player stats info."), pReason));
}

// The reason follows after a blank line; an empty one adds nothing, so the box does not end in
// empty lines.
QString MainWindow::WithReason(const QString& pText, const QString& pReason) {
    return pReason.isEmpty() ? pText : pText + QStringLiteral("\n\n") + pReason;
}

void MainWindow::DoActionNotStored(const QString& pReason) {
    // The shot a pending "Shot By" would complete is gone with the action.
    courtShotEventId1 = -1;
    courtShotEventId2 = -1;
    // Both sides go idle before the box opens, because its event loop lets other signals through
    // while it stands. The -1 ids make IndexOfEvent find nothing for the shot.
    SetCourtActions(PendingAction::None, PendingAction::None);
    MsgBox::ShowCritical(this, tr("The last action was not stored in the database and has been "
                                  "undone. Try again once the cause is gone.\n\n%1")
                                   .arg(pReason));
}

// ---- Clock -----------------------------------------------------------------

void MainWindow::DoCptTimerStatusChanged(CptTimerStatus pStatus) {
    // The end of a period takes nobody off the court, so no substitution would count the time
    // played. It is counted here for everyone on court.
    if (pStatus == CptTimerExpired) {
        ActionScope scope(this);
        AccumulateAllOnCourtTime();
    }
}

void MainWindow::DoCptTimerTimeChanged(CptTimerStatus pStatus, long pTime,
                                       CptTimerCountDirection pCountDirection) {
    Q_UNUSED(pStatus);
    Q_UNUSED(pCountDirection);
    // The clock time is in tenths of a second, the unit PauseClockAt splits up and DoPeriodSet
    // multiplies out. AppendEvent stamps its events with the last value set.
    scorer->SetClockTime(int(pTime));
}

// ---- Event entry -----------------------------------------------------------

EventInfo MainWindow::AppendEvent(int pTeamId, int pPlayerId, int pType, int pResult,
                                  int pShotCourt, int pX, int pY) {
    // The event is tried out before it enters the log. The probe carries the period because points
    // are taken back per period: a MinusOne for a team without a point in the current one is
    // refused, even if it scored in an earlier one.
    EventInfo probe;
    probe.SetPeriod(matchInfo->GetPeriod());
    probe.SetTeamId(pTeamId);
    probe.SetEventType(pType);
    probe.SetEventResult(pResult);
    if (scorer->ApplyWouldClamp(probe)) {
        // A point the team does not have cannot be taken back, nor undone.
        ShowPointNotTaken(probe);
        // The operator is told in the status area and not by a box, which would hold up the entry.
        // The caller gets a default EventInfo.
        return EventInfo();
    }
    // No score is changed here. The list reports the new event to DoEventAppended, which has the
    // scorer apply it, so events from the score system take the same way.
    return eventInfoList->AppendEvent(matchInfo->GetMatchId(), matchInfo->GetPeriod(),
                                      scorer->GetClockTime(), pTeamId, pPlayerId, pType, pResult,
                                      pShotCourt, pX, pY);
}

void MainWindow::ShowPointNotTaken(const EventInfo& pEvent) {
    QString team = pEvent.GetTeamId() == matchInfo->GetTeam1Id() ? matchInfo->GetTeam1Name()
                                                                 : matchInfo->GetTeam2Name();
    // A name of 40 characters stays whole; one of 41 becomes its first 39 and an ellipsis, 40
    // again.
    if (team.size() > 40) {
        team = team.left(39) + QChar(0x2026);
    }
    systemStatus->DoShowMessage(tr("\"%1\" not recorded: %2 has no point in period %3.")
                                    .arg(pEvent.GetEventResultText(), team)
                                    .arg(pEvent.GetPeriod()));
}

QString MainWindow::GetActionPromptText(int pAction) const {
    switch (pAction) {
    case PendingAction::ShotBy:
        return tr("Shot By");
    case PendingAction::BlockBy:
        return tr("Block By");
    case PendingAction::TurnoverBy:
        return tr("Turnover By");
    case PendingAction::StealBy:
        return tr("Steal By");
    case PendingAction::AssistBy:
        return tr("Assist By");
    case PendingAction::DefensiveFoulBy:
        return tr("Defensive Foul By");
    case PendingAction::OffensiveFoulBy:
        return tr("Offensive Foul By");
    case PendingAction::TechnicalFoulBy:
        return tr("Technical Foul By");
    case PendingAction::FoulsDrawnBy:
        return tr("Fouls Drawn By");
    case PendingAction::DefensiveReboundBy:
        return tr("Defensive Rebound By");
    case PendingAction::OffensiveReboundBy:
        return tr("Offensive Rebound By");
    // Both outcomes show one prompt, since the operator chose between them with the button; the
    // pending action keeps them apart.
    case PendingAction::FastBreakSuccessBy:
    case PendingAction::FastBreakFailedBy:
        return tr("Fast Break By");
    case PendingAction::FreeThrowBy:
        return tr("Free Throw By");
    case PendingAction::SelectShotPosition:
        return tr("Select Shot Position");
    // None ends up here, and its empty text clears the prompt of a side that is not asked for
    // anything.
    default:
        return QString();
    }
}

// Cyan sets apart the one prompt that asks for a click on the court from the white ones that ask
// for a player.
void MainWindow::ShowPromptOnCourt(CourtWidget* pCourt, int pAction) {
    pCourt->SetPrompt(GetActionPromptText(pAction),
                      pAction == PendingAction::SelectShotPosition ? Qt::cyan : Qt::white);
}

// SelectShotPosition does not count as an entry: DoEventAppended asked for it, not the operator,
// so the next made shot may replace it. A question left open, such as AssistBy after a shot, does
// count and is kept.
bool MainWindow::IsEntryUnderWay() const {
    for (int value : {pendingAction1, pendingAction2}) {
        if (value != PendingAction::None && value != PendingAction::SelectShotPosition) {
            return true;
        }
    }
    return false;
}

// Sets both teams' pending actions and prompts in one go, so a new action replaces whatever was
// half entered on either side. The first value belongs to team 1 and court1, wherever that court
// is drawn.
void MainWindow::SetCourtActions(int pSide1, int pSide2) {
    pendingAction1 = pSide1;
    pendingAction2 = pSide2;
    ShowPromptOnCourt(court1, pSide1);
    ShowPromptOnCourt(court2, pSide2);
}

// Both teams wait for a player, and the click that reaches DoPlayerSelected settles which team it
// was. The other DoAction slots work the same way and record no event themselves.
void MainWindow::DoActionBlock() {
    SetCourtActions(PendingAction::BlockBy, PendingAction::BlockBy);
}

void MainWindow::DoActionTurnover() {
    SetCourtActions(PendingAction::TurnoverBy, PendingAction::TurnoverBy);
}

void MainWindow::DoActionSteal() {
    SetCourtActions(PendingAction::StealBy, PendingAction::StealBy);
}

void MainWindow::DoActionAssist() {
    SetCourtActions(PendingAction::AssistBy, PendingAction::AssistBy);
}

void MainWindow::DoActionDefensiveFoul() {
    // The three foul entries pause the clock at once and not when the player is picked: the event
    // is stamped with the clock time at which it is appended, and picking may take a while.
    DoPauseTimer();
    SetCourtActions(PendingAction::DefensiveFoulBy, PendingAction::DefensiveFoulBy);
}

void MainWindow::DoActionOffensiveFoul() {
    DoPauseTimer();
    SetCourtActions(PendingAction::OffensiveFoulBy, PendingAction::OffensiveFoulBy);
}

void MainWindow::DoActionTechnicalFoul() {
    DoPauseTimer();
    SetCourtActions(PendingAction::TechnicalFoulBy, PendingAction::TechnicalFoulBy);
}

void MainWindow::DoActionFoulsDrawn() {
    SetCourtActions(PendingAction::FoulsDrawnBy, PendingAction::FoulsDrawnBy);
}

void MainWindow::DoActionDefensiveRebound() {
    SetCourtActions(PendingAction::DefensiveReboundBy, PendingAction::DefensiveReboundBy);
}

void MainWindow::DoActionOffensiveRebound() {
    SetCourtActions(PendingAction::OffensiveReboundBy, PendingAction::OffensiveReboundBy);
}

void MainWindow::DoActionFastBreakSuccess() {
    SetCourtActions(PendingAction::FastBreakSuccessBy, PendingAction::FastBreakSuccessBy);
}

void MainWindow::DoActionFastBreakFailed() {
    SetCourtActions(PendingAction::FastBreakFailedBy, PendingAction::FastBreakFailedBy);
}

void MainWindow::DoActionFreeThrow() {
    SetCourtActions(PendingAction::FreeThrowBy, PendingAction::FreeThrowBy);
}

// Finds an event by its id, because positions in the log shift when events come or go between two
// clicks. A negative id, used when no shot is pending, and an id no longer in the log both give
// -1.
int MainWindow::IndexOfEvent(int pEventId) const {
    if (pEventId < 0) {
        return -1;
    }
    // The wanted event is nearly always the last one.
    for (int i = eventInfoList->Count() - 1; i >= 0; --i) {
        if (eventInfoList->At(i).GetEventId() == pEventId) {
            return i;
        }
    }
    return -1;
}

// A click on a court means one of two things: the place of a made shot that is already in the log,
// when this side is asked for it, or else a new shot.
void MainWindow::DoShotPlaceSelected(const QPoint& pShotPosition, bool pIsInThreePointArea,
                                     bool pIsMade) {
    int side = 0;
    if (sender() == court1) {
        side = 1;
    } else if (sender() == court2) {
        side = 2;
    } else {
        MsgBox::ShowCritical(this, tr("Wrong sender of shot place selected signal."));
        return;
    }
    const int teamId = side == 1 ? matchInfo->GetTeam1Id() : matchInfo->GetTeam2Id();
    ActionScope scope(this);

    if ((side == 1 ? pendingAction1 : pendingAction2) == PendingAction::SelectShotPosition) {
        const int count = eventInfoList->Count();
        if (count == 0) {
            return;
        }
        // A copy: the new place takes effect only through ModifyEvent, whose signal has
        // DoEventModified take the old event out and apply the new one.
        EventInfo last = eventInfoList->At(count - 1);
        // Only a made field goal of this side's team waits for its position.
        if (last.GetEventType() == EventInfo::Shot && last.GetTeamId() == teamId &&
            IsMadeShotResult(last.GetEventResult())) {
            last.SetShotCourt(side);
            last.SetShotPositionX(pShotPosition.x());
            last.SetShotPositionY(pShotPosition.y());
            eventInfoList->ModifyEvent(count - 1, last);
            // The assist is asked of the scoring team only; the other side goes idle.
            if (side == 1) {
                SetCourtActions(PendingAction::AssistBy, PendingAction::None);
            } else {
                SetCourtActions(PendingAction::None, PendingAction::AssistBy);
            }
        }
        // Reached also when the last event is not such a shot. A click made while a place is
        // wanted never records a new shot.
        return;
    }

    const int result = scorer->ShotResult(pIsInThreePointArea, pIsMade);
    // Stays -1 when the scorer has no result for this click; picking a player then finds no shot
    // to complete.
    int shotId = -1;
    if (result >= 0) {
        // The shooter is not known yet, so the shot goes in with player -1 and counts for the team
        // at once. It carries the time of this click, not of the later one that names the player.
        shotId = AppendEvent(teamId, -1, EventInfo::Shot, result, side, pShotPosition.x(),
                             pShotPosition.y())
                     .GetEventId();
    }
    // Has to come after the append: DoEventAppended may just have asked for the place of this very
    // shot, if it was made and no entry was under way, and ShotBy must replace that request.
    if (side == 1) {
        courtShotEventId1 = shotId;
        SetCourtActions(PendingAction::ShotBy, PendingAction::None);
    } else {
        courtShotEventId2 = shotId;
        SetCourtActions(PendingAction::None, PendingAction::ShotBy);
    }
}

// Turns a shot that still waits for its shooter into a blocked one. Methods other than Blocked
// change nothing. The pending action stays ShotBy, so the shooter is picked afterwards as usual.
void MainWindow::DoShotMethodSelected(CourtWidget::ShotMethod pShotMethod) {
    int side = 0;
    if (sender() == court1) {
        side = 1;
    } else if (sender() == court2) {
        side = 2;
    } else {
        MsgBox::ShowCritical(this, tr("Wrong sender of shot method selected signal."));
        return;
    }
    if ((side == 1 ? pendingAction1 : pendingAction2) != PendingAction::ShotBy ||
        eventInfoList->Count() == 0) {
        return;
    }
    const int index = IndexOfEvent(side == 1 ? courtShotEventId1 : courtShotEventId2);
    if (index < 0 || pShotMethod != CourtWidget::Blocked) {
        return;
    }
    EventInfo shot = eventInfoList->At(index);
    if (shot.GetEventType() != EventInfo::Shot) {
        return;
    }
    // Only a miss can become a block, and its point value is kept: TwoPointMiss turns into
    // TwoPointBlocked. A made shot or one already blocked ends in the return.
    int result = shot.GetEventResult();
    if (result == EventInfo::OnePointMiss) {
        result = EventInfo::OnePointBlocked;
    } else if (result == EventInfo::TwoPointMiss) {
        result = EventInfo::TwoPointBlocked;
    } else if (result == EventInfo::ThreePointMiss) {
        result = EventInfo::ThreePointBlocked;
    } else {
        return;
    }
    shot.SetEventResult(result);
    ActionScope scope(this);
    eventInfoList->ModifyEvent(index, shot);
}

// Completes the pending action of the team whose button was clicked: it records the event, then
// asks for what usually follows, from the same team or the other one. The team buttons and the
// players' buttons of a side count alike.
void MainWindow::DoPlayerSelected(int pTeamId, int pPlayerId) {
    int side = 0;
    QObject* from = sender();
    if (from == team1Buttons || from == team1PlayersButtons) {
        side = 1;
    } else if (from == team2Buttons || from == team2PlayersButtons) {
        side = 2;
    } else {
        MsgBox::ShowCritical(this, tr("Wrong sender of player selected signal."));
        return;
    }
    const int value = side == 1 ? pendingAction1 : pendingAction2;
    // New values of the acting and of the other side.
    auto set = [this, side](int pActing, int pOther) {
        // Lets the cases below speak of the acting and the other team. A turnover picked on team 2
        // calls this with None and StealBy, which becomes SetCourtActions(StealBy, None): team 1
        // is asked for the steal.
        if (side == 1) {
            SetCourtActions(pActing, pOther);
        } else {
            SetCourtActions(pOther, pActing);
        }
    };
    ActionScope scope(this);
    switch (value) {
    case PendingAction::ShotBy: {
        // The shot is in the log already and only lacks its player, so it is modified and not
        // appended. Each side keeps the id of its own last court click.
        const int index = IndexOfEvent(side == 1 ? courtShotEventId1 : courtShotEventId2);
        if (index < 0) {
            return;
        }
        EventInfo shot = eventInfoList->At(index);
        // The event under that id may have been edited meanwhile. If it is no longer a shot of
        // this team, nothing is recorded and the question stays open.
        if (shot.GetEventType() != EventInfo::Shot || shot.GetTeamId() != pTeamId) {
            return;
        }
        shot.SetPlayerId(pPlayerId);
        // DoEventModified takes the shot without a player out and applies it with one, so the
        // points are not counted twice for the team.
        eventInfoList->ModifyEvent(index, shot);
        // A made shot may have an assist from the same team. A missed or blocked one leads to a
        // rebound, offensive for the shooter's team and defensive for the other.
        if (IsMadeShotResult(shot.GetEventResult())) {
            set(PendingAction::AssistBy, PendingAction::None);
        } else {
            set(PendingAction::OffensiveReboundBy, PendingAction::DefensiveReboundBy);
        }
        return;
    }
    case PendingAction::BlockBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::Block, EventInfo::None);
        set(PendingAction::None, PendingAction::None);
        return;
    case PendingAction::TurnoverBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::Turnover, EventInfo::None);
        set(PendingAction::None, PendingAction::StealBy);
        return;
    case PendingAction::StealBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::Steal, EventInfo::None);
        set(PendingAction::None, PendingAction::None);
        return;
    case PendingAction::AssistBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::Assist, EventInfo::None);
        set(PendingAction::None, PendingAction::None);
        return;
    case PendingAction::DefensiveFoulBy:
        // The foul was drawn by the other team, so only that team is asked. The two other fouls go
        // on in the same way.
        AppendEvent(pTeamId, pPlayerId, EventInfo::DefensiveFoul, EventInfo::None);
        set(PendingAction::None, PendingAction::FoulsDrawnBy);
        return;
    case PendingAction::OffensiveFoulBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::OffensiveFoul, EventInfo::None);
        set(PendingAction::None, PendingAction::FoulsDrawnBy);
        return;
    case PendingAction::TechnicalFoulBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::TechnicalFoul, EventInfo::None);
        set(PendingAction::None, PendingAction::FoulsDrawnBy);
        return;
    case PendingAction::FoulsDrawnBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::FoulsDrawn, EventInfo::None);
        set(PendingAction::None, PendingAction::None);
        return;
    case PendingAction::DefensiveReboundBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::DefensiveRebound, EventInfo::None);
        set(PendingAction::None, PendingAction::None);
        return;
    case PendingAction::OffensiveReboundBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::OffensiveRebound, EventInfo::None);
        set(PendingAction::None, PendingAction::None);
        return;
    case PendingAction::FastBreakSuccessBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::FastBreak, EventInfo::Success);
        // A successful fast break is logged twice, as a fast break and as a two-point shot that
        // brings the points. The pending action is cleared only afterwards: while it stands,
        // IsEntryUnderWay is true and DoEventAppended does not ask for the shot's place.
        AppendEvent(pTeamId, pPlayerId, EventInfo::Shot, EventInfo::TwoPointMade);
        set(PendingAction::None, PendingAction::None);
        return;
    case PendingAction::FastBreakFailedBy:
        AppendEvent(pTeamId, pPlayerId, EventInfo::FastBreak, EventInfo::Failed);
        set(PendingAction::OffensiveReboundBy, PendingAction::DefensiveReboundBy);
        return;
    case PendingAction::FreeThrowBy: {
        set(PendingAction::None, PendingAction::None);
        CourtWidget* court = side == 1 ? court1 : court2;
        // No event is recorded yet; the panel reports each throw to DoAppendFreeThrowEvent. The
        // side is handed over so that LayoutWidgets can keep the panel on this court.
        freeThrow->SetPlayer(pPlayerId,
                             side == 1 ? matchInfo->GetTeam1Id() : matchInfo->GetTeam2Id(), side);
        freeThrow->setGeometry(court->geometry());
        // The courts and the panel share a parent, so the panel has to be brought to the front to
        // cover the court.
        freeThrow->raise();
        freeThrow->show();
        return;
    }
    // Nothing was asked of this side, or just a shot's place, which is given up by picking a
    // player. The actions are cleared first, because that also rewrites both prompts and would
    // wipe out the yellow hint.
    default: {
        set(PendingAction::None, PendingAction::None);
        const QString prompt = tr("Select an action first");
        court1->SetPrompt(prompt, Qt::yellow);
        court2->SetPrompt(prompt, Qt::yellow);
        return;
    }
    }
}

void MainWindow::DoAppendFreeThrowEvent(int pTeamId, int pPlayerId,
                                        EventInfo::EventResult pEventResult) {
    ActionScope scope(this);
    AppendEvent(pTeamId, pPlayerId, EventInfo::FreeThrow, pEventResult);
    // The side comes from the team id, as one panel serves both teams. A miss by team 1 asks it
    // for the offensive rebound and team 2 for the defensive one.
    if (pEventResult == EventInfo::FreeThrowMiss) {
        if (pTeamId == matchInfo->GetTeam1Id()) {
            SetCourtActions(PendingAction::OffensiveReboundBy, PendingAction::DefensiveReboundBy);
        } else if (pTeamId == matchInfo->GetTeam2Id()) {
            SetCourtActions(PendingAction::DefensiveReboundBy, PendingAction::OffensiveReboundBy);
        }
    } else if (pEventResult == EventInfo::FreeThrowMade ||
               pEventResult == EventInfo::FreeThrowViolation) {
        // Also withdraws the rebound question of an earlier throw: after a miss followed by a made
        // throw, nobody is asked any more.
        SetCourtActions(PendingAction::None, PendingAction::None);
    }
}

// A correction is logged as an event without a player and not written into the score, so it can be
// removed like any other event.
void MainWindow::DoModifyTeamScore(int pScore) {
    int teamId = -1;
    if (sender() == team1ScoreEdit) {
        teamId = matchInfo->GetTeam1Id();
    } else if (sender() == team2ScoreEdit) {
        teamId = matchInfo->GetTeam2Id();
    } else {
        MsgBox::ShowCritical(this, tr("Wrong sender of modify score signal."));
        return;
    }
    int result = EventInfo::None;
    switch (pScore) {
    case 1:
        result = EventInfo::PlusOne;
        break;
    case 2:
        result = EventInfo::PlusTwo;
        break;
    case 3:
        result = EventInfo::PlusThree;
        break;
    case -1:
        result = EventInfo::MinusOne;
        break;
    default:
        break;
    }
    ActionScope scope(this);
    // AppendEvent refuses a MinusOne when the team has no point in this period. The pending
    // actions are cleared in either case, so a correction ends a half-made entry.
    AppendEvent(teamId, -1, EventInfo::ManualScore, result);
    SetCourtActions(PendingAction::None, PendingAction::None);
}

// Like the three timeouts below, this is logged for the team without a player. It neither pauses
// the clock nor touches the pending actions.
void MainWindow::DoTeam1FullTimeout() {
    ActionScope scope(this);
    AppendEvent(matchInfo->GetTeam1Id(), -1, EventInfo::Timeout, EventInfo::Full);
}

void MainWindow::DoTeam1PartialTimeout() {
    ActionScope scope(this);
    AppendEvent(matchInfo->GetTeam1Id(), -1, EventInfo::Timeout, EventInfo::Partial);
}

void MainWindow::DoTeam2FullTimeout() {
    ActionScope scope(this);
    AppendEvent(matchInfo->GetTeam2Id(), -1, EventInfo::Timeout, EventInfo::Full);
}

void MainWindow::DoTeam2PartialTimeout() {
    ActionScope scope(this);
    AppendEvent(matchInfo->GetTeam2Id(), -1, EventInfo::Timeout, EventInfo::Partial);
}

void MainWindow::DoStartNextPeriod() {
    ActionScope scope(this);
    // Read once, before the first append: applying the StartPeriod event moves the match on, and
    // matchInfo would then give another number. From period 2 the end is logged in period 2 and
    // the start in period 3.
    const int period = matchInfo->GetPeriod();
    // Appended to the list directly, because AppendEvent stamps the current period and clock time,
    // while the start event needs the next period and time 0. There is no team whose points would
    // have to be checked.
    eventInfoList->AppendEvent(matchInfo->GetMatchId(), period, scorer->GetClockTime(), -1, -1,
                               EventInfo::EndPeriod, EventInfo::None, 0, 0, 0);
    eventInfoList->AppendEvent(matchInfo->GetMatchId(), period + 1, 0, -1, -1,
                               EventInfo::StartPeriod, EventInfo::None, 0, 0, 0);
}

void MainWindow::DoRemoveLastEvent() {
    if (quickGuide && quickGuide->isVisible()) {
        quickGuide->hide();
        return;
    }
    const int count = eventInfoList->Count();
    if (count == 0) {
        return;
    }
    // Kept as a copy, because the log may change while the question below is open, and the id is
    // needed afterwards.
    const EventInfo last = eventInfoList->At(count - 1);
    const QString text = tr("Are you sure to delete the event '%1'?").arg(last.GetEventTypeText());
    if (!MsgBox::Confirm(MsgBox::Question, this, text)) {
        return;
    }
    // The score system may have moved the log while the question was open:
    // the event named goes, wherever it stands now.
    const int index = IndexOfEvent(last.GetEventId());
    if (index < 0) {
        return;
    }
    // Opened only after the question, so that events arriving while the box stood do not become
    // part of this action.
    ActionScope scope(this);
    eventInfoList->RemoveEvent(index);
}

void MainWindow::DoReset() {
    if (!MsgBox::Confirm(MsgBox::Question, this, tr("Are you sure to reset the match?"))) {
        return;
    }
    ActionScope scope(this);
    // Goes from the newest event back to the oldest, so that periods are stepped back in the
    // reverse of the order in which they were started.
    while (eventInfoList->Count() > 0) {
        // A refused removal has to end the loop: the count would stay the same and the loop would
        // never finish.
        if (!eventInfoList->RemoveEvent(eventInfoList->Count() - 1)) {
            // The reset is one action: refused as a whole, with one box.
            Db::NoteWriteFailure(tr("Error when remove event info."));
            return;
        }
    }
}

void MainWindow::DoReport() {
    DoCountOpenStints();
    PrintStyleSelectDialog dialog(this, matchInfo, team1List, team2List, eventInfoList);
    dialog.exec();
}

// ---- Applying events -------------------------------------------------------

void MainWindow::DoEventAppended(int pIndex) {
    if (pIndex < 0 || pIndex >= eventInfoList->Count()) {
        return;
    }
    ActionScope scope(this);
    const EventInfo event = eventInfoList->At(pIndex);
    // The first call books the event's figures, the second its effect on period and lineup. They
    // are separate because a change or removal has to reverse the figures, but must not always run
    // the lineup effect again.
    scorer->ApplyEvent(event, 1);
    scorer->ApplyLineupEvent(event);
    const int result = event.GetEventResult();
    // A made shot without a court click (the score system's) asks for its
    // place, unless the operator is in the middle of an entry: that entry
    // and its prompt stay.
    if (event.GetEventType() == EventInfo::Shot &&
        (result == EventInfo::TwoPointMade || result == EventInfo::ThreePointMade) &&
        !IsEntryUnderWay()) {
        // The place is asked on the court the event names. An event that names neither court asks
        // for nothing.
        if (event.GetShotCourt() == 1) {
            SetCourtActions(PendingAction::SelectShotPosition, PendingAction::None);
        } else if (event.GetShotCourt() == 2) {
            SetCourtActions(PendingAction::None, PendingAction::SelectShotPosition);
        }
    }
}

void MainWindow::DoEventModified(int pIndex, const EventInfo& pOriginalEventInfo) {
    if (pIndex < 0 || pIndex >= eventInfoList->Count()) {
        return;
    }
    ActionScope scope(this);
    const EventInfo event = eventInfoList->At(pIndex);
    // The old version goes out before the new one comes in. A made three-pointer corrected to a
    // made two-pointer gives -3 and then +2, one point less.
    scorer->ApplyEvent(pOriginalEventInfo, -1);
    scorer->ApplyEvent(event, 1);
    // A period start or substitution whose time alone changed moves nothing.
    const bool onlyTime = event.GetEventType() == pOriginalEventInfo.GetEventType() &&
                          event.GetEventResult() == pOriginalEventInfo.GetEventResult() &&
                          event.GetPeriod() == pOriginalEventInfo.GetPeriod() &&
                          event.GetTeamId() == pOriginalEventInfo.GetTeamId() &&
                          event.GetPlayerId() == pOriginalEventInfo.GetPlayerId();
    // A new type, result, period, team or player can mean another lineup, so the effect runs again
    // for these.
    if (!onlyTime) {
        scorer->ApplyLineupEvent(event);
    }
}

void MainWindow::DoEventRemoved(int pIndex, const EventInfo& pOriginalEventInfo) {
    Q_UNUSED(pIndex);
    ActionScope scope(this);
    // Removing a period start or a substitution does not run it again.
    scorer->ApplyEvent(pOriginalEventInfo, -1);
    // When the removal takes the match back a period, the scorer has already set the time to go on
    // from. The timer still runs on the later period and is put there as well.
    if (scorer->StepBackPeriod(pOriginalEventInfo)) {
        PauseClockAt(scorer->GetClockTime());
    }
}

void MainWindow::PauseClockAt(int pTenths) {
    CptTimerController batch;
    batch.AddResetCommand();
    // The command takes seconds with one decimal: 4235 tenths become "423.5". The reset comes
    // before it and no resume follows, so the clock stands at that time until it is started.
    batch.AddSetCountDownCommand(QStringLiteral("%1.%2").arg(pTenths / 10).arg(pTenths % 10));
    cptTimerManager->ExecuteCommands(&batch);
    // Set here as well, so that the scorer has the time even if the timer in use does not report
    // it back.
    scorer->SetClockTime(pTenths);
}

// A direction of 1 books the event, -1 takes it back.
void MainWindow::ApplyEvent(const EventInfo& pEvent, int pDirection) {
    scorer->ApplyEvent(pEvent, pDirection);
}

// ---- Periods, lineups and time on court ------------------------------------

int MainWindow::IndexOfOnCourtPlayer(const QList<PlayerStatsInfo>& pLineup, int pPlayerId) const {
    return MatchScorer::IndexOfOnCourtPlayer(pLineup, pPlayerId);
}

void MainWindow::AccumulateOnCourtTime(int pTeamId, int pPlayerId, int pNow) {
    scorer->AccumulateOnCourtTime(pTeamId, pPlayerId, pNow);
}

void MainWindow::AccumulateAllOnCourtTime() {
    scorer->AccumulateAllOnCourtTime();
}

void MainWindow::RefreshTeamWidgets(int pSide) {
    TeamButtonWidget* buttons = pSide == 1 ? team1Buttons : team2Buttons;
    PlayersButtonWidget* players = pSide == 1 ? team1PlayersButtons : team2PlayersButtons;
    buttons->UpdatePlayers();
    // The players' buttons mark who is on court from the lineup given here. A side other than 1 is
    // taken as team 2.
    players->UpdateOnCourtPlayers(scorer->GetLineup(pSide));
}

void MainWindow::DoShowSelectedPlayer(int pPlayerId) {
    // Both teams' buttons are told, since the id alone does not say to which team the player
    // belongs.
    team1PlayersButtons->SetSelectedPlayer(pPlayerId);
    team2PlayersButtons->SetSelectedPlayer(pPlayerId);
}

void MainWindow::DoPlayerStatsMissing() {
    MsgBox::ShowCritical(this, tr("Can not found player stats info."));
}

// Does not set the clock itself. The scorer announces the period and DoPeriodSet sets the clock,
// so a period started by an event in the log is handled the same way.
void MainWindow::SetPeriod(int pPeriod) {
    scorer->SetPeriod(pPeriod);
}

void MainWindow::DoPeriodSet(int pPeriod) {
    // Periods beyond the regular number have the overtime length: with 4 regular periods, that is
    // from period 5 on. For 10 minutes the timer is given 600 seconds and the scorer 6000 tenths.
    const int minutes = pPeriod > ruleInfo->GetPeriodNumbers() ? ruleInfo->GetOvertimePeriodLength()
                                                               : ruleInfo->GetPeriodLength();
    CptTimerController batch;
    batch.AddResetCommand();
    batch.AddSetCountDownCommand(QString::number(minutes * 60));
    cptTimerManager->ExecuteCommands(&batch);
    // The program's own clock has just said so; an outside clock (score
    // system, console) keeps its last time of the period before until it
    // reports, and a player seated meanwhile comes on at the full period.
    scorer->SetClockTime(minutes * 600);
}

// Seats the players marked as starters by the same way as a click of the operator, so they enter
// the log as substitutions and a reopened match can rebuild its lineup from them.
void MainWindow::SetStartingPlayers() {
    for (int side : {1, 2}) {
        const int teamId = scorer->TeamIdOfSide(side);
        QList<PlayerInfo> players;
        if (!PlayerInfo::LoadAll(teamId, &players)) {
            return;
        }
        int seated = 0;
        for (const PlayerInfo& player : players) {
            // Marked players beyond the number allowed on court are passed over: with 5 allowed, a
            // sixth stays on the bench.
            if (seated >= ruleInfo->GetPlayerNumbers()) {
                break;
            }
            if (player.GetStartingPlayer()) {
                SubstitutePlayer(teamId, player.GetPlayerId(), side == 1);
                ++seated;
            }
        }
    }
}

void MainWindow::DoPlayerButtonSubstitution(int pTeamId, int pPlayerId) {
    const int side = scorer->SideOfTeam(pTeamId);
    // Side 0 means that the team plays in neither half of this match; the click is then ignored.
    if (side != 0) {
        SubstitutePlayer(pTeamId, pPlayerId, side == 1);
    }
}

void MainWindow::SubstitutePlayer(int pTeamId, int pPlayerId, bool pIsTeam1) {
    Q_UNUSED(pIsTeam1);
    ActionScope scope(this);
    // The lineup follows from applying these events.
    for (const MatchScorer::Substitution& step : scorer->SubstitutionsFor(pTeamId, pPlayerId)) {
        AppendEvent(pTeamId, step.playerId, EventInfo::Substitution, step.result);
    }
    // Shown after the events, because applying them may settle or change who is waiting to be
    // exchanged. The steps themselves were worked out once, before the first append could change
    // the lineup.
    DoShowSelectedPlayer(scorer->GetPendingPlayer());
}

void MainWindow::SubstituteIn(int pTeamId, int pPlayerId) {
    scorer->SubstituteIn(pTeamId, pPlayerId);
}

int MainWindow::GetPendingPlayer() const {
    return scorer->GetPendingPlayer();
}

int MainWindow::GetClockTime() const {
    return scorer->GetClockTime();
}

const QList<PlayerStatsInfo>& MainWindow::GetLineup1() const {
    return scorer->GetLineup(1);
}

const QList<PlayerStatsInfo>& MainWindow::GetLineup2() const {
    return scorer->GetLineup(2);
}

QMap<int, int> MainWindow::GetEntryTimes() const {
    return scorer->GetEntryTimes();
}

// The file name goes through tr(), so a translation can name a manual in its own language.
QString MainWindow::ManualFilePath() {
    UserPath userPath;
    return userPath.GetAppSubDir(QStringLiteral("manual")).filePath(tr("quorral_manual_eng.pdf"));
}

void MainWindow::DoManual() {
    // A file URL built from the path, so that spaces, '#' or '%' in the
    // program folder stay part of the name.
    QDesktopServices::openUrl(QUrl::fromLocalFile(ManualFilePath()));
}

void MainWindow::DoOpenSettingsDialog() {
    LiveDataSettingsDialog dialog(this);
    // The outputs are reset only for accepted settings. liveData is null in a window whose widgets
    // could not be made.
    if (dialog.exec() == QDialog::Accepted && liveData) {
        liveData->ResetOutputs();
    }
}

void MainWindow::DoOpenScoreLinkSettingsDialog() {
    // The open match keeps its link and clock modes; the dialog says so.
    ScoreLinkSettingsDialog dialog(this, true);
    // Cancelling the dialog leaves the link as it is.
    if (dialog.exec() == QDialog::Accepted && matchController) {
        matchController->CreateScoreLinkController();
    }
}
