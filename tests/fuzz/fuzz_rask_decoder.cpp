// libFuzzer target for the two console frame decoders: any byte stream, cut
// into reads of any size, must neither crash nor grow the buffer past one
// unfinished frame, and every frame must carry values a console can send.

#include "scorelink/rask/raskframedecoder.h"

#include <cstdint>
#include <cstdlib>

namespace {
bool ValidCpt(CptTimerStatus pStatus) {
    return pStatus == CptTimerIdle || pStatus == CptTimerReady || pStatus == CptTimerRunning ||
           pStatus == CptTimerPaused || pStatus == CptTimerResumed || pStatus == CptTimerExpired;
}

bool ValidSht(ShtTimerStatus pStatus) {
    return pStatus == ShtTimerIdle || pStatus == ShtTimerReady || pStatus == ShtTimerRunning ||
           pStatus == ShtTimerPaused || pStatus == ShtTimerResumed || pStatus == ShtTimerExpired;
}

void Check(bool pCondition) {
    if (!pCondition) {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
    if (pSize < 2) {
        return 0;
    }
    // The first byte picks the model and the way of decoding, the second the
    // size of the reads; the rest is the stream.
    const auto model = (pData[0] & 1) ? RaskFrameDecoder::Model2012 : RaskFrameDecoder::Model2016;
    const bool oneByOne = (pData[0] & 2) != 0;
    const size_t readSize = size_t(pData[1]) + 1;
    const char* stream = reinterpret_cast<const char*>(pData + 2);
    const size_t length = pSize - 2;

    QByteArray buffer;
    RaskStatuses last;
    for (size_t at = 0; at < length; at += readSize) {
        const size_t n = at + readSize <= length ? readSize : length - at;
        buffer.append(stream + at, qsizetype(n));
        QList<RaskFrame> frames;
        if (oneByOne) {
            RaskFrame frame;
            while (RaskFrameDecoder::Next(model, buffer, last, frame)) {
                frames.append(frame);
            }
        } else {
            frames = RaskFrameDecoder::DecodeAll(model, buffer, last);
        }
        Check(buffer.size() < RaskFrameDecoder::kFrameSize);
        for (const RaskFrame& frame : frames) {
            Check(ValidCpt(frame.cptStatus) && ValidSht(frame.shtStatus));
            Check(frame.cptTime >= 0 && frame.cptTime <= 255 * 600 + 255 * 10 + 255);
            Check(frame.shtTime >= 0 && frame.shtTime <= 2550);
        }
        Check(last.cpt == (frames.isEmpty() ? last.cpt : frames.last().cptStatus));
    }
    return 0;
}
