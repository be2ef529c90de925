#ifndef QUORRAL_TEAMBUTTONWIDGET_H
#define QUORRAL_TEAMBUTTONWIDGET_H

#include <QList>
#include <QWidget>

class PlayerButton;
class PlayerStatsInfo;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A narrow button with the team's name written top to bottom, which stands
// for the team as a whole, beside a column of its players on court.
class TeamButtonWidget : public QWidget {
    Q_OBJECT
public:
    TeamButtonWidget(QWidget* parent, int teamId, int playerCount,
                     const QList<PlayerStatsInfo>* onCourtPlayers);

    void SetMirrored(bool mirrored);
    void SetTeamName(const QString& name);
    // Reads the on-court list again and shows it in number order.
    void UpdatePlayers();

    QPushButton* TeamButton() const { return teamButton; }
    const QList<PlayerButton*>& PlayerButtons() const { return playerButtons; }

signals:
    void OnPlayerSelected(int pTeamId, int pPlayerId);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

public slots:
    void DoTeamButtonClicked();
    void DoPlayerButtonClicked();

private:
    void SetupUi();
    void PlaceItems();
    // The name one character a line, as many as the shown button holds; the
    // rest gives way to an ellipsis and the whole name goes to the tool tip.
    void ShowTeamName();

    int mirrored;
    int teamId;
    int playerCount;
    const QList<PlayerStatsInfo>* onCourtPlayers;
    QHBoxLayout* layout;
    QPushButton* teamButton;
    QVBoxLayout* playerLayout;
    QList<PlayerButton*> playerButtons;
    QString teamName;
};

#endif
