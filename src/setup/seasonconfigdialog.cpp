/*
 * Edits one season with its rule set, teams and players inside a single database transaction that
 * the constructor begins. accept() commits it, while reject() or the destructor rolls it back, so
 * rows can be inserted and deleted at once and still be undone. The two lists drive the editing: a
 * change of the current row stores the record being left, then loads the new one into mTeam or
 * mPlayer, which are null while nothing is edited. Selecting a team in turn fills the player list.
 * mLoading tells the name slots that a text change comes from code and not from the user.
 */
#include "setup/seasonconfigdialog.h"

#include "core/appcontext.h"
#include "core/db.h"
#include "core/filedlg.h"
#include "core/msgbox.h"
#include "core/playerinfo.h"
#include "core/ruleinfo.h"
#include "core/teaminfo.h"
#include "setup/ruleconfigdialog.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStringDecoder>

namespace {
// An import file is a list of names: anything bigger is not one.
constexpr qint64 kMaxImportBytes = 1024 * 1024;
// Names beyond this count are dropped and reported in the closing message; they do not make the
// import fail.
constexpr int kMaxImportPlayers = 500;

// Searches by the record id stored with the row, since row numbers shift when rows are removed.
// Null when no row carries the id.
QListWidgetItem* FindItem(QListWidget* list, int id) {
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toInt() == id) {
            return list->item(row);
        }
    }
    return nullptr;
}

QString StarterMark(bool starter) {
    return starter ? QStringLiteral(" *") : QString();
}
} // namespace

SeasonConfigDialog::SeasonConfigDialog(QWidget* parent, int seasonId) : QDialog(parent) {
    // Nothing may be written outside the transaction: without it the dialog
    // loads nothing and refuses to open.
    mTransactionOpen = Db::Transaction();

    setupUi(this);
    // Limits typing to digits. Text set by code is not filtered, and the field may be empty, as it
    // is for a newly added player.
    edtPlayerNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]+")), edtPlayerNumber));

    connect(logoButton, &QToolButton::clicked, this, &SeasonConfigDialog::DoLoadTeamLogo);
    connect(btnConfigRules, &QToolButton::clicked, this, &SeasonConfigDialog::OnConfigRules);
    connect(btnAddTeam, &QPushButton::clicked, this, &SeasonConfigDialog::OnAddTeam);
    connect(btnRemoveTeam, &QPushButton::clicked, this, &SeasonConfigDialog::OnRemoveTeam);
    connect(btnAddPlayer, &QPushButton::clicked, this, &SeasonConfigDialog::OnAddPlayer);
    connect(btnRemovePlayer, &QPushButton::clicked, this, &SeasonConfigDialog::OnRemovePlayer);
    // The list connections have to be in place before Build(), which relies on currentRowChanged
    // to load the first team and, through it, the first player.
    connect(lstTeams, &QListWidget::currentRowChanged, this, &SeasonConfigDialog::OnTeamChanged);
    lstPlayers->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstPlayers, &QListWidget::currentRowChanged, this,
            &SeasonConfigDialog::OnPlayerChanged);
    connect(lstPlayers, &QListWidget::customContextMenuRequested, this,
            &SeasonConfigDialog::DoCustomContextMenuRequested);
    connect(edtTeamName, &QLineEdit::textChanged, this, &SeasonConfigDialog::OnTeamNameChanged);
    connect(edtPlayerName, &QLineEdit::textChanged, this, &SeasonConfigDialog::OnPlayerNameChanged);
    // clicked is emitted for the user's clicks and not for setChecked, so loading or clearing a
    // player does not run the slot.
    connect(chkStartingPlayer, &QCheckBox::clicked, this,
            &SeasonConfigDialog::OnStartingPlayerClicked);

    mPlayerMenu = new QMenu(this);
    // The slot keeps its old name; the entry imports, and says so.
    mImportAction = new QAction(tr("Import Players"), this);
    connect(mImportAction, &QAction::triggered, this, &SeasonConfigDialog::DoExportPlayer);
    mPlayerMenu->addAction(mImportAction);

    if (!mTransactionOpen) {
        MsgBox::ShowCritical(this, tr("Error when begin season transaction."));
        return;
    }
    Build(seasonId);
}

