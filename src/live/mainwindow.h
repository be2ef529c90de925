#ifndef QUORRAL_MAINWINDOW_H
#define QUORRAL_MAINWINDOW_H

#include "clock/timertypes.h"
#include "core/eventinfo.h"
#include "core/matchstore.h"
#include "core/playerstatsinfo.h"
#include "live/courtwidget.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>

class MatchController;
class MatchScorer;
class CptTimerManager;
class ShtTimerManager;
class MatchInfo;
class RuleInfo;
class PlayerStatsInfoList;
class EventInfoList;
class ScoreboardWidget;
class PeriodScoreWidget;
class SystemStatusWidget;
class TeamScoreEditWidget;
class TimerWidget;
class FreeThrowWidget;
class ActionButtonWidget;
class TeamButtonWidget;
class PlayersButtonWidget;
class PlayerStatsWidget;
class EventWidget;
class QuickGuideWidget;
class QToolBar;
class QAction;
class LiveData;

// The live match screen: places the match widgets, turns the operator's
// clicks into events and applies every event to the match and the players.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(MatchController* pMatchController, const QString& pSeasonName,
               CptTimerManager* pCptTimerManager, ShtTimerManager* pShtTimerManager,
               MatchInfo* pMatchInfo, RuleInfo* pRuleInfo, PlayerStatsInfoList* pTeam1List,
               PlayerStatsInfoList* pTeam2List, EventInfoList* pEventInfoList);
    ~MainWindow() override;

    // False when a team record could not be loaded: nothing was built.
    bool HasWidgets() const { return widgetsCreated; }
    void ShowQuickGuide();
    // Closes without asking: nobody is there to answer (SIGTERM, SIGINT).
    void CloseWithoutQuestion();
    // Writes the match row and every player-statistics row, as closing does;
    // false when a write failed (a box has said which).
    bool StoreMatch();

    void ApplyEvent(const EventInfo& pEvent, int pDirection);
    void SetPeriod(int pPeriod);
    void SetStartingPlayers();
    void SubstitutePlayer(int pTeamId, int pPlayerId, bool pIsTeam1);
    void SubstituteIn(int pTeamId, int pPlayerId);
    void AccumulateOnCourtTime(int pTeamId, int pPlayerId, int pNow);
    void AccumulateAllOnCourtTime();
    int IndexOfOnCourtPlayer(const QList<PlayerStatsInfo>& pLineup, int pPlayerId) const;
    QString GetActionPromptText(int pAction) const;
    void SetCourtActions(int pSide1, int pSide2);
    void LayoutWidgets();

    // What the widgets and tests read; tests reach the other children by
    // object name.
    int GetPendingAction(int pSide) const { return pSide == 1 ? pendingAction1 : pendingAction2; }
    int GetPendingPlayer() const;
    int GetClockTime() const;
    const QList<PlayerStatsInfo>& GetLineup1() const;
    const QList<PlayerStatsInfo>& GetLineup2() const;
    QMap<int, int> GetEntryTimes() const;
    MatchScorer* GetScorer() const { return scorer; }
    MatchInfo* GetMatchInfo() const { return matchInfo; }
    TeamScoreEditWidget* GetTeamScoreEdit(int pTeam) const {
        return pTeam == 1 ? team1ScoreEdit : team2ScoreEdit;
    }
    TimerWidget* GetTimerWidget() const { return timerWidget; }
    CourtWidget* GetCourt(int pTeam) const { return pTeam == 1 ? court1 : court2; }
    TeamButtonWidget* GetTeamButtons(int pTeam) const {
        return pTeam == 1 ? team1Buttons : team2Buttons;
    }
    PlayersButtonWidget* GetPlayersButtons(int pTeam) const {
        return pTeam == 1 ? team1PlayersButtons : team2PlayersButtons;
    }
    PlayerStatsWidget* GetPlayerStatsWidget(int pTeam) const {
        return pTeam == 1 ? team1StatsWidget : team2StatsWidget;
    }
    EventWidget* GetEventWidget() const { return eventWidget; }
    LiveData* GetLiveData() const { return liveData; }
    // The user manual of the current language, beside the program.
    static QString ManualFilePath();

signals:
    void OnScoreLinkConnectionStateChanged(bool pState);

