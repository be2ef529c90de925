/*
 * Shows the points of both teams period by period in a two-row table and follows the match through
 * its signals. A period change rebuilds the header and then refills the figures, while a score
 * change only refills them. Column 0 holds the names and column c the score of period c, so
 * periods count from 1. Showing or resizing the widget refits just the name column.
 */
#include "live/periodscorewidget.h"

#include "core/matchinfo.h"
#include "live/cuttexttips.h"
#include "live/itemtext.h"

#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The fewest characters of a team name the table keeps room for.
constexpr int kLeastNameChars = 6;
} // namespace

PeriodScoreWidget::PeriodScoreWidget(QWidget* parent, int pPeriodNumbers, MatchInfo* pMatch)
    : QWidget(parent), periodNumbers(pPeriodNumbers), match(pMatch) {
    connect(match, &MatchInfo::OnPeriodModified, this, &PeriodScoreWidget::DoMatchPeriodModified);
    connect(match, &MatchInfo::OnPeriodScoreModified, this,
            &PeriodScoreWidget::DoMatchPeriodScoreModified);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scoreTree = new QTreeWidget(this);
    scoreTree->setObjectName(QStringLiteral("scoreTree"));
    scoreTree->setRootIsDecorated(false);
    scoreTree->setUniformRowHeights(true);
    layout->addWidget(scoreTree);
    CutTextTips::Install(scoreTree);

    // The names are taken once; the table does not follow later renames.
    auto* team1 = new QTreeWidgetItem(scoreTree);
    team1->setText(0, match->GetTeam1Name());
    auto* team2 = new QTreeWidgetItem(scoreTree);
    team2->setText(0, match->GetTeam2Name());

    // Both rows must exist by now: the refill fetches top-level items 0 and 1 without a check.
    DoMatchPeriodModified();
}

// With 4 regular periods this gives 4 during period 2 and 6 during period 6.
int PeriodScoreWidget::ColumnPeriods() const {
    return qMax(periodNumbers, match->GetPeriod());
}

void PeriodScoreWidget::DoMatchPeriodModified() {
    const int n = ColumnPeriods();
    QStringList labels;
    labels << QString();
    for (int i = 0; i < n; ++i) {
        if (i < periodNumbers) {
            labels << QString::number(i + 1);
        } else {
            // With 4 regular periods, i = 4 gives OT1 and i = 5 gives OT2.
            labels << tr("OT%1").arg(i - periodNumbers + 1);
        }
    }
    scoreTree->setColumnCount(n + 1);
    scoreTree->setHeaderLabels(labels);
    for (int c = 0; c <= n; ++c) {
        scoreTree->resizeColumnToContents(c);
    }
    // Comes after the loop because it sums the period columns' widths.
    FitTeamColumn();
    DoMatchPeriodScoreModified();
}

void PeriodScoreWidget::FitTeamColumn() {
    // Shown, the period columns keep their room: a long team name gives way
    // (elided) down to a few characters.
    if (!isVisible()) {
        // showEvent makes up for the fit skipped here.
        return;
    }
    // Starts again from the full name width, since the code below only narrows; otherwise a
    // widened window would leave the names cut.
    scoreTree->resizeColumnToContents(0);
    int periods = 0;
    for (int c = 1; c < scoreTree->columnCount(); ++c) {
        periods += scoreTree->columnWidth(c);
    }
    // A viewport of 300 with periods taking 200 leaves 100, but a least width of 120 would win.
    const int room =
        qMax(MostColumnWidth(scoreTree, kLeastNameChars), scoreTree->viewport()->width() - periods);
    if (scoreTree->columnWidth(0) > room) {
        scoreTree->setColumnWidth(0, room);
    }
}

void PeriodScoreWidget::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    FitTeamColumn();
}

void PeriodScoreWidget::showEvent(QShowEvent* pEvent) {
    QWidget::showEvent(pEvent);
    FitTeamColumn();
}

void PeriodScoreWidget::DoMatchPeriodScoreModified() {
    QTreeWidgetItem* team1 = scoreTree->topLevelItem(0);
    QTreeWidgetItem* team2 = scoreTree->topLevelItem(1);
    const int n = ColumnPeriods();
    for (int c = 1; c <= n; ++c) {
        SetItemText(team1, c, QString::number(match->GetTeam1PeriodScore(c)));
        SetItemText(team2, c, QString::number(match->GetTeam2PeriodScore(c)));
    }
}
