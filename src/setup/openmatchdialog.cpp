/*
 * Lets the user pick a season, then start a new match or open, report on, export or delete a
 * stored one. The season combo drives the rest: a change of its current item refills the team
 * combos, the team panes and the match list from the database. Combo and list entries carry the
 * record's id as item data, and the actions work from that id. accept() turns the choice into a
 * match id and hands it to the controller by signal. Deletions run inside a write scope, and
 * linkState remembers the last link state so that a language change can redraw it.
 */
#include "setup/openmatchdialog.h"

#include "core/appcontext.h"
#include "core/db.h"
#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/filedlg.h"
#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/recordcascade.h"
#include "core/seasoninfo.h"
#include "core/settings.h"
#include "core/teaminfo.h"
#include "core/version.h"
#include "live/matchcontroller.h"
#include "print/excelfileexporter.h"
#include "print/printstyleselectdialog.h"
#include "print/textfileexporter.h"
#include "scorelink/scorelinksettingsdialog.h"
#include "setup/seasonconfigdialog.h"

#include <QAction>
#include <QDate>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {
// The value assumed before the settings are read. It is not translated because it is tested by
// IsLinkMode; the label shows a translated text instead.
const QString NoLinkMode = QStringLiteral("None");

// Any stored value but the two links counts as no link, as the controller
// treats it.
bool IsLinkMode(const QString& pMode) {
    // The comparison is case-sensitive, so "vantor" counts as no link. A further link mode has to
    // be added here, or its label would read None.
    return pMode == QLatin1String("Vantor") || pMode == QLatin1String("Rask");
}

// A stored match with everything its exports read, for one action.
struct ExportMatch {
    // Loaded first: the team ids needed to load the player stats come from this row.
    MatchInfo match;
    PlayerStatsInfoList team1;
    PlayerStatsInfoList team2;
    EventInfoList events;
};
} // namespace

// The order matters: the widgets exist only after setupUi, and the slots must be connected before
// LoadSeasons, whose first added item fills teams and matches through DoComboSeasonChanged.
OpenMatchDialog::OpenMatchDialog(MatchController* pMatchController)
    : QDialog(nullptr), matchController(pMatchController) {
    // Connected before UpdateScoreLinkMode asks for a link at the end, so a state signalled during
    // that call already reaches this dialog. A null controller is accepted; no link is created
    // then.
    if (matchController) {
        connect(matchController, &MatchController::OnScoreLinkConnectionStateChanged, this,
                &OpenMatchDialog::DoScoreLinkConnectionStateChanged);
        connect(this, &OpenMatchDialog::OnOpenMatch, matchController,
                &MatchController::DoScoreLinkMatch);
    }

    setWindowIcon(QIcon(QStringLiteral(":/icons/Basketball.ico")));
    languageChanging = false;
    setupUi(this);
    SetWindowTitleText();

    // Done before the combo's signal is connected below, so showing the current language does not
    // run DoComboLanguageChanged.
    if (AppContext* app = AppContext::Instance()) {
        cboLanguage->setCurrentIndex(app->GetLanguage());
    }

    connect(btnNewSeason, &QPushButton::clicked, this, &OpenMatchDialog::DoNewSeason);
    connect(btnEditSeason, &QPushButton::clicked, this, &OpenMatchDialog::DoEditSeason);
    connect(btnRemoveSeason, &QPushButton::clicked, this, &OpenMatchDialog::DoRemoveSeason);
    connect(cboSeason, &QComboBox::currentIndexChanged, this,
            &OpenMatchDialog::DoComboSeasonChanged);
    connect(cboTeam1, &QComboBox::currentIndexChanged, this, &OpenMatchDialog::DoComboTeam1Changed);
    connect(cboTeam2, &QComboBox::currentIndexChanged, this, &OpenMatchDialog::DoComboTeam2Changed);
    connect(lstExistsMatch, &QTreeWidget::itemDoubleClicked, this, &OpenMatchDialog::accept);
    lstExistsMatch->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstExistsMatch, &QTreeWidget::customContextMenuRequested, this,
            &OpenMatchDialog::DoShowExistsMatchContextMenu);
    connect(btnReport, &QPushButton::clicked, this, &OpenMatchDialog::DoReport);
    connect(cboLanguage, &QComboBox::currentIndexChanged, this,
            &OpenMatchDialog::DoComboLanguageChanged);
    connect(btn_scorelinksettings, &QPushButton::clicked, this, &OpenMatchDialog::DoScoreLinkSetup);

    // -1 asks for no particular season, so the first one added stays current.
    LoadSeasons(-1);

    if (AppContext* app = AppContext::Instance()) {
        lblCopyright->setText(app->GetAboutInfo().rights);
    }

    UpdateScoreLinkMode();
}