// The flag is still set here if neither accept() nor reject() ended the transaction. That includes
// a reject() whose rollback failed, which is tried once more.
SeasonConfigDialog::~SeasonConfigDialog() {
    // A dialog destroyed without OK or Cancel keeps nothing.
    if (mTransactionOpen && !Db::Rollback()) {
        qWarning() << "SeasonConfigDialog: rollback failed";
    }
}

// Set once Build() has inserted or loaded the season, but a new season's row lasts only if
// accept() commits.
int SeasonConfigDialog::GetSeasonId() const {
    return mSeason.GetSeasonId();
}

// Returns at once without a transaction. QDialog::exec would start an event loop for a window that
// setVisible() keeps hidden, leaving the user nothing to close.
int SeasonConfigDialog::exec() {
    if (!mTransactionOpen) {
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

// Covers show() as well as exec(). Hiding is let through with or without a transaction.
void SeasonConfigDialog::setVisible(bool visible) {
    if (visible && !mTransactionOpen) {
        setResult(Rejected);
        return;
    }
    QDialog::setVisible(visible);
}

// A negative id makes a new season, which is inserted right away because teams refer to its id.
// After a failure the name, rules and teams are left unfilled.
void SeasonConfigDialog::Build(int seasonId) {
    if (seasonId < 0) {
        mSeason.SetSeasonName(tr("New Season"));
        RuleInfo rule;
        // The first name looked up is a translated text, so it can differ by language; the second
        // lookup is the fallback. No season is inserted without a rule.
        if (!RuleInfo::LoadByName(tr("RULENAME"), &rule) &&
            !RuleInfo::LoadByName(QString(), &rule)) {
            MsgBox::ShowCritical(this, tr("Please create a rule."));
            return;
        }
        mSeason.SetRuleId(rule.GetRuleId());
        if (!mSeason.Insert()) {
            MsgBox::ShowCritical(this, tr("Error when insert season info."));
            return;
        }
    } else if (!SeasonInfo::Load(seasonId, &mSeason)) {
        MsgBox::ShowCritical(this, tr("Error when load season info."));
        return;
    }
    edtSeasonName->setText(mSeason.GetSeasonName());
    LoadRules();
    LoadTeams(mSeason.GetSeasonId());
}

void SeasonConfigDialog::LoadRules() {
    cboRules->clear();
    QList<RuleInfo> rules;
    if (!RuleInfo::LoadAll(&rules)) {
        MsgBox::ShowCritical(this, tr("Error when get rule info list."));
    }
    for (const RuleInfo& rule : rules) {
        cboRules->addItem(rule.GetRuleName(), rule.GetRuleId());
    }
    // Selected by id, because the rows may have moved after the rule editor ran. If the rule is no
    // longer listed, the first entry, current since it was added, stays selected.
    const int row = cboRules->findData(mSeason.GetRuleId());
    if (row >= 0) {
        cboRules->setCurrentIndex(row);
    }
}

void SeasonConfigDialog::LoadTeams(int seasonId) {
    lstTeams->clear();
    QList<TeamInfo> teams;
    if (!TeamInfo::LoadAll(seasonId, &teams)) {
        MsgBox::ShowCritical(this, tr("Error when get team info list."));
    }
    for (const TeamInfo& team : teams) {
        auto* item = new QListWidgetItem(team.GetTeamName());
        item->setData(Qt::UserRole, team.GetTeamId());
        lstTeams->addItem(item);
    }
    // Making row 0 current runs OnTeamChanged, which fills the team fields and the player list. A
    // season without teams selects nothing, so no team is being edited.
    if (lstTeams->count() > 0) {
        lstTeams->setCurrentRow(0);
    }
}

// Called with mPlayer already null. Selecting row 0 at the end loads the first player's fields
// through OnPlayerChanged.
void SeasonConfigDialog::LoadPlayers(int teamId) {
    lstPlayers->clear();
    QList<PlayerInfo> players;
    if (!PlayerInfo::LoadAll(teamId, &players)) {
        MsgBox::ShowCritical(this, tr("Error when get player info list."));
    }
    for (const PlayerInfo& player : players) {
        // Concatenated, not formatted: a name may hold "%1".
        auto* item = new QListWidgetItem(QStringLiteral("[") + player.GetPlayerNumber() +
                                         QStringLiteral("] ") + player.GetPlayerName() +
                                         StarterMark(player.GetStartingPlayer()));
        // The text, such as "[7] Name *" for a starter with number 7, is for show; the slots
        // identify the player by this id.
        item->setData(Qt::UserRole, player.GetPlayerId());
        lstPlayers->addItem(item);
    }
    if (lstPlayers->count() > 0) {
        lstPlayers->setCurrentRow(0);
    }
}

// Copies the fields into the object without touching the database. The logo comes from mLogoPath
// because the button holds just a picture.
void SeasonConfigDialog::SaveTeam(TeamInfo* team) {
    team->SetTeamName(edtTeamName->text().trimmed());
    team->SetTeamNickname(edtTeamNickName->text());
    team->SetLeader(edtTeamLeader->text());
    team->SetCoach(edtTeamCoach->text());
    team->SetMemo(edtTeamMemo->text());
    team->SetLogoPath(mLogoPath);
}

void SeasonConfigDialog::SavePlayer(PlayerInfo* player) {
    player->SetPlayerNumber(edtPlayerNumber->text());
    player->SetPlayerName(edtPlayerName->text().trimmed());
    player->SetStartingPlayer(chkStartingPlayer->isChecked());
    player->SetMemo(edtPlayerMemo->toPlainText());
}

// Changes the picture only. The path that gets stored is mLogoPath, which the callers set
// beforehand.
void SeasonConfigDialog::SetTeamLogo(const QString& path) {
    logoButton->setIconSize(logoButton->size());
    logoButton->setIcon(path.isEmpty() ? QIcon() : QIcon(path));
}

// Needs a non-null mTeam. On false mTeam stays set and the fields keep their text, so the caller
// can hold the user on this team until the entry is corrected.
bool SeasonConfigDialog::StoreEditedTeam() {
    // A team without a name would be offered as a blank choice for a match.
    if (edtTeamName->text().trimmed().isEmpty()) {
        MsgBox::ShowWarning(this, tr("Please enter the team name."));
        edtTeamName->setFocus();
        return false;
    }
    SaveTeam(mTeam.get());
    if (!mTeam->Update()) {
        MsgBox::ShowCritical(this, tr("Error when update team info."));
        return false;
    }
    ShowStoredName(lstTeams, mTeam->GetTeamId(), mTeam->GetTeamName());
    return true;
}

// Needs a non-null mPlayer. Unlike a team, a player may be stored with a blank name.
bool SeasonConfigDialog::StoreEditedPlayer() {
    SavePlayer(mPlayer.get());
    if (!mPlayer->Update()) {
        MsgBox::ShowCritical(this, tr("Error when update player info."));
        return false;
    }
    ShowStoredName(lstPlayers, mPlayer->GetPlayerId(), mPlayer->GetPlayerName());
    return true;
}

void SeasonConfigDialog::ShowStoredName(QListWidget* list, int id, const QString& name) {
    // An item that shows the typed name shows what was stored: the name
    // without its surrounding blanks.
    QListWidgetItem* item = FindItem(list, id);
    // A typed " Tigers " is stored as "Tigers": the row's trimmed text matches, so it is replaced.
    // A row reading "[7] Name" does not match the bare name and keeps its number.
    if (item && item->text() != name && item->text().trimmed() == name) {
        item->setText(name);
    }
}

// Used when storing failed: the list has already moved to another row while mTeam is still the old
// record.
void SeasonConfigDialog::SelectEditedTeam() {
    RestoreSelection(lstTeams, mTeam->GetTeamId());
    // A click or a key selects its row only after the current row has
    // changed: put the highlight back once the view has done with the event.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The team may have been removed or switched by the time this runs, so mTeam is read
            // afresh. The queued call is dropped if the dialog is gone by then.
            if (mTeam) {
                RestoreSelection(lstTeams, mTeam->GetTeamId());
            }
        },
        Qt::QueuedConnection);
}

