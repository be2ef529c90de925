#include "live/mainwindow.h"

#include "clock/cpttimercontroller.h"
#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/teaminfo.h"
#include "live/actionbuttonwidget.h"
#include "live/eventwidget.h"
#include "live/freethrowwidget.h"
#include "live/matchcontroller.h"
#include "live/periodscorewidget.h"
#include "live/playersbuttonwidget.h"
#include "live/playerstatswidget.h"
#include "live/quickguidewidget.h"
#include "live/scoreboardwidget.h"
#include "live/systemstatuswidget.h"
#include "live/teambuttonwidget.h"
#include "live/teamscoreeditwidget.h"
#include "live/timerwidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

namespace {
using CounterGetter = int (PlayerStatsInfo::*)() const;
using CounterSetter = void (PlayerStatsInfo::*)(int);

struct Counter {
    CounterGetter get = nullptr;
    CounterSetter set = nullptr;
};

// The player counter an event of this type and result changes.
Counter CounterOf(int pType, int pResult) {
    switch (pType) {
    case EventInfo::Shot:
        switch (pResult) {
        case EventInfo::OnePointMiss:
            return {&PlayerStatsInfo::GetOnePointMiss, &PlayerStatsInfo::SetOnePointMiss};
        case EventInfo::OnePointBlocked:
            return {&PlayerStatsInfo::GetOnePointBlocked, &PlayerStatsInfo::SetOnePointBlocked};
        case EventInfo::OnePointMade:
            return {&PlayerStatsInfo::GetOnePointMade, &PlayerStatsInfo::SetOnePointMade};
        case EventInfo::TwoPointMiss:
            return {&PlayerStatsInfo::GetTwoPointMiss, &PlayerStatsInfo::SetTwoPointMiss};
        case EventInfo::TwoPointBlocked:
            return {&PlayerStatsInfo::GetTwoPointBlocked, &PlayerStatsInfo::SetTwoPointBlocked};
        case EventInfo::TwoPointMade:
            return {&PlayerStatsInfo::GetTwoPointMade, &PlayerStatsInfo::SetTwoPointMade};
        case EventInfo::ThreePointMiss:
            return {&PlayerStatsInfo::GetThreePointMiss, &PlayerStatsInfo::SetThreePointMiss};
        case EventInfo::ThreePointBlocked:
            return {&PlayerStatsInfo::GetThreePointBlocked, &PlayerStatsInfo::SetThreePointBlocked};
        case EventInfo::ThreePointMade:
            return {&PlayerStatsInfo::GetThreePointMade, &PlayerStatsInfo::SetThreePointMade};
        case EventInfo::CancelPoint:
            return {&PlayerStatsInfo::GetCancelPoint, &PlayerStatsInfo::SetCancelPoint};
        default:
            return {};
        }
    case EventInfo::Block:
        return {&PlayerStatsInfo::GetBlock, &PlayerStatsInfo::SetBlock};
    case EventInfo::Turnover:
        return {&PlayerStatsInfo::GetTurnover, &PlayerStatsInfo::SetTurnover};
    case EventInfo::Steal:
        return {&PlayerStatsInfo::GetSteal, &PlayerStatsInfo::SetSteal};
    case EventInfo::Assist:
        return {&PlayerStatsInfo::GetAssist, &PlayerStatsInfo::SetAssist};
    case EventInfo::DefensiveFoul:
        return {&PlayerStatsInfo::GetDefensiveFoul, &PlayerStatsInfo::SetDefensiveFoul};
    case EventInfo::OffensiveFoul:
        return {&PlayerStatsInfo::GetOffensiveFoul, &PlayerStatsInfo::SetOffensiveFoul};
    case EventInfo::TechnicalFoul:
        return {&PlayerStatsInfo::GetTechnicalFoul, &PlayerStatsInfo::SetTechnicalFoul};
    case EventInfo::FoulsDrawn:
        return {&PlayerStatsInfo::GetFoulsDrawn, &PlayerStatsInfo::SetFoulsDrawn};
    case EventInfo::DefensiveRebound:
        return {&PlayerStatsInfo::GetDefensiveRebound, &PlayerStatsInfo::SetDefensiveRebound};
    case EventInfo::OffensiveRebound:
        return {&PlayerStatsInfo::GetOffensiveRebound, &PlayerStatsInfo::SetOffensiveRebound};
    case EventInfo::FastBreak:
        if (pResult == EventInfo::Success) {
            return {&PlayerStatsInfo::GetFastBreakSuccess, &PlayerStatsInfo::SetFastBreakSuccess};
        }
        if (pResult == EventInfo::Failed) {
            return {&PlayerStatsInfo::GetFastBreakFailed, &PlayerStatsInfo::SetFastBreakFailed};
        }
        return {};
    case EventInfo::FreeThrow:
        switch (pResult) {
        case EventInfo::FreeThrowMiss:
            return {&PlayerStatsInfo::GetFreeThrowMiss, &PlayerStatsInfo::SetFreeThrowMiss};
        case EventInfo::FreeThrowViolation:
            return {&PlayerStatsInfo::GetFreeThrowViolation,
                    &PlayerStatsInfo::SetFreeThrowViolation};
        case EventInfo::FreeThrowMade:
            return {&PlayerStatsInfo::GetFreeThrowMade, &PlayerStatsInfo::SetFreeThrowMade};
        default:
            return {};
        }
    default:
        return {};
    }
}

bool IsMadeShotResult(int pResult) {
    return pResult == EventInfo::OnePointMade || pResult == EventInfo::TwoPointMade ||
           pResult == EventInfo::ThreePointMade;
}

bool IsFoul(int pType) {
    return pType == EventInfo::DefensiveFoul || pType == EventInfo::OffensiveFoul ||
           pType == EventInfo::TechnicalFoul;
}
} // namespace

MainWindow::ActionScope::ActionScope(MainWindow* pWindow) : window(pWindow) {
    window->BeginAction();
}

MainWindow::ActionScope::~ActionScope() {
    window->EndAction();
}

