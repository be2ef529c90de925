#ifndef QUORRAL_PLAYERSTATSINFO_H
#define QUORRAL_PLAYERSTATSINFO_H

#include "core/baseinfo.h"

#include <QHash>
#include <QMetaType>
#include <QString>

// The declarations below use QSqlQuery by reference, so the name is enough and users of this
// header do not pull in the SQL headers.
class QSqlQuery;

// One player's counting statistics in one match; one row of table playerstats.
class PlayerStatsInfo : public BaseInfo {
    Q_OBJECT
public:
    PlayerStatsInfo();
    // QObject cannot be copied, so the compiler would not generate this. QList, QHash and the
    // metatype below need it. Signal connections do not come along with a copy.
    PlayerStatsInfo(const PlayerStatsInfo& other);
    // Copies every data field; the QObject part stays as it is.
    PlayerStatsInfo& operator=(const PlayerStatsInfo& other);

    static bool CreateTable();
    static bool Delete(int playerStatsId);
    // RecordCascade::DeleteMatch calls this last, after the match row and its events, and reports
    // false as MatchPlayerStats.
    static bool DeleteByMatch(int matchId);
    // Finds the row by match, team and player. False both when no row exists
    // and when the statement failed (after the warning box); pFailed, when
    // given, tells the two apart.
    static bool Load(int matchId, int teamId, int playerId, PlayerStatsInfo* out,
                     bool* pFailed = nullptr);
    // Every row of the team in the match, by player, in one SELECT; false
    // when the statement failed (after the warning box).
    static bool LoadTeam(int matchId, int teamId, QHash<int, PlayerStatsInfo>* out);
    // PlayerStatsInfoList::Load calls this for a player without a row, after setting match, team,
    // player, number and name.
    bool Insert();
    bool Update();

    int GetPlayerStatsId() const { return mPlayerStatsId; }
    int GetMatchId() const { return mMatchId; }
    int GetTeamId() const { return mTeamId; }
    int GetPlayerId() const { return mPlayerId; }
    QString GetPlayerNumber() const { return mPlayerNumber; }
    QString GetPlayerName() const { return mPlayerName; }
    // The getters from here to GetSteal read one array slot without a range check; the enumerator
    // is a constant index from 0 to 24.
    int GetOnePointMiss() const { return mCounters[OnePointMiss]; }
    int GetOnePointBlocked() const { return mCounters[OnePointBlocked]; }
    int GetOnePointMade() const { return mCounters[OnePointMade]; }
    int GetTwoPointMiss() const { return mCounters[TwoPointMiss]; }
    int GetTwoPointBlocked() const { return mCounters[TwoPointBlocked]; }
    int GetTwoPointMade() const { return mCounters[TwoPointMade]; }
    int GetThreePointMiss() const { return mCounters[ThreePointMiss]; }
    int GetThreePointBlocked() const { return mCounters[ThreePointBlocked]; }
    int GetThreePointMade() const { return mCounters[ThreePointMade]; }
    int GetFreeThrowMiss() const { return mCounters[FreeThrowMiss]; }
    int GetFreeThrowViolation() const { return mCounters[FreeThrowViolation]; }
    int GetFreeThrowMade() const { return mCounters[FreeThrowMade]; }
    int GetCancelPoint() const { return mCounters[CancelPoint]; }
    int GetDefensiveRebound() const { return mCounters[DefensiveRebound]; }
    int GetOffensiveRebound() const { return mCounters[OffensiveRebound]; }
    int GetFastBreakSuccess() const { return mCounters[FastBreakSuccess]; }
    int GetFastBreakFailed() const { return mCounters[FastBreakFailed]; }
    int GetDefensiveFoul() const { return mCounters[DefensiveFoul]; }
    int GetOffensiveFoul() const { return mCounters[OffensiveFoul]; }
    int GetTechnicalFoul() const { return mCounters[TechnicalFoul]; }
    int GetFoulsDrawn() const { return mCounters[FoulsDrawn]; }
    int GetAssist() const { return mCounters[Assist]; }
    int GetTurnover() const { return mCounters[Turnover]; }
    int GetBlock() const { return mCounters[Block]; }
    int GetSteal() const { return mCounters[Steal]; }
    int GetOnCourtTime() const { return mOnCourtTime; }
    bool GetIsOnCourt() const { return mIsOnCourt; }

