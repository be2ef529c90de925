#include "quorraltest.h"

#include "app/instancelock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace {
// The real program in a HOME of its own, offscreen.
class Program {
public:
    explicit Program(const QString& pHome) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), pHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), pHome + QStringLiteral("/.config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    bool Start() {
        process.start(QStringLiteral(QUORRAL_BINARY), {});
        return process.waitForStarted(30000);
    }
    // Waits until the program's standard error holds the text.
    bool WaitForError(const QByteArray& pText, int pMs = 30000) {
        QElapsedTimer waited;
        waited.start();
        while (!error.contains(pText) && waited.elapsed() < pMs &&
               process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            error += process.readAllStandardError();
        }
        return error.contains(pText);
    }
    qint64 Pid() const { return process.processId(); }
    QProcess process;
    QByteArray error;
};

QString UserDirOf(const QString& pHome) {
    return pHome + QStringLiteral("/Morvane/QUORRAL");
}

// The program has passed its start-up steps once the database is there and
// it says it waits in the start dialog.
bool WaitForStartDialog(Program& pProgram) {
    return pProgram.WaitForError("start dialog shown");
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Within one process a second lock is refused as well: the lock is per
    // folder, not per program file.
    void secondLockRefused() {
        TestEnv::ClearUserDir();
        InstanceLock first;
        QCOMPARE(first.Acquire(), InstanceLock::Acquired);
        InstanceLock second;
        QCOMPARE(second.Acquire(), InstanceLock::HeldByOther);
        QVERIFY(second.ErrorText().contains(QStringLiteral("already running")));
        first.Release();
        QCOMPARE(second.Acquire(), InstanceLock::Acquired);
    }

    // A second start says so and ends with 1; the first keeps its lock.
    void secondProgramRefused() {
        QTemporaryDir home;
        Program first(home.path());
        QVERIFY(first.Start());
        QVERIFY(WaitForStartDialog(first));

        Program second(home.path());
        QVERIFY(second.Start());
        QVERIFY2(second.WaitForError("already running"), second.error.constData());
        // Its box waits for the operator; a SIGTERM ends it like a click.
        ::kill(pid_t(second.Pid()), SIGTERM);
        QVERIFY(second.process.waitForFinished(10000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 1);
        QCOMPARE(first.process.state(), QProcess::Running);
        QVERIFY(QFile::exists(UserDirOf(home.path()) + QStringLiteral("/quorral.lock")));
    }

    // The lock of a killed program is stale and taken over.
    void killedProgramsLockTakenOver() {
        QTemporaryDir home;
        {
            Program killed(home.path());
            QVERIFY(killed.Start());
            QVERIFY(WaitForStartDialog(killed));
            ::kill(pid_t(killed.Pid()), SIGKILL);
            QVERIFY(killed.process.waitForFinished(10000));
        }
        QVERIFY(QFile::exists(UserDirOf(home.path()) + QStringLiteral("/quorral.lock")));
        Program next(home.path());
        QVERIFY(next.Start());
        QVERIFY2(WaitForStartDialog(next), next.error.constData());
        QVERIFY(!next.error.contains("already running"));
    }

    // SIGTERM while the start dialog waits ends the program normally, with
    // the code of a cancelled dialog, and leaves no lock behind.
    void sigtermInStartDialog() {
        QTemporaryDir home;
        Program program(home.path());
        QVERIFY(program.Start());
        QVERIFY(WaitForStartDialog(program));
        ::kill(pid_t(program.Pid()), SIGTERM);
        QVERIFY(program.process.waitForFinished(10000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 1);
        QVERIFY(!QFile::exists(UserDirOf(home.path()) + QStringLiteral("/quorral.lock")));
    }

    // A database whose pages are damaged is not used: it is moved aside at
    // start, with a notice, and the program starts on a new one.
    void damagedDatabaseMovedAside() {
        QTemporaryDir home;
        const QString dbPath = UserDirOf(home.path()) + QStringLiteral("/quorral.db");
        {
            Program first(home.path());
            QVERIFY(first.Start());
            QVERIFY(WaitForStartDialog(first));
            ::kill(pid_t(first.Pid()), SIGTERM);
            QVERIFY(first.process.waitForFinished(10000));
        }
        // The last table's page loses its header; the file still opens and
        // its version reads.
        QFile file(dbPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray header = file.read(100);
        const int pageSize = (quint8(header.at(16)) << 8) | quint8(header.at(17));
        const qint64 pages = file.size() / pageSize;
        QVERIFY(pages > 4);
        QVERIFY(file.seek((pages - 1) * pageSize));
        QCOMPARE(file.write(QByteArray(64, '\xff')), qint64(64));
        const QByteArray damaged = (file.seek(0), file.readAll());
        file.close();

        Program program(home.path());
        QVERIFY(program.Start());
        QVERIFY2(program.WaitForError("is damaged"), program.error.constData());
        // The notice box waits for the operator; the new database is there.
        const QStringList backups =
            QDir(UserDirOf(home.path()))
                .entryList({QStringLiteral("quorral.db.*.bak")}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        QVERIFY(program.error.contains(backups.constFirst().toUtf8()));
        QFile backup(UserDirOf(home.path()) + QLatin1Char('/') + backups.constFirst());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), damaged);
        ::kill(pid_t(program.Pid()), SIGTERM);
        QVERIFY(program.process.waitForFinished(10000));

        // The next start uses the new database without a word.
        Program next(home.path());
        QVERIFY(next.Start());
        QVERIFY2(WaitForStartDialog(next), next.error.constData());
        QVERIFY(!next.error.contains("damaged"));
    }

    // Start-up failures name their cause in the one box before the end.
    void unwritableDatabaseSaysWhy() {
        QTemporaryDir home;
        {
            Program first(home.path());
            QVERIFY(first.Start());
            QVERIFY(WaitForStartDialog(first));
            ::kill(pid_t(first.Pid()), SIGTERM);
            QVERIFY(first.process.waitForFinished(10000));
        }
        // A folder where the journal must go: no write can succeed, even
        // for root, which file modes would not stop.
        QVERIFY(QDir().mkpath(UserDirOf(home.path()) + QStringLiteral("/quorral.db-journal/x")));
        Program program(home.path());
        QVERIFY(program.Start());
        QVERIFY2(program.WaitForError("Error when initialize database."),
                 program.error.constData());
        QVERIFY(program.error.contains("quorral.db"));
        ::kill(pid_t(program.Pid()), SIGTERM);
        QVERIFY(program.process.waitForFinished(10000));
        QCOMPARE(program.process.exitCode(), 1);
    }
};

QUORRAL_TEST_CLASS(TestStartup)
#include "tst_startup.moc"
