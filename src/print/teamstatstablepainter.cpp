/*
 * Draws one team's box score on fixed pixel columns: a caption with team and coach, a two-level
 * header, a set number of player rows, then a Team and a Total row. Texts and horizontal rules go
 * down the page first; the vertical rules follow at the end, when the bottom is known. The same x
 * positions appear in the header, the cells and the rules, so a column can only be moved by
 * changing all three. Player rows take their counts from the player's statistics, while the last
 * two rows come from the event log.
 */
#include "print/teamstatstablepainter.h"

#include "core/eventinfolist.h"
#include "core/msgbox.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/teaminfo.h"
#include "print/boxscoreline.h"
#include "print/printcanvas.h"

#include <QCoreApplication>
#include <QList>

namespace {
constexpr int kLeft = 15;
constexpr int kRight = 1053;
constexpr int kRow = 16;

// A cell given by its first and last pixel column.
QRect Cell(int pX1, int pX2, int pY) {
    // Both ends are inclusive, hence the + 1: 226 to 260 gives a width of 35, the same as the "No"
    // header cell at 226.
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
void Group(PrintCanvas* pCanvas, int pGroup, int pY, const BoxScoreLine::Shots& pShots) {
    // Indexed by group, then cell, then first and last pixel: the attempts of the second group lie
    // at columns[1][1], 479 to 509.
    static const int columns[2][3][2] = {{{354, 384}, {386, 416}, {417, 447}},
                                         {{448, 478}, {479, 509}, {510, 540}}};
    const auto& c = columns[pGroup];
    Number(pCanvas, c[0][0], c[0][1], pY, pShots.made);
    Number(pCanvas, c[1][0], c[1][1], pY, pShots.attempts);
    Centred(pCanvas, c[2][0], c[2][1], pY, pShots.PercentText());
}

// The cells from PTS to F, the same for a player, the Team and the Total row.
void CountCells(PrintCanvas* pCanvas, int pY, const BoxScoreLine& pLine, bool pOnePointShots) {
    Number(pCanvas, 319, 353, pY, pLine.points);
    // The group captions in Paint choose by the same flag; the two choices have to change
    // together, or the numbers stand under the wrong heading.
    Group(pCanvas, 0, pY, pOnePointShots ? pLine.onePoint : pLine.twoPoint);
    Group(pCanvas, 1, pY, pOnePointShots ? pLine.twoPoint : pLine.threePoint);
    Number(pCanvas, 542, 572, pY, pLine.freeThrow.made);
    Number(pCanvas, 577, 607, pY, pLine.freeThrow.attempts);
    Centred(pCanvas, 608, 638, pY, pLine.freeThrow.PercentText());
    Number(pCanvas, 635, 665, pY, pLine.offensiveRebounds);
    Number(pCanvas, 666, 696, pY, pLine.defensiveRebounds);
    Number(pCanvas, 698, 728, pY, pLine.Rebounds());
    Number(pCanvas, 729, 767, pY, pLine.fastBreaks);
    Number(pCanvas, 768, 806, pY, pLine.fastBreakAttempts);
    Number(pCanvas, 807, 841, pY, pLine.blocks);
    Number(pCanvas, 842, 876, pY, pLine.assists);
    Number(pCanvas, 877, 911, pY, pLine.steals);
    Number(pCanvas, 912, 946, pY, pLine.turnovers);
    Number(pCanvas, 947, 981, pY, pLine.foulsDrawn);
    Number(pCanvas, 982, 1016, pY, pLine.fouls);
}
} // namespace

// The block takes 104 + 16 * pPlayerRows pixels of pY: 24 for the caption, 32 for the header, 16
// per player row, 32 for Team and Total and 16 for the gap below. With 12 rows that is 296.
bool TeamStatsTablePainter::Paint(PrintCanvas* pCanvas, const char* pContext, bool pOnePointShots,
                                  int& pY, int pTeamId, const PlayerStatsInfoList* pStats,
                                  const EventInfoList* pEvents, int pPlayerRows) {
    // Translates at run time in the caller's context, so the source texts have to be registered
    // under that context elsewhere, as the standard style does in its list of table texts.
    auto text = [pContext](const char* pSource) {
        return QCoreApplication::translate(pContext, pSource);
    };
    TeamInfo team;
    // Loaded before the first drawing call, so a failure leaves both the canvas and pY untouched.
    if (!TeamInfo::Load(pTeamId, &team)) {
        MsgBox::ShowCritical(nullptr, text("Error when load team info."));
        return false;
    }

    pCanvas->SetFontSize(8);
    // A long name stops where the coach begins, a long coach at the table's
    // right edge.
    pCanvas->DrawText(QRect(23, pY, 261 - 23, 16), Qt::AlignLeft | Qt::AlignVCenter,
                      text("Team: %1").arg(team.GetTeamName()));
    pCanvas->DrawText(QRect(261, pY, kRight - 261, 16), Qt::AlignLeft | Qt::AlignVCenter,
                      text("Coach: %1").arg(team.GetCoach()));

    pY += 24;
    Rule(pCanvas, pY);
    // Kept because pY moves on, while the vertical rules at the end start from here.
    const int header = pY;

    pCanvas->SetFontSize(10);
    // Columns without sub-columns use the full header height of 32, so their labels are centred
    // across both levels.
    pCanvas->DrawText(QRect(23, header, 202, 32), Qt::AlignLeft | Qt::AlignVCenter, text("Name"));
    pCanvas->DrawText(QRect(226, header, 35, 32), Qt::AlignCenter, text("No"));
    pCanvas->DrawText(QRect(261, header, 58, 32), Qt::AlignCenter, text("Time"));
    pCanvas->DrawText(QRect(319, header, 35, 32), Qt::AlignCenter, text("PTS"));

    pCanvas->SetFontSize(8);
    // A group caption fills the upper 16 pixels over its three cells of 31, which makes 93.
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
        // The seven columns are 35 wide and adjacent: i = 6 gives 807 + 210 = 1017, where the
        // plus/minus cells start.
        pCanvas->DrawText(QRect(807 + 35 * i, header, 35, 32), Qt::AlignCenter, text(wide[i]));
    }

