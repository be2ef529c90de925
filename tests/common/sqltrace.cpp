/*
 * Attaches SQLite's trace callback to the default connection for the life of one object,
 * collecting statement texts and run time. The object passes itself as the callback's context, so
 * its destructor must take the hook off again, and the connection has to stay open until then.
 */
#include "sqltrace.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

SqlTrace::SqlTrace() {
    const QSqlDatabase db =
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isValid() || !db.isOpen()) {
        return;
    }
    const QVariant handle = db.driver()->handle();
    // The native handle comes wrapped in a QVariant; the cast is valid only for this type, and any
    // other leaves the trace inactive.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return;
    }
    m_Handle = *static_cast<sqlite3* const*>(handle.data());
    m_Active = m_Handle != nullptr && sqlite3_trace_v2(static_cast<sqlite3*>(m_Handle),
                                                       SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE,
                                                       &SqlTrace::Callback, this) == SQLITE_OK;
}

SqlTrace::~SqlTrace() {
    if (m_Active) {
        sqlite3_trace_v2(static_cast<sqlite3*>(m_Handle), 0, nullptr, nullptr);
    }
}

int SqlTrace::Callback(unsigned pType, void* pContext, void*, void* pText) {
    // The last argument depends on the event: a pointer to 64-bit nanoseconds here, the SQL text
    // for a statement event.
    if (pType == SQLITE_TRACE_PROFILE) {
        static_cast<SqlTrace*>(pContext)->m_Nanoseconds += *static_cast<const qint64*>(pText);
        return 0;
    }
    if (pType == SQLITE_TRACE_STMT) {
        const char* text = static_cast<const char*>(pText);
        // Statements run from inside a trigger arrive as "-- ..." comments.
        if (text && qstrncmp(text, "--", 2) != 0) {
            static_cast<SqlTrace*>(pContext)->m_Statements.append(
                QString::fromUtf8(text).trimmed());
        }
    }
    return 0;
}

int SqlTrace::Selects() const {
    int count = 0;
    for (const QString& text : m_Statements) {
        count += text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ? 1 : 0;
    }
    return count;
}

int SqlTrace::Commits() const {
    int count = 0;
    for (const QString& text : m_Statements) {
        // SQLite accepts END as another word for COMMIT.
        count += text.startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive) ||
                         text.startsWith(QLatin1String("END"), Qt::CaseInsensitive)
                     ? 1
                     : 0;
    }
    return count;
}