    void SetMatchId(int matchId);
    void SetTeamId(int teamId);
    void SetPlayerId(int playerId);
    void SetPlayerNumber(const QString& number);
    void SetPlayerName(const QString& name);
    // The counter setters go through SetCounter instead of writing the array, so the handling of a
    // changed counter stays in one place.
    void SetOnePointMiss(int value) { SetCounter(OnePointMiss, value); }
    void SetOnePointBlocked(int value) { SetCounter(OnePointBlocked, value); }
    void SetOnePointMade(int value) { SetCounter(OnePointMade, value); }
    void SetTwoPointMiss(int value) { SetCounter(TwoPointMiss, value); }
    void SetTwoPointBlocked(int value) { SetCounter(TwoPointBlocked, value); }
    void SetTwoPointMade(int value) { SetCounter(TwoPointMade, value); }
    void SetThreePointMiss(int value) { SetCounter(ThreePointMiss, value); }
    void SetThreePointBlocked(int value) { SetCounter(ThreePointBlocked, value); }
    void SetThreePointMade(int value) { SetCounter(ThreePointMade, value); }
    void SetFreeThrowMiss(int value) { SetCounter(FreeThrowMiss, value); }
    void SetFreeThrowViolation(int value) { SetCounter(FreeThrowViolation, value); }
    void SetFreeThrowMade(int value) { SetCounter(FreeThrowMade, value); }
    void SetCancelPoint(int value) { SetCounter(CancelPoint, value); }
    void SetDefensiveRebound(int value) { SetCounter(DefensiveRebound, value); }
    void SetOffensiveRebound(int value) { SetCounter(OffensiveRebound, value); }
    void SetFastBreakSuccess(int value) { SetCounter(FastBreakSuccess, value); }
    void SetFastBreakFailed(int value) { SetCounter(FastBreakFailed, value); }
    void SetDefensiveFoul(int value) { SetCounter(DefensiveFoul, value); }
    void SetOffensiveFoul(int value) { SetCounter(OffensiveFoul, value); }
    void SetTechnicalFoul(int value) { SetCounter(TechnicalFoul, value); }
    void SetFoulsDrawn(int value) { SetCounter(FoulsDrawn, value); }
    void SetAssist(int value) { SetCounter(Assist, value); }
    void SetTurnover(int value) { SetCounter(Turnover, value); }
    void SetBlock(int value) { SetCounter(Block, value); }
    void SetSteal(int value) { SetCounter(Steal, value); }
    // The unit is a tenth of a second: ten minutes are 10 * 60 * 10 = 6000.
    void SetOnCourtTime(int tenths);
    void SetIsOnCourt(bool onCourt);

    // The player's points, as every table and report shows them: a cancelled
    // point takes one off, so the figure can be negative.
    int GetPoints() const;
    // The player's fouls of every kind, technical ones included.
    int GetFouls() const;

    // "-", "0", "100" or made * 100 / attempts with one decimal.
    QString GetOnePointPercentText() const;
    // With 1 made of 3 attempts, 100 / 3 gives 33.3; 3 of 3 gives "100" and 0 of 3 gives "0", both
    // without a decimal.
    QString GetTwoPointPercentText() const;
    QString GetThreePointPercentText() const;
    QString GetFreeThrowPercentText() const;
    // The one rule of the percent texts: "-" without attempts, "0", "100",
    // else one decimal.
    static QString PercentText(int made, int attempts);
    QString GetOnCourtTimeText() const;

    // Hours:minutes:seconds from tenths of a second.
    static QString FormatOnCourtTime(int tenths);
    // By the decimal value of the numbers; a number that is not one counts as 0.
    static bool LessThanByNumber(const PlayerStatsInfo& a, const PlayerStatsInfo& b);

signals:
    // Carries no argument, so a slot has to read the new values from the sender. A connection
    // belongs to one object: changing a copy does not reach the listeners of the original.
    void OnModified();

private:
    // Match and team come in beside the row, as Load and LoadTeam are given both as search keys.
    void ReadRow(const QSqlQuery& query, int matchId, int teamId);
    // The counters in column order.
    enum Counter {
        // Counting starts at 0 and runs without gaps to Steal = 24, so FreeThrowMade, for example,
        // is slot 11. Moving or inserting an enumerator shifts the ones after it, and they then no
        // longer line up with the columns.
        OnePointMiss,
        OnePointBlocked,
        OnePointMade,
        TwoPointMiss,
        TwoPointBlocked,
        TwoPointMade,
        ThreePointMiss,
        ThreePointBlocked,
        ThreePointMade,
        FreeThrowMiss,
        FreeThrowViolation,
        FreeThrowMade,
        CancelPoint,
        DefensiveRebound,
        OffensiveRebound,
        FastBreakSuccess,
        FastBreakFailed,
        DefensiveFoul,
        OffensiveFoul,
        TechnicalFoul,
        FoulsDrawn,
        Assist,
        Turnover,
        Block,
        Steal,
        // Not a counter: standing last, it equals the number of entries above it, 25, and sizes
        // mCounters. A new counter must go before it.
        CounterCount
    };

    // A data field added to the class must be carried over here too, or copies in the lists and
    // hashes lose it.
    void CopyFields(const PlayerStatsInfo& other);
    void SetCounter(Counter counter, int value);
    // The query must be prepared before the call, since the values are bound to the placeholders
    // of its statement.
    void BindColumns(QSqlQuery& query) const;

    // -1 stands for "not set yet", here and in the three keys below.
    int mPlayerStatsId = -1;
    int mMatchId = -1;
    int mTeamId = -1;
    int mPlayerId = -1;
    // Text, not a number, so that "07" and "7" remain distinct for an exact search although both
    // sort as 7.
    QString mPlayerNumber;
    QString mPlayerName;
    // Has no initializer, unlike the ids, the time and the flag; a plain int array holds
    // indeterminate values until a constructor fills it.
    int mCounters[CounterCount];
    int mOnCourtTime = 0;
    bool mIsOnCourt = false;
};

// Lets a record travel in a QVariant; this needs the public default and copy constructors.
Q_DECLARE_METATYPE(PlayerStatsInfo)

#endif
