// Random input into the score-system link, the way the network delivers it:
// the first byte chooses raw bytes for the frame parser, or the rest as the
// payload of a set-up or a command document. The controller stores what it
// makes of it in a real database with a match open.

#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/playerstatsinfolist.h"
#include "core/seasoninfo.h"
#include "core/settings.h"
#include "core/teaminfo.h"
#include "scorelink/vantor/vantorcommunicator.h"
#include "scorelink/vantor/vantorcontroller.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
struct World {
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> home;
    MatchInfo match;
    PlayerStatsInfoList team1;
    PlayerStatsInfoList team2;
    std::unique_ptr<EventInfoList> events;
    std::unique_ptr<VantorController> link;
    int matchId = -1;
    int runs = 0;

    World() {
        static int argc = 1;
        static char name[] = "fuzz_vantor";
        static char* argv[] = {name, nullptr};
        app.reset(new QCoreApplication(argc, argv));
        // Memory-backed when possible: every run commits.
        home.reset(new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_vantor_XXXXXX")));
        if (!home->isValid()) {
            home.reset(new QTemporaryDir);
        }
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home->path() + QStringLiteral("/.config")).toLocal8Bit());
        MsgBox::SetHook([](MsgBox::Kind, const QString&, QMessageBox::StandardButtons,
                           QMessageBox::StandardButton) { return QMessageBox::Ok; });
        Settings::Init();
        if (!Db::Initialize()) {
            std::fprintf(stderr, "fuzz_vantor: no database\n");
            std::abort();
        }
        QList<SeasonInfo> seasons;
        SeasonInfo::LoadAll(&seasons);
        QList<TeamInfo> teams;
        TeamInfo::LoadAll(seasons.value(0).GetSeasonId(), &teams);
        MatchInfo created;
        created.SetSeasonId(seasons.value(0).GetSeasonId());
        created.SetDate(QDate(2024, 1, 1));
        created.SetTeam1Id(teams.value(0).GetTeamId());
        created.SetTeam2Id(teams.value(1).GetTeamId());
        created.Insert();
        matchId = created.GetMatchId();
        Reset();
    }

    // A fresh log now and then keeps the runs fast and independent.
    void Reset() {
        link.reset();
        QSqlQuery query;
        query.exec(QStringLiteral("DELETE FROM event"));
        query.finish();
        MatchInfo::Load(matchId, &match);
        team1.Load(matchId, match.GetTeam1Id());
        team2.Load(matchId, match.GetTeam2Id());
        events.reset(new EventInfoList);
        // Port 1 on loopback: the connection attempts fail at once.
        link.reset(new VantorController(nullptr, nullptr, &match, &team1, &team2, events.get(), 1));
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size == 0) {
        return 0;
    }
    if (++world.runs % 200 == 0) {
        world.Reset();
    }
    VantorCommunicator* communicator = world.link->GetCommunicator();
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        communicator->Feed(rest);
        break;
    case 1:
        communicator->Feed(VantorCommunicator::BuildFrame(char(0x14), rest));
        break;
    default:
        communicator->Feed(VantorCommunicator::BuildFrame(char(0x12), rest));
        break;
    }
    if (communicator->BufferedBytes() > VantorCommunicator::MaxFrameLength + 6) {
        std::fprintf(stderr, "fuzz_vantor: receive buffer above its cap\n");
        std::abort();
    }
    if (world.events->Count() > 100000) {
        std::fprintf(stderr, "fuzz_vantor: runaway event count\n");
        std::abort();
    }
    return 0;
}
