#include "core/baseinfo.h"

#include "core/msgbox.h"

#include <QSqlError>
#include <QSqlQuery>

bool BaseInfo::ShowDatabaseError(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    const QString text = error.isValid() ? QStringLiteral("Database error: ") + error.text()
                                         : QStringLiteral("Database error.");
    MsgBox::ShowWarning(nullptr, text);
    return false;
}
