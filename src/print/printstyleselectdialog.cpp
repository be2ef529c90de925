/*
 * Offers three report styles with a preview picture and sends the report in the chosen one to a
 * PDF file or a printer through a PrintController. The list row ties the parts together:
 * InitStyleList fixes the row order, the selection slot shows the picture stored with the row, and
 * GetPrintStyle turns the row into a PrintStyle. OnSave and OnPrint both ask for the destination
 * first and read the style afterwards, and a cancelled destination ends the action without a
 * message. The match, statistics and event pointers are merely stored here and handed on to the
 * controller.
 */
#include "print/printstyleselectdialog.h"

#include "core/filedlg.h"
#include "core/msgbox.h"
#include "print/printcontroller.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardItemModel>
#include <QUrl>

namespace {
// Roles from Qt::UserRole upwards are left to the application, so the picture path cannot clash
// with the item's display text.
constexpr int kPreviewRole = Qt::UserRole + 1;

// The function-local static is built on first use and shared by all dialogs of the process. An
// empty std::function tests false, which is how OnSave knows to use the real desktop.
PrintStyleSelectDialog::OpenUrlHook& OpenUrl() {
    static PrintStyleSelectDialog::OpenUrlHook hook;
    return hook;
}

PrintStyleSelectDialog::PrintDialogHook& PrintDialog() {
    static PrintStyleSelectDialog::PrintDialogHook hook;
    return hook;
}
} // namespace

PrintStyleSelectDialog::PrintStyleSelectDialog(QWidget* parent, MatchInfo* pMatch,
                                               PlayerStatsInfoList* pTeam1Stats,
                                               PlayerStatsInfoList* pTeam2Stats,
                                               EventInfoList* pEvents)
    : QDialog(parent), match(pMatch), team1Stats(pTeam1Stats), team2Stats(pTeam2Stats),
      events(pEvents) {
    // Creates the list, label and buttons, so it has to run before InitStyleList and the connects
    // below use them.
    setupUi(this);
    InitStyleList();
    connect(btnSave, &QPushButton::clicked, this, &PrintStyleSelectDialog::OnSave);
    connect(btnPrint, &QPushButton::clicked, this, &PrintStyleSelectDialog::OnPrint);
    connect(btnClose, &QPushButton::clicked, this, &PrintStyleSelectDialog::OnClose);
}

// The hook applies to dialogs that are already open too; passing an empty function brings the real
// desktop service back.
void PrintStyleSelectDialog::SetOpenUrlHook(OpenUrlHook pHook) {
    OpenUrl() = std::move(pHook);
}

void PrintStyleSelectDialog::SetPrintDialogHook(PrintDialogHook pHook) {
    PrintDialog() = std::move(pHook);
}

void PrintStyleSelectDialog::InitStyleList() {
    styleModel = new QStandardItemModel(this);
    lsvStyle->setModel(styleModel);
    // The order is a contract with the switch in GetPrintStyle: "Detailed" stands at row 1 and
    // case 1 returns PrintStyle::Detailed. A style inserted in the middle needs the cases moved as
    // well.
    const struct {
        QString text;
        const char* preview;
    } styles[] = {{tr("Standard"), ":/print/standard.png"},
                  {tr("Detailed"), ":/print/detailed.png"},
                  {tr("Hotspots"), ":/print/hotspots.png"}};
    for (const auto& style : styles) {
        auto* item = new QStandardItem(style.text);
        item->setData(QString::fromLatin1(style.preview), kPreviewRole);
        item->setEditable(false);
        // The model takes ownership of the item, and the dialog owns the model.
        styleModel->appendRow(item);
    }
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(lsvStyle->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PrintStyleSelectDialog::OnStyleSelectionChanged);
    // Comes after the connect, so that choosing the first row already reaches the slot and fills
    // the preview.
    lsvStyle->setCurrentIndex(styleModel->index(0, 0));
}

PrintStyle PrintStyleSelectDialog::GetPrintStyle() {
    const QModelIndex index = lsvStyle->currentIndex();
    if (!index.isValid()) {
        MsgBox::ShowWarning(this, tr("Please select the match."));
        return PrintStyle::None;
    }
    switch (index.row()) {
    case 0:
        return PrintStyle::Standard;
    case 1:
        return PrintStyle::Detailed;
    case 2:
        return PrintStyle::Hotspots;
    // A row added to the list without a case here ends as None, and both callers then stop without
    // output.
    default:
        return PrintStyle::None;
    }
}

void PrintStyleSelectDialog::OnStyleSelectionChanged(const QItemSelection& pSelected,
                                                     const QItemSelection& pDeselected) {
    // pSelected holds just the newly selected items, not the whole selection; it is empty when a
    // selection is cleared, and the preview is then blanked.
    const QModelIndexList indexes = pSelected.indexes();
    if (indexes.isEmpty()) {
        lblPreview->setPixmap(QPixmap());
        return;
    }
    lblPreview->setPixmap(QPixmap(indexes.constFirst().data(kPreviewRole).toString()));
}

void PrintStyleSelectDialog::OnSave() {
    const QString fileName = FileDlg::GetSaveFileName(
        this, MsgBox::Title(), QString(), tr("PDF File (*.pdf)"), QStringLiteral("pdf"));
    if (fileName.isNull()) {
        return;
    }
    PrintController controller(match, team1Stats, team2Stats, events);
    const PrintStyle style = GetPrintStyle();
    // GetPrintStyle has already warned about a missing choice, so there is no second box.
    if (style == PrintStyle::None) {
        return;
    }
    // Has to be read before SavePdf, because the failure text describes the state before the
    // attempt.
    const bool existed = QFileInfo::exists(fileName);
    if (!controller.SavePdf(fileName, style)) {
        // Whatever went wrong, an existing file is still the old report.
        const QStringList detail = {controller.FailureDetail(),
                                    existed ? tr("The file that was there is kept as it was.")
                                            : tr("No file was written.")};
        MsgBox::ShowCritical(this,
                             PrintController::Explained(tr("Error when save PDF file."), detail));
        return;
    }
    // A file URL, not "file:///" + name: '#', '?' or '%' in a name must
    // still open that very file.
    const QUrl url = QUrl::fromLocalFile(fileName);
    if (OpenUrl()) {
        OpenUrl()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

void PrintStyleSelectDialog::OnPrint() {
    QPrinter printer(QPrinter::ScreenResolution);
    // Set before the dialog opens, so that the operator starts from landscape.
    printer.setPageOrientation(QPageLayout::Landscape);
    bool accepted = false;
    if (PrintDialog()) {
        accepted = PrintDialog()(&printer);
    } else {
        // The dialog writes the operator's choices into the printer object, the same one that is
        // passed to Print below.
        QPrintDialog dialog(&printer, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) {
        return;
    }
    PrintController controller(match, team1Stats, team2Stats, events);
    const PrintStyle style = GetPrintStyle();
    if (style == PrintStyle::None) {
        return;
    }
    if (!controller.Print(&printer, style)) {
        MsgBox::ShowCritical(this, PrintController::Explained(tr("Error when print."),
                                                              {controller.FailureDetail()}));
    }
}

void PrintStyleSelectDialog::OnClose() {
    close();
}
