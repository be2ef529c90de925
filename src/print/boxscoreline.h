#ifndef QUORRAL_BOXSCORELINE_H
#define QUORRAL_BOXSCORELINE_H

#include <QString>

class EventInfoList;
class PlayerStatsInfo;

// The counting figures of one line of a box score: a player's, those of the
// team's own events (recorded without a player), or the team's total. The
// box scores, the spreadsheet, the text report and the shot charts all read
// their figures from here, so a column means the same everywhere.
struct BoxScoreLine {
    struct Shots {
        int made = 0;
        int attempts = 0;
        QString PercentText() const;
    };

    int points = 0;
    Shots onePoint;
    Shots twoPoint;
    Shots threePoint;
    Shots freeThrow;
    int offensiveRebounds = 0;
    int defensiveRebounds = 0;
    int fastBreaks = 0;
    int fastBreakAttempts = 0;
    int blocks = 0;
    int assists = 0;
    int steals = 0;
    int turnovers = 0;
    int foulsDrawn = 0;
    // Technical fouls included, as in a player's line.
    int fouls = 0;

    int Rebounds() const { return offensiveRebounds + defensiveRebounds; }

    static BoxScoreLine FromPlayer(const PlayerStatsInfo& pStats);
    // The team's own line and its total line, from the event log. Every point
    // and every foul of the team is in the total, and whatever no player's
    // line holds is in the team's own line, so that in a recorded match the
    // total is the sum of the lines above it: its points are the team's score.
    static void FromLog(const EventInfoList& pEvents, int pTeamId, BoxScoreLine* pTeamOnly,
                        BoxScoreLine* pTotal);
};

#endif
