#ifndef QUORRAL_SQLTRACE_H
#define QUORRAL_SQLTRACE_H

#include <QString>
#include <QStringList>

// Counts the SQL statements run on the default connection while it lives,
// through SQLite's own trace hook, so a test sees every statement the
// program runs, prepared or not.
class SqlTrace {
public:
    SqlTrace();
    ~SqlTrace();
    SqlTrace(const SqlTrace&) = delete;
    SqlTrace& operator=(const SqlTrace&) = delete;

    bool IsActive() const { return m_Active; }
    int Statements() const { return m_Statements.size(); }
    // Statements whose text starts with SELECT.
    int Selects() const;
    // Statements whose text starts with COMMIT or END.
    int Commits() const;
    QStringList Texts() const { return m_Statements; }
    // Time SQLite spent running the statements, commits included.
    double Milliseconds() const { return m_Nanoseconds / 1e6; }
    void Clear() {
        m_Statements.clear();
        m_Nanoseconds = 0;
    }

private:
    static int Callback(unsigned pType, void* pContext, void* pStatement, void* pText);

    void* m_Handle = nullptr;
    bool m_Active = false;
    QStringList m_Statements;
    qint64 m_Nanoseconds = 0;
};

#endif
