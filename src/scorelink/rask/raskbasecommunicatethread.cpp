#include "scorelink/rask/raskbasecommunicatethread.h"

#include "scorelink/rask/raskframedecoder.h"

#include <QDebug>
#include <QSerialPort>

namespace {
const QString kShotClockName = QStringLiteral("CPT:24STimer");

// Errors after which the device is gone: a pulled adapter or a closed
// pseudo-terminal makes every read fail (EIO shows as a read error). Polling
// such a port would never see the console again, so it is reopened from
// scratch.
bool IsPortLost(const QSerialPort& pPort) {
    return !pPort.isOpen() || pPort.error() == QSerialPort::ResourceError ||
           pPort.error() == QSerialPort::ReadError;
}
} // namespace

RaskBaseCommunicateThread::RaskBaseCommunicateThread(const QString& pPortName)
    : QThread(nullptr), portName(pPortName) {}

RaskBaseCommunicateThread::~RaskBaseCommunicateThread() {
    StopAndWait();
}

void RaskBaseCommunicateThread::StopAndWait() {
    Stop();
    wait();
}

bool RaskBaseCommunicateThread::SleepUnlessStopped(int pMs) {
    for (int slept = 0; slept < pMs; slept += kStopCheckMs) {
        if (IsStopping()) {
            return false;
        }
        QThread::msleep(kStopCheckMs);
    }
    return !IsStopping();
}

void RaskBaseCommunicateThread::RunPort(qint32 pBaudRate) {
    // Created here, so it belongs to this thread; without an event loop it
    // sees bytes only through waitForReadyRead.
    QSerialPort port;
    port.setBaudRate(pBaudRate);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.setParity(QSerialPort::NoParity);
    port.setDataBits(QSerialPort::Data8);
    port.setStopBits(QSerialPort::OneStop);

    bool opened = false;
    for (;;) {
        if (!opened) {
            if (port.isOpen()) {
                port.close();
            }
            if (!SleepUnlessStopped(kRetryMs)) {
                break;
            }
            // A name without a slash is taken below /dev; a full path (a
            // pseudo-terminal, a by-id link) is opened as it stands.
            port.setPortName(portName);
            port.clearError();
            if (!port.open(QIODevice::ReadWrite)) {
                qDebug() << "Rask: cannot open" << portName << ":" << port.errorString();
                emit OnConnectionStateChanged(false);
                continue;
            }
            opened = true;
            emit OnConnectionStateChanged(true);
        }

        port.clearError();
        port.waitForReadyRead(kPollMs);
        if (IsStopping()) {
            break;
        }
        if (IsPortLost(port) ||
            !ReadChunks(port, [this](const QByteArray& pBytes) { DecodeBytes(pBytes); })) {
            qDebug() << "Rask: lost" << portName << ":" << port.error() << port.errorString();
            port.close();
            ClearReceiveBuffer();
            opened = false;
            emit OnConnectionStateChanged(false);
        }
    }
    port.close();
}

bool RaskBaseCommunicateThread::ReadChunks(QIODevice& pDevice,
                                           const std::function<void(const QByteArray&)>& pSink) {
    qint64 available = pDevice.bytesAvailable();
    while (available > 0) {
        const qint64 wanted = qMin<qint64>(available, kChunkSize);
        QByteArray chunk(int(wanted), Qt::Uninitialized);
        const qint64 got = pDevice.read(chunk.data(), wanted);
        if (got < 0) {
            return false;
        }
        if (got < wanted) {
            // Asking again for the same count could go on for ever: drop
            // the chunk and leave the rest to the next poll.
            qDebug() << "Error when read data.";
            return true;
        }
        pSink(chunk);
        available -= got;
    }
    return true;
}

void RaskBaseCommunicateThread::EmitFrame(const RaskFrame& pFrame) {
    if (pFrame.cptStatusChanged) {
        emit OnCptTimerStatusChanged(pFrame.cptStatus);
    }
    emit OnCptTimerTimeChanged(pFrame.cptStatus, pFrame.cptTime, CptTimerCountDown);
    if (pFrame.shtStatusChanged) {
        emit OnShtTimerStatusChanged(kShotClockName, pFrame.shtStatus);
    }
    emit OnShtTimerTimeChanged(kShotClockName, pFrame.shtStatus, pFrame.shtTime, ShtTimerCountDown);
}
