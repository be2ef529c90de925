/*
 * Turns a failed query into a warning box and a false result, keeping the error text in one shared
 * slot that the next failure overwrites and a single take empties.
 */
#include "core/baseinfo.h"

#include "core/msgbox.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
QString g_LastError;
}

bool BaseInfo::ShowDatabaseError(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    g_LastError = error.isValid() ? error.text() : QString();
    const QString text = error.isValid() ? QStringLiteral("Database error: ") + error.text()
                                         : QStringLiteral("Database error.");
    MsgBox::ShowWarning(nullptr, text);
    return false;
}

QString BaseInfo::TakeDatabaseError() {
    QString text;
    text.swap(g_LastError);
    return text;
}
