/*
 * Feeds set-up documents to a score-system link and checks what they leave in the database: which
 * season, teams, players and match are created or reused, and whether a match is reported as
 * opened. Setup builds the XML, the fixture's SendSetup delivers it, and a signal spy together
 * with SQL queries shows the outcome. Before each test a new link gets both the spy and a
 * forwarding connection to the controller, so a test can check the emitted arguments as well as
 * the match window. Tests that need special data change the stored rows first and send afterwards,
 * because the document is matched against what is stored at that moment.
 */
#include "quorraltest.h"

#include "vantorfixture.h"

using namespace VantorFixture;

namespace {
// One row of a player table. The number is text, so "07" keeps its leading zero. An info of "*"
// marks a starter; for a new player other text ends up in the memo, as "C" does below.
struct Item {
    QString number;
    QString name;
    QString info;
};

// Both player tables are written even when a list is empty, so a test may leave out players2. The
// values go in unescaped, so names must not contain quotes, ampersands or angle brackets.
QByteArray Setup(const QString& season, const QString& team1, const QString& team2,
                 const QList<Item>& players1, const QList<Item>& players2 = {}) {
    QString xml = QStringLiteral("<game><info name=\"CPT:Name\" value=\"%1\"/>"
                                 "<info name=\"TeamA:Name\" value=\"%2\"/>"
                                 "<info name=\"TeamB:Name\" value=\"%3\"/>")
                      .arg(season, team1, team2);
    // The first pass writes team A's table from players1, the second team B's from players2.
    for (int t = 0; t < 2; ++t) {
        xml += t == 0 ? "<table name=\"TeamAPlayerTable\">" : "<table name=\"TeamBPlayerTable\">";
        for (const Item& item : t == 0 ? players1 : players2) {
            xml += QStringLiteral("<item number=\"%1\" name=\"%2\" info=\"%3\"/>")
                       .arg(item.number, item.name, item.info);
        }
        xml += "</table>";
    }
    xml += "<rules><rule name=\"TimeOutTime\"/><rule name=\"ShortTimeoutTime\"/></rules></game>";
    return xml.toUtf8();
}

QVariant Value(const QString& sql, const QVariantList& binds = {}) {
    return LiveFixture::Value(sql, binds);
}

// "number name starting memo" of a team's stored players in id order.
QStringList Players(int teamId) {
    QList<PlayerInfo> players;
    PlayerInfo::LoadAll(teamId, &players);
    QStringList out;
    for (const PlayerInfo& p : players) {
        // Without memo text the separating space remains: a starter Lee with number 7 reads "7 Lee
        // 1 ". The expected lists need that trailing space.
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(p.GetPlayerNumber(), p.GetPlayerName(), p.GetStartingPlayer() ? "1" : "0",
                        p.GetMemo());
    }
    return out;
}

// Several teams may share a name; MAX picks the one with the highest id. For an unknown name MAX
// gives NULL, which toInt turns into 0.
int TeamId(const QString& name) {
    return Value("SELECT MAX(teamid) FROM team WHERE teamname=?", {name}).toInt();
}
} // namespace

class TestVantorOpen : public QObject {
    Q_OBJECT
    std::unique_ptr<Link> f;
    // Watches the link owned by f, so it is created after f and released before it.
    std::unique_ptr<QSignalSpy> opened;

private slots:
    void init() {
        Boxes::Reset();
        f.reset(new Link(0, false));
        // The spy connects before the forwarding lambda. Direct slots run in connection order, so
        // the emission is already recorded when the controller opens the match.
        opened.reset(new QSignalSpy(f->link.get(), &ScoreLinkController::OnOpenMatch));
        // As the match controller connects its link.
        connect(f->link.get(), &ScoreLinkController::OnOpenMatch, f->controller.get(),
                [this](int id, bool, bool guide) { f->controller->DoScoreLinkMatch(id, guide); });
    }
    void cleanup() {
        opened.reset();
        f.reset();
    }