// Goes back in the same two steps as for a team: now for the current row, and queued for the
// highlight.
void SeasonConfigDialog::SelectEditedPlayer() {
    RestoreSelection(lstPlayers, mPlayer->GetPlayerId());
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (mPlayer) {
                RestoreSelection(lstPlayers, mPlayer->GetPlayerId());
            }
        },
        Qt::QueuedConnection);
}

void SeasonConfigDialog::RestoreSelection(QListWidget* list, int id) {
    QListWidgetItem* item = FindItem(list, id);
    if (!item) {
        return;
    }
    // Current row and highlight move together, or a removal would take the
    // record being edited rather than the row the operator sees.
    const QSignalBlocker blocker(list);
    // With the list's signals blocked this does not reach OnTeamChanged or OnPlayerChanged, which
    // would try to store the refused record again and repeat its message.
    list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(item);
}

// Clearing a field emits textChanged; mLoading keeps that from renaming the current row.
void SeasonConfigDialog::ClearTeamFields() {
    mLoading = true;
    edtTeamName->clear();
    edtTeamNickName->clear();
    edtTeamLeader->clear();
    edtTeamCoach->clear();
    edtTeamMemo->clear();
    mLoading = false;
}

void SeasonConfigDialog::ClearPlayerFields() {
    mLoading = true;
    edtPlayerNumber->clear();
    edtPlayerName->clear();
    edtPlayerMemo->clear();
    chkStartingPlayer->setChecked(false);
    mLoading = false;
}

