// Renders the entry buttons in fixed states to PNG files:
//   render_wbuttons OUTPUT_FOLDER
// The action panel, both teams' score-correction rows, the player rows with
// players on court and one waiting for a substitution, the team buttons in
// both orientations, and the free-throw panel with its first row used.

#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/teaminfo.h"
#include "live/actionbuttonwidget.h"
#include "live/freethrowwidget.h"
#include "live/playersbuttonwidget.h"
#include "live/teambuttonwidget.h"
#include "live/teamscoreeditwidget.h"
#include "rendertool.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QSqlDatabase>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <cstdio>

namespace {
struct Player {
    const char* number;
    const char* name;
};

const Player Team1[] = {{"4", "Wang Lei"}, {"12", "Zhang Wei"}, {"7", "Li Ming"},
                        {"9", "Chen Bo"},  {"15", "Zhao Yu"},   {"21", "Liu Yang"},
                        {"5", "Sun Hao"},  {"33", "Zhou Jie"}};
const Player Team2[] = {{"1", "Ma Long"}, {"8", "Hu Tao"},  {"10", "Guo Feng"},
                        {"6", "Lin Fan"}, {"14", "He Xin"}, {"3", "Luo Bin"}};

using RenderTool::Save;

// Stores a team with its players; returns the team's id or -1.
int StoreTeam(const QString& name, const Player* players, int count) {
    TeamInfo team;
    team.SetTeamName(name);
    if (!team.Insert())
        return -1;
    for (int i = 0; i < count; ++i) {
        PlayerInfo player;
        player.SetTeamId(team.GetTeamId());
        player.SetPlayerNumber(QString::fromUtf8(players[i].number));
        player.SetPlayerName(QString::fromUtf8(players[i].name));
        if (!player.Insert())
            return -1;
    }
    return team.GetTeamId();
}

QList<PlayerStatsInfo> OnCourt(const PlayerStatsInfoList& list, const QStringList& numbers) {
    QList<PlayerStatsInfo> onCourt;
    for (const QString& number : numbers) {
        PlayerStatsInfo player;
        if (list.FindByNumber(number, &player))
            onCourt.append(player);
    }
    return onCourt;
}

int IdOf(const PlayerStatsInfoList& list, const QString& number) {
    PlayerStatsInfo player;
    return list.FindByNumber(number, &player) ? player.GetPlayerId() : -1;
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RenderTool::SetLook();
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_wbuttons OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;

    // The players live in a database of their own, never the user's.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open() || !TeamInfo::CreateTable() || !PlayerInfo::CreateTable() ||
        !PlayerStatsInfo::CreateTable()) {
        std::fprintf(stderr, "render_wbuttons: no database\n");
        return 1;
    }
    const int team1 = StoreTeam(QStringLiteral("Harbour"), Team1, int(std::size(Team1)));
    // A name with a character outside the Basic Multilingual Plane.
    const int team2 = StoreTeam(QString::fromUtf8("𠮷祥龙"), Team2, int(std::size(Team2)));
    PlayerStatsInfoList list1, list2;
    if (team1 < 0 || team2 < 0 || !list1.Load(1, team1) || !list2.Load(1, team2)) {
        std::fprintf(stderr, "render_wbuttons: no players\n");
        return 1;
    }
    bool ok = true;

    ActionButtonWidget actions(nullptr);
    actions.resize(384, 364);
    ok &= Save(&actions, out.filePath(QStringLiteral("actions.png")));

    {
        // Sides not swapped: team 1's row reads +3 +2 +1 -1 at the right end,
        // team 2's -1 +1 +2 +3 at the left end.
        QWidget panel;
        auto* layout = new QVBoxLayout(&panel);
        auto* row1 = new TeamScoreEditWidget(&panel);
        auto* row2 = new TeamScoreEditWidget(&panel);
        row1->SetMirrored(false);
        row2->SetMirrored(true);
        layout->addWidget(Caption(QStringLiteral("team 1 (not mirrored)"), &panel));
        layout->addWidget(row1);
        layout->addWidget(Caption(QStringLiteral("team 2 (mirrored)"), &panel));
        layout->addWidget(row2);
        panel.resize(505, 120);
        ok &= Save(&panel, out.filePath(QStringLiteral("score_edit.png")));
    }

    const QList<PlayerStatsInfo> onCourt1 = OnCourt(list1, {"4", "7", "9", "12", "15"});
    const QList<PlayerStatsInfo> onCourt2 = OnCourt(list2, {"1", "8", "10"});
    {
        // Team 1: five on court, bench player 21 waiting to come in.
        // Team 2: three on court, number 8 waiting to go out.
        QWidget panel;
        auto* layout = new QVBoxLayout(&panel);
        auto* row1 = new PlayersButtonWidget(&panel, team1, &list1);
        auto* row2 = new PlayersButtonWidget(&panel, team2, &list2);
        row1->UpdateOnCourtPlayers(onCourt1);
        row2->UpdateOnCourtPlayers(onCourt2);
        row1->SetSelectedPlayer(IdOf(list1, QStringLiteral("21")));
        row2->SetSelectedPlayer(IdOf(list2, QStringLiteral("8")));
        layout->addWidget(Caption(QStringLiteral("team 1: 5 on court, 21 pending"), &panel));
        layout->addWidget(row1);
        layout->addWidget(Caption(QStringLiteral("team 2: 3 on court, 8 pending"), &panel));
        layout->addWidget(row2);
        panel.resize(420, 130);
        ok &= Save(&panel, out.filePath(QStringLiteral("player_rows.png")));
    }

    {
        // Team 1 with its full lineup, team button left; team 2 with three of
        // five, mirrored.
        QWidget panel;
        auto* layout = new QHBoxLayout(&panel);
        auto* buttons1 = new TeamButtonWidget(&panel, team1, 5, &onCourt1);
        auto* buttons2 = new TeamButtonWidget(&panel, team2, 5, &onCourt2);
        buttons1->SetTeamName(QStringLiteral("Harbour"));
        buttons2->SetTeamName(QString::fromUtf8("𠮷祥龙"));
        buttons1->SetMirrored(false);
        buttons2->SetMirrored(true);
        buttons1->UpdatePlayers();
        buttons2->UpdatePlayers();
        layout->addWidget(buttons1);
        layout->addWidget(buttons2);
        panel.resize(420, 260);
        ok &= Save(&panel, out.filePath(QStringLiteral("team_buttons.png")));
    }

    {
        FreeThrowWidget freeThrow(nullptr);
        freeThrow.SetPlayer(IdOf(list1, QStringLiteral("12")), team1, 1);
        freeThrow.resize(266, 224);
        freeThrow.show();
        freeThrow.btn_1st_made->click();
        ok &= Save(&freeThrow, out.filePath(QStringLiteral("freethrow.png")));
        freeThrow.resize(373, 400);
        ok &= Save(&freeThrow, out.filePath(QStringLiteral("freethrow_court_size.png")));
    }
    return ok ? 0 : 1;
}