    void newSeasonTeamsAndPlayers() {
        // The fixture has stored data of its own, so the test compares with a count taken
        // beforehand instead of a fixed number.
        const int matches = TestEnv::RowCount("match");
        f->SendSetup(Setup("Cup 2025", "Lions", "Bears", {{"7", "Lee", "*"}, {"9", "Kim", "C"}},
                           {{"4", "Ray", ""}}));
        QCOMPARE(opened->count(), 1);
        const int matchId = opened->first().at(0).toInt();
        QCOMPARE(opened->first().at(1).toBool(), false);
        QCOMPARE(opened->first().at(2).toBool(), false);
        QCOMPARE(TestEnv::RowCount("match"), matches + 1);
        const int seasonId =
            Value("SELECT seasonid FROM season WHERE seasonname='Cup 2025'").toInt();
        QVERIFY(seasonId > 0);
        QCOMPARE(Value("SELECT ruleid FROM season WHERE seasonid=?", {seasonId}).toInt(), 1);
        // The star makes Lee a starter and is not kept as a memo, while Kim's "C" becomes the memo
        // and leaves the starting flag at 0.
        QCOMPARE(Players(TeamId("Lions")), (QStringList{"7 Lee 1 ", "9 Kim 0 C"}));
        QCOMPARE(Players(TeamId("Bears")), (QStringList{"4 Ray 0 "}));
        QCOMPARE(LiveFixture::MatchColumn(matchId, "team1id").toInt(), TeamId("Lions"));
        QCOMPARE(LiveFixture::MatchColumn(matchId, "team2name").toString(),
                 QStringLiteral("Bears"));
        QCOMPARE(LiveFixture::MatchColumn(matchId, "seasonid").toInt(), seasonId);
        QCOMPARE(LiveFixture::MatchColumn(matchId, "date").toString(),
                 QDate::currentDate().toString(Qt::ISODate));
        // The match controller opened it with the link's players.
        QVERIFY(f->controller->GetMainWindow());
        QCOMPARE(f->controller->GetMatchInfo()->GetMatchId(), matchId);
        QCOMPARE(f->controller->GetTeam1PlayerStatsList()->Count(), 2);
        // A second set-up document, with other teams, creates nothing.
        f->SendSetup(Setup("Other", "X", "Y", {{"1", "Z", "*"}}));
        // The link has already opened its match, so the signal count stays at 1 and neither a
        // match nor the season "Other" is stored.
        QCOMPARE(opened->count(), 1);
        QCOMPARE(TestEnv::RowCount("match"), matches + 1);
        QCOMPARE(Value("SELECT COUNT(*) FROM season WHERE seasonname='Other'").toInt(), 0);
    }

    void existingSeasonAndPlayersAreReused() {
        // The sample season under another rule; its team A with a memo on
        // number 2 and number 3 stored twice.
        const int seasonId = f->m.seasonId;
        const QString season =
            Value("SELECT seasonname FROM season WHERE seasonid=?", {seasonId}).toString();
        const QString teamA =
            Value("SELECT teamname FROM team WHERE teamid=?", {f->m.team1Id}).toString();
        const QString teamB =
            Value("SELECT teamname FROM team WHERE teamid=?", {f->m.team2Id}).toString();
        QSqlQuery q;
        QVERIFY(q.exec(QString("UPDATE season SET ruleid=3 WHERE seasonid=%1").arg(seasonId)));
        QVERIFY(q.exec(QString("UPDATE player SET memo='keep' WHERE teamid=%1 AND playernumber='2'")
                           .arg(f->m.team1Id)));
        // Inserted after the sample's own number 3, the twin has the higher id. The document's
        // number 3 must go to the earlier row and leave this one alone.
        PlayerInfo twin;
        twin.SetTeamId(f->m.team1Id);
        twin.SetPlayerNumber("3");
        twin.SetPlayerName("Twin");
        twin.SetMemo("");
        QVERIFY(twin.Insert());
        // Releases the statement so that it is not still active when the link writes to the
        // database.
        q.finish();
        const int players = TestEnv::RowCount("player");
        f->SendSetup(Setup(
            season, teamA, teamB,
            {{"2", "Renamed", "*"}, {"3", "Three", "x"}, {"07", "New", "*"}, {"07", "Again", ""}}));
        QCOMPARE(opened->count(), 1);
        QCOMPARE(Value("SELECT COUNT(*) FROM season WHERE seasonname=?", {season}).toInt(), 1);
        // The season is reused but not left as it was: its rule goes from 3 back to 1.
        QCOMPARE(Value("SELECT ruleid FROM season WHERE seasonid=?", {seasonId}).toInt(), 1);
        QCOMPARE(LiveFixture::MatchColumn(opened->first().at(0).toInt(), "team1id").toInt(),
                 f->m.team1Id);
        // Two new players of the same number, nothing else added.
        QCOMPARE(TestEnv::RowCount("player"), players + 2);
        const QStringList stored = Players(f->m.team1Id);
        // Name and starting flag follow the document, but the stored memo "keep" survives. In the
        // same way the "x" sent for number 3 does not become its memo.
        QCOMPARE(stored.at(1), QStringLiteral("2 Renamed 1 keep"));
        QCOMPARE(stored.at(2), QStringLiteral("3 Three 0 "));
        QVERIFY(stored.contains("3 Twin 0 "));
        // New players get the highest ids in document order, so they are the last two entries.
        QCOMPARE(stored.mid(stored.size() - 2), (QStringList{"07 New 1 ", "07 Again 0 "}));
    }

