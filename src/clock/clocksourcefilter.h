#ifndef QUORRAL_CLOCKSOURCEFILTER_H
#define QUORRAL_CLOCKSOURCEFILTER_H

#include <QHostAddress>
#include <QList>
#include <QString>

// The senders allowed to drive the clocks over UDP. Anyone else on the
// network could otherwise set the game clock, and with it the time of every
// event recorded.
class ClockSourceFilter {
public:
    // Allows nobody.
    ClockSourceFilter() = default;

    // From the "clocksource" setting (defaults to the score-system address).
    static ClockSourceFilter FromSettings();
    // Comma-separated IPv4 addresses; anything else in the list is ignored.
    static ClockSourceFilter FromText(const QString& pText);

    bool IsAllowed(const QHostAddress& pSender) const;

private:
    QList<QHostAddress> m_Allowed;
};

#endif
