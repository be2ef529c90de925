#include "print/printcontroller.h"

#include "core/msgbox.h"
#include "print/baseprinthelper.h"
#include "print/detailedprinthelper.h"
#include "print/hotspotsprinthelper.h"
#include "print/paintercanvas.h"
#include "print/standardprinthelper.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <memory>

namespace {
// Why a printer that writes to a file could not begin: the reason opening
// that file gives. Nothing is left behind that was not there.
QString OpenError(const QString& pFileName) {
    const bool existed = QFileInfo::exists(pFileName);
    QFile probe(pFileName);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return probe.errorString();
    }
    probe.close();
    if (!existed) {
        probe.remove();
    }
    return QString();
}

// Writes all of pData, or gives the reason it could not: a full disk first
// shows as a short count, and only the next write says why.
bool WriteAll(QSaveFile* pFile, const QByteArray& pData) {
    qint64 written = 0;
    while (written < pData.size()) {
        const qint64 n = pFile->write(pData.constData() + written, pData.size() - written);
        if (n <= 0) {
            return false;
        }
        written += n;
    }
    return true;
}
} // namespace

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
    const QString file = pPrinter->outputFileName();
    target = file.isEmpty() ? pPrinter->printerName() : file;
    failureDetail.clear();
    return Run(
        pPrinter, [pPrinter] { return pPrinter->newPage(); }, pStyle,
        [file] {
            const QString reason = file.isEmpty() ? QString() : OpenError(file);
            return reason.isEmpty() ? tr("The printer did not take the job.") : reason;
        });
}

bool PrintController::SavePdf(const QString& pFileName, const PrintStyle& pStyle) {
    target = pFileName;
    failureDetail.clear();
    // Written beside the target and renamed over it only when complete, so
    // a full disk or a pulled stick never leaves a cut-off report.
    QSaveFile file(pFileName);
    // Unbuffered, so that write() itself reports a short write: a buffered
    // one is flushed inside commit(), which then still reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Fail(tr("Error when begin print."), file.errorString());
    }
    // The page of a PDF printer, so that a saved report is the very page a
    // report printed to a PDF file gives.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    SetUpPage(&printer);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setCreator(QStringLiteral("QUORRAL (%1)").arg(BasePrintHelper::MakerWebAddress()));
        if (!Run(
                &writer, [&writer] { return writer.newPage(); }, pStyle,
                [] { return tr("The report could not be made."); })) {
            return false;
        }
    }
    if (!WriteAll(&file, pdf.data())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(tr("Error when end print."), reason);
    }
    if (!file.commit()) {
        return Fail(tr("Error when end print."), file.errorString());
    }
    return true;
}

bool PrintController::Run(QPaintDevice* pDevice, const std::function<bool()>& pNewPage,
                          const PrintStyle& pStyle, const std::function<QString()>& pWhy) {
    QPainter painter;
    if (!painter.begin(pDevice)) {
        return Fail(tr("Error when begin print."), pWhy());
    }
    std::unique_ptr<BasePrintHelper> helper(CreatePrintHelper(pStyle));
    if (!helper) {
        return false;
    }
    PainterCanvas canvas(&painter, pNewPage);
    const bool printed = helper->PrintPages(&canvas);
    helper.reset();
    if (!printed) {
        // The style has said why in its own boxes.
        SetFailure(tr("The report could not be made."));
        return false;
    }
    if (!painter.end()) {
        return Fail(tr("Error when end print."), pWhy());
    }
    return true;
}

void PrintController::SetFailure(const QString& pReason) {
    failureDetail = target.isEmpty() ? pReason : target + QLatin1Char('\n') + pReason;
}

bool PrintController::Fail(const QString& pText, const QString& pReason) {
    SetFailure(pReason);
    MsgBox::ShowCritical(nullptr, Explained(pText, {failureDetail}));
    return false;
}

QString PrintController::Explained(const QString& pText, QStringList pDetail) {
    pDetail.removeAll(QString());
    return pDetail.isEmpty() ? pText : pText + QStringLiteral("\n\n") + pDetail.join('\n');
}
