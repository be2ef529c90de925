/*
 * Fills the spreadsheet template with one match and saves the result under the given name. Export
 * opens the template, loads the season and then runs the same steps for each team's block:
 * headings, player and summary rows, period scores. Row numbers are offsets from the block's first
 * row, and every cell goes through SetCell, which writes to the workbook that Export puts in
 * excel. The private writers may therefore run only between the two assignments of that pointer in
 * Export. A failed load in a step ends the loop, and nothing is saved.
 */
#include "print/excelfileexporter.h"

#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"
#include "print/boxscoreline.h"
#include "print/qexcel.h"

#include <QFile>
#include <algorithm>

namespace {
// First row of each team's block; the second block repeats the first 51 rows below.
const int Block1 = 1;
// Must stay clear of the first block, whose last written row is Block1 + 49 = 50. The same offset
// in this block is row 101.
const int Block2 = 52;
} // namespace

ExcelFileExporter::ExcelFileExporter(MatchInfo* match, PlayerStatsInfoList* team1Stats,
                                     PlayerStatsInfoList* team2Stats, EventInfoList* events)
    : match(match), team1Stats(team1Stats), team2Stats(team2Stats), events(events) {}

bool ExcelFileExporter::Export(const QString& fileName) {
    // The writers below use these pointers without checking them again, so a null has to be turned
    // away here.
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
    excel = &workbook;
    const QString score =
        tr("Score: ") + tr("%1 : %2").arg(match->GetTeam1Score()).arg(match->GetTeam2Score());
    bool ok = true;
    const int firsts[2] = {Block1, Block2};
    for (int b = 0; b < 2 && ok; ++b) {
        // With f = 1 the score is in row 1, team and coach in row 3, headings in 4 and 5, players
        // in 6 to 44, the team and total rows in 45 and 46, and the period scores in 48 to 50.
        const int f = firsts[b];
        SetCell(f, 1, score);
        SetCell(f, 8, season.GetSeasonName());
        WriteHeader(f + 3);
        ok = WriteTeamStats(f + 5, b == 0 ? match->GetTeam1Id() : match->GetTeam2Id(),
                            b == 0 ? team1Stats : team2Stats) &&
             WritePeriodScores(f + 47);
    }
    // workbook is a local, so its address must not outlive this call. No return stands between the
    // two assignments, so a failed step passes here too.
    excel = nullptr;
    if (!ok || !workbook.Save(fileName)) {
        return false;
    }
    // Owner read-write, everybody else read.
    return QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                               QFile::WriteUser | QFile::ReadGroup |
                                               QFile::ReadOther);
}

