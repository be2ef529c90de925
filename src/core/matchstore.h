#ifndef QUORRAL_MATCHSTORE_H
#define QUORRAL_MATCHSTORE_H

#include <QObject>
#include <QSet>
#include <memory>

class DbWriteScope;
class MatchInfo;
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
    class Action {
    public:
        explicit Action(MatchStore* pStore);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        MatchStore* store;
        std::unique_ptr<DbWriteScope> transaction;
    };

    bool InAction() const { return actionDepth > 0; }
    // Writes the match row and every player's row in one commit (closing).
    bool StoreAll();

signals:
    void OnMatchStoreFailed();
    void OnPlayerStatsStoreFailed();

private slots:
    void DoMatchModified();
    void DoPlayerStatsModified(int pPlayerId);

private:
    void StoreChanges();

    MatchInfo* matchInfo = nullptr;
    PlayerStatsInfoList* lists[2] = {nullptr, nullptr};
    int actionDepth = 0;
    bool matchDirty = false;
    QSet<int> dirtyPlayers[2];
};

#endif
