#ifndef QUORRAL_HOTSPOTSPRINTHELPER_H
#define QUORRAL_HOTSPOTSPRINTHELPER_H

#include "core/eventinfo.h"
#include "print/baseprinthelper.h"

#include <QList>
#include <QPoint>

// Shot charts: a page for each team and for each player registered in it.
class HotspotsPrintHelper : public BasePrintHelper {
    Q_OBJECT
public:
    HotspotsPrintHelper(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                        PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents);

    using BasePrintHelper::Print;
    bool PrintPages(PrintCanvas* pCanvas) override;

    bool PrintTitle(PrintCanvas* pCanvas, int& pY, int pSeasonId);
    bool PrintCourt(PrintCanvas* pCanvas, int& pY, const QList<EventInfo>& pEvents);
    bool PrintTeamHotspots(PrintCanvas* pCanvas, int pTeamId);
    bool PrintPlayerHotspots(PrintCanvas* pCanvas, int pTeamId, int pPlayerId);

    // A shot position in centimetres as a point of the court drawing.
    static QPoint CourtPoint(int pShotPositionX, int pShotPositionY);

private:
    bool PrintTeamAndPlayers(PrintCanvas* pCanvas, int pTeamId);
    void PrintLines(PrintCanvas* pCanvas, const QStringList& pLines);
};

#endif
