#ifndef QUORRAL_RASKCOMMUNICATECONTROLLER_H
#define QUORRAL_RASKCOMMUNICATECONTROLLER_H

#include "scorelink/scorelinkcontroller.h"

// Stand-in until the real link is merged.
class RaskCommunicateController : public ScoreLinkController {
    Q_OBJECT
public:
    RaskCommunicateController(CptTimerManager* pCptTimerManager, ShtTimerManager* pShtTimerManager,
                              MatchInfo* pMatchInfo, PlayerStatsInfoList* pTeam1PlayerStatsList,
                              PlayerStatsInfoList* pTeam2PlayerStatsList,
                              EventInfoList* pEventInfoList);

    bool IsExternalTimer() override;
};

#endif
