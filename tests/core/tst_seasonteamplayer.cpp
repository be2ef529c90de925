/*
 * Checks that seasons, teams and players are stored, read back, listed by parent and deleted,
 * again on a database that is emptied for each test. The three form a chain: a team holds a season
 * id and a player holds a team id. Deleting a season removes its teams and their players, and
 * deleting a team removes its players, while match, event and statistics rows stay even when they
 * name something removed. Helpers build such chains from the top down, because each level needs
 * the id returned by the one above. The last test drops tables on purpose to see how far a delete
 * gets when a step of the chain fails.
 */
#include "quorraltest.h"
#include "recordfixture.h"

#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"

using RecordFixture::Exec;
using RecordFixture::IntColumn;

namespace {
// Returns the new id, or -1 when the insert fails. No rule table exists in these tests, so rule id
// 1 is just a stored number.
int AddSeason(const QString& name) {
    SeasonInfo season;
    season.SetSeasonName(name);
    season.SetRuleId(1);
    return season.Insert() ? season.GetSeasonId() : -1;
}

// Returns the new id, or -1 when the insert fails. That the season exists is not required:
// teamRoundTrip stores a team for season 2 without creating any season.
int AddTeam(int seasonId, const QString& name) {
    TeamInfo team;
    team.SetSeasonId(seasonId);
    team.SetTeamName(name);
    return team.Insert() ? team.GetTeamId() : -1;
}

// Shirt numbers restart at 1 for each team, while player ids run on through the table. With calls
// for 12, 12 and 3 players on an empty table the ids are 1 to 12, 13 to 24 and 25 to 27. A failed
// insert ends the loop and keeps the players already added.
bool AddPlayers(int teamId, int count) {
    for (int i = 1; i <= count; ++i) {
        PlayerInfo player;
        player.SetTeamId(teamId);
        player.SetPlayerNumber(QString::number(i));
        player.SetPlayerName(QStringLiteral("Player %1").arg(i));
        if (!player.Insert()) {
            return false;
        }
    }
    return true;
}
} // namespace

