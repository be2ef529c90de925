#ifndef QUORRAL_PRINTSTYLESELECTDIALOG_H
#define QUORRAL_PRINTSTYLESELECTDIALOG_H

#include "print/printstyle.h"
#include "ui_printstyleselectdialog.h"

#include <QDialog>
#include <QItemSelection>
#include <functional>

class EventInfoList;
class MatchInfo;
class PlayerStatsInfoList;
class QPrinter;
class QStandardItemModel;
class QUrl;

// Chooses a report style and sends the report to a PDF file or a printer.
class PrintStyleSelectDialog : public QDialog, public Ui_PrintStyleSelectDialog {
    Q_OBJECT
public:
    PrintStyleSelectDialog(QWidget* parent, MatchInfo* pMatch, PlayerStatsInfoList* pTeam1Stats,
                           PlayerStatsInfoList* pTeam2Stats, EventInfoList* pEvents);

    PrintStyle GetPrintStyle();

    // Seams for tests: what the desktop would open, and the system print
    // dialog (true when accepted).
    using OpenUrlHook = std::function<void(const QUrl&)>;
    using PrintDialogHook = std::function<bool(QPrinter*)>;
    static void SetOpenUrlHook(OpenUrlHook pHook);
    static void SetPrintDialogHook(PrintDialogHook pHook);

protected slots:
    void OnStyleSelectionChanged(const QItemSelection& pSelected,
                                 const QItemSelection& pDeselected);
    void OnSave();
    void OnPrint();
    void OnClose();

private:
    void InitStyleList();

    MatchInfo* match;
    PlayerStatsInfoList* team1Stats;
    PlayerStatsInfoList* team2Stats;
    EventInfoList* events;
    QStandardItemModel* styleModel = nullptr;
};

#endif
