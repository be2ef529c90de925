#ifndef QUORRAL_BASEPRINTHELPER_H
#define QUORRAL_BASEPRINTHELPER_H

#include "core/ruleinfo.h"

#include <QObject>
#include <QString>

class EventInfoList;
class MatchInfo;
class PlayerStatsInfoList;
class PrintCanvas;
class QPainter;
class QPrinter;

// The common part of the report painters: the match's rule, looked up once,
// and the footer. Coordinates are device pixels at 96 dpi.
class BasePrintHelper : public QObject {
    Q_OBJECT
public:
    BasePrintHelper(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                    PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents);

    bool LoadRuleInfo();
    void PrintFooter(PrintCanvas* pCanvas);

    // Paints every page with a painter already active on the printer.
    virtual bool Print(QPrinter* pPrinter, QPainter* pPainter);
    // The same on any canvas; new pages come from the canvas.
    virtual bool PrintPages(PrintCanvas* pCanvas) = 0;

    const RuleInfo& GetRule() const { return rule; }

    // Shown after "Powered by Morvane" and in the PDF's creator field.
    static QString MakerWebAddress();

protected:
    // The season's name centred in the title band; the message is
    // translated in the caller's context. A long name is elided pInset
    // pixels short of either end of the band.
    static bool PaintSeasonTitle(PrintCanvas* pCanvas, const char* pContext, int pY, int pSeasonId,
                                 int pInset = 0);

    RuleInfo rule;
    MatchInfo* match;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
    EventInfoList* events;
};

#endif
