/*
 * Fills a workbook template with two blocks of the same layout, one per team, and saves it under
 * the given name. Export opens the template, points excel at it and lets the write methods fill
 * fixed cells relative to a block's first row; they may run only while that pointer is set. Player
 * rows come from the statistics lists, while the two rows below them come from the event list.
 * Column numbers are shared by convention between the header, the player rows and the team rows,
 * so a moved column must be changed in all three.
 */
#include "print/excelfileexporter.h"

#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"
#include "print/qexcel.h"

#include <QFile>
#include <algorithm>

namespace {
// First row of each team's block; the second block repeats the first 51 rows below.
const int Block1 = 1;
const int Block2 = 52;
} // namespace

// Only stores the pointers; Export checks them for null before use.
ExcelFileExporter::ExcelFileExporter(MatchInfo* match, PlayerStatsInfoList* team1Stats,
                                     PlayerStatsInfoList* team2Stats, EventInfoList* events)
    : match(match), team1Stats(team1Stats), team2Stats(team2Stats), events(events) {}

bool ExcelFileExporter::Export(const QString& fileName) {
    if (!match || !team1Stats || !team2Stats || !events || fileName.isEmpty()) {
        return false;
    }
    // The template is filled in memory and written in one piece at the end,
    // so a failed export never leaves a half-filled workbook under the name.
    QExcel workbook(TemplatePath());
    if (!workbook.SelectFirstSheet()) {
        return false;
    }
    SeasonInfo season;
    if (!SeasonInfo::Load(match->GetSeasonId(), &season)) {
        return false;
    }
    // Points at a local workbook, so it must be cleared before Export returns. The loop below
    // leaves through ok instead of returning, which keeps that certain.
    excel = &workbook;
    const QString score =
        tr("Score: ") + tr("%1 : %2").arg(match->GetTeam1Score()).arg(match->GetTeam2Score());
    bool ok = true;
    const int firsts[2] = {Block1, Block2};
    for (int b = 0; b < 2 && ok; ++b) {
        // For the second block f is 52: the header takes rows 55 and 56, the players start at row
        // 57 and the period table at row 99.
        const int f = firsts[b];
        SetCell(f, 1, score);
        SetCell(f, 8, season.GetSeasonName());
        WriteHeader(f + 3);
        // If the team cannot be loaded, the period scores are skipped and the loop ends.
        ok = WriteTeamStats(f + 5, b == 0 ? match->GetTeam1Id() : match->GetTeam2Id(),
                            b == 0 ? team1Stats : team2Stats) &&
             WritePeriodScores(f + 47);
    }
    excel = nullptr;
    // After a failure Save is not called at all, so an existing file under that name stays as it
    // was.
    if (!ok || !workbook.Save(fileName)) {
        return false;
    }
    // Owner read-write, everybody else read.
    return QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                               QFile::WriteUser | QFile::ReadGroup |
                                               QFile::ReadOther);
}

// Uses two rows: group captions in the first, and their parts, such as FG and FGA, in the one
// below. The columns skipped here, such as 4 to 6, are skipped in the data rows too.
void ExcelFileExporter::WriteHeader(int row) {
    SetCell(row, 1, tr("name"));
    SetCell(row, 2, tr("No"));
    SetCell(row, 3, tr("Time"));
    SetCell(row, 7, tr("PTS"));
    SetCell(row, 9, tr("2 Points"));
    SetCell(row + 1, 9, tr("FG"));
    SetCell(row + 1, 10, tr("FGA"));
    SetCell(row + 1, 12, tr("%"));
    SetCell(row, 14, tr("3 Points"));
    SetCell(row + 1, 14, tr("FG"));
    SetCell(row + 1, 15, tr("FGA"));
    SetCell(row + 1, 16, tr("%"));
    SetCell(row, 17, tr("Free Throw"));
    SetCell(row + 1, 17, tr("FG"));
    SetCell(row + 1, 18, tr("FGA"));
    SetCell(row + 1, 19, tr("%"));
    SetCell(row, 20, tr("Rebounds"));
    SetCell(row + 1, 20, tr("OR"));
    SetCell(row + 1, 21, tr("DR"));
    SetCell(row + 1, 22, tr("TR"));
    SetCell(row, 23, tr("Fast Break"));
    SetCell(row + 1, 23, tr("FB"));
    SetCell(row + 1, 24, tr("FBA"));
    SetCell(row, 25, tr("BS"));
    SetCell(row, 26, tr("AS"));
    SetCell(row, 27, tr("ST"));
    SetCell(row, 28, tr("TO"));
    SetCell(row, 29, tr("FR"));
    SetCell(row, 30, tr("F"));
    SetCell(row, 31, tr("+/-"));
}

