// Renders the event list and the player statistics tables in fixed states to
// PNG files:
//   render_wtables OUTPUT_FOLDER
// The event list holds one event of most kinds, team events and player
// events of both teams; the statistics tables show both teams with the
// players on court carrying figures; the editor shows one of them.

#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/teaminfo.h"
#include "live/eventwidget.h"
#include "live/playerstatseditdialog.h"
#include "live/playerstatswidget.h"
#include "rendertool.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QSqlDatabase>
#include <QStyleFactory>
#include <QTreeWidget>
#include <cstdio>

namespace {
using RenderTool::Save;

// The id is read only after Insert has succeeded; a failed insert gives -1 instead.
int AddTeam(const QString& name) {
    TeamInfo team;
    team.SetSeasonId(1);
    team.SetTeamName(name);
    return team.Insert() ? team.GetTeamId() : -1;
}

// Both lists are read by the same index, so names needs at least as many entries as numbers. A
// failed insert still adds -1, which keeps each id at the position of its number: main relies on
// this when it writes lions[2] for number 7.
QList<int> AddPlayers(int teamId, const QStringList& numbers, const QStringList& names) {
    QList<int> ids;
    for (int i = 0; i < numbers.size(); ++i) {
        PlayerInfo player;
        player.SetTeamId(teamId);
        player.SetPlayerNumber(numbers.at(i));
        player.SetPlayerName(names.at(i));
        ids << (player.Insert() ? player.GetPlayerId() : -1);
    }
    return ids;
}

// Puts the first five players on court with some figures.
void Play(PlayerStatsInfoList* list, int seed) {
    for (int i = 0; i < list->Count(); ++i) {
        // The changes are made to this local object, so they count only once SetPlayerStats hands
        // it back under the player's id.
        PlayerStatsInfo p = list->At(i);
        const bool onCourt = i < 5;
        p.SetIsOnCourt(onCourt);
        if (onCourt) {
            // The remainders keep each figure small and vary it from row to row without random
            // numbers, so repeated runs give the same pictures. With seed 1, row 0 gets 1 % 6 = 1
            // two-pointer made and row 3 gets 10 % 6 = 4.
            p.SetTwoPointMade((i * 3 + seed) % 6);
            p.SetTwoPointMiss((i + seed) % 4);
            p.SetThreePointMade((i + seed) % 3);
            p.SetFreeThrowMade((i * 2 + seed) % 5);
            p.SetAssist((i * 5 + seed) % 7);
            p.SetDefensiveRebound((i * 2 + seed) % 8);
            p.SetOffensiveRebound((i + seed) % 3);
            p.SetDefensiveFoul((i + seed) % 4);
            // Unlike the other figures this one grows steadily: seed 1 gives 4850 for row 0 and
            // 7298 for row 4.
            p.SetOnCourtTime(4800 + i * 612 + seed * 50);
        }
        // Bench players are written back too, so that their cleared on-court flag is stored.
        list->SetPlayerStats(p.GetPlayerId(), p);
    }
}
} // namespace

