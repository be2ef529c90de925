/*
 * Feeds ClockFrameDecoder with hand-written datagrams and compares the messages it returns,
 * written as text, and the number of bytes it still holds. A frame is FD, type, body length, body
 * and DF. decodes_data() lists the cases and decodes() runs each with a new decoder, passing the
 * datagrams of the row through it in order, so that a frame cut across datagrams can be joined.
 * Many rows put a good status frame after a bad one: its text in the result shows that decoding
 * went on.
 */
#include "quorraltest.h"

#include "clock/clockframedecoder.h"

namespace {
using Datagrams = QList<QByteArray>;

QByteArray Hex(const char* pHex) {
    return QByteArray::fromHex(QByteArray(pHex).replace(' ', ""));
}

// Twelve bytes, which gives the lengths in the rows below: 0D (12 + 1) for a status frame and hex
// 12, or 18, for a time frame (12 + 6).
QByteArray ShotName() {
    return QByteArrayLiteral("CPT:24STimer");
}

QString Text(const ClockMessage& pMessage) {
    QString text = pMessage.timerName.isEmpty() ? QString() : pMessage.timerName + QLatin1Char(' ');
    if (pMessage.kind == ClockMessage::Status) {
        return text + QStringLiteral("S%1").arg(pMessage.status);
    }
    return text + QStringLiteral("(%1,%2,%3)")
                      .arg(pMessage.status)
                      .arg(pMessage.time)
                      .arg(pMessage.direction);
}

// The length 07 counts the bytes from 00 to 02; the time 70 17 00 00 has its lowest byte first,
// 0x1770 or 6000.
const char* kGameTime = "FD 05 07 00 04 70 17 00 00 02 DF"; // Running, 6000, down
const char* kGameStatus = "FD 01 02 00 05 DF";              // Paused
} // namespace

class TestClockFrameDecoder : public QObject {
    Q_OBJECT
private slots:
    void decodes_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<Datagrams>("datagrams");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("buffered");

