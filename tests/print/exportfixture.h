#ifndef QUORRAL_EXPORTFIXTURE_H
#define QUORRAL_EXPORTFIXTURE_H

// A fresh database with a season of its own, two teams with the players the
// test names (in that order), one match between them, and the match's objects
// loaded as the main window and the start dialog hold them.

#include "filesizelimit.h"
#include "quorraltest.h"

#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <memory>

namespace ExportFixture {

// Shared with the other areas' tests.
using ::FileSizeLimit;

struct Player {
    QString name;
    QString number;
};

struct Team {
    QString name;
    QString coach;
    QList<Player> players;
};

struct Match {
    int seasonId = -1;
    int ruleId = -1;
    int team1Id = -1;
    int team2Id = -1;
    int matchId = -1;
    QList<int> players1; // ids in the order given
    QList<int> players2;
    MatchInfo match;
    PlayerStatsInfoList team1;
    PlayerStatsInfoList team2;
    EventInfoList events;

    bool Reload() { return MatchInfo::Load(matchId, &match); }
    // Sets one player's counters in memory, as the main window would.
    void Stats(int team, int index, const std::function<void(PlayerStatsInfo&)>& change) {
        PlayerStatsInfoList& list = team == 1 ? team1 : team2;
        PlayerStatsInfo stats = list.At(index);
        change(stats);
        list.SetPlayerStats(stats.GetPlayerId(), stats);
    }
    // Appends one event of a team (player index -1: the team itself).
    void Event(int team, int player, int type, int result, int period = 1) {
        const int teamId = team == 1 ? team1Id : team2Id;
        const int playerId = player < 0 ? -1 : (team == 1 ? players1 : players2).at(player);
        events.AppendEvent(matchId, period, 6000, teamId, playerId, type, result, 0, 0, 0);
    }
};

// Every counter of a player's row set to its own value (the points come to
// 1 + 10 + 6 + 4 - 1 = 20).
inline void SetEveryCounter(PlayerStatsInfo& p) {
    p.SetOnePointMade(1);
    p.SetTwoPointMiss(2);
    p.SetTwoPointBlocked(1);
    p.SetTwoPointMade(5);
    p.SetThreePointMiss(3);
    p.SetThreePointBlocked(1);
    p.SetThreePointMade(2);
    p.SetFreeThrowMiss(1);
    p.SetFreeThrowViolation(1);
    p.SetFreeThrowMade(4);
    p.SetCancelPoint(1);
    p.SetDefensiveRebound(6);
    p.SetOffensiveRebound(3);
    p.SetFastBreakSuccess(2);
    p.SetFastBreakFailed(1);
    p.SetDefensiveFoul(2);
    p.SetOffensiveFoul(1);
    p.SetTechnicalFoul(1);
    p.SetFoulsDrawn(3);
    p.SetAssist(7);
    p.SetTurnover(2);
    p.SetBlock(1);
    p.SetSteal(4);
    p.SetOnCourtTime(12345);
}

inline int AddTeam(int seasonId, const Team& team, QList<int>* playerIds) {
    TeamInfo info;
    info.SetSeasonId(seasonId);
    info.SetTeamName(team.name);
    info.SetCoach(team.coach);
    if (!info.Insert()) {
        return -1;
    }
    for (const Player& p : team.players) {
        PlayerInfo player;
        player.SetTeamId(info.GetTeamId());
        player.SetPlayerName(p.name);
        player.SetPlayerNumber(p.number);
        if (!player.Insert()) {
            return -1;
        }
        playerIds->append(player.GetPlayerId());
    }
    return info.GetTeamId();
}

// periods: the rule's number of periods; the match stands in matchPeriod.
inline std::unique_ptr<Match> Create(const Team& team1, const Team& team2, int periods = 4,
                                     int matchPeriod = 4) {
    std::unique_ptr<Match> m(new Match);
    TestEnv::ClearUserDir();
    if (!Db::Initialize()) {
        qWarning("Db::Initialize failed");
        return m;
    }
    RuleInfo rule;
    rule.SetFIBA();
    rule.SetRuleName(QStringLiteral("Export rule"));
    rule.SetPeriodNumbers(periods);
    rule.Insert();
    m->ruleId = rule.GetRuleId();

    SeasonInfo season;
    season.SetSeasonName(QStringLiteral("Spring League 2024"));
    season.SetRuleId(m->ruleId);
    season.Insert();
    m->seasonId = season.GetSeasonId();

    m->team1Id = AddTeam(m->seasonId, team1, &m->players1);
    m->team2Id = AddTeam(m->seasonId, team2, &m->players2);

    MatchInfo match;
    match.SetSeasonId(m->seasonId);
    match.SetDate(QDate(2024, 5, 1));
    match.SetPeriod(matchPeriod);
    match.SetTeam1Id(m->team1Id);
    match.SetTeam2Id(m->team2Id);
    match.SetTeam1Name(team1.name);
    match.SetTeam2Name(team2.name);
    match.Insert();
    m->matchId = match.GetMatchId();

    m->Reload();
    m->team1.Load(m->matchId, m->team1Id);
    m->team2.Load(m->matchId, m->team2Id);
    m->events.Load(m->matchId);
    return m;
}

inline QAction* FindAction(QWidget* widget, const QString& text) {
    for (QAction* action : widget->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Clicks an entry of a menu that is open on the screen.
inline bool ClickEntry(QMenu* menu, const QString& entry) {
    QAction* action = menu ? FindAction(menu, entry) : nullptr;
    if (!action || !action->isEnabled()) {
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    return true;
}

// Opens a menu of the menu bar with a click and clicks one of its entries.
inline bool ClickMenu(QMenuBar* bar, const QString& menuText, const QString& entry) {
    QAction* menuAction = FindAction(bar, menuText);
    if (!menuAction || !menuAction->menu()) {
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) {
        return false;
    }
    return ClickEntry(menu, entry);
}

} // namespace ExportFixture

#endif
