/*
 * Opens the SQLite file in the user directory, decides whether it can be used as it stands, and
 * otherwise moves it aside and builds a new one with rule presets and sample records. After that
 * it carries the program's transactions: Transaction, Commit, Rollback and NoteWriteFailure share
 * file-level flags, so that one failed write makes the next Commit refuse. DbWriteScope rolls back
 * after such a refusal, and also when it ends without a commit. Savepoints give a smaller undo
 * inside an open transaction.
 */
#include "core/db.h"

#include "core/eventinfo.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/recordsql.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/teaminfo.h"
#include "core/userpath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace {
// The clock lives in a function-local static, built on first use, and is returned by reference so
// that SetClock can replace it. MoveAside takes the time stamp of a backup name from it.
std::function<QDateTime()>& Clock() {
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

// The false keeps the lookup from opening a closed connection by itself; Initialize opens it and
// reports a failure.
QSqlDatabase DefaultDb() {
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

// One fixed name serves for each savepoint. SQLite resolves a repeated name to the most recent one
// still open, so nested savepoints have to end in reverse order.
const char* const kSavepoint = "SAVEPOINT quorral_edit";
const char* const kRelease = "RELEASE SAVEPOINT quorral_edit";
const char* const kRollbackTo = "ROLLBACK TO SAVEPOINT quorral_edit";

enum { SqliteError = 1, SqliteCorrupt = 11, SqliteNotADb = 26 };

// The primary SQLite result code of an error, or -1.
int PrimaryCode(const QSqlError& error) {
    bool ok = false;
    // The low byte of an extended SQLite code is the primary one: 267 & 0xff is 11, SqliteCorrupt.
    // An error without a numeric code leaves ok false and gives -1.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok ? code : -1;
}

// The file is not a database, or not a whole one, as opposed to a passing
// failure.
bool IsUnreadable(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == SqliteCorrupt || code == SqliteNotADb;
}
} // namespace

void Db::SetClock(std::function<QDateTime()> now) {
    // An empty function brings back the system time; stored as it is, it would throw when called.
    Clock() = now ? std::move(now) : [] { return QDateTime::currentDateTime(); };
}

// The stamp runs down to the millisecond, so two backups of one path get the same name only when
// the clock reads the same millisecond. A time of 14:07:09.250 ends the name in -140709250.bak.
QString Db::BackupPath(const QString& dbPath, const QDateTime& when) {
    return dbPath + QLatin1Char('.') + when.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) +
           QStringLiteral(".bak");
}

namespace {
QString g_LastError;
QString g_LastBackupPath;
bool g_PageCheck = true;
Db::BackupReason g_BackupReason = Db::BackupOtherVersion;
// What the check of the pages found in a damaged database.
QString g_Damage;

// A lock passes, so it is worded differently from a read or write error, and the file stays where
// it is. An error without a numeric code does not count as busy.
bool IsBusy(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    enum { SqliteBusy = 5, SqliteLocked = 6 };
    return ok && (code == SqliteBusy || code == SqliteLocked);
}
} // namespace

// Takes effect at the next Initialize. While off, the pages of a database of the current version
// are taken as sound, but the trial write still runs.
void Db::SetPageCheck(bool pOn) {
    g_PageCheck = pOn;
}

QString Db::LastError() {
    return g_LastError;
}

QString Db::LastBackupPath() {
    return g_LastBackupPath;
}

// Words the last move aside from the stored path and reason. Initialize clears the path but not
// the reason, so the text has a meaning only while LastBackupPath is not empty.
QString Db::BackupNotice() {
    const QString backup = QDir::toNativeSeparators(g_LastBackupPath);
    switch (g_BackupReason) {
    case BackupDamaged:
        // SQLite's own words last, for whoever repairs the file.
        return tr("The database is damaged. It was moved aside to %1, where it is kept for "
                  "repair, and a new database was built.")
                   .arg(backup) +
               QStringLiteral("\n\n") + g_Damage;
    case BackupUnreadable:
        return tr("The database file could not be read as a database: it is empty, cut short or "
                  "of another kind. It was moved aside to %1 and a new database was built.")
            .arg(backup);
    case BackupOtherVersion:
        break;
    }
    return tr("The database was of another version. It was moved aside to %1 and a new database "
              "was built.")
        .arg(backup);
}

