/*
 * Turns the error of a failed query into a warning box or, while errors are deferred, into a note
 * that makes the next commit fail.
 */
#include "core/baseinfo.h"

#include "core/db.h"
#include "core/msgbox.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
QString g_LastError;
}

bool BaseInfo::ShowDatabaseError(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    // Overwritten on each call, even with nothing, so an earlier failure is not reported as this
    // one's cause.
    g_LastError = error.isValid() ? error.text() : QString();
    const QString text = error.isValid() ? QStringLiteral("Database error: ") + error.text()
                                         : QStringLiteral("Database error.");
    if (DbErrorsDeferred::Active()) {
        // The action's own box names it.
        Db::NoteWriteFailure(error.isValid() ? error.text() : text);
        return false;
    }
    MsgBox::ShowWarning(nullptr, text);
    return false;
}

QString BaseInfo::TakeDatabaseError() {
    QString text;
    text.swap(g_LastError);
    return text;
}
