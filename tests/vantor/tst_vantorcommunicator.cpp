/*
 * Runs a VantorCommunicator against a FakeScoreSystem on the local host and checks how it
 * registers, splits the byte stream into frames and keeps or renews its connection. The server has
 * to listen before Connect creates the client, because the client begins connecting in its
 * constructor. Signals are collected as text in log and as flags in states, so the tests can
 * compare their order as well as their number. Many checks wait with the QTRY macros, which run
 * the event loop both socket ends need.
 */
#include "quorraltest.h"

#include "fakescoresystem.h"
#include "scorelink/vantor/vantorcommunicator.h"

#include <memory>

namespace {
QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Builds the frames with the communicator's own function; the tests for broken input write their
// bytes in hex instead.
QByteArray Frame(int command, const QByteArray& payload) {
    return VantorCommunicator::BuildFrame(char(command), payload);
}

// The root tags of the two documents differ, setup and doc, so log shows which payload reached
// which signal.
const QByteArray kBoard = "<setup><info name=\"CPT:Name\" value=\"S\"/></setup>";
const QByteArray kCommand = "<doc><scoreboard/></doc>";
} // namespace

class TestVantorCommunicator : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeScoreSystem> server;
    std::unique_ptr<VantorCommunicator> client;
    // One list for the four message signals, each with its own prefix, so their order relative to
    // each other can be checked. The connection states are kept apart from it.
    QStringList log;
    QList<bool> states;

    // The false of the first connection attempt is reported during
    // construction, before these connections exist.
    void Connect(int watchdogMs = 1000, int timeoutMs = 10000, int reconnectMs = 500) {
        client.reset(new VantorCommunicator(QStringLiteral("127.0.0.1"), QStringLiteral("QUORRAL"),
                                            QStringLiteral("0.06"), 0, server->Port()));
        // The timings can be changed only after construction, when the first attempt is already
        // under way. The defaults of Connect are the real ones; most reconnection tests pass
        // shorter values.
        client->SetTimings(watchdogMs, timeoutMs, reconnectMs);
        connect(client.get(), &VantorCommunicator::OnConnectionStateChanged, this,
                [this](bool pConnected) { states.append(pConnected); });
        connect(client.get(), &VantorCommunicator::OnOpenMatch, this,
                [this](const QString& type) { log << QStringLiteral("open:") + type; });
        connect(client.get(), &VantorCommunicator::OnOpenScoreboard, this,
                [this](const QDomDocument& doc) {
                    log << QStringLiteral("board:") + doc.documentElement().tagName();
                });
        connect(client.get(), &VantorCommunicator::OnProcessCommand, this,
                [this](const QDomDocument& doc) {
                    log << QStringLiteral("cmd:") + doc.documentElement().tagName();
                });
        connect(client.get(), &VantorCommunicator::OnCloseMatch, this,
                [this] { log << QStringLiteral("close"); });
    }

