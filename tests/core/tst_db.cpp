/*
 * Checks the database layer from first start to shutdown: the schema and sample rows of a new
 * file, the treatment of foreign, damaged, locked or unwritable files, and the way transactions
 * and failed statements end. init() empties the user folder, so each test starts without a
 * database file. Tests then prepare files as raw bytes, through Db itself or through a second,
 * named connection, call Db::Initialize() on the default one, and read back files, rows and Db's
 * error texts. The last test starts the built program as a process of its own.
 */
#include "filesizelimit.h"
#include "quorraltest.h"

#include "app/application.h"
#include "core/baseinfo.h"
#include "core/db.h"
#include "core/playerinfo.h"
#include "core/recordsql.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"
#include "sqltrace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QString DbPath() {
    return QDir(TestEnv::UserDir()).filePath(QStringLiteral("quorral.db"));
}

// Truncating leaves exactly the given bytes, so an empty array makes a zero-length file. A failed
// QVERIFY here marks the test as failed but returns only from this helper.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A missing file reads as empty, like a zero-length one. The journal check in
// otherFileIsMovedAside() relies on this when the journal is gone.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database file of this program's layout but with the given version text.
void WriteDatabaseWithVersion(const QString& version) {
    {
        // The inner block ends the life of the handle and the query before removeDatabase(), which
        // complains about a connection still in use. The other named connections in these tests
        // follow the same rule.
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        other.setDatabaseName(DbPath());
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE system (name VARCHAR,value VARCHAR)")));
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO system VALUES ('version', :v)")));
        query.bindValue(QStringLiteral(":v"), version);
        QVERIFY(query.exec());
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE marker (x INTEGER)")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

// Overwrites the cell pointers of a table's root page: the file still opens
// and its version reads, but a check of its pages fails.
void DamageTable(const QString& table) {
    int rootPage = 0;
    int pageSize = 0;
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damager"));
        other.setDatabaseName(DbPath());
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
        pageSize = query.value(0).toInt();
        QVERIFY(query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name=:n")));
        query.bindValue(QStringLiteral(":n"), table);
        QVERIFY(query.exec() && query.next());
        rootPage = query.value(0).toInt();
        // Ends the read, so that no statement is pending when the connection closes and the file
        // is changed by hand.
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damager"));
    // Page 1 carries the file header and the schema; damage there would stop the file from
    // opening, which is a different case. The test also leaves page 2 out.
    QVERIFY(rootPage > 2 && pageSize > 0);
    QFile file(DbPath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1, so with 4096-byte pages and root page 6 the write starts at 5 *
    // 4096 + 8 = 20488. The 8 bytes skipped are the header of a leaf page; two-byte cell pointers
    // follow. The 64 bytes cover 32 of them, more than the 24 rows of the sample player table.
    QVERIFY(file.seek(qint64(rootPage - 1) * pageSize + 8));
    QCOMPARE(file.write(QByteArray(64, '\xff')), qint64(64));
}

// Goes through the record class instead of raw SQL, so a failing insert takes the program's own
// error path. Rule 1 exists in every database that Initialize() has just built.
bool AddSeason(const QString& name) {
    SeasonInfo season;
    season.SetSeasonName(name);
    season.SetRuleId(1);
    return season.Insert();
}

// The pattern ends in .bak, so a journal moved along with a backup is not counted, and neither are
// directories. An empty list means that nothing was moved aside.
QStringList Backups() {
    return QDir(TestEnv::UserDir())
        .entryList({QStringLiteral("quorral.db.*.bak")}, QDir::Files, QDir::Name);
}

// SQLite keeps the text of the CREATE statement, so the comparison covers column order, types and
// even spacing. A missing table gives an empty string.
QString TableSql(const QString& name) {
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=:n"));
    query.bindValue(QStringLiteral(":n"), name);
    if (!query.exec() || !query.next()) {
        return QString();
    }
    return query.value(0).toString();
}
} // namespace

class TestDb : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The boxes are reset here because the runner does so
    // only once per class, and the clock because a test may have fixed it.
    void init() {
        TestEnv::ClearUserDir();
        Boxes::Reset();
        Db::SetClock(nullptr);
    }
    void cleanup() {
        // The sample rows are written in the current language, so a Chinese test must not leave
        // its language to the next one.
        Application::Instance()->SetLanguage(0);
        Db::SetClock(nullptr);
        TestEnv::CloseDatabase();
    }

    // One row per table, holding the full statement expected in the schema. A column added,
    // renamed or moved in the program fails here until the text is changed too.
    void freshDatabaseSchema_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("sql");
        QTest::newRow("system") << "system"
                                << "CREATE TABLE system (name VARCHAR,value VARCHAR)";
        QTest::newRow("rule")
            << "rule"
            << "CREATE TABLE rule (ruleid INTEGER PRIMARY KEY,rulename VARCHAR,playernumbers "
               "INTEGER,periodnumbers INTEGER,periodlength INTEGER,overtimeperiodlength "
               "INTEGER,maxteamfouls INTEGER,standardpoint1 INTEGER,standardpoint2 "
               "INTEGER,resettimeouttimes INTEGER,resetteamfoulstimes INTEGER)";
        QTest::newRow("season") << "season"
                                << "CREATE TABLE season (seasonid INTEGER PRIMARY KEY,seasonname "
                                   "VARCHAR,ruleid INTEGER,FOREIGN KEY(ruleid) REFERENCES "
                                   "rule(ruleid))";
        QTest::newRow("team")
            << "team"
            << "CREATE TABLE team (teamid INTEGER PRIMARY KEY,seasonid INTEGER,teamname "
               "VARCHAR,teamnickname VARCHAR,leader VARCHAR,coach VARCHAR,memo VARCHAR,logopath "
               "VARCHAR,FOREIGN KEY(seasonid) REFERENCES season(seasonid))";
        QTest::newRow("player")
            << "player"
            << "CREATE TABLE player (playerid INTEGER PRIMARY KEY,teamid INTEGER,playernumber "
               "VARCHAR,playername VARCHAR,startingplayer BOOL,memo VARCHAR,FOREIGN KEY(teamid) "
               "REFERENCES team(teamid))";
        QTest::newRow("match")
            << "match"
            << "CREATE TABLE match (matchid INTEGER PRIMARY KEY,seasonid INTEGER,date "
               "DATETIME,period INTEGER DEFAULT -1,courtswitched INTEGER,team1id INTEGER,team2id "
               "INTEGER,team1name VARCHAR,team2name VARCHAR,team1score INTEGER,team2score "
               "INTEGER,team1periodscore VARCHAR,team2periodscore VARCHAR,team1foul "
               "INTEGER,team2foul INTEGER,team1fulltimeout INTEGER,team2fulltimeout "
               "INTEGER,team1partialtimeout INTEGER,team2partialtimeout "
               "INTEGER,team1oncourtplayers VARCHAR,team2oncourtplayers VARCHAR,FOREIGN "
               "KEY(seasonid) REFERENCES season(seasonid),FOREIGN KEY(team1id) REFERENCES "
               "team(teamid),FOREIGN KEY(team2id) REFERENCES team(teamid))";
        QTest::newRow("event")
            << "event"
            << "CREATE TABLE event (eventid INTEGER PRIMARY KEY,matchid INTEGER,period "
               "INTEGER,periodtime INTEGER,teamid INTEGER,playerid INTEGER,eventtype "
               "INTEGER,eventresult INTEGER,shotcourt INTEGER,shotpositionx "
               "INTEGER,shotpositiony INTEGER,FOREIGN KEY(matchid) REFERENCES match(matchid))";
        QTest::newRow("playerstats")
            << "playerstats"
            << "CREATE TABLE playerstats (playerstatsid INTEGER PRIMARY KEY,matchid "
               "INTEGER,teamid INTEGER,playerid INTEGER,playernumber VARCHAR,playername "
               "VARCHAR,onepointmiss INTEGER,onepointblocked INTEGER,onepointmade "
               "INTEGER,twopointmiss INTEGER,twopointblocked INTEGER,twopointmade "
               "INTEGER,threepointmiss INTEGER,threepointblocked INTEGER,threepointmade "
               "INTEGER,freethrowmiss INTEGER,freethrowviolation INTEGER,freethrowmade "
               "INTEGER,cancelpoint INTEGER,defensiverebound INTEGER,offensiverebound "
               "INTEGER,fastbreaksuccess INTEGER,fastbreakfailed INTEGER,defensivefoul "
               "INTEGER,offensivefoul INTEGER,technicalfoul INTEGER,foulsdrawn INTEGER,assist "
               "INTEGER,turnover INTEGER,block INTEGER,steal INTEGER,oncourttime INTEGER,isoncourt "
               "BOOL,FOREIGN KEY(matchid) REFERENCES match(matchid))";
    }

    // Builds a new database for each row of the table above, so the rows do not depend on one
    // another.
    void freshDatabaseSchema() {
        QFETCH(QString, table);
        QFETCH(QString, sql);
        QVERIFY(Db::Initialize());
        QCOMPARE(TableSql(table), sql);
    }

    void freshDatabaseContentsEnglish() {
        QVERIFY(Db::Initialize());
        QVERIFY(Db::CheckVersion());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("system")), 1);
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT name, value FROM system")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("version"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("161219"));

        QVERIFY(query.exec(QStringLiteral("SELECT ruleid, rulename FROM rule ORDER BY ruleid")));
        QStringList rules;
        // The ids must run 1, 2, 3, 4 without a gap, because the sample season names its rule by
        // number: 1 is FIBA here, and 4 is CBA under simplified Chinese.
        int expectedId = 1;
        while (query.next()) {
            QCOMPARE(query.value(0).toInt(), expectedId++);
            rules << query.value(1).toString();
        }
        QCOMPARE(rules, (QStringList{"FIBA", "FIBA 3V3", "NBA", "CBA"}));

        QVERIFY(query.exec(QStringLiteral("SELECT seasonid, seasonname, ruleid FROM season")));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), QStringLiteral("Sample Season"));
        QCOMPARE(query.value(2).toInt(), 1);
        // Exactly one sample season: a second row would fail here.
        QVERIFY(!query.next());

        QVERIFY(query.exec(QStringLiteral("SELECT teamid, teamname, teamnickname, leader, coach, "
                                          "memo, logopath FROM team ORDER BY teamid")));
        QStringList teams;
        while (query.next()) {
            teams << query.value(1).toString();
            for (int column = 2; column <= 6; ++column) {
                // Both checks are needed: toString() turns NULL into an empty string as well, so
                // the comparison alone would accept a NULL column.
                QVERIFY(!query.value(column).isNull());
                QCOMPARE(query.value(column).toString(), QString());
            }
        }
        QCOMPARE(teams, (QStringList{"Team A", "Team B"}));

        // Team A's and Team B's players alternate in id order.
        QVERIFY(query.exec(QStringLiteral(
            "SELECT teamid, playernumber, playername, startingplayer, memo FROM player "
            "ORDER BY playerid")));
        int row = 0;
        while (query.next()) {
            // Two rows share a number, one for each team: rows 0 and 1 are player 1 of teams 1 and
            // 2, and row 5 gives 5 / 2 + 1 = 3, player 3 of team 2.
            const int number = row / 2 + 1;
            QCOMPARE(query.value(0).toInt(), row % 2 == 0 ? 1 : 2);
            QCOMPARE(query.value(1).toString(), QString::number(number));
            QCOMPARE(query.value(2).toString(), QStringLiteral("Player %1").arg(number));
            QCOMPARE(query.value(3).toBool(), false);
            ++row;
        }
        // Makes sure the loop really ran over 12 players for each team; with no rows it would have
        // checked nothing.
        QCOMPARE(row, 24);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 0);
        QCOMPARE(Boxes::Count(), 0);
    }

    void freshDatabaseUnderSimplifiedChinese() {
        // Has to come before Initialize(), which writes the sample rows in the language set at
        // that moment.
        Application::Instance()->SetLanguage(1);
        QVERIFY(Db::Initialize());
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT seasonname, ruleid FROM season")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("示例赛季"));
        // Rule 4 is CBA, where the English database uses rule 1, FIBA.
        QCOMPARE(query.value(1).toInt(), 4);
        QVERIFY(query.exec(QStringLiteral("SELECT teamname FROM team ORDER BY teamid")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("A队"));
        QVERIFY(query.exec(QStringLiteral("SELECT playername FROM player ORDER BY playerid")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("球员1"));
    }

    void currentDatabaseIsKept() {
        QVERIFY(Db::Initialize());
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("INSERT INTO season (seasonname, ruleid) VALUES "
                                          "('Kept', 1)")));
        // Lets go of the statement before Finalize() closes the connection it belongs to.
        query.finish();
        QVERIFY(Db::Finalize());
        QVERIFY(Db::Initialize());
        // The sample season plus "Kept". A database built anew would hold only one.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), 2);
        QVERIFY(Backups().isEmpty());
    }

    // Moved aside, with a notice that says why: another version, damaged
    // pages, or a file that is no database at all.
    void otherFileIsMovedAside_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("why");
        const QString other = QStringLiteral("of another version");
        const QString unreadable = QStringLiteral("could not be read as a database");
        const QString damaged = QStringLiteral("is damaged");
        QTest::newRow("other version") << 0 << other;
        // The version has to match exactly; a single space after the right number already makes it
        // another version.
        QTest::newRow("version with a trailing space") << 1 << other;
        QTest::newRow("no system table") << 2 << other;
        QTest::newRow("text file") << 3 << unreadable;
        // SQLite by itself opens a zero-length file as a new, empty database, so the program has
        // to notice this case on its own.
        QTest::newRow("zero-length file") << 4 << unreadable;
        QTest::newRow("cut short") << 5 << unreadable;
        QTest::newRow("random bytes") << 6 << unreadable;
        QTest::newRow("damaged pages") << 7 << damaged;
    }

    void otherFileIsMovedAside() {
        QFETCH(int, kind);
        QFETCH(QString, why);
        switch (kind) {
        case 0:
            WriteDatabaseWithVersion(QStringLiteral("161218"));
            break;
        case 1:
            WriteDatabaseWithVersion(QStringLiteral("161219 "));
            break;
        case 2: {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            other.setDatabaseName(DbPath());
            QVERIFY(other.open());
            QSqlQuery(other).exec(QStringLiteral("CREATE TABLE something (x INTEGER)"));
            other.close();
            // Assigning an empty handle releases the connection before removeDatabase(), as the
            // inner blocks do elsewhere. The query was a temporary and is already gone.
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("writer"));
            break;
        }
        case 3:
            WriteFile(DbPath(), QByteArrayLiteral("This is not a database, but notes.\n"));
            break;
        case 4:
            WriteFile(DbPath(), QByteArray());
            break;
        case 5: {
            QVERIFY(Db::Initialize());
            QVERIFY(Db::Finalize());
            // Keeps the first half of a real database: the header is intact, but pages that it
            // counts are missing.
            const QByteArray whole = ReadFile(DbPath());
            WriteFile(DbPath(), whole.left(whole.size() / 2));
            break;
        }
        case 6: {
            QByteArray noise(20000, '\0');
            // A fixed seed gives the same noise in each run. The arithmetic wraps at 32 bits and
            // the top byte is used: the first step yields 3554416254, so the first byte is 0xD3,
            // not the "S" a SQLite file begins with.
            quint32 x = 12345;
            for (char& byte : noise) {
                x = x * 1103515245u + 12345u;
                byte = char(x >> 24);
            }
            WriteFile(DbPath(), noise);
            break;
        }
        case 7:
            // A complete database is built and closed first, so the damage is the only thing wrong
            // with it and no open connection holds the old pages.
            QVERIFY(Db::Initialize());
            QVERIFY(Db::Finalize());
            DamageTable(QStringLiteral("player"));
            break;
        }
        // SQLite takes a file of this name for the rollback journal of the database beside it.
        // Left in place, it could be applied to the new database.
        WriteFile(DbPath() + QStringLiteral("-journal"), QByteArrayLiteral("journal"));
        // Read after all preparation and right before Initialize(), so the later comparison covers
        // the exact bytes the program found.
        const QByteArray original = ReadFile(DbPath());

        // A fixed time makes the backup name predictable, down to the milliseconds: 123 becomes
        // the last three digits before ".bak".
        Db::SetClock([] { return QDateTime(QDate(2026, 12, 18), QTime(20, 15, 30, 123)); });
        QVERIFY(Db::Initialize());
        QVERIFY(Db::CheckVersion());
        // The four rules show that a new database was built and filled, not just an empty file
        // created.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("rule")), 4);

        const QString backup = DbPath() + QStringLiteral(".20261218-201530123.bak");
        // Comparing the whole list also rules out a second backup.
        QCOMPARE(Backups(), QStringList{QFileInfo(backup).fileName()});
        // Start-up tells the operator where the old matches went.
        QCOMPARE(Db::LastBackupPath(), backup);
        QVERIFY(Db::BackupNotice().contains(backup));
        QVERIFY2(Db::BackupNotice().contains(why), qPrintable(Db::BackupNotice()));
        // The new database is the program's own, whole.
        QSqlQuery check;
        // A sound database answers quick_check with the single row "ok"; otherwise the rows
        // describe problems.
        QVERIFY(check.exec(QStringLiteral("PRAGMA quick_check")) && check.next());
        QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
        check.finish();
        QCOMPARE(TestEnv::RowCount(QStringLiteral("match")), 0);
        // Byte for byte: inspecting the old file must not have changed it before the move.
        QCOMPARE(ReadFile(backup), original);
        // SQLite may have consumed the old journal while reading the file; what
        // must never happen is that it stays beside the new database.
        QVERIFY(ReadFile(DbPath() + QStringLiteral("-journal")) != QByteArrayLiteral("journal"));
        // The journal may or may not have travelled with the backup, but if it did, its content
        // must be unchanged.
        if (QFile::exists(backup + QStringLiteral("-journal"))) {
            QCOMPARE(ReadFile(backup + QStringLiteral("-journal")), QByteArrayLiteral("journal"));
        }
    }

    void cannotMoveAsideFails() {
        // Any version other than the current one will do; it forces Initialize() to try the move.
        WriteDatabaseWithVersion(QStringLiteral("1"));
        const QByteArray original = ReadFile(DbPath());
        // The same moment goes to the clock and to BackupPath(), so the directory blocks precisely
        // the name that Initialize() will choose.
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
        Db::SetClock([when] { return when; });
        // A non-empty directory stands where the backup would go.
        const QString inTheWay = Db::BackupPath(DbPath(), when);
        QVERIFY(QDir().mkpath(inTheWay));
        // With a file inside, the directory can neither be replaced by a rename nor removed by a
        // plain rmdir.
        WriteFile(inTheWay + QStringLiteral("/keep"), QByteArrayLiteral("x"));

        QVERIFY(!Db::Initialize());
        // When the move fails, the old database stays where it was with its content untouched, and
        // no backup is reported.
        QCOMPARE(ReadFile(DbPath()), original);
        QVERIFY2(Db::LastError().contains(QStringLiteral("cannot be moved aside")),
                 qPrintable(Db::LastError()));
        QVERIFY(Db::LastBackupPath().isEmpty());
    }

    // A database that reads but cannot be written fails at start, not at
    // the first click. A folder where the journal goes stops every write,
    // even for root.
    void unwritableDatabaseFails() {
        // Starts from a valid database, so that being unwritable is the only reason left to fail.
        QVERIFY(Db::Initialize());
        QVERIFY(Db::Finalize());
        // SQLite creates its rollback journal under this name before it changes the database. The
        // folder inside keeps the outer one from being deleted like an empty directory.
        QVERIFY(QDir().mkpath(DbPath() + QStringLiteral("-journal/x")));
        QVERIFY(!Db::Initialize());
        QVERIFY2(Db::LastError().contains(QStringLiteral("cannot be")),
                 qPrintable(Db::LastError()));
        // The content is good, so a failed write must not cause the file to be moved aside.
        QVERIFY(Backups().isEmpty());
        QVERIFY(QDir(DbPath() + QStringLiteral("-journal")).removeRecursively());
        QVERIFY(Db::Initialize());
        // A successful start also clears the error left by the failed one.
        QVERIFY(Db::LastError().isEmpty());
    }

    void lockedDatabaseIsNotRebuilt() {
        QVERIFY(Db::Initialize());
        QVERIFY(Db::Finalize());
        const QByteArray original = ReadFile(DbPath());
        {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            other.setDatabaseName(DbPath());
            // No waiting for locks on this connection: the test would rather fail at once than
            // hang.
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // An exclusive lock on a database with a rollback journal also keeps other connections
            // from reading, so Initialize() cannot get at the version. It has to report the lock,
            // because treating the file as unreadable would move a good database aside.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

            QVERIFY(!Db::Initialize());
            QVERIFY(Backups().isEmpty());
            QVERIFY2(Db::LastError().contains(QStringLiteral("locked by another program")),
                     qPrintable(Db::LastError()));

            // The lock must be given up before the file is compared and opened again below.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        // Neither the refused start nor the lock may have changed a byte.
        QCOMPARE(ReadFile(DbPath()), original);
        QVERIFY(Db::Initialize());
        QVERIFY(Db::CheckVersion());
    }

    void transactionsAndSavepoints() {
        QVERIFY(Db::Initialize());
        const int seasons = TestEnv::RowCount(QStringLiteral("season"));
        auto addSeason = [](const QString& name) {
            SeasonInfo season;
            season.SetSeasonName(name);
            season.SetRuleId(1);
            return season.Insert();
        };

        QVERIFY(Db::Transaction());
        QVERIFY(!Db::Transaction()); // no nesting
        QVERIFY(addSeason(QStringLiteral("outer")));
        // Going back to the savepoint undoes the insert that follows it and leaves "outer"
        // pending. The second savepoint is released instead, which joins its insert to the
        // transaction.
        QVERIFY(Db::SetSavepoint());
        QVERIFY(addSeason(QStringLiteral("inner, undone")));
        QVERIFY(Db::RollbackToSavepoint());
        QVERIFY(Db::SetSavepoint());
        QVERIFY(addSeason(QStringLiteral("inner, kept")));
        QVERIFY(Db::ReleaseSavepoint());
        QVERIFY(Db::Commit());
        // Two more than before: "outer" and "inner, kept".
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), seasons + 2);

        QVERIFY(Db::Transaction());
        QVERIFY(addSeason(QStringLiteral("rolled back")));
        QVERIFY(Db::Rollback());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), seasons + 2);
        QVERIFY(!Db::Commit()); // none open
    }

    // Only a commit that wrote something counts: an action that changed
    // nothing costs no commit.
    void commitCountCountsWrites() {
        QVERIFY(Db::Initialize());
        // Taken after Initialize() so that only differences are checked, whatever building the
        // database added to the count.
        const int before = Db::CommitCount();
        QVERIFY(Db::Transaction());
        QVERIFY(Db::Commit());
        QCOMPARE(Db::CommitCount(), before);

        QVERIFY(Db::Transaction());
        SeasonInfo season;
        season.SetSeasonName(QStringLiteral("counted"));
        season.SetRuleId(1);
        QVERIFY(season.Insert());
        QVERIFY(Db::Commit());
        QCOMPARE(Db::CommitCount(), before + 1);

        QVERIFY(!Db::Commit()); // none open
        QCOMPARE(Db::CommitCount(), before + 1);
    }

    // A begin asked for inside an open transaction owns none and runs no
    // statement, so it leaves no error behind; a refused commit reads as
    // the driver words it.
    void nestedBeginRunsNothing() {
        QVERIFY(Db::Initialize());
        QVERIFY(Db::Transaction());
        {
            SqlTrace trace;
            // Needed because a trace that could not attach would also report 0 statements, and the
            // check below would prove nothing.
            QVERIFY(trace.IsActive());
            QVERIFY(!Db::Transaction());
            QCOMPARE(trace.Statements(), 0);
        }
        QVERIFY(!QSqlDatabase::database().lastError().isValid());
        QVERIFY(Db::Commit());

        SeasonInfo season;
        season.SetSeasonName(QStringLiteral("refused"));
        season.SetRuleId(1);
        QVERIFY(Db::Transaction());
        QVERIFY(season.Insert());
        {
            QSqlDatabase reader =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
            reader.setDatabaseName(QSqlDatabase::database().databaseName());
            reader.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(reader.open());
            QSqlQuery hold(reader);
            // BEGIN alone takes no lock. The SELECT takes a shared lock, which the open
            // transaction holds on to and which keeps the writer from getting the exclusive lock
            // its commit needs.
            QVERIFY(hold.exec(QStringLiteral("BEGIN")));
            QVERIFY(hold.exec(QStringLiteral("SELECT count(*) FROM season")));
            QVERIFY(hold.next());
            QSqlQuery timeout;
            QVERIFY(timeout.exec(QStringLiteral("PRAGMA busy_timeout")) && timeout.next());
            // The timeout is remembered, set to 0 so that the commit is refused at once instead of
            // waiting for the reader, and put back afterwards.
            const int waited = timeout.value(0).toInt();
            timeout.finish();
            QVERIFY(QSqlQuery().exec(QStringLiteral("PRAGMA busy_timeout=0")));
            QVERIFY(!Db::Commit());
            QVERIFY(QSqlQuery().exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(waited)));
            // The first half is SQLite's own message, the second the one of Qt's driver; both have
            // to reach the caller.
            QCOMPARE(Db::LastCommitError(),
                     QStringLiteral("database is locked Unable to commit transaction"));
            // Ends the reader's transaction and with it the shared lock that blocked the commit.
            hold.exec(QStringLiteral("ROLLBACK"));
            hold.finish();
            reader.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        // SQLite leaves the transaction open after a commit refused for a lock, so the same commit
        // can simply be repeated.
        QVERIFY(Db::Commit());
        // Kept through the refused commit, stored by the next one.
        QSqlQuery stored;
        QVERIFY(
            stored.exec(QStringLiteral("SELECT count(*) FROM season WHERE seasonname='refused'")));
        QVERIFY(stored.next());
        QCOMPARE(stored.value(0).toInt(), 1);
    }

    // Inside an action a failed statement shows no box of its own: it
    // refuses the commit and its error is the cause given, the first one.
    void deferredErrorsRefuseTheCommit() {
        QVERIFY(Db::Initialize());
        const int seasons = TestEnv::RowCount(QStringLiteral("season"));
        QVERIFY(Db::Transaction());
        {
            // Errors are deferred for as long as this object lives, here up to the end of the
            // inner block.
            DbErrorsDeferred quiet;
            QSqlQuery failing;
            QVERIFY(!failing.exec(QStringLiteral("SELECT * FROM nowhere")));
            // The result is false with or without a box, so a caller can return it directly as its
            // own failure.
            QCOMPARE(BaseInfo::ShowDatabaseError(failing), false);
            QVERIFY(!RecordSql::Exec(QStringLiteral("DELETE FROM elsewhere")));
            // This insert succeeds, so the transaction itself is still usable and the refusal
            // below can only come from the remembered failures.
            QVERIFY(AddSeason(QStringLiteral("after the failure")));
        }
        QCOMPARE(Boxes::Count(), 0);
        // The deferring object is already gone, yet the commit is still refused: the failure
        // outlives it.
        QVERIFY(!Db::Commit());
        // Two statements failed, on "nowhere" and then on "elsewhere". The first has to be the one
        // named.
        QVERIFY2(Db::LastCommitError().contains(QStringLiteral("nowhere")),
                 qPrintable(Db::LastCommitError()));
        // A refused commit does not end the transaction; the rollback does, and it takes the
        // successful insert with it.
        QVERIFY(Db::Rollback());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), seasons);

        // Outside one the box shows as before.
        QSqlQuery failing;
        QVERIFY(!failing.exec(QStringLiteral("SELECT * FROM nowhere")));
        BaseInfo::ShowDatabaseError(failing);
        QCOMPARE(Boxes::Count(), 1);
    }

    // A full disk makes SQLite end the transaction itself: what the action
    // writes after the failure must not be stored on its own.
    void fullDiskEndsNoActionHalfWay() {
        QVERIFY(Db::Initialize());
        const int seasons = TestEnv::RowCount(QStringLiteral("season"));
        QVERIFY(Db::Transaction());
        {
            DbErrorsDeferred quiet;
            {
                // The limit applies only inside this block, so the first insert fails and the next
                // one finds room again.
                FileSizeLimit full(1);
                QVERIFY(!AddSeason(QStringLiteral("on a full disk")));
            }
            // The disk has room again, for a moment.
            QVERIFY(AddSeason(QStringLiteral("written after the failure")));
        }
        QVERIFY(!Db::Commit());
        // With the transaction already ended by SQLite, a plain COMMIT would complain that none is
        // active. The operator needs the original cause, not this after-effect.
        QVERIFY2(!Db::LastCommitError().contains(QStringLiteral("no transaction")),
                 qPrintable(Db::LastCommitError()));
        QVERIFY(!Db::LastCommitError().isEmpty());
        // The result is left unchecked because SQLite may already have ended the transaction, with
        // nothing left to roll back.
        Db::Rollback();
        // An insert that ran outside the ended transaction would be stored at once and show up
        // here as one season too many.
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), seasons);
        QCOMPARE(Boxes::Count(), 0);
        // The next action goes through.
        QVERIFY(Db::Transaction());
        QVERIFY(AddSeason(QStringLiteral("next")));
        QVERIFY(Db::Commit());
        QCOMPARE(TestEnv::RowCount(QStringLiteral("season")), seasons + 1);
    }

    void databaseErrorBox() {
        // This query has never run and carries no error text, so the box shows the bare sentence
        // with a full stop. The failing query further down has a text, which follows a colon.
        QSqlQuery fresh;
        QCOMPARE(BaseInfo::ShowDatabaseError(fresh), false);
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().constFirst().kind, MsgBox::Warning);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Database error."));

        QVERIFY(Db::Initialize());
        QSqlQuery failing;
        QVERIFY(!failing.exec(QStringLiteral("SELECT * FROM nowhere")));
        QCOMPARE(BaseInfo::ShowDatabaseError(failing), false);
        QVERIFY(Boxes::LastText().startsWith(QStringLiteral("Database error: ")));
        QVERIFY(Boxes::LastText().contains(QStringLiteral("nowhere")));
    }

    void programBuildsDatabaseOnFirstStart() {
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A home of its own keeps the program's database apart from the one the other tests use,
        // and makes this a true first start.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUORRAL_BINARY), {});
        QVERIFY(program.waitForStarted(30000));

        // The database is built before the start dialog shows; the program
        // then waits for the operator.
        const QString path = home.path() + QStringLiteral("/Morvane/QUORRAL/quorral.db");
        // No row count can be -1, so a database that was never readable differs from one with an
        // empty rule table.
        int rules = -1;
        {
            QSqlDatabase check =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            check.setDatabaseName(path);
            // Read-only, because SQLite would otherwise create a missing file, and the test could
            // be looking at its own empty database.
            check.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QElapsedTimer waited;
            waited.start();
            // Polls for up to 30 seconds, but stops early once the four rules are there or the
            // program has ended.
            while (rules != 4 && waited.elapsed() < 30000 && program.state() == QProcess::Running) {
                QTest::qWait(100);
                // The file may not exist yet, or exist without its tables. A failed open or query
                // therefore only means another round.
                if (!QFile::exists(path) || !check.open()) {
                    continue;
                }
                QSqlQuery query(check);
                if (query.exec(QStringLiteral("SELECT COUNT(*) FROM rule")) && query.next()) {
                    rules = query.value(0).toInt();
                }
                query.finish();
                // Closed between rounds so that this reader holds no lock while the program is
                // still writing.
                check.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        // Asked before the kill: a program that had crashed after building the database would
        // otherwise pass.
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished(10000);
        QCOMPARE(rules, 4);
    }
};

QUORRAL_TEST_CLASS(TestDb)
#include "tst_db.moc"