// Fills two rows: group names and single headings in row, the FG, FGA and % headings in row + 1.
// The column numbers have to agree with those in WriteLine and WriteTeamStats; nothing else ties a
// heading to its values.
void ExcelFileExporter::WriteHeader(int row) {
    // The texts of the printed box score.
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
    SetCell(row + 1, 17, tr("FT"));
    SetCell(row + 1, 18, tr("FTA"));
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

bool ExcelFileExporter::WriteTeamStats(int firstRow, int teamId, PlayerStatsInfoList* list) {
    TeamInfo team;
    if (!TeamInfo::Load(teamId, &team)) {
        return false;
    }
    const int s = firstRow;
    // firstRow is the first player row. The team line sits three rows above it, over the two
    // heading rows.
    SetCell(s - 3, 1, tr("Team: ") + team.GetTeamName());
    SetCell(s - 3, 3, tr("Coach: ") + team.GetCoach());

    // The summary rows have fixed places, so the player rows are capped: of 45 players the first
    // 39 are written, and with 12 players the rows from s + 12 to s + 38 are not touched.
    const int players = std::min(list->Count(), PlayerRows);
    for (int i = 0; i < players; ++i) {
        const PlayerStatsInfo p = list->At(i);
        const int r = s + i;
        SetCell(r, 1, p.GetPlayerName());
        SetCell(r, 2, p.GetPlayerNumber());
        SetCell(r, 3, p.GetOnCourtTimeText());
        WriteLine(r, BoxScoreLine::FromPlayer(p));
        // Written here and not in WriteLine because it needs the player's id; the team and total
        // rows get no value in this column.
        SetCell(r, 31, events->GetPlusMinusText(teamId, p.GetPlayerId()));
    }
    BoxScoreLine teamOnly;
    BoxScoreLine total;
    // The total is taken from the event log, not by adding up the rows above, so it does not
    // depend on how many players found a row.
    BoxScoreLine::FromLog(*events, teamId, &teamOnly, &total);
    // Written over the template's own texts, in the export's language.
    SetCell(s + PlayerRows, 1, tr("Team"));
    WriteLine(s + PlayerRows, teamOnly);
    SetCell(s + PlayerRows + 1, 1, tr("Total"));
    WriteLine(s + PlayerRows + 1, total);
    return true;
}

void ExcelFileExporter::WriteLine(int row, const BoxScoreLine& line) {
    SetCell(row, 7, line.points);
    const BoxScoreLine::Shots* groups[3] = {&line.twoPoint, &line.threePoint, &line.freeThrow};
    // Made, attempts and percentage for each group. The two-point percentage goes to column 12,
    // not 11, so the columns are listed and not calculated.
    const int columns[3][3] = {{9, 10, 12}, {14, 15, 16}, {17, 18, 19}};
    for (int g = 0; g < 3; ++g) {
        SetCell(row, columns[g][0], groups[g]->made);
        SetCell(row, columns[g][1], groups[g]->attempts);
        SetCell(row, columns[g][2], groups[g]->PercentText());
    }
    SetCell(row, 20, line.offensiveRebounds);
    SetCell(row, 21, line.defensiveRebounds);
    SetCell(row, 22, line.Rebounds());
    SetCell(row, 23, line.fastBreaks);
    SetCell(row, 24, line.fastBreakAttempts);
    SetCell(row, 25, line.blocks);
    SetCell(row, 26, line.assists);
    SetCell(row, 27, line.steals);
    SetCell(row, 28, line.turnovers);
    SetCell(row, 29, line.foulsDrawn);
    SetCell(row, 30, line.fouls);
}

bool ExcelFileExporter::WritePeriodScores(int row) {
    SeasonInfo season;
    RuleInfo rule;
    if (!SeasonInfo::Load(match->GetSeasonId(), &season) ||
        !RuleInfo::Load(season.GetRuleId(), &rule)) {
        return false;
    }
    // A negative count is taken as 0, which keeps the overtime index below from starting under 0.
    const int regular = std::max(0, rule.GetPeriodNumbers());
    // Past MatchInfo::MaxPeriod there are no period scores to show.
    const int t = std::min(std::max(match->GetPeriod(), regular), int(MatchInfo::MaxPeriod));
    // With 4 regular periods and a match in period 6, t is 6 and i runs over 4 and 5: OT1 goes to
    // column 14, OT2 to column 15. A match that has not gone past its regular periods gets no
    // overtime column.
    for (int i = regular; i < t; ++i) {
        SetCell(row, i + 10, tr("OT%1").arg(i - regular + 1));
    }
    // The template's "Period 1" to "Period 4" columns, their headers in the
    // export's language.
    const int periodColumns[4] = {3, 6, 8, 11};
    SetCell(row, 2, tr("Total"));
    for (int p = 0; p < 4; ++p) {
        SetCell(row, periodColumns[p], tr("Period %1").arg(p + 1));
    }
    for (int team = 1; team <= 2; ++team) {
        const int r = row + team;
        SetCell(r, 1, team == 1 ? match->GetTeam1Name() : match->GetTeam2Name());
        SetCell(r, 2, team == 1 ? match->GetTeam1Score() : match->GetTeam2Score());
        // Takes period numbers that start at 1, hence the + 1 on the zero-based indexes below.
        auto periodScore = [this, team](int period) {
            return team == 1 ? match->GetTeam1PeriodScore(period)
                             : match->GetTeam2PeriodScore(period);
        };
        for (int p = 0; p < 4; ++p) {
            SetCell(r, periodColumns[p], periodScore(p + 1));
        }
        for (int i = regular; i < t; ++i) {
            SetCell(r, i + 10, periodScore(i + 1));
        }
    }
    return true;
}

void ExcelFileExporter::SetCell(int row, int column, const QString& text) {
    excel->SetCellValue(row, column, text);
}

void ExcelFileExporter::SetCell(int row, int column, int value) {
    excel->SetCellValue(row, column, QString::number(value));
}