private slots:
    void init() {
        log.clear();
        states.clear();
        server.reset(new FakeScoreSystem);
        QVERIFY(server->Port() != 0);
    }

    // The client goes first, so it does not see its server vanish and start to reconnect.
    void cleanup() {
        client.reset();
        server.reset();
    }

    void registersAfterConnecting() {
        Connect();
        QTRY_COMPARE(server->Connections(), 1);
        QTRY_COMPARE(server->Registrations(0).size(), 1);
        const QByteArray bytes = server->Received(0);
        // The layout checked here is 0xFD, a four-byte little-endian length L, the command byte,
        // the payload and 0xDF.
        QCOMPARE(uchar(bytes.at(0)), uchar(0xFD));
        // L counts the command byte and the payload; the frame is L + 6 bytes.
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 1), qint32(bytes.size() - 6));
        QCOMPARE(bytes.at(5), char(0x01));
        QCOMPARE(uchar(bytes.back()), uchar(0xDF));
        QVERIFY(!bytes.contains("<?xml"));
        const QDomElement root = server->Registrations(0).first().documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("devices"));
        const QDomElement device = root.firstChildElement();
        QCOMPARE(device.tagName(), QStringLiteral("device"));
        QCOMPARE(device.attribute("type"), QStringLiteral("QUORRAL"));
        QCOMPARE(device.attribute("version"), QStringLiteral("0.06"));
        QCOMPARE(device.attribute("refereeid"), QStringLiteral("0"));
        QCOMPARE(device.attribute("timekeeper"), QStringLiteral("false"));
        // Together with the four attributes above this rules out any additional one.
        QCOMPARE(device.attributes().count(), 4);
        QTRY_COMPARE(states, (QList<bool>{true}));
    }

    void frames_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        // What has been signalled after each chunk.
        QTest::addColumn<QStringList>("after");

        const QByteArray board = Frame(0x12, kBoard);
        const QByteArray command = Frame(0x14, kCommand);
        // One chunk with three frames must give three signals in the order sent.
        QTest::newRow("packed") << QList<QByteArray>{Frame(0x11, "cup") + board + command}
                                << QStringList{"open:cup|board:setup|cmd:doc"};
        // The cuts fall inside the length field, inside the payload and before the end byte.
        // Nothing may be signalled until the last byte has arrived.
        QTest::newRow("split") << QList<QByteArray>{board.left(3), board.mid(3, 10),
                                                    board.mid(13, board.size() - 14),
                                                    board.right(1)}
                               << QStringList{"", "", "", "board:setup"};
        QTest::newRow("garbage-led")
            << QList<QByteArray>{Hex("0001DFFF7F") + command} << QStringList{"cmd:doc"};
        // 0xFC is the heartbeat byte and stands outside the frames; it is skipped without a
        // signal.
        QTest::newRow("heartbeat-led")
            << QList<QByteArray>{Hex("FCFC") + Frame(0x13, {})} << QStringList{"close"};
        // The wrong end byte costs only the start byte; the frame behind it
        // is found without waiting for more data.
        QByteArray wrongEnd = Frame(0x14, kCommand);
        wrongEnd[wrongEnd.size() - 1] = char(0x00);
        QTest::newRow("wrong end byte")
            << QList<QByteArray>{wrongEnd + board} << QStringList{"board:setup"};
        // The smallest valid frame: L is 1 for the command byte alone, so it has 1 + 6 = 7 bytes.
        QTest::newRow("empty close") << QList<QByteArray>{Hex("FD01000000"
                                                              "13"
                                                              "DF")}
                                     << QStringList{"close"};
        // A frame whose XML does not parse is used up as a whole, without a signal, and the next
        // one is read normally.
        QTest::newRow("bad xml then good")
            << QList<QByteArray>{Frame(0x14, "<doc><unclosed></doc>") + command}
            << QStringList{"cmd:doc"};
        QTest::newRow("unknown command dropped")
            << QList<QByteArray>{Frame(0x42, "x") + Frame(0x11, "a")} << QStringList{"open:a"};
        QTest::newRow("length zero")
            << QList<QByteArray>{Hex("FD00000000DF") + command} << QStringList{"cmd:doc"};
        // The length bytes FFFFFFFF read as -1. The start byte is given up and the search goes on
        // to the next 0xFD.
        QTest::newRow("length negative")
            << QList<QByteArray>{Hex("FDFFFFFFFF14") + command} << QStringList{"cmd:doc"};
        // Little-endian 01000001 is 0x01000001, or 16777217 bytes, one more than 16 MiB.
        QTest::newRow("length above the cap")
            << QList<QByteArray>{Hex("FD01000001") + command} << QStringList{"cmd:doc"};
        // Start, heartbeat and end bytes inside a payload have no meaning there, because the
        // length alone decides where the frame ends.
        QTest::newRow("payload holds frame bytes")
            << QList<QByteArray>{Frame(0x11, Hex("FDFCDF"))}
            << QStringList{QStringLiteral("open:") + QString::fromLatin1(Hex("FDFCDF"))};
    }

    void frames() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, after);
        Connect();
        QTRY_COMPARE(server->Connections(), 1);
        QTRY_COMPARE(states.size(), 1);
        qint64 sent = 0;
        for (int i = 0; i < chunks.size(); ++i) {
            server->Send(chunks.at(i));
            sent += chunks.at(i).size();
            // Waiting for the byte count makes sure the chunk was read before log is compared, and
            // keeps it from merging with the next one.
            QTRY_COMPARE(client->ReceivedBytes(), sent);
            QCOMPARE(log.join('|'), after.at(i));
        }
        // Nothing of a consumed frame stays behind.
        QVERIFY(client->BufferedBytes() < 6);
    }

    void hugeLengthIsNotBuffered() {
        Connect();
        QTRY_COMPARE(states.size(), 1);
        // A peer announcing 100 MiB and then sending junk must not make the
        // link wait for it.
        QByteArray junk(1024 * 1024, 'x');
        // Length bytes 00000006 are 0x06000000 in little-endian order, far above the cap. The junk
        // holds no 0xFD, so the next start byte belongs to the close frame.
        server->Send(Hex("FD00000006") + junk + Frame(0x13, {}));
        QTRY_COMPARE(log, QStringList{"close"});
        QCOMPARE(client->BufferedBytes(), 0);
    }

    void bufferIsClearedOnReconnection() {
        Connect(50, 10000, 50);
        QTRY_COMPARE(states.size(), 1);
        // Half a frame announcing 100 payload bytes, then the server goes.
        server->Send(Hex("FD65000000"));
        QTRY_COMPARE(client->ReceivedBytes(), qint64(5));
        server->Socket(0)->disconnectFromHost();
        QTRY_COMPARE(server->Connections(), 2);
        QTRY_COMPARE(server->Registrations(1).size(), 1);
        server->SendFrame(0x11, "new");
        // Had the five old bytes stayed, the new frame would have been taken as part of the
        // unfinished payload and never signalled.
        QTRY_COMPARE(log, QStringList{"open:new"});
    }

    void silentPeerIsReconnectedAfterTenSeconds() {
        // The real watchdog: 1 s ticks, 10 s of silence.
        Connect();
        QTRY_COMPARE(server->Connections(), 1);
        const qint64 first = server->ConnectedAt(0);
        QTRY_COMPARE_WITH_TIMEOUT(server->Connections(), 2, 14000);
        const qint64 gap = server->ConnectedAt(1) - first;
        // Less than 10000 ms would mean giving up too early. The 2500 ms on top leave room for the
        // 1 s tick and for setting up the new connection.
        QVERIFY2(gap >= 10000 && gap <= 12500, qPrintable(QString::number(gap)));
        QTRY_COMPARE(server->Registrations(1).size(), 1);
        QTRY_COMPARE(states, (QList<bool>{true, false, true}));
    }

    void heartbeatsKeepTheConnection() {
        // A second of silence counts as lost; heartbeats come every 50 ms.
        Connect(20, 1000, 50);
        QTRY_COMPARE(server->Connections(), 1);
        QTimer beat;
        connect(&beat, &QTimer::timeout, this, [this] { server->Heartbeat(); });
        beat.start(50);
        // Two and a half times the silence limit, so without the heartbeats the link would have
        // been given up by now.
        QTest::qWait(2500);
        QCOMPARE(server->Connections(), 1);
        QCOMPARE(states, (QList<bool>{true}));
        // Frames are no heartbeat: with frames only, the link is given up.
        beat.stop();
        QTimer frames;
        // Command 0x42 is unknown and leaves no trace in log; the bytes arrive steadily but do not
        // reset the watchdog.
        connect(&frames, &QTimer::timeout, this, [this] { server->SendFrame(0x42, "x"); });
        frames.start(50);
        QTRY_COMPARE_WITH_TIMEOUT(server->Connections(), 2, 5000);
        QVERIFY(states.contains(false));
        // The new connection has its own watchdog again.
        frames.stop();
        QTRY_COMPARE_WITH_TIMEOUT(server->Connections(), 3, 5000);
    }

    void serverCloseReconnectsOnce() {
        Connect(20, 1000, 50);
        QTRY_COMPARE(server->Connections(), 1);
        QTimer beat;
        connect(&beat, &QTimer::timeout, this, [this] { server->Heartbeat(); });
        // Heartbeats run throughout, so the watchdog has no reason to act and the closed socket is
        // the sole cause of the reconnection.
        beat.start(50);
        QTest::qWait(100);
        server->Socket(0)->disconnectFromHost();
        QTRY_COMPARE(server->Connections(), 2);
        // Forty reconnection delays: a flapping link would show here.
        QTest::qWait(2000);
        QCOMPARE(server->Connections(), 2);
        QCOMPARE(server->Registrations(1).size(), 1);
        // The loss is reported at once, the new attempt once more.
        QCOMPARE(states, (QList<bool>{true, false, false, true}));
    }

    void refusedHostIsRetried() {
        // The port of a server that has just been closed: nobody listens there, so the attempts
        // fail.
        const quint16 port = server->Port();
        server.reset();
        client.reset(new VantorCommunicator(QStringLiteral("127.0.0.1"), QStringLiteral("QUORRAL"),
                                            QStringLiteral("0.06"), 0, port));
        client->SetTimings(20, 300, 30);
        // The spy is attached after construction and misses the first report, so the three it
        // waits for come from later attempts.
        QSignalSpy spy(client.get(), &VantorCommunicator::OnConnectionStateChanged);
        QTRY_VERIFY(spy.count() >= 3);
        for (const QList<QVariant>& call : spy) {
            QCOMPARE(call.at(0).toBool(), false);
        }
    }
};

QUORRAL_TEST_CLASS(TestVantorCommunicator)
#include "tst_vantorcommunicator.moc"
