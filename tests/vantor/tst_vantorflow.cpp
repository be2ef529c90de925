#include "quorraltest.h"

#include "vantorfixture.h"

#include "live/pendingaction.h"
#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"
#include "live/teamscoreeditwidget.h"

#include <QPushButton>
#include <QToolButton>
#include <QUdpSocket>

using namespace VantorFixture;
using LiveFixture::MatchColumn;

namespace {
// Team A's period scores as its stored events give them, replayed in log
// order as the match counts them ("2,2"), and their total after a "=".
QString LogScores(const Link& f) {
    QMap<int, int> periods;
    for (const QString& e : f.RawEvents()) {
        const QStringList p = e.split('/');
        if (p.at(2).toInt() != f.m.team1Id) {
            continue;
        }
        EventInfo event;
        event.SetEventType(p.at(4).toInt());
        event.SetEventResult(p.at(5).toInt());
        if (event.GetScorePoints() != 0) {
            int& score = periods[p.at(0).toInt()];
            score = std::max(0, score + event.GetScorePoints());
        }
    }
    QStringList out;
    int total = 0;
    for (int period = 1; period <= std::max(1, f.Match()->GetPeriod()); ++period) {
        out << QString::number(periods.value(period));
        total += periods.value(period);
    }
    return out.join(',') + '=' + QString::number(total);
}
} // namespace

// Documents as the network brings them to the open match: hostile ones
// among good ones.
class TestVantorFlow : public QObject {
    Q_OBJECT
    std::unique_ptr<Link> f;

private slots:
    void init() {
        Boxes::Reset();
        f.reset(new Link(5));
        QVERIFY(f->controller->GetMainWindow());
        QVERIFY(f->Connect());
    }
    void cleanup() { f.reset(); }

