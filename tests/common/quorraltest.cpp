/*
 * Runs the test classes registered in a program inside a temporary HOME and answers the dialogs
 * the tested code would show. Static initialisers in the test sources fill a list; RunAll() then
 * sets the environment, builds the Application, installs both hooks and goes through that list.
 * Tests and hooks meet in file-level lists: a test queues answers and reads records, a hook takes
 * answers and writes records. RunAll() clears them once per class, so a class that counts boxes
 * per test function has to reset them itself.
 */
#include "quorraltest.h"

#include "app/application.h"
#include "core/userpath.h"
#include "live/matchcontroller.h"

#include <QDir>
#include <QFont>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleFactory>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {
// A static inside the function is built on first use, so it exists when an initialiser in another
// source file calls Add(). A plain global might not be constructed yet at that point.
std::vector<std::pair<QString, std::function<QObject*()>>>& Registry() {
    static std::vector<std::pair<QString, std::function<QObject*()>>> registry;
    return registry;
}

QList<BoxCall> g_BoxCalls;
QList<QMessageBox::StandardButton> g_BoxAnswers;
QStringList g_FileAnswers;
int g_FileCount = 0;
QString g_Home;
} // namespace

// Keeps the factory without calling it: registration happens before the Application exists, and
// the test object is made only when its turn comes.
void TestRegistry::Add(const char* name, std::function<QObject*()> factory) {
    Registry().emplace_back(QString::fromLatin1(name), std::move(factory));
}

int TestRegistry::RunAll(int argc, char** argv) {
    // A fresh HOME for the whole program, before anything reads it.
    static QTemporaryDir home;
    // The folder object is static, so it is deleted at program exit, after the Application local
    // to this function has gone.
    g_Home = home.path();
    qputenv("HOME", g_Home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (g_Home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (g_Home + QStringLiteral("/.local/share")).toLocal8Bit());
    // A platform already chosen by the caller stays in force. This has to come before the
    // Application is built, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    Application app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    Boxes::Install();
    FileDialogs::Install();
    // Links and clock feeds of the match controller on ports of this run:
    // a program or a test elsewhere on the machine that holds the fixed
    // ones never answers here, and no test is skipped for it.
    MatchController::Ports ports;
    ports.scoreSystem = TestEnv::FreeTcpPort();
    ports.gameClock = TestEnv::FreeUdpPort();
    // TCP and UDP ports are counted separately, so only the two UDP feeds can clash; a number is
    // drawn again until they differ.
    do {
        ports.shotClock = TestEnv::FreeUdpPort();
    } while (ports.shotClock == ports.gameClock);
    MatchController::SetPorts(ports);

    // "test_area [ClassName] [Qt Test options]"
    QString only;
    QStringList args;
    args << QString::fromLocal8Bit(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // The class name counts only as the first argument: "TestDb -v2" selects TestDb and passes
        // on "-v2", while "-v2 TestDb" hands both words to Qt Test.
        if (i == 1 && !arg.startsWith(QLatin1Char('-'))) {
            only = arg;
            continue;
        }
        args << arg;
    }

    int failures = 0;
    int run = 0;
    for (const auto& entry : Registry()) {
        if (!only.isEmpty() && entry.first != only) {
            continue;
        }
        std::unique_ptr<QObject> test(entry.second());
        Boxes::Reset();
        FileDialogs::Reset();
        failures += QTest::qExec(test.get(), args);
        ++run;
    }
    std::printf("%d test classes run, %d failures\n", run, failures);
    // A class name that matches nothing (renamed, misspelt) must not pass.
    if (run == 0) {
        std::fprintf(stderr, "no test class named %s\n", qPrintable(only));
        return 1;
    }
    // Reduced to 0 or 1 because Unix keeps only the low 8 bits of an exit status: 256 failures
    // returned as a number would read as success.
    return failures == 0 ? 0 : 1;
}

void Boxes::Reset() {
    g_BoxCalls.clear();
    g_BoxAnswers.clear();
}

QList<BoxCall> Boxes::Calls() {
    return g_BoxCalls;
}

int Boxes::Count() {
    return int(g_BoxCalls.size());
}

QString Boxes::LastText() {
    return g_BoxCalls.isEmpty() ? QString() : g_BoxCalls.constLast().text;
}

void Boxes::Answer(QMessageBox::StandardButton button) {
    g_BoxAnswers.append(button);
}

void Boxes::Install() {
    MsgBox::SetHook([](MsgBox::Kind kind, const QString& text, QMessageBox::StandardButtons buttons,
                       QMessageBox::StandardButton defaultButton) {
        g_BoxCalls.append(BoxCall{kind, text, buttons, defaultButton});
        // Takes one queued answer per box, oldest first, without comparing it with the buttons the
        // box offers.
        if (!g_BoxAnswers.isEmpty()) {
            return g_BoxAnswers.takeFirst();
        }
        return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
    });
}

void FileDialogs::Reset() {
    g_FileAnswers.clear();
    g_FileCount = 0;
}

void FileDialogs::Answer(const QString& fileName) {
    g_FileAnswers.append(fileName);
}

int FileDialogs::Count() {
    return g_FileCount;
}

void FileDialogs::Install() {
    FileDlg::SetHook([](FileDlg::Mode, const QString&, const QString&, const QString&) {
        ++g_FileCount;
        // With nothing queued the null name reads like a cancelled QFileDialog; the dialog is
        // counted all the same.
        return g_FileAnswers.isEmpty() ? QString() : g_FileAnswers.takeFirst();
    });
}

QString TestEnv::Home() {
    return g_Home;
}

QString TestEnv::UserDir() {
    UserPath path;
    return path.GetUserDir().path();
}

void TestEnv::CloseDatabase() {
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))) {
        // The false keeps database() from opening a closed connection only to close it again.
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    }
}

void TestEnv::ClearUserDir() {
    // The connection is closed first, since it would otherwise go on using a deleted file.
    CloseDatabase();
    QDir dir(UserDir());
    dir.removeRecursively();
    QDir().mkpath(UserDir());
}

bool TestEnv::OpenEmptyDatabase() {
    ClearUserDir();
    // An existing connection is reused, because adding the default name again would replace it and
    // invalidate the handles still held elsewhere.
    QSqlDatabase db =
        QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
            ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QDir(UserDir()).filePath(QStringLiteral("quorral.db")));
    return db.open();
}

int TestEnv::RowCount(const QString& table) {
    QSqlQuery query;
    // Table names come from the tests themselves, never from data.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

quint16 TestEnv::FreeTcpPort() {
    QTcpServer probe;
    // Port 0 lets the system pick an unused port. The probe closes on return, so the caller can
    // bind the number itself.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

quint16 TestEnv::FreeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}
