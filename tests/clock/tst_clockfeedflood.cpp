/*
 * Sends real UDP datagrams over loopback to a game or shot clock server and checks which signals
 * and log lines come out. Before each test, init() sets the accepted sender, picks a free port and
 * binds the sending socket; the test then builds its own server on that port. In the flood tests
 * the times double as serial numbers that show which frames were passed on. For the log lines, a
 * message handler collects the text in g_Lines while a server lives.
 */
#include "quorraltest.h"

#include "clock/cpttimerudpserver.h"
#include "clock/shttimerudpserver.h"
#include "core/settings.h"

#include <QRegularExpression>
#include <QUdpSocket>

namespace {
quint16 FreePort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Status 4, direction 2 and the time as four bytes, lowest first: 600 is 0x258 and goes out as 58
// 02 00 00. The length 07 covers the body from 00 to 02, without the end byte DF.
QByteArray GameTime(int pTenths) {
    QByteArray frame = QByteArray::fromHex("FD05070004");
    for (int i = 0; i < 4; ++i) {
        frame.append(char((pTenths >> (8 * i)) & 0xFF));
    }
    return frame + QByteArray::fromHex("02DF");
}

// The length is the name plus six: one status byte, four time bytes and one direction byte. Name A
// gives 07.
QByteArray ShotTime(const QByteArray& pName, int pTenths) {
    QByteArray frame = QByteArray::fromHex("FD02") + char(pName.size() + 6) + pName + char(4);
    for (int i = 0; i < 4; ++i) {
        frame.append(char((pTenths >> (8 * i)) & 0xFF));
    }
    return frame + QByteArray::fromHex("02DF");
}

QStringList g_Lines;
void Collect(QtMsgType, const QMessageLogContext&, const QString& pText) {
    g_Lines.append(pText);
}
} // namespace

// A sender faster than the screen: each pass of the event loop reads a
// bounded number of datagrams and passes on only the newest time; what is
// dropped is counted and written at most once a second.
class TestClockFeedFlood : public QObject {
    Q_OBJECT

    quint16 port = 0;
    QUdpSocket sender;

    void Send(const QByteArray& pData, int pCount = 1) {
        for (int i = 0; i < pCount; ++i) {
            QVERIFY(sender.writeDatagram(pData, QHostAddress::LocalHost, port) == pData.size());
        }
    }

private slots:
    void initTestCase() { RegisterTimerMetaTypes(); }
    void init() {
        TestEnv::ClearUserDir();
        // The server drops datagrams from other addresses, so this must match the address the
        // sender is bound to.
        Settings::SetClockSource(QStringLiteral("127.0.0.1"));
        port = FreePort();
        QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    }
    void cleanup() { sender.close(); }

    void gameClockPassIsBoundedAndAppliesTheNewest() {
        CptTimerUdpServer server(port);
        QList<long> times;
        connect(&server, &CptTimerUdpServer::OnTimeChanged,
                [&](CptTimerStatus, long pTime, CptTimerCountDirection) { times.append(pTime); });
        // Five full passes' worth, numbered from 1, so a received time tells how far the server
        // had read.
        const int count = 5 * CptTimerUdpServer::kMaxDatagramsPerPass;
        for (int i = 1; i <= count; ++i) {
            Send(GameTime(i));
        }
        // Also several times in one datagram: only the last counts.
        Send(GameTime(count + 1) + GameTime(count + 2) + GameTime(count + 3));
        // Loopback delivers at once: the first pass runs before the event
        // loop has seen any of them.
        server.DoReadRead();
        QCOMPARE(times, QList<long>{long(CptTimerUdpServer::kMaxDatagramsPerPass)});
        // The rest follows in later passes, without another datagram.
        QTRY_COMPARE_WITH_TIMEOUT(times.constLast(), long(count + 3), 5000);
        // Five full passes and one for the packed datagram make six signals; the limit of seven
        // leaves one spare.
        QVERIFY(times.size() <= count / CptTimerUdpServer::kMaxDatagramsPerPass + 2);
        for (int i = 1; i < times.size(); ++i) {
            QVERIFY(times.at(i) > times.at(i - 1));
        }
    }

