/*
 * Shows a statistics list as a table in which row i stands for entry i, and lets the operator
 * correct an entry in a modal dialog. The constructor builds the rows; later a change signal from
 * the list leads through DoPlayerStatsModified to UpdateItem, which rewrites a row's cells. An
 * edit copies the entry, runs the dialog on the copy and merges the differences into the entry as
 * it stands afterwards. The list is borrowed, not owned, and is used without a null check.
 */
#include "live/playerstatswidget.h"

#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "live/cuttexttips.h"
#include "live/itemtext.h"
#include "live/playerstatseditdialog.h"

#include <QAction>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The widest number and name columns, in average characters.
constexpr int kMostNumberChars = 6;
constexpr int kMostNameChars = 24;

// The figures the editor offers. Only those the operator changed go back:
// the entry may have moved on while the dialog was open (time on court
// added when the clock ran out, an event from the score link).
struct EditedFigure {
    int (PlayerStatsInfo::*get)() const;
    void (PlayerStatsInfo::*set)(int);
};

// Each pair must name the same figure, since the merge compares through the getter and writes
// through the setter. A figure left out here is dropped at the merge even if the dialog changed
// it.
const EditedFigure kEditedFigures[] = {
    {&PlayerStatsInfo::GetTwoPointMiss, &PlayerStatsInfo::SetTwoPointMiss},
    {&PlayerStatsInfo::GetTwoPointMade, &PlayerStatsInfo::SetTwoPointMade},
    {&PlayerStatsInfo::GetThreePointMiss, &PlayerStatsInfo::SetThreePointMiss},
    {&PlayerStatsInfo::GetThreePointMade, &PlayerStatsInfo::SetThreePointMade},
    {&PlayerStatsInfo::GetFreeThrowMiss, &PlayerStatsInfo::SetFreeThrowMiss},
    {&PlayerStatsInfo::GetFreeThrowMade, &PlayerStatsInfo::SetFreeThrowMade},
    {&PlayerStatsInfo::GetDefensiveRebound, &PlayerStatsInfo::SetDefensiveRebound},
    {&PlayerStatsInfo::GetOffensiveRebound, &PlayerStatsInfo::SetOffensiveRebound},
    {&PlayerStatsInfo::GetDefensiveFoul, &PlayerStatsInfo::SetDefensiveFoul},
    {&PlayerStatsInfo::GetOffensiveFoul, &PlayerStatsInfo::SetOffensiveFoul},
    {&PlayerStatsInfo::GetAssist, &PlayerStatsInfo::SetAssist},
    {&PlayerStatsInfo::GetTurnover, &PlayerStatsInfo::SetTurnover},
    {&PlayerStatsInfo::GetBlock, &PlayerStatsInfo::SetBlock},
    {&PlayerStatsInfo::GetSteal, &PlayerStatsInfo::SetSteal},
    {&PlayerStatsInfo::GetOnCourtTime, &PlayerStatsInfo::SetOnCourtTime},
};
} // namespace

PlayerStatsWidget::PlayerStatsWidget(QWidget* parent, PlayerStatsInfoList* statsList)
    : QWidget(parent), statsList(statsList), statsTree(new QTreeWidget(this)) {
    connect(statsList, &PlayerStatsInfoList::OnPlayerStatsModified, this,
            &PlayerStatsWidget::DoPlayerStatsModified);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(statsTree);

    statsTree->setRootIsDecorated(false);
    statsTree->setUniformRowHeights(true);
    statsTree->setColumnCount(6);
    statsTree->setHeaderLabels(
        {tr("#"), tr("Player Name"), tr("Pts"), tr("Ast"), tr("Reb"), tr("Fl")});
    connect(statsTree, &QTreeWidget::itemDoubleClicked, this,
            &PlayerStatsWidget::DoItemDoubleClicked);

    // With this policy the tree's own actions form its context menu, so adding the action below is
    // what puts it there.
    statsTree->setContextMenuPolicy(Qt::ActionsContextMenu);
    editAction = new QAction(tr("Edit"), this);
    connect(editAction, &QAction::triggered, this, &PlayerStatsWidget::DoEditPlayerStats);
    statsTree->addAction(editAction);

    // Filled before they join the table: no change per cell to follow.
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < statsList->Count(); ++i) {
        items.append(new QTreeWidgetItem());
        UpdateItem(items.last(), statsList->At(i));
    }
    statsTree->addTopLevelItems(items);
    int width = 0;
    for (int column = 0; column < statsTree->columnCount(); ++column) {
        statsTree->resizeColumnToContents(column);
        if (column == 0 || column == 1) {
            CapColumnWidth(statsTree, column, column == 0 ? kMostNumberChars : kMostNameChars);
        }
        // Summed after the cap, so one very long name does not stretch the whole widget.
        width += statsTree->columnWidth(column);
    }
    CutTextTips::Install(statsTree);
    resize(width + 25, 100);
}