// Expects the first player row. Fails only when the team cannot be loaded, and then before writing
// any cell.
bool ExcelFileExporter::WriteTeamStats(int firstRow, int teamId, PlayerStatsInfoList* list) {
    TeamInfo team;
    if (!TeamInfo::Load(teamId, &team)) {
        return false;
    }
    const int s = firstRow;
    // The team line stands three rows above the players, just over the two header rows: row 3 when
    // the players start at row 6.
    SetCell(s - 3, 1, tr("Team: ") + team.GetTeamName());
    SetCell(s - 3, 3, tr("Coach: ") + team.GetCoach());

    // Players beyond PlayerRows are left out, since their rows would run into the team rows below.
    const int players = std::min(list->Count(), PlayerRows);
    for (int i = 0; i < players; ++i) {
        const PlayerStatsInfo p = list->At(i);
        const int r = s + i;
        SetCell(r, 1, p.GetPlayerName());
        SetCell(r, 2, p.GetPlayerNumber());
        SetCell(r, 3, p.GetOnCourtTimeText());
        // Two threes, three twos, one free throw, no one-pointers and 2 cancelled points give 6 +
        // 6 + 1 + 0 - 2 = 11.
        SetCell(r, 7,
                3 * p.GetThreePointMade() + 2 * p.GetTwoPointMade() + p.GetFreeThrowMade() +
                    p.GetOnePointMade() - p.GetCancelPoint());
        SetCell(r, 9, p.GetTwoPointMade());
        // Attempts are not stored but added up, and a blocked shot counts as one: 4 missed, 1
        // blocked and 5 made give 10.
        SetCell(r, 10, p.GetTwoPointMiss() + p.GetTwoPointBlocked() + p.GetTwoPointMade());
        SetCell(r, 12, p.GetTwoPointPercentText());
        SetCell(r, 14, p.GetThreePointMade());
        SetCell(r, 15, p.GetThreePointMiss() + p.GetThreePointBlocked() + p.GetThreePointMade());
        SetCell(r, 16, p.GetThreePointPercentText());
        SetCell(r, 17, p.GetFreeThrowMade());
        // A free throw lost to a violation counts as an attempt, like a missed one.
        SetCell(r, 18, p.GetFreeThrowMiss() + p.GetFreeThrowViolation() + p.GetFreeThrowMade());
        SetCell(r, 19, p.GetFreeThrowPercentText());
        SetCell(r, 20, p.GetOffensiveRebound());
        SetCell(r, 21, p.GetDefensiveRebound());
        SetCell(r, 22, p.GetOffensiveRebound() + p.GetDefensiveRebound());
        SetCell(r, 23, p.GetFastBreakSuccess());
        SetCell(r, 24, p.GetFastBreakSuccess() + p.GetFastBreakFailed());
        SetCell(r, 25, p.GetBlock());
        SetCell(r, 26, p.GetAssist());
        SetCell(r, 27, p.GetSteal());
        SetCell(r, 28, p.GetTurnover());
        SetCell(r, 29, p.GetFoulsDrawn());
        SetCell(r, 30, p.GetDefensiveFoul() + p.GetOffensiveFoul() + p.GetTechnicalFoul());
        // Comes from the event list by team and player id, unlike the other columns of this row.
        SetCell(r, 31, events->GetPlusMinusText(teamId, p.GetPlayerId()));
    }

    // [0] the team's own events (no player), [1] all of the team's events.
    int points[2], twoA[2], twoM[2], threeA[2], threeM[2], freeA[2], freeM[2];
    int defensive[2], offensive[2], fastA[2], fastS[2];
    int blocks[2], assists[2], steals[2], turnovers[2], drawn[2], fouls[2];
    events->GetTeamPoints(teamId, points[0], points[1]);
    // The calls fill the arrays through references. For shots the order is attempts, then made,
    // first for the team's own events and then for all; swapping two arguments would still
    // compile.
    events->GetTeamTwoPointers(teamId, twoA[0], twoM[0], twoA[1], twoM[1]);
    events->GetTeamThreePointers(teamId, threeA[0], threeM[0], threeA[1], threeM[1]);
    events->GetTeamFreeThrows(teamId, freeA[0], freeM[0], freeA[1], freeM[1]);
    // The order differs here: both defensive values come first, then both offensive ones.
    events->GetTeamRebounds(teamId, defensive[0], defensive[1], offensive[0], offensive[1]);
    events->GetTeamFastBreaks(teamId, fastA[0], fastS[0], fastA[1], fastS[1]);
    events->GetTeamBlocks(teamId, blocks[0], blocks[1]);
    events->GetTeamAssists(teamId, assists[0], assists[1]);
    events->GetTeamSteals(teamId, steals[0], steals[1]);
    events->GetTeamTurnovers(teamId, turnovers[0], turnovers[1]);
    events->GetTeamFoulsDrawn(teamId, drawn[0], drawn[1]);
    events->GetTeamFouls(teamId, fouls[0], fouls[1]);

    for (int k = 0; k < 2; ++k) {
        // The place is fixed by PlayerRows, not by the number of players, so a short list leaves
        // rows between. The second row is not a sum of the rows above; it also counts players who
        // found no row.
        const int r = s + PlayerRows + k;
        // The Total row has no points.
        if (k == 0) {
            SetCell(r, 7, points[0]);
        }
        SetCell(r, 9, twoM[k]);
        SetCell(r, 10, twoA[k]);
        // PercentText takes the made shots first and the attempts second, the reverse of the order
        // in the event list calls.
        SetCell(r, 12, PlayerStatsInfo::PercentText(twoM[k], twoA[k]));
        SetCell(r, 14, threeM[k]);
        SetCell(r, 15, threeA[k]);
        SetCell(r, 16, PlayerStatsInfo::PercentText(threeM[k], threeA[k]));
        SetCell(r, 17, freeM[k]);
        SetCell(r, 18, freeA[k]);
        SetCell(r, 19, PlayerStatsInfo::PercentText(freeM[k], freeA[k]));
        SetCell(r, 20, offensive[k]);
        SetCell(r, 21, defensive[k]);
        SetCell(r, 22, offensive[k] + defensive[k]);
        SetCell(r, 23, fastS[k]);
        SetCell(r, 24, fastA[k]);
        SetCell(r, 25, blocks[k]);
        SetCell(r, 26, assists[k]);
        SetCell(r, 27, steals[k]);
        SetCell(r, 28, turnovers[k]);
        SetCell(r, 29, drawn[k]);
        SetCell(r, 30, fouls[k]);
    }
    return true;
}

