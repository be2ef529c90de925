// Decoding cost of the clock feeds: a 64 KiB datagram of garbage against
// 64 KiB of valid frames. Both must stay linear in the bytes received.

#include "clock/clockframedecoder.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QtGlobal>
#include <cstdio>
#include <functional>

namespace {
constexpr int kDatagram = 64 * 1024;
constexpr int kRounds = 200;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QByteArray ValidFrames() {
    const QByteArray frame = QByteArray::fromHex("FD0507000470170000"
                                                 "02DF");
    QByteArray data;
    while (data.size() + frame.size() <= kDatagram) {
        data += frame;
    }
    return data;
}

QByteArray Random(bool pWithStartBytes) {
    QByteArray data(kDatagram, '\0');
    quint32 seed = 2024;
    for (char& byte : data) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 24);
        if (!pWithStartBytes && byte == char(0xFD)) {
            byte = 0;
        }
    }
    return data;
}

// Start bytes announcing frames that are never finished: each would be
// re-examined byte by byte by a naive decoder.
QByteArray StartBytes() {
    return QByteArray(kDatagram, char(0xFD));
}

void Run(const char* pName, const QByteArray& pData) {
    ClockFrameDecoder decoder(ClockFrameDecoder::GameClock);
    qsizetype messages = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        decoder.Clear();
        messages += decoder.Decode(pData).size();
    }
    const double ns = double(timer.nsecsElapsed()) / kRounds;
    std::printf("%-34s %8.1f us per datagram  %6.2f ns/byte  %5lld messages\n", pName, ns / 1000.0,
                ns / pData.size(), static_cast<long long>(messages / kRounds));
}
} // namespace

int main() {
    qInstallMessageHandler(Quiet);
    std::printf("datagram %d bytes, %d rounds each\n", kDatagram, kRounds);
    Run("valid frames (11 bytes each)", ValidFrames());
    Run("garbage without start bytes", Random(false));
    Run("random bytes", Random(true));
    Run("all start bytes (0xFD)", StartBytes());
    Run("zero bytes", QByteArray(kDatagram, '\0'));
    return 0;
}
