#ifndef QUORRAL_RASKFRAMEDECODER_H
#define QUORRAL_RASKFRAMEDECODER_H

#include "clock/timertypes.h"

#include <QByteArray>
#include <QList>

// The last statuses a console reported; a frame's status is read against
// them, and status signals go out only when they change.
struct RaskStatuses {
    CptTimerStatus cpt = CptTimerIdle;
    ShtTimerStatus sht = ShtTimerIdle;
};

// What one console frame says, ready to be signalled in this order: the
// game-clock status (only when changed), its time, the shot-clock status
// (only when changed), its time. Both clocks count down.
struct RaskFrame {
    bool cptStatusChanged = false;
    CptTimerStatus cptStatus = CptTimerIdle;
    long cptTime = 0; // tenths of a second
    bool shtStatusChanged = false;
    ShtTimerStatus shtStatus = ShtTimerIdle;
    int shtTime = 0; // tenths of a second
};

// The 8-byte clock frames of the two console models, without any port:
// bytes and last statuses in, frames and new statuses out.
class RaskFrameDecoder {
public:
    enum Model { Model2012, Model2016 };

    static constexpr int kFrameSize = 8;
    static constexpr char kStart2012 = char(0xAB);
    // The consoles show two digits of minutes and of shot-clock seconds.
    static constexpr int kMaxMinutes = 99;
    static constexpr int kMaxShotSeconds = 99;

    // Takes the next frame off the front of pBuffer, dropping the bytes
    // before it and the frames of impossible digits, and updates pLast. False when no whole frame
    // is buffered; then at most kFrameSize - 1 bytes stay, waiting for the rest.
    static bool Next(Model pModel, QByteArray& pBuffer, RaskStatuses& pLast, RaskFrame& pFrame);

    // Every frame in pBuffer, in order; the unfinished rest stays in it.
    static QList<RaskFrame> DecodeAll(Model pModel, QByteArray& pBuffer, RaskStatuses& pLast);

    // False for digits no console shows (seconds above 59, tenths above 9,
    // more than two digits): such a frame is dropped as a bad one.
    static bool IsPlausible(quint8 pMinutes, quint8 pSeconds, quint8 pTenths, quint8 pShotSeconds);

    // The statuses a flags byte gives after the given last status.
    static CptTimerStatus GameStatus(quint8 pFlags, CptTimerStatus pLast);
    static ShtTimerStatus ShotStatus(quint8 pFlags, ShtTimerStatus pLast);

private:
    // Next, reading from pPos on and moving it past what was used.
    static bool NextAt(Model pModel, const QByteArray& pBuffer, qsizetype& pPos,
                       RaskStatuses& pLast, RaskFrame& pFrame);
    static void Decode(quint8 pFlags, quint8 pMinutes, quint8 pSeconds, quint8 pTenths,
                       quint8 pShotSeconds, RaskStatuses& pLast, RaskFrame& pFrame);
};

#endif
