/*
 * Checks how a scoreboard element becomes displays, tables and direct commands by flattening the
 * parsed board to one line of text and comparing it with the expected line. The table-driven test
 * feeds one XML snippet per row through Parse and Describe, and also names the debug messages that
 * must appear. Two further tests cover a missing scoreboard element and parsing twice into the
 * same board.
 */
#include "quorraltest.h"

#include "scorelink/vantor/scoreboardcontroller.h"
#include "scorelink/vantor/scoreboardcontrollercommand.h"
#include "scorelink/vantor/scoreboardcontrollerdisplay.h"
#include "scorelink/vantor/scoreboardcontrollertable.h"

#include <QDomDocument>

namespace {
// "display name: type/name/value, ..." per display, "table name empty: ..."
// per table, then the direct commands.
QString Describe(const ScoreboardController& board) {
    // Output is grouped by kind, not by document order, so displays come before tables even when
    // the XML has them the other way round. The closing "C: " part is added even without direct
    // commands, so an empty board reads "C: ".
    QStringList parts;
    auto command = [](const ScoreboardControllerCommand* c) {
        return QString::number(c->GetType()) + QLatin1Char('/') + c->GetName() + QLatin1Char('/') +
               c->GetValue();
    };
    for (const ScoreboardControllerDisplay* d : board.GetDisplays()) {
        QStringList cs;
        for (const ScoreboardControllerCommand* c : d->GetCommands()) {
            cs << command(c);
        }
        // With no commands the text ends in ": ", and the " | " joiner adds its own space, which
        // is why expected strings such as "D A:  | C: " hold two spaces.
        parts << QStringLiteral("D ") + d->GetName() + QStringLiteral(": ") + cs.join(',');
    }
    for (const ScoreboardControllerTable* t : board.GetTables()) {
        QStringList cs;
        for (const ScoreboardControllerCommand* c : t->GetCommands()) {
            cs << command(c);
        }
        parts << QStringLiteral("T ") + t->GetName() + (t->GetEmptyTable() ? " empty" : "") +
                     QStringLiteral(": ") + cs.join(',');
    }
    QStringList cs;
    for (const ScoreboardControllerCommand* c : board.GetCommands()) {
        cs << command(c);
    }
    parts << QStringLiteral("C: ") + cs.join(',');
    return parts.join(QStringLiteral(" | "));
}
} // namespace

class TestScoreboardDocument : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before parse and then calls parse once per row. Column names and types
    // must match the QFETCH lines there.
    void parse_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("logged");

        QTest::newRow("display values")
            << R"(<r><scoreboard><display name="DispScore">
                 <command type="SetValue" name="TeamA:Score" value="12"/>
                 <command type="SetColor" name="x" value="red"/></display></scoreboard></r>)"
            << "D DispScore: 1/TeamA:Score/12,4/x/red | C: " << QStringList();
        // Commands are found at any depth inside a display, here two elements down.
        QTest::newRow("nested command belongs to its display")
            << R"(<r><scoreboard><display name="D"><g><h>
                 <command type="SetVisible" name="n" value="1"/></h></g></display></scoreboard></r>)"
            << "D D: 3/n/1 | C: " << QStringList();
        QTest::newRow("emptytable only when exactly true")
            << R"(<r><scoreboard><table name="A" emptytable="TRUE"/>
                 <table name="B" emptytable="true"/></scoreboard></r>)"
            << "T A:  | T B empty:  | C: " << QStringList();
        // The name is dropped for table commands, so type 6 prints as "6//" and then the value.
        // Commas inside the value are kept as they are and are not separators between commands.
        QTest::newRow("table command keeps no name")
            << R"(<r><scoreboard><table name="TeamAPlayerTable">
                 <command type="AddTableData" name="ignored" value="0,7,x,Lee,,,,*"/>
                 <command type="ExchangeNameAndValue" value="v"/></table></scoreboard></r>)"
            << "T TeamAPlayerTable: 6//0,7,x,Lee,,,,*,5//v | C: " << QStringList();
        // A type is judged by the element around it and by exact case. AddTableData in a display,
        // setvalue in lower case and SetValue in a table each become type 0 but keep their value,
        // and the display commands keep their names too.
        QTest::newRow("types outside their element are logged and kept")
            << R"(<r><scoreboard><table name="T"><command type="SetValue" value="1"/></table>
                 <display name="D"><command type="AddTableData" name="n" value="2"/>
                 <command type="setvalue" name="m" value="3"/></display></scoreboard></r>)"
            << "D D: 0/n/2,0/m/3 | T T: 0//1 | C: "
            << QStringList{"Unknown command type: AddTableData", "Unknown command type: setvalue",
                           "Unknown command type: SetValue"};
        // SetValue has type 1 inside a display but 0 directly under scoreboard, where
        // SetActiveDisplay gives 7.
        QTest::newRow("direct commands")
            << R"(<r><scoreboard><command type="SetActiveDisplay" name="a" value="b"/>
                 <command type="SetValue" name="c" value="d"/></scoreboard></r>)"
            << "C: 7/a/b,0/c/d" << QStringList();
        QTest::newRow("missing attributes read empty")
            << R"(<r><scoreboard><display><command/></display></scoreboard></r>)"
            << "D : 0// | C: " << QStringList{"Unknown command type: "};
        // Unlike commands, displays and tables are not searched for in depth, so both "deep"
        // elements are left out.
        QTest::newRow("only direct children of scoreboard")
            << R"(<r><scoreboard><x><display name="deep"/><table name="deep"/></x>
                 <display name="A"/><display name="B"/></scoreboard></r>)"
            << "D A:  | D B:  | C: " << QStringList();
    }

    void parse() {
        QFETCH(QString, xml);
        QFETCH(QString, expected);
        QFETCH(QStringList, logged);
        // Expectations must be set before Parse runs. A listed message that never arrives fails
        // the row.
        for (const QString& line : logged) {
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        }
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        ScoreboardController board;
        QVERIFY(board.Parse(doc.documentElement().firstChildElement("scoreboard")));
        QCOMPARE(Describe(board), expected);
    }

    // The lookup gives a null element here. Parse still returns true and leaves the board empty,
    // and the display outside any scoreboard is not picked up.
    void noScoreboardYieldsNothing() {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<r><display name=\"DispScore\"/></r>")));
        ScoreboardController board;
        QVERIFY(board.Parse(doc.documentElement().firstChildElement("scoreboard")));
        QCOMPARE(Describe(board), QStringLiteral("C: "));
    }

    void parseAgainReplacesEverything() {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral(
            "<r><scoreboard><display name=\"A\"><command type=\"SetValue\"/></display>"
            "<table name=\"T\"/><command type=\"SetActiveDisplay\"/></scoreboard></r>")));
        const QDomElement element = doc.documentElement().firstChildElement("scoreboard");
        ScoreboardController board;
        board.Parse(element);
        // The second call must start from an empty board; if it added to the first result, the
        // counts below would be 2.
        board.Parse(element);
        QCOMPARE(board.GetDisplays().size(), 1);
        // A failed QCOMPARE returns from the test, so the size check above keeps first() from
        // running on an empty list.
        QCOMPARE(board.GetDisplays().first()->GetCommands().size(), 1);
        QCOMPARE(board.GetTables().size(), 1);
        QCOMPARE(board.GetCommands().size(), 1);
        board.Clear();
        QCOMPARE(Describe(board), QStringLiteral("C: "));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included after
// the declaration.
QUORRAL_TEST_CLASS(TestScoreboardDocument)
#include "tst_scoreboarddocument.moc"
