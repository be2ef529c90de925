/*
 * Turns the player statistics of both teams into comma-separated text and writes it to a file. The
 * text is built completely in memory before the file is opened, so formatting and disk errors stay
 * apart. HeaderLine and PlayerLine each list the same 25 columns by hand, and nothing but their
 * matching order links a label to its value. Field does the quoting for names, numbers and labels.
 */
#include "print/textfileexporter.h"

#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/playerstatsinfolist.h"
#include "print/boxscoreline.h"

#include <QSaveFile>

TextFileExporter::TextFileExporter(MatchInfo* match, PlayerStatsInfoList* team1Stats,
                                   PlayerStatsInfoList* team2Stats, EventInfoList* events)
    : match(match), team1Stats(team1Stats), team2Stats(team2Stats), events(events) {}

bool TextFileExporter::Export(const QString& fileName) {
    // The line builders use these pointers without checking, so this test must stay ahead of
    // BuildLines. Unlike a file error, this failure shows no box.
    if (!match || !team1Stats || !team2Stats || !events) {
        return false;
    }
    // Collected as UTF-8 bytes, because the result of write() is compared with a byte count; a
    // character count would differ for a name with accents.
    QByteArray data;
    for (const QString& line : BuildLines()) {
        data += line.toUtf8();
        data += "\r\n";
    }

    // Written beside the target and renamed over it only when complete, so a
    // full disk or a pulled stick never leaves a cut-off report.
    QSaveFile file(fileName);
    // Unbuffered, so that write() itself reports a short write: a buffered
    // one is flushed inside commit(), which then still reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        MsgBox::ShowCritical(nullptr, tr("Error when open file."));
        return false;
    }
    if (file.write(data) != data.size()) {
        // Drops the temporary file's content and keeps it from being committed, so the target is
        // not replaced.
        file.cancelWriting();
        MsgBox::ShowCritical(nullptr, tr("Save failed."));
        return false;
    }
    // Only here does the new file take the target's place, so success cannot be reported earlier.
    if (!file.commit()) {
        MsgBox::ShowCritical(nullptr, tr("Save failed."));
        return false;
    }
    return true;
}

QStringList TextFileExporter::BuildLines() const {
    QStringList lines;
    const QString header = HeaderLine();
    lines.append(Field(match->GetTeam1Name()));
    lines.append(header);
    for (int i = 0; i < team1Stats->Count(); ++i) {
        lines.append(PlayerLine(match->GetTeam1Id(), team1Stats->At(i)));
    }
    // An empty entry becomes a bare CRLF in Export, which is the blank line between the teams.
    lines.append(QString());
    lines.append(Field(match->GetTeam2Name()));
    lines.append(header);
    for (int i = 0; i < team2Stats->Count(); ++i) {
        lines.append(PlayerLine(match->GetTeam2Id(), team2Stats->At(i)));
    }
    return lines;
}

QString TextFileExporter::HeaderLine() const {
    const QStringList labels = {
        tr("Name"),   tr("No"),      tr("Time"),    tr("PTS"),      tr("TwoFG"),
        tr("TwoFGA"), tr("%"),       tr("ThreeFG"), tr("ThreeFGA"), tr("%"),
        tr("FreeFG"), tr("FreeFGA"), tr("%"),       tr("OR"),       tr("DR"),
        tr("TR"),     tr("FB"),      tr("FBA"),     tr("BS"),       tr("AS"),
        tr("ST"),     tr("TO"),      tr("FR"),      tr("F"),        tr("+/-")};
    QStringList fields;
    for (const QString& label : labels) {
        // Labels are translated, and a translation may contain a comma, so they are quoted like
        // names.
        fields.append(Field(label));
    }
    return fields.join(QLatin1Char(','));
}

QString TextFileExporter::PlayerLine(int teamId, const PlayerStatsInfo& stats) const {
    const PlayerStatsInfo p = stats;
    const BoxScoreLine line = BoxScoreLine::FromPlayer(p);
    const auto n = [](int value) { return QString::number(value); };
    QStringList fields = {Field(p.GetPlayerName()), Field(p.GetPlayerNumber()),
                          p.GetOnCourtTimeText(), n(line.points)};
    // Adds made, attempts and percentage per group, nine fields in the order of the labels. With
    // the 4 before and the 12 after them this makes the 25 columns.
    for (const BoxScoreLine::Shots* shots : {&line.twoPoint, &line.threePoint, &line.freeThrow}) {
        fields << n(shots->made) << n(shots->attempts) << shots->PercentText();
    }
    fields << n(line.offensiveRebounds) << n(line.defensiveRebounds) << n(line.Rebounds())
           << n(line.fastBreaks) << n(line.fastBreakAttempts) << n(line.blocks) << n(line.assists)
           << n(line.steals) << n(line.turnovers) << n(line.foulsDrawn) << n(line.fouls)
           << events->GetPlusMinusText(teamId, p.GetPlayerId());
    return fields.join(QLatin1Char(','));
}

// Quotes only when needed: Lee stays as it is, while Lee, "Al" becomes "Lee, ""Al""". An empty
// text stays empty.
QString TextFileExporter::Field(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    bool needsQuotes = false;
    for (const QChar ch : text) {
        if (special.contains(ch)) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes) {
        return text;
    }
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added; the other way round the outer pair
    // would be doubled too.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
