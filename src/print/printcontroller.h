#ifndef QUORRAL_PRINTCONTROLLER_H
#define QUORRAL_PRINTCONTROLLER_H

#include "print/printstyle.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class BasePrintHelper;
class EventInfoList;
class MatchInfo;
class PlayerStatsInfoList;
class QPaintDevice;
class QPrinter;

// One report run: sets the printer up for A4 landscape at 96 dpi, opens the
// painter and lets the style's helper paint every page.
class PrintController : public QObject {
    Q_OBJECT
public:
    PrintController(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                    PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents);

    bool Print(QPrinter* pPrinter, const PrintStyle& pStyle);
    // The file is replaced only by a complete report: on any failure an
    // existing file stays as it was.
    bool SavePdf(const QString& pFileName, const PrintStyle& pStyle);
    // The caller owns the helper; null for PrintStyle::None and unknown values.
    BasePrintHelper* CreatePrintHelper(const PrintStyle& pStyle);

    // The page set-up of every run, also for printers set up by the operator.
    static void SetUpPage(QPrinter* pPrinter);

    // After a failed run: the file or printer and why, for the caller's box.
    QString FailureDetail() const { return failureDetail; }
    // A failure box's text: pText, then the non-empty lines of pDetail.
    static QString Explained(const QString& pText, QStringList pDetail);

private:
    // pWhy names the cause when the painter cannot begin or end on the device.
    bool Run(QPaintDevice* pDevice, const std::function<bool()>& pNewPage, const PrintStyle& pStyle,
             const std::function<QString()>& pWhy);
    // Shows pText with the target and the reason, and returns false.
    bool Fail(const QString& pText, const QString& pReason);
    void SetFailure(const QString& pReason);

    MatchInfo* match;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
    EventInfoList* events;
    // The file or printer of the run, named in its failure boxes.
    QString target;
    QString failureDetail;
};

#endif
