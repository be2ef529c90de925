/*
 * Turns clicks on four buttons into signed score changes. One table, read through ButtonValue,
 * supplies both the texts that SetMirrored puts on the buttons and the values that the click slots
 * emit, so the two agree once SetMirrored has run. The widget keeps no score; whoever connects to
 * the signal applies the change.
 */
#include "live/teamscoreeditwidget.h"

namespace {
// Values of btn1..btn4, unmirrored and mirrored; the outermost is always -1.
const int kValues[2][4] = {{3, 2, 1, -1}, {-1, 1, 2, 3}};
} // namespace

TeamScoreEditWidget::TeamScoreEditWidget(QWidget* parent) : QWidget(parent), mirrored(0) {
    setupUi(this);
    connect(btn1, &QToolButton::clicked, this, &TeamScoreEditWidget::OnButton1);
    connect(btn2, &QToolButton::clicked, this, &TeamScoreEditWidget::OnButton2);
    connect(btn3, &QToolButton::clicked, this, &TeamScoreEditWidget::OnButton3);
    connect(btn4, &QToolButton::clicked, this, &TeamScoreEditWidget::OnButton4);
}

// Mirroring reverses values, not buttons: index 0 gives 3 unmirrored and -1 mirrored. An index
// outside 0 to 3 gives 0.
int TeamScoreEditWidget::ButtonValue(int index) const {
    if (index < 0 || index > 3)
        return 0;
    return kValues[mirrored ? 1 : 0][index];
}

void TeamScoreEditWidget::SetMirrored(bool pMirrored) {
    mirrored = pMirrored ? 1 : 0;
    // The expanding spacer pushes the buttons to the other end of the row.
    horizontalSpacer->changeSize(0, 0, mirrored ? QSizePolicy::Ignored : QSizePolicy::Expanding,
                                 QSizePolicy::Minimum);
    // Only one of the two spacers may expand, or the buttons would not sit at an end.
    horizontalSpacer_2->changeSize(0, 0, mirrored ? QSizePolicy::Expanding : QSizePolicy::Ignored,
                                   QSizePolicy::Minimum);
    QToolButton* buttons[4] = {btn1, btn2, btn3, btn4};
    for (int i = 0; i < 4; ++i) {
        const int value = ButtonValue(i);
        buttons[i]->setText(value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value));
    }
    // A layout does not notice a changed spacer by itself; without this it would keep the old
    // positions.
    horizontalLayout->invalidate();
}

void TeamScoreEditWidget::OnButton1() {
    emit OnModifyTeamScore(ButtonValue(0));
}
void TeamScoreEditWidget::OnButton2() {
    emit OnModifyTeamScore(ButtonValue(1));
}
void TeamScoreEditWidget::OnButton3() {
    emit OnModifyTeamScore(ButtonValue(2));
}
void TeamScoreEditWidget::OnButton4() {
    emit OnModifyTeamScore(ButtonValue(3));
}
