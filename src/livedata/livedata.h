#ifndef QUORRAL_LIVEDATA_H
#define QUORRAL_LIVEDATA_H

#include <QObject>
#include <QString>

class CptTimerManager;
class ShtTimerManager;
class MatchInfo;
class PlayerStatsInfoList;
class EventInfoList;

// What a live-data output of the open match would read. This build has no
// outputs: both slots stay empty.
class LiveData : public QObject {
    Q_OBJECT
public:
    LiveData(const QString& pSeasonName, CptTimerManager* pCptTimerManager,
             ShtTimerManager* pShtTimerManager, MatchInfo* pMatchInfo,
             PlayerStatsInfoList* pTeam1PlayerStatsList, PlayerStatsInfoList* pTeam2PlayerStatsList,
             EventInfoList* pEventInfoList);
    ~LiveData() override;

    // Deletes both outputs, so that they start again from new settings.
    void ResetOutputs();

    QString GetSeasonName() const { return seasonName; }
    QObject* GetFirstOutput() const { return firstOutput; }
    QObject* GetSecondOutput() const { return secondOutput; }

private:
    QString seasonName;
    CptTimerManager* cptTimerManager;
    ShtTimerManager* shtTimerManager;
    MatchInfo* matchInfo;
    EventInfoList* eventInfoList;
    PlayerStatsInfoList* team1PlayerStatsList;
    PlayerStatsInfoList* team2PlayerStatsList;
    QObject* firstOutput = nullptr;
    QObject* secondOutput = nullptr;
};

#endif
