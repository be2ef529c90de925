#ifndef QUORRAL_MATCHFIXTURE_H
#define QUORRAL_MATCHFIXTURE_H

// A fresh database with the sample season and one match between its two
// teams, and readers of what is stored; no window.

#include "quorraltest.h"

#include "core/db.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace MatchFixture {

struct Match {
    int matchId = -1;
    int seasonId = -1;
    int team1Id = -1;
    int team2Id = -1;
    QList<int> players1; // player ids of team 1 in id order
    QList<int> players2;
};

// A new database whose sample season plays under ruleName; starters1 and
// starters2 players (in id order) of each team are flagged as starters.
inline Match CreateMatch(const QString& ruleName = QStringLiteral("FIBA"), int starters1 = 0,
                         int starters2 = 0) {
    Match m;
    TestEnv::ClearUserDir();
    if (!Db::Initialize()) {
        qWarning("Db::Initialize failed");
        return m;
    }
    QList<SeasonInfo> seasons;
    SeasonInfo::LoadAll(&seasons);
    SeasonInfo season = seasons.value(0);
    RuleInfo rule;
    RuleInfo::LoadByName(ruleName, &rule);
    season.SetRuleId(rule.GetRuleId());
    season.Update();
    m.seasonId = season.GetSeasonId();

    QList<TeamInfo> teams;
    TeamInfo::LoadAll(m.seasonId, &teams);
    m.team1Id = teams.value(0).GetTeamId();
    m.team2Id = teams.value(1).GetTeamId();
    for (int t = 0; t < 2; ++t) {
        QList<PlayerInfo> players;
        PlayerInfo::LoadAll(t == 0 ? m.team1Id : m.team2Id, &players);
        const int starters = t == 0 ? starters1 : starters2;
        for (int i = 0; i < players.size(); ++i) {
            if (i < starters) {
                players[i].SetStartingPlayer(true);
                players[i].Update();
            }
            (t == 0 ? m.players1 : m.players2).append(players[i].GetPlayerId());
        }
    }

    MatchInfo match;
    match.SetSeasonId(m.seasonId);
    match.SetDate(QDate(2024, 5, 1));
    match.SetTeam1Id(m.team1Id);
    match.SetTeam2Id(m.team2Id);
    match.SetTeam1Name(teams.value(0).GetTeamName());
    match.SetTeam2Name(teams.value(1).GetTeamName());
    match.Insert();
    m.matchId = match.GetMatchId();
    return m;
}

inline QVariant Value(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery query;
    query.prepare(sql);
    for (const QVariant& v : binds) {
        query.addBindValue(v);
    }
    if (!query.exec() || !query.next()) {
        return QVariant();
    }
    return query.value(0);
}

// A column of the stored match row (column names come from the tests).
inline QVariant MatchColumn(int matchId, const QString& column) {
    return Value(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM match WHERE matchid=?"),
                 {matchId});
}

// A column of a player's stored statistics row.
inline int StatsColumn(int matchId, int playerId, const QString& column) {
    return Value(QStringLiteral("SELECT ") + column +
                     QStringLiteral(" FROM playerstats WHERE matchid=? AND playerid=?"),
                 {matchId, playerId})
        .toInt();
}

// The stored events in id order, each as
// "period/periodtime/team/player/type/result/court/x/y".
inline QStringList Events(int matchId) {
    QStringList out;
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "SELECT period,periodtime,teamid,playerid,eventtype,eventresult,shotcourt,shotpositionx,"
        "shotpositiony FROM event WHERE matchid=? ORDER BY eventid"));
    query.addBindValue(matchId);
    query.exec();
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 9; ++i) {
            fields << query.value(i).toString();
        }
        out << fields.join(QLatin1Char('/'));
    }
    return out;
}

// Type and result of every stored event: "5/11 13/0".
inline QString TypesAndResults(int matchId) {
    QStringList out;
    for (const QString& e : Events(matchId)) {
        const QStringList f = e.split(QLatin1Char('/'));
        out << f.at(4) + QLatin1Char('/') + f.at(5);
    }
    return out.join(QLatin1Char(' '));
}

} // namespace MatchFixture

#endif
