/*
 * Turns the documents of an external score system into stored seasons, teams, players and log
 * events. A communicator delivers them by signal: the first set-up document leads to OpenMatch,
 * which finds or creates the match, and later command documents go through DoProcessCommand. There
 * the player tables become substitutions, and the displayed values are compared with the match's
 * totals, so that just the difference is appended to or removed from the event log. Log changes
 * made through Append and RemoveAt share the writeFailed flag, which stops further ones after a
 * failure until the next document. Command documents are ignored until a match with both teams is
 * open.
 */
#include "scorelink/vantor/vantorcontroller.h"

#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "core/db.h"
#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/msgbox.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/ruleinfo.h"
#include "core/seasoninfo.h"
#include "core/settings.h"
#include "core/teaminfo.h"
#include "core/version.h"
#include "scorelink/vantor/scoreboardcontroller.h"
#include "scorelink/vantor/scoreboardcontrollercommand.h"
#include "scorelink/vantor/scoreboardcontrollerdisplay.h"
#include "scorelink/vantor/scoreboardcontrollertable.h"

#include <QDate>
#include <QDebug>
#include <algorithm>
#include <cstdlib>

namespace {
// Any table with another name is taken as the second team's, both in the set-up document and in
// command documents.
const QString kTeam1Table = QStringLiteral("TeamAPlayerTable");

// The fields of one table row that the rules read, or false for a row too
// short to hold them.
bool ReadRow(const QString& pValue, PlayerInfo* pOut) {
    const QStringList fields = pValue.split(QLatin1Char(','));
    if (fields.size() < 8) {
        return false;
    }
    pOut->SetPlayerNumber(fields.at(1));
    pOut->SetPlayerName(fields.at(3));
    pOut->SetStartingPlayer(fields.at(7) == QLatin1String("*"));
    return true;
}

// Accepts decimal text within pLow to pHigh, both ends included. Empty text, trailing letters or a
// value too big for an int make toInt fail. On false *pOut keeps its old value, so callers must
// skip the value and not use the number.
bool ReadNumber(const QString& pText, int pLow, int pHigh, int* pOut) {
    bool ok = false;
    const int value = pText.toInt(&ok, 10);
    if (!ok || value < pLow || value > pHigh) {
        return false;
    }
    *pOut = value;
    return true;
}

// The position of the last team of that name, -1 when there is none.
int LastTeamNamed(const QList<TeamInfo>& pTeams, const QString& pName) {
    int found = -1;
    // There is no early exit, so with duplicate names the later entry replaces the earlier one.
    // OpenMatch and SyncTeam both look teams up here and therefore have to agree on the same row;
    // otherwise a match could be reopened for one team while the players go to the other.
    for (int i = 0; i < pTeams.size(); ++i) {
        if (pTeams.at(i).GetTeamName() == pName) {
            found = i;
        }
    }
    return found;
}
} // namespace

// The base class receives the managers and lists; this constructor adds the signal wiring and the
// communicator. The timer manager may be null, in which case no clock updates reach gameTime.
VantorController::VantorController(CptTimerManager* pCptTimerManager,
                                   ShtTimerManager* pShtTimerManager, MatchInfo* pMatchInfo,
                                   PlayerStatsInfoList* pTeam1PlayerStatsList,
                                   PlayerStatsInfoList* pTeam2PlayerStatsList,
                                   EventInfoList* pEventInfoList, quint16 pPort)
    : ScoreLinkController(pCptTimerManager, pShtTimerManager, pMatchInfo, pTeam1PlayerStatsList,
                          pTeam2PlayerStatsList, pEventInfoList) {
    if (cptTimerManager) {
        connect(cptTimerManager, &CptTimerManager::OnTimeChanged, this,
                &VantorController::DoCptTimerTimeChanged);
    }
    QString host;
    Settings::GetVantorIp(host);
    communicator =
        new VantorCommunicator(host, QStringLiteral("QUORRAL"), Version::Text(), 0, pPort);
    connect(communicator, &VantorCommunicator::OnConnectionStateChanged, this,
            &VantorController::DoConnectionStateChanged);
    connect(communicator, &VantorCommunicator::OnOpenMatch, this, &VantorController::DoOpenMatch);
    connect(communicator, &VantorCommunicator::OnCloseMatch, this, &VantorController::DoCloseMatch);
    connect(communicator, &VantorCommunicator::OnOpenScoreboard, this,
            &VantorController::DoOpenScoreboard);
    connect(communicator, &VantorCommunicator::OnProcessCommand, this,
            &VantorController::DoProcessCommand);
    // Every document is stored in a transaction of its own. While another
    // one is open (the season editor's, or an action waiting on a message
    // box) the documents wait, in order, until it has ended.
    communicator->SetDeliveryGate([] { return !Db::InTransaction(); });
}

