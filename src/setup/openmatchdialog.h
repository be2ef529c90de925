#ifndef QUORRAL_OPENMATCHDIALOG_H
#define QUORRAL_OPENMATCHDIALOG_H

#include "ui_openmatchdialog.h"

#include <QDialog>
#include <QPoint>
#include <QString>

class MatchController;

// The first window: language, season, a new or a stored match, and the
// score link's state. It never opens a match itself; the controller does.
class OpenMatchDialog : public QDialog, public Ui_OpenMatchDialog {
    Q_OBJECT
public:
    explicit OpenMatchDialog(MatchController* pMatchController);

signals:
    // The chosen match; connected to MatchController::DoScoreLinkMatch,
    // which accepts this dialog and opens the match.
    void OnOpenMatch(int pMatchId, bool pShowQuickGuideScreen);

protected slots:
    void accept() override;
    void DoNewSeason();
    void DoEditSeason();
    void DoRemoveSeason();
    void DoComboSeasonChanged(int index);
    void DoComboTeam1Changed(int index);
    void DoComboTeam2Changed(int index);
    void DoShowExistsMatchContextMenu(QPoint pos);
    void DoReport();
    void DoSaveStatsToTextFile();
    void DoSaveStatsToExcelFile();
    void DoRemove();
    void DoComboLanguageChanged(int index);
    void DoScoreLinkSetup();
    void DoScoreLinkConnectionStateChanged(bool pState);

private:
    enum LinkState { LinkStateUnknown, LinkStateConnected, LinkStateDisconnected };

    void LoadSeasons(int pSeasonId);
    void LoadMatches(int pSeasonId);
    QString GetTeamDescription(int pTeamId);
    void UpdateScoreLinkMode();
    // Sets the mode label from the settings; true when a link is configured.
    bool ShowScoreLinkMode();
    void ShowScoreLinkState(LinkState pState);
    void SetWindowTitleText();
    // Runs the season editor for a season (-1 for a new one); the id of the
    // saved season, or -1 when cancelled.
    int RunSeasonEditor(int pSeasonId);
    // The message of the step that failed; empty when every row went.
    QString DeleteMatchRows(int pMatchId);

    MatchController* matchController = nullptr;
    bool languageChanging = false;
    bool opening = false;
    LinkState linkState = LinkStateUnknown;
};

#endif