// Adds an inserted player and makes it current. OnPlayerChanged then stores the player edited
// before and loads the new one by the id set here; if that store fails, the selection returns to
// the earlier player.
void SeasonConfigDialog::AddPlayerItem(const PlayerInfo& player) {
    auto* item = new QListWidgetItem(player.GetPlayerName());
    item->setData(Qt::UserRole, player.GetPlayerId());
    lstPlayers->addItem(item);
    lstPlayers->setCurrentItem(item);
}

// The rule editor writes at once, so it runs inside a savepoint of the season's transaction. OK
// keeps its changes, yet cancelling the season later undoes them too; Cancel goes back to the
// savepoint alone.
void SeasonConfigDialog::OnConfigRules() {
    const int index = cboRules->currentIndex();
    if (!Db::SetSavepoint()) {
        MsgBox::ShowCritical(this, tr("Error when begin rule transaction."));
        return;
    }
    RuleConfigDialog dialog(this, index);
    if (dialog.exec() == QDialog::Accepted) {
        if (!Db::ReleaseSavepoint()) {
            MsgBox::ShowCritical(this, tr("Error when keep rule info."));
        }
        // Needed only after OK: a cancelled editor leaves the rules as the combo already shows
        // them.
        LoadRules();
    } else if (!Db::RollbackToSavepoint()) {
        MsgBox::ShowCritical(this, tr("Error when undo rule info."));
    }
}