// The controller owns the communicator that its constructor created and deletes it here.
VantorController::~VantorController() {
    delete communicator;
    communicator = nullptr;
}

bool VantorController::IsExternalTimer() {
    return true;
}

// The clock value is just remembered. Append stamps it on the events it logs, so an event carries
// the last time the timer reported before the document was processed.
void VantorController::DoCptTimerTimeChanged(CptTimerStatus pStatus, long pTime,
                                             CptTimerCountDirection pCountDirection) {
    gameTime = pTime;
}

void VantorController::DoConnectionStateChanged(bool pConnected) {
    ScoreLinkController::DoConnectionStateChanged(pConnected);
}

void VantorController::DoOpenMatch(QString pMatchType) {
    // The match type carries nothing the program acts on.
}

// Switches both clocks off but leaves the stored match and its log untouched. Either manager may
// be null.
void VantorController::DoCloseMatch() {
    if (shtTimerManager) {
        shtTimerManager->SetMode(TimerModeOff);
    }
    if (cptTimerManager) {
        cptTimerManager->SetMode(TimerModeOff);
    }
}

// ---- Set-up document -------------------------------------------------------

void VantorController::DoOpenScoreboard(QDomDocument pDocument) {
    if (scoreboardOpened) {
        // Only the first set-up document of this link creates a match.
        return;
    }
    const QDomElement root = pDocument.documentElement();
    QString seasonName;
    QString team1Name;
    QString team2Name;
    for (QDomElement e = root.firstChildElement(QStringLiteral("info")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("info"))) {
        const QString name = e.attribute(QStringLiteral("name"));
        const QString value = e.attribute(QStringLiteral("value"));
        if (name == QLatin1String("CPT:Name")) {
            seasonName = value;
        } else if (name == QLatin1String("TeamA:Name")) {
            team1Name = value;
        } else if (name == QLatin1String("TeamB:Name")) {
            team2Name = value;
        }
    }
    for (QDomElement table = root.firstChildElement(QStringLiteral("table")); !table.isNull();
         table = table.nextSiblingElement(QStringLiteral("table"))) {
        // A reference, so the rows land directly in the member list of that side, and several
        // tables for one side add up in the same list.
        QList<PlayerInfo>& list =
            table.attribute(QStringLiteral("name")) == kTeam1Table ? team1Players : team2Players;
        for (QDomElement item = table.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            // The limit counts the whole list of the side. The break leaves this table only; the
            // next table is still read.
            if (list.size() >= MaxPlayersPerTable) {
                qDebug() << "VantorController: too many players in a table, rest dropped";
                break;
            }
            PlayerInfo player;
            player.SetPlayerNumber(item.attribute(QStringLiteral("number")));
            player.SetPlayerName(item.attribute(QStringLiteral("name")));
            const QString info = item.attribute(QStringLiteral("info"));
            // The info attribute has two uses: exactly "*" marks a starting player, while any
            // other text is kept as the player's memo. The memo is set to an empty string rather
            // than left null.
            if (info == QLatin1String("*")) {
                player.SetStartingPlayer(true);
                player.SetMemo(QStringLiteral(""));
            } else {
                player.SetStartingPlayer(false);
                player.SetMemo(info.isNull() ? QStringLiteral("") : info);
            }
            list.append(player);
        }
    }
    // The rules of the set-up document carry nothing the program stores.
    scoreboardOpened = true;
    OpenMatch(seasonName, team1Name, team2Name, team1Players, team2Players);
}