// Returns true with the default connection open on a usable database, or false with LastError set.
// An existing file is kept when its version, its pages and a trial write pass. A lock or a passing
// read error also leaves it in place but ends the start; another version, damage or unreadable
// content gets it moved aside.
bool Db::Initialize() {
    g_LastError.clear();
    g_LastBackupPath.clear();
    g_Damage.clear();
    UserPath userPath;
    const QString path = userPath.GetUserDir().filePath(FileName());
    // Asked before the open, because SQLite creates a missing file and it would then seem to have
    // been there.
    const bool existed = QFile::exists(path);
    // SQLite takes an empty file for an empty database.
    BackupReason reason =
        existed && QFileInfo(path).size() == 0 ? BackupUnreadable : BackupOtherVersion;

    // A repeated call reuses the connection, since adding one under the same name would replace
    // it.
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
                          ? DefaultDb()
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // Prepared statements belong to one connection, so the kept ones go before it closes.
    RecordSql::DropKept();
    db.close();
    db.setDatabaseName(path);
    if (!db.open()) {
        qDebug() << "Db: cannot open" << path << db.lastError().text();
        g_LastError = tr("The database %1 cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(path), db.lastError().text());
        return false;
    }

    // A missing file has no schema to check, and an empty one is already marked to be moved aside.
    if (existed && reason == BackupOtherVersion) {
        QSqlError error;
        VersionCheck check = CheckSchema(&error);
        if (check == VersionCurrent) {
            // Used only with sound pages: matches written into a damaged
            // database fail half-way, or worse.
            switch (g_PageCheck ? CheckPages(g_Damage, &error) : PagesSound) {
            case PagesSound:
                if (!CanWrite(g_LastError)) {
                    db.close();
                    return false;
                }
                return true;
            case PagesDamaged:
                // check stays VersionCurrent, so the switch below does nothing and control goes on
                // to the move aside with this reason.
                reason = BackupDamaged;
                break;
            case PagesUnchecked:
                // Treated as a failed version check, so that the switch below reports the error
                // and leaves the file in place.
                check = VersionFailed;
                break;
            }
        }
        switch (check) {
        case VersionCurrent:
            break;
        case VersionFailed:
            g_LastError = IsBusy(error) ? tr("The database %1 is locked by another program.")
                                              .arg(QDir::toNativeSeparators(path))
                                        : tr("The database %1 cannot be read: %2")
                                              .arg(QDir::toNativeSeparators(path), error.text());
            db.close();
            return false;
        case VersionUnreadable:
            reason = BackupUnreadable;
            break;
        case VersionOther:
            break;
        }
    }

    // Closed before the rename: Windows refuses to rename a file that is open this way, and
    // elsewhere the connection would go on with the moved file. The open after it creates a fresh
    // file under the old path.
    db.close();
    if (existed && !MoveAside(path, reason)) {
        return false;
    }
    if (!db.open()) {
        g_LastError = tr("The database %1 cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(path), db.lastError().text());
        return false;
    }
    if (!BuildNew()) {
        g_LastError = tr("A new database %1 cannot be written: %2")
                          .arg(QDir::toNativeSeparators(path), db.lastError().text());
        // Leave no half-built file behind: the next start builds again.
        db.close();
        QFile::remove(path);
        return false;
    }
    return true;
}

// Tries a real write: the UPDATE keeps the value but needs the write lock, so a read-only file or
// a lock shows at the start and not at the first saved action. It uses the connection's own
// transaction, not Db::Transaction, so the flags and the commit count stay as they were.
bool Db::CanWrite(QString& pError) {
    QSqlDatabase db = DefaultDb();
    QSqlQuery query;
    bool written = db.transaction();
    if (written) {
        written = query.exec(QStringLiteral("UPDATE system SET value=value WHERE name='version'"));
        // Copied first, because finish ends the statement ahead of the rollback and the message
        // below still needs the error.
        const QSqlError error = query.lastError();
        query.finish();
        db.rollback();
        if (!written) {
            pError = IsBusy(error)
                         ? tr("The database %1 is locked by another program.")
                               .arg(QDir::toNativeSeparators(db.databaseName()))
                         : tr("The database %1 cannot be written: %2")
                               .arg(QDir::toNativeSeparators(db.databaseName()), error.text());
        }
        return written;
    }
    pError = tr("The database %1 cannot be written: %2")
                 .arg(QDir::toNativeSeparators(db.databaseName()), db.lastError().text());
    return false;
}

// Separates damage from a check that could not run. A corrupt or foreign file counts as damaged
// even when the check itself fails; another error, such as a lock, gives PagesUnchecked and fills
// pError, which must not be null here.
Db::PageCheck Db::CheckPages(QString& pFinding, QSqlError* pError) {
    QSqlQuery query;
    // The first problem is enough: the file is not used either way.
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next()) {
        if (IsUnreadable(query.lastError())) {
            pFinding = query.lastError().databaseText();
            return PagesDamaged;
        }
        *pError = query.lastError();
        return PagesUnchecked;
    }
    const QString result = query.value(0).toString();
    if (result == QLatin1String("ok")) {
        return PagesSound;
    }
    qDebug() << "Db: the check of the pages found:" << result;
    // Without the heading SQLite puts before the findings of each database.
    QStringList lines = result.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("***")); });
    // With a heading and one line about page 7, only the line about page 7 is left. If nothing but
    // headings came, the whole text stands.
    pFinding = lines.isEmpty() ? result : lines.join(QLatin1Char('\n'));
    return PagesDamaged;
}

