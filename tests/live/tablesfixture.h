#ifndef QUORRAL_TESTS_TABLESFIXTURE_H
#define QUORRAL_TESTS_TABLESFIXTURE_H

// A small stored match for the event list and statistics table tests: two
// teams of the match, a third team outside it, a few players, the match row
// and both teams' statistics lists.

#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/teaminfo.h"
#include "quorraltest.h"

#include <QSqlQuery>
#include <memory>

struct TablesFixture {
    int team1 = -1;
    int team2 = -1;
    int otherTeam = -1;
    int alice = -1; // team 1, "10"
    int bea = -1;   // team 1, "4"
    int dana = -1;  // team 1, "<b>5</b>": markup that must stay text
    int cara = -1;  // team 2, "7"
    int omar = -1;  // the other team
    std::unique_ptr<MatchInfo> match;
    std::unique_ptr<PlayerStatsInfoList> stats1;
    std::unique_ptr<PlayerStatsInfoList> stats2;
    std::unique_ptr<EventInfoList> events;

    static int AddTeam(const QString& name) {
        TeamInfo team;
        team.SetSeasonId(1);
        team.SetTeamName(name);
        return team.Insert() ? team.GetTeamId() : -1;
    }

    static int AddPlayer(int teamId, const QString& number, const QString& name) {
        PlayerInfo player;
        player.SetTeamId(teamId);
        player.SetPlayerNumber(number);
        player.SetPlayerName(name);
        return player.Insert() ? player.GetPlayerId() : -1;
    }

    bool Build() {
        if (!TestEnv::OpenEmptyDatabase() || !TeamInfo::CreateTable() ||
            !PlayerInfo::CreateTable() || !MatchInfo::CreateTable() || !EventInfo::CreateTable() ||
            !PlayerStatsInfo::CreateTable()) {
            return false;
        }
        team1 = AddTeam(QStringLiteral("Lions"));
        team2 = AddTeam(QStringLiteral("Tigers <i>"));
        otherTeam = AddTeam(QStringLiteral("Bears"));
        alice = AddPlayer(team1, QStringLiteral("10"), QStringLiteral("Alice"));
        bea = AddPlayer(team1, QStringLiteral("4"), QStringLiteral("Bea"));
        dana = AddPlayer(team1, QStringLiteral("5"), QStringLiteral("<b>Dana</b>"));
        cara = AddPlayer(team2, QStringLiteral("7"), QStringLiteral("Cara"));
        omar = AddPlayer(otherTeam, QStringLiteral("9"), QStringLiteral("Omar"));

        match = std::make_unique<MatchInfo>();
        match->SetSeasonId(1);
        match->SetDate(QDate(2024, 5, 1));
        match->SetTeam1Id(team1);
        match->SetTeam2Id(team2);
        match->SetTeam1Name(QStringLiteral("Lions"));
        match->SetTeam2Name(QStringLiteral("Tigers <i>"));
        if (!match->Insert()) {
            return false;
        }
        stats1 = std::make_unique<PlayerStatsInfoList>();
        stats2 = std::make_unique<PlayerStatsInfoList>();
        events = std::make_unique<EventInfoList>();
        return stats1->Load(match->GetMatchId(), team1) && stats2->Load(match->GetMatchId(), team2);
    }

    // Appends an event without a shot place; returns its index in the log.
    int Append(int period, int time, int teamId, int playerId, int type, int result) {
        events->AppendEvent(match->GetMatchId(), period, time, teamId, playerId, type, result, 0, 0,
                            0);
        return events->Count() - 1;
    }

    // One column of the stored row of the event at that index.
    int Stored(int index, const char* column) const {
        QSqlQuery query;
        // Column names come from the tests only.
        query.prepare(QStringLiteral("SELECT %1 FROM event WHERE eventid=:eventid")
                          .arg(QLatin1String(column)));
        query.bindValue(QStringLiteral(":eventid"), events->At(index).GetEventId());
        if (!query.exec() || !query.next()) {
            return -100000;
        }
        return query.value(0).toInt();
    }
};

#endif