MainWindow::MainWindow(MatchController* pMatchController, const QString& pSeasonName,
                       CptTimerManager* pCptTimerManager, ShtTimerManager* pShtTimerManager,
                       MatchInfo* pMatchInfo, RuleInfo* pRuleInfo, PlayerStatsInfoList* pTeam1List,
                       PlayerStatsInfoList* pTeam2List, EventInfoList* pEventInfoList)
    : matchController(pMatchController), cptTimerManager(pCptTimerManager),
      shtTimerManager(pShtTimerManager), matchInfo(pMatchInfo), seasonName(pSeasonName),
      ruleInfo(pRuleInfo), team1List(pTeam1List), team2List(pTeam2List),
      eventInfoList(pEventInfoList) {
    connect(cptTimerManager, &CptTimerManager::OnStatusChanged, this,
            &MainWindow::DoCptTimerStatusChanged);
    connect(cptTimerManager, &CptTimerManager::OnTimeChanged, this,
            &MainWindow::DoCptTimerTimeChanged);

    setWindowTitle(tr("Quorral - %1").arg(QStringLiteral("0.06")) + QStringLiteral(" - ") +
                   seasonName);
    setWindowIcon(QIcon(QStringLiteral(":/icons/Basketball.ico")));

    connect(eventInfoList, &EventInfoList::OnEventAppended, this, &MainWindow::DoEventAppended);
    connect(eventInfoList, &EventInfoList::OnEventModified, this, &MainWindow::DoEventModified);
    connect(eventInfoList, &EventInfoList::OnEventRemoved, this, &MainWindow::DoEventRemoved);

    // Every change of the records is written at the end of the action that
    // made it (or at once when it came from elsewhere, e.g. an editor).
    connect(matchInfo, &MatchInfo::OnModified, this, &MainWindow::DoMatchModified);
    connect(matchInfo, &MatchInfo::OnPeriodModified, this, &MainWindow::DoMatchModified);
    connect(matchInfo, &MatchInfo::OnPeriodScoreModified, this, &MainWindow::DoMatchModified);
    connect(matchInfo, &MatchInfo::OnTeamScoreModified, this, &MainWindow::DoMatchModified);
    connect(team1List, &PlayerStatsInfoList::OnPlayerStatsModified, this,
            &MainWindow::DoTeam1PlayerStatsModified);
    connect(team2List, &PlayerStatsInfoList::OnPlayerStatsModified, this,
            &MainWindow::DoTeam2PlayerStatsModified);

    if (!CreateWidgets()) {
        return;
    }
    CreateActions();
    setMinimumSize(750, 450);
    const QString prompt = tr("Left click: Miss, Right click: Shot");
    court1->SetPrompt(prompt, Qt::white);
    court2->SetPrompt(prompt, Qt::white);

    ActionScope scope(this);
    if (matchInfo->GetPeriod() >= 1) {
        SetPeriod(matchInfo->GetPeriod());
    } else {
        SetPeriod(1);
        SetStartingPlayers();
    }
}

MainWindow::~MainWindow() {
    // An editor of the event list may still commit while the children go;
    // this half-destroyed window must not apply it.
    disconnect(eventInfoList, nullptr, this, nullptr);
    if (!widgetsCreated) {
        // Nothing was recorded in a window that could not be built.
        return;
    }
    const bool transaction = Db::Transaction();
    if (!matchInfo->Update()) {
        MsgBox::ShowCritical(this, tr("Error when update match info."));
    }
    for (PlayerStatsInfoList* list : {team1List, team2List}) {
        for (int i = 0; i < list->Count(); ++i) {
            PlayerStatsInfo stats = list->At(i);
            if (!stats.Update()) {
                MsgBox::ShowCritical(this, tr("Error when update player stats info."));
            }
        }
    }
    if (transaction && !Db::Commit()) {
        Db::Rollback();
    }
}

bool MainWindow::CreateWidgets() {
    TeamInfo team1;
    TeamInfo team2;
    if (!TeamInfo::Load(matchInfo->GetTeam1Id(), &team1) ||
        !TeamInfo::Load(matchInfo->GetTeam2Id(), &team2)) {
        MsgBox::ShowCritical(this, tr("Error when load team info."));
        return false;
    }
    const bool switched = matchInfo->GetCourtSwitched();

    centralWidget = new QWidget(this);
    setCentralWidget(centralWidget);

    scoreboard = new ScoreboardWidget(centralWidget, cptTimerManager, shtTimerManager, matchInfo);
    scoreboard->SetCourtSwitched(switched);
    periodScore = new PeriodScoreWidget(centralWidget, ruleInfo->GetPeriodNumbers(), matchInfo);
    systemStatus = new SystemStatusWidget(centralWidget);
    connect(this, &MainWindow::OnScoreLinkConnectionStateChanged, systemStatus,
            &SystemStatusWidget::DoScoreLinkConnectionStateChanged);

    team1ScoreEdit = new TeamScoreEditWidget(centralWidget);
    team1ScoreEdit->SetMirrored(switched);
    connect(team1ScoreEdit, &TeamScoreEditWidget::OnModifyTeamScore, this,
            &MainWindow::DoModifyTeamScore);
    team2ScoreEdit = new TeamScoreEditWidget(centralWidget);
    team2ScoreEdit->SetMirrored(!switched);
    connect(team2ScoreEdit, &TeamScoreEditWidget::OnModifyTeamScore, this,
            &MainWindow::DoModifyTeamScore);

    timerWidget = new TimerWidget(centralWidget, cptTimerManager);

    court1 = new CourtWidget(centralWidget, eventInfoList);
    court1->courtSwitched = switched;
    court1->mirrored = switched;
    court1->teamName = team1.GetTeamName();
    court2 = new CourtWidget(centralWidget, eventInfoList);
    court2->courtSwitched = switched;
    court2->mirrored = !switched;
    court2->teamName = team2.GetTeamName();
    for (CourtWidget* court : {court1, court2}) {
        connect(court, &CourtWidget::OnShotPlaceSelected, this, &MainWindow::DoShotPlaceSelected);
        connect(court, &CourtWidget::OnShotMethodSelected, this, &MainWindow::DoShotMethodSelected);
        court->update();
    }

    freeThrow = new FreeThrowWidget(centralWidget);
    connect(freeThrow, &FreeThrowWidget::OnAppendFreeThrowEvent, this,
            &MainWindow::DoAppendFreeThrowEvent);
    freeThrow->hide();

    actionButtons = new ActionButtonWidget(centralWidget);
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
    team1Buttons = new TeamButtonWidget(centralWidget, team1.GetTeamId(), players, &lineup1);
    team1Buttons->SetMirrored(switched);
    team1Buttons->SetTeamName(team1.GetTeamName());
    team2Buttons = new TeamButtonWidget(centralWidget, team2.GetTeamId(), players, &lineup2);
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
    eventWidget = new EventWidget(centralWidget, eventInfoList, matchInfo, team1List, team2List);

    quickGuide = new QuickGuideWidget(this);
    quickGuide->hide();
    widgetsCreated = true;
    return true;
}