// Needs the connection closed. The companions take the backup's name plus their suffix, so
// x.db-wal ends in .bak-wal and still belongs to its database. QFile::rename refuses an existing
// target, so no earlier backup is overwritten.
bool Db::MoveAside(const QString& dbPath, BackupReason pReason) {
    const QString backup = BackupPath(dbPath, Clock()());
    const QString cannotMove =
        pReason == BackupOtherVersion
            ? tr("The database %1 is of another version and cannot be moved aside to %2.")
            : tr("The database %1 cannot be read as it is and cannot be moved aside to %2.");
    if (!QFile::rename(dbPath, backup)) {
        qDebug() << "Db: cannot move" << dbPath << "aside to" << backup;
        g_LastError =
            cannotMove.arg(QDir::toNativeSeparators(dbPath), QDir::toNativeSeparators(backup));
        return false;
    }
    g_LastBackupPath = backup;
    g_BackupReason = pReason;
    // A journal left under the old name would be taken by SQLite as belonging to the new database
    // and could be applied to it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = dbPath + QLatin1String(suffix);
        if (QFile::exists(companion) && !QFile::rename(companion, backup + QLatin1String(suffix))) {
            qDebug() << "Db: cannot move" << companion << "aside";
            g_LastError = cannotMove.arg(QDir::toNativeSeparators(companion),
                                         QDir::toNativeSeparators(backup + QLatin1String(suffix)));
            return false;
        }
    }
    return true;
}

// Tables and samples share one transaction, so a failure at any insert undoes the schema as well.
bool Db::BuildNew() {
    if (!Transaction()) {
        return false;
    }
    if (!CreateTables() || !CreateSampleData()) {
        Rollback();
        return false;
    }
    return Commit();
}

bool Db::Finalize() {
    RecordSql::DropKept();
    DefaultDb().close();
    return true;
}

// Sorts the outcome of one query: a matching value is current, a missing row or another value is
// another version, a corrupt or foreign file is unreadable, and the rest, such as a lock, is a
// failure that says nothing about the version. pError may be null and is filled only when the
// query cannot be prepared or run.
Db::VersionCheck Db::CheckSchema(QSqlError* pError) {
    QSqlQuery query;
    if (!query.prepare(QStringLiteral("SELECT value FROM system WHERE name='version'")) ||
        !query.exec()) {
        if (pError) {
            *pError = query.lastError();
        }
        if (IsUnreadable(query.lastError())) {
            return VersionUnreadable;
        }
        // No such table: a database, but not of this program's schema.
        return PrimaryCode(query.lastError()) == SqliteError ? VersionOther : VersionFailed;
    }
    if (!query.next()) {
        return VersionOther;
    }
    return query.value(0).toString() == SchemaVersion() ? VersionCurrent : VersionOther;
}

// A lock or a read error also gives false, not only another version.
bool Db::CheckVersion() {
    return CheckSchema() == VersionCurrent;
}

bool Db::CreateTables() {
    {
        QSqlQuery query;
        if (!query.exec(QStringLiteral("CREATE TABLE system (name VARCHAR,value VARCHAR)"))) {
            return false;
        }
        if (!query.prepare(QStringLiteral("INSERT INTO system VALUES (:name, :value)"))) {
            return false;
        }
        // CheckSchema looks for this row at the next start; without it the new file would be moved
        // aside as one of another version.
        query.bindValue(QStringLiteral(":name"), QStringLiteral("version"));
        query.bindValue(QStringLiteral(":value"), SchemaVersion());
        if (!query.exec()) {
            return false;
        }
    }
    if (!RuleInfo::CreateTable() || !SeasonInfo::CreateTable() || !TeamInfo::CreateTable() ||
        !PlayerInfo::CreateTable() || !MatchInfo::CreateTable() || !EventInfo::CreateTable() ||
        !PlayerStatsInfo::CreateTable()) {
        return false;
    }
    // Pointers to the preset methods let one loop start each preset from a fresh RuleInfo, so no
    // value carries over from the one before.
    for (void (RuleInfo::*preset)() :
         {&RuleInfo::SetFIBA, &RuleInfo::SetFIBA3V3, &RuleInfo::SetNBA, &RuleInfo::SetCBA}) {
        RuleInfo rule;
        (rule.*preset)();
        if (!rule.Insert()) {
            return false;
        }
    }
    return true;
}