    void deepDocumentIsRefusedAndTheNextOneStored() {
        // Far deeper than any scoreboard: refused before a tree is built,
        // and the score behind it in the same write is stored.
        const int depth = 200000;
        QByteArray deep = "<vantor><scoreboard>";
        deep.reserve(depth * 7 + 64);
        for (int i = 0; i < depth; ++i) {
            deep += "<a>";
        }
        for (int i = 0; i < depth; ++i) {
            deep += "</a>";
        }
        deep += "</scoreboard></vantor>";
        f->peer->Send(
            VantorCommunicator::BuildFrame(char(0x14), deep) +
            VantorCommunicator::BuildFrame(char(0x14), Doc(Disp(Command("TeamA:Score", "2")))));
        QTRY_COMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), 2);
        QCOMPARE(f->EventsFrom(0), QStringLiteral("18/22/A/-"));
        QCOMPARE(Boxes::Count(), 0);
    }

    void backlogLeavesTheClockRunning() {
        // The timing system's clock comes in every 10 ms, counting down.
        f->controller->GetCptTimerManager()->SetMode(TimerModeExternal);
        QUdpSocket clock;
        qint32 tenths = 6000;
        QTimer feed;
        connect(&feed, &QTimer::timeout, this, [&] {
            clock.writeDatagram(ClockTime(--tenths), QHostAddress::LocalHost,
                                MatchController::GetPorts().gameClock);
        });
        feed.start(10);
        QTRY_VERIFY(f->controller->GetMainWindow()->GetClockTime() > 0);

        // A backlog in one write, as after a reconnection: one point each.
        const int documents = 900;
        QByteArray backlog;
        for (int i = 1; i <= documents; ++i) {
            backlog += VantorCommunicator::BuildFrame(
                char(0x14), Doc(Disp(Command("TeamA:Score", QString::number(i)))));
        }
        f->peer->Send(backlog);
        QTRY_COMPARE_WITH_TIMEOUT(f->Match()->GetTeam1Score(), documents, 60000);
        QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), documents);

        // The clock went on while the backlog was stored: the events carry
        // the times it had then, not all the one it had at the start.
        QSet<int> times;
        for (const QString& event : f->RawEvents()) {
            times.insert(event.section('/', 1, 1).toInt());
        }
        QCOMPARE(f->StoredEvents(), documents);
        QVERIFY2(times.size() > 10, qPrintable(QString::number(times.size())));
        QCOMPARE(Boxes::Count(), 0);
    }

    void documentsWaitWhileAnotherTransactionIsOpen() {
        // Half a second of silence counts as lost; heartbeats every 100 ms.
        f->link->GetCommunicator()->SetTimings(50, 500, 50);
        QTimer beat;
        connect(&beat, &QTimer::timeout, this, [this] { f->peer->Heartbeat(); });
        beat.start(100);
        // Another writer holds a transaction, as the season editor does for
        // as long as it is open.
        QVERIFY(Db::Transaction());
        const int documents = 3 * VantorCommunicator::MaxQueuedFrames;
        QByteArray backlog;
        for (int i = 1; i < documents; ++i) {
            backlog += VantorCommunicator::BuildFrame(
                char(0x14), Doc(Disp(Command("TeamA:Timeout", QString::number(i % 2)))));
        }
        backlog +=
            VantorCommunicator::BuildFrame(char(0x14), Doc(Disp(Command("TeamB:Score", "7"))));
        f->peer->Send(backlog);
        QTest::qWait(1500);
        // Nothing was written into the other transaction, what waits is
        // bounded, and the link stayed up.
        QCOMPARE(f->Log()->Count() - f->base, 0);
        QVERIFY(f->link->GetCommunicator()->QueuedFrames() <= VantorCommunicator::MaxQueuedFrames);
        QVERIFY(f->link->GetCommunicator()->QueuedFrames() > 0);
        QCOMPARE(f->peer->Connections(), 1);
        QVERIFY(Db::Rollback());

        // Then every document is applied, in order.
        QTRY_COMPARE_WITH_TIMEOUT(MatchColumn(f->m.matchId, "team2score").toInt(), 7, 60000);
        QCOMPARE(f->Match()->GetTeam1FullTimeout(), 1);
        QCOMPARE(f->EventsFrom(0).count(QStringLiteral("4/4/A/-")), 1);
        QCOMPARE(f->peer->Connections(), 1);
        QCOMPARE(Boxes::Count(), 0);
    }

    // The operator's entry under way and the score system's events meet on
    // one screen: the link's events leave the pending action as it was.
    void entryUnderWaySurvivesADocument() {
        MainWindow* w = f->controller->GetMainWindow();
        auto prompts = [w] {
            return w->GetCourt(1)->GetPrompt() + '|' + w->GetCourt(2)->GetPrompt();
        };
        auto* rebound = w->findChild<QPushButton*>(QStringLiteral("btnDefensiveRebound"));
        QVERIFY(rebound);
        QTest::mouseClick(rebound, Qt::LeftButton);
        QCOMPARE(prompts(), QStringLiteral("Defensive Rebound By|Defensive Rebound By"));

        // Team A's player 4 scores two on the score system.
        f->SendOverSocket(Doc(Disp(Command("TeamA:Player1:Score", "2")) +
                              Table(QStringLiteral("TeamAPlayerTable"), {"4:*"})));
        QTRY_COMPARE(f->EventsFrom(0), QStringLiteral("5/11/A/a4 18/24/A/- 18/24/A/-"));
        QCOMPARE(prompts(), QStringLiteral("Defensive Rebound By|Defensive Rebound By"));
        QCOMPARE(w->GetPendingAction(1), int(PendingAction::DefensiveReboundBy));
        QCOMPARE(w->GetPendingAction(2), int(PendingAction::DefensiveReboundBy));

        // The operator's click completes the rebound.
        PlayerButtonEx* button = nullptr;
        for (PlayerButtonEx* b : w->GetPlayersButtons(2)->Buttons()) {
            if (b->playerId == f->Player(false, 3)) {
                button = b;
            }
        }
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f->EventsFrom(3), QStringLiteral("14/0/B/b3"));
        QCOMPARE(prompts(), QStringLiteral("|"));

        // With no entry under way, the link's made shot still asks for its
        // place on the court.
        f->SendOverSocket(Doc(Disp(Command("TeamA:Player1:Score", "4")) +
                              Table(QStringLiteral("TeamAPlayerTable"), {"4:*"})));
        QTRY_COMPARE(f->StoredEvents(), 7);
        QCOMPARE(prompts(), QStringLiteral("Select Shot Position|"));
        QCOMPARE(Boxes::Count(), 0);
    }

    // ESC asks before it removes the last event; a document that the score
    // system sends meanwhile moves the log, and the event named is removed,
    // not the one that stands last when the answer comes.
    void removalAskedWhileADocumentArrives() {
        f->Send(Doc(Disp(Command("TeamB:Timeout", "1"))));
        MainWindow* w = f->controller->GetMainWindow();
        auto* plusTwo = w->GetTeamScoreEdit(1)->findChild<QToolButton*>(QStringLiteral("btn2"));
        QVERIFY(plusTwo);
        QCOMPARE(plusTwo->text(), QStringLiteral("+2"));
        QTest::mouseClick(plusTwo, Qt::LeftButton);
        QCOMPARE(f->EventsFrom(0), QStringLiteral("4/4/B/- 18/22/A/-"));

        QString asked;
        MsgBox::SetHook([&](MsgBox::Kind, const QString& pText, QMessageBox::StandardButtons,
                            QMessageBox::StandardButton) {
            asked = pText;
            // The timeout taken back, a score of team B added.
            f->Send(Doc(Disp(Command("TeamB:Timeout", "0") + Command("TeamB:Score", "2"))));
            return QMessageBox::Yes;
        });
        QTest::keyClick(w, Qt::Key_Escape);
        Boxes::Install();
        QCOMPARE(asked, QStringLiteral("Are you sure to delete the event 'Manual Score'?"));
        QCOMPARE(f->EventsFrom(0), QStringLiteral("18/22/B/-"));
        QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), 0);
        QCOMPARE(MatchColumn(f->m.matchId, "team2score").toInt(), 2);
    }

    // Whatever the order of the values inside a document, the team's stored
    // score (the match row and what its events give) is the one the score
    // system sent; its manual scores make up the difference in the current
    // period; a value that would take more than the cap is skipped whole.
    void teamScoreIsTheOneSent_data() {
        QTest::addColumn<QStringList>("documents"); // display commands, one document each
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("scores"); // period scores and total
        QTest::addColumn<int>("points");     // team A's player 1 (number 4)
        const QString team2 = Command("TeamA:Score", "2");
        const QString player2 = Command("TeamA:Player1:Score", "2");
        QTest::newRow("team, then player, one display")
            << QStringList{team2 + player2} << "5/11/A/a4"
            << "2=2" << 2;
        QTest::newRow("player, then team, one display")
            << QStringList{player2 + team2} << "5/11/A/a4"
            << "2=2" << 2;
        QTest::newRow("team first, player in the next document")
            << QStringList{team2, player2} << "5/11/A/a4"
            << "2=2" << 2;
        QTest::newRow("player first, team in the next document")
            << QStringList{player2, team2} << "5/11/A/a4"
            << "2=2" << 2;
        QTest::newRow("basket cancelled: team, then player back to 0")
            << QStringList{team2 + player2,
                           Command("TeamA:Score", "0") + Command("TeamA:Player1:Score", "0")}
            << "5/11/A/a4 5/15/A/a4 5/15/A/a4"
            << "0=0" << 0;
        QTest::newRow("period 2 keeps period 1's manual score")
            << QStringList{team2, Command("CPT:PeriodIndex", "3"),
                           player2 + Command("TeamA:Score", "4")}
            << "18/22/A/- 2/0/-/- 1/0/-/- 5/11/A/a4"
            << "2,2=4" << 2;
        QTest::newRow("period 2, player alone: the score system kept 2")
            << QStringList{team2, Command("CPT:PeriodIndex", "3"), player2}
            << "18/22/A/- 2/0/-/- 1/0/-/- 5/11/A/a4 18/24/A/- 18/24/A/-"
            << "2,0=2" << 2;
        QTest::newRow("period 1's basket cancelled in period 2")
            << QStringList{team2 + player2, Command("CPT:PeriodIndex", "3"),
                           Command("TeamA:Score", "0") + Command("TeamA:Player1:Score", "0")}
            << "5/11/A/a4 2/0/-/- 1/0/-/- 5/15/A/a4 5/15/A/a4 18/24/A/- 18/24/A/-"
            << "0,0=0" << 0;
        QTest::newRow("period change inside a document")
            << QStringList{team2 + Command("CPT:PeriodIndex", "3") + Command("TeamA:Score", "5")}
            << "18/22/A/- 2/0/-/- 1/0/-/- 18/23/A/-"
            << "2,3=5" << 0;
        // 6 to 999 would take 497 events: skipped, not cut at the cap.
        QTest::newRow("team value beyond the cap")
            << QStringList{Command("TeamA:Score", "6"), Command("TeamA:Score", "999")}
            << "18/22/A/- 18/22/A/- 18/22/A/-"
            << "6=6" << 0;
        // 100 twos are within the cap; 200 Cancel Points are not.
        QTest::newRow("player 0 to 200 to 0")
            << QStringList{Command("TeamA:Score", "200") + Command("TeamA:Player1:Score", "200"),
                           Command("TeamA:Score", "0") + Command("TeamA:Player1:Score", "0")}
            << QStringList(100, "5/11/A/a4").join(' ') << "200=200" << 200;
    }

    void teamScoreIsTheOneSent() {
        QFETCH(QStringList, documents);
        QFETCH(QString, events);
        QFETCH(QString, scores);
        QFETCH(int, points);
        for (const QString& commands : documents) {
            f->SendOverSocket(
                Doc(Disp(commands) + Table(QStringLiteral("TeamAPlayerTable"), {"4:*"})));
        }
        const int sent = scores.section('=', 1).toInt();
        QTRY_COMPARE(f->Link::EventsFrom(0), events);
        QCOMPARE(LogScores(*f), scores);
        QCOMPARE(f->Match()->GetTeam1Score(), sent);
        QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), sent);
        QCOMPARE(MatchColumn(f->m.matchId, "team1periodscore")
                     .toString()
                     .split(',', Qt::SkipEmptyParts)
                     .join(','),
                 scores.section('=', 0, 0));
        const PlayerStatsInfoList* list = f->controller->GetTeam1PlayerStatsList();
        QCOMPARE(list->At(list->IndexOfPlayer(f->Player(true, 4))).GetPoints(), points);
        QCOMPARE(Boxes::Count(), 0);
    }

    void depthOfRealDocumentsPasses_data() {
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("score");
        // The command is four levels down; wrappers around it add to that.
        const int room = VantorCommunicator::MaxDocumentDepth - 4;
        QTest::newRow("at the limit") << room << 3;
        QTest::newRow("one beyond") << room + 1 << 0;
    }

    void depthOfRealDocumentsPasses() {
        QFETCH(int, extra);
        QFETCH(int, score);
        QString open;
        QString close;
        for (int i = 0; i < extra; ++i) {
            open += QStringLiteral("<group>");
            close.prepend(QStringLiteral("</group>"));
        }
        // Commands count at any depth below their display.
        f->SendOverSocket(Doc(QStringLiteral("<display name=\"DispScore\">") + open +
                              Command("TeamA:Score", "3") + close + QStringLiteral("</display>")));
        f->SendOverSocket(Doc(Disp(Command("TeamB:Score", "1"))));
        QTRY_COMPARE(MatchColumn(f->m.matchId, "team2score").toInt(), 1);
        QCOMPARE(MatchColumn(f->m.matchId, "team1score").toInt(), score);
    }
};

QUORRAL_TEST_CLASS(TestVantorFlow)
#include "tst_vantorflow.moc"
