/*
 * Turns the raw bytes of either console model into clock frames. Next and DecodeAll both rely on
 * NextAt, which finds a candidate at a moving position, has IsPlausible judge its digits and only
 * then lets Decode fill the frame. Nothing is kept here between calls: the caller owns the buffer
 * and the last statuses and passes the same pair again for the same stream. Frames must be decoded
 * in arrival order, because one flags byte can give different statuses after different
 * predecessors.
 */
#include "scorelink/rask/raskframedecoder.h"

#include <QDebug>

namespace {
// Plain char may be signed: without the cast 0xAB would read as -85 and never equal 0xAB.
quint8 At(const QByteArray& pBuffer, qsizetype pIndex) {
    return static_cast<quint8>(pBuffer.at(pIndex));
}

bool IsEnd2016(const QByteArray& pBuffer, qsizetype pFrameStart) {
    const quint8 b6 = At(pBuffer, pFrameStart + 6);
    const quint8 b7 = At(pBuffer, pFrameStart + 7);
    return (b6 == 0x0D && b7 == 0x0A) || (b6 == 0xAB && b7 == 0xCD);
}
} // namespace

// Resumed lasts one frame: after Paused, flags 0x01 give Resumed, and another 0x01 gives Running.
CptTimerStatus RaskFrameDecoder::GameStatus(quint8 pFlags, CptTimerStatus pLast) {
    const int low = pFlags & 0x0F;
    if (low == 0) {
        return (pLast == CptTimerRunning || pLast == CptTimerPaused) ? CptTimerPaused
                                                                     : CptTimerReady;
    }
    if (pFlags & 0x01) {
        return pLast == CptTimerPaused ? CptTimerResumed : CptTimerRunning;
    }
    if (low == 6) {
        return CptTimerExpired;
    }
    return CptTimerIdle;
}

// The order of the tests decides: 0x22 is Expired although 0x20 is set, and 0x30 is Idle because
// 0x10 is tested before 0x20.
ShtTimerStatus RaskFrameDecoder::ShotStatus(quint8 pFlags, ShtTimerStatus pLast) {
    if (pFlags & 0x02) {
        return ShtTimerExpired;
    }
    if (pFlags < 0x10) {
        return (pLast == ShtTimerRunning || pLast == ShtTimerPaused) ? ShtTimerPaused
                                                                     : ShtTimerReady;
    }
    if (pFlags & 0x10) {
        return ShtTimerIdle;
    }
    if (pFlags & 0x20) {
        return pLast == ShtTimerPaused ? ShtTimerResumed : ShtTimerRunning;
    }
    return ShtTimerIdle;
}

void RaskFrameDecoder::Decode(quint8 pFlags, quint8 pMinutes, quint8 pSeconds, quint8 pTenths,
                              quint8 pShotSeconds, RaskStatuses& pLast, RaskFrame& pFrame) {
    pFrame.cptStatus = GameStatus(pFlags, pLast.cpt);
    // Must compare before pLast is overwritten, or no change would ever show.
    pFrame.cptStatusChanged = pFrame.cptStatus != pLast.cpt;
    pLast.cpt = pFrame.cptStatus;
    // 9 minutes, 58 seconds and 3 tenths give 5400 + 580 + 3 = 5983.
    pFrame.cptTime = long(pMinutes) * 600 + long(pSeconds) * 10 + long(pTenths);

    pFrame.shtStatus = ShotStatus(pFlags, pLast.sht);
    pFrame.shtStatusChanged = pFrame.shtStatus != pLast.sht;
    pLast.sht = pFrame.shtStatus;
    pFrame.shtTime = int(pShotSeconds) * 10;
}

bool RaskFrameDecoder::IsPlausible(quint8 pMinutes, quint8 pSeconds, quint8 pTenths,
                                   quint8 pShotSeconds) {
    return pMinutes <= kMaxMinutes && pSeconds <= 59 && pTenths <= 9 &&
           pShotSeconds <= kMaxShotSeconds;
}

bool RaskFrameDecoder::NextAt(Model pModel, const QByteArray& pBuffer, qsizetype& pPos,
                              RaskStatuses& pLast, RaskFrame& pFrame) {
    // Where the clock fields start: behind the start byte of the 2012, at
    // the flags of the 2016.
    const qsizetype flags = pModel == Model2012 ? 1 : 0;
    for (;;) {
        if (pModel == Model2012) {
            const qsizetype start = pBuffer.indexOf(kStart2012, pPos);
            if (start < 0) {
                pPos = pBuffer.size();
                return false;
            }
            pPos = start;
        } else {
            // The 2016 frame has no start byte, so the window slides until its end pair sits at
            // offsets 6 and 7. The size test comes first because IsEnd2016 reads all the way to
            // offset 7.
            while (pBuffer.size() - pPos >= kFrameSize && !IsEnd2016(pBuffer, pPos)) {
                ++pPos;
            }
        }
        if (pBuffer.size() - pPos < kFrameSize) {
            return false;
        }
        const qsizetype at = pPos + flags;
        // Checked before Decode, so a rejected frame leaves pLast untouched.
        if (!IsPlausible(At(pBuffer, at + 1), At(pBuffer, at + 2), At(pBuffer, at + 3),
                         At(pBuffer, at + 4))) {
            // Line noise or a shifted stream: only the first byte is
            // given up, a frame starting inside this one is still found.
            qDebug() << "Rask: frame with impossible clock digits dropped";
            ++pPos;
            continue;
        }
        Decode(At(pBuffer, at), At(pBuffer, at + 1), At(pBuffer, at + 2), At(pBuffer, at + 3),
               At(pBuffer, at + 4), pLast, pFrame);
        pPos += kFrameSize;
        return true;
    }
}

bool RaskFrameDecoder::Next(Model pModel, QByteArray& pBuffer, RaskStatuses& pLast,
                            RaskFrame& pFrame) {
    qsizetype pos = 0;
    const bool found = NextAt(pModel, pBuffer, pos, pLast, pFrame);
    // Cut even when no frame was found, or noise would pile up in the buffer.
    pBuffer.remove(0, pos);
    return found;
}

QList<RaskFrame> RaskFrameDecoder::DecodeAll(Model pModel, QByteArray& pBuffer,
                                             RaskStatuses& pLast) {
    // One cut at the end keeps a long run of bytes linear.
    QList<RaskFrame> frames;
    // Reused for every call; Decode sets all six fields, so nothing carries over.
    RaskFrame frame;
    qsizetype pos = 0;
    while (NextAt(pModel, pBuffer, pos, pLast, frame)) {
        frames.append(frame);
    }
    pBuffer.remove(0, pos);
    return frames;
}
