/*
 * Runs the shared port loop at this model's speed and signals each frame found in the bytes it
 * delivers.
 */
#include "scorelink/rask/rask2012communicatethread.h"

Rask2012CommunicateThread::Rask2012CommunicateThread(const QString& pPortName)
    : RaskBaseCommunicateThread(pPortName) {
    setObjectName(QStringLiteral("Rask2012CommunicateThread"));
}

Rask2012CommunicateThread::~Rask2012CommunicateThread() {
    StopAndWait();
}

void Rask2012CommunicateThread::run() {
    RunPort(kBaudRate);
}

void Rask2012CommunicateThread::DecodeBytes(const QByteArray& pBytes) {
    // A read can end inside a frame, so its bytes join whatever the last call left over.
    receiveBuffer.append(pBytes);
    const QList<RaskFrame> frames =
        RaskFrameDecoder::DecodeAll(RaskFrameDecoder::Model2012, receiveBuffer, lastStatuses);
    for (const RaskFrame& frame : frames) {
        EmitFrame(frame);
    }
}
