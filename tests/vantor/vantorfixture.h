#ifndef QUORRAL_VANTORFIXTURE_H
#define QUORRAL_VANTORFIXTURE_H

// The sample match open in the real main window, with a score-system link
// on its objects; documents reach the link through its frame parser.

#include "../live/livefixture.h"
#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "fakescoresystem.h"
#include "scorelink/vantor/vantorcontroller.h"

#include <QtEndian>

namespace VantorFixture {

inline QString Command(const QString& name, const QString& value,
                       const QString& type = QStringLiteral("SetValue")) {
    return QStringLiteral("<command type=\"%1\" name=\"%2\" value=\"%3\"/>").arg(type, name, value);
}

inline QString Disp(const QString& commands, const QString& name = QStringLiteral("DispScore")) {
    return QStringLiteral("<display name=\"%1\">%2</display>").arg(name, commands);
}

// Rows "number:*" (on court) or "number" (bench).
inline QString Table(const QString& name, const QStringList& rows) {
    QString out = QStringLiteral("<table name=\"%1\">").arg(name);
    for (const QString& row : rows) {
        // "7:*" splits into number 7 and mark "*" and gives the value "0,7,x,Player 7,,,,*". A
        // plain "7" has no second section, so its mark is empty.
        const QString number = row.section(QLatin1Char(':'), 0, 0);
        const QString mark = row.section(QLatin1Char(':'), 1, 1);
        out += QStringLiteral("<command type=\"AddTableData\" value=\"0,%1,x,Player %1,,,,%2\"/>")
                   .arg(number, mark);
    }
    return out + QStringLiteral("</table>");
}

// A game-clock datagram of the timing system: running, counting down.
inline QByteArray ClockTime(qint32 tenths) {
    QByteArray frame = QByteArray::fromHex("FD05070004");
    char time[4];
    qToLittleEndian<qint32>(tenths, time);
    frame.append(time, 4).append(char(2)).append(char(0xDF));
    return frame;
}

inline QByteArray Doc(const QString& inner) {
    return (QStringLiteral("<vantor><scoreboard>") + inner +
            QStringLiteral("</scoreboard></vantor>"))
        .toUtf8();
}

struct Link {
    LiveFixture::Match m;
    std::unique_ptr<MatchController> controller;
    std::unique_ptr<FakeScoreSystem> peer;
    std::unique_ptr<VantorController> link;
    // Number of events already stored once construction is done; the event readers below count
    // from here.
    int base = 0;

    // starters: players 1..starters of each team begin on court.
    explicit Link(int starters = 0, bool open = true) {
        // The match row is created even when open is false; only the controller then starts
        // without it.
        m = LiveFixture::CreateMatch(QStringLiteral("FIBA"), starters, starters);
        if (open) {
            controller = LiveFixture::Open(m.matchId);
        } else {
            controller.reset(new MatchController);
        }
        // Must exist before the link, which is given the port the peer listens on.
        peer.reset(new FakeScoreSystem);
        link.reset(new VantorController(
            controller->GetCptTimerManager(), controller->GetShtTimerManager(),
            controller->GetMatchInfo(), controller->GetTeam1PlayerStatsList(),
            controller->GetTeam2PlayerStatsList(), controller->GetEventInfoList(), peer->Port()));
        // Opening stores the starters' In events; the tests look behind them.
        base = int(LiveFixture::Events(m.matchId).size());
    }
    ~Link() {
        // The link works on timer managers and lists that belong to the controller, so it has to
        // go first.
        link.reset();
        controller.reset();
    }

    // Waits until the link has connected to the fake score system.
    bool Connect() {
        return QTest::qWaitFor([this] { return link->IsConnected() && peer->Connections() > 0; },
                               5000);
    }
    // A command document over the socket, as the score system sends it.
    void SendOverSocket(const QByteArray& document) { peer->SendFrame(char(0x14), document); }

    void Send(const QByteArray& document) {
        // Feeding the parser directly bypasses the socket, so the tests need no network round
        // trip.
        link->GetCommunicator()->Feed(VantorCommunicator::BuildFrame(char(0x14), document));
    }
    void SendSetup(const QByteArray& document) {
        link->GetCommunicator()->Feed(VantorCommunicator::BuildFrame(char(0x12), document));
    }

    int Player(bool team1, int number) const {
        // Player numbers start at 1. A number outside the team gives 0 instead of reading past the
        // list.
        return (team1 ? m.players1 : m.players2).value(number - 1);
    }

    // The stored events from index from on (counted behind the starters), as
    // "type/result/side/player" with side A, B or - and the player as a3, b5 or -.
    QString EventsFrom(int from) const {
        QStringList out;
        const QStringList events = LiveFixture::Events(m.matchId);
        // With two starters per team opening stores four events, so base is 4 and EventsFrom(1)
        // begins at index 5 of the full list.
        for (int i = base + from; i < events.size(); ++i) {
            const QStringList f = events.at(i).split(QLatin1Char('/'));
            const int team = f.at(2).toInt();
            const int player = f.at(3).toInt();
            QString side = team == m.team1Id ? "A" : team == m.team2Id ? "B" : "-";
            QString who = QStringLiteral("-");
            if (m.players1.contains(player)) {
                who = QStringLiteral("a%1").arg(m.players1.indexOf(player) + 1);
            } else if (m.players2.contains(player)) {
                who = QStringLiteral("b%1").arg(m.players2.indexOf(player) + 1);
            }
            // A row with type 5, result 11, the first team and its second player becomes
            // "5/11/A/a2". Ids that match neither team nor any sample player show as "-".
            out << f.at(4) + "/" + f.at(5) + "/" + side + "/" + who;
        }
        return out.join(QLatin1Char(' '));
    }
    int StoredEvents() const { return int(LiveFixture::Events(m.matchId).size()) - base; }
    QStringList RawEvents() const { return LiveFixture::Events(m.matchId).mid(base); }
    EventInfoList* Log() const { return controller->GetEventInfoList(); }
    MatchInfo* Match() const { return controller->GetMatchInfo(); }
};

} // namespace VantorFixture

#endif