// Finds or creates season, teams and match inside one write scope and announces the match at the
// end. Each early return leaves the scope without reaching Commit and emits no signal. The order
// matters: teams need the season's id, and the match needs both team ids.
bool VantorController::OpenMatch(const QString& pSeasonName, const QString& pTeam1Name,
                                 const QString& pTeam2Name, const QList<PlayerInfo>& pTeam1Players,
                                 const QList<PlayerInfo>& pTeam2Players) {
    // Two absent names are equal as well, so a document without team names opens nothing.
    if (pTeam1Name == pTeam2Name) {
        // Both sides would become one stored team.
        qDebug() << "VantorController: both teams are named" << pTeam1Name << ", no match opened";
        return false;
    }
    int matchId = -1;
    {
        DbWriteScope scope;
        QList<SeasonInfo> seasons;
        if (!SeasonInfo::LoadAll(&seasons)) {
            return false;
        }
        SeasonInfo season;
        bool found = false;
        // Seasons are matched by exact name, and the first hit is taken, unlike teams, where the
        // last one counts.
        for (const SeasonInfo& s : seasons) {
            if (s.GetSeasonName() == pSeasonName) {
                season = s;
                found = true;
                break;
            }
        }
        // The first preset where it exists, else what the season plays
        // under, else the lowest stored rule.
        RuleInfo rule;
        // Stays -1 until a rule has been found, since a season is not stored without one.
        int ruleId = -1;
        if (RuleInfo::Load(1, &rule)) {
            ruleId = 1;
        } else if (found && RuleInfo::Load(season.GetRuleId(), &rule)) {
            ruleId = season.GetRuleId();
        } else {
            QList<RuleInfo> rules;
            if (RuleInfo::LoadAll(&rules) && !rules.isEmpty()) {
                ruleId = rules.first().GetRuleId();
            }
        }
        if (ruleId < 0) {
            qDebug() << "VantorController: no rule stored, no match opened";
            return false;
        }
        // This applies to an existing season too: if it was under rule 3 and rule 1 is stored, the
        // Update below moves it to rule 1.
        season.SetRuleId(ruleId);
        if (!found) {
            season.SetSeasonName(pSeasonName.isNull() ? QStringLiteral("") : pSeasonName);
            if (!season.Insert()) {
                return false;
            }
        } else if (!season.Update()) {
            return false;
        }
        // The score system sends its set-up again after a restart of this
        // program: the match of these teams on this day is the one it
        // plays, with everything recorded so far. Its players' starting
        // flags are then the link's record of who is on court, and stay.
        const QDate today = QDate::currentDate();
        // Teams and matches are loaded before SyncTeam runs, because SyncTeam inserts unknown
        // teams. A name unknown at this point gives -1 below, so no stored match can be taken for
        // this one.
        QList<TeamInfo> teams;
        QList<MatchInfo> stored;
        if (!TeamInfo::LoadAll(season.GetSeasonId(), &teams) ||
            !MatchInfo::LoadAll(season.GetSeasonId(), &stored)) {
            return false;
        }
        const int at1 = LastTeamNamed(teams, pTeam1Name);
        const int at2 = LastTeamNamed(teams, pTeam2Name);
        for (const MatchInfo& m : stored) {
            // The sides must agree too: a match stored today as A against B is not reopened for B
            // against A, which becomes a match of its own.
            if (at1 >= 0 && at2 >= 0 && m.GetTeam1Id() == teams.at(at1).GetTeamId() &&
                m.GetTeam2Id() == teams.at(at2).GetTeamId() && m.GetDate() == today) {
                matchId = m.GetMatchId(); // the newest of them wins
            }
        }
        // Decides two things: whether SyncTeam leaves the starting flags of stored players alone,
        // and whether a new match row is inserted.
        const bool reopen = matchId >= 0;
        const int team1Id = SyncTeam(season.GetSeasonId(), pTeam1Name, pTeam1Players, reopen);
        if (team1Id < 0) {
            return false;
        }
        const int team2Id = SyncTeam(season.GetSeasonId(), pTeam2Name, pTeam2Players, reopen);
        if (team2Id < 0) {
            return false;
        }
        if (!reopen) {
            MatchInfo match;
            match.SetSeasonId(season.GetSeasonId());
            match.SetTeam1Id(team1Id);
            match.SetTeam1Name(pTeam1Name);
            match.SetTeam2Id(team2Id);
            match.SetTeam2Name(pTeam2Name);
            match.SetDate(today);
            if (!match.Insert()) {
                return false;
            }
            matchId = match.GetMatchId();
        }
        if (!scope.Commit()) {
            return false;
        }
    }
    // Sent after the block has closed the write scope, so receivers do not run inside this
    // transaction and can load the match by its id as committed data.
    emit OnOpenMatch(matchId, false, false);
    return true;
}

// Brings a team and its players in line with the set-up document and returns the team's id, or -1
// on the first failed load or write. Players are matched by shirt number within the team. Stored
// players whom the document does not list are neither changed nor deleted.
int VantorController::SyncTeam(int pSeasonId, const QString& pTeamName,
                               const QList<PlayerInfo>& pPlayers, bool pKeepStartingFlags) {
    QList<TeamInfo> teams;
    if (!TeamInfo::LoadAll(pSeasonId, &teams)) {
        return -1;
    }
    TeamInfo team;
    const int index = LastTeamNamed(teams, pTeamName);
    const bool found = index >= 0;
    if (found) {
        team = teams.at(index);
    } else {
        team.SetSeasonId(pSeasonId);
        // A null name is turned into an empty one before it is stored.
        team.SetTeamName(pTeamName.isNull() ? QStringLiteral("") : pTeamName);
        if (!team.Insert()) {
            return -1;
        }
    }
    const int teamId = team.GetTeamId();
    QList<PlayerInfo> stored;
    if (!PlayerInfo::LoadAll(teamId, &stored)) {
        return -1;
    }
    for (const PlayerInfo& incoming : pPlayers) {
        int index = -1;
        // Numbers are compared as text, so "07" and "7" are two different players. With duplicates
        // the first stored one is used.
        for (int i = 0; i < stored.size(); ++i) {
            if (stored.at(i).GetPlayerNumber() == incoming.GetPlayerNumber()) {
                index = i;
                break;
            }
        }
        if (index >= 0) {
            // A reference into the stored list, so fields that are not set here, such as the memo,
            // go back to the database with the values they had.
            PlayerInfo& player = stored[index];
            if (player.GetPlayerName() != incoming.GetPlayerName()) {
                player.SetPlayerName(incoming.GetPlayerName());
            }
            // When a match is reopened, the flags reflect the substitutions made so far.
            // Overwriting them with the set-up's line-up would make the next table document look
            // like a series of new substitutions.
            if (!pKeepStartingFlags) {
                player.SetStartingPlayer(incoming.GetStartingPlayer());
            }
            if (!player.Update()) {
                return -1;
            }
        } else {
            // The copy carries over number, name, starting flag and memo from the document. A new
            // player gets the document's flag even when flags of stored players are kept.
            PlayerInfo player = incoming;
            player.SetTeamId(teamId);
            if (!player.Insert()) {
                return -1;
            }
        }
    }
    return teamId;
}

