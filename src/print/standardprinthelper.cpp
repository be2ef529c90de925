/*
 * Paints the standard report from top to bottom: title, score line, a statistics table per team,
 * period scores and footer. PrintPages drives the steps and passes one y position through them by
 * reference, so where a block lands depends on the blocks before it. The tables themselves are
 * drawn by shared painters, which receive this style's translation context. The first step that
 * fails ends the run with false, leaving what was painted before it on the canvas.
 */
#include "print/standardprinthelper.h"

#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "print/periodscoretablepainter.h"
#include "print/printcanvas.h"
#include "print/teamstatstablepainter.h"

namespace {
// Texts are looked up by context and source together, so this must equal the context in the table
// below; with a different one the painters would show the untranslated source.
constexpr char kContext[] = "StandardPrintHelper";
// Room the score line takes at the left of the title band, with a gap.
constexpr int kScoreLineWidth = 120;

// The texts the shared tables paint in this style's context.
[[maybe_unused]] const char* const kTableTexts[] = {
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Error when load season info."),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Error when load team info."),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Error when load rule info."),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Team: %1"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Coach: %1"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Name"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "No"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Time"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "PTS"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "1 Points"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "2 Points"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "3 Points"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Free Throw"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Rebounds"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Fast Break"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "BS"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "AS"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "ST"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "TO"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "FR"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "F"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "+/-"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "FG"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "FGA"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "%"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "FT"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "FTA"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "OR"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "DR"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "TR"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "FB"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "FBA"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Team"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Total"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "Period %1"),
    QT_TRANSLATE_NOOP("StandardPrintHelper", "OT%1"),
};
} // namespace

StandardPrintHelper::StandardPrintHelper(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                                         PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents)
    : BasePrintHelper(pMatch, pTeam1Stats, pTeam2Stats, pEvents) {}

bool StandardPrintHelper::PrintTitle(PrintCanvas* pCanvas, int& pY, int pSeasonId) {
    // The score line shares the band at its left: a long title stops short
    // of it, on both sides so that the title stays centred on the page.
    return PaintSeasonTitle(pCanvas, kContext, pY, pSeasonId, kScoreLineWidth);
}

// The same PlayerRows goes in for both teams, so the two tables have equal height whatever the
// squad sizes. The whole event log is passed, and the painter picks the team's part by pTeamId.
bool StandardPrintHelper::PrintTeamInfo(PrintCanvas* pCanvas, bool pOnePointShots, int& pY,
                                        int pTeamId, PlayerStatsInfoList* pStats) {
    return TeamStatsTablePainter::Paint(pCanvas, kContext, pOnePointShots, pY, pTeamId, pStats,
                                        events, PlayerRows);
}

bool StandardPrintHelper::PrintSumInfo(PrintCanvas* pCanvas, int& pY, int pSeasonId) {
    return PeriodScoreTablePainter::Paint(pCanvas, kContext, pY, pSeasonId, match);
}

bool StandardPrintHelper::PrintPages(PrintCanvas* pCanvas) {
    // Checked before anything is painted, as the rule decides which shot columns the tables get.
    // No box is shown from here.
    if (rule.GetRuleId() < 0) {
        return false;
    }
    // One flag for both tables: when true their shot groups are 1 and 2 points, otherwise 2 and 3
    // points.
    const bool onePointShots = rule.GetStandardPoint1() == 1;
    int y = 0;
    if (!PrintTitle(pCanvas, y, match->GetSeasonId())) {
        MsgBox::ShowCritical(nullptr, tr("Error when print title."));
        return false;
    }
    pCanvas->SetFontSize(8);
    pCanvas->DrawText(QRect(23, y, 1053, 16), Qt::AlignLeft | Qt::AlignVCenter,
                      tr("Score: %1 : %2").arg(match->GetTeam1Score()).arg(match->GetTeam2Score()));
    // The 16 pixel text row plus a gap of 8: with y at 100 the score fills 100 to 115 and the
    // first team's block starts at 124.
    y += 24;
    // The order matters: the second table starts at the y the first one leaves behind, and it is
    // not attempted when the first fails.
    if (!PrintTeamInfo(pCanvas, onePointShots, y, match->GetTeam1Id(), team1Stats) ||
        !PrintTeamInfo(pCanvas, onePointShots, y, match->GetTeam2Id(), team2Stats)) {
        // If a team cannot be loaded, the table painter has already shown its own box, and this
        // one follows it.
        MsgBox::ShowCritical(nullptr, tr("Error when print team info."));
        return false;
    }
    if (!PrintSumInfo(pCanvas, y, match->GetSeasonId())) {
        MsgBox::ShowCritical(nullptr, tr("Error when print sum info."));
        return false;
    }
    // Reached only when all blocks succeeded. The footer takes no y, so its place is not derived
    // from the blocks above.
    PrintFooter(pCanvas);
    return true;
}
