/*
 * Turns a chosen style into a finished report on a printer or in a PDF file. Print and SavePdf
 * both set up the page and then hand over to Run, which begins the painter, lets the style's
 * helper paint, and ends the painter. The page set-up has to come first, because QPrinter ignores
 * a new resolution once painting has begun.
 */
#include "print/printcontroller.h"

#include "core/msgbox.h"
#include "print/baseprinthelper.h"
#include "print/detailedprinthelper.h"
#include "print/hotspotsprinthelper.h"
#include "print/standardprinthelper.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>

PrintController::PrintController(MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                                 PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents)
    : match(pMatch), team1Stats(pTeam1Stats), team2Stats(pTeam2Stats), events(pEvents) {}

// There is no default branch, so a compiler can warn about a style added without a case; such a
// value would yield null.
BasePrintHelper* PrintController::CreatePrintHelper(const PrintStyle& pStyle) {
    switch (pStyle) {
    case PrintStyle::Standard:
        return new StandardPrintHelper(match, team1Stats, team2Stats, events);
    case PrintStyle::Detailed:
        return new DetailedPrintHelper(match, team1Stats, team2Stats, events);
    case PrintStyle::Hotspots:
        return new HotspotsPrintHelper(match, team1Stats, team2Stats, events);
    case PrintStyle::None:
        break;
    }
    return nullptr;
}

void PrintController::SetUpPage(QPrinter* pPrinter) {
    // The layouts are in pixels made for 96 dpi; a HiDPI or scaled screen
    // must not shrink them.
    pPrinter->setResolution(96);
    pPrinter->setPageSize(QPageSize(QPageSize::A4));
    pPrinter->setPageOrientation(QPageLayout::Landscape);
}

bool PrintController::Print(QPrinter* pPrinter, const PrintStyle& pStyle) {
    SetUpPage(pPrinter);
    return Run(pPrinter, pStyle);
}

bool PrintController::SavePdf(const QString& pFileName, const PrintStyle& pStyle) {
    // The screen's resolution given here is replaced by 96 dpi in SetUpPage.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pFileName);
    SetUpPage(&printer);
    printer.setCreator(QStringLiteral("QUORRAL (%1)").arg(BasePrintHelper::MakerWebAddress()));
    return Run(&printer, pStyle);
}

// True only if the helper painted everything and the painter ended without error. After an early
// return the painter's destructor ends it.
bool PrintController::Run(QPrinter* pPrinter, const PrintStyle& pStyle) {
    QPainter painter;
    if (!painter.begin(pPrinter)) {
        MsgBox::ShowCritical(nullptr, tr("Error when begin print."));
        return false;
    }
    std::unique_ptr<BasePrintHelper> helper(CreatePrintHelper(pStyle));
    if (!helper) {
        return false;
    }
    const bool printed = helper->Print(pPrinter, &painter);
    // Destroys the helper while the painter it was given is still active.
    helper.reset();
    if (!printed) {
        return false;
    }
    if (!painter.end()) {
        MsgBox::ShowCritical(nullptr, tr("Error when end print."));
        return false;
    }
    return true;
}
