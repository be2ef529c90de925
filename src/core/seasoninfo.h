#ifndef QUORRAL_SEASONINFO_H
#define QUORRAL_SEASONINFO_H

#include "core/baseinfo.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A season and the rule set its matches follow; one row of table season.
class QSqlQuery;

class SeasonInfo : public BaseInfo {
    Q_OBJECT
public:
    SeasonInfo() = default;
    SeasonInfo(const SeasonInfo& other);
    SeasonInfo& operator=(const SeasonInfo& other);

    static bool CreateTable();
    // Deletes the season's teams (with their players) first; false also when
    // one of them could not be deleted (the others and the season still go).
    static bool Delete(int seasonId);
    static bool LoadAll(QList<SeasonInfo>* out);
    static bool Load(int seasonId, SeasonInfo* out);
    bool Insert();
    bool Update();

    int GetSeasonId() const { return mSeasonId; }
    QString GetSeasonName() const { return mSeasonName; }
    int GetRuleId() const { return mRuleId; }

    void SetSeasonName(const QString& name) { mSeasonName = name; }
    void SetRuleId(int ruleId) { mRuleId = ruleId; }

private:
    // Fills a record from a row of all columns, the own id first.
    static void ReadRow(const QSqlQuery& query, SeasonInfo* out);
    int mSeasonId = -1;
    QString mSeasonName;
    int mRuleId = -1;
};

Q_DECLARE_METATYPE(SeasonInfo)

#endif
