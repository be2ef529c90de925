/*
 * Checks how MatchStore turns changes to an open match into database commits. Each test changes
 * the MatchInfo or one of the two player lists; the store, built on pointers to these objects,
 * writes the change without being asked. Outside a MatchStore::Action a change is committed at
 * once, inside one it waits for the end of the outermost Action. The tests compare
 * Db::CommitCount() and raw column values with the objects in memory, and use SQLite triggers that
 * refuse updates to watch the undo and the error reports.
 */
#include "matchfixture.h"

#include "core/db.h"
#include "core/matchstore.h"
#include "core/playerstatsinfolist.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <memory>

using namespace MatchFixture;

// Writing the open match's changes: one commit per action, at once outside.
class TestMatchStore : public QObject {
    Q_OBJECT

    Match m;
    MatchInfo match;
    std::unique_ptr<PlayerStatsInfoList> list1;
    std::unique_ptr<PlayerStatsInfoList> list2;
    // The store is given pointers to the three members above, so it is declared after them and
    // destroyed before them.
    std::unique_ptr<MatchStore> store;

    // Edits a copy and hands it back through SetPlayerStats(), the call that announces a change of
    // the list. The store picks the change up from there; this helper writes nothing to the table
    // itself.
    void SetSteals(PlayerStatsInfoList* list, int index, int steals) {
        PlayerStatsInfo stats = list->At(index);
        stats.SetSteal(steals);
        list->SetPlayerStats(stats.GetPlayerId(), stats);
    }

private slots:
    void init() {
        m = CreateMatch();
        QVERIFY(MatchInfo::Load(m.matchId, &match));
        list1.reset(new PlayerStatsInfoList);
        list2.reset(new PlayerStatsInfoList);
        QVERIFY(list1->Load(m.matchId, m.team1Id));
        QVERIFY(list2->Load(m.matchId, m.team2Id));
        store.reset(new MatchStore(&match, list1.get(), list2.get()));
        Boxes::Reset();
    }
    // Drops the store before the next init() replaces the lists it points to.
    void cleanup() { store.reset(); }

    void nestedActionsMakeOneCommit() {
        const int before = Db::CommitCount();
        {
            MatchStore::Action outer(store.get());
            match.SetTeam1Score(7);
            {
                MatchStore::Action inner(store.get());
                SetSteals(list2.get(), 3, 2);
            }
            // The inner Action has ended, yet nothing is committed and the store still counts as
            // in an action. Only the end of the outer one commits, so the score and the steals
            // arrive together as one commit.
            QCOMPARE(Db::CommitCount(), before);
            QVERIFY(store->InAction());
        }
        QVERIFY(!store->InAction());
        QCOMPARE(Db::CommitCount(), before + 1);
        QCOMPARE(MatchColumn(m.matchId, "team1score").toInt(), 7);
        QCOMPARE(StatsColumn(m.matchId, list2->At(3).GetPlayerId(), "steal"), 2);
    }

    void changeOutsideAnActionIsStoredAtOnce() {
        const int before = Db::CommitCount();
        SetSteals(list1.get(), 0, 4);
        QCOMPARE(Db::CommitCount(), before + 1);
        QCOMPARE(StatsColumn(m.matchId, list1->At(0).GetPlayerId(), "steal"), 4);
        match.SetTeam2Foul(3);
        QCOMPARE(Db::CommitCount(), before + 2);
        QCOMPARE(MatchColumn(m.matchId, "team2foul").toInt(), 3);
    }

    void refusedRowUndoesTheWholeAction() {
        QSqlQuery trigger;
        QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON playerstats "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        trigger.finish();
        QSignalSpy statsFailed(store.get(), &MatchStore::OnPlayerStatsStoreFailed);
        QSignalSpy notStored(store.get(), &MatchStore::OnActionNotStored);
        {
            MatchStore::Action action(store.get());
            match.SetTeam1Score(5);
            SetSteals(list1.get(), 1, 1);
        }
        // One report for the action, no box of the rows' own, and nothing of
        // it kept anywhere.
        QCOMPARE(notStored.size(), 1);
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(statsFailed.size(), 0);
        QCOMPARE(MatchColumn(m.matchId, "team1score").toInt(), 0);
        // Memory is taken back along with the table: the 5 set inside the action is 0 again, so
        // object and row still agree.
        QCOMPARE(match.GetTeam1Score(), 0);
        QCOMPARE(StatsColumn(m.matchId, list1->At(1).GetPlayerId(), "steal"), 0);
        QCOMPARE(list1->At(1).GetSteal(), 0);
        // Closing writes every row: the refusal is reported once, with its
        // cause, however many rows are refused.
        QVERIFY(!store->StoreAll());
        QCOMPARE(statsFailed.size(), 1);
        QVERIFY(statsFailed.at(0).at(0).toString().contains(QStringLiteral("refused")));
        QCOMPARE(Boxes::Count(), 0);
    }

    // The report names what refused the row, not an error the connection
    // met earlier (a nested begin refused inside the action's own).
    void refusedRowGivesItsCause() {
        QSqlQuery trigger;
        QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON match "
                                            "BEGIN SELECT RAISE(ABORT, 'no score today'); END")));
        trigger.finish();
        QSignalSpy notStored(store.get(), &MatchStore::OnActionNotStored);
        {
            MatchStore::Action action(store.get());
            {
                DbWriteScope nested;
                // The open action already owns the transaction, so a scope begun inside it does
                // not get one of its own.
                QVERIFY(!nested.Owns());
            }
            match.SetTeam1Score(5);
        }
        QCOMPARE(notStored.size(), 1);
        const QString reason = notStored.at(0).at(0).toString();
        QVERIFY2(reason.contains(QStringLiteral("no score today")), qPrintable(reason));
        QCOMPARE(MatchColumn(m.matchId, "team1score").toInt(), 0);
    }
};

QUORRAL_TEST_CLASS(TestMatchStore)
#include "tst_matchstore.moc"
