#ifndef QUORRAL_PERIODSCORETABLEPAINTER_H
#define QUORRAL_PERIODSCORETABLEPAINTER_H

class MatchInfo;
class PrintCanvas;

// The score of both teams by period and overtime, at the foot of every
// box-score page. Texts are translated in the context of the painting style.
class PeriodScoreTablePainter {
public:
    // Paints from pY and leaves pY on the table's last rule.
    static bool Paint(PrintCanvas* pCanvas, const char* pContext, int& pY, int pSeasonId,
                      const MatchInfo* pMatch);

    // Left edge of period column pColumn.
    static int ColumnX(int pColumn);
};

#endif
