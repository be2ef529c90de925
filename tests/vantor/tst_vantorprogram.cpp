/*
 * Starts the built program as a child process and plays the score system for it, from registration
 * through set-up and scoring to a lost connection. The test drives the program through frames and
 * clock datagrams and observes it only through the fake peer and the program's database file. The
 * settings file and the environment have to be ready before the process starts, since they select
 * the link mode, the data directory and the ports. Because the program works at its own pace, most
 * checks poll with a time limit.
 */
#include "quorraltest.h"

#include "fakescoresystem.h"
#include "live/matchcontroller.h"
#include "vantorfixture.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>

namespace {
// Lee and Ray carry the star, Kim does not, so two players come on when the match opens.
QByteArray SetupDocument() {
    return "<game><info name=\"CPT:Name\" value=\"Arena Cup\"/>"
           "<info name=\"TeamA:Name\" value=\"Lions\"/><info name=\"TeamB:Name\" value=\"Bears\"/>"
           "<table name=\"TeamAPlayerTable\"><item number=\"4\" name=\"Lee\" info=\"*\"/>"
           "<item number=\"5\" name=\"Kim\" info=\"\"/></table>"
           "<table name=\"TeamBPlayerTable\"><item number=\"8\" name=\"Ray\" info=\"*\"/></table>"
           "</game>";
}

// Chained arg calls fill the lowest marker first, so score goes to the team's value and points to
// the player's, although %2 stands earlier in the text.
QByteArray CommandDocument(int score, int points) {
    return QStringLiteral("<vantor><scoreboard><display name=\"DispScore\">"
                          "<command type=\"SetValue\" name=\"TeamA:Player1:Score\" value=\"%2\"/>"
                          "<command type=\"SetValue\" name=\"TeamA:Score\" value=\"%1\"/>"
                          "<command type=\"SetValue\" name=\"TeamB:Timeout\" value=\"1\"/>"
                          "</display><table name=\"TeamAPlayerTable\">"
                          "<command type=\"AddTableData\" value=\"0,4,x,Lee,,,,*\"/>"
                          "<command type=\"AddTableData\" value=\"0,5,x,Kim,,,,\"/>"
                          "</table></scoreboard></vantor>")
        .arg(score)
        .arg(points)
        .toUtf8();
}

} // namespace

// The built program with the score-system link against a fake score system:
// it opens the match by itself and records the
// scoreboard's changes.
class TestVantorProgram : public QObject {
    Q_OBJECT

