#include "scorelink/rask/raskcommunicatecontroller.h"

RaskCommunicateController::RaskCommunicateController(CptTimerManager* pCptTimerManager,
                                                     ShtTimerManager* pShtTimerManager,
                                                     MatchInfo* pMatchInfo,
                                                     PlayerStatsInfoList* pTeam1PlayerStatsList,
                                                     PlayerStatsInfoList* pTeam2PlayerStatsList,
                                                     EventInfoList* pEventInfoList)
    : ScoreLinkController(pCptTimerManager, pShtTimerManager, pMatchInfo, pTeam1PlayerStatsList,
                          pTeam2PlayerStatsList, pEventInfoList) {}

bool RaskCommunicateController::IsExternalTimer() {
    return true;
}
