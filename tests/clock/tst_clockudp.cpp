/*
 * Drives the game-clock and shot-clock managers through real loopback UDP sockets and checks which
 * datagrams, sender addresses and times reach their signals. A typical test takes a free port,
 * switches a manager to TimerModeExternal so that it listens there, sends frames written in hex
 * with SendFrom() and compares what a ClockRecorder collected. Who may send is decided by a
 * ClockSourceFilter built from the settings, so a test writes its settings before it switches the
 * mode. The settings are state the tests share, and init() clears them before each test and data
 * row.
 */
#include "quorraltest.h"

#include "clocktestsupport.h"

#include "clock/clocksourcefilter.h"
#include "clock/cpttimermanager.h"
#include "clock/cpttimerudpserver.h"
#include "clock/shttimermanager.h"
#include "clock/shttimerudpserver.h"
#include "core/settings.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QUdpSocket>

namespace {
// Lets a frame be written in spaced groups: "FD 01" loses its space and becomes the two bytes 0xFD
// and 0x01.
QByteArray Hex(const char* pHex) {
    return QByteArray::fromHex(QByteArray(pHex).replace(' ', ""));
}

// A loopback port nobody listens on right now.
quint16 FreePort() {
    QUdpSocket probe;
    // Port 0 lets the system pick an unused port. The probe gives it back when it goes out of
    // scope, so the caller can bind it, and two calls in a row may return the same number.
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Sends from the given local address, so tests can play an outside host.
bool SendFrom(const QString& pFrom, quint16 pPort, const QByteArray& pData) {
    QUdpSocket sender;
    // The bind fails when pFrom is not an address of this machine, which a caller can use to skip
    // its test. Without the bind the system would choose the source address itself.
    if (!sender.bind(QHostAddress(pFrom), 0)) {
        return false;
    }
    return sender.writeDatagram(pData, QHostAddress::LocalHost, pPort) == pData.size();
}
} // namespace

class TestClockUdp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterTimerMetaTypes(); }
    void init() { TestEnv::ClearUserDir(); }

    void clockSourceList_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("one address") << "127.0.0.1"
                                     << "127.0.0.1" << true;
        QTest::newRow("other host") << "127.0.0.1"
                                    << "192.168.1.20" << false;
        QTest::newRow("list") << "10.0.0.5, 192.168.1.20"
                              << "192.168.1.20" << true;
        QTest::newRow("list, not in it") << "10.0.0.5,192.168.1.20"
                                         << "10.0.0.6" << false;
        // An IPv4 sender can show up as ::ffff:a.b.c.d on a dual-stack socket, so the mapped and
        // the plain form have to count as the same host, on either side of the comparison.
        QTest::newRow("v4-mapped sender") << "10.0.0.5"
                                          << "::ffff:10.0.0.5" << true;
        QTest::newRow("v4-mapped entry") << "::ffff:127.0.0.1"
                                         << "127.0.0.1" << true;
        QTest::newRow("v4-mapped entry, other host") << "::ffff:127.0.0.1"
                                                     << "127.0.0.2" << false;
        QTest::newRow("unspecified v6 entry") << "::"
                                              << "0.0.0.0" << false;
        QTest::newRow("junk entries skipped") << "score-box, 10.0.0.5,,::1"
                                              << "10.0.0.5" << true;
        QTest::newRow("v6 entry never allows") << "::1"
                                               << "::1" << false;
        // FromText() knows no fallback; the score-system address comes in through FromSettings(),
        // so an empty text leaves an empty list here.
        QTest::newRow("empty allows nobody") << ""
                                             << "127.0.0.1" << false;
    }

    void clockSourceList() {
        QFETCH(QString, setting);
        QFETCH(QString, sender);
        QFETCH(bool, allowed);
        // The verdict is asked for straight after parsing. The row with the name score-box in its
        // list therefore also shows that a literal address counts at once, without waiting for a
        // lookup of the name beside it.
        QCOMPARE(ClockSourceFilter::FromText(setting).IsAllowed(QHostAddress(sender)), allowed);
    }

    // The score-system address is the default clock source.
    void clockSourceFollowsScoreSystemAddress() {
        QVERIFY(ClockSourceFilter::FromSettings().IsAllowed(QHostAddress::LocalHost));
        Settings::SetVantorIp(QStringLiteral("10.1.1.1"));
        QVERIFY(
            ClockSourceFilter::FromSettings().IsAllowed(QHostAddress(QStringLiteral("10.1.1.1"))));
        QVERIFY(!ClockSourceFilter::FromSettings().IsAllowed(QHostAddress::LocalHost));
        Settings::SetClockSource(QStringLiteral("10.2.2.2,127.0.0.1"));
        QVERIFY(ClockSourceFilter::FromSettings().IsAllowed(QHostAddress::LocalHost));
        QVERIFY(
            !ClockSourceFilter::FromSettings().IsAllowed(QHostAddress(QStringLiteral("10.1.1.1"))));
    }

    // The README tells the operator to write the list into the file by hand;
    // QSettings reads an unquoted comma list as a string list.
    void clockSourceWrittenByHand() {
        QFile file(Settings::GroupFilePath(QStringLiteral("ScoreLinkSettings")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nclocksource=10.2.2.2, 127.0.0.1\n");
        file.close();
        QString text;
        Settings::GetClockSource(text);
        QCOMPARE(text, QStringLiteral("10.2.2.2,127.0.0.1"));
        QVERIFY(ClockSourceFilter::FromSettings().IsAllowed(QHostAddress::LocalHost));
        QVERIFY(
            ClockSourceFilter::FromSettings().IsAllowed(QHostAddress(QStringLiteral("10.2.2.2"))));
    }

    // Through a real socket: the manager in External mode passes on what
    // its server decodes, split frames included.
    void gameClockOverLoopback() {
        const quint16 port = FreePort();
        CptTimerManager manager(port);
        manager.SetMode(TimerModeExternal);
        QCOMPARE(QAbstractEventDispatcher::instance()->registeredTimers(&manager).size(), 0);
        ClockRecorder recorder(&manager);
        QSignalSpy spy(&manager, &CptTimerManager::OnTimeChanged);

        // Two frames of 6 and 11 bytes, each from FD to DF; the third byte counts the bytes
        // between itself and DF, 2 in the first and 7 in the second. Cutting after 12 bytes leaves
        // the first frame whole and splits the second after its sixth byte, so the server has to
        // keep that part until the next datagram brings the rest.
        const QByteArray frames = Hex("FD 01 02 00 03 DF FD 05 07 00 04 70 17 00 00 02 DF");
        QVERIFY(SendFrom(QStringLiteral("127.0.0.1"), port, frames.left(12)));
        QVERIFY(SendFrom(QStringLiteral("127.0.0.1"), port, frames.mid(12)));
        QVERIFY(spy.wait(5000));
        QCOMPARE(recorder.Take(), QStringList({"S3", "(4,6000,d)"}));

        // Internal commands do nothing while the feed drives the clock.
        CptTimerController batch;
        batch.AddSetCountDownCommand(QStringLiteral("1:00"));
        manager.ExecuteCommands(&batch);
        QCOMPARE(recorder.Take(), QStringList());
    }

    // What a console or the feed hands to a manager is published only when
    // a clock could show it.
    void outsideTimesBounded_data() {
        QTest::addColumn<bool>("shot");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<bool>("published");
        for (bool shot : {false, true}) {
            const char* name = shot ? "shot" : "game";
            QTest::addRow("%s 0", name) << shot << qint64(0) << true;
            // Times are in tenths of a second: 99:59.9 is 5999.9 s, so 59999 is the last value
            // published and 60000 the first one refused.
            QTest::addRow("%s 99:59.9", name) << shot << qint64(59999) << true;
            QTest::addRow("%s 100:00.0", name) << shot << qint64(60000) << false;
            QTest::addRow("%s -1", name) << shot << qint64(-1) << false;
            QTest::addRow("%s 2147483647", name) << shot << qint64(2147483647) << false;
        }
    }
    void outsideTimesBounded() {
        QFETCH(bool, shot);
        QFETCH(qint64, time);
        QFETCH(bool, published);
        CptTimerManager game(FreePort());
        ShtTimerManager shotClocks(FreePort());
        game.SetMode(TimerModeExternal);
        shotClocks.SetMode(TimerModeExternal);
        ClockRecorder gameRecorder(&game);
        ClockRecorder shotRecorder(&shotClocks);
        if (shot) {
            // DoExternalTime() is called directly, so the bound is checked in the manager itself
            // and not in the frame decoder. An accepted time yields one event, with no status
            // signal beside it.
            shotClocks.DoExternalTime(QStringLiteral("CPT:24STimer"), ShtTimerRunning, long(time),
                                      ShtTimerCountDown);
            QCOMPARE(shotRecorder.Count(), published ? 1 : 0);
        } else {
            game.DoExternalTime(CptTimerRunning, long(time), CptTimerCountDown);
            QCOMPARE(gameRecorder.Count(), published ? 1 : 0);
        }
    }

    void shotClockOverLoopback() {
        const quint16 port = FreePort();
        ShtTimerManager manager(port);
        manager.SetMode(TimerModeExternal);
        ClockRecorder recorder(&manager);
        QSignalSpy spy(&manager, &ShtTimerManager::OnTimeChanged);
        // The name is 12 bytes long, so the length byte is 0D for name and status, 12 + 1 = 13,
        // and hexadecimal 12 for name, status, time and direction, 12 + 1 + 4 + 1 = 18. Both
        // frames travel in one datagram, so the server has to go on reading after the first DF.
        QVERIFY(SendFrom(QStringLiteral("127.0.0.1"), port,
                         Hex("FD 01 0D") + QByteArrayLiteral("CPT:24STimer") + Hex("04 DF") +
                             Hex("FD 02 12") + QByteArrayLiteral("CPT:24STimer") +
                             Hex("04 E6 00 00 00 02 DF")));
        QVERIFY(spy.wait(5000));
        QCOMPARE(recorder.Take(), QStringList({"CPT:24STimer S4", "CPT:24STimer (4,230,d)"}));

        // Off: the server is gone and nothing more arrives.
        manager.SetMode(TimerModeOff);
        QVERIFY(SendFrom(QStringLiteral("127.0.0.1"), port,
                         Hex("FD 01 0D") + QByteArrayLiteral("CPT:24STimer") + Hex("05 DF")));
        // The wait runs the event loop for 300 ms, time enough for a loopback datagram to be
        // delivered; the empty recorder then shows that no status came out either.
        QVERIFY(!spy.wait(300));
        QCOMPARE(recorder.Take(), QStringList());
    }

    // Only the configured clock source may set the clocks.
    void datagramFromOtherSenderDropped_data() {
        QTest::addColumn<bool>("shot");
        QTest::newRow("game clock") << false;
        QTest::newRow("shot clock") << true;
    }

    void datagramFromOtherSenderDropped() {
        QFETCH(bool, shot);
        Settings::SetClockSource(QStringLiteral("127.0.0.1"));
        const quint16 port = FreePort();
        // The managers can share a port number because just the one under test is put into
        // External mode and listens on it.
        CptTimerManager game(port);
        ShtTimerManager shotClocks(port);
        QObject* manager = shot ? static_cast<QObject*>(&shotClocks) : &game;
        std::unique_ptr<ClockRecorder> recorder;
        if (shot) {
            shotClocks.SetMode(TimerModeExternal);
            recorder = std::make_unique<ClockRecorder>(&shotClocks);
        } else {
            game.SetMode(TimerModeExternal);
            recorder = std::make_unique<ClockRecorder>(&game);
        }
        QSignalSpy spy(manager, shot ? SIGNAL(OnStatusChanged(QString, ShtTimerStatus))
                                     : SIGNAL(OnStatusChanged(CptTimerStatus)));
        const QByteArray name = shot ? QByteArrayLiteral("CPT:24STimer") : QByteArray();
        const QByteArray head = shot ? Hex("FD 01 0D") + name : Hex("FD 01 02 00");
        // The outsider's datagram goes first; the allowed one follows.
        if (!SendFrom(QStringLiteral("127.0.0.2"), port, head + Hex("07 DF"))) {
            QSKIP("127.0.0.2 is not usable as a local address here");
        }
        QVERIFY(SendFrom(QStringLiteral("127.0.0.1"), port, head + Hex("05 DF")));
        QVERIFY(spy.wait(5000));
        const QString prefix = shot ? QStringLiteral("CPT:24STimer ") : QString();
        // Datagrams on the loopback are read in the order they were sent, so S5 alone means that
        // status 7 had been read and dropped by then. No waiting time is needed to show its
        // absence.
        QCOMPARE(recorder->Take(), QStringList({prefix + QStringLiteral("S5")}));

        // An allowed second address works too.
        Settings::SetClockSource(QStringLiteral("10.0.0.9, 127.0.0.2"));
        // Setting the same mode again puts the new list into effect for the running feed.
        shot ? shotClocks.SetMode(TimerModeExternal) : game.SetMode(TimerModeExternal);
        recorder->Take();
        QVERIFY(SendFrom(QStringLiteral("127.0.0.2"), port, head + Hex("07 DF")));
        QVERIFY(spy.wait(5000));
        QCOMPARE(recorder->Take(), QStringList({prefix + QStringLiteral("S7")}));
    }

    // The operator types the score-system address as he likes; the clock
    // source falls back to it. Through a real socket, for both feeds.
    void clockSourceByName_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("viaScoreSystem");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("localhost as score system") << "localhost" << true << true;
        QTest::newRow("LOCALHOST as clock source") << " LOCALHOST " << false << true;
        QTest::newRow("mapped score-system address") << "::ffff:127.0.0.1" << true << true;
        QTest::newRow("name beside an address") << "10.9.9.9, localhost" << false << true;
        QTest::newRow("unresolvable name") << "nosuch-clock-host.invalid" << true << false;
    }

    void clockSourceByName() {
        QFETCH(QString, setting);
        QFETCH(bool, viaScoreSystem);
        QFETCH(bool, allowed);
        Boxes::Reset();
        if (viaScoreSystem) {
            Settings::SetVantorIp(setting);
        } else {
            Settings::SetClockSource(setting);
        }
        const quint16 gamePort = FreePort();
        quint16 shotPort = FreePort();
        // Both feeds listen at the same time here, so they need different ports, and FreePort()
        // may return one number twice.
        while (shotPort == gamePort) {
            shotPort = FreePort();
        }
        CptTimerManager game(gamePort);
        ShtTimerManager shot(shotPort);
        game.SetMode(TimerModeExternal);
        shot.SetMode(TimerModeExternal);
        ClockRecorder gameRecorder(&game);
        ClockRecorder shotRecorder(&shot);

        // Looked up once, without blocking; the feeds share the answer.
        const ClockSourceFilter probe = ClockSourceFilter::FromSettings();
        // A resolver without network may take its time-outs before it says no.
        QTRY_VERIFY_WITH_TIMEOUT(!probe.IsResolving(), 30000);
        QCOMPARE(probe.IsAllowed(QHostAddress::LocalHost), allowed);

        // The spies and the datagrams come after the lookup has finished, so the outcome depends
        // on the resolved address and not on timing.
        QSignalSpy gameSpy(&game, &CptTimerManager::OnStatusChanged);
        QSignalSpy shotSpy(&shot, SIGNAL(OnStatusChanged(QString, ShtTimerStatus)));
        QVERIFY(SendFrom(QStringLiteral("127.0.0.1"), gamePort, Hex("FD 01 02 00 04 DF")));
        QVERIFY(SendFrom(QStringLiteral("127.0.0.1"), shotPort,
                         Hex("FD 01 0D") + QByteArrayLiteral("CPT:24STimer") + Hex("04 DF")));
        if (allowed) {
            // The event loop that waits for one feed also serves the other, so the second signal
            // may be in before its own line is reached. Comparing the count copes with that,
            // whereas wait() would look for a further signal.
            QTRY_COMPARE(gameSpy.size(), 1);
            QTRY_COMPARE(shotSpy.size(), 1);
            QCOMPARE(gameRecorder.Take(), QStringList({"S4"}));
            QCOMPARE(shotRecorder.Take(), QStringList({"CPT:24STimer S4"}));
            QCOMPARE(Boxes::Count(), 0);
            QVERIFY(probe.GetUnresolved().isEmpty());
        } else {
            QVERIFY(!gameSpy.wait(300));
            QCOMPARE(gameRecorder.Take(), QStringList());
            QCOMPARE(shotRecorder.Take(), QStringList());
            // Said once for both feeds, in a box rather than a debug line.
            QCOMPARE(Boxes::Count(), 1);
            QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
            QCOMPARE(Boxes::LastText(),
                     QStringLiteral("The clock source \"nosuch-clock-host.invalid\" cannot be "
                                    "found: clock datagrams from it are ignored."));
            QCOMPARE(probe.GetUnresolved(), QStringList({"nosuch-clock-host.invalid"}));
        }
    }

    void bindFailureLeavesServerDeaf() {
        QUdpSocket holder;
        // Port 0 picks a free port, and DontShareAddress keeps the servers from binding the same
        // one beside the holder.
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
        // One ignoreMessage() covers one message and fails the test if that message does not come.
        // It is therefore set up again before each constructor, which is where the bind is tried.
        QTest::ignoreMessage(QtDebugMsg, "Bind port failed");
        CptTimerUdpServer server(holder.localPort());
        QVERIFY(!server.IsBound());
        QTest::ignoreMessage(QtDebugMsg, "Bind port failed");
        ShtTimerUdpServer shotServer(holder.localPort());
        QVERIFY(!shotServer.IsBound());
    }

    void shotManagerModes() {
        ShtTimerManager manager(FreePort());
        ClockRecorder recorder(&manager);
        auto timers = [&] {
            return QAbstractEventDispatcher::instance()->registeredTimers(&manager).size();
        };
        manager.SetMode(TimerModeInternal);
        manager.SetMode(TimerModeInternal);
        QCOMPARE(timers(), 1);
        manager.DoTick();
        manager.SetMode(TimerModeExternal);
        QCOMPARE(timers(), 0);
        manager.SetMode(TimerModeOff);
        // No software shot clock exists, and mode changes emit nothing.
        QCOMPARE(recorder.Take(), QStringList());
    }
};

QUORRAL_TEST_CLASS(TestClockUdp)
#include "tst_clockudp.moc"
