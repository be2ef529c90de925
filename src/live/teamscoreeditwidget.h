#ifndef QUORRAL_TEAMSCOREEDITWIDGET_H
#define QUORRAL_TEAMSCOREEDITWIDGET_H

#include "ui_teamscoreeditwidget.h"

#include <QWidget>

// One team's row of manual score corrections (+3, +2, +1, -1). The main
// window mirrors the row by the side on which the team plays.
class TeamScoreEditWidget : public QWidget, public Ui_TeamScoreEditWidget {
    Q_OBJECT
public:
    explicit TeamScoreEditWidget(QWidget* parent = nullptr);

    void SetMirrored(bool mirrored);

signals:
    void OnModifyTeamScore(int pScore);

public slots:
    void OnButton1();
    void OnButton2();
    void OnButton3();
    void OnButton4();

private:
    // The value button index (0 to 3) shows and emits in the current order.
    int ButtonValue(int index) const;

    int mirrored;
};

#endif