QAction* MainWindow::AddAction(QMenu* pMenu, const QString& pText, const QString& pIcon,
                               const QKeySequence& pShortcut, const char* pSlot) {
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
        connect(action, SIGNAL(triggered()), this, pSlot);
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
    AddAction(system, tr("Reset"), QString(), QKeySequence(), SLOT(DoReset()));
    system->addSeparator();
    AddAction(system, tr("Report..."), QStringLiteral(":/images/fileprint.png"), QKeySequence(),
              nullptr);
    AddAction(system, tr("Save to Text File..."), QString(), QKeySequence(), nullptr);
    AddAction(system, tr("Save to Excel File..."), QString(), QKeySequence(), nullptr);
    system->addSeparator();
    AddAction(system, tr("Exit"), QStringLiteral(":/images/exit.png"), QKeySequence(),
              SLOT(DoExit()));

    QMenu* control = menuBar()->addMenu(tr("Match Control"));
    AddAction(control, tr("Start Timer"), QStringLiteral(":/images/player_play.png"),
              QKeySequence(Qt::Key_F11), SLOT(DoStartTimer()));
    AddAction(control, tr("Pause Timer"), QStringLiteral(":/images/player_pause.png"),
              QKeySequence(Qt::Key_F12), SLOT(DoPauseTimer()));
    AddAction(control, tr("Stop Timer"), QStringLiteral(":/images/player_stop.png"), QKeySequence(),
              SLOT(DoStopTimer()));
    control->addSeparator();
    AddAction(control, tr("Start Next Period"), QStringLiteral(":/images/go_previous_rtl.png"),
              QKeySequence(), SLOT(DoStartNextPeriod()));
    AddAction(control, tr("Swap Teams"), QStringLiteral(":/images/view_left_right.png"),
              QKeySequence(), SLOT(DoSwapTeams()));
    control->addSeparator();
    AddAction(control, tr("Block"), QString(), QKeySequence(Qt::Key_F1), SLOT(DoActionBlock()));
    AddAction(control, tr("Turnover"), QString(), QKeySequence(Qt::Key_F2),
              SLOT(DoActionTurnover()));
    AddAction(control, tr("Steal"), QString(), QKeySequence(Qt::Key_F3), SLOT(DoActionSteal()));
    AddAction(control, tr("Assist"), QString(), QKeySequence(Qt::Key_F4), SLOT(DoActionAssist()));
    const QString clock = QStringLiteral(":/images/chronometer.png");
    AddAction(control, tr("%1 Full Timeout").arg(matchInfo->GetTeam1Name()), clock, QKeySequence(),
              SLOT(DoTeam1FullTimeout()));
    AddAction(control, tr("%1 Partial Timeout").arg(matchInfo->GetTeam1Name()), clock,
              QKeySequence(), SLOT(DoTeam1PartialTimeout()));
    AddAction(control, tr("%1 Full Timeout").arg(matchInfo->GetTeam2Name()), clock, QKeySequence(),
              SLOT(DoTeam2FullTimeout()));
    AddAction(control, tr("%1 Partial Timeout").arg(matchInfo->GetTeam2Name()), clock,
              QKeySequence(), SLOT(DoTeam2PartialTimeout()));
    control->addSeparator();
    AddAction(control, tr("Remove Last Event"), QStringLiteral(":/images/undo.png"),
              QKeySequence(Qt::Key_Escape), SLOT(DoRemoveLastEvent()));

    QMenu* link = menuBar()->addMenu(tr("Score Link"));
    AddAction(link, tr("Settings..."), QString(), QKeySequence(), nullptr);
    QMenu* live = menuBar()->addMenu(tr("Live Data"));
    AddAction(live, tr("Settings..."), QString(), QKeySequence(), nullptr);
    QMenu* help = menuBar()->addMenu(tr("Help"));
    AddAction(help, tr("Manual..."), QString(), QKeySequence(), nullptr);
    AddAction(help, tr("Quick Guide"), QStringLiteral(":/images/help_about.png"), QKeySequence(),
              SLOT(DoQuickGuide()));

    toolBar = new QToolBar(centralWidget);
    toolBar->setStyleSheet(QStringLiteral("QToolBar { border: 0px }"));
    toolBar->addAction(AddAction(nullptr, tr("Start Next Period"),
                                 QStringLiteral(":/images/go_previous_rtl.png"), QKeySequence(),
                                 SLOT(DoStartNextPeriod())));
    toolBar->addAction(AddAction(nullptr, tr("Swap Teams"),
                                 QStringLiteral(":/images/view_left_right.png"), QKeySequence(),
                                 SLOT(DoSwapTeams())));
    toolBar->addAction(AddAction(nullptr, tr("Remove Last Event"),
                                 QStringLiteral(":/images/undo.png"), QKeySequence(),
                                 SLOT(DoRemoveLastEvent())));
    toolBar->addAction(AddAction(nullptr, tr("Quick Guide"),
                                 QStringLiteral(":/images/help_about.png"), QKeySequence(),
                                 SLOT(DoQuickGuide())));
}

void MainWindow::LayoutWidgets() {
    if (!widgetsCreated) {
        return;
    }
    const int W = centralWidget->width();
    const int H = centralWidget->height();
    const int q = H / 4;
    const int r = 3 * H / 4;
    const int c = 2 * W / 12;
    const int d = 5 * W / 12;
    const int e = 3 * W / 5;
    const int s = q - team1ScoreEdit->height();
    const bool switched = matchInfo->GetCourtSwitched();

    int cw = d - c;
    int ch = r - q;
    int k = c;
    if ((r - q) * 280 < (d - c) * 300) {
        cw = (r - q) * 280 / 300;
        k = d - cw;
    } else {
        ch = (d - c) * 300 / 280;
    }
    const int p = q + ch;

    scoreboard->setGeometry((W - e) / 2, 0, e, s);
    toolBar->setGeometry(0, 0, (W - e) / 2, std::min(s / 2, 40));
    periodScore->setGeometry(0, s / 2, (W - e) / 2, s / 2);
    systemStatus->setGeometry((W + e) / 2, 0, (W - e) / 2, s);

    TeamScoreEditWidget* leftScore = switched ? team2ScoreEdit : team1ScoreEdit;
    TeamScoreEditWidget* rightScore = switched ? team1ScoreEdit : team2ScoreEdit;
    leftScore->setGeometry(0, q - leftScore->height(), d, leftScore->height());
    rightScore->setGeometry(W - d, q - rightScore->height(), d, rightScore->height());
    timerWidget->setGeometry(
        QRect(QPoint(d, q - team2ScoreEdit->height()), QPoint(W - 1 - d, q - 1)));

    CourtWidget* leftCourt = switched ? court2 : court1;
    CourtWidget* rightCourt = switched ? court1 : court2;
    leftCourt->setGeometry(k, q, cw, ch);
    rightCourt->setGeometry(W - d, q, cw, ch);
    if (freeThrow->GetSide() == 1) {
        freeThrow->setGeometry(court1->geometry());
    } else if (freeThrow->GetSide() == 2) {
        freeThrow->setGeometry(court2->geometry());
    }

    actionButtons->setGeometry(QRect(QPoint(d, q), QPoint(W - 1 - d, q + ch - 1)));

    TeamButtonWidget* leftTeam = switched ? team2Buttons : team1Buttons;
    TeamButtonWidget* rightTeam = switched ? team1Buttons : team2Buttons;
    leftTeam->setGeometry(0, q, k, ch);
    rightTeam->setGeometry(W - k, q, k, ch);

    PlayersButtonWidget* leftPlayers = switched ? team2PlayersButtons : team1PlayersButtons;
    PlayersButtonWidget* rightPlayers = switched ? team1PlayersButtons : team2PlayersButtons;
    leftPlayers->setGeometry(0, p, d, leftPlayers->height());
    rightPlayers->setGeometry(W - d, p, d, rightPlayers->height());

    PlayerStatsWidget* leftStats = switched ? team2StatsWidget : team1StatsWidget;
    PlayerStatsWidget* rightStats = switched ? team1StatsWidget : team2StatsWidget;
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
        quickGuide->setGeometry(centralWidget->geometry());
        quickGuide->raise();
        quickGuide->show();
    }
}

