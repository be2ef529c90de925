#include "scorelink/vantor/vantorcontroller.h"

VantorController::VantorController(CptTimerManager* pCptTimerManager,
                                   ShtTimerManager* pShtTimerManager, MatchInfo* pMatchInfo,
                                   PlayerStatsInfoList* pTeam1PlayerStatsList,
                                   PlayerStatsInfoList* pTeam2PlayerStatsList,
                                   EventInfoList* pEventInfoList)
    : ScoreLinkController(pCptTimerManager, pShtTimerManager, pMatchInfo, pTeam1PlayerStatsList,
                          pTeam2PlayerStatsList, pEventInfoList) {}

bool VantorController::IsExternalTimer() {
    return true;
}
