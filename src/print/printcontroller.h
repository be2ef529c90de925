#ifndef QUORRAL_PRINTCONTROLLER_H
#define QUORRAL_PRINTCONTROLLER_H

#include "print/printstyle.h"

#include <QObject>
#include <QString>

class BasePrintHelper;
class EventInfoList;
class MatchInfo;
class PlayerStatsInfoList;
class QPrinter;

// One report run: sets the printer up for A4 landscape at 96 dpi, opens the
// painter and lets the style's helper paint every page.
class PrintController : public QObject {
    Q_OBJECT
public:
    PrintController(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                    PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents);

    bool Print(QPrinter* pPrinter, const PrintStyle& pStyle);
    bool SavePdf(const QString& pFileName, const PrintStyle& pStyle);
    // The caller owns the helper; null for PrintStyle::None and unknown values.
    BasePrintHelper* CreatePrintHelper(const PrintStyle& pStyle);

    // The page set-up of every run, also for printers set up by the operator.
    static void SetUpPage(QPrinter* pPrinter);

private:
    bool Run(QPrinter* pPrinter, const PrintStyle& pStyle);

    MatchInfo* match;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
    EventInfoList* events;
};

#endif