void MainWindow::DoQuickGuide() {
    ShowQuickGuide();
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
    if (!MsgBox::Confirm(MsgBox::Information, this, tr("Are you sure to stop the timer?"))) {
        return;
    }
    CptTimerController batch;
    batch.AddResetCommand();
    cptTimerManager->ExecuteCommands(&batch);
}

void MainWindow::DoSwapTeams() {
    ActionScope scope(this);
    const bool switched = !matchInfo->GetCourtSwitched();
    matchInfo->SetCourtSwitched(switched);
    scoreboard->SetCourtSwitched(switched);
    team1ScoreEdit->SetMirrored(switched);
    team2ScoreEdit->SetMirrored(!switched);
    court1->courtSwitched = switched;
    court1->mirrored = switched;
    court2->courtSwitched = switched;
    court2->mirrored = !switched;
    court1->update();
    court2->update();
    team1Buttons->SetMirrored(switched);
    team2Buttons->SetMirrored(!switched);
    LayoutWidgets();
}

// ---- Storing ---------------------------------------------------------------

void MainWindow::BeginAction() {
    if (actionDepth++ == 0) {
        actionTransaction = Db::Transaction();
    }
}

void MainWindow::EndAction() {
    if (--actionDepth > 0) {
        return;
    }
    StoreChanges();
    if (actionTransaction) {
        if (!Db::Commit()) {
            qDebug() << "MainWindow: commit failed";
            Db::Rollback();
        }
        actionTransaction = false;
    }
}

void MainWindow::StoreChanges() {
    if (matchDirty) {
        matchDirty = false;
        if (!matchInfo->Update()) {
            MsgBox::ShowCritical(this, tr("Error when update match info."));
        }
    }
    const QSet<int> players1 = dirtyPlayers1;
    const QSet<int> players2 = dirtyPlayers2;
    dirtyPlayers1.clear();
    dirtyPlayers2.clear();
    const QList<QPair<PlayerStatsInfoList*, const QSet<int>*>> lists = {{team1List, &players1},
                                                                        {team2List, &players2}};
    for (const auto& entry : lists) {
        for (int playerId : *entry.second) {
            const int index = entry.first->IndexOfPlayer(playerId);
            if (index < 0) {
                continue;
            }
            PlayerStatsInfo stats = entry.first->At(index);
            if (!stats.Update()) {
                MsgBox::ShowCritical(this, tr("Error when update player stats info."));
            }
        }
    }
}

void MainWindow::DoMatchModified() {
    matchDirty = true;
    if (actionDepth == 0) {
        ActionScope scope(this);
    }
}

void MainWindow::DoTeam1PlayerStatsModified(int pPlayerId) {
    dirtyPlayers1.insert(pPlayerId);
    if (actionDepth == 0) {
        ActionScope scope(this);
    }
}

void MainWindow::DoTeam2PlayerStatsModified(int pPlayerId) {
    dirtyPlayers2.insert(pPlayerId);
    if (actionDepth == 0) {
        ActionScope scope(this);
    }
}

// ---- Clock -----------------------------------------------------------------

void MainWindow::DoCptTimerStatusChanged(CptTimerStatus pStatus) {
    if (pStatus == CptTimerExpired) {
        ActionScope scope(this);
        AccumulateAllOnCourtTime();
    }
}

void MainWindow::DoCptTimerTimeChanged(CptTimerStatus pStatus, long pTime,
                                       CptTimerCountDirection pCountDirection) {
    Q_UNUSED(pStatus);
    Q_UNUSED(pCountDirection);
    clockTime = int(pTime);
}

// ---- Event entry -----------------------------------------------------------

EventInfo MainWindow::AppendEvent(int pTeamId, int pPlayerId, int pType, int pResult,
                                  int pShotCourt, int pX, int pY) {
    return eventInfoList->AppendEvent(matchInfo->GetMatchId(), matchInfo->GetPeriod(), clockTime,
                                      pTeamId, pPlayerId, pType, pResult, pShotCourt, pX, pY);
}

QString MainWindow::GetActionPromptText(int pAction) const {
    switch (pAction) {
    case 1:
        return tr("Shot By");
    case 2:
        return tr("Block By");
    case 3:
        return tr("Turnover By");
    case 4:
        return tr("Steal By");
    case 5:
        return tr("Assist By");
    case 6:
        return tr("Defensive Foul By");
    case 7:
        return tr("Offensive Foul By");
    case 8:
        return tr("Technical Foul By");
    case 9:
        return tr("Fouls Drawn By");
    case 10:
        return tr("Defensive Rebound By");
    case 11:
        return tr("Offensive Rebound By");
    case 12:
    case 13:
        return tr("Fast Break By");
    case 14:
        return tr("Free Throw By");
    case 15:
        return tr("Select Shot Position");
    default:
        return QString();
    }
}

void MainWindow::ShowPromptOnCourt(CourtWidget* pCourt, int pAction) {
    pCourt->SetPrompt(GetActionPromptText(pAction), pAction == 15 ? Qt::cyan : Qt::white);
}

void MainWindow::SetCourtActions(int pSide1, int pSide2) {
    pendingAction1 = pSide1;
    pendingAction2 = pSide2;
    ShowPromptOnCourt(court1, pSide1);
    ShowPromptOnCourt(court2, pSide2);
}

