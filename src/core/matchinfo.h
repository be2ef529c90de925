#ifndef QUORRAL_MATCHINFO_H
#define QUORRAL_MATCHINFO_H

#include "core/baseinfo.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>

class QSqlQuery;

// One match: season, date, period, both teams with their score, period
// scores, team fouls and timeouts; one row of table match.
class MatchInfo : public BaseInfo {
    Q_OBJECT
public:
    // Period numbers outside 1..MaxPeriod are ignored by the period-score
    // setters and read as 0: periods can come from outside equipment.
    static const int MaxPeriod = 99;

    MatchInfo() = default;
    // Written out because a Q_OBJECT class derives from QObject, which cannot be copied, so no
    // usable default copy would exist. QList<MatchInfo> needs one. Signal connections belong to
    // the QObject and do not go along with a copy.
    MatchInfo(const MatchInfo& other);
    MatchInfo& operator=(const MatchInfo& other);

    static bool CreateTable();
    static bool Delete(int matchId);
    static bool LoadAll(int seasonId, QList<MatchInfo>* out);
    static bool Load(int matchId, MatchInfo* out);
    bool Insert();
    bool Update();

    int GetMatchId() const { return mMatchId; }
    int GetSeasonId() const { return mSeasonId; }
    QDate GetDate() const { return mDate; }
    int GetPeriod() const { return mPeriod; }
    bool GetCourtSwitched() const { return mCourtSwitched; }
    int GetTeam1Id() const { return mTeam1Id; }
    int GetTeam2Id() const { return mTeam2Id; }
    QString GetTeam1Name() const { return mTeam1Name; }
    QString GetTeam2Name() const { return mTeam2Name; }
    int GetTeam1Score() const { return mTeam1Score; }
    int GetTeam2Score() const { return mTeam2Score; }
    // Entry n-1 holds period n.
    QList<int> GetTeam1PeriodScoreList() const { return mTeam1PeriodScore; }
    QList<int> GetTeam2PeriodScoreList() const { return mTeam2PeriodScore; }
    // Takes the period number, not the list index: the third period is asked for with 3, although
    // it sits in entry 2.
    int GetTeam1PeriodScore(int period) const;
    int GetTeam2PeriodScore(int period) const;
    int GetTeam1Foul() const { return mTeam1Foul; }
    int GetTeam2Foul() const { return mTeam2Foul; }
    int GetTeam1FullTimeout() const { return mTeam1FullTimeout; }
    int GetTeam2FullTimeout() const { return mTeam2FullTimeout; }
    int GetTeam1PartialTimeout() const { return mTeam1PartialTimeout; }
    int GetTeam2PartialTimeout() const { return mTeam2PartialTimeout; }
    // The players on court, each followed by the clock time from which his
    // time on court is not yet counted (-1: the clock ran out), so
    // that a reopened match goes on where the stored time stops.
    QList<int> GetTeam1OnCourtPlayers() const { return mTeam1OnCourtPlayers; }
    QList<int> GetTeam2OnCourtPlayers() const { return mTeam2OnCourtPlayers; }

    void SetSeasonId(int seasonId);
    void SetDate(const QDate& date);
    void SetPeriod(int period);
    void SetCourtSwitched(bool switched);
    void SetTeam1Id(int teamId);
    void SetTeam2Id(int teamId);
    void SetTeam1Name(const QString& name);
    void SetTeam2Name(const QString& name);
    void SetTeam1Score(int score);
    void SetTeam2Score(int score);
    void SetTeam1PeriodScore(int period, int points);
    void SetTeam2PeriodScore(int period, int points);
    void SetTeam1Foul(int fouls);
    void SetTeam2Foul(int fouls);
    void SetTeam1FullTimeout(int timeouts);
    void SetTeam2FullTimeout(int timeouts);
    void SetTeam1PartialTimeout(int timeouts);
    void SetTeam2PartialTimeout(int timeouts);
    void SetTeam1OnCourtPlayers(const QList<int>& players);
    void SetTeam2OnCourtPlayers(const QList<int>& players);

signals:
    void OnModified();
    void OnPeriodModified();
    void OnPeriodScoreModified();
    void OnTeamScoreModified();

private:
    // Fills a record from a row of all columns, the own id first.
    static void ReadRow(const QSqlQuery& query, MatchInfo* out);
    void CopyFields(const MatchInfo& other);
    void BindColumns(QSqlQuery& query) const;
    static bool StorePeriodScore(QList<int>& list, int period, int points);
    static int PeriodScore(const QList<int>& list, int period);
    static QString ListToText(const QList<int>& list);
    static QList<int> TextToList(const QString& text);

    // There is no public setter for this id, so it changes only inside the class.
    int mMatchId = -1;
    int mSeasonId = -1;
    QDate mDate;
    // Starts at 0, before the first period, so moving to period 1 is a real period change for
    // MatchScorer.
    int mPeriod = 0;
    bool mCourtSwitched = false;
    int mTeam1Id = -1;
    int mTeam2Id = -1;
    QString mTeam1Name;
    QString mTeam2Name;
    int mTeam1Score = 0;
    int mTeam2Score = 0;
    QList<int> mTeam1PeriodScore;
    QList<int> mTeam2PeriodScore;
    // Not a match total: MatchScorer sets it back to 0 at a new period or half, as the rules say,
    // and holds it at the rules' maximum.
    int mTeam1Foul = 0;
    int mTeam2Foul = 0;
    int mTeam1FullTimeout = 0;
    int mTeam2FullTimeout = 0;
    int mTeam1PartialTimeout = 0;
    int mTeam2PartialTimeout = 0;
    QList<int> mTeam1OnCourtPlayers;
    QList<int> mTeam2OnCourtPlayers;
};

// Lets a MatchInfo travel in a QVariant, which needs the public default and copy constructors
// above.
Q_DECLARE_METATYPE(MatchInfo)

#endif
