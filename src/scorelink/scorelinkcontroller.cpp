/*
 * Stores the pointers a link works with and relays its connection state; by default a link does
 * not supply the clocks.
 */
#include "scorelink/scorelinkcontroller.h"

ScoreLinkController::ScoreLinkController(CptTimerManager* pCptTimerManager,
                                         ShtTimerManager* pShtTimerManager, MatchInfo* pMatchInfo,
                                         PlayerStatsInfoList* pTeam1PlayerStatsList,
                                         PlayerStatsInfoList* pTeam2PlayerStatsList,
                                         EventInfoList* pEventInfoList)
    : QObject(nullptr), cptTimerManager(pCptTimerManager), shtTimerManager(pShtTimerManager),
      matchInfo(pMatchInfo), team1PlayerStatsList(pTeam1PlayerStatsList),
      team2PlayerStatsList(pTeam2PlayerStatsList), eventInfoList(pEventInfoList) {}

bool ScoreLinkController::IsExternalTimer() {
    return false;
}

void ScoreLinkController::DoConnectionStateChanged(bool pConnected) {
    // Stored before the signal goes out, so a slot that asks IsConnected already gets the new
    // state.
    connected = pConnected;
    emit OnConnectionStateChanged(pConnected);
}
