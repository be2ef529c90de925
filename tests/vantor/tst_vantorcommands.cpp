/*
 * Feeds score system documents to an open match and compares the resulting event log, match row,
 * player rows and message boxes with fixed expectations. Values in a document are absolute, so the
 * link has to turn each difference into events, or take stored ones back. The tests write events
 * as type/result/side/player text: Prepare stores such text before a document is sent, and
 * EventsFrom gives the log back in a like form. Later tests make the database refuse inserts,
 * deletes or a commit, then cover a log without starters and documents that come before a match is
 * open. Every test function and data row gets its own Link.
 */
#include "quorraltest.h"

#include "vantorfixture.h"

using namespace VantorFixture;
using LiveFixture::MatchColumn;
using LiveFixture::StatsColumn;

namespace {
// The table name picks the side: TeamA:PlayerN is looked up in the first table only, TeamB:PlayerN
// in the second.
const QString kA = QStringLiteral("TeamAPlayerTable");
const QString kB = QStringLiteral("TeamBPlayerTable");
} // namespace

// Scoreboard commands of the score system against the real apply of the
// open main window: stored events, match row and player rows.
class TestVantorCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<Link> f;

    // Events the operator (or an earlier document) stored before.
    void Prepare(const QString& events) {
        // Empty parts are skipped, so an empty string stores nothing and a trailing space does no
        // harm.
        for (const QString& e : events.split(' ', Qt::SkipEmptyParts)) {
            // "type/result/side[/number]"
            const QStringList p = e.split('/');
            const bool team1 = p.at(2) == "A";
            const int team = team1 ? f->m.team1Id : f->m.team2Id;
            // Without a fourth field the event belongs to the team alone: player -1, which
            // EventsFrom prints as "-". So "18/22/A" comes back as "18/22/A/-".
            const int player = p.size() > 3 ? f->Player(team1, p.at(3).toInt()) : -1;
            const int court = p.at(0) == "5" ? (team1 ? 1 : 2) : 0;
            // A failing QVERIFY returns from Prepare only; the calling test is marked failed but
            // runs on with a shorter log.
            QVERIFY(f->Log()
                        ->AppendEvent(f->m.matchId, 1, 0, team, player, p.at(0).toInt(),
                                      p.at(1).toInt(), court, 0, 0)
                        .GetEventId() > 0);
        }
    }