void OpenMatchDialog::SetWindowTitleText() {
    setWindowTitle(tr("Quorral - %1").arg(Version::Text()));
}

// Fills the season combo and selects pSeasonId if it is among the loaded seasons. Clearing the
// combo sets its index to -1, which empties teams and matches, so after a failed load there is no
// season and accept() does nothing.
void OpenMatchDialog::LoadSeasons(int pSeasonId) {
    cboSeason->clear();

    QList<SeasonInfo> seasons;
    if (!SeasonInfo::LoadAll(&seasons)) {
        MsgBox::ShowCritical(this, tr("Error when get season info list."));
        return;
    }
    // Newest first; the first item added becomes current and loads its season.
    for (int i = seasons.size() - 1; i >= 0; --i) {
        const SeasonInfo& season = seasons.at(i);
        cboSeason->addItem(season.GetSeasonName(), season.GetSeasonId());
        // With loaded ids 1, 2, 3 and pSeasonId 2, season 3 is added first and shown; then season
        // 2 becomes current at index 1 and its data replaces that of season 3.
        if (season.GetSeasonId() == pSeasonId) {
            cboSeason->setCurrentIndex(cboSeason->count() - 1);
        }
    }
}

// Rebuilds what depends on the season. The old entries go first, so a failed load shows nothing
// instead of another season's teams. The index is -1 when the combo is empty.
void OpenMatchDialog::DoComboSeasonChanged(int index) {
    cboTeam1->clear();
    cboTeam2->clear();
    lstExistsMatch->clear();
    txtTeam1->setPlainText(QString());
    txtTeam2->setPlainText(QString());
    if (index < 0) {
        return;
    }

    const int seasonId = cboSeason->itemData(index).toInt();
    QList<TeamInfo> teams;
    if (!TeamInfo::LoadAll(seasonId, &teams)) {
        MsgBox::ShowCritical(this, tr("Error when get team info list."));
        return;
    }
    for (const TeamInfo& team : teams) {
        cboTeam1->addItem(team.GetTeamName(), team.GetTeamId());
        cboTeam2->addItem(team.GetTeamName(), team.GetTeamId());
    }
    // addItem has already made the first team current in both combos. With two or more teams the
    // second combo moves on by one, so the default pair can pass the check for different teams in
    // accept().
    if (cboTeam1->count() > 0) {
        cboTeam1->setCurrentIndex(0);
    }
    if (cboTeam2->count() >= 2) {
        cboTeam2->setCurrentIndex(1);
    } else if (cboTeam2->count() == 1) {
        cboTeam2->setCurrentIndex(0);
    }

    LoadMatches(seasonId);
}

// Lists the matches in the reverse of the order they were loaded. The match id sits in column 0
// under Qt::UserRole, where accept() and the row actions read it.
void OpenMatchDialog::LoadMatches(int pSeasonId) {
    lstExistsMatch->clear();

    QList<MatchInfo> matches;
    if (!MatchInfo::LoadAll(pSeasonId, &matches)) {
        MsgBox::ShowCritical(this, tr("Error when get match info list."));
        return;
    }
    for (int i = matches.size() - 1; i >= 0; --i) {
        const MatchInfo& match = matches.at(i);
        auto* item = new QTreeWidgetItem(lstExistsMatch);
        item->setText(0, match.GetTeam1Name());
        item->setText(1, match.GetTeam2Name());
        item->setText(2, match.GetDate().toString(QStringLiteral("yyyy-MM-dd")));
        item->setData(0, Qt::UserRole, match.GetMatchId());
    }
}

