/*
 * Gives the shared port reader its 2016 speed and frame format, with the bytes and statuses that
 * decoding carries over.
 */
#ifndef QUORRAL_RASK2016COMMUNICATETHREAD_H
#define QUORRAL_RASK2016COMMUNICATETHREAD_H

#include "scorelink/rask/raskbasecommunicatethread.h"
#include "scorelink/rask/raskframedecoder.h"

// The reader of a Rask 2016 console: 19200 baud, 8N1.
class Rask2016CommunicateThread : public RaskBaseCommunicateThread {
    Q_OBJECT
public:
    static constexpr qint32 kBaudRate = 19200;

    explicit Rask2016CommunicateThread(const QString& pPortName);
    ~Rask2016CommunicateThread() override;

protected:
    void run() override;
    void DecodeBytes(const QByteArray& pBytes) override;
    void ClearReceiveBuffer() override { receiveBuffer.clear(); }

private:
    // Filled and cleared from within run, on the reader thread, so it has no lock.
    QByteArray receiveBuffer;
    RaskStatuses lastStatuses;
};

#endif