    pY = header + 16;
    // Divides the two header levels, but only from 354 to 807; drawn further it would cut through
    // the labels of full height.
    pCanvas->DrawLine(354, pY, 807, pY);

    pCanvas->SetFontSize(8);
    struct Sub {
        int x;
        int width;
        const char* label;
    };
    // The x values repeat the first pixels used in Group and CountCells, which keeps the labels
    // above their numbers.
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
    // Without statistics the list stays empty and the player rows are ruled but blank.
    if (pStats) {
        pStats->GetSortedList(&players);
    }
    // The row count is fixed by the caller, not by the list: with 12 rows and 10 players the last
    // two stay blank, and a 13th player would get no row.
    for (int i = 0; i < pPlayerRows; ++i) {
        if (i < players.size()) {
            const PlayerStatsInfo& p = players.at(i);
            pCanvas->DrawText(Cell(23, 224, pY), Qt::AlignLeft | Qt::AlignVCenter,
                              p.GetPlayerName());
            Centred(pCanvas, 226, 260, pY, p.GetPlayerNumber());
            Centred(pCanvas, 261, 318, pY, p.GetOnCourtTimeText());
            CountCells(pCanvas, pY, BoxScoreLine::FromPlayer(p), pOnePointShots);
            // Plus/minus is worked out from the event log, so the cell stays blank when there is
            // none.
            Centred(pCanvas, 1017, 1051, pY,
                    pEvents ? pEvents->GetPlusMinusText(pTeamId, p.GetPlayerId()) : QString());
        }
        pY += kRow;
        Rule(pCanvas, pY);
    }

    // Both lines are filled from the log rather than by adding up the rows above, so players
    // without a row make no difference to them. Without a log the rows are still painted, from
    // default-built lines.
    BoxScoreLine teamOnly;
    BoxScoreLine total;
    if (pEvents) {
        BoxScoreLine::FromLog(*pEvents, pTeamId, &teamOnly, &total);
    }

    pCanvas->DrawText(Cell(23, 224, pY), Qt::AlignLeft | Qt::AlignVCenter, text("Team"));
    CountCells(pCanvas, pY, teamOnly, pOnePointShots);
    pY += kRow;
    Rule(pCanvas, pY);

    // The label spans No and Time; PTS is the team's score.
    pCanvas->DrawText(Cell(23, 318, pY), Qt::AlignLeft | Qt::AlignVCenter, text("Total"));
    CountCells(pCanvas, pY, total, pOnePointShots);
    pY += kRow;
    Rule(pCanvas, pY);
    const int bottom = pY;

    // Outer edges and main column borders run the full height, from the header's top to the last
    // rule.
    for (int x : {15, 319, 354, 448, 542, 635, 729, 807, 842, 877, 912, 947, 982, 1017, 1053}) {
        pCanvas->DrawLine(x, header, x, bottom);
    }
    // The borders around No stop one row early, because the Total label runs across these columns.
    for (int x : {226, 261}) {
        pCanvas->DrawLine(x, header, x, bottom - kRow);
    }
    // Sub-column borders start below the group captions, which span them.
    for (int x : {386, 417, 479, 510, 577, 608, 666, 698, 768}) {
        pCanvas->DrawLine(x, header + 16, x, bottom);
    }

    pY += 16;
    return true;
}
