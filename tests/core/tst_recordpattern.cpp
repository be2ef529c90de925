// What every record class shares: the exact table texts, the refusals of
// Insert and Update, and how a failing or missing row is reported.

#include "quorraltest.h"
#include "recordfixture.h"

#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"

using RecordFixture::Exec;
using RecordFixture::Value;

namespace {

// One adapter per record class, so the same checks run on all of them.
template <class T> struct Ops;

// The primary template has no body, so running a check on a class without an adapter fails to
// compile. Mark and Marker write and read the same text field, which lets a check recognise a
// record after a round trip or see that a failed call left it alone.
template <> struct Ops<RuleInfo> {
    static QString Table() { return QStringLiteral("rule"); }
    static bool Create() { return RuleInfo::CreateTable(); }
    static int Id(const RuleInfo& r) { return r.GetRuleId(); }
    static void Mark(RuleInfo& r, const QString& m) { r.SetRuleName(m); }
    static QString Marker(const RuleInfo& r) { return r.GetRuleName(); }
    static bool Load(int id, RuleInfo* out) { return RuleInfo::Load(id, out); }
    static bool LoadAll(QList<RuleInfo>* out) { return RuleInfo::LoadAll(out); }
    static bool Delete(int id) { return RuleInfo::Delete(id); }
};

template <> struct Ops<SeasonInfo> {
    static QString Table() { return QStringLiteral("season"); }
    static bool Create() { return SeasonInfo::CreateTable(); }
    static int Id(const SeasonInfo& r) { return r.GetSeasonId(); }
    static void Mark(SeasonInfo& r, const QString& m) { r.SetSeasonName(m); }
    static QString Marker(const SeasonInfo& r) { return r.GetSeasonName(); }
    static bool Load(int id, SeasonInfo* out) { return SeasonInfo::Load(id, out); }
    static bool LoadAll(QList<SeasonInfo>* out) { return SeasonInfo::LoadAll(out); }
    // The cascade needs the team table; without it the delete stops early.
    static bool Delete(int id) { return SeasonInfo::Delete(id); }
};

template <> struct Ops<TeamInfo> {
    static QString Table() { return QStringLiteral("team"); }
    static bool Create() { return TeamInfo::CreateTable(); }
    static int Id(const TeamInfo& r) { return r.GetTeamId(); }
    // Season 1 is the one LoadAll below asks for. The checks insert this row with no season table
    // in the database and expect success, so they depend on foreign keys not being enforced.
    static void Mark(TeamInfo& r, const QString& m) {
        r.SetTeamName(m);
        r.SetSeasonId(1);
    }
    static QString Marker(const TeamInfo& r) { return r.GetTeamName(); }
    static bool Load(int id, TeamInfo* out) { return TeamInfo::Load(id, out); }
    static bool LoadAll(QList<TeamInfo>* out) { return TeamInfo::LoadAll(1, out); }
    static bool Delete(int id) { return TeamInfo::Delete(id); }
};

template <> struct Ops<PlayerInfo> {
    static QString Table() { return QStringLiteral("player"); }
    static bool Create() { return PlayerInfo::CreateTable(); }
    static int Id(const PlayerInfo& r) { return r.GetPlayerId(); }
    // Team 1 matches the argument of LoadAll below; as with teams, no parent row exists for it.
    static void Mark(PlayerInfo& r, const QString& m) {
        r.SetPlayerName(m);
        r.SetTeamId(1);
    }
    static QString Marker(const PlayerInfo& r) { return r.GetPlayerName(); }
    static bool Load(int id, PlayerInfo* out) { return PlayerInfo::Load(id, out); }
    static bool LoadAll(QList<PlayerInfo>* out) { return PlayerInfo::LoadAll(1, out); }
    static bool Delete(int id) { return PlayerInfo::Delete(id); }
};

template <> struct Ops<MatchInfo> {
    static QString Table() { return QStringLiteral("match"); }
    static bool Create() { return MatchInfo::CreateTable(); }
    static int Id(const MatchInfo& r) { return r.GetMatchId(); }
    // A match has no name of its own, so the first team's name serves as the marker.
    static void Mark(MatchInfo& r, const QString& m) {
        r.SetTeam1Name(m);
        r.SetSeasonId(1);
    }
    static QString Marker(const MatchInfo& r) { return r.GetTeam1Name(); }
    static bool Load(int id, MatchInfo* out) { return MatchInfo::Load(id, out); }
    static bool LoadAll(QList<MatchInfo>* out) { return MatchInfo::LoadAll(1, out); }
    static bool Delete(int id) { return MatchInfo::Delete(id); }
};

// Statistics rows are found by match, team and player (all 1 here); the
// class has no LoadAll.
template <> struct Ops<PlayerStatsInfo> {
    static QString Table() { return QStringLiteral("playerstats"); }
    static bool Create() { return PlayerStatsInfo::CreateTable(); }
    static int Id(const PlayerStatsInfo& r) { return r.GetPlayerStatsId(); }
    static void Mark(PlayerStatsInfo& r, const QString& m) {
        r.SetPlayerName(m);
        r.SetMatchId(1);
        r.SetTeamId(1);
        r.SetPlayerId(1);
    }
    static QString Marker(const PlayerStatsInfo& r) { return r.GetPlayerName(); }
    // Example: Load(1) asks for match 1, team 1, player 1, the keys set by Mark, and finds the
    // row; Load(99) asks for player 1099 and finds none.
    static bool Load(int id, PlayerStatsInfo* out) {
        // id picks the player, so a missing "id" is a missing row.
        return PlayerStatsInfo::Load(1, 1, id == 1 ? 1 : id + 1000, out);
    }
    // Needed only so that CheckFailedStatements compiles for this class: its hasLoadAll test is an
    // ordinary if, so the call is instantiated even where it is never made.
    static bool LoadAll(QList<PlayerStatsInfo>*) { return false; }
    // This id is the row's own key, not the player's as in Load. Both are 1 in the checks, because
    // the first row of an empty table gets key 1 and Mark sets player 1.
    static bool Delete(int id) { return PlayerStatsInfo::Delete(id); }
};

// Test data holds plain values, not types, so a record class travels through the data tables as
// one of these, cast to int, and a switch turns it back into a template argument.
enum Kind { Rule, Season, Team, Player, Match, Stats };

} // namespace