// Clearing the combo gives index -1, which empties the pane.
void OpenMatchDialog::DoComboTeam1Changed(int index) {
    txtTeam1->setPlainText(index < 0 ? QString()
                                     : GetTeamDescription(cboTeam1->itemData(index).toInt()));
}

void OpenMatchDialog::DoComboTeam2Changed(int index) {
    txtTeam2->setPlainText(index < 0 ? QString()
                                     : GetTeamDescription(cboTeam2->itemData(index).toInt()));
}

// Builds the pane's text from fresh database rows. A team that cannot be loaded gives an empty
// text without a message; a player list that cannot be loaded shows one and discards the lines
// built so far.
QString OpenMatchDialog::GetTeamDescription(int pTeamId) {
    TeamInfo team;
    if (!TeamInfo::Load(pTeamId, &team)) {
        return QString();
    }
    QString text = tr("Team: ") + team.GetTeamName() + QLatin1Char('\n');
    text += tr("Leader: ") + team.GetLeader() + QLatin1Char('\n');
    text += tr("Coach: ") + team.GetCoach() + QLatin1Char('\n');
    text += tr("Players: ") + QLatin1Char('\n');

    QList<PlayerInfo> players;
    if (!PlayerInfo::LoadAll(pTeamId, &players)) {
        MsgBox::ShowCritical(this, tr("Error when get player info list."));
        return QString();
    }
    for (const PlayerInfo& player : players) {
        const QString line = player.GetStartingPlayer() ? tr(" %1: %2 *\n") : tr(" %1: %2\n");
        // Both markers in one pass: a "%2" in the number must stay text.
        text += line.arg(player.GetPlayerNumber().rightJustified(3, QLatin1Char(' ')),
                         player.GetPlayerName());
    }
    return text;
}

// Resolves the chosen tab to a match id, storing a new match first, and asks the controller to
// open it. This path does not close the dialog itself: that happens when the controller accepts it
// from inside the signal, and until then it stays open.
void OpenMatchDialog::accept() {
    // The controller accepts this dialog while the match is being opened; an
    // unqualified accept() from there must not insert or open a second time.
    if (opening) {
        QDialog::accept();
        return;
    }
    if (cboSeason->currentIndex() < 0) {
        return;
    }

    int matchId = -1;
    if (tab->currentIndex() == 0) {
        MatchInfo match;
        match.SetSeasonId(cboSeason->currentData().toInt());
        if (cboTeam1->currentIndex() < 0 || cboTeam2->currentIndex() < 0) {
            MsgBox::ShowWarning(this, tr("Please select the team."));
            return;
        }
        match.SetTeam1Id(cboTeam1->currentData().toInt());
        match.SetTeam1Name(cboTeam1->currentText());
        match.SetTeam2Id(cboTeam2->currentData().toInt());
        match.SetTeam2Name(cboTeam2->currentText());
        // Ids are compared, not names, so two teams that share a name can still play each other.
        if (match.GetTeam1Id() == match.GetTeam2Id()) {
            MsgBox::ShowWarning(this, tr("Please select two different teams to start the match."));
            return;
        }
        match.SetDate(QDate::currentDate());
        // Inserted after the checks, so a refused choice leaves no row behind. The id is read from
        // the match only afterwards.
        if (!match.Insert()) {
            MsgBox::ShowCritical(this, tr("Error when insert match info."));
            return;
        }
        matchId = match.GetMatchId();
    } else {
        QTreeWidgetItem* item = lstExistsMatch->currentItem();
        if (!item) {
            MsgBox::ShowInformation(this, tr("Please select one game to open."));
            return;
        }
        matchId = item->data(0, Qt::UserRole).toInt();
    }

    // The flag covers just the signal, since the controller's slot runs before emit returns.
    // Clearing it afterwards leaves the dialog ready for another try if the match was not opened.
    opening = true;
    emit OnOpenMatch(matchId, true);
    opening = false;
}

