#ifndef QUORRAL_VANTORCONTROLLER_H
#define QUORRAL_VANTORCONTROLLER_H

#include "scorelink/scorelinkcontroller.h"

// Stand-in until the real link is merged.
class VantorController : public ScoreLinkController {
    Q_OBJECT
public:
    VantorController(CptTimerManager* pCptTimerManager, ShtTimerManager* pShtTimerManager,
                     MatchInfo* pMatchInfo, PlayerStatsInfoList* pTeam1PlayerStatsList,
                     PlayerStatsInfoList* pTeam2PlayerStatsList, EventInfoList* pEventInfoList);

    bool IsExternalTimer() override;
};

#endif