// ---- Command documents -----------------------------------------------------

bool VantorController::IsMatchOpen() const {
    return matchInfo && eventInfoList && team1PlayerStatsList && team2PlayerStatsList &&
           matchInfo->GetMatchId() >= 0 && matchInfo->GetTeam1Id() >= 0 &&
           matchInfo->GetTeam2Id() >= 0;
}

// Handles one command document: parse, apply tables and displays within one write scope, then
// report at most one failure. Only the first scoreboard element below the root is used.
void VantorController::DoProcessCommand(QDomDocument pDocument) {
    if (!IsMatchOpen()) {
        // Events of no match would land in front of the next match's log.
        return;
    }
    const QDomElement element =
        pDocument.documentElement().firstChildElement(QStringLiteral("scoreboard"));
    if (element.isNull()) {
        return;
    }
    ScoreboardController scoreboard;
    scoreboard.Parse(element);
    // Cleared for each document, so that a failure in one does not block the next.
    writeFailed = false;
    {
        // One commit for the whole document, however many events it gives.
        DbWriteScope scope;
        // Tables go first, so the substitutions of a document stand in the log before its scores,
        // fouls and timeouts.
        ProcessTables(scoreboard);
        ProcessDisplays(scoreboard);
        // Commit is evaluated first and therefore also runs after a failed write. The second test
        // merely keeps the more specific text of that earlier failure from being replaced.
        if (!scope.Commit() && !writeFailed) {
            // Nothing of this document reached the disk: say so.
            writeFailed = true;
            failureText = tr("Error when insert event info.");
        }
    }
    if (writeFailed) {
        ReportFailure();
    }
}

void VantorController::ReportFailure() {
    // The box is shown after the transaction ended; documents that arrive
    // while it is open get no box of their own.
    if (showingFailure) {
        return;
    }
    // The message box runs its own event loop, so further documents can be processed, and fail,
    // before ShowCritical returns. The flag keeps those nested calls from stacking up boxes.
    showingFailure = true;
    MsgBox::ShowCritical(nullptr, failureText);
    showingFailure = false;
}

// Logs one event at the last known clock time. A pPeriod of 0 or less means the match's current
// period; FollowTeamScore passes a real one to correct an earlier period. A team or player id of
// -1 is passed for events that belong to none. After a failure it does nothing and returns false,
// so loops may call it without checking each result.
bool VantorController::Append(int pTeamId, int pPlayerId, int pEventType, int pEventResult,
                              int pShotCourt, int pPeriod) {
    if (writeFailed) {
        return false;
    }
    const int period = pPeriod > 0 ? pPeriod : matchInfo->GetPeriod();
    const EventInfo stored =
        eventInfoList->AppendEvent(matchInfo->GetMatchId(), period, int(gameTime), pTeamId,
                                   pPlayerId, pEventType, pEventResult, pShotCourt, 0, 0);
    // A negative id is how AppendEvent's result shows that the event was not stored. The failure
    // is latched here for the rest of the document.
    if (stored.GetEventId() < 0) {
        writeFailed = true;
        failureText = tr("Error when insert event info.");
        return false;
    }
    return true;
}

// Counterpart of Append for removals, with the same latch: after a failed write nothing more is
// removed in this document.
bool VantorController::RemoveAt(int pIndex) {
    if (writeFailed) {
        return false;
    }
    if (!eventInfoList->RemoveEvent(pIndex)) {
        writeFailed = true;
        failureText = tr("Error when remove event info.");
        return false;
    }
    return true;
}

