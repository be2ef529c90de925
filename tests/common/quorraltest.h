#ifndef QUORRAL_QUORRALTEST_H
#define QUORRAL_QUORRALTEST_H

// Shared test support: registration of test classes into one program per
// area, the message-box and file-dialog recorders, and a fresh user folder.

#include "core/filedlg.h"
#include "core/msgbox.h"

#include <QList>
#include <QString>
#include <QtTest>
#include <functional>

namespace TestRegistry {
void Add(const char* name, std::function<QObject*()> factory);
int RunAll(int argc, char** argv);
} // namespace TestRegistry

// Registers a QObject test class with the area's test program.
#define QUORRAL_TEST_CLASS(Class)                                                                  \
    static const bool s_quorralRegistered_##Class =                                                \
        (TestRegistry::Add(#Class, [] { return static_cast<QObject*>(new Class); }), true);

struct BoxCall {
    MsgBox::Kind kind;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

// Records every message box and answers it without showing anything.
class Boxes {
public:
    static void Reset();
    static QList<BoxCall> Calls();
    static int Count();
    static QString LastText();
    // The next box is answered with this button; unanswered boxes get their
    // default button (or Ok).
    static void Answer(QMessageBox::StandardButton button);
    static void Install();
};

// Answers file dialogs with scripted names.
class FileDialogs {
public:
    static void Reset();
    static void Answer(const QString& fileName);
    static int Count();
    static void Install();
};

namespace TestEnv {
// The temporary HOME of this test program.
QString Home();
// The user data folder under that HOME.
QString UserDir();
// Closes the default connection, removes every file of the user folder.
void ClearUserDir();
// Opens the default connection on a new, empty database file in the user
// folder (no tables): for tests of single record classes.
bool OpenEmptyDatabase();
// Closes the default connection.
void CloseDatabase();
// Number of rows of a table, or -1 when the query fails.
int RowCount(const QString& table);
// Loopback ports nobody uses right now.
quint16 FreeTcpPort();
quint16 FreeUdpPort();
} // namespace TestEnv

#endif
