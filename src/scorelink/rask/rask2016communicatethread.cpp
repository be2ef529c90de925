/*
 * Feeds what the shared port loop reads to the 2016 frame decoder and passes the resulting frames
 * on as timer signals.
 */
#include "scorelink/rask/rask2016communicatethread.h"

Rask2016CommunicateThread::Rask2016CommunicateThread(const QString& pPortName)
    : RaskBaseCommunicateThread(pPortName) {
    setObjectName(QStringLiteral("Rask2016CommunicateThread"));
}

Rask2016CommunicateThread::~Rask2016CommunicateThread() {
    StopAndWait();
}

void Rask2016CommunicateThread::run() {
    RunPort(kBaudRate);
}

void Rask2016CommunicateThread::DecodeBytes(const QByteArray& pBytes) {
    receiveBuffer.append(pBytes);
    // Decoding removes the used bytes from receiveBuffer and leaves an unfinished frame for the
    // next call.
    const QList<RaskFrame> frames =
        RaskFrameDecoder::DecodeAll(RaskFrameDecoder::Model2016, receiveBuffer, lastStatuses);
    for (const RaskFrame& frame : frames) {
        EmitFrame(frame);
    }
}