// Leaves one team and loads the next. It runs for the user's selection, for rows made current by
// code and during a removal; the index is -1 when no row is current.
void SeasonConfigDialog::OnTeamChanged(int index) {
    if (mTeam) {
        // The edited player belongs to the team being left: both are stored
        // before the switch, or the switch is undone.
        if (!StoreEditedTeam() || (mPlayer && !StoreEditedPlayer())) {
            // mTeam is still set, so the selection can go back to it. This also happens when the
            // player was refused, even though the team itself has been stored by then.
            SelectEditedTeam();
            return;
        }
        // Reset before the list is cleared below: clearing takes the current row away and runs
        // OnPlayerChanged with -1, which would store mPlayer once more.
        mPlayer.reset();
        mTeam.reset();
    }
    lstPlayers->clear();
    ClearPlayerFields();

    // Read at once: during a removal the index is only valid now.
    QListWidgetItem* item = index >= 0 ? lstTeams->item(index) : nullptr;
    if (!item) {
        ClearTeamFields();
        return;
    }
    // Loaded into a local and moved into mTeam once the fields are filled. If loading fails mTeam
    // stays null, so the blank form cannot be stored over a team.
    auto team = std::make_unique<TeamInfo>();
    if (!TeamInfo::Load(item->data(Qt::UserRole).toInt(), team.get())) {
        MsgBox::ShowCritical(this, tr("Error when load team info."));
        ClearTeamFields();
        mLogoPath.clear();
        SetTeamLogo(mLogoPath);
        return;
    }
    mLoading = true;
    edtTeamName->setText(team->GetTeamName());
    edtTeamNickName->setText(team->GetTeamNickname());
    edtTeamLeader->setText(team->GetLeader());
    edtTeamCoach->setText(team->GetCoach());
    edtTeamMemo->setText(team->GetMemo());
    // Taken over from the record so that SaveTeam writes the same path back unless a new logo is
    // chosen.
    mLogoPath = team->GetLogoPath();
    SetTeamLogo(mLogoPath);
    mLoading = false;
    mTeam = std::move(team);
    LoadPlayers(mTeam->GetTeamId());
}

// Does for players what OnTeamChanged does for teams. A player that cannot be stored keeps the
// selection; an index of -1 ends with blank fields and no edited player.
void SeasonConfigDialog::OnPlayerChanged(int index) {
    if (mPlayer) {
        if (!StoreEditedPlayer()) {
            SelectEditedPlayer();
            return;
        }
        mPlayer.reset();
    }
    QListWidgetItem* item = index >= 0 ? lstPlayers->item(index) : nullptr;
    if (!item) {
        ClearPlayerFields();
        return;
    }
    auto player = std::make_unique<PlayerInfo>();
    if (!PlayerInfo::Load(item->data(Qt::UserRole).toInt(), player.get())) {
        MsgBox::ShowCritical(this, tr("Error when load player info."));
        ClearPlayerFields();
        return;
    }
    mLoading = true;
    edtPlayerNumber->setText(player->GetPlayerNumber());
    edtPlayerName->setText(player->GetPlayerName());
    edtPlayerMemo->setPlainText(player->GetMemo());
    chkStartingPlayer->setChecked(player->GetStartingPlayer());
    mLoading = false;
    mPlayer = std::move(player);
}

// The team is inserted at once to get an id. Making it current stores the team edited before; if
// that is refused, the selection goes back while the new team stays in the list.
void SeasonConfigDialog::OnAddTeam() {
    TeamInfo team;
    team.SetSeasonId(mSeason.GetSeasonId());
    team.SetTeamName(tr("New Team"));
    if (!team.Insert()) {
        MsgBox::ShowCritical(this, tr("Error when insert team info."));
        return;
    }
    auto* item = new QListWidgetItem(team.GetTeamName());
    item->setData(Qt::UserRole, team.GetTeamId());
    lstTeams->addItem(item);
    lstTeams->setCurrentItem(item);
}

