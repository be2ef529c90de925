#ifndef QUORRAL_RECORDSQL_H
#define QUORRAL_RECORDSQL_H

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

// Statement helpers shared by the record classes.

// Qt 6 binds a null QString as SQL NULL; the record tables keep empty texts
// as "" so that they read back the same way.
inline QString SqlText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

namespace RecordSql {
// Executes a statement with at most one value bound under `placeholder`;
// the result of the execution, no message.
bool Exec(const QString& statement, const QString& placeholder = QString(),
          const QVariant& value = QVariant());

// The first column of every row a SELECT returns, in order; false when the
// statement fails. The query is finished before this returns, so callers may
// write at once.
bool SelectIds(const QString& statement, QList<int>* ids, const QString& placeholder = QString(),
               const QVariant& value = QVariant());

// Deletes every child row the SELECT names with deleteChild, then the parent
// row. A child that cannot be deleted stops neither the others nor the parent,
// but makes the result false, so that a caller inside a transaction can undo
// the whole removal instead of leaving orphans behind.
bool DeleteCascade(const QString& childSelect, const QString& deleteParent,
                   const QString& placeholder, int id, bool (*deleteChild)(int));

// A statement of the default connection, prepared once and kept while the
// connection keeps it: an operator's input writes the same few statements,
// and preparing each anew was a good part of the input's cost. The values
// are bound again for every use; at the end of the scope the statement is
// reset, so that it holds no lock between uses. A statement that does not
// prepare, or is in use already further up, is not kept.
class KeptStatement {
public:
    explicit KeptStatement(const QString& statement);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    QSqlQuery& Query() { return *query; }

    struct Entry {
        QSqlQuery query;
        bool busy = false;
    };

private:
    std::shared_ptr<Entry> entry;
    QSqlQuery* query = nullptr;
    // Made only when the statement is not kept: an empty query makes a
    // driver result of its own, which cost more than the lookup.
    std::unique_ptr<QSqlQuery> own;
};

// Forgets every kept statement (before the connection closes).
void DropKept();

// Prepares the statement, binds the one value and executes it.
bool Select(QSqlQuery& query, const QString& statement, const QString& placeholder = QString(),
            const QVariant& value = QVariant());

// One record per row of a SELECT of all the record's columns, read by
// `read`, appended in row order; `out` is not cleared. One statement for the
// whole list, whatever its length. False only when the SELECT fails.
template <class T>
bool LoadRows(const QString& statement, QList<T>* out, void (*read)(const QSqlQuery&, T*),
              const QString& placeholder = QString(), const QVariant& value = QVariant()) {
    QList<T> rows;
    {
        QSqlQuery query;
        // Read once, front to back: the driver need not keep every row.
        query.setForwardOnly(true);
        if (!Select(query, statement, placeholder, value)) {
            return false;
        }
        // Read in place: a record is a QObject, and each copy makes one.
        while (query.next()) {
            read(query, &rows.emplaceBack());
        }
    }
    if (out->isEmpty()) {
        *out = std::move(rows);
    } else {
        out->append(rows);
    }
    return true;
}

// Loads every id the SELECT gives with T::Load and appends the records that
// load; `out` is not cleared. False only when the SELECT fails.
template <class T>
bool LoadAll(const QString& statement, QList<T>* out, const QString& placeholder = QString(),
             const QVariant& value = QVariant()) {
    QList<int> ids;
    if (!SelectIds(statement, &ids, placeholder, value)) {
        return false;
    }
    for (int id : ids) {
        T record;
        // A row that vanished since the SELECT is skipped.
        if (T::Load(id, &record)) {
            out->append(record);
        }
    }
    return true;
}
} // namespace RecordSql

#endif
