#ifndef QUORRAL_RASKCOMMUNICATECONTROLLER_H
#define QUORRAL_RASKCOMMUNICATECONTROLLER_H

#include "clock/timertypes.h"
#include "scorelink/scorelinkcontroller.h"

#include <QString>

class RaskBaseCommunicateThread;

// The link to a Rask scoreboard console on a serial port: one reader thread
// for the configured port and model, whose clock values the two clock
// managers publish as if they were their own.
class RaskCommunicateController : public ScoreLinkController {
    Q_OBJECT
public:
    RaskCommunicateController(CptTimerManager* pCptTimerManager, ShtTimerManager* pShtTimerManager,
                              MatchInfo* pMatchInfo, PlayerStatsInfoList* pTeam1PlayerStatsList,
                              PlayerStatsInfoList* pTeam2PlayerStatsList,
                              EventInfoList* pEventInfoList);
    // Stops the reader; returns within about a second however the port is.
    ~RaskCommunicateController() override;

    bool IsExternalTimer() override { return true; }

    // The reader, or null when the stored model is neither "2012" nor "2016".
    RaskBaseCommunicateThread* GetCommunicateThread() const { return communicateThread; }

protected slots:
    void DoCptTimerStatusChanged(CptTimerStatus pCptTimerStatus);
    void DoCptTimerTimeChanged(CptTimerStatus pCptTimerStatus, long pTime,
                               CptTimerCountDirection pCptTimerCountDirection);
    void DoShtTimerStatusChanged(QString pTimerName, ShtTimerStatus pShtTimerStatus);
    void DoShtTimerTimeChanged(QString pTimerName, ShtTimerStatus pShtTimerStatus, int pTime,
                               ShtTimerCountDirection pShtTimerCountDirection);

private:
    RaskBaseCommunicateThread* communicateThread = nullptr;
};

#endif