    // A set-up document for the season, the teams and the day of a stored
    // match opens that match; its players keep the starting flags that
    // record who is on court. Another day or the teams swapped: a new match.
    void storedMatchOfTheDay_data() {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("today") << 0 << false << true;
        QTest::newRow("yesterday") << 1 << false << false;
        QTest::newRow("teams swapped") << 0 << true << false;
    }

    void storedMatchOfTheDay() {
        QFETCH(int, daysAgo);
        QFETCH(bool, swapped);
        QFETCH(bool, reopened);
        const QString season =
            Value("SELECT seasonname FROM season WHERE seasonid=?", {f->m.seasonId}).toString();
        const QString teamA =
            Value("SELECT teamname FROM team WHERE teamid=?", {f->m.team1Id}).toString();
        const QString teamB =
            Value("SELECT teamname FROM team WHERE teamid=?", {f->m.team2Id}).toString();
        QSqlQuery q;
        q.prepare("UPDATE match SET date=? WHERE matchid=?");
        // Dates are stored as ISO text, and the link looks for a match of the current day. With
        // daysAgo 1 the stored match falls on yesterday and must not be found.
        q.addBindValue(QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate));
        q.addBindValue(f->m.matchId);
        QVERIFY(q.exec());
        // Number 2 is on court, number 3 not, as the last table said.
        QVERIFY(q.exec(QString("UPDATE player SET startingplayer=1 WHERE teamid=%1 AND "
                               "playernumber='2'")
                           .arg(f->m.team1Id)));
        q.finish();
        const int matches = TestEnv::RowCount("match");
        const QList<Item> players{{"2", "Two", ""}, {"3", "Three", "*"}};
        // With the teams swapped the player list moves to the second table, so it still reaches
        // the team whose roster is checked at the end.
        if (swapped) {
            f->SendSetup(Setup(season, teamB, teamA, {}, players));
        } else {
            f->SendSetup(Setup(season, teamA, teamB, players));
        }
        QCOMPARE(opened->count(), 1);
        const int id = opened->first().at(0).toInt();
        // Compares two truth values: the announced id equals the stored match's id exactly in the
        // rows that expect a reopening.
        QCOMPARE(id == f->m.matchId, reopened);
        QCOMPARE(TestEnv::RowCount("match"), matches + (reopened ? 0 : 1));
        const QStringList stored = Players(f->m.team1Id);
        // The document stars number 3 and not number 2, the opposite of what is stored. A reopened
        // match keeps the stored flags 1 and 0; a new match takes 0 and 1 from the document. The
        // names come from the document in both cases.
        QCOMPARE(stored.at(1), reopened ? QStringLiteral("2 Two 1 ") : QStringLiteral("2 Two 0 "));
        QCOMPARE(stored.at(2),
                 reopened ? QStringLiteral("3 Three 0 ") : QStringLiteral("3 Three 1 "));
    }

    // Two teams of the same name in one season: the one inserted last gets the player, and the
    // earlier one stays without any.
    void lastTeamOfTheNameReceivesThePlayers() {
        TeamInfo other;
        other.SetSeasonId(f->m.seasonId);
        other.SetTeamName("Lions");
        QVERIFY(other.Insert());
        TeamInfo newer;
        newer.SetSeasonId(f->m.seasonId);
        newer.SetTeamName("Lions");
        QVERIFY(newer.Insert());
        const QString season =
            Value("SELECT seasonname FROM season WHERE seasonid=?", {f->m.seasonId}).toString();
        f->SendSetup(Setup(season, "Lions", "Bears", {{"5", "Five", "*"}}));
        QCOMPARE(Players(other.GetTeamId()), QStringList());
        QCOMPARE(Players(newer.GetTeamId()), QStringList{"5 Five 1 "});
    }

    // Each row gives a statement to run before the set-up and the rule the new season should get.
    // A rule of -1 means that no match may be opened.
    void ruleChoice_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("rule");
        QTest::newRow("rule 1") << "" << 1;
        QTest::newRow("no rule 1: the lowest") << "DELETE FROM rule WHERE ruleid=1" << 2;
        QTest::newRow("no rule at all") << "DELETE FROM rule" << -1;
    }

    void ruleChoice() {
        QFETCH(QString, sql);
        QFETCH(int, rule);
        if (!sql.isEmpty()) {
            QSqlQuery q;
            QVERIFY(q.exec(sql));
        }
        const int seasons = TestEnv::RowCount("season");
        f->SendSetup(Setup("Fresh", "A", "B", {}));
        // A new season needs a rule. With the rule table emptied the set-up is dropped as a whole,
        // so not even the season is stored.
        if (rule < 0) {
            QCOMPARE(opened->count(), 0);
            QCOMPARE(TestEnv::RowCount("season"), seasons);
        } else {
            QCOMPARE(opened->count(), 1);
            QCOMPARE(Value("SELECT ruleid FROM season WHERE seasonname='Fresh'").toInt(), rule);
        }
    }

    // Without rule 1 an existing season keeps its own rule 3. The fallback to the lowest rule,
    // which would give 2 here, applies only to a new season.
    void seasonRuleKeptWithoutRuleOne() {
        QSqlQuery q;
        QVERIFY(q.exec(QString("UPDATE season SET ruleid=3 WHERE seasonid=%1").arg(f->m.seasonId)));
        QVERIFY(q.exec("DELETE FROM rule WHERE ruleid=1"));
        q.finish();
        const QString season =
            Value("SELECT seasonname FROM season WHERE seasonid=?", {f->m.seasonId}).toString();
        f->SendSetup(Setup(season, "A", "B", {}));
        QCOMPARE(opened->count(), 1);
        QCOMPARE(Value("SELECT ruleid FROM season WHERE seasonid=?", {f->m.seasonId}).toInt(), 3);
    }

    // Equal team names stop the set-up before anything is kept: no team, no season, no signal and
    // therefore no match window.
    void sameTeamNamesAreRefused() {
        const int teams = TestEnv::RowCount("team");
        f->SendSetup(Setup("Twins", "Same", "Same", {{"1", "One", "*"}}));
        QCOMPARE(opened->count(), 0);
        QCOMPARE(TestEnv::RowCount("team"), teams);
        QCOMPARE(Value("SELECT COUNT(*) FROM season WHERE seasonname='Twins'").toInt(), 0);
        QVERIFY(!f->controller->GetMainWindow());
    }

    void failureLeavesNothingBehind() {
        const int seasons = TestEnv::RowCount("season");
        const int teams = TestEnv::RowCount("team");
        const int players = TestEnv::RowCount("player");
        QSqlQuery q;
        // The trigger makes just the insert into match fail, while seasons, teams and players
        // could still be stored. The unchanged counts below show that the set-up is kept or undone
        // as one unit.
        QVERIFY(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON match BEGIN SELECT RAISE(ABORT, "
                       "'no'); END"));
        q.finish();
        f->SendSetup(Setup("Broken", "A", "B", {{"1", "One", "*"}}, {{"2", "Two", "*"}}));
        QCOMPARE(opened->count(), 0);
        QCOMPARE(TestEnv::RowCount("season"), seasons);
        QCOMPARE(TestEnv::RowCount("team"), teams);
        QCOMPARE(TestEnv::RowCount("player"), players);
    }
};

QUORRAL_TEST_CLASS(TestVantorOpen)
#include "tst_vantoropen.moc"
