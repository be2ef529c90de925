#ifndef QUORRAL_CLOCKFRAMEDECODER_H
#define QUORRAL_CLOCKFRAMEDECODER_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// One decoded clock message of the UDP feeds.
struct ClockMessage {
    enum Kind { Status, Time };
    Kind kind = Status;
    QString timerName; // shot clocks only
    int status = 0;
    qint32 time = 0; // tenths of a second, signed as it arrives
    int direction = 0;
};

// Splits the byte stream of a clock feed into frames
// (FD, type, length L, L body bytes, DF) and decodes the known messages.
// Frames may be split across datagrams or share one; the unfinished rest is
// kept for the next datagram. Shared by the game-clock and shot-clock
// servers, which differ only in their message layouts.
class ClockFrameDecoder {
public:
    enum Layout { GameClock, ShotClock };

    static constexpr char kStartByte = char(0xFD);
    static constexpr char kEndByte = char(0xDF);
    // The longest frame a length byte can announce.
    static constexpr int kMaxFrameSize = 255 + 4;

    explicit ClockFrameDecoder(Layout pLayout);

    // Appends the datagram to what is buffered and returns the messages of
    // every frame it completes, in order. Time is linear in the bytes given:
    // garbage is skipped in one search, never byte by byte.
    QList<ClockMessage> Decode(const QByteArray& pDatagram);

    // What waits for the next datagram: never more than one unfinished frame.
    qsizetype BufferedBytes() const { return m_Buffer.size(); }
    void Clear() { m_Buffer.clear(); }

    // What was dropped since the last call, for the caller to report in
    // bulk: one log line per bad frame would let a sender flood the log.
    qint64 TakeRejectedFrames() { return std::exchange(m_RejectedFrames, 0); }
    qint64 TakeSkippedBytes() { return std::exchange(m_SkippedBytes, 0); }

private:
    bool DecodeFrame(char pType, const char* pBody, int pLength, ClockMessage& pOut);

    Layout m_Layout;
    QByteArray m_Buffer;
    qint64 m_RejectedFrames = 0;
    qint64 m_SkippedBytes = 0;
};

#endif