void MainWindow::DoActionBlock() {
    SetCourtActions(2, 2);
}

void MainWindow::DoActionTurnover() {
    SetCourtActions(3, 3);
}

void MainWindow::DoActionSteal() {
    SetCourtActions(4, 4);
}

void MainWindow::DoActionAssist() {
    SetCourtActions(5, 5);
}

void MainWindow::DoActionDefensiveFoul() {
    DoPauseTimer();
    SetCourtActions(6, 6);
}

void MainWindow::DoActionOffensiveFoul() {
    DoPauseTimer();
    SetCourtActions(7, 7);
}

void MainWindow::DoActionTechnicalFoul() {
    DoPauseTimer();
    SetCourtActions(8, 8);
}

void MainWindow::DoActionFoulsDrawn() {
    SetCourtActions(9, 9);
}

void MainWindow::DoActionDefensiveRebound() {
    SetCourtActions(10, 10);
}

void MainWindow::DoActionOffensiveRebound() {
    SetCourtActions(11, 11);
}

void MainWindow::DoActionFastBreakSuccess() {
    SetCourtActions(12, 12);
}

void MainWindow::DoActionFastBreakFailed() {
    SetCourtActions(13, 13);
}

void MainWindow::DoActionFreeThrow() {
    SetCourtActions(14, 14);
}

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

    if ((side == 1 ? pendingAction1 : pendingAction2) == 15) {
        const int count = eventInfoList->Count();
        if (count == 0) {
            return;
        }
        EventInfo last = eventInfoList->At(count - 1);
        // Only a made field goal of this side's team waits for its position.
        if (last.GetEventType() == EventInfo::Shot && last.GetTeamId() == teamId &&
            IsMadeShotResult(last.GetEventResult())) {
            last.SetShotCourt(side);
            last.SetShotPositionX(pShotPosition.x());
            last.SetShotPositionY(pShotPosition.y());
            eventInfoList->ModifyEvent(count - 1, last);
            if (side == 1) {
                SetCourtActions(5, 0);
            } else {
                SetCourtActions(0, 5);
            }
        }
        return;
    }

    int result = -1;
    if (pIsInThreePointArea) {
        if (ruleInfo->GetStandardPoint2() == 2) {
            result = pIsMade ? EventInfo::TwoPointMade : EventInfo::TwoPointMiss;
        } else if (ruleInfo->GetStandardPoint2() == 3) {
            result = pIsMade ? EventInfo::ThreePointMade : EventInfo::ThreePointMiss;
        }
    } else if (pIsMade) {
        if (ruleInfo->GetStandardPoint1() == 1) {
            result = EventInfo::OnePointMade;
        } else if (ruleInfo->GetStandardPoint1() == 2) {
            result = EventInfo::TwoPointMade;
        }
    } else {
        result =
            ruleInfo->GetStandardPoint1() == 1 ? EventInfo::OnePointMiss : EventInfo::TwoPointMiss;
    }
    int shotId = -1;
    if (result >= 0) {
        shotId = AppendEvent(teamId, -1, EventInfo::Shot, result, side, pShotPosition.x(),
                             pShotPosition.y())
                     .GetEventId();
    }
    if (side == 1) {
        courtShotEventId1 = shotId;
        SetCourtActions(1, 0);
    } else {
        courtShotEventId2 = shotId;
        SetCourtActions(0, 1);
    }
}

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
    if ((side == 1 ? pendingAction1 : pendingAction2) != 1 || eventInfoList->Count() == 0) {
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
        if (side == 1) {
            SetCourtActions(pActing, pOther);
        } else {
            SetCourtActions(pOther, pActing);
        }
    };
    ActionScope scope(this);
    switch (value) {
    case 1: {
        const int index = IndexOfEvent(side == 1 ? courtShotEventId1 : courtShotEventId2);
        if (index < 0) {
            return;
        }
        EventInfo shot = eventInfoList->At(index);
        if (shot.GetEventType() != EventInfo::Shot || shot.GetTeamId() != pTeamId) {
            return;
        }
        shot.SetPlayerId(pPlayerId);
        eventInfoList->ModifyEvent(index, shot);
        if (IsMadeShotResult(shot.GetEventResult())) {
            set(5, 0);
        } else {
            set(11, 10);
        }
        return;
    }
    case 2:
        AppendEvent(pTeamId, pPlayerId, EventInfo::Block, EventInfo::None);
        set(0, 0);
        return;
    case 3:
        AppendEvent(pTeamId, pPlayerId, EventInfo::Turnover, EventInfo::None);
        set(0, 4);
        return;
    case 4:
        AppendEvent(pTeamId, pPlayerId, EventInfo::Steal, EventInfo::None);
        set(0, 0);
        return;
    case 5:
        AppendEvent(pTeamId, pPlayerId, EventInfo::Assist, EventInfo::None);
        set(0, 0);
        return;
    case 6:
        AppendEvent(pTeamId, pPlayerId, EventInfo::DefensiveFoul, EventInfo::None);
        set(0, 9);
        return;
    case 7:
        AppendEvent(pTeamId, pPlayerId, EventInfo::OffensiveFoul, EventInfo::None);
        set(0, 9);
        return;
    case 8:
        AppendEvent(pTeamId, pPlayerId, EventInfo::TechnicalFoul, EventInfo::None);
        set(0, 9);
        return;
    case 9:
        AppendEvent(pTeamId, pPlayerId, EventInfo::FoulsDrawn, EventInfo::None);
        set(0, 0);
        return;
    case 10:
        AppendEvent(pTeamId, pPlayerId, EventInfo::DefensiveRebound, EventInfo::None);
        set(0, 0);
        return;
    case 11:
        AppendEvent(pTeamId, pPlayerId, EventInfo::OffensiveRebound, EventInfo::None);
        set(0, 0);
        return;
    case 12:
        AppendEvent(pTeamId, pPlayerId, EventInfo::FastBreak, EventInfo::Success);
        AppendEvent(pTeamId, pPlayerId, EventInfo::Shot, EventInfo::TwoPointMade);
        set(0, 0);
        return;
    case 13:
        AppendEvent(pTeamId, pPlayerId, EventInfo::FastBreak, EventInfo::Failed);
        set(11, 10);
        return;
    case 14: {
        set(0, 0);
        CourtWidget* court = side == 1 ? court1 : court2;
        freeThrow->SetPlayer(pPlayerId,
                             side == 1 ? matchInfo->GetTeam1Id() : matchInfo->GetTeam2Id(), side);
        freeThrow->setGeometry(court->geometry());
        freeThrow->raise();
        freeThrow->show();
        return;
    }
    default: {
        set(0, 0);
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
    if (pEventResult == EventInfo::FreeThrowMiss) {
        if (pTeamId == matchInfo->GetTeam1Id()) {
            SetCourtActions(11, 10);
        } else if (pTeamId == matchInfo->GetTeam2Id()) {
            SetCourtActions(10, 11);
        }
    } else if (pEventResult == EventInfo::FreeThrowMade ||
               pEventResult == EventInfo::FreeThrowViolation) {
        SetCourtActions(0, 0);
    }
}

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
    AppendEvent(teamId, -1, EventInfo::ManualScore, result);
    SetCourtActions(0, 0);
}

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
    const int period = matchInfo->GetPeriod();
    eventInfoList->AppendEvent(matchInfo->GetMatchId(), period, clockTime, -1, -1,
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
    const QString text = tr("Are you sure to delete the event '%1'?")
                             .arg(eventInfoList->At(count - 1).GetEventTypeText());
    if (!MsgBox::Confirm(MsgBox::Question, this, text)) {
        return;
    }
    ActionScope scope(this);
    eventInfoList->RemoveEvent(count - 1);
}