        const int game = ClockFrameDecoder::GameClock;
        const int shot = ClockFrameDecoder::ShotClock;
        QTest::newRow("time frame")
            << game << Datagrams({Hex(kGameTime)}) << QStringList({"(4,6000,2)"}) << 0;
        // The cut falls between 70 and 17, inside the time.
        QTest::newRow("split 6 + 5")
            << game << Datagrams({Hex(kGameTime).left(6), Hex(kGameTime).mid(6)})
            << QStringList({"(4,6000,2)"}) << 0;
        QTest::newRow("split in every byte") << game << [] {
            Datagrams parts;
            for (char byte : Hex(kGameTime)) {
                parts << QByteArray(1, byte);
            }
            return parts;
        }() << QStringList({"(4,6000,2)"}) << 0;
        QTest::newRow("two frames packed") << game << Datagrams({Hex(kGameStatus) + Hex(kGameTime)})
                                           << QStringList({"S5", "(4,6000,2)"}) << 0;
        // The first datagram gives S5 and leaves four bytes of the time frame waiting.
        QTest::newRow("packed with a split tail")
            << game << Datagrams({Hex(kGameStatus) + Hex(kGameTime).left(4), Hex(kGameTime).mid(4)})
            << QStringList({"S5", "(4,6000,2)"}) << 0;
        QTest::newRow("garbage first")
            << game << Datagrams({Hex("00 DF 13 37 42") + Hex(kGameTime)})
            << QStringList({"(4,6000,2)"}) << 0;
        QTest::newRow("garbage between")
            << game << Datagrams({Hex(kGameStatus) + Hex("11 22") + Hex(kGameTime)})
            << QStringList({"S5", "(4,6000,2)"}) << 0;
        QTest::newRow("garbage only")
            << game << Datagrams({QByteArray(70000, '\x01')}) << QStringList() << 0;
        // The bad frame and everything after it in the buffer are dropped.
        QTest::newRow("bad end byte")
            << game << Datagrams({Hex("FD 05 07 00 04 70 17 00 00 02 00") + Hex(kGameStatus)})
            << QStringList() << 0;
        // The same bytes as above in two datagrams: the status frame is not yet in the buffer when
        // the bad frame is dropped, so it survives.
        QTest::newRow("bad end byte, next datagram fresh")
            << game << Datagrams({Hex("FD 05 07 00 04 70 17 00 00 02 00"), Hex(kGameStatus)})
            << QStringList({"S5"}) << 0;
        // Length 02 makes a frame of six bytes, start, type, length and end included; three are
        // missing, so nothing is decoded yet.
        QTest::newRow("three bytes wait")
            << game << Datagrams({Hex("FD 01 02")}) << QStringList() << 3;
        QTest::newRow("three bytes completed")
            << game << Datagrams({Hex("FD 01 02"), Hex("00 03 DF")}) << QStringList({"S3"}) << 0;
        // Length FF announces 255 body bytes, 259 in all, so these six stay buffered.
        QTest::newRow("long frame waits")
            << game << Datagrams({Hex("FD 07 FF 00 00 00")}) << QStringList() << 6;
        // Shorter than the type's fixed body: dropped, nothing read past it.
        QTest::newRow("short time frame")
            << game << Datagrams({Hex("FD 05 02 00 04 DF") + Hex(kGameStatus)})
            << QStringList({"S5"}) << 0;
        // A status body needs two bytes. A short length with the end byte in its place costs only
        // this frame, unlike a bad end byte.
        QTest::newRow("short status frame")
            << game << Datagrams({Hex("FD 01 01 04 DF") + Hex(kGameStatus)}) << QStringList({"S5"})
            << 0;
        QTest::newRow("empty status frame")
            << game << Datagrams({Hex("FD 01 00 DF") + Hex(kGameStatus)}) << QStringList({"S5"})
            << 0;
        QTest::newRow("unknown type")
            << game << Datagrams({Hex("FD 02 01 00 DF") + Hex(kGameStatus)}) << QStringList({"S5"})
            << 0;
        // A well-formed shot time with an empty name, refused because of the decoder's layout
        // alone.
        QTest::newRow("shot type on game port")
            << game << Datagrams({Hex("FD 02 06 04 00 00 00 00 01 DF") + Hex(kGameStatus)})
            << QStringList({"S5"}) << 0;
        // Status, time and direction are read from the front of the body, so AA and BB are
        // ignored; 2C 01 is 0x12C, or 300.
        QTest::newRow("longer body keeps fixed offsets")
            << game << Datagrams({Hex("FD 05 09 00 06 2C 01 00 00 01 AA BB DF")})
            << QStringList({"(6,300,1)"}) << 0;
        // A clock shows 0 to 99:59.9; anything else is a bad frame.
        QTest::newRow("time 0") << game << Datagrams({Hex("FD 05 07 00 05 00 00 00 00 02 DF")})
                                << QStringList({"(5,0,2)"}) << 0;
        // 5F EA is 0xEA5F, 59999 tenths or 5999.9 seconds, the highest time accepted; 60 EA in the
        // next row is 60000.
        QTest::newRow("time 99:59.9")
            << game << Datagrams({Hex("FD 05 07 00 05 5F EA 00 00 02 DF")})
            << QStringList({"(5,59999,2)"}) << 0;
        QTest::newRow("time 100:00.0 dropped")
            << game << Datagrams({Hex("FD 05 07 00 05 60 EA 00 00 02 DF") + Hex(kGameStatus)})
            << QStringList({"S5"}) << 0;
        QTest::newRow("time -1 dropped")
            << game << Datagrams({Hex("FD 05 07 00 05 FF FF FF FF 02 DF") + Hex(kGameStatus)})
            << QStringList({"S5"}) << 0;
        QTest::newRow("time 2147483647 dropped")
            << game << Datagrams({Hex("FD 05 07 00 05 FF FF FF 7F 02 DF")}) << QStringList() << 0;
        QTest::newRow("status 8 dropped")
            << game << Datagrams({Hex("FD 01 02 00 08 DF") + Hex(kGameStatus)})
            << QStringList({"S5"}) << 0;
        QTest::newRow("direction 3 dropped")
            << game << Datagrams({Hex("FD 05 07 00 04 70 17 00 00 03 DF")}) << QStringList() << 0;

