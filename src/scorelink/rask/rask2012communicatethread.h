/*
 * Binds the shared port reader to the 2012 frame format and holds the decoding state that lasts
 * between reads.
 */
#ifndef QUORRAL_RASK2012COMMUNICATETHREAD_H
#define QUORRAL_RASK2012COMMUNICATETHREAD_H

#include "scorelink/rask/raskbasecommunicatethread.h"
#include "scorelink/rask/raskframedecoder.h"

// The reader of a Rask 2012 console: 9600 baud, 8N1.
class Rask2012CommunicateThread : public RaskBaseCommunicateThread {
    Q_OBJECT
public:
    static constexpr qint32 kBaudRate = 9600;

    explicit Rask2012CommunicateThread(const QString& pPortName);
    ~Rask2012CommunicateThread() override;

protected:
    void run() override;
    void DecodeBytes(const QByteArray& pBytes) override;
    void ClearReceiveBuffer() override { receiveBuffer.clear(); }

private:
    QByteArray receiveBuffer;
    // ClearReceiveBuffer leaves these alone, so the first frame after a reconnect is compared with
    // the last one before it.
    RaskStatuses lastStatuses;
};

#endif