// Each record is inserted before those that take its id: the season before the teams, the teams
// before their players.
bool Db::CreateSampleData() {
    RuleInfo rule;
    // The translation supplies the rule's name. If no rule loads by it, a lookup with a null name
    // follows, and the build stops only when both fail.
    if (!RuleInfo::LoadByName(tr("RULENAME"), &rule) && !RuleInfo::LoadByName(QString(), &rule)) {
        return false;
    }

    SeasonInfo season;
    season.SetSeasonName(tr("Sample Season"));
    season.SetRuleId(rule.GetRuleId());
    if (!season.Insert()) {
        return false;
    }

    TeamInfo teamA;
    teamA.SetSeasonId(season.GetSeasonId());
    teamA.SetTeamName(tr("Team A"));
    if (!teamA.Insert()) {
        return false;
    }
    TeamInfo teamB;
    teamB.SetSeasonId(season.GetSeasonId());
    teamB.SetTeamName(tr("Team B"));
    if (!teamB.Insert()) {
        return false;
    }

    // Gives 24 players, alternating between the teams: number 1 of A, number 1 of B, then both
    // numbers 2.
    for (int i = 1; i <= 12; ++i) {
        for (int teamId : {teamA.GetTeamId(), teamB.GetTeamId()}) {
            PlayerInfo player;
            player.SetTeamId(teamId);
            player.SetPlayerNumber(QString::number(i));
            player.SetPlayerName(tr("Player %1").arg(i));
            player.SetStartingPlayer(false);
            if (!player.Insert()) {
                return false;
            }
        }
    }
    return true;
}

namespace {
int g_CommitCount = 0;
qint64 g_ChangesAtBegin = -1;
bool g_WriteFailed = false;
// Between a Transaction of ours and its Commit or Rollback.
bool g_InTransaction = false;
QString g_CommitError;
int g_ErrorsDeferred = 0;

// The program's own connection, or null when it is not SQLite's.
sqlite3* Connection() {
    const QVariant handle = DefaultDb().driver()->handle();
    // Another driver's handle holds another pointer type, so the name is checked before the cast.
    // The variant stores the pointer itself, and data() is the address of that pointer, hence the
    // one dereference below.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(handle.data());
}

// Rows changed on this connection since it opened: tells a commit that
// wrote something from an empty one. Read from the connection itself, so an
// action costs no extra statement.
qint64 TotalChanges(sqlite3* pConnection) {
    return pConnection ? sqlite3_total_changes64(pConnection) : -1;
}
} // namespace

// False means that a transaction is already open or that the begin failed. The flags then keep
// their values, so an outer transaction is not disturbed, and the caller has nothing of its own to
// commit or roll back.
bool Db::Transaction() {
    sqlite3* connection = Connection();
    // Inside an open transaction a BEGIN can only fail, and its error would
    // stand as the connection's last one: the scope asking owns none.
    if (connection && !sqlite3_get_autocommit(connection)) {
        return false;
    }
    if (!connection) {
        if (!DefaultDb().transaction()) {
            return false;
        }
    } else {
        // Kept prepared, as every input begins one.
        RecordSql::KeptStatement begin(QStringLiteral("BEGIN"));
        if (!begin.Query().exec()) {
            return false;
        }
    }
    // The base for Commit's comparison: 120 here and 123 at the commit means that something was
    // written, 120 both times that the commit was empty.
    g_ChangesAtBegin = TotalChanges(connection);
    g_WriteFailed = false;
    g_InTransaction = true;
    return true;
}

// Asks SQLite and not g_InTransaction, because SQLite can end a transaction by itself.
bool Db::InTransaction() {
    sqlite3* connection = Connection();
    return connection && !sqlite3_get_autocommit(connection);
}

