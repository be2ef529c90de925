// Cost of the text report and the spreadsheet export of a 2,000-event match
// with two full teams, against the same exports of an empty match (no
// players, no events) measured in the same run.

#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"
#include "print/excelfileexporter.h"
#include "print/textfileexporter.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

namespace {
// Timed exports per measurement; the warm-up call in Run comes on top.
constexpr int kRounds = 20;
constexpr int kEvents = 2000;
constexpr int kPlayers = 15;

// The exporters get pointers to these members, so a Fixture must outlive every call of the export
// functions made for it.
struct Fixture {
    MatchInfo match;
    PlayerStatsInfoList team1;
    PlayerStatsInfoList team2;
    EventInfoList events;
};

// Stores the team first, because each player needs its id, and appends the new player ids in the
// order of their numbers. With zero players the team exists and ids stays empty.
int AddTeam(int seasonId, const QString& name, int players, QList<int>* ids) {
    TeamInfo team;
    team.SetSeasonId(seasonId);
    team.SetTeamName(name);
    team.SetCoach(QStringLiteral("Coach"));
    team.Insert();
    for (int i = 1; i <= players; ++i) {
        PlayerInfo player;
        player.SetTeamId(team.GetTeamId());
        player.SetPlayerName(QStringLiteral("%1 Player %2").arg(name).arg(i));
        player.SetPlayerNumber(QString::number(i));
        player.Insert();
        ids->append(player.GetPlayerId());
    }
    return team.GetTeamId();
}

// Stores two teams and a match, then fills the returned Fixture from the database. With zero
// players and events this gives the baseline match.
std::unique_ptr<Fixture> Build(int seasonId, int players, int events) {
    std::unique_ptr<Fixture> f(new Fixture);
    QList<int> ids1, ids2;
    const int team1 = AddTeam(seasonId, QStringLiteral("Home"), players, &ids1);
    const int team2 = AddTeam(seasonId, QStringLiteral("Away"), players, &ids2);
    MatchInfo match;
    match.SetSeasonId(seasonId);
    match.SetDate(QDate(2024, 5, 1));
    // Fits the events below, which are spread over periods 1 to 5.
    match.SetPeriod(5);
    match.SetTeam1Id(team1);
    match.SetTeam2Id(team2);
    match.SetTeam1Name(QStringLiteral("Home"));
    match.SetTeam2Name(QStringLiteral("Away"));
    match.Insert();
    MatchInfo::Load(match.GetMatchId(), &f->match);
    f->team1.Load(match.GetMatchId(), team1);
    f->team2.Load(match.GetMatchId(), team2);

    // A mix of substitutions, shots, free throws and the other actions.
    static const int kinds[][2] = {{EventInfo::Substitution, EventInfo::In},
                                   {EventInfo::Shot, EventInfo::TwoPointMade},
                                   {EventInfo::Shot, EventInfo::TwoPointMiss},
                                   {EventInfo::Shot, EventInfo::ThreePointMade},
                                   {EventInfo::FreeThrow, EventInfo::FreeThrowMade},
                                   {EventInfo::DefensiveRebound, 0},
                                   {EventInfo::OffensiveRebound, 0},
                                   {EventInfo::Assist, 0},
                                   {EventInfo::Steal, 0},
                                   {EventInfo::Turnover, 0},
                                   {EventInfo::DefensiveFoul, 0},
                                   {EventInfo::Substitution, EventInfo::Out}};
    const int kindCount = int(sizeof kinds / sizeof kinds[0]);
    // One transaction around the loop lets all events share a single commit instead of paying for
    // one each.
    Db::Transaction();
    for (int i = 0; i < events; ++i) {
        const bool home = i % 2 == 0;
        const QList<int>& ids = home ? ids1 : ids2;
        // Every seventh event has no player (-1), as do all events of a team without players.
        // Since a team gets every second event, i / 2 steps through its players one by one: event
        // 32 is a home event and 16 % 15 picks index 1, the second home player.
        const int player = (i % 7 == 0 || ids.isEmpty()) ? -1 : ids.at((i / 2) % ids.size());
        // The 12 kinds repeat in order. As 12 is even and the sides alternate, each kind stays
        // with one side: the In substitutions fall to the home team, the Out ones to the away
        // team.
        const int* kind = kinds[i % kindCount];
        // Multiplying before the integer division spreads the events evenly: of 2,000, events 0 to
        // 399 fall in period 1 and event 1999 gives 1 + 9995 / 2000 = 5. The division is reached
        // only inside the loop, so zero events cannot divide by zero.
        f->events.AppendEvent(match.GetMatchId(), 1 + i * 5 / events, 6000 - i % 6000,
                              home ? team1 : team2, player, kind[0], kind[1], 0, 0, 0);
    }
    Db::Commit();
    return f;
}

// Returns the mean time of one export in milliseconds, or -1 as soon as a timed export fails. A
// total of 500,000,000 ns over 20 rounds gives 25 ms.
double Run(const std::function<bool()>& pExport) {
    pExport(); // warm-up: resources, translations, first file
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        if (!pExport()) {
            std::printf("export failed\n");
            return -1;
        }
    }
    return double(timer.nsecsElapsed()) / kRounds / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    // Set before the application and the database start, so that paths derived from these
    // variables lead into the temporary directory, which is removed on exit.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    // A platform chosen by the caller is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (!Db::Initialize()) {
        std::printf("cannot build the database\n");
        return 1;
    }
    QList<SeasonInfo> seasons;
    SeasonInfo::LoadAll(&seasons);
    // Both matches go into the first season. On an empty list value(0) gives a default SeasonInfo
    // instead of failing.
    const int seasonId = seasons.value(0).GetSeasonId();

    // Both matches are stored before anything is timed, so the empty and the full export run
    // against the same database contents.
    std::unique_ptr<Fixture> empty = Build(seasonId, 0, 0);
    std::unique_ptr<Fixture> full = Build(seasonId, kPlayers, kEvents);
    std::printf("%d rounds each; full match: %d events, %d + %d players\n", kRounds,
                full->events.Count(), full->team1.Count(), full->team2.Count());

    const QString text = home.filePath(QStringLiteral("report.txt"));
    const QString book = home.filePath(QStringLiteral("report.xlsx"));
    // Binds a Fixture into a function without parameters, as Run expects. Each call constructs its
    // own exporter, so that cost is part of the measured time.
    auto textOf = [&text](Fixture* f) {
        return [f, &text] {
            TextFileExporter exporter(&f->match, &f->team1, &f->team2, &f->events);
            return exporter.Export(text);
        };
    };
    auto bookOf = [&book](Fixture* f) {
        return [f, &book] {
            ExcelFileExporter exporter(&f->match, &f->team1, &f->team2, &f->events);
            return exporter.Export(book);
        };
    };
    const double textEmpty = Run(textOf(empty.get()));
    const double textFull = Run(textOf(full.get()));
    // Both runs write to the same path, so the size belongs to the full match only because that
    // one was exported last. The spreadsheet below follows the same order.
    const qint64 textSize = QFileInfo(text).size();
    const double bookEmpty = Run(bookOf(empty.get()));
    const double bookFull = Run(bookOf(full.get()));
    const qint64 bookSize = QFileInfo(book).size();
    std::printf("%-18s %9s %9s %7s %9s\n", "export", "empty ms", "full ms", "ratio", "bytes");
    std::printf("%-18s %9.2f %9.2f %7.2f %9lld\n", "text report", textEmpty, textFull,
                textFull / textEmpty, static_cast<long long>(textSize));
    std::printf("%-18s %9.2f %9.2f %7.2f %9lld\n", "spreadsheet", bookEmpty, bookFull,
                bookFull / bookEmpty, static_cast<long long>(bookSize));
    return 0;
}
