#ifndef QUORRAL_SCORELINKCONTROLLER_H
#define QUORRAL_SCORELINKCONTROLLER_H

#include <QObject>

class CptTimerManager;
class ShtTimerManager;
class MatchInfo;
class PlayerStatsInfoList;
class EventInfoList;

// What the two outside links share. The match controller holds one of these
// without knowing which link it is; every pointer belongs to the controller.
class ScoreLinkController : public QObject {
    Q_OBJECT
public:
    ScoreLinkController(CptTimerManager* pCptTimerManager, ShtTimerManager* pShtTimerManager,
                        MatchInfo* pMatchInfo, PlayerStatsInfoList* pTeam1PlayerStatsList,
                        PlayerStatsInfoList* pTeam2PlayerStatsList, EventInfoList* pEventInfoList);
    ~ScoreLinkController() override = default;

    // True when the clocks come from outside while this link exists.
    virtual bool IsExternalTimer();
    bool IsConnected() const { return connected; }

signals:
    void OnConnectionStateChanged(bool pConnected);
    void OnOpenMatch(int pMatchId, bool pIsPassive, bool pIsOpenQuickGuide);

protected slots:
    void DoConnectionStateChanged(bool pConnected);

protected:
    CptTimerManager* cptTimerManager;
    ShtTimerManager* shtTimerManager;
    MatchInfo* matchInfo;
    PlayerStatsInfoList* team1PlayerStatsList;
    PlayerStatsInfoList* team2PlayerStatsList;
    EventInfoList* eventInfoList;
    bool connected = false;
};

#endif
