#ifndef QUORRAL_VANTORCONTROLLER_H
#define QUORRAL_VANTORCONTROLLER_H

#include "clock/timertypes.h"
#include "core/playerinfo.h"
#include "scorelink/scorelinkcontroller.h"
#include "scorelink/vantor/vantorcommunicator.h"

#include <QDomDocument>
#include <QList>
#include <QString>

class ScoreboardController;
class PlayerStatsInfo;

// The score-system link: opens the match the score system announces and
// turns every change of its scoreboard into events of the open match.
class VantorController : public ScoreLinkController {
    Q_OBJECT
public:
    // What the score system sends is not authenticated: values outside these
    // bounds are skipped, and one value adds or removes at most so many events.
    static constexpr int MaxTeamScore = 999;
    static constexpr int MaxPlayerPoints = 200;
    static constexpr int MaxTimeouts = 20;
    static constexpr int MaxFouls = 20;
    static constexpr int MaxEventsPerValue = 100;
    static constexpr int MaxPlayersPerTable = 99;

    VantorController(CptTimerManager* pCptTimerManager, ShtTimerManager* pShtTimerManager,
                     MatchInfo* pMatchInfo, PlayerStatsInfoList* pTeam1PlayerStatsList,
                     PlayerStatsInfoList* pTeam2PlayerStatsList, EventInfoList* pEventInfoList,
                     quint16 pPort = VantorCommunicator::DefaultPort);
    ~VantorController() override;

    bool IsExternalTimer() override;

    VantorCommunicator* GetCommunicator() const { return communicator; }
    bool IsScoreboardOpened() const { return scoreboardOpened; }

    bool OpenMatch(const QString& pSeasonName, const QString& pTeam1Name, const QString& pTeam2Name,
                   const QList<PlayerInfo>& pTeam1Players, const QList<PlayerInfo>& pTeam2Players);
    // pKeepStartingFlags: the stored players keep their starting flags (a
    // stored match goes on).
    int SyncTeam(int pSeasonId, const QString& pTeamName, const QList<PlayerInfo>& pPlayers,
                 bool pKeepStartingFlags = false);

    void ProcessTables(const ScoreboardController& pScoreboard);
    void ProcessDisplays(const ScoreboardController& pScoreboard);
    bool RemoveLastEvent(int pEventType, int pEventResult, int pTeamId);

protected slots:
    void DoCptTimerTimeChanged(CptTimerStatus pStatus, long pTime,
                               CptTimerCountDirection pCountDirection);
    void DoConnectionStateChanged(bool pConnected);
    void DoOpenMatch(QString pMatchType);
    void DoCloseMatch();
    void DoOpenScoreboard(QDomDocument pDocument);
    void DoProcessCommand(QDomDocument pDocument);

private:
    bool IsMatchOpen() const;
    // pPeriod 0: the match's current period.
    bool Append(int pTeamId, int pPlayerId, int pEventType, int pEventResult, int pShotCourt = 0,
                int pPeriod = 0);
    bool RemoveAt(int pIndex);
    bool RemoveLastPlayerFoul(int pTeamId, int pPlayerId);
    bool RemoveNewestManualScore(int pTeamId, int pPeriod, int pResult);
    bool FindPlayer(const ScoreboardController& pScoreboard, const QString& pName, bool pTeam1,
                    PlayerStatsInfo* pOut, bool* pStop) const;
    // False, with a debug line, when a value would take more events than
    // one value may: it is skipped whole.
    bool WithinCap(int pEvents, const QString& pName, const QString& pValue) const;
    // Events that change a score by pPoints: a +1, +2 or +3 (a free throw,
    // a two or a three) up to three points, else twos and a one; one per
    // point taken back.
    static int EventsFor(int pPoints);
    static int ManualPlus(int pPoints);
    int TeamScore(bool pTeam1) const;
    // Brings the team's score to what the score system sent, with manual
    // scores of the current period (and of earlier ones only for points
    // taken back that the current one does not hold).
    void FollowTeamScore(bool pTeam1, int pTarget);
    void ApplyPlayerScore(int pTeamId, int pPlayerId, bool pTeam1, int pDifference);
    void ApplyPeriod(int pValue);
    void ReportFailure();

    bool scoreboardOpened = false;
    long gameTime = 0;
    VantorCommunicator* communicator = nullptr;
    QList<PlayerInfo> team1Players;
    QList<PlayerInfo> team2Players;
    // Set by the first write of a document that fails: the rest of that
    // document is dropped and one message shown.
    bool writeFailed = false;
    QString failureText;
    bool showingFailure = false;
};

#endif
