#ifndef QUORRAL_SEASONCONFIGDIALOG_H
#define QUORRAL_SEASONCONFIGDIALOG_H

#include "core/seasoninfo.h"
#include "ui_seasonconfigdialog.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

class PlayerInfo;
class QAction;
class QMenu;
class TeamInfo;

// Edits one season with its teams and players. Everything it writes lies in
// one transaction, begun when the dialog is built: OK commits it, Cancel (or
// destroying the dialog) rolls it back.
class SeasonConfigDialog : public QDialog, public Ui_SeasonConfigDialog {
    Q_OBJECT
public:
    // seasonId -1 edits a new season.
    SeasonConfigDialog(QWidget* parent, int seasonId);
    ~SeasonConfigDialog() override;

    // The edited season; after an accepted dialog its id is that of the
    // season created or edited.
    SeasonInfo GetSeasonInfo() const { return mSeason; }
    int GetSeasonId() const;
    // False when the transaction could not begin: the dialog then refuses to
    // open and exec() returns Rejected at once.
    bool IsTransactionOpen() const { return mTransactionOpen; }

    int exec() override;
    void setVisible(bool visible) override;

    // The names of a player import file, trimmed, blank lines dropped. The
    // bytes must decode without a single error as UTF-8, GB18030 or Big5 (the
    // language decides which of the last two comes first) and hold no control
    // characters; false otherwise.
    static bool ReadPlayerNames(const QByteArray& data, int language, QStringList* pNames);

public slots:
    void accept() override;
    void reject() override;

private slots:
    void OnConfigRules();
    void OnTeamChanged(int index);
    void OnPlayerChanged(int index);
    void OnAddTeam();
    void OnRemoveTeam();
    void OnAddPlayer();
    void OnRemovePlayer();
    void OnTeamNameChanged(const QString& name);
    void OnPlayerNameChanged(const QString& name);
    void DoLoadTeamLogo();
    void OnStartingPlayerClicked();
    void DoCustomContextMenuRequested(const QPoint& pPoint);
    void DoExportPlayer();

private:
    void Build(int seasonId);
    void LoadRules();
    void LoadTeams(int seasonId);
    void LoadPlayers(int teamId);
    void SaveTeam(TeamInfo* team);
    void SavePlayer(PlayerInfo* player);
    void SetTeamLogo(const QString& path);

    // Copy the fields into the edited record and store it; a failure shows
    // its box and keeps the record as the one being edited.
    bool StoreEditedTeam();
    bool StoreEditedPlayer();
    // Put the list selection back on the record still being edited.
    void SelectEditedTeam();
    void SelectEditedPlayer();
    void RestoreSelection(QListWidget* list, int id);
    void ShowStoredName(QListWidget* list, int id, const QString& name);
    void ClearTeamFields();
    void ClearPlayerFields();
    void AddPlayerItem(const PlayerInfo& player);

    SeasonInfo mSeason;
    QString mLogoPath;
    std::unique_ptr<TeamInfo> mTeam;
    std::unique_ptr<PlayerInfo> mPlayer;
    bool mLoading = false;
    bool mTransactionOpen = false;
    QMenu* mPlayerMenu = nullptr;
    QAction* mImportAction = nullptr;
};

#endif