    void statusKeepsItsPlaceAmongTimes() {
        CptTimerUdpServer server(port);
        QStringList seen;
        connect(&server, &CptTimerUdpServer::OnTimeChanged,
                [&](CptTimerStatus, long pTime, CptTimerCountDirection) {
                    seen << QString::number(pTime);
                });
        connect(&server, &CptTimerUdpServer::OnStatusChanged,
                [&](CptTimerStatus pStatus) { seen << QStringLiteral("S%1").arg(int(pStatus)); });
        // The two literals join to FD01020003DF, status 3. It splits the times into two runs, 10
        // and 20 before it, 30 and 40 after it, and each run keeps only its last.
        Send(GameTime(10) + GameTime(20) +
             QByteArray::fromHex("FD0102000"
                                 "3DF") +
             GameTime(30) + GameTime(40));
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"20", "S3", "40"}), 5000);
    }

    void shotClocksKeepTheNewestOfEachClock() {
        ShtTimerUdpServer server(port);
        QStringList seen;
        connect(&server, &ShtTimerUdpServer::OnTimeChanged,
                [&](const QString& pName, ShtTimerStatus, long pTime, ShtTimerCountDirection) {
                    seen << pName + QLatin1Char('=') + QString::number(pTime);
                });
        // A's 1 and 3 and B's 2 give way to 5 and 4; A is still reported first, although its last
        // frame came after B's.
        Send(ShotTime("A", 1) + ShotTime("B", 2) + ShotTime("A", 3) + ShotTime("B", 4) +
             ShotTime("A", 5));
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"A=5", "B=4"}), 5000);
    }

    void droppedInputIsReportedOncePerSecond_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QList<int>>("totals"); // datagrams, frames, bytes
        // Each datagram goes out 200 times, in two rounds of 100. A well-formed frame from the
        // wrong address counts as a datagram, a faulty frame as one bad frame, and the eight bytes
        // of the garbage row, which hold no start byte, as 200 times 8, or 1600, bytes.
        QTest::newRow("other sender") << "10.9.9.9" << GameTime(5) << QList<int>{200, 0, 0};
        QTest::newRow("unknown type")
            << "127.0.0.1" << QByteArray::fromHex("FD09020003DF") << QList<int>{0, 200, 0};
        QTest::newRow("bad end byte")
            << "127.0.0.1" << QByteArray::fromHex("FD0102000300") << QList<int>{0, 200, 0};
        QTest::newRow("bad status")
            << "127.0.0.1" << QByteArray::fromHex("FD0102000BDF") << QList<int>{0, 200, 0};
        QTest::newRow("garbage") << "127.0.0.1" << QByteArray("garbage!") << QList<int>{0, 0, 1600};
    }
    void droppedInputIsReportedOncePerSecond() {
        QFETCH(QString, source);
        QFETCH(QByteArray, datagram);
        QFETCH(QList<int>, totals);
        Settings::SetClockSource(source);
        g_Lines.clear();
        // Installed before the server exists and put back after its scope ends, as the server's
        // destruction writes the last report.
        QtMessageHandler old = qInstallMessageHandler(Collect);
        {
            CptTimerUdpServer server(port);
            QList<long> times;
            connect(
                &server, &CptTimerUdpServer::OnTimeChanged,
                [&](CptTimerStatus, long pTime, CptTimerCountDirection) { times.append(pTime); });
            // One pass reads a bounded number of datagrams, so several are run to empty the
            // socket. Both rounds must end within a second of the first report, or a further line
            // could appear.
            auto sendAndDrain = [&] {
                Send(datagram, 100);
                QTest::qWait(50);
                for (int i = 0; i < 20; ++i) {
                    server.DoReadRead();
                    QCoreApplication::processEvents();
                }
            };
            // The first report comes at once; what follows within the
            // second is only counted.
            sendAndDrain();
            QCOMPARE(g_Lines.size(), 1);
            sendAndDrain();
            QCOMPARE(g_Lines.size(), 1);
            QCOMPARE(times, QList<long>());
        }
        qInstallMessageHandler(old);
        // The rest is written when the server goes: the lines together
        // account for everything dropped.
        QCOMPARE(g_Lines.size(), 2);
        const QRegularExpression pattern(QStringLiteral(
            "^Game clock feed dropped (\\d+) datagrams from other senders, (\\d+) bad frames "
            "and (\\d+) bytes outside frames$"));
        QList<int> sum{0, 0, 0};
        // How the drops divide between the two lines depends on how much had been read at the
        // first report, so only the sums are compared.
        for (const QString& text : g_Lines) {
            const QRegularExpressionMatch match = pattern.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            for (int i = 0; i < 3; ++i) {
                sum[i] += match.captured(i + 1).toInt();
            }
        }
        QCOMPARE(sum, totals);
    }
};

QUORRAL_TEST_CLASS(TestClockFeedFlood)
#include "tst_clockfeedflood.moc"
