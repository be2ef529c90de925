#ifndef QUORRAL_RASKBASECOMMUNICATETHREAD_H
#define QUORRAL_RASKBASECOMMUNICATETHREAD_H

#include "clock/timertypes.h"

#include <QByteArray>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>

class QIODevice;
struct RaskFrame;

// The reader of one console port. It runs without an event loop: it opens
// the port (retrying every second), polls it every 10 ms and hands every
// decoded frame to the GUI thread by queued signals. The models differ only
// in the baud rate and the frame decoder.
class RaskBaseCommunicateThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kRetryMs = 1000;
    static constexpr int kPollMs = 10;
    static constexpr int kChunkSize = 1024;
    // The longest the stop flag goes unseen while sleeping.
    static constexpr int kStopCheckMs = 10;

    explicit RaskBaseCommunicateThread(const QString& pPortName);
    // Stops the reader and waits for it.
    ~RaskBaseCommunicateThread() override;

    QString GetPortName() const { return portName; }
    // Asks run to return soon; safe from any thread.
    void Stop() { stopFlag.store(true); }
    bool IsStopping() const { return stopFlag.load(); }

    // Reads what pDevice reports available, in chunks of at most
    // kChunkSize, handing each to pSink. A short read drops its chunk and
    // ends the call, so a device that keeps reporting more than it gives
    // never holds up the reader. False when reading failed.
    static bool ReadChunks(QIODevice& pDevice, const std::function<void(const QByteArray&)>& pSink);

signals:
    void OnConnectionStateChanged(bool pConnected);
    void OnCptTimerStatusChanged(CptTimerStatus pCptTimerStatus);
    void OnCptTimerTimeChanged(CptTimerStatus pCptTimerStatus, long pTime,
                               CptTimerCountDirection pCptTimerCountDirection);
    void OnShtTimerStatusChanged(QString pTimerName, ShtTimerStatus pShtTimerStatus);
    void OnShtTimerTimeChanged(QString pTimerName, ShtTimerStatus pShtTimerStatus, int pTime,
                               ShtTimerCountDirection pShtTimerCountDirection);

protected:
    // The body of run.
    void RunPort(qint32 pBaudRate);
    // Takes the bytes just read and signals every frame they complete.
    virtual void DecodeBytes(const QByteArray& pBytes) = 0;
    // Drops an unfinished frame: after the port was lost it can never be
    // completed, and the next bytes must not be read as its rest.
    virtual void ClearReceiveBuffer() = 0;
    void EmitFrame(const RaskFrame& pFrame);
    // Subclasses call this in their own destructor: run uses their members,
    // so it must have returned before they go.
    void StopAndWait();

private:
    // False when the stop flag was set meanwhile.
    bool SleepUnlessStopped(int pMs);

    QString portName;
    // Written by the owner's thread, read by the reader.
    std::atomic<bool> stopFlag{false};
};

#endif
