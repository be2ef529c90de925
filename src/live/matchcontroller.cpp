#include "live/matchcontroller.h"

#include "clock/cpttimermanager.h"
#include "clock/cpttimerudpserver.h"
#include "clock/shttimermanager.h"
#include "clock/shttimerudpserver.h"
#include "clock/timertypes.h"
#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/settings.h"
#include "live/mainwindow.h"
#include "scorelink/rask/raskcommunicatecontroller.h"
#include "scorelink/scorelinkcontroller.h"
#include "scorelink/vantor/vantorcontroller.h"

#include <QDebug>
#include <QDialog>

namespace {
MatchController::StartDialogFactory& Factory() {
    static MatchController::StartDialogFactory factory;
    return factory;
}

MatchController::Ports& ChosenPorts() {
    static MatchController::Ports ports;
    return ports;
}
} // namespace

MatchController::Ports::Ports()
    : scoreSystem(VantorCommunicator::DefaultPort), gameClock(CptTimerUdpServer::kDefaultPort),
      shotClock(ShtTimerUdpServer::kDefaultPort) {}

void MatchController::SetPorts(const Ports& pPorts) {
    ChosenPorts() = pPorts;
}

MatchController::Ports MatchController::GetPorts() {
    return ChosenPorts();
}

MatchController::MatchController() : ports(ChosenPorts()) {
    cptTimerManager = new CptTimerManager(ports.gameClock);
    shtTimerManager = new ShtTimerManager(ports.shotClock);
    matchInfo = new MatchInfo();
    ruleInfo = new RuleInfo();
    team1PlayerStatsList = new PlayerStatsInfoList();
    team2PlayerStatsList = new PlayerStatsInfoList();
    eventInfoList = new EventInfoList();
}

MatchController::~MatchController() {
    // The link uses the clocks and the records; the window stores the
    // records in its destructor; everything listens to the clocks.
    delete scoreLink;
    scoreLink = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
    delete startDialog;
    startDialog = nullptr;
    delete eventInfoList;
    eventInfoList = nullptr;
    delete team2PlayerStatsList;
    team2PlayerStatsList = nullptr;
    delete team1PlayerStatsList;
    team1PlayerStatsList = nullptr;
    delete ruleInfo;
    ruleInfo = nullptr;
    delete matchInfo;
    matchInfo = nullptr;
    delete shtTimerManager;
    shtTimerManager = nullptr;
    delete cptTimerManager;
    cptTimerManager = nullptr;
}

void MatchController::SetStartDialogFactory(StartDialogFactory pFactory) {
    Factory() = std::move(pFactory);
}

bool MatchController::Start() {
    if (!Factory()) {
        qDebug() << "MatchController: no start dialog available";
        return false;
    }
    startDialog = Factory()(this);
    if (!startDialog) {
        return false;
    }
    qDebug() << "MatchController: start dialog shown";
    const int result = startDialog->exec();
    delete startDialog;
    startDialog = nullptr;
    // An accepted dialog whose match could not be loaded has no window to
    // run the event loop for.
    return result == QDialog::Accepted && mainWindow != nullptr && !loadFailed;
}

void MatchController::CreateScoreLinkController() {
    if (mainWindow) {
        qDebug() << "MatchController: score-link settings apply to the next match";
        return;
    }
    delete scoreLink;
    scoreLink = nullptr;
    QString mode;
    Settings::GetScoreLinkMode(mode);
    if (mode == QLatin1String("Vantor")) {
        scoreLink =
            new VantorController(cptTimerManager, shtTimerManager, matchInfo, team1PlayerStatsList,
                                 team2PlayerStatsList, eventInfoList, ports.scoreSystem);
    } else if (mode == QLatin1String("Rask")) {
        scoreLink = new RaskCommunicateController(cptTimerManager, shtTimerManager, matchInfo,
                                                  team1PlayerStatsList, team2PlayerStatsList,
                                                  eventInfoList);
    } else {
        return;
    }
    connect(scoreLink, &ScoreLinkController::OnOpenMatch, this,
            [this](int pMatchId, bool pIsPassive, bool pIsOpenQuickGuide) {
                Q_UNUSED(pIsPassive);
                DoScoreLinkMatch(pMatchId, pIsOpenQuickGuide);
            });
    connect(scoreLink, &ScoreLinkController::OnConnectionStateChanged, this,
            &MatchController::OnScoreLinkConnectionStateChanged);
}

bool MatchController::LoadMatch(int pMatchId, QString& pSeasonName) {
    if (!MatchInfo::Load(pMatchId, matchInfo)) {
        return false;
    }
    SeasonInfo season;
    if (!SeasonInfo::Load(matchInfo->GetSeasonId(), &season)) {
        return false;
    }
    if (!RuleInfo::Load(season.GetRuleId(), ruleInfo)) {
        return false;
    }
    if (!team1PlayerStatsList->Load(pMatchId, matchInfo->GetTeam1Id())) {
        return false;
    }
    if (!team2PlayerStatsList->Load(pMatchId, matchInfo->GetTeam2Id())) {
        return false;
    }
    if (!eventInfoList->Load(pMatchId)) {
        return false;
    }
    pSeasonName = season.GetSeasonName();
    return true;
}

void MatchController::DoScoreLinkMatch(int pMatchId, bool pShowQuickGuideScreen) {
    if (startDialog) {
        // The dialog overrides accept(); calling it would come back here.
        startDialog->QDialog::accept();
    }
    if (mainWindow || loadFailed) {
        return;
    }

    // Without a link that brings the clocks they run inside the program.
    const TimerMode mode =
        scoreLink && scoreLink->IsExternalTimer() ? TimerModeExternal : TimerModeInternal;
    cptTimerManager->SetMode(mode);
    shtTimerManager->SetMode(mode);

    // What a first open writes (the players' rows, the first period, the
    // starting lineups) reaches the disk in one commit; a failed load leaves
    // nothing behind.
    DbWriteScope firstWrites;
    QString seasonName;
    if (!LoadMatch(pMatchId, seasonName)) {
        loadFailed = true;
        return;
    }

    mainWindow =
        new MainWindow(this, seasonName, cptTimerManager, shtTimerManager, matchInfo, ruleInfo,
                       team1PlayerStatsList, team2PlayerStatsList, eventInfoList);
    if (!mainWindow->HasWidgets()) {
        // A team record is missing: a window without its widgets cannot
        // record anything, so end as for the other load failures.
        delete mainWindow;
        mainWindow = nullptr;
        loadFailed = true;
        return;
    }
    if (!firstWrites.Commit()) {
        // The players' new rows are gone with the rollback: a window on them
        // would record figures that can never be stored. End as for a load
        // failure; the next open writes them again.
        delete mainWindow;
        mainWindow = nullptr;
        loadFailed = true;
        MsgBox::ShowCritical(nullptr, tr("Error when open match info."));
        return;
    }
    if (scoreLink) {
        connect(scoreLink, &ScoreLinkController::OnConnectionStateChanged, mainWindow,
                &MainWindow::OnScoreLinkConnectionStateChanged);
        // The status line shows the present state at once.
        emit scoreLink->OnConnectionStateChanged(scoreLink->IsConnected());
    }
    mainWindow->showMaximized();
    if (pShowQuickGuideScreen) {
        mainWindow->ShowQuickGuide();
    }
}
