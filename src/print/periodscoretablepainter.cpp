/*
 * Paints the period score table as one heading row and one row for each team, moving pY down by
 * kRow after each. Season and rule are loaded first, so a failed load returns with nothing painted
 * and pY unchanged. Horizontal rules are drawn along the way, vertical ones last, when the table's
 * height is known.
 */
#include "print/periodscoretablepainter.h"

#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "print/printcanvas.h"

#include <QCoreApplication>
#include <QList>
#include <QtGlobal>

namespace {
constexpr int kLeft = 15;
constexpr int kRight = 1053;
constexpr int kRow = 16;
constexpr int kColumnWidth = 58;

// A period with no entry in the list is shown as 0.
int Entry(const QList<int>& pScores, int pIndex) {
    return pIndex < pScores.size() ? pScores.at(pIndex) : 0;
}
} // namespace

// Columns are 58.5 apart, cut to whole units: 253, 312, 370. Column 0 starts where the Total
// column ends, 195 + 58. Thirteen columns end at 1014, inside kRight; a fourteenth would end at
// 1072.
int PeriodScoreTablePainter::ColumnX(int pColumn) {
    return int((pColumn * 1.5 + 6.5) * 39);
}

bool PeriodScoreTablePainter::Paint(PrintCanvas* pCanvas, const char* pContext, int& pY,
                                    int pSeasonId, const MatchInfo* pMatch) {
    auto text = [pContext](const char* pSource) {
        return QCoreApplication::translate(pContext, pSource);
    };
    SeasonInfo season;
    if (!SeasonInfo::Load(pSeasonId, &season)) {
        MsgBox::ShowCritical(nullptr, text("Error when load season info."));
        return false;
    }
    RuleInfo rule;
    if (!RuleInfo::Load(season.GetRuleId(), &rule)) {
        MsgBox::ShowCritical(nullptr, text("Error when load rule info."));
        return false;
    }

    const int regular = rule.GetPeriodNumbers();
    // The match's period is bounded by the record; the cap keeps a damaged
    // row from painting thousands of columns off the page.
    const int columns = qBound(0, qMax(pMatch->GetPeriod(), regular), MatchInfo::MaxPeriod);

    const int top = pY;
    pCanvas->DrawLine(kLeft, pY, kRight, pY);
    pCanvas->SetFontSize(8);

    pCanvas->DrawText(QRect(195, pY, kColumnWidth, kRow), Qt::AlignCenter, text("Total"));
    for (int i = 0; i < columns; ++i) {
        // With 4 regular periods and a match in period 6 there are 6 columns: Period 1 to Period
        // 4, then OT1 and OT2.
        const QString label =
            i < regular ? text("Period %1").arg(i + 1) : text("OT%1").arg(i - regular + 1);
        pCanvas->DrawText(QRect(ColumnX(i), pY, kColumnWidth, kRow), Qt::AlignCenter, label);
    }
    pY += kRow;
    pCanvas->DrawLine(kLeft, pY, kRight, pY);

    struct Row {
        QString name;
        int score;
        QList<int> periods;
    };
    const Row rows[] = {
        {pMatch->GetTeam1Name(), pMatch->GetTeam1Score(), pMatch->GetTeam1PeriodScoreList()},
        {pMatch->GetTeam2Name(), pMatch->GetTeam2Score(), pMatch->GetTeam2PeriodScoreList()}};
    for (const Row& row : rows) {
        // A long name stops at the rule before its score.
        pCanvas->DrawText(QRect(23, pY, 195 - 23, kRow), Qt::AlignCenter, row.name);
        pCanvas->DrawText(QRect(195, pY, kColumnWidth, kRow), Qt::AlignCenter,
                          QString::number(row.score));
        for (int i = 0; i < columns; ++i) {
            pCanvas->DrawText(QRect(ColumnX(i), pY, kColumnWidth, kRow), Qt::AlignCenter,
                              QString::number(Entry(row.periods, i)));
        }
        pY += kRow;
        pCanvas->DrawLine(kLeft, pY, kRight, pY);
    }

    for (int x : {15, 195, 253}) {
        pCanvas->DrawLine(x, top, x, pY);
    }
    // Runs to columns inclusive, as the last period column needs a right edge too.
    for (int i = 0; i <= columns; ++i) {
        pCanvas->DrawLine(ColumnX(i), top, ColumnX(i), pY);
    }
    pCanvas->DrawLine(kRight, top, kRight, pY);
    return true;
}