private slots:
    // Runs before every data row, so no row sees another's events. Link(5) stores players 1 to 5
    // of both teams as starters; f->base is the log's length after that, and the counts below are
    // taken from there.
    void init() {
        Boxes::Reset();
        f.reset(new Link(5));
        QVERIFY(f->controller->GetMainWindow());
    }
    void cleanup() { f.reset(); }

    // The value is the new total, not a step. A rise is stored as manual scores, a fall first
    // takes manual scores back: from 13 to 10 one 18/23 goes, although the 18/21 stored after it
    // is newer, because 3 is the amount needed.
    void teamValues_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // The whole stored log afterwards.
        QTest::addColumn<QString>("expected");
        // 5 is split as 2 + 2 + 1, not 3 + 2; the single 18/23 is used when the difference is
        // exactly 3, as in the next row.
        QTest::newRow("A 5 from 0") << ""
                                    << "TeamA:Score"
                                    << "5"
                                    << "18/22/A/- 18/22/A/- 18/21/A/-";
        QTest::newRow("A 3 from 0") << ""
                                    << "TeamA:Score"
                                    << "3"
                                    << "18/23/A/-";
        // The newest manual score that fits is taken back.
        QTest::newRow("B 10 from 13") << "18/23/B 18/23/B 18/23/B 18/23/B 18/21/B"
                                      << "TeamB:Score"
                                      << "10"
                                      << "18/23/B/- 18/23/B/- 18/23/B/- 18/21/B/-";
        // Points scored by players are not taken back for a team value. With no manual score in
        // the log, 12 to 10 becomes two 18/24 events of -1 each.
        QTest::newRow("B 10 from 12, no manual score") << "5/14/B/1 5/14/B/2 5/14/B/3 5/14/B/4"
                                                       << "TeamB:Score"
                                                       << "10"
                                                       << "5/14/B/b1 5/14/B/b2 5/14/B/b3 "
                                                          "5/14/B/b4 18/24/B/- 18/24/B/-";
        QTest::newRow("same score") << "18/22/A"
                                    << "TeamA:Score"
                                    << "2"
                                    << "18/22/A/-";
        // An empty value does not convert to a number and must not be read as 0, which would wipe
        // out the stored two points.
        QTest::newRow("score not a number") << "18/22/A"
                                            << "TeamA:Score"
                                            << ""
                                            << "18/22/A/-";
        QTest::newRow("score implausible") << ""
                                           << "TeamA:Score"
                                           << "100000"
                                           << "";
        QTest::newRow("score negative") << "18/22/A"
                                        << "TeamA:Score"
                                        << "-4"
                                        << "18/22/A/-";
        QTest::newRow("timeouts up") << ""
                                     << "TeamB:Timeout"
                                     << "2"
                                     << "4/4/B/- 4/4/B/-";
        QTest::newRow("timeouts implausible") << ""
                                              << "TeamB:Timeout"
                                              << "5000"
                                              << "";
        QTest::newRow("unknown name") << ""
                                      << "TeamA:Colour"
                                      << "3"
                                      << "";
        // The index is not the period number: 3 moves the match from period 1 to period 2, while 2
        // leaves it in period 1. The change takes two events, the end of the old period before the
        // start of the new one.
        QTest::newRow("period 3 in 1") << ""
                                       << "CPT:PeriodIndex"
                                       << "3"
                                       << "2/0/-/- 1/0/-/-";
        QTest::newRow("period 2 in 1") << ""
                                       << "CPT:PeriodIndex"
                                       << "2"
                                       << "";
        QTest::newRow("period 0") << ""
                                  << "CPT:PeriodIndex"
                                  << "0"
                                  << "";
        QTest::newRow("period -3") << ""
                                   << "CPT:PeriodIndex"
                                   << "-3"
                                   << "";
        QTest::newRow("period beyond the cap") << ""
                                               << "CPT:PeriodIndex"
                                               << "1000"
                                               << "";
    }

    void teamValues() {
        QFETCH(QString, before);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Prepare(before);
        f->Send(Doc(Disp(Command(name, value))));
        QCOMPARE(f->EventsFrom(0), expected);
        // The window applied every event: the record follows the scoreboard.
        bool ok = false;
        // Refused values fall outside 0 to 999 or fail to convert, so those rows skip the score
        // checks and rest on the log comparison above.
        const int v = value.toInt(&ok);
        if (name == "TeamA:Score" && ok && v >= 0 && v <= 999) {
            QCOMPARE(f->Match()->GetTeam1Score(), v);
            QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), v);
        } else if (name == "TeamB:Score" && ok && v >= 0 && v <= 999) {
            QCOMPARE(f->Match()->GetTeam2Score(), v);
            QCOMPARE(MatchColumn(f->m.matchId, "team2score").toInt(), v);
        } else if (name == "CPT:PeriodIndex") {
            // Only index 3 moves the period in these rows; 0, -3, 2 and 1000 must all leave the
            // stored period at 1.
            QCOMPARE(MatchColumn(f->m.matchId, "period").toInt(), v == 3 ? 2 : 1);
        }
        // The log held in memory and the stored rows must grow by the same number, otherwise
        // screen and database have drifted apart.
        QCOMPARE(f->Log()->Count() - f->base, f->StoredEvents());
        // Refused values are dropped silently: the operator gets no message box for them.
        QCOMPARE(Boxes::Count(), 0);
    }

    void periodChangeTimes() {
        // Two different times are set so that the result tells them apart: the end event must
        // carry 4321, the one reported last through the timer manager, and not 1234.
        LiveFixture::SetClock(f->controller->GetMainWindow(), 1234);
        f->controller->GetCptTimerManager()->OnTimeChanged(CptTimerRunning, 4321,
                                                           CptTimerCountDown);
        f->Send(Doc(Disp(Command("CPT:PeriodIndex", "3"))));
        const QStringList events = f->RawEvents();
        QCOMPARE(events.size(), 2);
        // End of period 1 at the game time, start of period 2 at 0.
        QCOMPARE(events.at(0).section('/', 0, 1), QStringLiteral("1/4321"));
        QCOMPARE(events.at(1).section('/', 0, 1), QStringLiteral("2/0"));
        // Index 4 still belongs to period 2, so nothing is added to the two events.
        f->Send(Doc(Disp(Command("CPT:PeriodIndex", "4"))));
        QCOMPARE(f->StoredEvents(), 2);
    }

    void valuesBeyondTheCapAreSkippedWhole() {
        // 0 to 200 takes exactly the cap; 200 to 999 would take 400.
        f->Send(Doc(Disp(Command("TeamA:Score", "200"))));
        // 200 points are 100 events of two points, which makes the cap 100 events for one value.
        QCOMPARE(f->StoredEvents(), VantorController::MaxEventsPerValue);
        // The cap holds per value, not per document: team A's 999 is dropped whole, yet team B's
        // point behind it is stored, hence one event more.
        f->Send(Doc(Disp(Command("TeamA:Score", "999") + Command("TeamB:Score", "1"))));
        QCOMPARE(f->StoredEvents(), VantorController::MaxEventsPerValue + 1);
        QCOMPARE(f->Match()->GetTeam1Score(), 200);
        QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), 200);
        QCOMPARE(f->Match()->GetTeam2Score(), 1);
        // The next document goes on from there.
        f->Send(Doc(Disp(Command("TeamA:Score", "201"))));
        // Skips the 100 twos and team B's point, so that only the new event is compared.
        QCOMPARE(f->EventsFrom(VantorController::MaxEventsPerValue + 1),
                 QStringLiteral("18/21/A/-"));
    }

    // PlayerN is a position in the table, not a shirt number. A change of a player's points also
    // moves the team's sum, and since these documents send no team value, manual scores have to
    // bring the sum back.
    void playerValues_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QString>("commands");
        // The whole stored log afterwards.
        QTest::addColumn<QString>("expected");
        // Players 1 to 5 are stored on court, so these tables move nobody.
        // Counted on court first: Player1 is 4, Player2 is 2, Player3 is 9.
        const QString a = Table(kA, {"4:*", "2:*", "9"});
        const QString b = Table(kB, {"3:*", "7"});
        // A command with an unknown name and an empty value follows the real one, to show that it
        // is passed over without harm.
        const QString x = Command("x", "");
        // Player 4 goes from 2 to 7 by 2 + 2 + 1. The team would then stand at 7, so five events
        // of -1 return it to 2.
        QTest::newRow("7 points from 2")
            << "5/11/A/4" << a << Command("TeamA:Player1:Score", "7") + x
            << "5/11/A/a4 5/11/A/a4 5/11/A/a4 17/20/A/a4 18/24/A/- 18/24/A/- 18/24/A/- "
               "18/24/A/- 18/24/A/-";
        QTest::newRow("bench player 3 points") << "" << a << Command("TeamA:Player3:Score", "3") + x
                                               << "5/14/A/a9 18/24/A/- 18/24/A/- 18/24/A/-";
        // Baskets are not deleted when points fall: two 5/15 events of -1 each bring 5 to 3, and
        // one manual +2 lifts the team back to 5.
        QTest::newRow("points fall 5 to 3")
            << "5/14/A/2 5/11/A/2" << a << Command("TeamA:Player2:Score", "3") + x
            << "5/14/A/a2 5/11/A/a2 5/15/A/a2 5/15/A/a2 18/22/A/-";
        QTest::newRow("team B uses its own table")
            << "" << a + b << Command("TeamB:Player1:Score", "1") + x << "17/20/B/b3 18/24/B/-";
        QTest::newRow("no table of that side")
            << "" << a << Command("TeamB:Player1:Score", "2") + x << "";
        QTest::newRow("no table") << ""
                                  << "" << Command("TeamA:Player1:Score", "2") + x << "";
        QTest::newRow("N beyond the rows")
            << "" << a << Command("TeamA:Player4:Score", "2") + x << "";
        // Positions start at 1, so Player0 names no row.
        QTest::newRow("N zero") << "" << a << Command("TeamA:Player0:Score", "2") + x << "";
        QTest::newRow("number not in the team")
            << "" << Table(kA, {"77:*"}) << Command("TeamA:Player1:Score", "2") + x << "";
        QTest::newRow("points implausible")
            << "" << a << Command("TeamA:Player1:Score", "9999") + x << "";
        QString shortRow = a;
        // The search text must match the opening tag that Table writes, or the replacement does
        // nothing. The added row has too few fields and stands first; Player1 must still be number
        // 4.
        shortRow.replace("<table name=\"TeamAPlayerTable\">",
                         "<table name=\"TeamAPlayerTable\"><command type=\"AddTableData\" "
                         "value=\"0,5\"/>");
        QTest::newRow("short row skipped")
            << "" << shortRow << Command("TeamA:Player1:Foul", "1") + x << "10/0/A/a4";
        // Types 10, 11 and 12 all count as fouls. In the next row player 2 falls from three to
        // one: 12/0 and 11/0 go, newest first, while player 4's 10/0 between them stays.
        QTest::newRow("fouls up") << "" << a << Command("TeamA:Player2:Foul", "2") + x
                                  << "10/0/A/a2 10/0/A/a2";
        // A lowered count takes the player's own newest fouls of any kind.
        QTest::newRow("fouls down, that player only")
            << "4/4/A 10/0/A/2 11/0/A/2 10/0/A/4 12/0/A/2" << a
            << Command("TeamA:Player2:Foul", "1") + x << "4/4/A/- 10/0/A/a2 10/0/A/a4";
        QTest::newRow("fouls implausible")
            << "" << a << Command("TeamA:Player1:Foul", "77") + x << "";
    }

    void playerValues() {
        QFETCH(QString, before);
        QFETCH(QString, tables);
        QFETCH(QString, commands);
        QFETCH(QString, expected);
        Prepare(before);
        // Without a team value of its own the document leaves the team's
        // score where it was: manual scores make up for the player's.
        f->Send(Doc(Disp(commands) + tables));
        QCOMPARE(f->EventsFrom(0), expected);
        QCOMPARE(f->Log()->Count() - f->base, f->StoredEvents());
        const PlayerStatsInfoList* list = f->controller->GetTeam1PlayerStatsList();
        // All twelve players of team A are compared, not just the one named, so an event booked to
        // the wrong player shows up as well.
        for (int n = 1; n <= 12; ++n) {
            const int id = f->Player(true, n);
            const PlayerStatsInfo& s = list->At(list->IndexOfPlayer(id));
            QCOMPARE(StatsColumn(f->m.matchId, id, "defensivefoul"), s.GetDefensiveFoul());
            QCOMPARE(StatsColumn(f->m.matchId, id, "twopointmade"), s.GetTwoPointMade());
            QCOMPARE(StatsColumn(f->m.matchId, id, "cancelpoint"), s.GetCancelPoint());
        }
    }

    // The player's value changes but no team value is sent, so the team's score must end where it
    // began; the last column is that score.
    void compensation_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("score");
        // The trailing space separates this event from those appended to it.
        const QString one = "4/4/A ";
        QTest::newRow("+2 takes back a manual +2") << one + "18/22/A"
                                                   << "2"
                                                   << "4/4/A/- 5/11/A/a2" << 2;
        QTest::newRow("+1 takes back a manual +1") << one + "18/21/A"
                                                   << "1"
                                                   << "4/4/A/- 17/20/A/a2" << 1;
        QTest::newRow("+2 without manual scores") << one << "2"
                                                  << "4/4/A/- 5/11/A/a2 18/24/A/- 18/24/A/-" << 0;
        // The player's 3 points would make the team's score 6. Taking back both manual scores, 2 +
        // 1, returns it to 3 without any -1 event.
        QTest::newRow("+3 from +2 and +1") << one + "18/22/A 18/21/A"
                                           << "3"
                                           << "4/4/A/- 5/14/A/a2" << 3;
        // The player falls from 2 to 1 by one 5/15, and a manual +1 puts the team back at 2.
        QTest::newRow("-1 gives back a point") << one + "5/11/A/2"
                                               << "1"
                                               << "4/4/A/- 5/11/A/a2 5/15/A/a2 18/21/A/-" << 2;
    }

    void compensation() {
        QFETCH(QString, before);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(int, score);
        Prepare(before);
        f->Send(Doc(Disp(Command("TeamA:Player1:Score", value)) + Table(kA, {"2:*"})));
        QCOMPARE(f->EventsFrom(0), expected);
        QCOMPARE(f->Match()->GetTeam1Score(), score);
        QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), score);
    }

    // Tables alone, without any command, are enough to move players. The flags are compared with
    // who is on court, and the player going off is stored before the one coming on.
    void substitutions_data() {
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QString>("expected");
        // Players 1 to 5 of both teams are stored as starters.
        QTest::newRow("one on, one off") << Table(kA, {"6:*", "1", "2:*"}) << "3/3/A/a1 3/2/A/a6";
        QTest::newRow("two on, none off") << Table(kA, {"6:*", "7:*"}) << "3/2/A/a6 3/2/A/a7";
        // Players go off only against others coming on; with nobody coming on, both stay on court.
        QTest::newRow("off beyond those on") << Table(kA, {"1", "2"}) << "";
        QTest::newRow("each table its own side")
            << Table(kA, {"8:*", "3"}) + Table(kB, {"9:*", "4"})
            << "3/3/A/a3 3/2/A/a8 3/3/B/b4 3/2/B/b9";
        QTest::newRow("unchanged flags") << Table(kA, {"1:*", "9"}) << "";
    }

    void substitutions() {
        QFETCH(QString, tables);
        QFETCH(QString, expected);
        f->Send(Doc(tables));
        QCOMPARE(f->EventsFrom(0), expected);
    }

    void storedMemoIsKept() {
        PlayerInfo player;
        QVERIFY(PlayerInfo::Load(f->Player(true, 1), &player));
        // The memo is changed directly in the database, behind the open window. Saving the player
        // from an older copy when the substitution is stored would lose it.
        player.SetMemo("C");
        QVERIFY(player.Update());
        f->Send(Doc(Table(kA, {"6:*", "1"})));
        QVERIFY(PlayerInfo::Load(f->Player(true, 1), &player));
        QCOMPARE(player.GetMemo(), QStringLiteral("C"));
        QCOMPARE(player.GetStartingPlayer(), false);
        QVERIFY(PlayerInfo::Load(f->Player(true, 6), &player));
        QCOMPARE(player.GetStartingPlayer(), true);
    }

    void oneCommitPerDocument() {
        const int commits = Db::CommitCount();
        f->Send(Doc(Disp(Command("TeamA:Score", "9") + Command("TeamB:Timeout", "2") +
                         Command("CPT:PeriodIndex", "3")) +
                    Table(kA, {"6:*", "1"})));
        // Nine points take five events (four twos and a one); the timeouts, the period change and
        // the substitution take two each.
        QCOMPARE(f->StoredEvents(), 2 + 5 + 2 + 2);
        QCOMPARE(Db::CommitCount() - commits, 1);
    }

    void failedAppendStopsTheDocument() {
        // One event is stored here and the trigger refuses inserts from base + 2 on, so exactly
        // one event of the document gets in before the failure.
        Prepare("4/4/A");
        QSqlQuery query;
        QVERIFY(query.exec(QString("CREATE TRIGGER refuse BEFORE INSERT ON event WHEN "
                                   "(SELECT COUNT(*) FROM event) >= %1 BEGIN SELECT "
                                   "RAISE(ABORT, 'no'); END")
                               .arg(f->base + 2)));
        query.finish();
        f->Send(Doc(Disp(Command("TeamA:Score", "9") + Command("TeamB:Score", "5"))));
        // The record's own database warning, then one message for the
        // document: not one per refused event.
        QCOMPARE(Boxes::Count(), 2);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
        QCOMPARE(Boxes::Calls().at(1).kind, MsgBox::Critical);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Error when insert event info."));
        // What was stored stays, and the screen shows exactly that.
        QCOMPARE(f->EventsFrom(0), QStringLiteral("4/4/A/- 18/22/A/-"));
        QCOMPARE(f->Log()->Count() - f->base, 2);
        // The first +2 of the nine points was stored, the rest was not, and team B's value behind
        // it was no longer tried.
        QCOMPARE(f->Match()->GetTeam1Score(), 2);
        QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), 2);
        QCOMPARE(f->Match()->GetTeam2Score(), 0);
        // The next document goes on once the database takes rows again.
        QVERIFY(query.exec("DROP TRIGGER refuse"));
        query.finish();
        // Because values are totals, sending the same document again stores just what is missing:
        // 2 to 9 for team A, 0 to 5 for team B.
        f->Send(Doc(Disp(Command("TeamA:Score", "9") + Command("TeamB:Score", "5"))));
        QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), 9);
        QCOMPARE(MatchColumn(f->m.matchId, "team2score").toInt(), 5);
        QCOMPARE(Boxes::Count(), 2);
    }

    void failedRemovalStopsTheDocument() {
        Prepare("4/4/A 10/0/A/2 10/0/A/2 10/0/A/2");
        QSqlQuery query;
        QVERIFY(query.exec("CREATE TRIGGER keep BEFORE DELETE ON event BEGIN SELECT "
                           "RAISE(ABORT, 'kept'); END"));
        query.finish();
        f->Send(Doc(Disp(Command("TeamA:Player1:Foul", "0") + Command("TeamA:Score", "4")) +
                    Table(kA, {"2:*"})));
        // Three fouls would have to go, but the first refused delete ends the document. That gives
        // a single message, and the team score behind it is not stored, so the log keeps its four
        // events.
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Critical);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Error when remove event info."));
        QCOMPARE(f->Log()->Count() - f->base, 4);
        QCOMPARE(f->StoredEvents(), 4);
        QCOMPARE(StatsColumn(f->m.matchId, f->Player(true, 2), "defensivefoul"), 3);
    }

    void refusedCommitIsReported() {
        // A reader holds the file: the document's commit cannot complete.
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
        // The second connection opens the same database file; locks between the two are what this
        // test relies on.
        reader.setDatabaseName(QSqlDatabase::database().databaseName());
        reader.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        QVERIFY(reader.open());
        {
            // The inner scope destroys the query before the connection is removed; Qt requires
            // that no query still uses it.
            QSqlQuery lock(reader);
            QVERIFY(lock.exec("BEGIN"));
            // In SQLite a plain BEGIN takes no lock yet; this read takes the shared one, and the
            // open transaction keeps it until the ROLLBACK.
            QVERIFY(lock.exec("SELECT COUNT(*) FROM event"));
            QVERIFY(lock.next());
            const int commits = Db::CommitCount();
            f->Send(Doc(Disp(Command("TeamA:Score", "2"))));
            QCOMPARE(Db::CommitCount(), commits);
            QCOMPARE(Boxes::Count(), 1);
            QCOMPARE(Boxes::LastText(), QStringLiteral("Error when insert event info."));
            lock.finish();
            QVERIFY(lock.exec("ROLLBACK"));
        }
        reader.close();
        // Drops the last handle to the connection, which must be gone before removeDatabase.
        reader = QSqlDatabase();
        QSqlDatabase::removeDatabase("reader");
        // Counted after the reader has let go: the document whose commit failed left no event
        // behind.
        QCOMPARE(f->StoredEvents(), 0);
    }

    void documentWithoutScoreboardChangesNothing() {
        // The display stands directly below the root with no scoreboard element around it, so its
        // otherwise valid command must not be applied.
        f->link->GetCommunicator()->Feed(VantorCommunicator::BuildFrame(
            char(0x14), "<vantor><display name=\"DispScore\">" +
                            Command("TeamA:Score", "5").toUtf8() + "</display></vantor>"));
        QCOMPARE(f->StoredEvents(), 0);
    }

    void closeMatchOnlyStopsTheClocks() {
        Prepare("4/4/A");
        // A frame of type 0x13 with an empty body closes the match on the score system's side.
        // Both timers go off, but the window stays open and the next document is still stored.
        f->link->GetCommunicator()->Feed(VantorCommunicator::BuildFrame(char(0x13), {}));
        QCOMPARE(f->controller->GetCptTimerManager()->GetMode(), int(TimerModeOff));
        QCOMPARE(f->controller->GetShtTimerManager()->GetMode(), int(TimerModeOff));
        QCOMPARE(f->StoredEvents(), 1);
        QVERIFY(f->controller->GetMainWindow());
        f->Send(Doc(Disp(Command("TeamA:Score", "2"))));
        QCOMPARE(f->StoredEvents(), 2);
    }
};

