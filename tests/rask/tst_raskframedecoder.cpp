/*
 * Feeds console bytes straight into the two frame readers, with no serial port and no running
 * thread, and compares what comes out with tables of expected results. In the main test a hex
 * string is cut into reads, a reader decodes each, and its signals pass through the link's slots
 * to both clock managers, whose events a recorder joins into one text. Two further tests call the
 * decoder and the chunk reader directly, to bound the bytes kept between reads and the number of
 * reads in a poll. Everything runs on the test's own thread, so results are complete when a call
 * returns.
 */
#include "quorraltest.h"

#include "raskfixture.h"

#include "core/settings.h"
#include "scorelink/rask/rask2012communicatethread.h"
#include "scorelink/rask/rask2016communicatethread.h"
#include "scorelink/rask/raskcommunicatecontroller.h"

#include <QIODevice>
#include <cstring>
#include <memory>

namespace {
// A reader that is never started: the test hands it the bytes a poll read.
template <class Thread> class FedThread : public Thread {
public:
    // QThread runs nothing until start(), so this stays a plain object and DecodeBytes, made
    // callable by the using-declaration, runs on the caller's thread.
    FedThread() : Thread(QString()) {}
    using Thread::DecodeBytes;
};

// Reports more bytes than it ever gives.
class ShortReadDevice : public QIODevice {
public:
    explicit ShortReadDevice(qint64 pAvailable, qint64 pGives)
        : m_Available(pAvailable), m_Gives(pGives) {
        // Unbuffered stops QIODevice from reading ahead in blocks of its own size, which would
        // hide the sizes the reader asks for and distort the count in Reads().
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Available; }
    int Reads() const { return m_Reads; }

protected:
    qint64 readData(char* pData, qint64 pMax) override {
        ++m_Reads;
        // With 4096 available and m_Gives 3, a request for 1024 returns 3 bytes, and
        // bytesAvailable() then still reports 4093.
        const qint64 n = qMin(pMax, m_Gives < 0 ? m_Available : m_Gives);
        std::memset(pData, 0x2A, size_t(n));
        m_Available -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_Available;
    qint64 m_Gives; // -1: whatever is asked
    int m_Reads = 0;
};
} // namespace

class TestRaskFrameDecoder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterTimerMetaTypes(); }
    // Qt Test calls this before every data row, not just once per test function.
    void init() { TestEnv::ClearUserDir(); }

    // What a console's bytes make both clock managers publish, read by read.
    void framesToManagers_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("reads"); // hex, one read per "|"
        QTest::addColumn<QString>("published");

        const int m12 = 2012;
        const int m16 = 2016;
        // After AB come flags, minutes, seconds, tenths, shot-clock seconds and two more bytes. 05
        // 1E 03 is 5 min 30.3 s: (5 * 60 + 30) * 10 + 3 = 3303 tenths. 18 is 24 s, so 240.
        QTest::newRow("2012 leading bytes dropped") << m12 << "00 11 AB 01 05 1E 03 18 00 00"
                                                    << "G4 g4:3303 S2 s2:240 |";
        // The expected text opens with the mark because the first three bytes publish nothing;
        // they wait for the other five.
        QTest::newRow("2012 frame in two reads") << m12 << "AB 01 05 | 1E 03 18 00 00"
                                                 << "| G4 g4:3303 S2 s2:240 |";
        QTest::newRow("2012 seven bytes wait for the eighth") << m12 << "AB 01 05 1E 03 18 00 | 00"
                                                              << "| G4 g4:3303 S2 s2:240 |";
        QTest::newRow("2012 repeated frame: statuses once, times twice")
            << m12 << "AB 01 05 1E 03 18 00 00 AB 01 05 1E 03 18 00 00"
            << "G4 g4:3303 S2 s2:240 g4:3303 s2:240 |";
        QTest::newRow("2012 no start byte") << m12 << "00 11 22 33 44 55 66 77 88 99"
                                            << "|";
        // Flags 21 give status 4 at first but 6 after a pause, and the next such frame returns to
        // 4, so a status depends on the one before as well as on the flags. 09 3B 09 is (9 * 60 +
        // 59) * 10 + 9 = 5999.
        QTest::newRow("2012 pause and resume") << m12
                                               << "AB 21 0A 00 00 18 00 00 AB 00 0A 00 00 18 00 00 "
                                                  "AB 21 0A 00 00 18 00 00 AB 21 09 3B 09 17 00 00"
                                               << "G4 g4:6000 S4 s4:240 G5 g5:6000 S5 s5:240 "
                                                  "G6 g6:6000 S6 s6:240 G4 g4:5999 S4 s4:230 |";
        // This model has no start byte: the six data bytes come first and a closing pair, 0D 0A or
        // AB CD, is what fixes the alignment.
        QTest::newRow("2016 ends 0D 0A") << m16 << "01 05 1E 03 18 00 0D 0A"
                                         << "G4 g4:3303 S2 s2:240 |";
        QTest::newRow("2016 ends AB CD") << m16 << "01 05 1E 03 18 00 AB CD"
                                         << "G4 g4:3303 S2 s2:240 |";
        // At offset 0 the seventh and eighth bytes are 03 18, which is no end pair; at offset 3
        // they are 0D 0A.
        QTest::newRow("2016 shifted by three") << m16 << "11 22 33 01 05 1E 03 18 00 0D 0A"
                                               << "G4 g4:3303 S2 s2:240 |";
        QTest::newRow("2016 resynchronised between frames")
            << m16 << "01 05 1E 03 18 00 0D 0A 77 01 05 1E 02 18 00 AB CD"
            << "G4 g4:3303 S2 s2:240 g4:3302 s2:240 |";
        QTest::newRow("2016 frame in two reads") << m16 << "01 05 1E 03 18 | 00 0D 0A"
                                                 << "| G4 g4:3303 S2 s2:240 |";
        // Read unsigned, the game time is 155805 tenths: no clock shows
        // that, so the game-clock manager drops it; the shot time passes.
        QTest::newRow("2016 flags byte is unsigned") << m16 << "FF 05 1E 03 18 00 0D 0A"
                                                     << "G4 g4:3303 S7 s7:240 |";
        QTest::newRow("flags 00 after Idle: Ready") << m16 << "00 0A 00 00 18 00 0D 0A"
                                                    << "G2 g2:6000 S2 s2:240 |";
        // Flags 00 gave 2 on fresh managers in the row above, but give 5 after status 4.
        QTest::newRow("flags 00 after Running: Paused")
            << m16 << "21 0A 00 00 18 00 0D 0A | 00 09 3B 05 0E 00 0D 0A"
            << "G4 g4:6000 S4 s4:240 | G5 g5:5995 S5 s5:140 |";
        QTest::newRow("flags 06: game clock Expired") << m16 << "06 00 00 00 00 00 0D 0A"
                                                      << "G7 g7:0 S7 s7:0 |";
        // No G1 is expected: the game clock already starts in status 1, so only its time is
        // published, one minute or 600 tenths.
        QTest::newRow("flags 02: shot clock Expired") << m16 << "02 01 00 00 00 00 0D 0A"
                                                      << "g1:600 S7 s7:0 |";
        QTest::newRow("flags 11: shot clock Idle")
            << m16 << "21 0A 00 00 18 00 0D 0A 11 09 3B 09 17 00 0D 0A"
            << "G4 g4:6000 S4 s4:240 g4:5999 S1 s1:230 |";
        QTest::newRow("flags 40: high bits alone") << m16 << "40 00 00 00 00 00 0D 0A"
                                                   << "G2 g2:0 s1:0 |";
    }

    void framesToManagers() {
        QFETCH(int, model);
        QFETCH(QString, reads);
        QFETCH(QString, published);

        // An unknown model gives a link without a reader of its own; the
        // test's reader is wired to it as the link wires its own.
        Settings::SetRaskVersion(QStringLiteral("none"));
        // Fresh managers give each row the same starting statuses. Declared before the link, they
        // outlive it.
        CptTimerManager cpt;
        ShtTimerManager sht;
        RaskCommunicateController link(&cpt, &sht, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(!link.GetCommunicateThread());
        LinkRecorder recorder(&cpt, &sht);

        // The base pointer owns the reader, while feed captures the concrete one, since the two
        // FedThread types share no base that exposes DecodeBytes. Call feed only while thread
        // holds the reader.
        std::unique_ptr<RaskBaseCommunicateThread> thread;
        std::function<void(const QByteArray&)> feed;
        if (model == 2012) {
            auto* t = new FedThread<Rask2012CommunicateThread>();
            feed = [t](const QByteArray& pBytes) { t->DecodeBytes(pBytes); };
            thread.reset(t);
        } else {
            auto* t = new FedThread<Rask2016CommunicateThread>();
            feed = [t](const QByteArray& pBytes) { t->DecodeBytes(pBytes); };
            thread.reset(t);
        }
        RaskBaseCommunicateThread* reader = thread.get();
        // String-based connects are matched at run time and return false on a wrong signature,
        // hence the QVERIFY. Note that the shot time travels as int, the game time as long.
        QVERIFY(connect(reader, SIGNAL(OnCptTimerStatusChanged(CptTimerStatus)), &link,
                        SLOT(DoCptTimerStatusChanged(CptTimerStatus))));
        QVERIFY(connect(
            reader, SIGNAL(OnCptTimerTimeChanged(CptTimerStatus, long, CptTimerCountDirection)),
            &link, SLOT(DoCptTimerTimeChanged(CptTimerStatus, long, CptTimerCountDirection))));
        QVERIFY(connect(reader, SIGNAL(OnShtTimerStatusChanged(QString, ShtTimerStatus)), &link,
                        SLOT(DoShtTimerStatusChanged(QString, ShtTimerStatus))));
        QVERIFY(connect(
            reader,
            SIGNAL(OnShtTimerTimeChanged(QString, ShtTimerStatus, int, ShtTimerCountDirection)),
            &link,
            SLOT(DoShtTimerTimeChanged(QString, ShtTimerStatus, int, ShtTimerCountDirection))));

        // Sender and receivers live in one thread, so the slots run inside feed and a read's
        // events are recorded before its mark. The spaces left by the split don't matter, as
        // fromHex skips them.
        for (const QString& read : reads.split(QLatin1Char('|'))) {
            feed(Hex(read));
            recorder.Mark();
        }
        QCOMPARE(recorder.Text(), published);
    }

    // Whatever comes in, the decoder keeps less than one frame between
    // reads, so the buffer stays bounded however long the garbage runs.
    void bufferStaysBelowAFrame_data() {
        QTest::addColumn<int>("model");
        // These are the decoder's enum values, not the years used as model in framesToManagers.
        QTest::newRow("2012") << int(RaskFrameDecoder::Model2012);
        QTest::newRow("2016") << int(RaskFrameDecoder::Model2016);
    }

    void bufferStaysBelowAFrame() {
        QFETCH(int, model);
        // Start bytes and end pairs everywhere, so frames overlap garbage.
        QByteArray noise;
        quint32 seed = 12345;
        for (int i = 0; i < 20000; ++i) {
            // Unsigned overflow wraps by definition, and the fixed seed makes each run test the
            // same bytes.
            seed = seed * 1103515245u + 12345u;
            static const char kAlphabet[] = {char(0xAB), char(0xCD), 0x0D, 0x0A, 0x00, 0x21};
            // The generator's lowest bit simply alternates; without the shift, even and odd
            // alphabet indexes would take strict turns.
            noise.append(kAlphabet[(seed >> 16) % sizeof(kAlphabet)]);
        }
        QByteArray buffer;
        RaskStatuses last;
        int frames = 0;
        // 700 is not a multiple of the eight-byte frame, so reads also cut through frames; the
        // last one has 400 bytes.
        for (qsizetype at = 0; at < noise.size(); at += 700) {
            buffer.append(noise.mid(at, 700));
            // DecodeAll removes what it has used from buffer, and last carries the statuses into
            // the next call, so both must live outside the loop.
            frames += int(
                RaskFrameDecoder::DecodeAll(RaskFrameDecoder::Model(model), buffer, last).size());
            QVERIFY2(buffer.size() < RaskFrameDecoder::kFrameSize,
                     qPrintable(QString::number(buffer.size())));
        }
        // A decoder that threw everything away would also pass the size check above.
        QVERIFY(frames > 0);
    }

    // A port that reports more bytes than a read gives must not hold the
    // reader in the poll: the chunk is dropped and the poll ends.
    void readChunks_data() {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("gives");
        QTest::addColumn<QList<int>>("chunks");
        QTest::addColumn<int>("maxReads");
        // 1024 + 1024 + 452 = 2500; the last chunk is smaller only because no more is available,
        // so it counts as complete.
        QTest::newRow("all bytes in chunks of 1024")
            << qint64(2500) << qint64(-1) << QList<int>{1024, 1024, 452} << 3;
        QTest::newRow("short read gives up the poll")
            << qint64(4096) << qint64(3) << QList<int>{} << 2;
        QTest::newRow("nothing available") << qint64(0) << qint64(-1) << QList<int>{} << 0;
    }

    void readChunks() {
        QFETCH(qint64, available);
        QFETCH(qint64, gives);
        QFETCH(QList<int>, chunks);
        QFETCH(int, maxReads);
        ShortReadDevice device(available, gives);
        QList<int> got;
        // True is expected in every row: a short read ends the poll but is not reported as a
        // failure.
        QVERIFY(RaskBaseCommunicateThread::ReadChunks(
            device, [&got](const QByteArray& pChunk) { got << int(pChunk.size()); }));
        QCOMPARE(got, chunks);
        // Without giving up, 4096 bytes at three per read would take over a thousand reads.
        QVERIFY2(device.Reads() <= maxReads, qPrintable(QString::number(device.Reads())));
    }
};

QUORRAL_TEST_CLASS(TestRaskFrameDecoder)
#include "tst_raskframedecoder.moc"
