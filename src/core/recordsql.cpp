/*
 * Runs SQL in two ways: one-shot statements that are prepared, executed and dropped, and kept ones
 * that stay prepared in a process-wide table keyed by their exact text. The one-shot helpers go
 * through Run, which also reports a failure to Db while errors are deferred. A KeptStatement
 * borrows its table entry by setting busy and gives it back in its destructor.
 */
#include "core/recordsql.h"

#include "core/db.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <memory>

namespace {
// Never destroyed: a statement must not outlive the database's own teardown
// at exit.
QHash<QString, std::shared_ptr<RecordSql::KeptStatement::Entry>>& KeptStatements() {
    static auto* kept = new QHash<QString, std::shared_ptr<RecordSql::KeptStatement::Entry>>();
    return *kept;
}

// A connection closed (and perhaps opened again) has dropped its statements.
bool StillPrepared(const QSqlQuery& pQuery, const QSqlDatabase& pDb) {
    if (pQuery.driver() != pDb.driver() || !pQuery.result()) {
        return false;
    }
    // The driver test alone would miss a connection closed and reopened, which keeps its driver
    // object. The variant stores a statement pointer, so constData() is the address of that
    // pointer, and null there means the statement is gone.
    const QVariant handle = pQuery.result()->handle();
    return handle.isValid() && handle.constData() &&
           *static_cast<void* const*>(handle.constData()) != nullptr;
}

bool Run(QSqlQuery& query, const QString& statement, const QString& placeholder,
         const QVariant& value) {
    bool ran = query.prepare(statement);
    if (ran) {
        if (!placeholder.isEmpty()) {
            query.bindValue(placeholder, value);
        }
        ran = query.exec();
    }
    if (!ran && DbErrorsDeferred::Active()) {
        // A silent statement of an action refuses it all the same.
        Db::NoteWriteFailure(query.lastError().text());
    }
    return ran;
}
} // namespace

bool RecordSql::Select(QSqlQuery& query, const QString& statement, const QString& placeholder,
                       const QVariant& value) {
    return Run(query, statement, placeholder, value);
}

bool RecordSql::Exec(const QString& statement, const QString& placeholder, const QVariant& value) {
    QSqlQuery query;
    return Run(query, statement, placeholder, value);
}

bool RecordSql::SelectIds(const QString& statement, QList<int>* ids, const QString& placeholder,
                          const QVariant& value) {
    QSqlQuery query;
    if (!Run(query, statement, placeholder, value)) {
        return false;
    }
    while (query.next()) {
        ids->append(query.value(0).toInt());
    }
    return true;
}

bool RecordSql::DeleteCascade(const QString& childSelect, const QString& deleteParent,
                              const QString& placeholder, int id, bool (*deleteChild)(int)) {
    QList<int> childIds;
    if (!SelectIds(childSelect, &childIds, placeholder, id)) {
        return false;
    }
    bool allChildren = true;
    for (int childId : childIds) {
        // The call stands left of && so that it runs even after a failure: if child 5 of 4, 5, 6
        // fails, 6 is still deleted and the result stays false.
        allChildren = deleteChild(childId) && allChildren;
    }
    return Exec(deleteParent, placeholder, id) && allChildren;
}

RecordSql::KeptStatement::KeptStatement(const QString& statement) {
    const QSqlDatabase db =
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    auto& kept = KeptStatements();
    auto found = kept.find(statement);
    // A busy entry stays in place even when stale, since an outer scope still holds its query;
    // this use then gets its own.
    if (found != kept.end() && !(*found)->busy && !StillPrepared((*found)->query, db)) {
        kept.erase(found);
        found = kept.end();
    }
    if (found != kept.end() && !(*found)->busy) {
        entry = *found;
    } else if (found == kept.end() && db.isOpen()) {
        auto fresh = std::make_shared<Entry>();
        fresh->query = QSqlQuery(db);
        if (fresh->query.prepare(statement)) {
            kept.insert(statement, fresh);
            entry = fresh;
        }
    }
    if (entry) {
        entry->busy = true;
        query = &entry->query;
        return;
    }
    // Not kept: as an unprepared statement fails, so does this one.
    own = std::make_unique<QSqlQuery>(db);
    own->prepare(statement);
    query = own.get();
}

RecordSql::KeptStatement::~KeptStatement() {
    if (entry) {
        // finish() frees the result but keeps the preparation, so the next use only binds and
        // executes.
        query->finish();
        entry->busy = false;
    }
}

void RecordSql::DropKept() {
    // An entry in use outlives this, as its KeptStatement shares ownership.
    KeptStatements().clear();
}