void MainWindow::DoReset() {
    if (!MsgBox::Confirm(MsgBox::Question, this, tr("Are you sure to reset the match?"))) {
        return;
    }
    ActionScope scope(this);
    while (eventInfoList->Count() > 0) {
        if (!eventInfoList->RemoveEvent(eventInfoList->Count() - 1)) {
            // Stop here: what was removed so far stays removed and reverted.
            MsgBox::ShowCritical(this, tr("Error when remove event info."));
            return;
        }
    }
}

// ---- Applying events -------------------------------------------------------

void MainWindow::DoEventAppended(int pIndex) {
    if (pIndex < 0 || pIndex >= eventInfoList->Count()) {
        return;
    }
    ActionScope scope(this);
    const EventInfo event = eventInfoList->At(pIndex);
    ApplyEvent(event, 1);
    ApplyLineupEvent(event);
    const int result = event.GetEventResult();
    if (event.GetEventType() == EventInfo::Shot &&
        (result == EventInfo::TwoPointMade || result == EventInfo::ThreePointMade)) {
        if (event.GetShotCourt() == 1) {
            SetCourtActions(15, 0);
        } else if (event.GetShotCourt() == 2) {
            SetCourtActions(0, 15);
        }
    }
}

void MainWindow::DoEventModified(int pIndex, const EventInfo& pOriginalEventInfo) {
    if (pIndex < 0 || pIndex >= eventInfoList->Count()) {
        return;
    }
    ActionScope scope(this);
    const EventInfo event = eventInfoList->At(pIndex);
    ApplyEvent(pOriginalEventInfo, -1);
    ApplyEvent(event, 1);
    // A period start or substitution whose time alone changed moves nothing.
    const bool onlyTime = event.GetEventType() == pOriginalEventInfo.GetEventType() &&
                          event.GetEventResult() == pOriginalEventInfo.GetEventResult() &&
                          event.GetPeriod() == pOriginalEventInfo.GetPeriod() &&
                          event.GetTeamId() == pOriginalEventInfo.GetTeamId() &&
                          event.GetPlayerId() == pOriginalEventInfo.GetPlayerId();
    if (!onlyTime) {
        ApplyLineupEvent(event);
    }
}

void MainWindow::DoEventRemoved(int pIndex, const EventInfo& pOriginalEventInfo) {
    Q_UNUSED(pIndex);
    ActionScope scope(this);
    // Removing a period start or a substitution does not run it again.
    ApplyEvent(pOriginalEventInfo, -1);
}

void MainWindow::ApplyLineupEvent(const EventInfo& pEvent) {
    if (pEvent.GetEventType() == EventInfo::StartPeriod) {
        SetPeriod(pEvent.GetPeriod());
    } else if (pEvent.GetEventType() == EventInfo::Substitution) {
        if (pEvent.GetEventResult() == EventInfo::Out) {
            pendingPlayer = pEvent.GetPlayerId();
        } else if (pEvent.GetEventResult() == EventInfo::InStarter ||
                   pEvent.GetEventResult() == EventInfo::In) {
            SubstituteIn(pEvent.GetTeamId(), pEvent.GetPlayerId());
        }
    }
}

bool MainWindow::IsTeam1(int pTeamId) const {
    return pTeamId == matchInfo->GetTeam1Id();
}

PlayerStatsInfoList* MainWindow::ListOfTeam(int pTeamId) const {
    return IsTeam1(pTeamId) ? team1List : team2List;
}

bool MainWindow::GetPlayerStats(int pTeamId, int pPlayerId, PlayerStatsInfo* pOut) const {
    return ListOfTeam(pTeamId)->FindByPlayerId(pPlayerId, pOut);
}

void MainWindow::SetPlayerStats(int pTeamId, const PlayerStatsInfo& pStats) {
    ListOfTeam(pTeamId)->SetPlayerStats(pStats.GetPlayerId(), pStats);
}

void MainWindow::ApplyEvent(const EventInfo& pEvent, int pDirection) {
    ApplyPlayerCounter(pEvent, pDirection);
    ApplyTeamValues(pEvent, pDirection);
}

void MainWindow::ApplyPlayerCounter(const EventInfo& pEvent, int pDirection) {
    const Counter counter = CounterOf(pEvent.GetEventType(), pEvent.GetEventResult());
    if (!counter.get || pEvent.GetPlayerId() < 0) {
        return;
    }
    PlayerStatsInfo stats;
    if (!GetPlayerStats(pEvent.GetTeamId(), pEvent.GetPlayerId(), &stats)) {
        return;
    }
    (stats.*counter.set)(std::max(0, (stats.*counter.get)() + pDirection));
    SetPlayerStats(pEvent.GetTeamId(), stats);
}

void MainWindow::AddTeamScore(int pTeamId, int pPeriod, int pPoints) {
    if (pTeamId == matchInfo->GetTeam1Id()) {
        matchInfo->SetTeam1Score(matchInfo->GetTeam1Score() + pPoints);
        matchInfo->SetTeam1PeriodScore(
            pPeriod, std::max(0, matchInfo->GetTeam1PeriodScore(pPeriod) + pPoints));
    } else if (pTeamId == matchInfo->GetTeam2Id()) {
        matchInfo->SetTeam2Score(matchInfo->GetTeam2Score() + pPoints);
        matchInfo->SetTeam2PeriodScore(
            pPeriod, std::max(0, matchInfo->GetTeam2PeriodScore(pPeriod) + pPoints));
    }
}