// Writes overtime captions into the given row and the two teams' scores into the next two. The
// season is loaded for its rule id, which leads to the number of regular periods.
bool ExcelFileExporter::WritePeriodScores(int row) {
    SeasonInfo season;
    RuleInfo rule;
    if (!SeasonInfo::Load(match->GetSeasonId(), &season) ||
        !RuleInfo::Load(season.GetRuleId(), &rule)) {
        return false;
    }
    const int regular = std::max(0, rule.GetPeriodNumbers());
    // Past MatchInfo::MaxPeriod there are no period scores to show.
    const int t = std::min(std::max(match->GetPeriod(), regular), int(MatchInfo::MaxPeriod));
    for (int i = regular; i < t; ++i) {
        // With 4 regular periods and a match in period 6, i runs over 4 and 5, giving "OT1" in
        // column 14 and "OT2" in column 15. Without overtime the loop does nothing.
        SetCell(row, i + 10, tr("OT%1").arg(i - regular + 1));
    }
    // The template's "Period 1" to "Period 4" columns.
    const int periodColumns[4] = {3, 6, 8, 11};
    for (int team = 1; team <= 2; ++team) {
        // The team number counts from 1, so the caption row itself is not overwritten.
        const int r = row + team;
        SetCell(r, 1, team == 1 ? match->GetTeam1Name() : match->GetTeam2Name());
        SetCell(r, 2, team == 1 ? match->GetTeam1Score() : match->GetTeam2Score());
        auto periodScore = [this, team](int period) {
            return team == 1 ? match->GetTeam1PeriodScore(period)
                             : match->GetTeam2PeriodScore(period);
        };
        for (int p = 0; p < 4; ++p) {
            // Period scores are asked for by numbers from 1, while p counts from 0.
            SetCell(r, periodColumns[p], periodScore(p + 1));
        }
        for (int i = regular; i < t; ++i) {
            // Must use the same column as the caption loop above, or scores would stand under the
            // wrong overtime.
            SetCell(r, i + 10, periodScore(i + 1));
        }
    }
    return true;
}

void ExcelFileExporter::SetCell(int row, int column, const QString& text) {
    excel->SetCellValue(row, column, text);
}

// Numbers are handed over as text, just like the string cells.
void ExcelFileExporter::SetCell(int row, int column, int value) {
    excel->SetCellValue(row, column, QString::number(value));
}
