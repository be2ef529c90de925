#include "quorraltest.h"

#include "vantorfixture.h"

using namespace VantorFixture;
using LiveFixture::MatchColumn;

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
