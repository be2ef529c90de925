/*
 * Prints shot charts, for each team one page for the whole team and then one for each of its
 * registered players. PrintPages goes through both teams and asks for a new page only between
 * pages, so the run neither starts nor ends with a blank one. Each page is built in the same
 * order: title, half court with shot markers, text lines beside it, footer. The first step that
 * reports failure stops the whole run, and false travels back up to the caller of PrintPages.
 */
#include "print/hotspotsprinthelper.h"

#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/teaminfo.h"
#include "print/boxscoreline.h"
#include "print/printcanvas.h"
#include "print/teamstatstablepainter.h"

#include <QStringList>

namespace {
// Painted by the shared title in this style's context.
[[maybe_unused]] const char* const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("HotspotsPrintHelper", "Error when load season info."),
};

constexpr int kCourtLength = 546; // 14 m at 39 units per metre
constexpr int kCourtWidth = 585;  // 15 m

// The three values go in with a single arg call, so no inserted text is searched for place
// markers. The last % of the format has no digit after it and stays as a plain percent sign.
QString ShotLine(const QString& pFormat, const BoxScoreLine::Shots& pShots) {
    return pFormat.arg(QString::number(pShots.made), QString::number(pShots.attempts),
                       pShots.PercentText());
}

// A cross is a miss, a triangle a blocked shot and a circle a made one, in black for two points
// and red for three. Other results draw nothing, so callers may pass events that are not shots.
void Marker(PrintCanvas* pCanvas, int pResult, const QPoint& pAt) {
    const int x = pAt.x();
    const int y = pAt.y();
    const bool twoPoint = pResult == EventInfo::TwoPointMiss ||
                          pResult == EventInfo::TwoPointBlocked ||
                          pResult == EventInfo::TwoPointMade;
    switch (pResult) {
    case EventInfo::TwoPointMiss:
    case EventInfo::ThreePointMiss:
        pCanvas->SetPen(twoPoint ? Qt::black : Qt::red, 2);
        pCanvas->DrawLine(x - 3, y - 3, x + 3, y + 3);
        pCanvas->DrawLine(x + 3, y - 3, x - 3, y + 3);
        break;
    case EventInfo::TwoPointBlocked:
    case EventInfo::ThreePointBlocked:
        pCanvas->SetPen(twoPoint ? Qt::black : Qt::red, 2);
        pCanvas->DrawLine(x, y - 3, x - 3, y + 3);
        pCanvas->DrawLine(x - 3, y + 3, x + 3, y + 3);
        pCanvas->DrawLine(x + 3, y + 3, x, y - 3);
        break;
    case EventInfo::TwoPointMade:
    case EventInfo::ThreePointMade:
        pCanvas->SetPen(twoPoint ? Qt::black : Qt::red, 2);
        pCanvas->DrawEllipse(QRect(x - 3, y - 3, 6, 6));
        break;
    default:
        break;
    }
}
} // namespace

HotspotsPrintHelper::HotspotsPrintHelper(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                                         PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents)
    : BasePrintHelper(pMatch, pTeam1Stats, pTeam2Stats, pEvents) {}

// Scales each axis on its own and cuts off the fraction: (700, 750) gives (273, 292), as 750 /
// 1500 * 585 is 292.5.
QPoint HotspotsPrintHelper::CourtPoint(int pShotPositionX, int pShotPositionY) {
    return QPoint(int(pShotPositionX / 1400.0 * kCourtLength),
                  int(pShotPositionY / 1500.0 * kCourtWidth));
}

bool HotspotsPrintHelper::PrintPages(PrintCanvas* pCanvas) {
    if (!PrintTeamAndPlayers(pCanvas, match->GetTeam1Id())) {
        return false;
    }
    // A refused page ends the run: painting on would overwrite the last one.
    if (!pCanvas->NewPage()) {
        return false;
    }
    return PrintTeamAndPlayers(pCanvas, match->GetTeam2Id());
}

