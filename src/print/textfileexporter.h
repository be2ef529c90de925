#ifndef QUORRAL_TEXTFILEEXPORTER_H
#define QUORRAL_TEXTFILEEXPORTER_H

#include <QObject>
#include <QString>
#include <QStringList>

class EventInfoList;
class MatchInfo;
class PlayerStatsInfo;
class PlayerStatsInfoList;

// Writes one match's player statistics as a comma-separated text file (UTF-8
// without byte-order mark, CRLF after every line): per team its name, the
// header line and one line per player in list order, the teams separated by
// an empty line.
class TextFileExporter : public QObject {
    Q_OBJECT
public:
    TextFileExporter(MatchInfo* match, PlayerStatsInfoList* team1Stats,
                     PlayerStatsInfoList* team2Stats, EventInfoList* events);

    // True when the whole file was written. A file that cannot be opened or
    // written is reported in a box; an existing file then stays as it was.
    bool Export(const QString& fileName);

    // The field as it is, or quoted when it holds a comma, a quote or a line
    // break, so that a reader still finds 25 fields.
    static QString Field(const QString& text);

private:
    QStringList BuildLines() const;
    QString HeaderLine() const;
    QString PlayerLine(int teamId, const PlayerStatsInfo& p) const;

    MatchInfo* match;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
    EventInfoList* events;
};

#endif