int OpenMatchDialog::RunSeasonEditor(int pSeasonId) {
    // The editor keeps a transaction open from its construction until it is
    // saved or destroyed; the score link holds back what it would write (a
    // match the score system announces) until that transaction has ended.
    int savedSeasonId = -1;
    {
        // The inner block makes the editor's destructor, which rolls back a transaction still
        // open, run before the caller reloads the seasons. The id has to be read while the editor
        // is alive.
        SeasonConfigDialog editor(this, pSeasonId);
        if (editor.exec() == QDialog::Accepted) {
            savedSeasonId = editor.GetSeasonId();
        }
    }
    return savedSeasonId;
}

void OpenMatchDialog::DoNewSeason() {
    // A cancelled editor gives -1 and the list stays as it is.
    const int seasonId = RunSeasonEditor(-1);
    if (seasonId >= 0) {
        LoadSeasons(seasonId);
    }
}

void OpenMatchDialog::DoEditSeason() {
    if (cboSeason->currentIndex() < 0) {
        return;
    }
    // The reload after a save also refreshes the team combos, the panes and the match list, as the
    // editor may have changed teams and players.
    const int seasonId = RunSeasonEditor(cboSeason->currentData().toInt());
    if (seasonId >= 0) {
        LoadSeasons(seasonId);
    }
}

// Turns the part of the deletion that failed into a message. It holds no write scope of its own,
// so the caller has to hold one for a partial failure to be undone.
QString OpenMatchDialog::DeleteMatchRows(int pMatchId) {
    switch (RecordCascade::DeleteMatch(pMatchId)) {
    case RecordCascade::MatchRow:
        return tr("Error when delete match info.");
    case RecordCascade::MatchEvents:
        return tr("Error when delete event info.");
    case RecordCascade::MatchPlayerStats:
        return tr("Error when delete playerstats info.");
    // Nothing failed: the empty text below is what DoRemove takes as success.
    case RecordCascade::NoPart:
        break;
    }
    return QString();
}

void OpenMatchDialog::DoRemoveSeason() {
    const int index = cboSeason->currentIndex();
    if (index < 0) {
        return;
    }
    if (!MsgBox::Confirm(MsgBox::Question, this,
                         tr("All teams and matches of this season will be deleted. Are you sure to "
                            "delete it?"))) {
        return;
    }

    const int seasonId = cboSeason->itemData(index).toInt();
    bool removed = false;
    {
        DbWriteScope scope;
        // Evaluated from left to right: nothing is deleted unless the scope owns the transaction,
        // and nothing is committed unless the deletion succeeded. The scope ends with this block,
        // before a box can wait for the user.
        removed = scope.Owns() && RecordCascade::DeleteSeason(seasonId) && scope.Commit();
    }
    if (!removed) {
        MsgBox::ShowCritical(this, tr("Error when delete season info."));
        return;
    }
    // Removing the current item makes a neighbour current, or none, and DoComboSeasonChanged then
    // replaces the deleted season's teams and matches.
    cboSeason->removeItem(index);
}

// Deletes the selected match after a confirmation. The list row goes only after the commit, so
// list and database still agree when something fails.
void OpenMatchDialog::DoRemove() {
    QTreeWidgetItem* item = lstExistsMatch->currentItem();
    if (!item) {
        MsgBox::ShowInformation(this, tr("Please select one game."));
        return;
    }
    if (!MsgBox::Confirm(MsgBox::Question, this, tr("Are you sure to delete the match?"))) {
        return;
    }

    const int matchId = item->data(0, Qt::UserRole).toInt();
    // All or nothing: a match without its events, or events without their
    // match, would be left behind by a removal that stops half-way.
    QString error;
    {
        // Rolled back before any box is shown, unless it committed.
        DbWriteScope scope;
        // Without ownership nothing is deleted, and the failure is reported as one of the match
        // itself.
        if (!scope.Owns()) {
            error = tr("Error when delete match info.");
        } else {
            error = DeleteMatchRows(matchId);
            // An error text skips the commit, so rows already deleted come back when the scope
            // ends. A failed commit counts as a failed deletion.
            if (error.isEmpty() && !scope.Commit()) {
                error = tr("Error when delete match info.");
            }
        }
    }
    if (!error.isEmpty()) {
        MsgBox::ShowCritical(this, error);
        return;
    }
    // Deleting a tree item also takes it out of its tree.
    delete item;
}