void SeasonConfigDialog::OnRemoveTeam() {
    QListWidgetItem* item = lstTeams->currentItem();
    if (!item) {
        return;
    }
    if (!MsgBox::Confirm(MsgBox::Information, this,
                         tr("All players of this team will be deleted. Are you sure to delete "
                            "it?"))) {
        return;
    }
    const int teamId = item->data(Qt::UserRole).toInt();
    // Part of the open transaction, so cancelling the dialog brings the team back.
    if (!TeamInfo::Delete(teamId)) {
        MsgBox::ShowCritical(this, tr("Error when delete team info."));
        return;
    }
    // Their rows are gone: nothing left to save.
    if (mTeam && mTeam->GetTeamId() == teamId) {
        mTeam.reset();
        mPlayer.reset();
    }
    // takeItem gives up ownership, hence the delete. If another row becomes current, OnTeamChanged
    // loads it, and with mTeam reset above it does not try to update the deleted team.
    delete lstTeams->takeItem(lstTeams->row(item));
}

void SeasonConfigDialog::OnAddPlayer() {
    // A player row needs the id of the team being edited, so without one the button does nothing.
    if (!mTeam) {
        return;
    }
    PlayerInfo player;
    player.SetTeamId(mTeam->GetTeamId());
    player.SetPlayerNumber(QStringLiteral(""));
    player.SetPlayerName(tr("Player"));
    if (!player.Insert()) {
        MsgBox::ShowCritical(this, tr("Error when insert player info."));
        return;
    }
    AddPlayerItem(player);
}

void SeasonConfigDialog::OnRemovePlayer() {
    QListWidgetItem* item = lstPlayers->currentItem();
    if (!item) {
        return;
    }
    if (!MsgBox::Confirm(MsgBox::Information, this, tr("Are you sure to delete this player?"))) {
        return;
    }
    const int playerId = item->data(Qt::UserRole).toInt();
    if (!PlayerInfo::Delete(playerId)) {
        MsgBox::ShowCritical(this, tr("Error when delete player info."));
        return;
    }
    // The edited player is forgotten before its row is taken out, or OnPlayerChanged would try to
    // update a deleted record.
    if (mPlayer && mPlayer->GetPlayerId() == playerId) {
        mPlayer.reset();
    }
    delete lstPlayers->takeItem(lstPlayers->row(item));
}

void SeasonConfigDialog::OnTeamNameChanged(const QString& name) {
    if (mLoading || !mTeam) {
        return;
    }
    // Shows the name as it is typed, blanks included. mTeam and the database get it when the team
    // is stored, and ShowStoredName then trims the row.
    if (QListWidgetItem* item = lstTeams->currentItem()) {
        item->setText(name);
    }
}

void SeasonConfigDialog::OnPlayerNameChanged(const QString& name) {
    if (mLoading || !mPlayer) {
        return;
    }
    if (QListWidgetItem* item = lstPlayers->currentItem()) {
        // From the first change on, the row shows the bare name without number or star.
        item->setText(name);
    }
}

void SeasonConfigDialog::DoLoadTeamLogo() {
    const QString path = FileDlg::GetOpenFileName(
        nullptr, QString(), QStringLiteral("."), QStringLiteral("Image File (*.png *.jpg *.jpeg)"));
    // A cancelled file dialog keeps the logo and the path that will be saved.
    if (path.isEmpty()) {
        return;
    }
    // Reaches the database when the team is next stored, through SaveTeam.
    mLogoPath = path;
    SetTeamLogo(mLogoPath);
}

void SeasonConfigDialog::OnStartingPlayerClicked() {
    if (!mPlayer) {
        return;
    }
    const bool starter = chkStartingPlayer->isChecked();
    // Changed in memory here; the database follows when the player is stored, and SavePlayer then
    // reads the box again.
    mPlayer->SetStartingPlayer(starter);
    if (QListWidgetItem* item = lstPlayers->currentItem()) {
        item->setText(mPlayer->GetPlayerName() + StarterMark(starter));
    }
}

