/*
 * Declares a report with one page per team; PrintPages calls the three step methods, which share a
 * running vertical position through pY.
 */
#ifndef QUORRAL_DETAILEDPRINTHELPER_H
#define QUORRAL_DETAILEDPRINTHELPER_H

#include "print/baseprinthelper.h"

// A page per team, with long team tables.
class DetailedPrintHelper : public BasePrintHelper {
    Q_OBJECT
public:
    // Passed to the team table painter as its number of player rows, whatever the length of the
    // player list.
    static const int PlayerRows = 33;

    DetailedPrintHelper(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                        PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents);

    using BasePrintHelper::Print;
    bool PrintPages(PrintCanvas* pCanvas) override;

    bool PrintTitle(PrintCanvas* pCanvas, int& pY, int pSeasonId);
    bool PrintTeamInfo(PrintCanvas* pCanvas, bool pOnePointShots, int& pY, int pTeamId,
                       PlayerStatsInfoList* pStats);
    bool PrintSumInfo(PrintCanvas* pCanvas, int& pY, int pSeasonId);
};

#endif
