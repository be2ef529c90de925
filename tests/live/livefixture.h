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

inline void SetClock(MainWindow* window, int tenths) {
    window->DoCptTimerTimeChanged(CptTimerRunning, tenths, CptTimerCountDown);
}

} // namespace LiveFixture

#endif
