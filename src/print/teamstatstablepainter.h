#ifndef QUORRAL_TEAMSTATSTABLEPAINTER_H
#define QUORRAL_TEAMSTATSTABLEPAINTER_H

#include <QString>

class EventInfoList;
class PlayerStatsInfoList;
class PrintCanvas;

// The box score of one team, shared by the standard and the detailed style.
// Texts are translated in the context of the style that paints the table.
class TeamStatsTablePainter {
public:
    // Paints from pY and leaves pY 16 pixels below the table's last rule.
    static bool Paint(PrintCanvas* pCanvas, const char* pContext, bool pOnePointShots, int& pY,
                      int pTeamId, const PlayerStatsInfoList* pStats, const EventInfoList* pEvents,
                      int pPlayerRows);

};

#endif
