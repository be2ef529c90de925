// Random input into the score-system link, the way the network delivers it:
// the first byte chooses raw bytes for the frame parser, or the rest as the
// payload of a set-up or a command document. The controller stores what it
// makes of it in a real database with a match open; each input starts from
// the same database and a fresh link.

#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/matchscorer.h"
#include "core/msgbox.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/settings.h"
#include "core/teaminfo.h"
#include "scorelink/vantor/vantorcommunicator.h"
#include "scorelink/vantor/vantorcontroller.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>

namespace {
sqlite3* Handle() {
    const QVariant handle = QSqlDatabase::database().driver()->handle();
    return *static_cast<sqlite3* const*>(handle.data());
}

// Copies every page of one database onto another.
bool CopyDatabase(sqlite3* pFrom, sqlite3* pTo) {
    sqlite3_backup* backup = sqlite3_backup_init(pTo, "main", pFrom, "main");
    if (!backup) {
        return false;
    }
    sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup) == SQLITE_OK;
}

struct World {
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> home;
    // The database as it was before the first input, put back before each.
    sqlite3* pristine = nullptr;
    int matchId = -1;
    MatchInfo match;
    std::unique_ptr<PlayerStatsInfoList> team1;
    std::unique_ptr<PlayerStatsInfoList> team2;
    std::unique_ptr<EventInfoList> events;
    RuleInfo rule;
    // Applies the events as the main window does, so that every rule of the
    // link meets the figures the events before it made.
    std::unique_ptr<MatchScorer> scorer;
    std::unique_ptr<VantorController> link;
    // Whether the last input may have left anything behind: a document
    // reached the link, bytes wait in it, or the database changed.
    bool dirty = true;
    int signalled = 0;
    qint64 changesAfterReset = 0;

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
        RuleInfo::Load(seasons.value(0).GetRuleId(), &rule);
        // The players' rows of the match exist before the copy is taken.
        PlayerStatsInfoList rows;
        rows.Load(matchId, created.GetTeam1Id());
        rows.Load(matchId, created.GetTeam2Id());
        if (sqlite3_open(":memory:", &pristine) != SQLITE_OK || !CopyDatabase(Handle(), pristine)) {
            std::fprintf(stderr, "fuzz_vantor: no copy of the database\n");
            std::abort();
        }
    }

    // Every input meets the same match: the database as it was, fresh
    // records and lists, a fresh link with empty buffers. Nothing one input
    // leaves behind reaches the next.
    void Reset() {
        if (!dirty) {
            return;
        }
        dirty = false;
        link.reset();
        scorer.reset();
        events.reset();
        team1.reset();
        team2.reset();
        if (!CopyDatabase(pristine, Handle())) {
            std::fprintf(stderr, "fuzz_vantor: database not put back\n");
            std::abort();
        }
        MatchInfo::Load(matchId, &match);
        team1.reset(new PlayerStatsInfoList);
        team2.reset(new PlayerStatsInfoList);
        team1->Load(matchId, match.GetTeam1Id());
        team2->Load(matchId, match.GetTeam2Id());
        events.reset(new EventInfoList);
        scorer.reset(new MatchScorer(&match, &rule, team1.get(), team2.get()));
        scorer->SetEventLog(events.get());
        EventInfoList* log = events.get();
        MatchScorer* apply = scorer.get();
        QObject::connect(log, &EventInfoList::OnEventAppended, apply, [log, apply](int pIndex) {
            const EventInfo event = log->At(pIndex);
            apply->ApplyEvent(event, 1);
            apply->ApplyLineupEvent(event);
        });
        QObject::connect(log, &EventInfoList::OnEventModified, apply,
                         [log, apply](int pIndex, const EventInfo& pOld) {
                             apply->ApplyEvent(pOld, -1);
                             apply->ApplyEvent(log->At(pIndex), 1);
                         });
        QObject::connect(log, &EventInfoList::OnEventRemoved, apply,
                         [apply](int, const EventInfo& pOld) {
                             apply->ApplyEvent(pOld, -1);
                             apply->StepBackPeriod(pOld);
                         });
        // Port 1 on loopback: the connection attempts fail at once.
        link.reset(new VantorController(nullptr, nullptr, &match, team1.get(), team2.get(),
                                        events.get(), 1));
        VantorCommunicator* communicator = link->GetCommunicator();
        const auto count = [this] { ++signalled; };
        QObject::connect(communicator, &VantorCommunicator::OnOpenMatch, count);
        QObject::connect(communicator, &VantorCommunicator::OnOpenScoreboard, count);
        QObject::connect(communicator, &VantorCommunicator::OnProcessCommand, count);
        QObject::connect(communicator, &VantorCommunicator::OnCloseMatch, count);
        signalled = 0;
        changesAfterReset = sqlite3_total_changes64(Handle());
    }

    // Most inputs are frames of nothing: those leave everything as it was
    // and need no reset, which keeps the runs fast.
    void NoteWhatWasLeft() {
        VantorCommunicator* communicator = link->GetCommunicator();
        dirty = signalled > 0 || communicator->BufferedBytes() > 0 ||
                communicator->QueuedFrames() > 0 ||
                sqlite3_total_changes64(Handle()) != changesAfterReset;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size == 0) {
        return 0;
    }
    world.Reset();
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
    world.NoteWhatWasLeft();
    return 0;
}