// Searches from the newest event back and removes the first one that agrees in type, result and
// team. False means either that there was no such event or that removing it failed; callers stop
// in both cases.
bool VantorController::RemoveLastEvent(int pEventType, int pEventResult, int pTeamId) {
    // The first event of the log is never removed.
    for (int i = eventInfoList->Count() - 1; i >= 1; --i) {
        const EventInfo& event = eventInfoList->At(i);
        if (event.GetEventType() == pEventType && event.GetEventResult() == pEventResult &&
            event.GetTeamId() == pTeamId) {
            return RemoveAt(i);
        }
    }
    return false;
}

// Raised counts are logged as defensive fouls, but offensive and technical ones of the player are
// accepted here too, so whichever of the three is newest is taken back.
bool VantorController::RemoveLastPlayerFoul(int pTeamId, int pPlayerId) {
    for (int i = eventInfoList->Count() - 1; i >= 1; --i) {
        const EventInfo& event = eventInfoList->At(i);
        const int type = event.GetEventType();
        if ((type == EventInfo::DefensiveFoul || type == EventInfo::OffensiveFoul ||
             type == EventInfo::TechnicalFoul) &&
            event.GetTeamId() == pTeamId && event.GetPlayerId() == pPlayerId) {
            return RemoveAt(i);
        }
    }
    return false;
}

// Compares each table with the stored players and turns changes of the on-court flag into
// substitutions. Rows whose flag equals the stored one cause no write and no event, so a table
// that is sent again unchanged adds nothing to the log.
void VantorController::ProcessTables(const ScoreboardController& pScoreboard) {
    for (const ScoreboardControllerTable* table : pScoreboard.GetTables()) {
        if (writeFailed) {
            return;
        }
        const bool isTeam1 = table->GetName() == kTeam1Table;
        const int teamId = isTeam1 ? matchInfo->GetTeam1Id() : matchInfo->GetTeam2Id();
        QList<PlayerInfo> rows;
        for (const ScoreboardControllerCommand* command : table->GetCommands()) {
            // Commands of other types and rows too short to read are passed over and do not count
            // towards the limit.
            if (command->GetType() != int(ScoreboardCommandType::AddTableData)) {
                continue;
            }
            PlayerInfo row;
            if (!ReadRow(command->GetValue(), &row)) {
                continue;
            }
            if (rows.size() >= MaxPlayersPerTable) {
                break;
            }
            rows.append(row);
        }
        (isTeam1 ? team1Players : team2Players) = rows;

        QList<PlayerInfo> stored;
        if (!PlayerInfo::LoadAll(teamId, &stored)) {
            return;
        }
        QList<PlayerInfo> comingOn;
        QList<PlayerInfo> goingOff;
        for (const PlayerInfo& row : rows) {
            for (PlayerInfo& player : stored) {
                // Needs the same number and a different flag. A row for a number that is not
                // stored matches nobody; players are not created here.
                if (player.GetPlayerNumber() != row.GetPlayerNumber() ||
                    player.GetStartingPlayer() == row.GetStartingPlayer()) {
                    continue;
                }
                // The whole stored player is written back, with name and flag taken from the row.
                player.SetTeamId(teamId);
                player.SetPlayerName(row.GetPlayerName());
                player.SetStartingPlayer(row.GetStartingPlayer());
                // The memo is the operator's; the scoreboard knows none.
                if (!player.Update()) {
                    qDebug() << "VantorController: player row not updated";
                }
                (row.GetStartingPlayer() ? comingOn : goingOff).append(player);
                break;
            }
        }
        // Pairs the lists by position, each Out ahead of its In. With two coming on and one going
        // off the log gets Out, In, In. With one on and two off it gets Out, In, and the second
        // player leaving has just the flag changed.
        for (int i = 0; i < comingOn.size(); ++i) {
            if (i < goingOff.size() && goingOff.at(i).GetPlayerId() > 0) {
                if (!Append(teamId, goingOff.at(i).GetPlayerId(), EventInfo::Substitution,
                            EventInfo::Out)) {
                    return;
                }
            }
            if (!Append(teamId, comingOn.at(i).GetPlayerId(), EventInfo::Substitution,
                        EventInfo::In)) {
                return;
            }
        }
    }
}

