/*
 * Decides whether a clock datagram's sender is on the configured list of addresses and host names.
 * FromText accepts literal addresses at once and starts an asynchronous lookup for each name,
 * whose answers later extend the same list. Filters made from the same text share one State, so an
 * answer reaches all of them. IsAllowed only reads that list, which means a named host is refused
 * until its lookup has succeeded.
 */
#include "clock/clocksourcefilter.h"

#include "core/msgbox.h"
#include "core/settings.h"

#include <QDebug>
#include <QHash>
#include <QHostInfo>
#include <QObject>

// Shared by copies of a filter and freed with the last of them. pending counts lookups still
// unanswered, unresolved the names that gave no usable IPv4 address.
struct ClockSourceFilter::State {
    QList<QHostAddress> allowed;
    QStringList unresolved;
    int pending = 0;
    // Receives the lookups' answers; an answer that comes after the last
    // filter sharing this state is gone is dropped with it.
    QObject context;
};

namespace {
// The socket listens on IPv4 only: a mapped address stands for its IPv4 one,
// any other IPv6 address can never be a sender.
bool ToIPv4(const QHostAddress& pAddress, QHostAddress* pOut) {
    if (pAddress.protocol() == QAbstractSocket::IPv4Protocol) {
        *pOut = pAddress;
        return true;
    }
    if (pAddress.protocol() != QAbstractSocket::IPv6Protocol) {
        return false;
    }
    // Only ::ffff:a.b.c.d; Qt would also take "::" for 0.0.0.0.
    const Q_IPV6ADDR v6 = pAddress.toIPv6Address();
    // A mapped address has ten zero bytes, then two of 0xff, then the four IPv4 bytes, highest
    // first. "::" fails the second check because its bytes 10 and 11 are zero.
    for (int i = 0; i < 10; ++i) {
        if (v6[i] != 0) {
            return false;
        }
    }
    if (v6[10] != 0xff || v6[11] != 0xff) {
        return false;
    }
    *pOut = QHostAddress((quint32(v6[12]) << 24) | (quint32(v6[13]) << 16) |
                         (quint32(v6[14]) << 8) | quint32(v6[15]));
    return true;
}

// Weak pointers let a State die with its last filter. They are typed void because State is private
// to the class, and FromText casts them back.
QHash<QString, std::weak_ptr<void>>& SharedStates() {
    static QHash<QString, std::weak_ptr<void>> states;
    return states;
}
} // namespace

ClockSourceFilter::ClockSourceFilter() : m_State(std::make_shared<State>()) {}

ClockSourceFilter ClockSourceFilter::FromSettings() {
    QString text;
    Settings::GetClockSource(text);
    return FromText(text);
}

ClockSourceFilter ClockSourceFilter::FromText(const QString& pText) {
    // Only the ends are trimmed: "a,b" and " a,b " share a State, while "a, b" gets its own.
    const QString key = pText.trimmed();
    // The game and the shot clock start their feeds together: one lookup and
    // one warning serve both.
    if (auto shared = std::static_pointer_cast<State>(SharedStates().value(key).lock())) {
        ClockSourceFilter filter;
        filter.m_State = shared;
        return filter;
    }

    ClockSourceFilter filter;
    State* state = filter.m_State.get();
    QStringList names;
    const QStringList parts = pText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& rawPart : parts) {
        const QString part = rawPart.trimmed();
        // SkipEmptyParts drops only parts of zero length. In "a, ,b" the middle part is a blank,
        // which becomes empty after trimming and is skipped here.
        if (part.isEmpty()) {
            continue;
        }
        QHostAddress address;
        // Text that does not parse as an address is taken for a host name.
        if (address.setAddress(part)) {
            QHostAddress v4;
            if (ToIPv4(address, &v4)) {
                state->allowed.append(v4);
            } else {
                qDebug() << "Clock source" << part << "is an IPv6 address, ignored";
            }
            continue;
        }
        names.append(part);
    }
    if (names.isEmpty() && state->allowed.isEmpty()) {
        qDebug() << "No valid clock source configured: clock datagrams are ignored";
    }

    for (const QString& name : names) {
        ++state->pending;
        // The raw pointer is enough: context is a member of State, so Qt drops the callback once
        // State is destroyed. A shared pointer here would keep State alive until the answer came.
        QHostInfo::lookupHost(name, &state->context, [state, name](const QHostInfo& pInfo) {
            --state->pending;
            bool found = false;
            if (pInfo.error() == QHostInfo::NoError) {
                for (const QHostAddress& address : pInfo.addresses()) {
                    QHostAddress v4;
                    if (!ToIPv4(address, &v4)) {
                        continue;
                    }
                    found = true;
                    // Several names may lead to one address, or repeat a literal one; it is listed
                    // once.
                    if (!state->allowed.contains(v4)) {
                        state->allowed.append(v4);
                    }
                }
            }
            if (found) {
                return;
            }
            state->unresolved.append(name);
            qDebug() << "Clock source" << name << "not resolved:" << pInfo.errorString();
            MsgBox::ShowWarning(nullptr, tr("The clock source \"%1\" cannot be found: clock "
                                            "datagrams from it are ignored.")
                                             .arg(name));
        });
    }
    auto& states = SharedStates();
    // Entries whose filters are gone are cleared out before the new one goes in, so the table does
    // not grow with each changed setting.
    for (auto it = states.begin(); it != states.end();) {
        it = it->expired() ? states.erase(it) : std::next(it);
    }
    states.insert(key, filter.m_State);
    return filter;
}

bool ClockSourceFilter::IsAllowed(const QHostAddress& pSender) const {
    // The sender is reduced to IPv4 just like the list entries, so a mapped sender matches its
    // plain form.
    QHostAddress sender;
    if (!ToIPv4(pSender, &sender)) {
        return false;
    }
    return m_State->allowed.contains(sender);
}

bool ClockSourceFilter::IsResolving() const {
    return m_State->pending > 0;
}

QStringList ClockSourceFilter::GetUnresolved() const {
    return m_State->unresolved;
}