    QString Query(const QString& path, const QString& sql) {
        QString result;
        {
            // The inner block destroys the connection and query objects before removeDatabase,
            // which requires that nothing uses the connection any more.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "e2e");
            db.setDatabaseName(path);
            // Read-only access keeps the polling from creating or changing the program's file. The
            // short busy timeout lets a poll give up quickly when the program holds a lock; the
            // next poll tries again.
            db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200");
            if (db.open()) {
                QSqlQuery query(db);
                QStringList rows;
                if (query.exec(sql)) {
                    while (query.next()) {
                        rows << query.value(0).toString();
                    }
                }
                // Only the first column is kept, with rows joined by spaces. A file that cannot be
                // opened yet gives an empty result, so the caller's comparison fails and polling
                // goes on.
                result = rows.join(' ');
                query.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase("e2e");
        return result;
    }

private slots:
    void recordsAGameFromTheScoreSystem() {
        // The program on this run's ports: nothing else on the machine can
        // answer it, and the test never skips.
        const MatchController::Ports ports = MatchController::GetPorts();
        // Listens before the program starts, so the link finds its peer on the first attempt.
        FakeScoreSystem peer(ports.scoreSystem);
        QCOMPARE(peer.Port(), ports.scoreSystem);
        QTemporaryDir home;
        const QString dir = home.path() + "/Morvane/QUORRAL";
        QVERIFY(QDir().mkpath(dir));
        {
            // The inner block closes the file, so its content is written out before the program
            // reads it.
            QFile settings(dir + "/ScoreLinkSettings");
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[General]\nmode=Vantor\nip=127.0.0.1\n");
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Hands the child the ports of this run, in the order score system, game clock, shot
        // clock.
        env.insert("QUORRAL_TEST_PORTS", QStringLiteral("%1,%2,%3")
                                             .arg(ports.scoreSystem)
                                             .arg(ports.gameClock)
                                             .arg(ports.shotClock));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QUORRAL_BINARY, {});
        QVERIFY(program.waitForStarted(30000));

        // The start dialog is up and the link registers.
        QTRY_COMPARE_WITH_TIMEOUT(peer.Registrations(0).size(), 1, 30000);
        // Regular heartbeats keep the program from treating the connection as dead while the test
        // waits.
        QTimer beat;
        connect(&beat, &QTimer::timeout, &peer, [&peer] { peer.Heartbeat(0); });
        beat.start(500);
        peer.SendFrame(0x11, "basketball");
        peer.SendFrame(0x12, SetupDocument());
        const QString db = dir + "/quorral.db";
        QTRY_COMPARE_WITH_TIMEOUT(
            Query(db, "SELECT COUNT(*) FROM match WHERE team1name='Lions' AND team2name='Bears'"),
            QStringLiteral("1"), 15000);

        // The clock feed runs from the moment the match is open.
        QUdpSocket clock;
        QTimer feed;
        connect(&feed, &QTimer::timeout, &clock, [&clock, &ports] {
            clock.writeDatagram(VantorFixture::ClockTime(4321), QHostAddress::LocalHost,
                                ports.gameClock);
        });
        feed.start(100);
        // At one datagram every 100 ms, about ten arrive before the score does, so the program
        // already knows the game time when it records the shot.
        QTest::qWait(1000);
        peer.SendFrame(0x14, CommandDocument(2, 2));
        // The command document repeats the line-up of the set-up, Lee with the star and Kim
        // without, so no third 3/1 appears.
        QTRY_COMPARE_WITH_TIMEOUT(
            Query(db, "SELECT eventtype || '/' || eventresult FROM event ORDER BY eventid"),
            QStringLiteral("3/1 3/1 5/11 4/4"), 10000);
        // The two starters came on when the match opened; the shot carries
        // the game time of the clock feed.
        QCOMPARE(Query(db, "SELECT periodtime FROM event WHERE eventtype=5"),
                 QStringLiteral("4321"));
        // The window stores the statistics with the events.
        QTRY_COMPARE_WITH_TIMEOUT(Query(db, "SELECT team1score FROM match"), QStringLiteral("2"),
                                  5000);
        // Player1's first two points are stored as one made two-pointer for number 4, the first
        // row of the player table.
        QCOMPARE(Query(db, "SELECT twopointmade FROM playerstats ps JOIN player p ON "
                           "p.playerid=ps.playerid WHERE p.playernumber='4'"),
                 QStringLiteral("1"));

        peer.SendFrame(0x14, CommandDocument(7, 5));
        QTRY_COMPARE_WITH_TIMEOUT(Query(db, "SELECT team1score FROM match"), QStringLiteral("7"),
                                  5000);

        // Without heartbeats the program reconnects once, after ten seconds.
        beat.stop();
        // Taken from the peer's own clock, so that it can be compared with ConnectedAt.
        const qint64 silent = peer.Now();
        QTRY_COMPARE_WITH_TIMEOUT(peer.Connections(), 2, 15000);
        // The last heartbeat may have been sent up to 500 ms before the stop, so the reconnect can
        // come after about 9500 ms; the bound of 9000 leaves room for that.
        QVERIFY(peer.ConnectedAt(1) - silent >= 9000);
        QTRY_COMPARE(peer.Registrations(1).size(), 1);
        QCOMPARE(program.state(), QProcess::Running);

        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        // Read once the program has ended: the reconnect has not led to a second match.
        QCOMPARE(Query(db, "SELECT COUNT(*) FROM match"), QStringLiteral("1"));
    }
};

QUORRAL_TEST_CLASS(TestVantorProgram)
#include "tst_vantorprogram.moc"
