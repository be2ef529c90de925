#ifndef QUORRAL_TEAMINFO_H
#define QUORRAL_TEAMINFO_H

#include "core/baseinfo.h"

#include <QList>
#include <QMetaType>
#include <QString>

class QSqlQuery;

// A team of one season; one row of table team.
class TeamInfo : public BaseInfo {
    Q_OBJECT
public:
    TeamInfo() = default;
    TeamInfo(const TeamInfo& other);
    TeamInfo& operator=(const TeamInfo& other);

    static bool CreateTable();
    // Deletes the team's players first; false also when one of them could not
    // be deleted (the others and the team still go).
    static bool Delete(int teamId);
    static bool LoadAll(int seasonId, QList<TeamInfo>* out);
    static bool Load(int teamId, TeamInfo* out);
    bool Insert();
    bool Update();

    int GetTeamId() const { return mTeamId; }
    int GetSeasonId() const { return mSeasonId; }
    QString GetTeamName() const { return mTeamName; }
    QString GetTeamNickname() const { return mTeamNickname; }
    QString GetLeader() const { return mLeader; }
    QString GetCoach() const { return mCoach; }
    QString GetMemo() const { return mMemo; }
    QString GetLogoPath() const { return mLogoPath; }

    void SetSeasonId(int seasonId) { mSeasonId = seasonId; }
    void SetTeamName(const QString& name) { mTeamName = name; }
    void SetTeamNickname(const QString& nickname) { mTeamNickname = nickname; }
    void SetLeader(const QString& leader) { mLeader = leader; }
    void SetCoach(const QString& coach) { mCoach = coach; }
    void SetMemo(const QString& memo) { mMemo = memo; }
    void SetLogoPath(const QString& path) { mLogoPath = path; }

private:
    // Fills a record from a row of all columns, the own id first.
    static void ReadRow(const QSqlQuery& query, TeamInfo* out);
    void CopyFields(const TeamInfo& other);
    void BindColumns(QSqlQuery& query) const;

    int mTeamId = -1;
    int mSeasonId = -1;
    QString mTeamName;
    QString mTeamNickname;
    QString mLeader;
    QString mCoach;
    QString mMemo;
    QString mLogoPath;
};

Q_DECLARE_METATYPE(TeamInfo)

#endif