void SeasonConfigDialog::DoCustomContextMenuRequested(const QPoint& pPoint) {
    Q_UNUSED(pPoint);
    // The import does not depend on the row under the pointer, so the point goes unused and the
    // menu opens at the cursor.
    mPlayerMenu->popup(QCursor::pos());
}

namespace {
// One strict reading: any malformed sequence, replacement or private-use
// character means the file is not in this encoding.
bool DecodeStrict(const QByteArray& data, const char* encoding, QString* text) {
    // Which encodings are supported depends on the Qt build. One without a decoder counts as not
    // matching, so the caller goes on to the next.
    QStringDecoder decoder(encoding);
    if (!decoder.isValid()) {
        qDebug() << "SeasonConfigDialog: no decoder for" << encoding;
        return false;
    }
    // Stored in a QString because decode() converts only when its result is used; hasError() would
    // otherwise be asked too early.
    QString decoded = decoder.decode(data);
    if (decoder.hasError()) {
        return false;
    }
    for (const QChar ch : std::as_const(decoded)) {
        // These are UTF-16 units. Surrogate halves, U+D800 to U+DFFF, lie just below the
        // private-use range, so characters beyond the basic plane pass.
        const char16_t u = ch.unicode();
        // Legacy decoders map unassigned codes into the private-use area.
        if (u == 0xFFFD || (u >= 0xE000 && u <= 0xF8FF)) {
            return false;
        }
    }
    *text = decoded;
    return true;
}

// Catches binary data that decodes without an error: a zero byte is valid UTF-8 but gives U+0000.
bool HasControlCharacters(const QString& text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\t' || u == '\n' || u == '\r') {
            continue;
        }
        // U+0080 to U+009F are control characters as well, while U+00A0, the no-break space, is
        // accepted.
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) {
            return true;
        }
    }
    return false;
}
} // namespace

// Decodes the file's bytes and gives one trimmed name per line that is not blank, duplicates
// included. After false pNames is empty; empty data gives true with no names.
bool SeasonConfigDialog::ReadPlayerNames(const QByteArray& data, int language,
                                         QStringList* pNames) {
    pNames->clear();
    // Files written on Chinese systems come in their legacy encodings; the
    // language only decides which of the two is tried first.
    QList<const char*> encodings{"UTF-8", "GB18030", "Big5"};
    if (language == AppContext::TraditionalChinese) {
        encodings = {"UTF-8", "Big5", "GB18030"};
    }
    QString text;
    bool decoded = false;
    // The first encoding that fits wins. UTF-8 leads because text in the other two seldom forms
    // valid UTF-8, while UTF-8 bytes can pass as one of them and come out as wrong characters.
    for (const char* encoding : std::as_const(encodings)) {
        if (DecodeStrict(data, encoding, &text)) {
            decoded = true;
            break;
        }
    }
    if (!decoded) {
        return false;
    }
    // A byte order mark is not white space, so trimmed() would leave it on the first name.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    // This refuses the file outright; the remaining encodings are not tried.
    if (HasControlCharacters(text)) {
        return false;
    }
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines) {
        const QString name = line.trimmed();
        if (!name.isEmpty()) {
            pNames->append(name);
        }
    }
    return true;
}

