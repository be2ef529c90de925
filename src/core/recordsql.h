#ifndef QUORRAL_RECORDSQL_H
#define QUORRAL_RECORDSQL_H

#include <QList>
#include <QString>
#include <QVariant>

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
