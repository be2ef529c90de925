#include "core/recordsql.h"

#include <QSqlQuery>

namespace {
bool Run(QSqlQuery& query, const QString& statement, const QString& placeholder,
         const QVariant& value) {
    if (!query.prepare(statement)) {
        return false;
    }
    if (!placeholder.isEmpty()) {
        query.bindValue(placeholder, value);
    }
    return query.exec();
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
        allChildren = deleteChild(childId) && allChildren;
    }
    return Exec(deleteParent, placeholder, id) && allChildren;
}