int main(int argc, char** argv) {
    // This has to happen before QApplication is built, as the platform plugin is chosen there. A
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    RenderTool::SetLook();
    // Checked after QApplication is built, since its constructor removes the options Qt itself
    // understands from argc and argv. Wrong usage exits with 2, later failures with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_wtables OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        return 1;
    }

    // A database of its own, never the user's.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // SQLite keeps such a database only while the connection is open, so the tables have to be
    // created on every run.
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open() || !TeamInfo::CreateTable() || !PlayerInfo::CreateTable() ||
        !MatchInfo::CreateTable() || !EventInfo::CreateTable() || !PlayerStatsInfo::CreateTable()) {
        std::fprintf(stderr, "render_wtables: no database\n");
        return 1;
    }
    const int team1 = AddTeam(QStringLiteral("Harbour Lions"));
    // The tags here and in one player's name reveal whether a view draws names as plain text or
    // interprets them as markup.
    const int team2 = AddTeam(QStringLiteral("<b>Valley</b> Tigers"));
    const QList<int> lions = AddPlayers(team1, {"4", "5", "7", "9", "10", "12", "15", "23"},
                                        {"Li Wei", "Chen Hao", "Sam Okafor", "Zhang Lei",
                                         "Marco Rossi", "Wang Jun", "Liu Yang", "Ben Carter"});
    const QList<int> tigers = AddPlayers(team2, {"3", "6", "8", "11", "14", "21", "33"},
                                         {"Ivan Petrov", "Zhao Ming", "<i>Tom</i> Hill",
                                          "Sun Qiang", "Ali Demir", "Huang Bo", "Yuki Sato"});

    MatchInfo match;
    match.SetSeasonId(1);
    match.SetDate(QDate(2024, 5, 1));
    match.SetTeam1Id(team1);
    match.SetTeam2Id(team2);
    match.SetTeam1Name(QStringLiteral("Harbour Lions"));
    match.SetTeam2Name(QStringLiteral("<b>Valley</b> Tigers"));
    PlayerStatsInfoList stats1;
    PlayerStatsInfoList stats2;
    // The order matters: the match must be inserted before its id is used to load the two lists.
    if (!match.Insert() || !stats1.Load(match.GetMatchId(), team1) ||
        !stats2.Load(match.GetMatchId(), team2)) {
        std::fprintf(stderr, "render_wtables: no match\n");
        return 1;
    }
    Play(&stats1, 1);
    Play(&stats2, 2);

    EventInfoList events;
    const int m = match.GetMatchId();
    // An id of -1 stands for no team or no player: period events pass it for both, the timeout and
    // the manual score only for the player.
    events.AppendEvent(m, 1, 0, -1, -1, EventInfo::StartPeriod, 0, 0, 0, 0);
    events.AppendEvent(m, 1, 0, team1, lions[0], EventInfo::Substitution, EventInfo::InStarter, 0,
                       0, 0);
    // Only the shots fill the last three arguments, the shot court and the position on it; the
    // other events pass zeros.
    events.AppendEvent(m, 1, 215, team1, lions[2], EventInfo::Shot, EventInfo::TwoPointMade, 1, 300,
                       700);
    events.AppendEvent(m, 1, 215, team1, lions[4], EventInfo::Assist, 0, 0, 0, 0);
    events.AppendEvent(m, 1, 431, team2, tigers[2], EventInfo::Shot, EventInfo::ThreePointMiss, 2,
                       900, 200);
    events.AppendEvent(m, 1, 437, team1, lions[3], EventInfo::DefensiveRebound, 0, 0, 0, 0);
    events.AppendEvent(m, 1, 1205, team2, tigers[1], EventInfo::DefensiveFoul, 0, 0, 0, 0);
    events.AppendEvent(m, 1, 1205, team1, lions[2], EventInfo::FreeThrow, EventInfo::FreeThrowMade,
                       0, 0, 0);
    events.AppendEvent(m, 1, 1205, team1, lions[2], EventInfo::FreeThrow,
                       EventInfo::FreeThrowViolation, 0, 0, 0);
    events.AppendEvent(m, 1, 2650, team2, -1, EventInfo::Timeout, EventInfo::Full, 0, 0, 0);
    events.AppendEvent(m, 1, 3012, team2, tigers[4], EventInfo::FastBreak, EventInfo::Success, 0, 0,
                       0);
    events.AppendEvent(m, 1, 3390, team1, lions[1], EventInfo::Turnover, 0, 0, 0, 0);
    events.AppendEvent(m, 1, 4120, team2, -1, EventInfo::ManualScore, EventInfo::PlusTwo, 0, 0, 0);
    events.AppendEvent(m, 1, 6000, -1, -1, EventInfo::EndPeriod, 0, 0, 0, 0);

    bool ok = true;
    {
        EventWidget list(nullptr, &events, &match, &stats1, &stats2);
        list.resize(640, 340);
        for (int c = 0; c < 6; ++c) {
            list.GetEventTree()->resizeColumnToContents(c);
        }
        list.show();
        // Save stands before && so that it runs even after an earlier failure; the remaining
        // pictures are still written and ok stays false.
        ok = Save(&list, out.filePath(QStringLiteral("eventlist.png"))) && ok;

        // The result drop-down of the first free throw, opened in place.
        QTreeWidget* tree = list.GetEventTree();
        // Rows count from zero, so 7 is the eighth event appended above. Adding or removing an
        // event before the free throw means changing this index.
        tree->setCurrentItem(tree->topLevelItem(7));
        tree->editItem(tree->topLevelItem(7), 5);
        ok = Save(&list, out.filePath(QStringLiteral("eventlist_editing.png"))) && ok;
        tree->closePersistentEditor(tree->topLevelItem(7), 5);
    }
    {
        PlayerStatsWidget team1Table(nullptr, &stats1);
        // The width the widget chose for itself is kept and only the height is fixed.
        team1Table.resize(team1Table.width(), 230);
        team1Table.show();
        ok = Save(&team1Table, out.filePath(QStringLiteral("playerstats_team1.png"))) && ok;
        PlayerStatsWidget team2Table(nullptr, &stats2);
        team2Table.resize(team2Table.width(), 230);
        team2Table.show();
        ok = Save(&team2Table, out.filePath(QStringLiteral("playerstats_team2.png"))) && ok;
    }
    {
        PlayerStatsEditDialog dialog(nullptr);
        // Index 2 lies within the five players on court, so the editor has figures to show. Seed 2
        // gives this row 8 % 6 = 2 two-pointers made, 12 % 7 = 5 assists and a time of 4800 + 1224
        // + 100 = 6124.
        dialog.SetPlayerStats(stats2.At(2));
        // Opened with show because exec would wait for someone to close the dialog.
        dialog.show();
        ok = Save(&dialog, out.filePath(QStringLiteral("playerstats_editor.png"))) && ok;
    }
    return ok ? 0 : 1;
}
