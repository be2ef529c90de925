/*
 * Gives the report painters their shared pieces: the rule lookup done at construction, the footer
 * and season title, and a Print that wraps the painter in a canvas and leaves the pages to the
 * subclass's PrintPages.
 */
#include "print/baseprinthelper.h"

#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/seasoninfo.h"
#include "print/paintercanvas.h"

#include <QCoreApplication>
#include <QList>

BasePrintHelper::BasePrintHelper(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                                 PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents)
    : match(pMatch), team1Stats(pTeam1Stats), team2Stats(pTeam2Stats), events(pEvents) {
    // The result is not checked, so a helper is built even when the lookup fails; rule then stays
    // default-constructed.
    LoadRuleInfo();
}

// Goes from the match's season id to that season's rule id, and from there to the rule. Each
// failure returns false before rule is assigned, so it keeps its earlier value.
bool BasePrintHelper::LoadRuleInfo() {
    if (!match) {
        return false;
    }
    QList<SeasonInfo> seasons;
    if (!SeasonInfo::LoadAll(&seasons)) {
        return false;
    }
    int ruleId = -1;
    bool found = false;
    for (const SeasonInfo& season : seasons) {
        if (season.GetSeasonId() == match->GetSeasonId()) {
            ruleId = season.GetRuleId();
            found = true;
            break;
        }
    }
    if (!found) {
        return false;
    }
    QList<RuleInfo> rules;
    if (!RuleInfo::LoadAll(&rules)) {
        return false;
    }
    for (const RuleInfo& candidate : rules) {
        if (candidate.GetRuleId() == ruleId) {
            rule = candidate;
            return true;
        }
    }
    return false;
}

QString BasePrintHelper::MakerWebAddress() {
    return QStringLiteral("www.morvane.example");
}

void BasePrintHelper::PrintFooter(PrintCanvas* pCanvas) {
    pCanvas->SetFontSize(8);
    pCanvas->DrawText(QRect(15, 733, 1053, 16), Qt::AlignLeft | Qt::AlignTop,
                      tr("Powered by Morvane (%1)").arg(MakerWebAddress()));
}

bool BasePrintHelper::Print(QPrinter* pPrinter, QPainter* pPainter) {
    PainterCanvas canvas(pPainter, pPrinter);
    return PrintPages(&canvas);
}

// The season is loaded before anything is drawn, so a failure shows the message and leaves the
// band unpainted.
bool BasePrintHelper::PaintSeasonTitle(PrintCanvas* pCanvas, const char* pContext, int pY,
                                       int pSeasonId, int pInset) {
    SeasonInfo season;
    if (!SeasonInfo::Load(pSeasonId, &season)) {
        MsgBox::ShowCritical(nullptr,
                             QCoreApplication::translate(pContext, "Error when load season info."));
        return false;
    }
    pCanvas->SetFontSize(18);
    // The inset is taken off both ends: 100 gives a left edge of 115 and a width of 853, ending at
    // 968 instead of 1068.
    pCanvas->DrawText(QRect(15 + pInset, pY, 1053 - 2 * pInset, 32), Qt::AlignCenter,
                      season.GetSeasonName());
    return true;
}