// Runs the same three templated checks, for refusals, missing rows and failing statements, on the
// record classes by way of Ops, and adds separate tests for table texts, list loading and copying.
// Boxes counts the message boxes, which is how a silent failure is told from a reported one.
class TestRecordPattern : public QObject {
    Q_OBJECT

    template <class T> void CheckRefusals() {
        // Shows that Insert accepts only a new record and Update only a stored one, and that both
        // refuse before reaching the database.
        QVERIFY(Ops<T>::Create());
        T stored;
        Ops<T>::Mark(stored, QStringLiteral("first"));
        QVERIFY(stored.Insert());
        // Insert has to write the new key back into the object; in an empty table SQLite hands out
        // 1.
        QCOMPARE(Ops<T>::Id(stored), 1);
        // A second Insert of a stored record adds no row.
        QVERIFY(!stored.Insert());
        QCOMPARE(TestEnv::RowCount(Ops<T>::Table()), 1);
        QCOMPARE(Ops<T>::Id(stored), 1);

        // Without the table any statement would fail with a box: none may run.
        QVERIFY(Exec(QStringLiteral("DROP TABLE ") + Ops<T>::Table()));
        // Reset after the setup, so the count further down covers just the two refused calls.
        Boxes::Reset();
        T fresh;
        QVERIFY(!fresh.Update());
        QVERIFY(!stored.Insert());
        QCOMPARE(Boxes::Count(), 0);
        // -1 is the id of a record that has not been stored, and a refused Update must leave it
        // so.
        QCOMPARE(Ops<T>::Id(fresh), -1);
    }

