/*
 * Paints the same report page for each of the two teams: season title, team table, period scores
 * and footer. PrintPages drives the run and carries one vertical position by reference through the
 * steps, so their order decides where things land. The tables are drawn by shared painters, which
 * get this class's translation context. The first failing step ends the whole run with false, and
 * pages painted before it are not taken back.
 */
#include "print/detailedprinthelper.h"

#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "print/periodscoretablepainter.h"
#include "print/printcanvas.h"
#include "print/teamstatstablepainter.h"

namespace {
// Must stay equal to the context in the list below and to the class name, which tr uses; otherwise
// the shared painters' texts would not find their translations.
constexpr char kContext[] = "DetailedPrintHelper";

// The texts the shared tables paint in this style's context.
[[maybe_unused]] const char* const kTableTexts[] = {
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Error when load season info."),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Error when load team info."),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Error when load rule info."),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Team: %1"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Coach: %1"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Name"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "No"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Time"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "PTS"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "1 Points"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "2 Points"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "3 Points"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Free Throw"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Rebounds"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Fast Break"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "BS"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "AS"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "ST"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "TO"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "FR"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "F"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "+/-"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "FG"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "FGA"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "%"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "FT"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "FTA"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "OR"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "DR"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "TR"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "FB"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "FBA"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Team"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Total"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "Period %1"),
    QT_TRANSLATE_NOOP("DetailedPrintHelper", "OT%1"),
};
} // namespace

DetailedPrintHelper::DetailedPrintHelper(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                                         PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents)
    : BasePrintHelper(pMatch, pTeam1Stats, pTeam2Stats, pEvents) {}

// Moves pY only when the title was painted. The step of 16 is half the height of the title band;
// PrintPages adds the other half.
bool DetailedPrintHelper::PrintTitle(PrintCanvas* pCanvas, int& pY, int pSeasonId) {
    if (!PaintSeasonTitle(pCanvas, kContext, pY, pSeasonId)) {
        return false;
    }
    pY += 16;
    return true;
}

// PlayerRows goes along as the table's row count, which is what sets this style's long tables
// apart.
bool DetailedPrintHelper::PrintTeamInfo(PrintCanvas* pCanvas, bool pOnePointShots, int& pY,
                                        int pTeamId, PlayerStatsInfoList* pStats) {
    return TeamStatsTablePainter::Paint(pCanvas, kContext, pOnePointShots, pY, pTeamId, pStats,
                                        events, PlayerRows);
}

// Takes no team, because the period table is painted from the match as a whole; both pages get it.
bool DetailedPrintHelper::PrintSumInfo(PrintCanvas* pCanvas, int& pY, int pSeasonId) {
    return PeriodScoreTablePainter::Paint(pCanvas, kContext, pY, pSeasonId, match);
}

bool DetailedPrintHelper::PrintPages(PrintCanvas* pCanvas) {
    // A negative id means that no rule is at hand, so nothing is painted and no message is shown.
    if (rule.GetRuleId() < 0) {
        return false;
    }
    // Compares with exactly 1; any other value turns the one-point option of the team table off.
    const bool onePointShots = rule.GetStandardPoint1() == 1;
    struct Page {
        int teamId;
        PlayerStatsInfoList* stats;
    };
    // Pairs each team id with its own statistics list, so that the loop cannot mix the two teams.
    const Page pages[] = {{match->GetTeam1Id(), team1Stats}, {match->GetTeam2Id(), team2Stats}};
    bool first = true;
    for (const Page& page : pages) {
        // A refused page ends the run: painting on would overwrite the last one.
        if (!first && !pCanvas->NewPage()) {
            return false;
        }
        // The first page is already there when the run begins, so a new one is asked for only
        // before the second team.
        first = false;
        int y = 0;
        // When the season cannot be loaded, PaintSeasonTitle has already shown its own message,
        // and this one follows it.
        if (!PrintTitle(pCanvas, y, match->GetSeasonId())) {
            MsgBox::ShowCritical(nullptr, tr("Error when print title."));
            return false;
        }
        // Starting at 0, PrintTitle leaves y at 16 and this makes it 32, the lower edge of the
        // title band, where the team table may begin.
        y += 16;
        if (!PrintTeamInfo(pCanvas, onePointShots, y, page.teamId, page.stats)) {
            MsgBox::ShowCritical(nullptr, tr("Error when print team info."));
            return false;
        }
        if (!PrintSumInfo(pCanvas, y, match->GetSeasonId())) {
            MsgBox::ShowCritical(nullptr, tr("Error when print sum info."));
            return false;
        }
        // The footer has a fixed place on the page and does not use y, so a change in table height
        // does not move it.
        PrintFooter(pCanvas);
    }
    return true;
}