bool HotspotsPrintHelper::PrintTeamAndPlayers(PrintCanvas* pCanvas, int pTeamId) {
    if (!PrintTeamHotspots(pCanvas, pTeamId)) {
        MsgBox::ShowCritical(nullptr, tr("Error when print team hotspots."));
        return false;
    }
    QList<PlayerInfo> players;
    if (!PlayerInfo::LoadAll(pTeamId, &players)) {
        return false;
    }
    // The list is the team's registration, not the match's statistics, so a player without any
    // event still gets a page, with an empty court.
    for (const PlayerInfo& player : players) {
        if (!pCanvas->NewPage()) {
            return false;
        }
        // PrintPlayerHotspots shows its own message box for what went wrong, so the user sees that
        // one first and this one after it.
        if (!PrintPlayerHotspots(pCanvas, pTeamId, player.GetPlayerId())) {
            MsgBox::ShowCritical(nullptr, tr("Error when print player hotspots."));
            return false;
        }
    }
    return true;
}

bool HotspotsPrintHelper::PrintTitle(PrintCanvas* pCanvas, int& pY, int pSeasonId) {
    // The context name must stay the same as in kSharedTexts, or the translation registered there
    // is not found.
    return PaintSeasonTitle(pCanvas, "HotspotsPrintHelper", pY, pSeasonId);
}

bool HotspotsPrintHelper::PrintCourt(PrintCanvas* pCanvas, int& pY,
                                     const QList<EventInfo>& pEvents) {
    pCanvas->Save();
    // Together the three transforms turn the court a quarter clockwise and put court point (x, y)
    // at page point (585 - y, pY + 78 + x). Court (273, 292) lands at (293, pY + 351). The last
    // shift brings the turned court back to the right of the page's left edge. pY itself is not
    // moved.
    pCanvas->Translate(0, pY + 78);
    pCanvas->Rotate(90);
    pCanvas->Translate(0, -kCourtWidth);

    pCanvas->SetPen(Qt::black, 3);
    pCanvas->DrawRect(QRect(0, 0, kCourtLength, kCourtWidth));
    // Centre (62, 292), radius 263, from -77.875 to +77.875 degrees, as angles are in sixteenths.
    // The arc ends near x = 117 at y = 35 and y = 549, where the two straight lines below meet it;
    // change them together.
    pCanvas->DrawArc(QRect(-201, 29, 526, 526), -1246, 2492);
    pCanvas->DrawLine(0, 35, 116, 35);
    pCanvas->DrawLine(0, 549, 116, 549);
    pCanvas->DrawLine(0, 196, 226, 196);
    pCanvas->DrawLine(0, 388, 226, 388);
    pCanvas->DrawLine(226, 196, 226, 388);
    // The right half of a circle around (226, 292), the middle of the line drawn just above. The
    // next arc is the left half of one around (545, 292), at the far edge of the court.
    pCanvas->DrawArc(QRect(156, 222, 140, 140), -1440, 2880);
    pCanvas->DrawArc(QRect(475, 222, 140, 140), 1440, 2880);
    pCanvas->DrawLine(46, 269, 46, 315);

    for (const EventInfo& event : pEvents) {
        // Shots from court 1 and court 2 are drawn on the same half court, without mirroring.
        // Events with another value have no marker.
        if (event.GetShotCourt() != 1 && event.GetShotCourt() != 2) {
            continue;
        }
        Marker(pCanvas, event.GetEventResult(),
               CourtPoint(event.GetShotPositionX(), event.GetShotPositionY()));
    }
    // Also brings back the pen from before Save; otherwise the text that follows would take the
    // colour of the last marker.
    pCanvas->Restore();
    return true;
}

