#ifndef QUORRAL_CLOCKSOURCEFILTER_H
#define QUORRAL_CLOCKSOURCEFILTER_H

#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The senders allowed to drive the clocks over UDP. Anyone else on the
// network could otherwise set the game clock, and with it the time of every
// event recorded.
class ClockSourceFilter {
    Q_DECLARE_TR_FUNCTIONS(ClockSourceFilter)
public:
    // Allows nobody.
    ClockSourceFilter();

    // From the "clocksource" setting (defaults to the score-system address).
    static ClockSourceFilter FromSettings();
    // Comma-separated IPv4 addresses (IPv4-mapped IPv6 ones count as their
    // IPv4 address) and host names. Names are looked up once, without
    // blocking: until the answer comes only the addresses are allowed. A name
    // that gives no IPv4 address is reported once in a warning box. Filters
    // made from the same text while one of them lives share one lookup.
    static ClockSourceFilter FromText(const QString& pText);

    bool IsAllowed(const QHostAddress& pSender) const;
    // True while a host name of the list is still being looked up.
    bool IsResolving() const;
    // The names of the list that gave no IPv4 address.
    QStringList GetUnresolved() const;

private:
    struct State;
    std::shared_ptr<State> m_State;
};

#endif