// Resolves a name such as "TeamA:Player3:Score" to a player's statistics. The 3 is a position and
// not a shirt number: it counts through the side's table in this document, on-court rows first and
// then the bench. False means the value must be skipped; *pStop is set as well when the player
// found has no valid id, which ends the reading of values for this document.
bool VantorController::FindPlayer(const ScoreboardController& pScoreboard, const QString& pName,
                                  bool pTeam1, PlayerStatsInfo* pOut, bool* pStop) const {
    // The table of the player's own side gives the shirt numbers; another
    // side's table would name another team's player.
    const ScoreboardControllerTable* table = nullptr;
    for (const ScoreboardControllerTable* t : pScoreboard.GetTables()) {
        if ((t->GetName() == kTeam1Table) == pTeam1) {
            table = t;
            break;
        }
    }
    if (!table) {
        return false;
    }
    int n = 0;
    // The part between the colons is "Player3", and mid(6) drops the word "Player", leaving "3".
    // Positions start at 1.
    if (!ReadNumber(pName.section(QLatin1Char(':'), 1, 1).mid(6), 1, MaxPlayersPerTable, &n)) {
        return false;
    }
    QStringList onCourt;
    QStringList bench;
    for (const ScoreboardControllerCommand* command : table->GetCommands()) {
        PlayerInfo row;
        if (!ReadRow(command->GetValue(), &row)) {
            continue;
        }
        (row.GetStartingPlayer() ? onCourt : bench).append(row.GetPlayerNumber());
    }
    // With rows 4, 5* and 7* in the table, the order is 5, 7, 4, so position 3 is shirt number 4.
    // Both groups keep the order of the table.
    const QStringList numbers = onCourt + bench;
    if (numbers.size() < n) {
        return false;
    }
    PlayerStatsInfoList* list = pTeam1 ? team1PlayerStatsList : team2PlayerStatsList;
    if (!list->FindByNumber(numbers.at(n - 1), pOut)) {
        return false;
    }
    if (pOut->GetPlayerId() < 1) {
        *pStop = true;
        return false;
    }
    return true;
}

// Applies the values of the "DispScore" displays. Values are totals, so each is compared with what
// the log already gives, and the difference decides how many events to add or remove. A value that
// is unreadable, out of range or over the cap is skipped without touching the others.
void VantorController::ProcessDisplays(const ScoreboardController& pScoreboard) {
    // What the score system says each team has: its value in this document,
    // else what the team had before. The team's manual scores follow it at
    // the end of the document and before a change of period, so that the
    // order of the values inside the document does not matter.
    int targets[2] = {matchInfo->GetTeam1Score(), matchInfo->GetTeam2Score()};
    bool stop = false;
    for (const ScoreboardControllerDisplay* display : pScoreboard.GetDisplays()) {
        if (display->GetName() != QLatin1String("DispScore") || stop) {
            continue;
        }
        for (const ScoreboardControllerCommand* command : display->GetCommands()) {
            if (writeFailed || stop) {
                break;
            }
            if (command->GetType() != int(ScoreboardCommandType::SetValue)) {
                continue;
            }
            const QString name = command->GetName();
            const QString value = command->GetValue();
            const bool isTeamA = name.startsWith(QLatin1String("TeamA:"));
            const bool isTeamB = name.startsWith(QLatin1String("TeamB:"));
            const int teamId = isTeamA ? matchInfo->GetTeam1Id() : matchInfo->GetTeam2Id();
            int v = 0;
            if (name == QLatin1String("TeamA:Score") || name == QLatin1String("TeamB:Score")) {
                // The cap is checked before the target changes, so a rejected jump leaves the team
                // at its previous target.
                if (!ReadNumber(value, 0, MaxTeamScore, &v) ||
                    !WithinCap(EventsFor(v - TeamScore(isTeamA)), name, value)) {
                    continue;
                }
                // Only noted here. Applying it at once would log manual points that a player's
                // value later in the same document also accounts for.
                targets[isTeamA ? 0 : 1] = v;
            } else if (name == QLatin1String("TeamA:Timeout") ||
                       name == QLatin1String("TeamB:Timeout")) {
                if (!ReadNumber(value, 0, MaxTimeouts, &v)) {
                    continue;
                }
                const int timeouts =
                    isTeamA ? matchInfo->GetTeam1FullTimeout() : matchInfo->GetTeam2FullTimeout();
                // With 2 timeouts logged, a value of 3 gives d = 1 and appends one, while a value
                // of 1 gives d = -1 and removes the newest. At most one of the two loops runs.
                const int d = v - timeouts;
                if (!WithinCap(std::abs(d), name, value)) {
                    continue;
                }
                for (int i = 0; i < d; ++i) {
                    Append(teamId, -1, EventInfo::Timeout, EventInfo::Full);
                }
                for (int i = 0; i < -d; ++i) {
                    if (!RemoveLastEvent(EventInfo::Timeout, EventInfo::Full, teamId)) {
                        break;
                    }
                }
            } else if ((isTeamA || isTeamB) && name.mid(6).startsWith(QLatin1String("Player")) &&
                       (name.endsWith(QLatin1String(":Score")) ||
                        name.endsWith(QLatin1String(":Foul")))) {
                const bool isScore = name.endsWith(QLatin1String(":Score"));
                PlayerStatsInfo stats;
                // The statistics hold the player's totals so far and are the base for the
                // differences below.
                if (!FindPlayer(pScoreboard, name, isTeamA, &stats, &stop)) {
                    continue;
                }
                if (isScore) {
                    if (!ReadNumber(value, 0, MaxPlayerPoints, &v)) {
                        continue;
                    }
                    // From 8 points to 11 gives d = 3, which ApplyPlayerScore logs as one
                    // three-pointer. A lower value gives a negative d and cancels points.
                    const int d = v - stats.GetPoints();
                    if (WithinCap(EventsFor(d), name, value)) {
                        ApplyPlayerScore(teamId, stats.GetPlayerId(), isTeamA, d);
                    }
                } else {
                    if (!ReadNumber(value, 0, MaxFouls, &v)) {
                        continue;
                    }
                    const int d = v - stats.GetFouls();
                    if (!WithinCap(std::abs(d), name, value)) {
                        continue;
                    }
                    for (int i = 0; i < d; ++i) {
                        Append(teamId, stats.GetPlayerId(), EventInfo::DefensiveFoul,
                               EventInfo::None);
                    }
                    // A lowered count takes back this player's own newest fouls.
                    for (int i = 0; i < -d; ++i) {
                        if (!RemoveLastPlayerFoul(teamId, stats.GetPlayerId())) {
                            break;
                        }
                    }
                }
            } else if (name == QLatin1String("CPT:PeriodIndex")) {
                // Two successive values share a period, hence the upper limit of twice MaxPeriod.
                if (!ReadNumber(value, 1, 2 * MatchInfo::MaxPeriod, &v)) {
                    continue;
                }
                // The same formula as in ApplyPeriod, so the scores are settled just when the
                // period is about to change. Manual scores are stamped with the match's current
                // period and would otherwise be counted in the new one.
                if ((v + 1) / 2 != matchInfo->GetPeriod()) {
                    // The scores so far belong to the period that ends.
                    FollowTeamScore(true, targets[0]);
                    FollowTeamScore(false, targets[1]);
                }
                ApplyPeriod(v);
            }
        }
    }
    // Runs after a stop as well, so team totals that were already read still take effect. After a
    // failed write it changes nothing, because Append and the loops check the flag.
    FollowTeamScore(true, targets[0]);
    FollowTeamScore(false, targets[1]);
}