    template <class T> void CheckMissingRow() {
        // Delete must succeed in this check, so the caller first creates whatever further table
        // the delete of T touches.
        QVERIFY(Ops<T>::Create());
        T stored;
        Ops<T>::Mark(stored, QStringLiteral("kept"));
        QVERIFY(stored.Insert());

        T out;
        QVERIFY(Ops<T>::Load(1, &out));
        QCOMPARE(Ops<T>::Id(out), 1);
        QCOMPARE(Ops<T>::Marker(out), QStringLiteral("kept"));
        Boxes::Reset();
        // A missing row gives false without a box, and out keeps the record loaded before. Callers
        // can therefore tell it from a database error only by the absence of the box.
        QVERIFY(!Ops<T>::Load(99, &out));
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(Ops<T>::Id(out), 1);
        QCOMPARE(Ops<T>::Marker(out), QStringLiteral("kept"));

        // Update of a row that is gone still succeeds; Delete of a missing row too.
        QVERIFY(Ops<T>::Delete(1));
        QVERIFY(Ops<T>::Delete(1));
        // out still carries id 1, so Update does not refuse it; an SQL UPDATE that matches no row
        // is not an error. The row count below shows that the row is not created again.
        QVERIFY(out.Update());
        QCOMPARE(TestEnv::RowCount(Ops<T>::Table()), 0);
        QCOMPARE(Boxes::Count(), 0);
    }

    template <class T> void CheckFailedStatements(bool hasLoadAll) {
        QVERIFY(Ops<T>::Create());
        T stored;
        Ops<T>::Mark(stored, QStringLiteral("before"));
        QVERIFY(stored.Insert());
        T out;
        // Loaded while the table still exists, so that out holds a known id and text that the
        // failing Load must not disturb.
        QVERIFY(Ops<T>::Load(1, &out));
        QVERIFY(Exec(QStringLiteral("DROP TABLE ") + Ops<T>::Table()));
        Boxes::Reset();

        // Load, Insert and Update show the warning box once each.
        QVERIFY(!Ops<T>::Load(1, &out));
        // The count runs on without a reset: 1 after Load, 2 after Insert, 3 after Update, and
        // still 3 after the silent calls at the end.
        QCOMPARE(Boxes::Count(), 1);
        QVERIFY(Boxes::LastText().startsWith(QStringLiteral("Database error: ")));
        QCOMPARE(Boxes::Calls().constLast().kind, MsgBox::Warning);
        QCOMPARE(Ops<T>::Id(out), 1);
        QCOMPARE(Ops<T>::Marker(out), QStringLiteral("before"));

        // A new object is needed, since stored already has an id and would be refused before its
        // statement ran. The failed Insert must leave the id at -1, so the record still counts as
        // new.
        T fresh;
        QVERIFY(!fresh.Insert());
        QCOMPARE(Boxes::Count(), 2);
        QCOMPARE(Ops<T>::Id(fresh), -1);

        QVERIFY(!stored.Update());
        QCOMPARE(Boxes::Count(), 3);

        // LoadAll and Delete fail silently.
        if (hasLoadAll) {
            QList<T> list;
            // One element placed beforehand shows that a failing LoadAll neither clears the list
            // nor adds to it.
            list.append(T());
            QVERIFY(!Ops<T>::LoadAll(&list));
            QCOMPARE(list.size(), 1);
        }
        QVERIFY(!Ops<T>::Delete(1));
        QCOMPARE(Boxes::Count(), 3);
    }

private slots:
    void init() {
        // Qt Test calls init() before each data row too, so the tables can be created anew and ids
        // start at 1 again.
        QVERIFY(TestEnv::OpenEmptyDatabase());
        Boxes::Reset();
    }
    void cleanup() { TestEnv::CloseDatabase(); }

