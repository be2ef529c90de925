/*
 * Declares the print style whose PrintPages override calls the three Print steps below, which
 * share one running vertical position.
 */
#ifndef QUORRAL_STANDARDPRINTHELPER_H
#define QUORRAL_STANDARDPRINTHELPER_H

#include "print/baseprinthelper.h"

// The whole match on one page, with short team tables.
class StandardPrintHelper : public BasePrintHelper {
    Q_OBJECT
public:
    // Rows in each team table, filled or not. With 14 rows a table moves y down by 328 pixels, 656
    // for both teams; one row more adds 32 to the page.
    static const int PlayerRows = 14;

    StandardPrintHelper(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                        PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents);

    using BasePrintHelper::Print;
    bool PrintPages(PrintCanvas* pCanvas) override;

    bool PrintTitle(PrintCanvas* pCanvas, int& pY, int pSeasonId);
    bool PrintTeamInfo(PrintCanvas* pCanvas, bool pOnePointShots, int& pY, int pTeamId,
                       PlayerStatsInfoList* pStats);
    bool PrintSumInfo(PrintCanvas* pCanvas, int& pY, int pSeasonId);
};

#endif