class TestSeasonTeamPlayer : public QObject {
    Q_OBJECT
private slots:
    // Creates just the three tables of the chain. Tests that also need match or statistics rows
    // create those tables themselves.
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(SeasonInfo::CreateTable());
        QVERIFY(TeamInfo::CreateTable());
        QVERIFY(PlayerInfo::CreateTable());
        Boxes::Reset();
    }
    void cleanup() { TestEnv::CloseDatabase(); }

    void newRecordDefaults() {
        SeasonInfo season;
        QCOMPARE(season.GetSeasonId(), -1);
        QVERIFY(season.GetSeasonName().isEmpty());
        // The ids of parents start at -1 as well, so a new record belongs to nothing until it is
        // set.
        QCOMPARE(season.GetRuleId(), -1);

        TeamInfo team;
        QCOMPARE(team.GetTeamId(), -1);
        QCOMPARE(team.GetSeasonId(), -1);
        for (const QString& text : {team.GetTeamName(), team.GetTeamNickname(), team.GetLeader(),
                                    team.GetCoach(), team.GetMemo(), team.GetLogoPath()}) {
            QVERIFY(text.isEmpty());
        }

        PlayerInfo player;
        QCOMPARE(player.GetPlayerId(), -1);
        QCOMPARE(player.GetTeamId(), -1);
        QVERIFY(player.GetPlayerNumber().isEmpty());
        QVERIFY(player.GetPlayerName().isEmpty());
        QVERIFY(player.GetMemo().isEmpty());
        QCOMPARE(player.GetStartingPlayer(), false);
    }

    void seasonRoundTrip() {
        SeasonInfo season;
        season.SetSeasonName(QStringLiteral("2016-17"));
        season.SetRuleId(4);
        QVERIFY(season.Insert());
        SeasonInfo loaded;
        QVERIFY(SeasonInfo::Load(season.GetSeasonId(), &loaded));
        QCOMPARE(loaded.GetSeasonId(), season.GetSeasonId());
        QCOMPARE(loaded.GetSeasonName(), QStringLiteral("2016-17"));
        QCOMPARE(loaded.GetRuleId(), 4);
        // Text outside ASCII has to come back from the database unchanged.
        loaded.SetSeasonName(QStringLiteral("赛季"));
        loaded.SetRuleId(2);
        QVERIFY(loaded.Update());
        SeasonInfo again;
        QVERIFY(SeasonInfo::Load(season.GetSeasonId(), &again));
        QCOMPARE(again.GetSeasonName(), QStringLiteral("赛季"));
        QCOMPARE(again.GetRuleId(), 2);
    }

    void teamRoundTrip() {
        TeamInfo team;
        team.SetSeasonId(2);
        team.SetTeamName(QStringLiteral("Guangdong"));
        team.SetTeamNickname(QStringLiteral("Tigers"));
        team.SetLeader(QStringLiteral("Leader"));
        team.SetCoach(QStringLiteral("Coach"));
        // The line break here and the quote in the logo path check that such characters pass
        // through the statements unchanged.
        team.SetMemo(QStringLiteral("line 1\nline 2"));
        team.SetLogoPath(QStringLiteral("/home/op/logo's.png"));
        QVERIFY(team.Insert());
        TeamInfo loaded;
        QVERIFY(TeamInfo::Load(team.GetTeamId(), &loaded));
        QCOMPARE(loaded.GetTeamId(), team.GetTeamId());
        QCOMPARE(loaded.GetSeasonId(), 2);
        QCOMPARE(loaded.GetTeamName(), QStringLiteral("Guangdong"));
        QCOMPARE(loaded.GetTeamNickname(), QStringLiteral("Tigers"));
        QCOMPARE(loaded.GetLeader(), QStringLiteral("Leader"));
        QCOMPARE(loaded.GetCoach(), QStringLiteral("Coach"));
        QCOMPARE(loaded.GetMemo(), QStringLiteral("line 1\nline 2"));
        QCOMPARE(loaded.GetLogoPath(), QStringLiteral("/home/op/logo's.png"));

        // All seven fields change, so a column missing from Update would keep its old value and
        // fail below.
        loaded.SetSeasonId(3);
        loaded.SetTeamName(QStringLiteral("Beijing"));
        loaded.SetTeamNickname(QString());
        loaded.SetLeader(QStringLiteral("L2"));
        loaded.SetCoach(QStringLiteral("C2"));
        loaded.SetMemo(QStringLiteral("M2"));
        loaded.SetLogoPath(QStringLiteral("/tmp/b.png"));
        QVERIFY(loaded.Update());
        TeamInfo again;
        QVERIFY(TeamInfo::Load(team.GetTeamId(), &again));
        QCOMPARE(again.GetSeasonId(), 3);
        QCOMPARE(again.GetTeamName(), QStringLiteral("Beijing"));
        QCOMPARE(again.GetTeamNickname(), QStringLiteral(""));
        QCOMPARE(again.GetLeader(), QStringLiteral("L2"));
        QCOMPARE(again.GetCoach(), QStringLiteral("C2"));
        QCOMPARE(again.GetMemo(), QStringLiteral("M2"));
        QCOMPARE(again.GetLogoPath(), QStringLiteral("/tmp/b.png"));
        // Null and empty strings compare equal in Qt, so the nickname check above would pass for a
        // NULL column too. The count of 0 shows that the null nickname was written as empty text.
        QCOMPARE(
            RecordFixture::Value(QStringLiteral("SELECT COUNT(*) FROM team WHERE teamnickname IS "
                                                "NULL OR leader IS NULL"))
                .toInt(),
            0);
    }

    void playerRoundTrip() {
        PlayerInfo player;
        player.SetTeamId(6);
        // The number is text: stored as an integer, "07" would come back as "7".
        player.SetPlayerNumber(QStringLiteral("07"));
        player.SetPlayerName(QStringLiteral("Yao"));
        // True differs from the default of a new record, so reading it back proves that the column
        // is stored. The update below then covers the way back to false.
        player.SetStartingPlayer(true);
        player.SetMemo(QStringLiteral("center"));
        QVERIFY(player.Insert());
        PlayerInfo loaded;
        QVERIFY(PlayerInfo::Load(player.GetPlayerId(), &loaded));
        QCOMPARE(loaded.GetPlayerId(), player.GetPlayerId());
        QCOMPARE(loaded.GetTeamId(), 6);
        QCOMPARE(loaded.GetPlayerNumber(), QStringLiteral("07"));
        QCOMPARE(loaded.GetPlayerName(), QStringLiteral("Yao"));
        QCOMPARE(loaded.GetStartingPlayer(), true);
        QCOMPARE(loaded.GetMemo(), QStringLiteral("center"));

        loaded.SetTeamId(7);
        loaded.SetPlayerNumber(QStringLiteral("11"));
        loaded.SetPlayerName(QStringLiteral("Ming"));
        loaded.SetStartingPlayer(false);
        // A null memo reads back equal to an empty one.
        loaded.SetMemo(QString());
        QVERIFY(loaded.Update());
        PlayerInfo again;
        QVERIFY(PlayerInfo::Load(player.GetPlayerId(), &again));
        QCOMPARE(again.GetTeamId(), 7);
        QCOMPARE(again.GetPlayerNumber(), QStringLiteral("11"));
        QCOMPARE(again.GetPlayerName(), QStringLiteral("Ming"));
        QCOMPARE(again.GetStartingPlayer(), false);
        QCOMPARE(again.GetMemo(), QStringLiteral(""));
    }

    void loadAllByParentInIdOrder() {
        const int s1 = AddSeason(QStringLiteral("S1"));
        const int s2 = AddSeason(QStringLiteral("S2"));
        // The seasons are mixed on purpose: B1, A1 and B2 get ids 1, 2 and 3, so the teams of the
        // second season are not neighbours and the filter has to skip the one between them.
        AddTeam(s2, QStringLiteral("B1"));
        AddTeam(s1, QStringLiteral("A1"));
        AddTeam(s2, QStringLiteral("B2"));
        QList<TeamInfo> teams;
        QVERIFY(TeamInfo::LoadAll(s2, &teams));
        QCOMPARE(teams.size(), 2);
        QCOMPARE(teams.at(0).GetTeamName(), QStringLiteral("B1"));
        QCOMPARE(teams.at(1).GetTeamName(), QStringLiteral("B2"));
        QVERIFY(teams.at(0).GetTeamId() < teams.at(1).GetTeamId());

        // Insert hands out ids itself, so plain SQL is used to choose them. They go in as 9, 2, 5
        // and must come out as 2, 5, 9, which separates id order from insertion order. The columns
        // not named here keep whatever the table gives them by default.
        for (int id : {9, 2, 5}) {
            QVERIFY(Exec(QStringLiteral("INSERT INTO player (playerid, teamid, playername) VALUES "
                                        "(:id, 3, :name)"),
                         {{QStringLiteral(":id"), id},
                          {QStringLiteral(":name"), QStringLiteral("P%1").arg(id)}}));
        }
        QList<PlayerInfo> players;
        QVERIFY(PlayerInfo::LoadAll(3, &players));
        QCOMPARE(players.size(), 3);
        QCOMPARE(players.at(0).GetPlayerId(), 2);
        QCOMPARE(players.at(1).GetPlayerId(), 5);
        QCOMPARE(players.at(2).GetPlayerName(), QStringLiteral("P9"));

        QList<SeasonInfo> seasons;
        QVERIFY(SeasonInfo::LoadAll(&seasons));
        QCOMPARE(seasons.size(), 2);
        QCOMPARE(seasons.at(1).GetSeasonName(), QStringLiteral("S2"));
    }

    void seasonDeleteCascades() {
        // These tables are needed so that rows outside the chain can be shown to survive.
        QVERIFY(MatchInfo::CreateTable());
        QVERIFY(PlayerStatsInfo::CreateTable());
        // The event table belongs elsewhere; a stand-in shows it is left alone.
        QVERIFY(Exec(QStringLiteral("CREATE TABLE event (eventid INTEGER PRIMARY KEY,matchid "
                                    "INTEGER)")));

        const int doomed = AddSeason(QStringLiteral("Doomed"));
        const int kept = AddSeason(QStringLiteral("Kept"));
        const int teamA = AddTeam(doomed, QStringLiteral("A"));
        const int teamB = AddTeam(doomed, QStringLiteral("B"));
        const int teamC = AddTeam(kept, QStringLiteral("C"));
        // The doomed season holds 2 teams with 24 players and the kept one 1 team with 3. After
        // the delete the counts must fall from 2 seasons, 3 teams and 27 players to 1, 1 and 3.
        QVERIFY(AddPlayers(teamA, 12));
        QVERIFY(AddPlayers(teamB, 12));
        QVERIFY(AddPlayers(teamC, 3));
        MatchInfo match;
        match.SetSeasonId(doomed);
        match.SetTeam1Id(teamA);
        match.SetTeam2Id(teamB);
        QVERIFY(match.Insert());
        // The match is the first row of a new table, so both events can name it as 1.
        QVERIFY(Exec(QStringLiteral("INSERT INTO event (matchid) VALUES (1), (1)")));
        PlayerStatsInfo stats;
        stats.SetMatchId(match.GetMatchId());
        stats.SetTeamId(teamA);
        // Player 1 is the first one added to team A, so this row points at a player, a team and,
        // through the match, a season that are all about to go.
        stats.SetPlayerId(1);
        QVERIFY(stats.Insert());

        QVERIFY(SeasonInfo::Delete(doomed));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("team")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 3);
        // The count of 3 alone would not show whose players are left. One distinct team id, that
        // of the kept team, does.
        QCOMPARE(IntColumn(QStringLiteral("SELECT DISTINCT teamid FROM player")),
                 QList<int>{teamC});
        // The cascade ends at the players: the match, both events and the statistics row remain,
        // with ids that no longer lead to a season or team.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("event")), 2);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("playerstats")), 1);

        // A season id that does not exist: true, nothing changes.
        QVERIFY(SeasonInfo::Delete(77));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("team")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 3);
        // Neither the cascade nor the delete of an unknown id shows a box.
        QCOMPARE(Boxes::Count(), 0);
    }

    void teamAndPlayerDeletes() {
        QVERIFY(PlayerStatsInfo::CreateTable());
        const int season = AddSeason(QStringLiteral("S"));
        // The first team gets no players, so the five added next all belong to the second and have
        // ids 1 to 5.
        const int empty = AddTeam(season, QStringLiteral("Empty"));
        const int full = AddTeam(season, QStringLiteral("Full"));
        QVERIFY(AddPlayers(full, 5));

        // A team without players: only its row goes.
        QVERIFY(TeamInfo::Delete(empty));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("team")), 1);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 5);

        // A player alone: his statistics rows stay.
        PlayerStatsInfo stats;
        stats.SetMatchId(1);
        stats.SetTeamId(full);
        // Player 1 is one of the five in the full team.
        stats.SetPlayerId(1);
        QVERIFY(stats.Insert());
        QVERIFY(PlayerInfo::Delete(1));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 4);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("playerstats")), 1);

        // Four players are left after the single delete, and they go with their team. The season
        // above it stays, since a delete works downwards and not up to the parent.
        QVERIFY(TeamInfo::Delete(full));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("team")), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 1);
    }

    void cascadeStopsWhenChildTableMissing() {
        const int season = AddSeason(QStringLiteral("S"));
        const int team = AddTeam(season, QStringLiteral("T"));
        QVERIFY(AddPlayers(team, 2));
        // Without the player table the team's first SELECT fails: nothing goes.
        // The season row still goes, but the failed team is reported, so that
        // a caller inside a transaction can undo the removal.
        QVERIFY(Exec(QStringLiteral("DROP TABLE player")));
        QVERIFY(!TeamInfo::Delete(team));
        // The players are looked up before the team row is removed, so the failure comes while the
        // team is still whole.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("team")), 1);
        QVERIFY(!SeasonInfo::Delete(season));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 0);
        // The team is now left without its season. A caller that does not want this state has to
        // wrap the delete in a transaction and roll back when it returns false.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("team")), 1);

        // Without the team table the season's SELECT fails: false, season kept.
        const int other = AddSeason(QStringLiteral("Other"));
        QVERIFY(Exec(QStringLiteral("DROP TABLE team")));
        QVERIFY(!SeasonInfo::Delete(other));
        // The row left is the season named Other: its teams could not be read, so the delete
        // stopped before the season row.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 1);
        // The failed statements are reported through the return value alone, with no message box.
        QCOMPARE(Boxes::Count(), 0);
    }
};

QUORRAL_TEST_CLASS(TestSeasonTeamPlayer)
#include "tst_seasonteamplayer.moc"