bool MainWindow::TimeoutCounts(const EventInfo& pEvent) const {
    if (ruleInfo->GetResetTimeoutTimes() != 1) {
        return true;
    }
    const int eventPeriod = pEvent.GetPeriod();
    const int matchPeriod = matchInfo->GetPeriod();
    if (ruleInfo->GetPeriodNumbers() == 2) {
        return eventPeriod == matchPeriod;
    }
    if (ruleInfo->GetPeriodNumbers() == 4) {
        if (matchPeriod <= 4) {
            return (eventPeriod + 1) / 2 == (matchPeriod + 1) / 2;
        }
        return eventPeriod == matchPeriod;
    }
    return true;
}

void MainWindow::ApplyTeamValues(const EventInfo& pEvent, int pDirection) {
    const int teamId = pEvent.GetTeamId();
    const bool team1 = teamId == matchInfo->GetTeam1Id();
    const bool team2 = teamId == matchInfo->GetTeam2Id();
    if (!team1 && !team2) {
        return;
    }
    const int a = pDirection;
    const int type = pEvent.GetEventType();
    const int result = pEvent.GetEventResult();
    const int period = pEvent.GetPeriod();

    if (type == EventInfo::Timeout) {
        if ((result != EventInfo::Full && result != EventInfo::Partial) || !TimeoutCounts(pEvent)) {
            return;
        }
        if (result == EventInfo::Full) {
            if (team1) {
                matchInfo->SetTeam1FullTimeout(matchInfo->GetTeam1FullTimeout() + a);
            } else {
                matchInfo->SetTeam2FullTimeout(matchInfo->GetTeam2FullTimeout() + a);
            }
        } else if (team1) {
            matchInfo->SetTeam1PartialTimeout(matchInfo->GetTeam1PartialTimeout() + a);
        } else {
            matchInfo->SetTeam2PartialTimeout(matchInfo->GetTeam2PartialTimeout() + a);
        }
        return;
    }
    if (type == EventInfo::Shot || type == EventInfo::FreeThrow || type == EventInfo::ManualScore) {
        const int points = pEvent.GetScorePoints();
        if (points != 0) {
            AddTeamScore(teamId, period, points * a);
        }
        return;
    }
    if (IsFoul(type)) {
        const int limit = ruleInfo->GetMaxTeamFouls();
        if (team1) {
            matchInfo->SetTeam1Foul(std::min(matchInfo->GetTeam1Foul() + a, limit));
        } else {
            matchInfo->SetTeam2Foul(std::min(matchInfo->GetTeam2Foul() + a, limit));
        }
        return;
    }
}

// ---- Periods, lineups and time on court ------------------------------------

int MainWindow::IndexOfOnCourtPlayer(const QList<PlayerStatsInfo>& pLineup, int pPlayerId) const {
    for (int i = 0; i < pLineup.size(); ++i) {
        if (pLineup.at(i).GetPlayerId() == pPlayerId) {
            return i;
        }
    }
    return -1;
}

void MainWindow::AccumulateOnCourtTime(int pTeamId, int pPlayerId, int pNow) {
    const auto entry = entryTimes.constFind(pPlayerId);
    if (entry == entryTimes.constEnd()) {
        return;
    }
    const int delta = std::max(0, entry.value() - pNow);
    PlayerStatsInfo stats;
    if (GetPlayerStats(pTeamId, pPlayerId, &stats)) {
        stats.SetOnCourtTime(stats.GetOnCourtTime() + delta);
        SetPlayerStats(pTeamId, stats);
    }
    entryTimes.remove(pPlayerId);
}

void MainWindow::AccumulateAllOnCourtTime() {
    for (const PlayerStatsInfo& player : lineup1) {
        AccumulateOnCourtTime(matchInfo->GetTeam1Id(), player.GetPlayerId(), 0);
    }
    for (const PlayerStatsInfo& player : lineup2) {
        AccumulateOnCourtTime(matchInfo->GetTeam2Id(), player.GetPlayerId(), 0);
    }
    entryTimes.clear();
}

void MainWindow::RefreshTeamWidgets(bool pIsTeam1) {
    if (pIsTeam1) {
        team1Buttons->UpdatePlayers();
        team1PlayersButtons->UpdateOnCourtPlayers(lineup1);
    } else {
        team2Buttons->UpdatePlayers();
        team2PlayersButtons->UpdateOnCourtPlayers(lineup2);
    }
}

void MainWindow::SetPeriod(int pPeriod) {
    if (pPeriod != matchInfo->GetPeriod()) {
        // Stints close at the clock time of the change: a player seated
        // during the break has played nothing of the period yet.
        for (const PlayerStatsInfo& player : lineup1) {
            AccumulateOnCourtTime(matchInfo->GetTeam1Id(), player.GetPlayerId(), clockTime);
        }
        for (const PlayerStatsInfo& player : lineup2) {
            AccumulateOnCourtTime(matchInfo->GetTeam2Id(), player.GetPlayerId(), clockTime);
        }
        entryTimes.clear();
        lineup1.clear();
        RefreshTeamWidgets(true);
        lineup2.clear();
        RefreshTeamWidgets(false);

        matchInfo->SetPeriod(pPeriod);
        const int period = matchInfo->GetPeriod();
        const int periods = ruleInfo->GetPeriodNumbers();
        const bool resetAtHalf = periods == 2 || (periods == 4 && (period % 2 == 1 || period > 4));
        if (ruleInfo->GetResetTeamFoulsTimes() == 0) {
            matchInfo->SetTeam1Foul(0);
            matchInfo->SetTeam2Foul(0);
        }
        if (resetAtHalf) {
            if (ruleInfo->GetResetTimeoutTimes() == 1) {
                matchInfo->SetTeam1FullTimeout(0);
                matchInfo->SetTeam1PartialTimeout(0);
                matchInfo->SetTeam2FullTimeout(0);
                matchInfo->SetTeam2PartialTimeout(0);
            }
            if (ruleInfo->GetResetTeamFoulsTimes() == 1) {
                matchInfo->SetTeam1Foul(0);
                matchInfo->SetTeam2Foul(0);
            }
        }
    }

    const int minutes = matchInfo->GetPeriod() > ruleInfo->GetPeriodNumbers()
                            ? ruleInfo->GetOvertimePeriodLength()
                            : ruleInfo->GetPeriodLength();
    CptTimerController batch;
    batch.AddResetCommand();
    batch.AddSetCountDownCommand(QString::number(minutes * 60));
    cptTimerManager->ExecuteCommands(&batch);
}