void OpenMatchDialog::DoShowExistsMatchContextMenu(QPoint pos) {
    // popup() returns at once, so the menu lives on the heap and deletes itself when it closes.
    // Its entries act on the list's current item, and each slot handles there being none.
    auto* menu = new QMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Report..."), this, &OpenMatchDialog::DoReport);
    menu->addAction(tr("Save to Text File..."), this, &OpenMatchDialog::DoSaveStatsToTextFile);
    menu->addAction(tr("Save to Excel File..."), this, &OpenMatchDialog::DoSaveStatsToExcelFile);
    menu->addAction(tr("Remove"), this, &OpenMatchDialog::DoRemove);
    // The tree signals viewport coordinates.
    menu->popup(lstExistsMatch->viewport()->mapToGlobal(pos));
}

void OpenMatchDialog::DoReport() {
    QTreeWidgetItem* item = lstExistsMatch->currentItem();
    if (!item) {
        MsgBox::ShowInformation(this, tr("Please select one game."));
        return;
    }
    // The report gets copies of its own; the stored rows stay as they are.
    MatchInfo match;
    if (!MatchInfo::Load(item->data(0, Qt::UserRole).toInt(), &match)) {
        MsgBox::ShowCritical(this, tr("Error when load match info."));
        return;
    }
    PlayerStatsInfoList team1Stats;
    PlayerStatsInfoList team2Stats;
    if (!team1Stats.Load(match.GetMatchId(), match.GetTeam1Id()) ||
        !team2Stats.Load(match.GetMatchId(), match.GetTeam2Id())) {
        MsgBox::ShowCritical(this, tr("Error when load player stats info list."));
        return;
    }
    EventInfoList events;
    if (!events.Load(match.GetMatchId())) {
        MsgBox::ShowCritical(this, tr("Error when load event info list."));
        return;
    }
    // exec() blocks until the dialog closes, so the pointers to these locals stay valid while it
    // is open.
    PrintStyleSelectDialog dialog(this, &match, &team1Stats, &team2Stats, &events);
    dialog.exec();
}

// Loads the current stored match for an export; false after the box that
// says what failed.
static bool LoadExportMatch(OpenMatchDialog* pDialog, QTreeWidgetItem* pItem, ExportMatch& pOut) {
    // Not being a member, this function names OpenMatchDialog::tr so that its texts are looked up
    // in the same translation context as those of DoReport.
    if (!pItem) {
        MsgBox::ShowInformation(pDialog, OpenMatchDialog::tr("Please select one game."));
        return false;
    }
    if (!MatchInfo::Load(pItem->data(0, Qt::UserRole).toInt(), &pOut.match)) {
        MsgBox::ShowCritical(pDialog, OpenMatchDialog::tr("Error when load match info."));
        return false;
    }
    const int matchId = pOut.match.GetMatchId();
    // The second list is not loaded when the first one fails. pOut may then be partly filled, so
    // callers have to drop it on false.
    if (!pOut.team1.Load(matchId, pOut.match.GetTeam1Id()) ||
        !pOut.team2.Load(matchId, pOut.match.GetTeam2Id())) {
        MsgBox::ShowCritical(pDialog,
                             OpenMatchDialog::tr("Error when load player stats info list."));
        return false;
    }
    if (!pOut.events.Load(matchId)) {
        MsgBox::ShowCritical(pDialog, OpenMatchDialog::tr("Error when load event info list."));
        return false;
    }
    return true;
}

// The match is loaded before a file name is asked for, so one that cannot be read does not lead to
// a file dialog. The loaded data has to outlive the exporter, which gets pointers to it.
void OpenMatchDialog::DoSaveStatsToTextFile() {
    ExportMatch stored;
    if (!LoadExportMatch(this, lstExistsMatch->currentItem(), stored)) {
        return;
    }
    const QString fileName = FileDlg::GetSaveFileName(
        this, MsgBox::Title(), QString(), tr("Text File (*.txt)"), QStringLiteral("txt"));
    if (fileName.isEmpty()) {
        return;
    }
    // The exporter reports its own failures.
    TextFileExporter exporter(&stored.match, &stored.team1, &stored.team2, &stored.events);
    exporter.Export(fileName);
}