// RemoveLastEvent never takes the first event of the log: a match whose
// log the link's events begin (no starters stored).
class TestVantorFirstEvent : public QObject {
    Q_OBJECT
    std::unique_ptr<Link> f;

    // Reads the same event text as the helper above, with court 0 for every event.
    void Prepare(const QString& events) {
        for (const QString& e : events.split(' ', Qt::SkipEmptyParts)) {
            const QStringList p = e.split('/');
            const bool team1 = p.at(2) == "A";
            const int team = team1 ? f->m.team1Id : f->m.team2Id;
            const int player = p.size() > 3 ? f->Player(team1, p.at(3).toInt()) : -1;
            QVERIFY(f->Log()
                        ->AppendEvent(f->m.matchId, 1, 0, team, player, p.at(0).toInt(),
                                      p.at(1).toInt(), 0, 0, 0)
                        .GetEventId() > 0);
        }
    }

private slots:
    void init() {
        Boxes::Reset();
        f.reset(new Link(0));
        // Both tests need their first prepared event to be the very first of the log, so an empty
        // start is checked here.
        QCOMPARE(f->base, 0);
    }
    void cleanup() { f.reset(); }

    void timeoutsDown() {
        // The first event of the log is never removed.
        Prepare("4/4/A 4/4/B 4/4/A 4/4/A");
        // Team A has three timeouts and 0 is asked for. The two newest go, the third opens the log
        // and stays, so the count ends at 1; team B's timeout between them is untouched.
        f->Send(Doc(Disp(Command("TeamA:Timeout", "0"))));
        QCOMPARE(f->EventsFrom(0), QStringLiteral("4/4/A/- 4/4/B/-"));
        QCOMPARE(f->Match()->GetTeam1FullTimeout(), 1);
        QCOMPARE(MatchColumn(f->m.matchId, "team1fulltimeout").toInt(), 1);
        QCOMPARE(MatchColumn(f->m.matchId, "team2fulltimeout").toInt(), 1);
    }