public slots:
    void DoCptTimerStatusChanged(CptTimerStatus pStatus);
    void DoCptTimerTimeChanged(CptTimerStatus pStatus, long pTime,
                               CptTimerCountDirection pCountDirection);
    void DoEventAppended(int pIndex);
    void DoEventModified(int pIndex, const EventInfo& pOriginalEventInfo);
    void DoEventRemoved(int pIndex, const EventInfo& pOriginalEventInfo);
    void DoShotPlaceSelected(const QPoint& pShotPosition, bool pIsInThreePointArea, bool pIsMade);
    void DoShotMethodSelected(CourtWidget::ShotMethod pShotMethod);
    void DoModifyTeamScore(int pScore);
    void DoActionBlock();
    void DoActionTurnover();
    void DoActionSteal();
    void DoActionAssist();
    void DoActionDefensiveFoul();
    void DoActionOffensiveFoul();
    void DoActionTechnicalFoul();
    void DoActionFoulsDrawn();
    void DoActionDefensiveRebound();
    void DoActionOffensiveRebound();
    void DoActionFastBreakSuccess();
    void DoActionFastBreakFailed();
    void DoActionFreeThrow();
    void DoPlayerSelected(int pTeamId, int pPlayerId);
    void DoAppendFreeThrowEvent(int pTeamId, int pPlayerId, EventInfo::EventResult pEventResult);
    void DoPlayerButtonSubstitution(int pTeamId, int pPlayerId);
    void DoReset();
    void DoReport();
    void DoSaveStatsToTextFile();
    void DoSaveStatsToExcelFile();
    void DoExit();
    void DoStartTimer();
    void DoPauseTimer();
    void DoStopTimer();
    void DoStartNextPeriod();
    void DoSwapTeams();
    void DoTeam1FullTimeout();
    void DoTeam1PartialTimeout();
    void DoTeam2FullTimeout();
    void DoTeam2PartialTimeout();
    void DoRemoveLastEvent();
    void DoManual();
    void DoQuickGuide();
    void DoOpenSettingsDialog();
    void DoOpenScoreLinkSettingsDialog();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private slots:
    void DoMatchStoreFailed(const QString& pReason);
    void DoPlayerStatsStoreFailed(const QString& pReason);
    void DoActionNotStored(const QString& pReason);
    void RefreshTeamWidgets(int pSide);
    void DoShowSelectedPlayer(int pPlayerId);
    void DoPeriodSet(int pPeriod);
    void DoPlayerStatsMissing();
    // Brings every player's time on court up to the clock, for what is
    // about to read it.
    void DoCountOpenStints();

private:
    // Every operator action runs inside one of these: its event rows, the
    // match row and the changed player rows go to the database in one
    // commit, so a crash loses nothing that was shown.
    class ActionScope : public MatchStore::Action {
    public:
        explicit ActionScope(MainWindow* pWindow);
    };

    bool CreateWidgets();
    void CreateActions();
    QAction* AddAction(QMenu* pMenu, const QString& pText, const QString& pIcon,
                       const QKeySequence& pShortcut, void (MainWindow::*pSlot)());

    EventInfo AppendEvent(int pTeamId, int pPlayerId, int pType, int pResult, int pShotCourt = 0,
                          int pX = 0, int pY = 0);
    void ShowPromptOnCourt(CourtWidget* pCourt, int pAction);
    // A box text followed by the database's word for the cause.
    static QString WithReason(const QString& pText, const QString& pReason);
    // In the status line: why a point taken back was not recorded.
    void ShowPointNotTaken(const EventInfo& pEvent);
    // A side waits for the operator's next click of an action begun.
    bool IsEntryUnderWay() const;
    // The game clock stopped at a time of the log.
    void PauseClockAt(int pTenths);
    int IndexOfEvent(int pEventId) const;

    QWidget* centralWidget = nullptr;
    ScoreboardWidget* scoreboard = nullptr;
    PeriodScoreWidget* periodScore = nullptr;
    SystemStatusWidget* systemStatus = nullptr;
    TeamScoreEditWidget* team1ScoreEdit = nullptr;
    TeamScoreEditWidget* team2ScoreEdit = nullptr;
    TimerWidget* timerWidget = nullptr;
    CourtWidget* court1 = nullptr;
    CourtWidget* court2 = nullptr;
    FreeThrowWidget* freeThrow = nullptr;
    ActionButtonWidget* actionButtons = nullptr;
    TeamButtonWidget* team1Buttons = nullptr;
    TeamButtonWidget* team2Buttons = nullptr;
    PlayersButtonWidget* team1PlayersButtons = nullptr;
    PlayersButtonWidget* team2PlayersButtons = nullptr;
    PlayerStatsWidget* team1StatsWidget = nullptr;
    PlayerStatsWidget* team2StatsWidget = nullptr;
    EventWidget* eventWidget = nullptr;
    QuickGuideWidget* quickGuide = nullptr;
    QToolBar* toolBar = nullptr;
    LiveData* liveData = nullptr;
    MatchController* matchController = nullptr;
    CptTimerManager* cptTimerManager = nullptr;
    ShtTimerManager* shtTimerManager = nullptr;
    MatchInfo* matchInfo = nullptr;
    QString seasonName;
    RuleInfo* ruleInfo = nullptr;
    PlayerStatsInfoList* team1List = nullptr;
    PlayerStatsInfoList* team2List = nullptr;
    EventInfoList* eventInfoList = nullptr;
    // The figures, lineups and time on court of the match.
    MatchScorer* scorer = nullptr;
    // Writes what the actions changed.
    MatchStore* store = nullptr;
    int pendingAction1 = 0;
    int pendingAction2 = 0;

    bool widgetsCreated = false;
    bool closeWithoutQuestion = false;
    // The shot each side's last court click appended (-1: none, or its
    // append failed); "Shot By" and "Blocked" complete only that one.
    int courtShotEventId1 = -1;
    int courtShotEventId2 = -1;
};

#endif