// Adds a player to the edited team for each name in a chosen text file. Size and content are
// checked before the first insert, so a refused file changes nothing.
void SeasonConfigDialog::DoExportPlayer() {
    const QString fileName =
        FileDlg::GetOpenFileName(this, MsgBox::Title(), QString(), tr("Text Files (*.txt)"));
    if (fileName.isEmpty()) {
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox::ShowInformation(this, tr("Import players failed."));
        return;
    }
    // One byte more than allowed is asked for: getting 1048577 bytes means the file is over the
    // limit, without reading a huge file whole.
    const QByteArray data = file.read(kMaxImportBytes + 1);
    // No data alone is no failure: with a team being edited, an empty file goes on and ends with
    // zero players imported.
    const bool readFailed = data.isEmpty() && file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed || data.size() > kMaxImportBytes) {
        qDebug() << "SeasonConfigDialog: player file unreadable or too big:" << fileName;
        MsgBox::ShowInformation(this, tr("Import players failed."));
        return;
    }
    // As before: with no team being edited the import adds and says nothing.
    if (!mTeam) {
        return;
    }

    const AppContext* app = AppContext::Instance();
    QStringList names;
    if (!ReadPlayerNames(data, app ? app->GetLanguage() : int(AppContext::English), &names)) {
        MsgBox::ShowWarning(this, tr("This file is not a list of names in UTF-8, GB18030 or Big5. "
                                     "No player was imported."));
        return;
    }
    // 620 names give 120 dropped and the first 500 kept. With 30 names the difference is negative
    // and qMax makes it 0.
    const int dropped = qMax(0, int(names.size()) - kMaxImportPlayers);
    names = names.mid(0, kMaxImportPlayers);
    int imported = 0;
    for (const QString& name : std::as_const(names)) {
        // AddPlayerItem runs OnPlayerChanged, which may show a box and let other events in, so the
        // team is checked again for each name.
        if (!mTeam) {
            break;
        }
        PlayerInfo player;
        player.SetTeamId(mTeam->GetTeamId());
        player.SetPlayerNumber(QStringLiteral(""));
        player.SetPlayerName(name);
        // Stops at the first failure without a summary. Players added before it stay in the list
        // and in the transaction.
        if (!player.Insert()) {
            MsgBox::ShowCritical(this, tr("Error when insert player info."));
            return;
        }
        AddPlayerItem(player);
        ++imported;
    }
    QString summary = tr("Players imported: %1.").arg(imported);
    if (dropped > 0) {
        summary += QLatin1Char('\n') + tr("Not imported, over the limit of %1 players: %2.")
                                           .arg(kMaxImportPlayers)
                                           .arg(dropped);
    }
    MsgBox::ShowInformation(this, summary);
}

// Stores the season, then the edited team and player, and commits last. A failure on the way
// leaves the dialog open, so the user can correct the entry, try again or cancel.
void SeasonConfigDialog::accept() {
    const QString seasonName = edtSeasonName->text().trimmed();
    // An unstored season fails below, as it should: only Cancel closes it.
    if (seasonName.isEmpty() && mSeason.GetSeasonId() >= 0) {
        MsgBox::ShowWarning(this, tr("Please enter the season name."));
        edtSeasonName->setFocus();
        return;
    }
    mSeason.SetSeasonName(seasonName);
    // Rule id 0 is stored when there is no rule to choose from.
    mSeason.SetRuleId(cboRules->count() > 0 ? cboRules->currentData().toInt() : 0);
    if (!mSeason.Update()) {
        MsgBox::ShowCritical(this, tr("Error when update season info."));
        return;
    }
    // The edited records stay edited until the commit has succeeded, so a
    // failed commit leaves the dialog as it was and OK can be tried again.
    if (mTeam && !StoreEditedTeam()) {
        return;
    }
    if (mPlayer && !StoreEditedPlayer()) {
        return;
    }
    if (!mTransactionOpen || !Db::Commit()) {
        MsgBox::ShowCritical(this, tr("Error when commit season info."));
        return;
    }
    // Keeps the destructor from rolling back. The records are dropped next, so a later row change
    // cannot store them outside the transaction.
    mTransactionOpen = false;
    mPlayer.reset();
    mTeam.reset();
    QDialog::accept();
}

// Undoes what was written since construction, including added teams and imported players. The
// dialog closes even if the rollback fails; the flag then stays set and the destructor tries
// again.
void SeasonConfigDialog::reject() {
    if (mTransactionOpen) {
        if (Db::Rollback()) {
            mTransactionOpen = false;
        } else {
            MsgBox::ShowCritical(this, tr("Error when rollback season info."));
        }
    }
    QDialog::reject();
}
