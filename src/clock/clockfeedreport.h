#ifndef QUORRAL_CLOCKFEEDREPORT_H
#define QUORRAL_CLOCKFEEDREPORT_H

#include <QElapsedTimer>
#include <QString>

// Counts what a clock feed drops (datagrams of other senders, bad frames,
// bytes skipped before a frame) and writes it to the debug output at most
// once a second, so a flood cannot turn into a flood of log lines.
class ClockFeedReport {
public:
    static constexpr qint64 kIntervalMs = 1000;

    explicit ClockFeedReport(const QString& pFeed);
    ~ClockFeedReport();

    void CountDatagram() { ++m_Datagrams; }
    void CountFrames(qint64 pFrames, qint64 pSkippedBytes);
    // Writes one line when something was counted and the last line is at
    // least a second old; true when it wrote.
    bool Report();
    bool HasCounts() const { return m_Datagrams || m_Frames || m_Bytes; }

private:
    void Write();

    QString m_Feed;
    QElapsedTimer m_LastLine;
    qint64 m_Datagrams = 0;
    qint64 m_Frames = 0;
    qint64 m_Bytes = 0;
};

#endif