// Refuses before sending a COMMIT when a write failure was noted or SQLite has already ended the
// transaction. After false the reason is in LastCommitError, and the rollback is left to the
// caller.
bool Db::Commit() {
    if (g_WriteFailed) {
        // The caller rolls back; a part of the writes must not reach the disk.
        g_WriteFailed = false;
        // The reason is already stored: NoteWriteFailure kept it with the first failure.
        return false;
    }
    sqlite3* connection = Connection();
    if (connection && g_InTransaction && sqlite3_get_autocommit(connection)) {
        // The database ended the transaction itself after a failed write;
        // what was written after it stands alone. Said so, not "no
        // transaction is active".
        g_InTransaction = false;
        g_CommitError = tr("The database undid the open writes after an error.");
        return false;
    }
    const qint64 changes = TotalChanges(connection);
    bool committed = false;
    if (connection) {
        RecordSql::KeptStatement commit(QStringLiteral("COMMIT"));
        committed = commit.Query().exec();
        // Worded as the driver words a refused commit.
        g_CommitError =
            committed
                ? QString()
                : QSqlError(
                      QCoreApplication::translate("QSQLiteDriver", "Unable to commit transaction"),
                      commit.Query().lastError().databaseText(), QSqlError::TransactionError)
                      .text();
    } else {
        committed = DefaultDb().commit();
        g_CommitError = committed ? QString() : DefaultDb().lastError().text();
    }
    // An unknown count (-1, without an SQLite connection) is taken as a change, so such a commit
    // is counted.
    if (committed && (changes < 0 || changes != g_ChangesAtBegin)) {
        ++g_CommitCount;
    }
    // A refused commit leaves the transaction open for the caller's rollback.
    g_InTransaction = connection ? !sqlite3_get_autocommit(connection) : !committed;
    return committed;
}

// Makes the next Commit refuse. Only the first reason is kept, as later failures may merely follow
// from it.
void Db::NoteWriteFailure(const QString& pReason) {
    if (!g_WriteFailed) {
        g_CommitError = pReason.isEmpty() ? DefaultDb().lastError().text() : pReason;
    }
    // With a closed database there is no transaction to refuse, so the flag stays down and the
    // connection is not asked for.
    g_WriteFailed = DefaultDb().isOpen();
    // After some errors (a full disk, an I/O error) SQLite has rolled the
    // transaction back already: the action's further writes must not reach
    // the disk one by one, so they go into a new one that the refused commit
    // rolls back.
    sqlite3* connection = g_WriteFailed ? Connection() : nullptr;
    // Autocommit being on again while g_InTransaction is set shows that SQLite ended the
    // transaction. If it were still open, a BEGIN would only fail.
    if (connection && g_InTransaction && sqlite3_get_autocommit(connection)) {
        RecordSql::KeptStatement begin(QStringLiteral("BEGIN"));
        begin.Query().exec();
    }
}

QString Db::LastCommitError() {
    return g_CommitError;
}

int Db::CommitCount() {
    return g_CommitCount;
}

bool Db::Rollback() {
    // Lowered whatever the rollback returns, so that a later Commit does not take this end for one
    // the database made itself.
    g_InTransaction = false;
    return DefaultDb().rollback();
}

// A counter and not a flag, so that guards can nest: when the inner of two ends, the count falls
// from 2 to 1 and errors stay deferred.
DbErrorsDeferred::DbErrorsDeferred() {
    ++g_ErrorsDeferred;
}

DbErrorsDeferred::~DbErrorsDeferred() {
    --g_ErrorsDeferred;
}

bool DbErrorsDeferred::Active() {
    return g_ErrorsDeferred > 0;
}

// Outside a transaction SQLite lets a savepoint open one, and its release then commits. Inside
// one, the release only merges the writes into it.
bool Db::SetSavepoint() {
    return RecordSql::Exec(QLatin1String(kSavepoint));
}

bool Db::ReleaseSavepoint() {
    return RecordSql::Exec(QLatin1String(kRelease));
}

bool Db::RollbackToSavepoint() {
    // ROLLBACK TO undoes the writes but leaves the savepoint open, so a release has to follow. If
    // the first step fails the release is not sent, as it would keep the writes.
    return RecordSql::Exec(QLatin1String(kRollbackTo)) && RecordSql::Exec(QLatin1String(kRelease));
}

DbWriteScope::~DbWriteScope() {
    // Still set means that Commit was not called, so an early return or an exception undoes the
    // scope's writes.
    if (m_Own) {
        Db::Rollback();
    }
}

bool DbWriteScope::Commit() {
    // A scope inside another one's transaction reports success without committing; its writes
    // stand or fall with the outer commit.
    if (!m_Own) {
        return true;
    }
    // Given up before the commit, since both outcomes end the transaction here and the destructor
    // must not roll back again.
    m_Own = false;
    if (Db::Commit()) {
        return true;
    }
    qDebug() << "Db: commit failed:" << Db::LastCommitError();
    Db::Rollback();
    return false;
}