    void createTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("sql");
        // SQLite keeps the text of the CREATE statement, so spacing and column order count as much
        // as the names. The literals are joined as they stand: "playernumbers " followed by
        // "INTEGER,periodnumbers" gives "playernumbers INTEGER,periodnumbers", and a space lost at
        // a break would fail the comparison.
        QTest::newRow("rule")
            << int(Rule) << "rule"
            << "CREATE TABLE rule (ruleid INTEGER PRIMARY KEY,rulename VARCHAR,playernumbers "
               "INTEGER,periodnumbers INTEGER,periodlength INTEGER,overtimeperiodlength "
               "INTEGER,maxteamfouls INTEGER,standardpoint1 INTEGER,standardpoint2 "
               "INTEGER,resettimeouttimes INTEGER,resetteamfoulstimes INTEGER)";
        QTest::newRow("season") << int(Season) << "season"
                                << "CREATE TABLE season (seasonid INTEGER PRIMARY KEY,seasonname "
                                   "VARCHAR,ruleid INTEGER,FOREIGN KEY(ruleid) REFERENCES "
                                   "rule(ruleid))";
        QTest::newRow("team") << int(Team) << "team"
                              << "CREATE TABLE team (teamid INTEGER PRIMARY KEY,seasonid "
                                 "INTEGER,teamname VARCHAR,teamnickname VARCHAR,leader "
                                 "VARCHAR,coach VARCHAR,memo VARCHAR,logopath VARCHAR,FOREIGN "
                                 "KEY(seasonid) REFERENCES season(seasonid))";
        QTest::newRow("player") << int(Player) << "player"
                                << "CREATE TABLE player (playerid INTEGER PRIMARY KEY,teamid "
                                   "INTEGER,playernumber VARCHAR,playername VARCHAR,startingplayer "
                                   "BOOL,memo VARCHAR,FOREIGN KEY(teamid) REFERENCES team(teamid))";
        QTest::newRow("match")
            << int(Match) << "match"
            << "CREATE TABLE match (matchid INTEGER PRIMARY KEY,seasonid INTEGER,date "
               "DATETIME,period INTEGER DEFAULT -1,courtswitched INTEGER,team1id INTEGER,team2id "
               "INTEGER,team1name VARCHAR,team2name VARCHAR,team1score INTEGER,team2score "
               "INTEGER,team1periodscore VARCHAR,team2periodscore VARCHAR,team1foul "
               "INTEGER,team2foul INTEGER,team1fulltimeout INTEGER,team2fulltimeout "
               "INTEGER,team1partialtimeout INTEGER,team2partialtimeout "
               "INTEGER,team1oncourtplayers VARCHAR,team2oncourtplayers VARCHAR,FOREIGN "
               "KEY(seasonid) REFERENCES season(seasonid),FOREIGN KEY(team1id) REFERENCES "
               "team(teamid),FOREIGN KEY(team2id) REFERENCES team(teamid))";
        // Only matchid is declared as a foreign key; teamid and playerid are plain integers.
        QTest::newRow("playerstats")
            << int(Stats) << "playerstats"
            << "CREATE TABLE playerstats (playerstatsid INTEGER PRIMARY KEY,matchid "
               "INTEGER,teamid INTEGER,playerid INTEGER,playernumber VARCHAR,playername "
               "VARCHAR,onepointmiss INTEGER,onepointblocked INTEGER,onepointmade "
               "INTEGER,twopointmiss INTEGER,twopointblocked INTEGER,twopointmade "
               "INTEGER,threepointmiss INTEGER,threepointblocked INTEGER,threepointmade "
               "INTEGER,freethrowmiss INTEGER,freethrowviolation INTEGER,freethrowmade "
               "INTEGER,cancelpoint INTEGER,defensiverebound INTEGER,offensiverebound "
               "INTEGER,fastbreaksuccess INTEGER,fastbreakfailed INTEGER,defensivefoul "
               "INTEGER,offensivefoul INTEGER,technicalfoul INTEGER,foulsdrawn INTEGER,assist "
               "INTEGER,turnover INTEGER,block INTEGER,steal INTEGER,oncourttime "
               "INTEGER,isoncourt BOOL,FOREIGN KEY(matchid) REFERENCES match(matchid))";
    }

    void createTexts() {
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QString, sql);
        // A kind without a case below leaves this false, so the row fails instead of passing
        // unchecked.
        bool created = false;
        switch (kind) {
        case Rule:
            created = RuleInfo::CreateTable();
            break;
        case Season:
            created = SeasonInfo::CreateTable();
            break;
        case Team:
            created = TeamInfo::CreateTable();
            break;
        case Player:
            created = PlayerInfo::CreateTable();
            break;
        case Match:
            created = MatchInfo::CreateTable();
            break;
        case Stats:
            created = PlayerStatsInfo::CreateTable();
            break;
        }
        QVERIFY(created);
        // sqlite_master is SQLite's own schema table, so this compares what the database recorded,
        // not a string handed out by the class.
        QCOMPARE(Value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND "
                                      "name=:name"),
                       {{QStringLiteral(":name"), table}})
                     .toString(),
                 sql);
        // A second creation fails quietly.
        switch (kind) {
        case Rule:
            created = RuleInfo::CreateTable();
            break;
        case Season:
            created = SeasonInfo::CreateTable();
            break;
        case Team:
            created = TeamInfo::CreateTable();
            break;
        case Player:
            created = PlayerInfo::CreateTable();
            break;
        case Match:
            created = MatchInfo::CreateTable();
            break;
        case Stats:
            created = PlayerStatsInfo::CreateTable();
            break;
        }
        // The statement has no IF NOT EXISTS, so creating an existing table is an error to SQLite.
        // CreateTable passes it on as false without a box, unlike Load, Insert and Update.
        QVERIFY(!created);
        QCOMPARE(Boxes::Count(), 0);
    }

    void kinds_data() {
        // Shared by the three data functions below. Qt Test does not run a slot ending in _data as
        // a test, so this one is only ever called by them.
        QTest::addColumn<int>("kind");
        QTest::newRow("rule") << int(Rule);
        QTest::newRow("season") << int(Season);
        QTest::newRow("team") << int(Team);
        QTest::newRow("player") << int(Player);
        QTest::newRow("match") << int(Match);
        QTest::newRow("playerstats") << int(Stats);
    }

    void refusesInsertOfStoredAndUpdateOfNew_data() { kinds_data(); }
    void refusesInsertOfStoredAndUpdateOfNew() {
        QFETCH(int, kind);
        // A kind added to kinds_data() also needs a case here and in the two switches below;
        // without one its row would run no check and still pass.
        switch (kind) {
        case Rule:
            CheckRefusals<RuleInfo>();
            break;
        case Season:
            CheckRefusals<SeasonInfo>();
            break;
        case Team:
            CheckRefusals<TeamInfo>();
            break;
        case Player:
            CheckRefusals<PlayerInfo>();
            break;
        case Match:
            CheckRefusals<MatchInfo>();
            break;
        case Stats:
            CheckRefusals<PlayerStatsInfo>();
            break;
        }
    }

    void missingRowIsSilent_data() { kinds_data(); }
    void missingRowIsSilent() {
        QFETCH(int, kind);
        switch (kind) {
        case Rule:
            CheckMissingRow<RuleInfo>();
            break;
        case Season:
            // Deleting a season looks for its teams, so an empty team table must exist for Delete
            // to return true.
            QVERIFY(TeamInfo::CreateTable());
            CheckMissingRow<SeasonInfo>();
            break;
        case Team:
            // The same one level down: the table for a team's players is provided, empty, before
            // the team is deleted.
            QVERIFY(PlayerInfo::CreateTable());
            CheckMissingRow<TeamInfo>();
            break;
        case Player:
            CheckMissingRow<PlayerInfo>();
            break;
        case Match:
            // Here the match table alone must be enough for Delete to succeed. Taking events and
            // statistics along is done by RecordCascade::DeleteMatch.
            CheckMissingRow<MatchInfo>();
            break;
        case Stats:
            CheckMissingRow<PlayerStatsInfo>();
            break;
        }
    }

    void failedStatements_data() { kinds_data(); }
    void failedStatements() {
        QFETCH(int, kind);
        switch (kind) {
        case Rule:
            CheckFailedStatements<RuleInfo>(true);
            break;
        case Season:
            // No team table is created here, in contrast to missingRowIsSilent, because this
            // delete is meant to fail.
            CheckFailedStatements<SeasonInfo>(true);
            break;
        case Team:
            CheckFailedStatements<TeamInfo>(true);
            break;
        case Player:
            CheckFailedStatements<PlayerInfo>(true);
            break;
        case Match:
            CheckFailedStatements<MatchInfo>(true);
            break;
        case Stats:
            // false skips the LoadAll part, for which the adapter has only a stub.
            CheckFailedStatements<PlayerStatsInfo>(false);
            break;
        }
    }

    void loadAllAppendsInIdOrderAndSkipsNothing() {
        // Rows written out of id order come back ordered, after what out held.
        QVERIFY(RuleInfo::CreateTable());
        for (int id : {9, 2, 5}) {
            // Written with SQL because the ids must be chosen and out of order, which Insert does
            // not offer here. Only the id and name are given, so the remaining columns are NULL,
            // and such rows must still be loaded.
            QVERIFY(Exec(QStringLiteral("INSERT INTO rule (ruleid, rulename) VALUES (:id, :name)"),
                         {{QStringLiteral(":id"), id},
                          {QStringLiteral(":name"), QStringLiteral("R%1").arg(id)}}));
        }
        QList<RuleInfo> rules;
        RuleInfo first;
        first.SetRuleName(QStringLiteral("already there"));
        rules.append(first);
        QVERIFY(RuleInfo::LoadAll(&rules));
        // One element held before plus three rows read; the loaded ones follow in the order 2, 5,
        // 9.
        QCOMPARE(rules.size(), 4);
        QCOMPARE(rules.at(0).GetRuleName(), QStringLiteral("already there"));
        QCOMPARE(rules.at(1).GetRuleId(), 2);
        QCOMPARE(rules.at(2).GetRuleId(), 5);
        QCOMPARE(rules.at(3).GetRuleId(), 9);
        QCOMPARE(rules.at(3).GetRuleName(), QStringLiteral("R9"));

        // A table without rows: true, list unchanged.
        QVERIFY(MatchInfo::CreateTable());
        QList<MatchInfo> matches;
        // True with nothing added means that the query ran and found no match for season 3; false
        // is kept for a query that failed.
        QVERIFY(MatchInfo::LoadAll(3, &matches));
        QVERIFY(matches.isEmpty());
        QCOMPARE(Boxes::Count(), 0);
    }

    void copiesAreFreshObjects() {
        // Declared before season so that season is destroyed first and leaves its parent's child
        // list. In the opposite order owner would try to delete an object living on the stack.
        QObject owner;
        SeasonInfo season;
        season.setParent(&owner);
        season.SetSeasonName(QStringLiteral("Spring"));
        season.SetRuleId(3);
        SeasonInfo copy(season);
        // QObject itself cannot be copied, so the record class supplies its own copying, which
        // takes the fields but not the parent. A copy is therefore not owned by anyone.
        QCOMPARE(copy.parent(), nullptr);
        QCOMPARE(copy.GetSeasonName(), QStringLiteral("Spring"));
        QCOMPARE(copy.GetRuleId(), 3);
        QCOMPARE(copy.GetSeasonId(), -1);
        season.setParent(nullptr);

        PlayerInfo player;
        player.SetPlayerNumber(QStringLiteral("23"));
        player.SetStartingPlayer(true);
        // A QList holds its elements by value, so the record classes must be copyable to be listed
        // at all. Changing the second element to 8 must leave both the first one and player at 23.
        QList<PlayerInfo> players{player, player};
        players[1].SetPlayerNumber(QStringLiteral("8"));
        QCOMPARE(players.at(0).GetPlayerNumber(), QStringLiteral("23"));
        QVERIFY(players.at(1).GetStartingPlayer());
        QCOMPARE(player.GetPlayerNumber(), QStringLiteral("23"));
    }
};

QUORRAL_TEST_CLASS(TestRecordPattern)
#include "tst_recordpattern.moc"
