#ifndef QUORRAL_RECORDFIXTURE_H
#define QUORRAL_RECORDFIXTURE_H

// Small helpers for the record tests: raw statements that set up rows the
// record classes cannot make themselves, and reads of stored column values.

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtTest>

namespace RecordFixture {

// Prepares and executes one statement with named values; fails the test
// (returns false) when it does not run.
inline bool Exec(const QString& sql, const QVariantMap& values = {}) {
    QSqlQuery query;
    if (!query.prepare(sql)) {
        qWarning() << "prepare failed:" << sql << query.lastError().text();
        return false;
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        query.bindValue(it.key(), it.value());
    }
    if (!query.exec()) {
        qWarning() << "exec failed:" << sql << query.lastError().text();
        return false;
    }
    return true;
}

// The first column of the first row, or an invalid QVariant.
inline QVariant Value(const QString& sql, const QVariantMap& values = {}) {
    QSqlQuery query;
    query.prepare(sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        query.bindValue(it.key(), it.value());
    }
    if (!query.exec() || !query.next()) {
        return QVariant();
    }
    return query.value(0);
}

// Every value of the first column, as int.
inline QList<int> IntColumn(const QString& sql) {
    QList<int> out;
    QSqlQuery query;
    if (query.exec(sql)) {
        while (query.next()) {
            out.append(query.value(0).toInt());
        }
    }
    return out;
}

} // namespace RecordFixture

#endif
