#ifndef QUORRAL_EXCELFILEEXPORTER_H
#define QUORRAL_EXCELFILEEXPORTER_H

#include <QObject>
#include <QString>

struct BoxScoreLine;
class EventInfoList;
class MatchInfo;
class PlayerStatsInfoList;
class QExcel;

// Writes one match's box score into a copy of the compiled-in spreadsheet
// template: a block of 51 rows per team with its players, its own events and
// its totals, and the period scores.
class ExcelFileExporter : public QObject {
    Q_OBJECT
public:
    ExcelFileExporter(MatchInfo* match, PlayerStatsInfoList* team1Stats,
                      PlayerStatsInfoList* team2Stats, EventInfoList* events);

    // True only when the whole workbook was written; on failure an existing
    // file of that name is left as it was.
    bool Export(const QString& fileName);

    static QString TemplatePath() { return QStringLiteral(":/xls/report.xlsx"); }
    // Players beyond this many have no row of their own.
    static const int PlayerRows = 39;

private:
    void WriteHeader(int row);
    bool WriteTeamStats(int firstRow, int teamId, PlayerStatsInfoList* list);
    // The columns from PTS to F of one row.
    void WriteLine(int row, const BoxScoreLine& line);
    bool WritePeriodScores(int row);
    void SetCell(int row, int column, const QString& text);
    void SetCell(int row, int column, int value);

    MatchInfo* match;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
    EventInfoList* events;
    QExcel* excel = nullptr; // only during Export
};

#endif
