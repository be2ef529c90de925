#ifndef QUORRAL_DB_H
#define QUORRAL_DB_H

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

class QSqlError;

// The database file in the user folder, on the default connection.
class Db : public QObject {
    Q_OBJECT
public:
    enum VersionCheck {
        VersionCurrent,    // the schema this program writes
        VersionOther,      // another schema, or no schema: rebuild
        VersionUnreadable, // not a database, or one cut short: rebuild
        VersionFailed      // the check itself failed (busy, locked, I/O): do not touch the file
    };
    // Why the last Initialize moved the old file aside.
    enum BackupReason { BackupOtherVersion, BackupUnreadable, BackupDamaged };

    static bool Initialize();
    static bool Finalize();
    // Why the last Initialize failed, for the operator; empty after success.
    static QString LastError();
    // Where the last Initialize moved a database of another version;
    // empty when it moved nothing.
    static QString LastBackupPath();
    // Tells the operator why the old file was moved aside and where to.
    static QString BackupNotice();
    static bool CheckVersion();
    static VersionCheck CheckSchema(QSqlError* pError = nullptr);
    static bool CreateTables();
    static bool CreateSampleData();

    static bool Transaction();
    static bool Commit();
    static bool Rollback();
    // True while a transaction is open on the program's connection (an
    // action, an editor): a writer that must own its transaction waits.
    static bool InTransaction();
    // Commits made through Commit since start-up: tests check what one
    // operator action costs.
    static int CommitCount();
    // A write of the open transaction failed that leaves the rest of it
    // wrong (a match row without its event): its commit is refused. The
    // first reason noted stands as the cause.
    static void NoteWriteFailure(const QString& pReason);
    // Why the last commit failed (or was refused); empty after a commit.
    static QString LastCommitError();

    // One savepoint of a fixed name inside the open transaction.
    static bool SetSavepoint();
    static bool ReleaseSavepoint();
    // Undoes everything since SetSavepoint and ends the savepoint.
    static bool RollbackToSavepoint();

    static QString SchemaVersion() { return QStringLiteral("161219"); }
    static QString FileName() { return QStringLiteral("quorral.db"); }

    // The time stamp of a moved-aside database; tests fix it.
    static void SetClock(std::function<QDateTime()> now);
    // Whether Initialize checks the pages of a database it keeps (on by
    // default); the start-up benchmark measures the check by turning it off.
    static void SetPageCheck(bool pOn);
    static QString BackupPath(const QString& dbPath, const QDateTime& when);

private:
    static bool MoveAside(const QString& dbPath, BackupReason pReason);
    // The pages of the open database, checked; pFinding says what is
    // damaged, pError why the check could not run (busy, locked).
    enum PageCheck { PagesSound, PagesDamaged, PagesUnchecked };
    static PageCheck CheckPages(QString& pFinding, QSqlError* pError);
    static bool BuildNew();
    // A write that is rolled back at once: tells a database that can be read
    // but not written (read-only file or folder, no space for the journal).
    static bool CanWrite(QString& pError);
};

// While one lives, a failed statement shows no box of its own: its error
// refuses the open transaction's commit, so that the action it belongs to
// shows one box, naming the first cause. Nested ones count as one.
class DbErrorsDeferred {
public:
    DbErrorsDeferred();
    ~DbErrorsDeferred();
    DbErrorsDeferred(const DbErrorsDeferred&) = delete;
    DbErrorsDeferred& operator=(const DbErrorsDeferred&) = delete;
    static bool Active();
};

// Opens a transaction unless one is open already, so that a write and what
// its receivers write in answer reach the disk in one commit. Without Commit
// the transaction it opened is rolled back.
class DbWriteScope {
public:
    DbWriteScope() : m_Own(Db::Transaction()) {}
    ~DbWriteScope();
    DbWriteScope(const DbWriteScope&) = delete;
    DbWriteScope& operator=(const DbWriteScope&) = delete;

    // Commits the transaction this scope opened; true when there was none.
    bool Commit();
    // True when this scope opened the transaction (and has not committed):
    // an outermost scope that does not own one could not begin it.
    bool Owns() const { return m_Own; }

private:
    bool m_Own;
};

#endif
