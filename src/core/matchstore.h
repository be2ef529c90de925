#ifndef QUORRAL_MATCHSTORE_H
#define QUORRAL_MATCHSTORE_H

#include "core/eventinfo.h"
#include "core/matchinfo.h"
#include "core/matchscorer.h"
#include "core/playerstatsinfo.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

class DbErrorsDeferred;
class DbWriteScope;
class EventInfoList;
class PlayerStatsInfoList;

// Writes the open match's changed rows: every change of the match record or
// of a player's statistics is written at the end of the operator action that
// made it, with the action's event rows, in one commit, so a crash loses
// nothing that was shown. A change made outside any action (an editor) is
// written at once.
class MatchStore : public QObject {
    Q_OBJECT
public:
    MatchStore(MatchInfo* pMatchInfo, PlayerStatsInfoList* pTeam1List,
               PlayerStatsInfoList* pTeam2List, QObject* pParent = nullptr);
    ~MatchStore() override;

    // One operator action. Actions nest; only the outermost opens the
    // transaction, writes what changed and commits.
    // When its commit fails, the outermost one puts the match, the players,
    // the event log and the lineups back as they were before it began, and
    // signals OnActionNotStored. A failed statement inside it shows no box
    // of its own: it refuses the commit and is the reason given.
    class Action {
    public:
        explicit Action(MatchStore* pStore);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        friend class MatchStore;
        struct Snapshot {
            MatchInfo match;
            QList<PlayerStatsInfo> players[2];
            MatchScorer::State scorer;
        };
        MatchStore* store;
        std::unique_ptr<DbWriteScope> transaction;
        std::unique_ptr<Snapshot> before;
        std::unique_ptr<DbErrorsDeferred> quiet;
    };

    // What an action that could not be stored puts back beyond the records.
    // A change of the event log outside any action (an edit in the event
    // list) becomes an action of its own.
    void SetUndoTargets(EventInfoList* pEventInfoList, MatchScorer* pScorer);

    bool InAction() const { return actionDepth > 0; }
    // Writes the match row and every player's row in one commit (closing).
    // A failure is signalled once, with the first cause.
    bool StoreAll();

signals:
    void OnMatchStoreFailed(const QString& pReason);
    void OnPlayerStatsStoreFailed(const QString& pReason);
    // Nothing of the action reached the database and it is undone; pReason
    // is the database's word.
    void OnActionNotStored(const QString& pReason);
    // The outermost action ended, stored or undone.
    void OnActionEnded();

private slots:
    void DoMatchModified();
    void DoPlayerStatsModified(int pPlayerId);

private:
    void StoreChanges();
    void Restore(const Action& pAction);

    MatchInfo* matchInfo = nullptr;
    PlayerStatsInfoList* lists[2] = {nullptr, nullptr};
    EventInfoList* eventInfoList = nullptr;
    MatchScorer* scorer = nullptr;
    int actionDepth = 0;
    // Putting a snapshot back changes the records without anything to write.
    bool restoring = false;
    bool matchDirty = false;
    QSet<int> dirtyPlayers[2];
};

#endif
