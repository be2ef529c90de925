#ifndef QUORRAL_PERIODSCOREWIDGET_H
#define QUORRAL_PERIODSCOREWIDGET_H

#include <QWidget>

class MatchInfo;
class QTreeWidget;

// Points per period of both teams: one row per team (team 1 first, whatever
// the sides), one column per period, overtime columns added as reached.
class PeriodScoreWidget : public QWidget {
    Q_OBJECT
public:
    PeriodScoreWidget(QWidget* parent, int periodNumbers, MatchInfo* match);

public slots:
    void DoMatchPeriodModified();
    void DoMatchPeriodScoreModified();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    int ColumnPeriods() const;
    void FitTeamColumn();

    int periodNumbers;
    MatchInfo* match;
    QTreeWidget* scoreTree;
};

#endif
