#include "clock/clockframedecoder.h"

#include "clock/timertypes.h"

#include <cstring>

namespace {
qint32 ReadInt32Le(const char* p) {
    const quint32 value = quint32(quint8(p[0])) | (quint32(quint8(p[1])) << 8) |
                          (quint32(quint8(p[2])) << 16) | (quint32(quint8(p[3])) << 24);
    return qint32(value);
}

// Game clock: type 1 status, type 5 time. Shot clocks: type 1 status,
// type 2 time, each after a name.
constexpr char kGameStatus = 1;
constexpr char kGameTime = 5;
constexpr char kShotStatus = 1;
constexpr char kShotTime = 2;
} // namespace

ClockFrameDecoder::ClockFrameDecoder(Layout pLayout) : m_Layout(pLayout) {}

QList<ClockMessage> ClockFrameDecoder::Decode(const QByteArray& pDatagram) {
    QList<ClockMessage> messages;
    m_Buffer.append(pDatagram);
    const char* data = m_Buffer.constData();
    const qsizetype size = m_Buffer.size();
    qsizetype pos = 0;
    // A frame needs at least five bytes; fewer wait for the next datagram.
    while (size - pos > 4) {
        if (data[pos] != kStartByte) {
            const void* next = std::memchr(data + pos, quint8(kStartByte), size_t(size - pos));
            const qsizetype skipTo = next != nullptr ? static_cast<const char*>(next) - data : size;
            m_SkippedBytes += skipTo - pos;
            pos = skipTo;
            continue;
        }
        const int length = quint8(data[pos + 2]);
        if (size - pos < length + 4) {
            break;
        }
        if (data[pos + length + 3] != kEndByte) {
            // The peer's framing is lost: drop everything buffered.
            ++m_RejectedFrames;
            pos = size;
            break;
        }
        ClockMessage message;
        if (DecodeFrame(data[pos + 1], data + pos + 3, length, message)) {
            messages.append(message);
        }
        pos += length + 4;
    }
    m_Buffer.remove(0, pos);
    return messages;
}

bool ClockFrameDecoder::DecodeFrame(char pType, const char* pBody, int pLength,
                                    ClockMessage& pOut) {
    // Fixed body bytes after the name (shot clocks) or in all (game clock).
    int fixed = 0;
    int nameLength = 0;
    ClockMessage::Kind kind = ClockMessage::Status;
    if (m_Layout == GameClock && pType == kGameStatus) {
        fixed = 2;
    } else if (m_Layout == GameClock && pType == kGameTime) {
        fixed = 7;
        kind = ClockMessage::Time;
    } else if (m_Layout == ShotClock && pType == kShotStatus) {
        fixed = 1;
    } else if (m_Layout == ShotClock && pType == kShotTime) {
        fixed = 6;
        kind = ClockMessage::Time;
    } else {
        ++m_RejectedFrames;
        return false;
    }
    if (pLength < fixed) {
        ++m_RejectedFrames;
        return false;
    }

    // Game frames start with one ignored byte; shot frames with the name.
    const char* fields = pBody + 1;
    if (m_Layout == ShotClock) {
        nameLength = pLength - fixed;
        pOut.timerName = QString::fromLatin1(pBody, qstrnlen(pBody, uint(nameLength)));
        fields = pBody + nameLength;
    }
    pOut.kind = kind;
    pOut.status = quint8(fields[0]);
    if (kind == ClockMessage::Time) {
        pOut.time = ReadInt32Le(fields + 1);
        pOut.direction = quint8(fields[5]);
    }
    // A time no clock shows (below 0, above 99:59.9) is a bad frame too.
    if (!IsValidTimerStatus(pOut.status) ||
        (kind == ClockMessage::Time &&
         (!IsValidCountDirection(pOut.direction) || !IsValidClockTime(pOut.time)))) {
        ++m_RejectedFrames;
        return false;
    }
    return true;
}
