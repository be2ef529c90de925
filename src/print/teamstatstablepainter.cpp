/*
 * Paints one team's box score as a grid of fixed pixel columns: a heading of two levels, a fixed
 * number of player rows, then the Team and Total rows. Player rows come from the sorted statistics
 * list, the last two rows and the plus/minus column from the event log. Text goes in row by row
 * while pY moves down, and the vertical lines are drawn last, when the bottom is known. The column
 * positions are repeated in the heading, the cell helpers, the player rows and the line lists, so
 * moving a column means changing it in each of them.
 */
#include "print/teamstatstablepainter.h"

#include "core/eventinfolist.h"
#include "core/msgbox.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/teaminfo.h"
#include "print/printcanvas.h"

#include <QCoreApplication>
#include <QList>

namespace {
// Left and right ends of the horizontal rules, equal to the first and last vertical line, and the
// height of one table row.
constexpr int kLeft = 15;
constexpr int kRight = 1053;
constexpr int kRow = 16;

// A cell given by its first and last pixel column.
QRect Cell(int pX1, int pX2, int pY) {
    // Both ends belong to the cell, hence the + 1: columns 354 to 384 are 31 pixels wide.
    return QRect(pX1, pY, pX2 - pX1 + 1, kRow);
}

void Rule(PrintCanvas* pCanvas, int pY) {
    pCanvas->DrawLine(kLeft, pY, kRight, pY);
}

void Centred(PrintCanvas* pCanvas, int pX1, int pX2, int pY, const QString& pText) {
    pCanvas->DrawText(Cell(pX1, pX2, pY), Qt::AlignCenter, pText);
}

void Number(PrintCanvas* pCanvas, int pX1, int pX2, int pY, int pValue) {
    Centred(pCanvas, pX1, pX2, pY, QString::number(pValue));
}

// One shot group's three cells: made, attempts, percentage.
void Group(PrintCanvas* pCanvas, int pGroup, int pY, int pMade, int pAttempts,
           const QString& pPct) {
    // Indexed by group, then by cell, then first and last pixel column. The positions match the
    // heading's sub-columns, such as 386 to 416 for the attempts of group 0.
    static const int columns[2][3][2] = {{{354, 384}, {386, 416}, {417, 447}},
                                         {{448, 478}, {479, 509}, {510, 540}}};
    const auto& c = columns[pGroup];
    Number(pCanvas, c[0][0], c[0][1], pY, pMade);
    Number(pCanvas, c[1][0], c[1][1], pY, pAttempts);
    Centred(pCanvas, c[2][0], c[2][1], pY, pPct);
}

// The figures of the Team and Total rows, from the event log.
struct Figures {
    // The zeros are what gets printed when there is no event log.
    int points = 0;
    // Which shots the groups hold depends on pOnePointShots: 1 and 2 points, or 2 and 3 points.
    // TeamFigures, the heading and the player rows must choose alike, or numbers end up under the
    // wrong title.
    int group1Made = 0, group1Attempts = 0;
    int group2Made = 0, group2Attempts = 0;
    int ftMade = 0, ftAttempts = 0;
    int offensive = 0, defensive = 0;
    int fbSuccess = 0, fbAttempts = 0;
    int blocks = 0, assists = 0, steals = 0, turnovers = 0, foulsDrawn = 0, fouls = 0;
};

// Each query on the event log fills a figure for the Team row and one for the Total row.
void TeamFigures(const EventInfoList* pEvents, int pTeamId, bool pOnePointShots, Figures* pTeam,
                 Figures* pTotal) {
    int totalPoints = 0;
    pEvents->GetTeamPoints(pTeamId, pTeam->points, totalPoints);
    pTotal->points = totalPoints;
    // Mind the argument order here and in the free throw and fast break calls: attempts come
    // before made, the reverse of the printed columns. They are all ints, so the compiler does not
    // notice a swap.
    if (pOnePointShots) {
        pEvents->GetTeamOnePointers(pTeamId, pTeam->group1Attempts, pTeam->group1Made,
                                    pTotal->group1Attempts, pTotal->group1Made);
        pEvents->GetTeamTwoPointers(pTeamId, pTeam->group2Attempts, pTeam->group2Made,
                                    pTotal->group2Attempts, pTotal->group2Made);
    } else {
        pEvents->GetTeamTwoPointers(pTeamId, pTeam->group1Attempts, pTeam->group1Made,
                                    pTotal->group1Attempts, pTotal->group1Made);
        pEvents->GetTeamThreePointers(pTeamId, pTeam->group2Attempts, pTeam->group2Made,
                                      pTotal->group2Attempts, pTotal->group2Made);
    }
    pEvents->GetTeamFreeThrows(pTeamId, pTeam->ftAttempts, pTeam->ftMade, pTotal->ftAttempts,
                               pTotal->ftMade);
    // Defensive comes before offensive here, while the table prints offensive first.
    pEvents->GetTeamRebounds(pTeamId, pTeam->defensive, pTotal->defensive, pTeam->offensive,
                             pTotal->offensive);
    pEvents->GetTeamFastBreaks(pTeamId, pTeam->fbAttempts, pTeam->fbSuccess, pTotal->fbAttempts,
                               pTotal->fbSuccess);
    pEvents->GetTeamBlocks(pTeamId, pTeam->blocks, pTotal->blocks);
    pEvents->GetTeamAssists(pTeamId, pTeam->assists, pTotal->assists);
    pEvents->GetTeamSteals(pTeamId, pTeam->steals, pTotal->steals);
    pEvents->GetTeamTurnovers(pTeamId, pTeam->turnovers, pTotal->turnovers);
    pEvents->GetTeamFoulsDrawn(pTeamId, pTeam->foulsDrawn, pTotal->foulsDrawn);
    pEvents->GetTeamFouls(pTeamId, pTeam->fouls, pTotal->fouls);
}

// The cells from the first shot group to FR and F, common to all row kinds.
void CountCells(PrintCanvas* pCanvas, int pY, const Figures& pFigures) {
    using P = PlayerStatsInfo;
    Group(pCanvas, 0, pY, pFigures.group1Made, pFigures.group1Attempts,
          P::PercentText(pFigures.group1Made, pFigures.group1Attempts));
    Group(pCanvas, 1, pY, pFigures.group2Made, pFigures.group2Attempts,
          P::PercentText(pFigures.group2Made, pFigures.group2Attempts));
    Number(pCanvas, 542, 572, pY, pFigures.ftMade);
    Number(pCanvas, 577, 607, pY, pFigures.ftAttempts);
    Centred(pCanvas, 608, 638, pY, P::PercentText(pFigures.ftMade, pFigures.ftAttempts));
    Number(pCanvas, 635, 665, pY, pFigures.offensive);
    Number(pCanvas, 666, 696, pY, pFigures.defensive);
    // Total rebounds are not queried but added up, so the three rebound cells always agree.
    Number(pCanvas, 698, 728, pY, pFigures.offensive + pFigures.defensive);
    Number(pCanvas, 729, 767, pY, pFigures.fbSuccess);
    Number(pCanvas, 768, 806, pY, pFigures.fbAttempts);
    Number(pCanvas, 807, 841, pY, pFigures.blocks);
    Number(pCanvas, 842, 876, pY, pFigures.assists);
    Number(pCanvas, 877, 911, pY, pFigures.steals);
    Number(pCanvas, 912, 946, pY, pFigures.turnovers);
    Number(pCanvas, 947, 981, pY, pFigures.foulsDrawn);
    Number(pCanvas, 982, 1016, pY, pFigures.fouls);
}
} // namespace

