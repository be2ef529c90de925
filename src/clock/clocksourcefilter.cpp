#include "clock/clocksourcefilter.h"

#include "core/settings.h"

#include <QDebug>

ClockSourceFilter ClockSourceFilter::FromSettings() {
    QString text;
    Settings::GetClockSource(text);
    return FromText(text);
}

ClockSourceFilter ClockSourceFilter::FromText(const QString& pText) {
    ClockSourceFilter filter;
    const QStringList parts = pText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QHostAddress address(part.trimmed());
        if (address.protocol() != QAbstractSocket::IPv4Protocol) {
            qDebug() << "Clock source" << part.trimmed() << "is not an IPv4 address, ignored";
            continue;
        }
        filter.m_Allowed.append(address);
    }
    if (filter.m_Allowed.isEmpty()) {
        qDebug() << "No valid clock source configured: clock datagrams are ignored";
    }
    return filter;
}

bool ClockSourceFilter::IsAllowed(const QHostAddress& pSender) const {
    for (const QHostAddress& allowed : m_Allowed) {
        if (allowed.isEqual(pSender, QHostAddress::ConvertV4MappedToIPv4)) {
            return true;
        }
    }
    return false;
}