        QTest::newRow("shot status")
            << shot << Datagrams({Hex("FD 01 0D") + ShotName() + Hex("04 DF")})
            << QStringList({"CPT:24STimer S4"}) << 0;
        QTest::newRow("shot time")
            << shot << Datagrams({Hex("FD 02 12") + ShotName() + Hex("04 F0 00 00 00 02 DF")})
            << QStringList({"CPT:24STimer (4,240,2)"}) << 0;
        // Length 0A less six leaves four name bytes, 41 42 00 43; the name stops at the zero, so
        // AB remains and 43 is ignored. The time 18 is 24.
        QTest::newRow("shot name ends at zero")
            << shot << Datagrams({Hex("FD 02 0A 41 42 00 43 07 18 00 00 00 01 DF")})
            << QStringList({"AB (7,24,1)"}) << 0;
        QTest::newRow("shot time -1 dropped")
            << shot << Datagrams({Hex("FD 02 0A 41 42 00 43 07 FF FF FF FF 01 DF")})
            << QStringList() << 0;
        QTest::newRow("shot time 100:00.0 dropped")
            << shot << Datagrams({Hex("FD 02 12") + ShotName() + Hex("04 60 EA 00 00 02 DF")})
            << QStringList() << 0;
        QTest::newRow("shot name empty")
            << shot << Datagrams({Hex("FD 01 01 02 DF")}) << QStringList({"S2"}) << 0;
        // Five body bytes are one short of status, time and direction, even with an empty name.
        QTest::newRow("short shot time")
            << shot << Datagrams({Hex("FD 02 05 04 F0 00 00 00 DF") + Hex("FD 01 01 02 DF")})
            << QStringList({"S2"}) << 0;
        QTest::newRow("game type on shot port")
            << shot << Datagrams({Hex(kGameTime) + Hex("FD 01 01 02 DF")}) << QStringList({"S2"})
            << 0;
        // The first cut comes before the length byte, the second inside the name, so the decoder
        // must wait first for the frame size and then for the body.
        QTest::newRow("shot split over three")
            << shot
            << Datagrams({Hex("FD 02"), Hex("12") + ShotName().left(5),
                          ShotName().mid(5) + Hex("04 F0 00 00 00 02 DF")})
            << QStringList({"CPT:24STimer (4,240,2)"}) << 0;
    }

    void decodes() {
        QFETCH(int, layout);
        QFETCH(Datagrams, datagrams);
        QFETCH(QStringList, expected);
        QFETCH(int, buffered);
        ClockFrameDecoder decoder(static_cast<ClockFrameDecoder::Layout>(layout));
        QStringList got;
        for (const QByteArray& datagram : datagrams) {
            const QList<ClockMessage> messages = decoder.Decode(datagram);
            for (const ClockMessage& message : messages) {
                got << Text(message);
            }
        }
        QCOMPARE(got, expected);
        QCOMPARE(int(decoder.BufferedBytes()), buffered);
    }

    // Whatever a sender sends, no more than one unfinished frame stays.
    void bufferStaysBounded() {
        ClockFrameDecoder decoder(ClockFrameDecoder::GameClock);
        QByteArray noise(65507, '\0');
        quint32 seed = 12345;
        for (int round = 0; round < 20; ++round) {
            for (char& byte : noise) {
                // The fixed seed makes each run the same. The product wraps at 32 bits, and the
                // top byte is taken because the low bits of such a generator repeat quickly.
                seed = seed * 1103515245u + 12345u;
                byte = char(seed >> 24);
            }
            decoder.Decode(noise);
            // A buffer that reached the full frame size would hold a complete frame, which must
            // have been decoded or dropped.
            QVERIFY2(decoder.BufferedBytes() < ClockFrameDecoder::kMaxFrameSize,
                     qPrintable(QString::number(decoder.BufferedBytes())));
        }
        // A valid frame still gets through afterwards once the stream resyncs.
        decoder.Decode(QByteArray(300, '\x01'));
        // The 300 bytes above outlast the longest frame, 259 bytes, so a frame left waiting from
        // the noise gets 01 as its end byte and is dropped with the rest. Without them this frame
        // could be swallowed as part of the waiting body.
        QCOMPARE(decoder.Decode(Hex(kGameTime)).size(), 1);
    }
};

QUORRAL_TEST_CLASS(TestClockFrameDecoder)
#include "tst_clockframedecoder.moc"