bool TeamStatsTablePainter::Paint(PrintCanvas* pCanvas, const char* pContext, bool pOnePointShots,
                                  int& pY, int pTeamId, const PlayerStatsInfoList* pStats,
                                  const EventInfoList* pEvents, int pPlayerRows) {
    // Looks the text up at run time in the calling style's context. That style has to list the
    // texts for the translation tools; for one without a translation, translate() returns the
    // source text.
    auto text = [pContext](const char* pSource) {
        return QCoreApplication::translate(pContext, pSource);
    };
    TeamInfo team;
    // Loaded before anything is drawn, so a failure leaves the canvas and pY as they were.
    if (!TeamInfo::Load(pTeamId, &team)) {
        MsgBox::ShowCritical(nullptr, text("Error when load team info."));
        return false;
    }

    pCanvas->SetFontSize(8);
    pCanvas->DrawText(QRect(23, pY, 261, 16), Qt::AlignLeft | Qt::AlignVCenter,
                      text("Team: %1").arg(team.GetTeamName()));
    pCanvas->DrawText(QRect(261, pY, 1053, 16), Qt::AlignLeft | Qt::AlignVCenter,
                      text("Coach: %1").arg(team.GetCoach()));

    // The 16 pixel team line and a gap of 8.
    pY += 24;
    Rule(pCanvas, pY);
    // Top edge of the table. It is kept because pY moves on, while the second heading level, the
    // first player row and the vertical lines are placed from here.
    const int header = pY;

    pCanvas->SetFontSize(10);
    // Columns without sub-columns are 32 pixels high and span both heading levels; the group
    // titles below take only the upper 16.
    pCanvas->DrawText(QRect(23, header, 202, 32), Qt::AlignLeft | Qt::AlignVCenter, text("Name"));
    pCanvas->DrawText(QRect(226, header, 35, 32), Qt::AlignCenter, text("No"));
    pCanvas->DrawText(QRect(261, header, 58, 32), Qt::AlignCenter, text("Time"));
    pCanvas->DrawText(QRect(319, header, 35, 32), Qt::AlignCenter, text("PTS"));

    pCanvas->SetFontSize(8);
    pCanvas->DrawText(QRect(354, header, 93, 16), Qt::AlignCenter,
                      pOnePointShots ? text("1 Points") : text("2 Points"));
    pCanvas->DrawText(QRect(448, header, 93, 16), Qt::AlignCenter,
                      pOnePointShots ? text("2 Points") : text("3 Points"));
    pCanvas->DrawText(QRect(542, header, 93, 16), Qt::AlignCenter, text("Free Throw"));
    pCanvas->DrawText(QRect(635, header, 93, 16), Qt::AlignCenter, text("Rebounds"));
    pCanvas->DrawText(QRect(729, header, 78, 16), Qt::AlignCenter, text("Fast Break"));

    pCanvas->SetFontSize(10);
    const char* const wide[] = {"BS", "AS", "ST", "TO", "FR", "F", "+/-"};
    for (int i = 0; i < 7; ++i) {
        // Starts at 807 and steps by 35, so the last label, "+/-", stands at 807 + 35 * 6 = 1017.
        // The starts equal the vertical lines from 807 to 1017.
        pCanvas->DrawText(QRect(807 + 35 * i, header, 35, 32), Qt::AlignCenter, text(wide[i]));
    }

    pY = header + 16;
    // Separates the group titles from their sub-columns, so it stops where the full-height columns
    // begin again.
    pCanvas->DrawLine(354, pY, 807, pY);

    pCanvas->SetFontSize(8);
    struct Sub {
        int x;
        int width;
        const char* label;
    };
    // Start and width of each sub-column. They cover the same pixels as the number cells: 729 with
    // width 39 is the cell from 729 to 767.
    const Sub subs[] = {{354, 31, "FG"},  {386, 31, "FGA"}, {417, 31, "%"},  {448, 31, "FG"},
                        {479, 31, "FGA"}, {510, 31, "%"},   {542, 31, "FT"}, {577, 31, "FTA"},
                        {608, 31, "%"},   {635, 31, "OR"},  {666, 31, "DR"}, {698, 31, "TR"},
                        {729, 39, "FB"},  {768, 39, "FBA"}};
    for (const Sub& sub : subs) {
        pCanvas->DrawText(QRect(sub.x, pY, sub.width, 16), Qt::AlignCenter, text(sub.label));
    }

    pY = header + 32;
    Rule(pCanvas, pY);

    QList<PlayerStatsInfo> players;
    // Without statistics the list stays empty, and the player rows are ruled but blank.
    if (pStats) {
        pStats->GetSortedList(&players);
    }
    // Runs over the rows, not the players, so the height does not depend on the team's size: spare
    // rows stay empty, and players beyond pPlayerRows are not printed.
    for (int i = 0; i < pPlayerRows; ++i) {
        if (i < players.size()) {
            const PlayerStatsInfo& p = players.at(i);
            pCanvas->DrawText(Cell(23, 224, pY), Qt::AlignLeft | Qt::AlignVCenter,
                              p.GetPlayerName());
            Centred(pCanvas, 226, 260, pY, p.GetPlayerNumber());
            Centred(pCanvas, 261, 318, pY, p.GetOnCourtTimeText());
            // Points come from the made shots less GetCancelPoint(): 2 threes, 3 twos and 4 free
            // throws with nothing to cancel give 6 + 6 + 4 = 16. The text export uses the same
            // sum.
            Number(pCanvas, 319, 353, pY,
                   3 * p.GetThreePointMade() + 2 * p.GetTwoPointMade() + p.GetFreeThrowMade() +
                       p.GetOnePointMade() - p.GetCancelPoint());
            // A blocked shot counts as an attempt in its own right: 4 missed, 1 blocked and 5 made
            // give 10 attempts. The sums for two and three points work the same way.
            const int onePointAttempts =
                p.GetOnePointMiss() + p.GetOnePointBlocked() + p.GetOnePointMade();
            const int twoPointAttempts =
                p.GetTwoPointMiss() + p.GetTwoPointBlocked() + p.GetTwoPointMade();
            const int threePointAttempts =
                p.GetThreePointMiss() + p.GetThreePointBlocked() + p.GetThreePointMade();
            // The same choice as in the heading and in TeamFigures. One-pointers have no column of
            // their own otherwise, though they still count in the points.
            if (pOnePointShots) {
                Group(pCanvas, 0, pY, p.GetOnePointMade(), onePointAttempts,
                      p.GetOnePointPercentText());
                Group(pCanvas, 1, pY, p.GetTwoPointMade(), twoPointAttempts,
                      p.GetTwoPointPercentText());
            } else {
                Group(pCanvas, 0, pY, p.GetTwoPointMade(), twoPointAttempts,
                      p.GetTwoPointPercentText());
                Group(pCanvas, 1, pY, p.GetThreePointMade(), threePointAttempts,
                      p.GetThreePointPercentText());
            }
            Number(pCanvas, 542, 572, pY, p.GetFreeThrowMade());
            // A free throw lost to a violation counts as an attempt as well.
            Number(pCanvas, 577, 607, pY,
                   p.GetFreeThrowMiss() + p.GetFreeThrowViolation() + p.GetFreeThrowMade());
            Centred(pCanvas, 608, 638, pY, p.GetFreeThrowPercentText());
            Number(pCanvas, 635, 665, pY, p.GetOffensiveRebound());
            Number(pCanvas, 666, 696, pY, p.GetDefensiveRebound());
            Number(pCanvas, 698, 728, pY, p.GetOffensiveRebound() + p.GetDefensiveRebound());
            Number(pCanvas, 729, 767, pY, p.GetFastBreakSuccess());
            Number(pCanvas, 768, 806, pY, p.GetFastBreakSuccess() + p.GetFastBreakFailed());
            Number(pCanvas, 807, 841, pY, p.GetBlock());
            Number(pCanvas, 842, 876, pY, p.GetAssist());
            Number(pCanvas, 877, 911, pY, p.GetSteal());
            Number(pCanvas, 912, 946, pY, p.GetTurnover());
            Number(pCanvas, 947, 981, pY, p.GetFoulsDrawn());
            Number(pCanvas, 982, 1016, pY,
                   p.GetDefensiveFoul() + p.GetOffensiveFoul() + p.GetTechnicalFoul());
            // Plus/minus needs the event log and the team as well as the player; without a log the
            // cell stays blank.
            Centred(pCanvas, 1017, 1051, pY,
                    pEvents ? pEvents->GetPlusMinusText(pTeamId, p.GetPlayerId()) : QString());
        }
        pY += kRow;
        Rule(pCanvas, pY);
    }

    Figures teamOnly;
    Figures total;
    // Without an event log both rows are still painted, with zeros.
    if (pEvents) {
        TeamFigures(pEvents, pTeamId, pOnePointShots, &teamOnly, &total);
    }

    pCanvas->DrawText(Cell(23, 224, pY), Qt::AlignLeft | Qt::AlignVCenter, text("Team"));
    Number(pCanvas, 319, 353, pY, teamOnly.points);
    CountCells(pCanvas, pY, teamOnly);
    pY += kRow;
    Rule(pCanvas, pY);

    // The label's cell runs on across the No and Time columns, which have no values in this row.
    pCanvas->DrawText(Cell(23, 341, pY), Qt::AlignLeft | Qt::AlignVCenter, text("Total"));
    CountCells(pCanvas, pY, total);
    pY += kRow;
    Rule(pCanvas, pY);
    const int bottom = pY;

    // Lines over the whole height, from the top of the heading to the bottom of the Total row.
    for (int x : {15, 319, 354, 448, 542, 635, 729, 807, 842, 877, 912, 947, 982, 1017, 1053}) {
        pCanvas->DrawLine(x, header, x, bottom);
    }
    // The lines beside No end one row early, so that they do not cut through the label cell of the
    // Total row.
    for (int x : {226, 261}) {
        pCanvas->DrawLine(x, header, x, bottom - kRow);
    }
    // Lines between sub-columns start at the second heading level, leaving the group titles
    // undivided.
    for (int x : {386, 417, 479, 510, 577, 608, 666, 698, 768}) {
        pCanvas->DrawLine(x, header + 16, x, bottom);
    }

    // In all pY moves by 104 + 16 * pPlayerRows, which is 328 for 14 rows. The caller can place
    // the next block there.
    pY += 16;
    return true;
}
