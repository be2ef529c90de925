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
    bool Append(int pTeamId, int pPlayerId, int pEventType, int pEventResult, int pShotCourt = 0);
    bool RemoveAt(int pIndex);
    bool RemoveLastPlayerFoul(int pTeamId, int pPlayerId);
    bool TakeBackOnePoint(int pTeamId);
    bool FindPlayer(const ScoreboardController& pScoreboard, const QString& pName, bool pTeam1,
                    PlayerStatsInfo* pOut, bool* pStop) const;
    void ApplyTeamScore(int pTeamId, int pDifference);
    void ApplyPlayerScore(int pTeamId, int pPlayerId, bool pTeam1, int pDifference,
                          bool pCompensate);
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
