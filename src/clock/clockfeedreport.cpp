/*
 * Adds up dropped input and turns the totals into occasional log lines, each covering what was
 * counted since the line before.
 */
#include "clock/clockfeedreport.h"

#include <QDebug>

ClockFeedReport::ClockFeedReport(const QString& pFeed) : m_Feed(pFeed) {}

ClockFeedReport::~ClockFeedReport() {
    if (HasCounts()) {
        Write();
    }
}

void ClockFeedReport::CountFrames(qint64 pFrames, qint64 pSkippedBytes) {
    m_Frames += pFrames;
    m_Bytes += pSkippedBytes;
}

bool ClockFeedReport::Report() {
    // An invalid timer means no line yet, so the first drop is reported at once. At 400 ms after a
    // line the counts just keep growing.
    if (!HasCounts() || (m_LastLine.isValid() && m_LastLine.elapsed() < kIntervalMs)) {
        return false;
    }
    Write();
    m_LastLine.start();
    return true;
}

void ClockFeedReport::Write() {
    qDebug().noquote() << m_Feed << "feed dropped" << m_Datagrams << "datagrams from other senders,"
                       << m_Frames << "bad frames and" << m_Bytes << "bytes outside frames";
    m_Datagrams = 0;
    m_Frames = 0;
    m_Bytes = 0;
}