    void foulsDownStopAtTheFirstEvent() {
        Prepare("10/0/A/4 4/4/A 10/0/A/4");
        // Number 4 is listed without the on-court mark, and no starters are stored, so the table
        // causes no substitution and only the fouls change.
        f->Send(Doc(Disp(Command("TeamA:Player1:Foul", "0")) + Table(kA, {"4"})));
        QCOMPARE(f->EventsFrom(0), QStringLiteral("10/0/A/a4 4/4/A/-"));
        QCOMPARE(LiveFixture::StatsColumn(f->m.matchId, f->Player(true, 4), "defensivefoul"), 1);
    }
};

// Documents that arrive while no match is open change nothing.
class TestVantorBeforeMatch : public QObject {
    Q_OBJECT
private slots:
    void commandsWithoutMatchAreIgnored() {
        Boxes::Reset();
        // The second argument leaves the match closed; it is opened further down by
        // DoScoreLinkMatch.
        Link f(0, false);
        f.Send(Doc(Disp(Command("TeamA:Score", "5") + Command("TeamA:Timeout", "2") +
                        Command("CPT:PeriodIndex", "5")) +
                   Table(kA, {"6:*", "1"})));
        QCOMPARE(TestEnv::RowCount("event"), 0);
        QCOMPARE(f.controller->GetEventInfoList()->Count(), 0);
        PlayerInfo player;
        QVERIFY(PlayerInfo::Load(f.Player(true, 6), &player));
        QCOMPARE(player.GetStartingPlayer(), false);
        // The match opened afterwards starts with an empty log.
        f.controller->DoScoreLinkMatch(f.m.matchId, false);
        // The window must exist first, as an empty log would otherwise prove nothing. The earlier
        // document must not be kept and applied once the match opens.
        QVERIFY(f.controller->GetMainWindow());
        QCOMPARE(f.controller->GetEventInfoList()->Count(), 0);
    }
};

// These classes use Q_OBJECT inside a .cpp file, so the moc output is included at the end, after
// their definitions.
QUORRAL_TEST_CLASS(TestVantorCommands)
QUORRAL_TEST_CLASS(TestVantorFirstEvent)
QUORRAL_TEST_CLASS(TestVantorBeforeMatch)
#include "tst_vantorcommands.moc"
