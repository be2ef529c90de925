#ifndef QUORRAL_EVENTINFO_H
#define QUORRAL_EVENTINFO_H

#include "core/baseinfo.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One recorded event of a match: a row of the table "event".
// A value type: copies get a fresh QObject part and the eleven fields.
class QSqlQuery;

class EventInfo : public BaseInfo {
    Q_OBJECT
public:
    enum EventType {
        StartPeriod = 1,
        EndPeriod = 2,
        Substitution = 3,
        Timeout = 4,
        Shot = 5,
        Block = 6,
        Turnover = 7,
        Steal = 8,
        Assist = 9,
        DefensiveFoul = 10,
        OffensiveFoul = 11,
        TechnicalFoul = 12,
        FoulsDrawn = 13,
        DefensiveRebound = 14,
        OffensiveRebound = 15,
        FastBreak = 16,
        FreeThrow = 17,
        ManualScore = 18
    };

    enum EventResult {
        None = 0,
        InStarter = 1,
        In = 2,
        Out = 3,
        Full = 4,
        Partial = 5,
        OnePointMiss = 6,
        OnePointBlocked = 7,
        OnePointMade = 8,
        TwoPointMiss = 9,
        TwoPointBlocked = 10,
        TwoPointMade = 11,
        ThreePointMiss = 12,
        ThreePointBlocked = 13,
        ThreePointMade = 14,
        CancelPoint = 15,
        Success = 16,
        Failed = 17,
        FreeThrowMiss = 18,
        FreeThrowViolation = 19,
        FreeThrowMade = 20,
        PlusOne = 21,
        PlusTwo = 22,
        PlusThree = 23,
        MinusOne = 24
    };

    // Which team's court drawing holds the shot.
    enum ShotCourt { NoShotCourt = 0, Team1Court = 1, Team2Court = 2 };

    EventInfo();
    EventInfo(const EventInfo& other);
    EventInfo& operator=(const EventInfo& other);

    static bool CreateTable();
    static bool Delete(int eventId);
    static bool DeleteByMatch(int matchId);
    // Appends the match's events in id order to out (not cleared first).
    static bool LoadAll(int matchId, QList<EventInfo>* out);
    static bool Load(int eventId, EventInfo* out);
    // Tenths of a second as "mm:ss"; the minutes are not limited to 59.
    static QString FormatPeriodTime(int tenths);

    bool Insert();
    // A row that no longer exists is not an error; pRowFound tells.
    bool Update(bool* pRowFound = nullptr);

    QString GetPeriodTimeText() const;
    // The points this event puts on its team's score: made shots, Cancel
    // Point (-1), made free throws and score corrections; 0 for the rest.
    int GetScorePoints() const;
    QString GetEventTypeText() const;
    QString GetEventResultText() const;

    int GetEventId() const { return eventid; }
    int GetMatchId() const { return matchid; }
    int GetPeriod() const { return period; }
    int GetPeriodTime() const { return periodtime; }
    int GetTeamId() const { return teamid; }
    int GetPlayerId() const { return playerid; }
    int GetEventType() const { return eventtype; }
    int GetEventResult() const { return eventresult; }
    int GetShotCourt() const { return shotcourt; }
    int GetShotPositionX() const { return shotpositionx; }
    int GetShotPositionY() const { return shotpositiony; }

    // The own id changes only through Insert and Load.
    void SetMatchId(int value) { matchid = value; }
    void SetPeriod(int value) { period = value; }
    void SetPeriodTime(int value) { periodtime = value; }
    void SetTeamId(int value) { teamid = value; }
    void SetPlayerId(int value) { playerid = value; }
    void SetEventType(int value) { eventtype = value; }
    void SetEventResult(int value) { eventresult = value; }
    void SetShotCourt(int value) { shotcourt = value; }
    void SetShotPositionX(int value) { shotpositionx = value; }
    void SetShotPositionY(int value) { shotpositiony = value; }

    // Registers the meta-type under the name "EventInfo" (queued signals).
    static void RegisterMetaType();

private:
    // Fills a record from a row of all columns, the own id first.
    static void ReadRow(const QSqlQuery& query, EventInfo* out);
    void CopyFields(const EventInfo& other);
    // Every column but the id, under its own placeholder.
    void BindColumns(QSqlQuery& query) const;

    int eventid = -1;
    int matchid = -1;
    int period = -1;
    int periodtime = -1;
    int teamid = -1;
    int playerid = -1;
    int eventtype = 0;
    int eventresult = 0;
    int shotcourt = 0;
    int shotpositionx = -1;
    int shotpositiony = -1;
};

Q_DECLARE_METATYPE(EventInfo)

#endif
