/*
 * Drives RecordCascade against a real database and counts rows before and after to see what a
 * delete took with it. init() stores a match in m, FillMatch hangs an event and statistics on it,
 * and the tests then delete through the cascade. The refusal test blocks one table with a trigger
 * and expects the rows to be there again afterwards. Counts are asked for by the ids kept in m,
 * which stay usable once the rows themselves are gone.
 */
#include "matchfixture.h"

#include "core/eventinfolist.h"
#include "core/playerstatsinfolist.h"
#include "core/recordcascade.h"

#include <QSqlQuery>

using namespace MatchFixture;

// Deleting a match or a season with what hangs on it.
class TestRecordCascade : public QObject {
    Q_OBJECT

    Match m;

    // The match with one event and its players' statistics rows.
    void FillMatch(int matchId, int teamId) {
        PlayerStatsInfoList stats;
        QVERIFY(stats.Load(matchId, teamId));
        EventInfoList log;
        log.AppendEvent(matchId, 1, 100, teamId, -1, EventInfo::Timeout, EventInfo::Full, 0, 0, 0);
    }
    // A placeholder can stand for a value but not for a table name, so the name is joined into the
    // text and only the id is bound. The table must have a matchid column.
    int Rows(const QString& table, int matchId) const {
        return Value(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                         QStringLiteral(" WHERE matchid=?"),
                     {matchId})
            .toInt();
    }

private slots:
    void init() { m = CreateMatch(); }

    void matchGoesWithItsRows() {
        FillMatch(m.matchId, m.team1Id);
        QVERIFY(Rows(QStringLiteral("event"), m.matchId) > 0);
        QVERIFY(Rows(QStringLiteral("playerstats"), m.matchId) > 0);
        // NoPart is the success result; another value names the part whose delete was refused.
        QCOMPARE(RecordCascade::DeleteMatch(m.matchId), RecordCascade::NoPart);
        QCOMPARE(Rows(QStringLiteral("match"), m.matchId), 0);
        QCOMPARE(Rows(QStringLiteral("event"), m.matchId), 0);
        QCOMPARE(Rows(QStringLiteral("playerstats"), m.matchId), 0);
    }

    void refusedPartIsNamedAndRolledBack_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("part");
        // The enumerator travels as int, and the test casts the result of DeleteMatch the same way
        // before comparing.
        QTest::newRow("match") << "match" << int(RecordCascade::MatchRow);
        QTest::newRow("events") << "event" << int(RecordCascade::MatchEvents);
        QTest::newRow("player stats") << "playerstats" << int(RecordCascade::MatchPlayerStats);
    }
    void refusedPartIsNamedAndRolledBack() {
        QFETCH(QString, table);
        QFETCH(int, part);
        FillMatch(m.matchId, m.team1Id);
        const int events = Rows(QStringLiteral("event"), m.matchId);
        QSqlQuery trigger;
        // SQLite runs this trigger once per row about to be deleted, so it refuses nothing in an
        // empty table; FillMatch has to come first. The trigger name is the same for the three
        // data rows, so init() must leave a database without the previous one.
        QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON ") + table +
                             QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        trigger.finish();
        {
            DbWriteScope scope;
            QVERIFY(scope.Owns());
            QCOMPARE(int(RecordCascade::DeleteMatch(m.matchId)), part);
        }
        // Counted after the block, so this sees what remains once the scope has been destroyed.
        QCOMPARE(Rows(QStringLiteral("match"), m.matchId), 1);
        {
            DbWriteScope scope;
            // The trigger is still in place, so the season delete meets the same refusal further
            // down and must report failure as a whole.
            QVERIFY(!RecordCascade::DeleteSeason(m.seasonId));
        }
        QCOMPARE(Rows(QStringLiteral("match"), m.matchId), 1);
        QCOMPARE(Rows(QStringLiteral("event"), m.matchId), events);
    }

    void seasonTakesItsMatchesTeamsAndPlayers() {
        FillMatch(m.matchId, m.team2Id);
        QVERIFY(RecordCascade::DeleteSeason(m.seasonId));
        QCOMPARE(Rows(QStringLiteral("match"), m.matchId), 0);
        QCOMPARE(Rows(QStringLiteral("event"), m.matchId), 0);
        QCOMPARE(Value(QStringLiteral("SELECT COUNT(*) FROM season WHERE seasonid=?"), {m.seasonId})
                     .toInt(),
                 0);
        QCOMPARE(Value(QStringLiteral("SELECT COUNT(*) FROM team WHERE seasonid=?"), {m.seasonId})
                     .toInt(),
                 0);
        // Players carry no season id, only a team id, so they are counted through the team that
        // belonged to the season.
        QCOMPARE(Value(QStringLiteral("SELECT COUNT(*) FROM player WHERE teamid=?"), {m.team1Id})
                     .toInt(),
                 0);
    }
};

QUORRAL_TEST_CLASS(TestRecordCascade)
#include "tst_recordcascade.moc"
