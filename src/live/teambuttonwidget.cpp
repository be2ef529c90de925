/*
 * Shows one team as a vertical name button beside a fixed column of player buttons, and turns
 * clicks on either into one signal carrying the team id and a player id. The buttons are made
 * once; UpdatePlayers later fills them by position from the caller's list, which is read through a
 * kept pointer, so a change to the list shows only after another call. The name is cut to the
 * button's height and is therefore worked out again whenever that button is resized or shown.
 * Mirroring swaps the two halves and leaves their contents alone.
 */
#include "live/teambuttonwidget.h"

#include "core/playerstatsinfo.h"
#include "live/buttontext.h"
#include "live/playerbutton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

TeamButtonWidget::TeamButtonWidget(QWidget* parent, int pTeamId, int pPlayerCount,
                                   const QList<PlayerStatsInfo>* pOnCourtPlayers)
    : QWidget(parent), mirrored(0), teamId(pTeamId), playerCount(pPlayerCount),
      onCourtPlayers(pOnCourtPlayers), layout(nullptr), teamButton(nullptr), playerLayout(nullptr) {
    SetupUi();
}

void TeamButtonWidget::SetupUi() {
    layout = new QHBoxLayout(this);

    teamButton = new QPushButton(this);
    teamButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    teamButton->setFixedWidth(30);
    connect(teamButton, &QPushButton::clicked, this, &TeamButtonWidget::DoTeamButtonClicked);
    // The filter catches the button's own resize and show events, the moments when the number of
    // lines that fit can change.
    teamButton->installEventFilter(this);

    playerLayout = new QVBoxLayout();
    for (int i = 0; i < playerCount; ++i) {
        auto* button = new PlayerButton(this);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        // Stays disabled until UpdatePlayers gives it a player, so a click cannot report a player
        // id that was not set.
        button->setEnabled(false);
        connect(button, &PlayerButton::clicked, this, &TeamButtonWidget::DoPlayerButtonClicked);
        playerLayout->addWidget(button);
        playerButtons.append(button);
    }
    PlaceItems();
}

void TeamButtonWidget::PlaceItems() {
    if (mirrored) {
        layout->addLayout(playerLayout);
        layout->addWidget(teamButton);
    } else {
        layout->addWidget(teamButton);
        layout->addLayout(playerLayout);
    }
}

void TeamButtonWidget::SetMirrored(bool pMirrored) {
    mirrored = pMirrored ? 1 : 0;
    layout->removeWidget(teamButton);
    // Both items must leave the row before PlaceItems adds them in the new order: a nested layout
    // that still has a parent is not adopted again. Removing them deletes neither.
    layout->removeItem(playerLayout);

    PlaceItems();
}

void TeamButtonWidget::SetTeamName(const QString& name) {
    teamName = name;
    ShowTeamName();
}

void TeamButtonWidget::ShowTeamName() {
    // One code point per line: a surrogate pair stays together.
    QStringList lines;
    const int length = teamName.size();
    for (int i = 0; i < length; ++i) {
        QString line = teamName.at(i);
        if (teamName.at(i).isHighSurrogate() && i + 1 < length &&
            teamName.at(i + 1).isLowSurrogate())
            line += teamName.at(++i);
        lines << line;
    }
    // Only a button the layout has placed tells how many lines it holds.
    QString tip;
    if (teamButton->isVisible()) {
        const QFontMetrics metrics(teamButton->font());
        const int margin =
            teamButton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, teamButton);
        // With a height of 106, a margin of 3 and a line spacing of 20, room is 100 / 20 = 5. A
        // name of seven lines then shows its first four and the ellipsis. The minimum of 1 keeps
        // the count passed to mid() from going negative; with room for one line, only the ellipsis
        // is left.
        const int room = qMax(1, (teamButton->height() - 2 * margin) / metrics.lineSpacing());
        if (lines.size() > room) {
            lines = lines.mid(0, room - 1);
            lines << QStringLiteral("\u2026");
            tip = teamName;
        }
    }
    QString text;
    for (const QString& line : std::as_const(lines)) {
        text += line + QLatin1Char('\n');
    }
    teamButton->setText(PlainButtonText(text));
    if (teamButton->toolTip() != tip) {
        teamButton->setToolTip(tip);
    }
}

bool TeamButtonWidget::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == teamButton &&
        (pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Show)) {
        ShowTeamName();
    }
    // The event is only observed here; passing it on lets the button handle its resize or show as
    // usual.
    return QWidget::eventFilter(pWatched, pEvent);
}

void TeamButtonWidget::UpdatePlayers() {
    // Sorted by reference: a record is a QObject, and copying one is dear.
    QList<const PlayerStatsInfo*> sorted;
    if (onCourtPlayers) {
        // The pointers refer to elements of the caller's list, so they hold only while that list
        // is unchanged and are not kept beyond this call.
        for (const PlayerStatsInfo& player : *onCourtPlayers) {
            sorted.append(&player);
        }
    }
    // Stable, so players whose numbers compare equal keep their order from the list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PlayerStatsInfo* pA, const PlayerStatsInfo* pB) {
                         return PlayerStatsInfo::LessThanByNumber(*pA, *pB);
                     });

    // Goes by button, not by player: with five buttons and three players, the last two are cleared
    // and disabled, and with six players the sixth is not shown. A null list clears them all.
    for (int i = 0; i < playerButtons.size(); ++i) {
        PlayerButton* button = playerButtons.at(i);
        if (i < sorted.size()) {
            const PlayerStatsInfo& player = *sorted.at(i);
            button->playerId = player.GetPlayerId();
            button->setText(PlainButtonText(player.GetPlayerNumber() + QStringLiteral(" ") +
                                            player.GetPlayerName()));
            button->setEnabled(true);
        } else {
            button->Clear();
            button->setEnabled(false);
        }
    }
}

void TeamButtonWidget::DoTeamButtonClicked() {
    // The player id -1 says that the team as a whole was chosen.
    emit OnPlayerSelected(teamId, -1);
}

void TeamButtonWidget::DoPlayerButtonClicked() {
    auto* button = qobject_cast<PlayerButton*>(sender());
    if (!button)
        return;
    emit OnPlayerSelected(teamId, button->playerId);
}