// Keeps one wrong or far-off value from flooding the log with events. A count equal to the limit
// is still accepted; a larger one is logged and the value skipped.
bool VantorController::WithinCap(int pEvents, const QString& pName, const QString& pValue) const {
    if (pEvents <= MaxEventsPerValue) {
        return true;
    }
    qDebug().noquote() << "VantorController:" << pName << pValue << "would take" << pEvents
                       << "events, more than" << MaxEventsPerValue << "- skipped";
    return false;
}

// Number of events a difference in points is split into, following ApplyPlayerScore: up to 3
// points take one event, more are split into twos and a last one, and each point taken back is an
// event. So 7 gives 3 + 1 = 4, -4 gives 4, and 0 gives 0. A change to that splitting has to be
// made here too.
int VantorController::EventsFor(int pPoints) {
    if (pPoints > 3) {
        return pPoints / 2 + pPoints % 2;
    }
    return pPoints > 0 ? 1 : -pPoints;
}

int VantorController::TeamScore(bool pTeam1) const {
    return pTeam1 ? matchInfo->GetTeam1Score() : matchInfo->GetTeam2Score();
}

// Moves a team's total to pTarget with manual scores that belong to no player. TeamScore is read
// again after log changes, so the method depends on matchInfo following the event log at once. If
// the total already equals the target, nothing is logged.
void VantorController::FollowTeamScore(bool pTeam1, int pTarget) {
    const int teamId = pTeam1 ? matchInfo->GetTeam1Id() : matchInfo->GetTeam2Id();
    const int period = matchInfo->GetPeriod();
    // Points to give: the period's own -1 corrections go first, then manual
    // scores of +3, +2 and +1.
    while (!writeFailed && pTarget > TeamScore(pTeam1) &&
           RemoveNewestManualScore(teamId, period, EventInfo::MinusOne)) {
    }
    int d = pTarget - TeamScore(pTeam1);
    if (d > 0) {
        // Up to 3 points fit a single manual score. A larger gap is split: 5 gives +2, +2 and +1.
        if (d <= 3) {
            Append(teamId, -1, EventInfo::ManualScore, ManualPlus(d));
            return;
        }
        for (; d >= 2 && !writeFailed; d -= 2) {
            Append(teamId, -1, EventInfo::ManualScore, EventInfo::PlusTwo);
        }
        if (d == 1) {
            Append(teamId, -1, EventInfo::ManualScore, EventInfo::PlusOne);
        }
        return;
    }
    // Points to take back: the period's own manual scores first, the largest
    // that fits, then a -1 per point the period holds; an earlier period
    // only for what this one does not hold (a basket of a period that is
    // over taken back).
    for (int p = period; p >= 1 && !writeFailed; --p) {
        for (d = TeamScore(pTeam1) - pTarget; d > 0; d = TeamScore(pTeam1) - pTarget) {
            bool removed = false;
            // Never removes more than is still to be taken back. With 4 points too many and manual
            // scores of +3 and +2 in the period, the +3 goes first; 1 point remains, the +2 no
            // longer fits, and that point is left to a -1 below.
            for (int points = std::min(d, 3); points >= 1 && !removed && !writeFailed; --points) {
                removed = RemoveNewestManualScore(teamId, p, ManualPlus(points));
            }
            if (!removed) {
                break;
            }
        }
        const int held =
            pTeam1 ? matchInfo->GetTeam1PeriodScore(p) : matchInfo->GetTeam2PeriodScore(p);
        // Limited by what the team scored in period p, so corrections do not push a period's score
        // below zero. If 3 points are left and the period holds 2, two -1 events go here and the
        // third point is sought in the period before.
        for (int i = std::min(d, held); i > 0 && !writeFailed; --i) {
            Append(teamId, -1, EventInfo::ManualScore, EventInfo::MinusOne, 0, p);
        }
        if (TeamScore(pTeam1) <= pTarget) {
            return;
        }
    }
}