void MainWindow::SetStartingPlayers() {
    const struct {
        int teamId;
        bool isTeam1;
    } teams[] = {{matchInfo->GetTeam1Id(), true}, {matchInfo->GetTeam2Id(), false}};
    for (const auto& team : teams) {
        QList<PlayerInfo> players;
        if (!PlayerInfo::LoadAll(team.teamId, &players)) {
            return;
        }
        int seated = 0;
        for (const PlayerInfo& player : players) {
            if (seated >= ruleInfo->GetPlayerNumbers()) {
                break;
            }
            if (player.GetStartingPlayer()) {
                SubstitutePlayer(team.teamId, player.GetPlayerId(), team.isTeam1);
                ++seated;
            }
        }
    }
}

void MainWindow::DoPlayerButtonSubstitution(int pTeamId, int pPlayerId) {
    if (pTeamId == matchInfo->GetTeam1Id()) {
        SubstitutePlayer(pTeamId, pPlayerId, true);
    } else if (pTeamId == matchInfo->GetTeam2Id()) {
        SubstitutePlayer(pTeamId, pPlayerId, false);
    }
}

void MainWindow::SubstitutePlayer(int pTeamId, int pPlayerId, bool pIsTeam1) {
    ActionScope scope(this);
    const QList<PlayerStatsInfo>& lineup = pIsTeam1 ? lineup1 : lineup2;
    PlayerStatsInfoList* list = pIsTeam1 ? team1List : team2List;
    const bool clickedOnCourt = IndexOfOnCourtPlayer(lineup, pPlayerId) >= 0;
    const bool pendingOnCourt = IndexOfOnCourtPlayer(lineup, pendingPlayer) >= 0;
    auto append = [&](int pPlayer, int pResult) {
        eventInfoList->AppendEvent(matchInfo->GetMatchId(), matchInfo->GetPeriod(), clockTime,
                                   pTeamId, pPlayer, EventInfo::Substitution, pResult, 0, 0, 0);
    };

    if (lineup.size() < ruleInfo->GetPlayerNumbers() && !clickedOnCourt) {
        if (list->IndexOfPlayer(pPlayerId) < 0) {
            MsgBox::ShowCritical(this, tr("Can not found player stats info."));
            return;
        }
        // The lineup follows from applying these events.
        const int pending = pendingPlayer;
        if (pendingOnCourt) {
            append(pending, EventInfo::Out);
        }
        append(pPlayerId, EventInfo::InStarter);
    } else if (list->IndexOfPlayer(pendingPlayer) < 0) {
        pendingPlayer = pPlayerId;
    } else if (clickedOnCourt != pendingOnCourt) {
        const int pending = pendingPlayer;
        const int out = clickedOnCourt ? pPlayerId : pending;
        const int in = clickedOnCourt ? pending : pPlayerId;
        append(out, EventInfo::Out);
        append(in, EventInfo::In);
    } else {
        pendingPlayer = pendingPlayer == pPlayerId ? -1 : pPlayerId;
    }
    team1PlayersButtons->SetSelectedPlayer(pendingPlayer);
    team2PlayersButtons->SetSelectedPlayer(pendingPlayer);
}

void MainWindow::Enter(bool pIsTeam1, int pPlayerId) {
    PlayerStatsInfoList* list = pIsTeam1 ? team1List : team2List;
    PlayerStatsInfo stats;
    if (!list->FindByPlayerId(pPlayerId, &stats)) {
        return;
    }
    (pIsTeam1 ? lineup1 : lineup2).append(stats);
    if (!entryTimes.contains(pPlayerId)) {
        entryTimes.insert(pPlayerId, clockTime);
    }
}

void MainWindow::Leave(bool pIsTeam1, int pPlayerId) {
    QList<PlayerStatsInfo>& lineup = pIsTeam1 ? lineup1 : lineup2;
    const int index = IndexOfOnCourtPlayer(lineup, pPlayerId);
    if (index >= 0) {
        lineup.removeAt(index);
    }
    AccumulateOnCourtTime(pIsTeam1 ? matchInfo->GetTeam1Id() : matchInfo->GetTeam2Id(), pPlayerId,
                          clockTime);
}

void MainWindow::UpdateOnCourtFlags(bool pIsTeam1) {
    PlayerStatsInfoList* list = pIsTeam1 ? team1List : team2List;
    const QList<PlayerStatsInfo>& lineup = pIsTeam1 ? lineup1 : lineup2;
    for (int i = 0; i < list->Count(); ++i) {
        PlayerStatsInfo stats = list->At(i);
        const bool onCourt = IndexOfOnCourtPlayer(lineup, stats.GetPlayerId()) >= 0;
        if (stats.GetIsOnCourt() != onCourt) {
            stats.SetIsOnCourt(onCourt);
            list->SetPlayerStats(stats.GetPlayerId(), stats);
        }
    }
}

void MainWindow::SubstituteIn(int pTeamId, int pPlayerId) {
    const bool isTeam1 = IsTeam1(pTeamId);
    const QList<PlayerStatsInfo>& lineup = isTeam1 ? lineup1 : lineup2;
    PlayerStatsInfoList* list = isTeam1 ? team1List : team2List;
    const bool playerOnCourt = IndexOfOnCourtPlayer(lineup, pPlayerId) >= 0;
    const bool pendingOnCourt = IndexOfOnCourtPlayer(lineup, pendingPlayer) >= 0;

    if (lineup.size() < ruleInfo->GetPlayerNumbers() && !playerOnCourt) {
        // Checked first: a player who cannot come on must not send the
        // pending one to the bench.
        if (list->IndexOfPlayer(pPlayerId) < 0) {
            MsgBox::ShowCritical(this, tr("Can not found player stats info."));
            return;
        }
        if (pendingOnCourt) {
            Leave(isTeam1, pendingPlayer);
        }
        Enter(isTeam1, pPlayerId);
        RefreshTeamWidgets(isTeam1);
        pendingPlayer = -1;
    } else if (list->IndexOfPlayer(pendingPlayer) < 0) {
        pendingPlayer = pPlayerId;
    } else if (playerOnCourt != pendingOnCourt) {
        if (list->IndexOfPlayer(pPlayerId) < 0) {
            MsgBox::ShowCritical(this, tr("Can not found player stats info."));
            return;
        }
        const int pending = pendingPlayer;
        if (playerOnCourt) {
            Leave(isTeam1, pPlayerId);
            Enter(isTeam1, pending);
        } else {
            Leave(isTeam1, pending);
            Enter(isTeam1, pPlayerId);
        }
        RefreshTeamWidgets(isTeam1);
        pendingPlayer = -1;
    } else {
        pendingPlayer = pendingPlayer == pPlayerId ? -1 : pPlayerId;
    }
    team1PlayersButtons->SetSelectedPlayer(pendingPlayer);
    team2PlayersButtons->SetSelectedPlayer(pendingPlayer);
    UpdateOnCourtFlags(isTeam1);
}
