/*
 * Declares a record that carries one rule set between the database and the program. The static
 * functions work on the table or fill an object the caller passes in, while Insert and Update
 * write the object itself. A new record starts with id -1 and zeroed numbers, to be filled by a
 * preset, the setters or a load. The id has a getter but no setter, so code outside the class gets
 * it into another record only by copying the whole record.
 */
#ifndef QUORRAL_RULEINFO_H
#define QUORRAL_RULEINFO_H

#include "core/baseinfo.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Values of RuleInfo's resettimeouttimes.
namespace ResetTimeoutTimes {
// An unscoped enum, so its values convert to the int that SetResetTimeoutTimes takes. The field
// starts at 0, which reads as NotReset.
enum Value { NotReset = 0, EndOfHalf = 1 };
}

// Values of RuleInfo's resetteamfoulstimes.
namespace ResetTeamFoulsTimes {
// Here 0 means the end of a period, not "no reset" as in ResetTimeoutTimes, so the two sets are
// not interchangeable.
enum Value { EndOfPeriod = 0, EndOfHalf = 1 };
}

// A named rule set; one row of table rule.
class QSqlQuery;

class RuleInfo : public BaseInfo {
    Q_OBJECT
public:
    RuleInfo() = default;
    // Copying is written by hand because a QObject has none of its own, and QList and QVariant
    // both need it.
    RuleInfo(const RuleInfo& other);
    RuleInfo& operator=(const RuleInfo& other);

    static bool CreateTable();
    static bool Delete(int ruleId);
    static bool LoadAll(QList<RuleInfo>* out);
    static bool Load(int ruleId, RuleInfo* out);
    // The first rule set of exactly that name; an empty name gives the first row.
    static bool LoadByName(const QString& name, RuleInfo* out);
    bool Insert();
    bool Update();

    void SetFIBA();
    void SetFIBA3V3();
    void SetNBA();
    void SetCBA();

    int GetRuleId() const { return mRuleId; }
    QString GetRuleName() const { return mRuleName; }
    int GetPlayerNumbers() const { return mPlayerNumbers; }
    int GetPeriodNumbers() const { return mPeriodNumbers; }
    int GetPeriodLength() const { return mPeriodLength; }
    int GetOvertimePeriodLength() const { return mOvertimePeriodLength; }
    int GetMaxTeamFouls() const { return mMaxTeamFouls; }
    int GetStandardPoint1() const { return mStandardPoint1; }
    int GetStandardPoint2() const { return mStandardPoint2; }
    int GetResetTimeoutTimes() const { return mResetTimeoutTimes; }
    int GetResetTeamFoulsTimes() const { return mResetTeamFoulsTimes; }

    void SetRuleName(const QString& name) { mRuleName = name; }
    void SetPlayerNumbers(int value) { mPlayerNumbers = value; }
    void SetPeriodNumbers(int value) { mPeriodNumbers = value; }
    void SetPeriodLength(int value) { mPeriodLength = value; }
    void SetOvertimePeriodLength(int value) { mOvertimePeriodLength = value; }
    void SetMaxTeamFouls(int value) { mMaxTeamFouls = value; }
    void SetStandardPoint1(int value) { mStandardPoint1 = value; }
    void SetStandardPoint2(int value) { mStandardPoint2 = value; }
    void SetResetTimeoutTimes(int value) { mResetTimeoutTimes = value; }
    void SetResetTeamFoulsTimes(int value) { mResetTeamFoulsTimes = value; }

private:
    // Fills a record from a row of all columns, the own id first.
    static void ReadRow(const QSqlQuery& query, RuleInfo* out);
    void CopyFields(const RuleInfo& other);
    // Nine ints follow one another here, so two swapped arguments still compile.
    void SetPreset(const QString& name, int players, int periods, int periodLength,
                   int overtimeLength, int maxTeamFouls, int point1, int point2, int resetTimeouts,
                   int resetTeamFouls);

    int mRuleId = -1;
    QString mRuleName;
    int mPlayerNumbers = 0;
    int mPeriodNumbers = 0;
    int mPeriodLength = 0;
    int mOvertimePeriodLength = 0;
    int mMaxTeamFouls = 0;
    int mStandardPoint1 = 0;
    int mStandardPoint2 = 0;
    int mResetTimeoutTimes = 0;
    int mResetTeamFoulsTimes = 0;
};

// Lets a RuleInfo travel in a QVariant, which needs the public default and copy constructors.
Q_DECLARE_METATYPE(RuleInfo)

#endif