// Anything but 1 or 2 becomes +3, so callers must keep the argument within 1 to 3, as
// FollowTeamScore does.
int VantorController::ManualPlus(int pPoints) {
    return pPoints == 1   ? EventInfo::PlusOne
           : pPoints == 2 ? EventInfo::PlusTwo
                          : EventInfo::PlusThree;
}

// Unlike RemoveLastEvent, this also requires the period to agree, so that a correction changes the
// score of that period and no other. False tells FollowTeamScore to try something else.
bool VantorController::RemoveNewestManualScore(int pTeamId, int pPeriod, int pResult) {
    // The first event of the log is never removed.
    for (int i = eventInfoList->Count() - 1; i >= 1; --i) {
        const EventInfo& event = eventInfoList->At(i);
        if (event.GetEventType() == EventInfo::ManualScore && event.GetEventResult() == pResult &&
            event.GetTeamId() == pTeamId && event.GetPeriod() == pPeriod) {
            return RemoveAt(i);
        }
    }
    return false;
}

// Logs a change of a player's points as plausible baskets: 1 is a free throw, 2 and 3 a single
// shot, and more is split into two-pointers with a free throw for an odd rest. So 7 gives three
// two-pointers and one free throw. A drop gives one CancelPoint per point, and 0 logs nothing.
void VantorController::ApplyPlayerScore(int pTeamId, int pPlayerId, bool pTeam1, int pDifference) {
    const int court = pTeam1 ? EventInfo::Team1Court : EventInfo::Team2Court;
    int d = pDifference;
    if (d == 1) {
        Append(pTeamId, pPlayerId, EventInfo::FreeThrow, EventInfo::FreeThrowMade);
    } else if (d == 2) {
        Append(pTeamId, pPlayerId, EventInfo::Shot, EventInfo::TwoPointMade, court);
    } else if (d == 3) {
        Append(pTeamId, pPlayerId, EventInfo::Shot, EventInfo::ThreePointMade, court);
    } else if (d > 3) {
        for (; d >= 2 && !writeFailed; d -= 2) {
            Append(pTeamId, pPlayerId, EventInfo::Shot, EventInfo::TwoPointMade, court);
        }
        if (d == 1) {
            Append(pTeamId, pPlayerId, EventInfo::FreeThrow, EventInfo::FreeThrowMade);
        }
    } else {
        for (int i = 0; i < -d && !writeFailed; ++i) {
            Append(pTeamId, pPlayerId, EventInfo::Shot, EventInfo::CancelPoint);
        }
    }
}

// Maps the index to a period, 1 and 2 to period 1, 3 and 4 to period 2, and logs the change. An
// index within the current period does nothing, so repeated values are harmless. The new period
// may also be lower than the current one.
void VantorController::ApplyPeriod(int pValue) {
    const int period = (pValue + 1) / 2;
    if (period < 1 || period > MatchInfo::MaxPeriod || period == matchInfo->GetPeriod()) {
        return;
    }
    // The end is logged first, while matchInfo still has the old period, and without it no start
    // is logged.
    if (!Append(-1, -1, EventInfo::EndPeriod, EventInfo::None)) {
        return;
    }
    // Goes to the log directly because Append would stamp the last clock time; the start of a
    // period is stored at time 0 under the new period. The failure latch is therefore set by hand
    // below.
    const EventInfo stored =
        eventInfoList->AppendEvent(matchInfo->GetMatchId(), period, 0, -1, -1,
                                   EventInfo::StartPeriod, EventInfo::None, 0, 0, 0);
    if (stored.GetEventId() < 0) {
        writeFailed = true;
        failureText = tr("Error when insert event info.");
    }
}
