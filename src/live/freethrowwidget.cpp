/*
 * Runs the free throw panel. SetPlayer remembers the shooter, team and side and enables all nine
 * buttons again; a click then goes through DoMade, DoMissed or DoViolation into Record, which
 * locks the clicked row and emits the result with the remembered ids. SetPlayer therefore has to
 * run before the panel is used for a new shooter. Placing and showing the panel is left to its
 * owner, while DoDone hides it.
 */
#include "live/freethrowwidget.h"

#include "core/msgbox.h"
#include "core/playerinfo.h"
#include "core/teaminfo.h"

FreeThrowWidget::FreeThrowWidget(QWidget* parent)
    : QWidget(parent), side(0), teamId(-1), playerId(-1) {
    setupUi(this);
    // Names come from imports and the score system: never interpret them.
    lblPlayerName->setTextFormat(Qt::PlainText);
    // A long name is elided to the panel's width (see ShowName), never
    // widening the panel beyond the court it covers.
    lblPlayerName->setSizePolicy(QSizePolicy::Ignored,
                                 lblPlayerName->sizePolicy().verticalPolicy());

    connect(btn_1st_made, &QPushButton::clicked, this, &FreeThrowWidget::DoMade);
    connect(btn_2st_made, &QPushButton::clicked, this, &FreeThrowWidget::DoMade);
    connect(btn_3st_made, &QPushButton::clicked, this, &FreeThrowWidget::DoMade);
    connect(btn_1st_missed, &QPushButton::clicked, this, &FreeThrowWidget::DoMissed);
    connect(btn_2st_missed, &QPushButton::clicked, this, &FreeThrowWidget::DoMissed);
    connect(btn_3st_missed, &QPushButton::clicked, this, &FreeThrowWidget::DoMissed);
    connect(btn_1st_violation, &QPushButton::clicked, this, &FreeThrowWidget::DoViolation);
    connect(btn_2st_violation, &QPushButton::clicked, this, &FreeThrowWidget::DoViolation);
    connect(btn_3st_violation, &QPushButton::clicked, this, &FreeThrowWidget::DoViolation);
    connect(btnDone, &QPushButton::clicked, this, &FreeThrowWidget::DoDone);

    // Covers the court drawing underneath.
    setAutoFillBackground(true);
    Reset();
}

void FreeThrowWidget::Reset() {
    side = 0;
    teamId = -1;
    playerId = -1;
    for (QPushButton* button :
         {btn_1st_made, btn_1st_missed, btn_1st_violation, btn_2st_made, btn_2st_missed,
          btn_2st_violation, btn_3st_made, btn_3st_missed, btn_3st_violation})
        button->setEnabled(true);
}

// A player id below zero with a valid team id stands for the team as a whole: its name is shown,
// and the throws are reported with the negative player id.
void FreeThrowWidget::SetPlayer(int pPlayerId, int pTeamId, int pSide) {
    Reset();
    side = pSide;
    teamId = pTeamId;
    playerId = pPlayerId;

    if (playerId >= 0) {
        PlayerInfo player;
        if (!PlayerInfo::Load(playerId, &player)) {
            MsgBox::ShowCritical(this, tr("Error when load player info."));
            // Only the label stays empty after a failed load. The throws can still be recorded,
            // since Record reports the ids and not the name.
            ShowName(QString());
        } else {
            ShowName(player.GetPlayerName());
        }
    } else if (teamId >= 0) {
        TeamInfo team;
        if (!TeamInfo::Load(teamId, &team)) {
            MsgBox::ShowCritical(this, tr("Error when load team info."));
            ShowName(QString());
        } else {
            ShowName(team.GetTeamName());
        }
    }
}

void FreeThrowWidget::ShowName(const QString& pName) {
    name = pName;
    const QMargins margins = verticalLayout_2->contentsMargins();
    // A panel 200 pixels wide with margins of 9 on both sides leaves 182 for the name. A panel
    // narrower than its margins gives 0, not a negative width.
    const int room = qMax(0, width() - margins.left() - margins.right());
    const QString shown = lblPlayerName->fontMetrics().elidedText(name, Qt::ElideRight, room);
    lblPlayerName->setText(shown.isEmpty() ? QStringLiteral("") : shown);
    lblPlayerName->setToolTip(shown == name ? QString() : name);
}

void FreeThrowWidget::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    // The name is null until the first ShowName, so earlier resizes have nothing to elide. The
    // whole name is kept, so a wider panel shows letters again that a narrow one cut off.
    if (!name.isNull()) {
        ShowName(name);
    }
}

void FreeThrowWidget::DisableRow(int row) {
    QPushButton* rows[3][3] = {{btn_1st_made, btn_1st_missed, btn_1st_violation},
                               {btn_2st_made, btn_2st_missed, btn_2st_violation},
                               {btn_3st_made, btn_3st_missed, btn_3st_violation}};
    for (QPushButton* button : rows[row])
        button->setEnabled(false);
}

void FreeThrowWidget::Record(QPushButton* row1, QPushButton* row2, QPushButton* row3,
                             EventInfo::EventResult result) {
    // sender() names the button only while its click is being delivered, so the row can be told
    // only when a slot was reached by a signal.
    QObject* button = sender();
    if (button == row1)
        DisableRow(0);
    else if (button == row2)
        DisableRow(1);
    else if (button == row3)
        DisableRow(2);
    // The row is locked before this, because a directly connected receiver runs inside the emit
    // and may open a message box; the same throw must not be clickable again meanwhile.
    emit OnAppendFreeThrowEvent(teamId, playerId, result);
}

void FreeThrowWidget::DoMade() {
    Record(btn_1st_made, btn_2st_made, btn_3st_made, EventInfo::FreeThrowMade);
}

void FreeThrowWidget::DoMissed() {
    Record(btn_1st_missed, btn_2st_missed, btn_3st_missed, EventInfo::FreeThrowMiss);
}

void FreeThrowWidget::DoViolation() {
    Record(btn_1st_violation, btn_2st_violation, btn_3st_violation, EventInfo::FreeThrowViolation);
}

void FreeThrowWidget::DoDone() {
    hide();
}
