/*
 * Holds the open match's pointers and deletes its two output objects. The match data and timers
 * are only borrowed and are not deleted here.
 */
#include "livedata/livedata.h"

LiveData::LiveData(const QString& pSeasonName, CptTimerManager* pCptTimerManager,
                   ShtTimerManager* pShtTimerManager, MatchInfo* pMatchInfo,
                   PlayerStatsInfoList* pTeam1PlayerStatsList,
                   PlayerStatsInfoList* pTeam2PlayerStatsList, EventInfoList* pEventInfoList)
    : QObject(nullptr), seasonName(pSeasonName), cptTimerManager(pCptTimerManager),
      shtTimerManager(pShtTimerManager), matchInfo(pMatchInfo), eventInfoList(pEventInfoList),
      team1PlayerStatsList(pTeam1PlayerStatsList), team2PlayerStatsList(pTeam2PlayerStatsList) {}

LiveData::~LiveData() {
    ResetOutputs();
}

// Clearing each pointer keeps the getters from returning a deleted object and makes a repeated
// call harmless, as in the destructor after a reset.
void LiveData::ResetOutputs() {
    delete secondOutput;
    secondOutput = nullptr;
    delete firstOutput;
    firstOutput = nullptr;
}
