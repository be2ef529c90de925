// Start-up on a large database, as the program runs it up to its first
// screen (application, style, settings, instance lock, database, start
// dialog), for timing as a whole process with and without the check of the
// database's pages:
//
//   bench_startup --prepare HOME [EVENTS [MATCHES]]
//       builds HOME's database: the sample season with MATCHES matches
//       (default 1) of EVENTS events each (default 10,000)
//   bench_startup HOME [--no-page-check]
//       starts on HOME's database and ends; prints nothing on success
//
// Pair the two start-ups with a benchmark tool that runs each as a process.

#include "app/application.h"
#include "app/instancelock.h"
#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/seasoninfo.h"
#include "core/settings.h"
#include "core/teaminfo.h"
#include "live/matchcontroller.h"
#include "setup/openmatchdialog.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

namespace {
int Prepare(int pEvents, int pMatches) {
    if (!Db::Initialize()) {
        std::printf("cannot build the database: %s\n", qPrintable(Db::LastError()));
        return 1;
    }
    QList<SeasonInfo> seasons;
    SeasonInfo::LoadAll(&seasons);
    QList<TeamInfo> teams;
    // value(0) gives a default SeasonInfo if there is no season, so an empty list does not crash
    // here; the team count is checked next.
    TeamInfo::LoadAll(seasons.value(0).GetSeasonId(), &teams);
    if (teams.size() < 2) {
        std::printf("no sample teams\n");
        return 1;
    }
    QList<PlayerInfo> players[2];
    for (int side = 0; side < 2; ++side) {
        PlayerInfo::LoadAll(teams.at(side).GetTeamId(), &players[side]);
    }
    // What a recorded game holds: shots with places, free throws, the other
    // actions, substitutions and periods.
    static const int kinds[][2] = {{EventInfo::Shot, EventInfo::TwoPointMade},
                                   {EventInfo::Shot, EventInfo::TwoPointMiss},
                                   {EventInfo::Shot, EventInfo::ThreePointMiss},
                                   {EventInfo::FreeThrow, EventInfo::FreeThrowMade},
                                   {EventInfo::DefensiveRebound, 0},
                                   {EventInfo::Assist, 0},
                                   {EventInfo::DefensiveFoul, 0},
                                   {EventInfo::Substitution, EventInfo::In},
                                   {EventInfo::Steal, 0},
                                   {EventInfo::Substitution, EventInfo::Out}};
    const int kindCount = int(sizeof kinds / sizeof kinds[0]);
    for (int m = 0; m < pMatches; ++m) {
        MatchInfo match;
        match.SetSeasonId(seasons.value(0).GetSeasonId());
        // The matches lie one day apart, so no two share a date.
        match.SetDate(QDate(2024, 5, 1).addDays(m));
        match.SetPeriod(4);
        match.SetTeam1Id(teams.at(0).GetTeamId());
        match.SetTeam2Id(teams.at(1).GetTeamId());
        match.SetTeam1Name(teams.at(0).GetTeamName());
        match.SetTeam2Name(teams.at(1).GetTeamName());
        if (!match.Insert()) {
            return 1;
        }
        // Comes after Insert, because the lists are loaded by the id of the stored match.
        PlayerStatsInfoList stats[2];
        stats[0].Load(match.GetMatchId(), teams.at(0).GetTeamId());
        stats[1].Load(match.GetMatchId(), teams.at(1).GetTeamId());
        EventInfoList events;
        // One transaction per match, so its events share a single commit.
        Db::Transaction();
        for (int i = 0; i < pEvents; ++i) {
            // The sides alternate while the ten kinds repeat. As ten is even, side 0 gets only the
            // kinds at even places, such as made two-pointers and steals, and side 1 those at odd
            // places, such as free throws and both substitutions.
            const int side = i % 2;
            const QList<PlayerInfo>& list = players[side];
            const int* kind = kinds[i % kindCount];
            const bool shot = kind[0] == EventInfo::Shot;
            // Of 10,000 events, number 2500 is the first of period 2. The player index uses i / 2
            // because each side gets every second event; with i itself, a team of 12 would use
            // only half its players. qMax avoids a remainder by 0 for an empty team, and value()
            // then gives a default player. With no events the loop does not run, so nothing is
            // divided by zero.
            events.AppendEvent(match.GetMatchId(), 1 + i * 4 / pEvents, 6000 - i % 6000,
                               teams.at(side).GetTeamId(),
                               list.value((i / 2) % qMax(1, int(list.size()))).GetPlayerId(),
                               kind[0], kind[1], shot ? side + 1 : 0, shot ? 100 + i % 1200 : 0,
                               shot ? 100 + i % 1300 : 0);
        }
        if (!Db::Commit()) {
            std::printf("cannot store the events\n");
            return 1;
        }
    }
    // Asked while the connection is still open; Finalize below ends that.
    QSqlQuery size;
    size.exec(QStringLiteral("PRAGMA page_count"));
    size.next();
    std::printf("%d match(es) of %d events, %d pages\n", pMatches, pEvents, size.value(0).toInt());
    Db::Finalize();
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: bench_startup --prepare HOME [EVENTS [MATCHES]] | HOME "
                    "[--no-page-check]\n");
        return 2;
    }
    const bool prepare = std::strcmp(argv[1], "--prepare") == 0;
    // With --prepare alone, argv[2] is the null pointer that ends argv, which the next check
    // catches.
    const char* home = argv[prepare ? 2 : 1];
    if (!home) {
        return 2;
    }
    // Set before Application is constructed, so that everything looked up from here on finds the
    // given home.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", QByteArray(home) + "/.config");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The flag counts only as the second argument, right after HOME.
    const bool checkPages = !(argc > 2 && std::strcmp(argv[2], "--no-page-check") == 0);
    // Qt is told of the program name only, so it does not interpret this tool's own arguments.
    // QApplication keeps a reference to the count, which therefore has to live as long as app.
    int appArgc = 1;
    Application app(appArgc, argv);
    if (prepare) {
        // Leaves before the style, the lock and the settings, which only the timed start needs.
        // atoi turns text that is no number into 0.
        return Prepare(argc > 3 ? std::atoi(argv[3]) : 10000, argc > 4 ? std::atoi(argv[4]) : 1);
    }

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstanceLock lock;
    Settings::Init();
    if (lock.Acquire() != InstanceLock::Acquired) {
        std::printf("%s\n", qPrintable(lock.ErrorText()));
        return 1;
    }
    // Has to come before Initialize, the step whose page check it switches.
    Db::SetPageCheck(checkPages);
    // A backup path means that the database on disk was set aside. That counts as a failure, or
    // the timing would be of another database than the prepared one.
    if (!Db::Initialize() || !Db::LastBackupPath().isEmpty()) {
        std::printf("the database was not kept: %s\n", qPrintable(Db::LastError()));
        return 1;
    }
    {
        // The inner block destroys the dialog first, then the controller it points to, and both
        // before the database is closed.
        MatchController controller;
        OpenMatchDialog dialog(&controller);
        dialog.show();
        // Handles the events that showing the dialog has queued; there is no event loop here that
        // would do it later.
        QApplication::processEvents();
    }
    Db::Finalize();
    Settings::Destroy();
    return 0;
}