void HotspotsPrintHelper::PrintLines(PrintCanvas* pCanvas, const QStringList& pLines) {
    pCanvas->SetFontSize(18);
    int y = 80;
    for (const QString& line : pLines) {
        // The court ends at x = 585, so this column starting at 624 stays clear of it. Lines are
        // 32 apart: 80, 112, 144 and so on.
        pCanvas->DrawText(QRect(624, y, 429, 32), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 32;
    }
}

bool HotspotsPrintHelper::PrintTeamHotspots(PrintCanvas* pCanvas, int pTeamId) {
    int y = 0;
    if (!PrintTitle(pCanvas, y, match->GetSeasonId())) {
        MsgBox::ShowCritical(nullptr, tr("Error when print title."));
        return false;
    }
    y += 16;
    QList<EventInfo> shots;
    for (int i = 0; events && i < events->Count(); ++i) {
        // Collects all events of the team, whatever their kind; PrintCourt and Marker pick out the
        // shots. Without an event list the court is drawn empty.
        if (events->At(i).GetTeamId() == pTeamId) {
            shots.append(events->At(i));
        }
    }
    PrintCourt(pCanvas, y, shots);

    TeamInfo team;
    if (!TeamInfo::Load(pTeamId, &team)) {
        MsgBox::ShowCritical(nullptr, tr("Error when load team info."));
        return false;
    }
    // The shots of the collected events: every event of the team.
    BoxScoreLine teamOnly;
    // Stays as constructed when there is no event list, and the lines below then print those
    // values.
    BoxScoreLine total;
    if (events) {
        BoxScoreLine::FromLog(*events, pTeamId, &teamOnly, &total);
    }
    PrintLines(pCanvas, {team.GetTeamName(), ShotLine(tr("2 Points: %1/%2 %3%"), total.twoPoint),
                         ShotLine(tr("3 Points:  %1/%2 %3%"), total.threePoint),
                         ShotLine(tr("Free Throw: %1/%2 %3%"), total.freeThrow)});
    PrintFooter(pCanvas);
    return true;
}

bool HotspotsPrintHelper::PrintPlayerHotspots(PrintCanvas* pCanvas, int pTeamId, int pPlayerId) {
    int y = 0;
    if (!PrintTitle(pCanvas, y, match->GetSeasonId())) {
        MsgBox::ShowCritical(nullptr, tr("Error when print title."));
        return false;
    }
    y += 16;
    QList<EventInfo> shots;
    for (int i = 0; events && i < events->Count(); ++i) {
        if (events->At(i).GetPlayerId() == pPlayerId) {
            shots.append(events->At(i));
        }
    }
    PrintCourt(pCanvas, y, shots);

    TeamInfo team;
    if (!TeamInfo::Load(pTeamId, &team)) {
        MsgBox::ShowCritical(nullptr, tr("Error when load team info."));
        return false;
    }
    PlayerInfo player;
    if (!PlayerInfo::Load(pPlayerId, &player)) {
        MsgBox::ShowCritical(nullptr, tr("Error when load player info."));
        return false;
    }
    PlayerStatsInfo stats;
    // A player's figures come from the statistics list of the team, while the markers above come
    // from the events. The team page takes both from the events.
    PlayerStatsInfoList* list = pTeamId == match->GetTeam1Id() ? team1Stats : team2Stats;
    if (list) {
        list->FindByPlayerId(pPlayerId, &stats);
    }
    const BoxScoreLine line = BoxScoreLine::FromPlayer(stats);
    PrintLines(pCanvas,
               {team.GetTeamName(),
                // One arg call: a number holding "%2" must not pull the name into it.
                tr("Player: (%1) %2").arg(player.GetPlayerNumber(), player.GetPlayerName()),
                ShotLine(tr("2 Points: %1/%2 %3%"), line.twoPoint),
                ShotLine(tr("3 Points:  %1/%2 %3%"), line.threePoint),
                ShotLine(tr("Free Throw: %1/%2 %3%"), line.freeThrow)});
    PrintFooter(pCanvas);
    return true;
}