void OpenMatchDialog::DoSaveStatsToExcelFile() {
    ExportMatch stored;
    if (!LoadExportMatch(this, lstExistsMatch->currentItem(), stored)) {
        return;
    }
    const QString fileName = FileDlg::GetSaveFileName(
        this, MsgBox::Title(), QString(), tr("Excel File (*.xlsx)"), QStringLiteral("xlsx"));
    if (fileName.isEmpty()) {
        return;
    }
    ExcelFileExporter exporter(&stored.match, &stored.team1, &stored.team2, &stored.events);
    if (!exporter.Export(fileName)) {
        MsgBox::ShowInformation(this, tr("Save failed."));
    }
}

// Switches the language and redraws the texts. The language is set first because the calls after
// it fetch texts.
void OpenMatchDialog::DoComboLanguageChanged(int index) {
    if (languageChanging) {
        return;
    }
    AppContext* app = AppContext::Instance();
    if (!app || index < 0) {
        return;
    }
    app->SetLanguage(index);

    // The combo's texts may be rewritten and its index is set again below; the flag keeps that
    // from running this slot a second time.
    languageChanging = true;
    retranslateUi(this);
    SetWindowTitleText();
    cboLanguage->setCurrentIndex(index);
    languageChanging = false;

    lblCopyright->setText(app->GetAboutInfo().rights);
    // The team panes are built text: build them again in the new language.
    DoComboTeam1Changed(cboTeam1->currentIndex());
    DoComboTeam2Changed(cboTeam2->currentIndex());
    // The form's texts replaced the link labels: show them again.
    ShowScoreLinkMode();
    ShowScoreLinkState(linkState);
}

bool OpenMatchDialog::ShowScoreLinkMode() {
    // Preset so that the label reads None if the settings call leaves the variable unchanged. An
    // unknown stored value gives the same label and is not changed in the settings.
    QString mode = NoLinkMode;
    Settings::GetScoreLinkMode(mode);
    const bool linked = IsLinkMode(mode);
    lbl_scorelinkmode->setText(linked ? mode : tr("None"));
    return linked;
}

void OpenMatchDialog::ShowScoreLinkState(LinkState pState) {
    switch (pState) {
    case LinkStateUnknown:
        lbl_scorelinkstatus->setText(tr("-"));
        // An empty style sheet drops the blue or red left by an earlier state.
        lbl_scorelinkstatus->setStyleSheet(QString());
        break;
    case LinkStateConnected:
        lbl_scorelinkstatus->setText(tr("Connected"));
        lbl_scorelinkstatus->setStyleSheet(QStringLiteral("color: rgb(0 , 0, 255);"));
        break;
    case LinkStateDisconnected:
        lbl_scorelinkstatus->setText(tr("Disconnected"));
        lbl_scorelinkstatus->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        break;
    }
}

// Sets the mode label, then asks for the link. The link state is left alone: it stays unknown
// until a signal arrives.
void OpenMatchDialog::UpdateScoreLinkMode() {
    ShowScoreLinkMode();
    if (matchController) {
        matchController->CreateScoreLinkController();
    }
}

void OpenMatchDialog::DoScoreLinkSetup() {
    ScoreLinkSettingsDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The old link's state no longer counts: a configured link starts as disconnected, no link as
    // unknown. This comes before CreateScoreLinkController, or a connection signalled during that
    // call would be overwritten.
    linkState = ShowScoreLinkMode() ? LinkStateDisconnected : LinkStateUnknown;
    ShowScoreLinkState(linkState);
    if (matchController) {
        matchController->CreateScoreLinkController();
    }
}

void OpenMatchDialog::DoScoreLinkConnectionStateChanged(bool pState) {
    // Kept as well as shown, because a language change resets the label and redraws it from this
    // field.
    linkState = pState ? LinkStateConnected : LinkStateDisconnected;
    ShowScoreLinkState(linkState);
}
