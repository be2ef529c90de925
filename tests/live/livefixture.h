#ifndef QUORRAL_LIVEFIXTURE_H
#define QUORRAL_LIVEFIXTURE_H

// A fresh database with the sample season, one match between its two
// teams, and the match opened in the real main window.

#include "matchfixture.h"

#include "clock/timertypes.h"
#include "core/db.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/settings.h"
#include "core/teaminfo.h"
#include "live/mainwindow.h"
#include "live/matchcontroller.h"
#include "live/quickguidewidget.h"

#include <QSqlQuery>
#include <QVariant>
#include <memory>

namespace LiveFixture {
using namespace MatchFixture;

// The controller with the match open in its main window.
inline std::unique_ptr<MatchController> Open(int matchId) {
    std::unique_ptr<MatchController> controller(new MatchController);
    controller->DoScoreLinkMatch(matchId, false);
    return controller;
}

// Names of 1000 characters and numbers of 50 digits for team 1 and its
// players, and a long name for team 2, stored before the match is opened.
inline void UseLongNames(const Match& m) {
    const QString longName = QStringLiteral("Longname").repeated(125);
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE team SET teamname=? WHERE teamid=?"));
    query.addBindValue(QStringLiteral("T1 ") + longName);
    query.addBindValue(m.team1Id);
    query.exec();
    query.prepare(QStringLiteral("UPDATE team SET teamname=? WHERE teamid=?"));
    query.addBindValue(QStringLiteral("T2 ") + longName);
    query.addBindValue(m.team2Id);
    query.exec();
    query.prepare(QStringLiteral("UPDATE match SET team1name=?, team2name=? WHERE matchid=?"));
    query.addBindValue(QStringLiteral("T1 ") + longName);
    query.addBindValue(QStringLiteral("T2 ") + longName);
    query.addBindValue(m.matchId);
    query.exec();
    for (int i = 0; i < m.players1.size(); ++i) {
        query.prepare(
            QStringLiteral("UPDATE player SET playername=?, playernumber=? WHERE playerid=?"));
        query.addBindValue(QStringLiteral("P%1 ").arg(i) + longName);
        query.addBindValue(QString::number(i + 1) + QStringLiteral("0").repeated(49));
        query.addBindValue(m.players1.at(i));
        query.exec();
    }
}

inline void SetClock(MainWindow* window, int tenths) {
    window->DoCptTimerTimeChanged(CptTimerRunning, tenths, CptTimerCountDown);
}

} // namespace LiveFixture

#endif