void PlayerStatsWidget::UpdateItem(QTreeWidgetItem* pItem, const PlayerStatsInfo& pPlayerStats) {
    const PlayerStatsInfo& p = pPlayerStats;
    SetItemText(pItem, 0, p.GetPlayerNumber());
    SetItemText(pItem, 1, p.GetPlayerName());
    SetItemText(pItem, 2, QString::number(p.GetPoints()));
    SetItemText(pItem, 3, QString::number(p.GetAssist()));
    // 3 defensive and 2 offensive rebounds show as 5.
    SetItemText(pItem, 4, QString::number(p.GetDefensiveRebound() + p.GetOffensiveRebound()));
    SetItemText(pItem, 5, QString::number(p.GetFouls()));
}

void PlayerStatsWidget::DoPlayerStatsModified(int pPlayerId) {
    // The rows follow the list's order: a change of one player is one row.
    const int index = statsList->IndexOfPlayer(pPlayerId);
    if (index >= 0 && index < statsTree->topLevelItemCount()) {
        UpdateItem(statsTree->topLevelItem(index), statsList->At(index));
        return;
    }
    // The player is unknown to the list or has no row, so all rows that have an entry are
    // rewritten. With 10 rows and 12 entries, rows 0 to 9 are redone and none is added.
    const int rows = qMin(statsTree->topLevelItemCount(), statsList->Count());
    for (int i = 0; i < rows; ++i) {
        UpdateItem(statsTree->topLevelItem(i), statsList->At(i));
    }
}

void PlayerStatsWidget::DoEditPlayerStats() {
    const QModelIndex current = statsTree->currentIndex();
    if (!current.isValid() || current.row() >= statsList->Count()) {
        return;
    }
    const int row = current.row();
    // Must come before the copy below: figures that a directly connected slot brings up to date
    // are then in the dialog and in the basis of the comparison.
    emit OnAboutToEdit();
    const PlayerStatsInfo shown = statsList->At(row);

    // exec() runs its own event loop, in which this widget, and the dialog as its child, can be
    // destroyed. The guarded pointers then turn null and nothing more is touched.
    QPointer<PlayerStatsWidget> self(this);
    QPointer<PlayerStatsEditDialog> dialog = new PlayerStatsEditDialog(this);
    dialog->SetPlayerStats(shown);
    const int result = dialog->exec();
    if (!self || !dialog) {
        return;
    }
    // Starting from the copy makes any figure the dialog does not write compare as unchanged.
    PlayerStatsInfo edited = shown;
    dialog->GetPlayerStats(edited);
    delete dialog;
    if (result != QDialog::Accepted) {
        return;
    }

    // Looked up again by id, because the list may have changed during the dialog; if the player is
    // gone, the edit is dropped.
    const int index = statsList->IndexOfPlayer(shown.GetPlayerId());
    if (index < 0) {
        return;
    }
    PlayerStatsInfo merged = statsList->At(index);
    // Example: assists shown as 4 and set to 5 are stored as 5, while a time on court shown as
    // 300, left alone and meanwhile grown to 340, stays 340.
    for (const EditedFigure& figure : kEditedFigures) {
        const int value = (edited.*figure.get)();
        if (value != (shown.*figure.get)()) {
            (merged.*figure.set)(value);
        }
    }
    statsList->SetPlayerStats(merged.GetPlayerId(), merged);
    if (QTreeWidgetItem* item = statsTree->topLevelItem(index)) {
        UpdateItem(item, statsList->At(index));
    }
}

// The press has already made the clicked row current, and the current row is the one edited.
void PlayerStatsWidget::DoItemDoubleClicked(QTreeWidgetItem* pItem, int pColumn) {
    Q_UNUSED(pItem)
    Q_UNUSED(pColumn)
    DoEditPlayerStats();
}
