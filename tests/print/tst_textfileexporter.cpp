/*
 * Checks the comma-separated text report, from the quoting of one field through whole files to the
 * two menu entries that start an export. The exporter tests build a match in memory, write it into
 * a temporary folder and compare the bytes on disk. The entry tests use a match stored by
 * LiveFixture and give the file dialog its answer before the click. Message boxes and file dialogs
 * are counted, and init resets the counts, so a count belongs to one test and adds up within it.
 */
#include "../live/livefixture.h"
#include "exportfixture.h"

#include "print/textfileexporter.h"
#include "setup/openmatchdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace ExportFixture;

namespace {
// A file that cannot be opened reads as empty, so a caller that expects content must rule out the
// empty result. There is no text mode, so \r\n arrives unchanged.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The 25 column names, without a line end. Counting from 0, ST is field 20, which mainWindowEntry
// relies on.
const QByteArray Header = "Name,No,Time,PTS,TwoFG,TwoFGA,%,ThreeFG,ThreeFGA,%,FreeFG,FreeFGA,%,"
                          "OR,DR,TR,FB,FBA,BS,AS,ST,TO,FR,F,+/-";

// The golden fixture: a Chinese team name, a player with every counter, names
// that need quoting, plus/minus of every sign, players not in number order,
// and an empty second team.
std::unique_ptr<Match> GoldenMatch() {
    std::unique_ptr<Match> m = Create({QStringLiteral("北京雄鹰"),
                                       QStringLiteral("李教练"),
                                       {{QStringLiteral("Zhang Wei"), QStringLiteral("23")},
                                        {QStringLiteral("O'Neil, Jr."), QStringLiteral("7")},
                                        {QStringLiteral("Li \"Rocket\" Na"), QStringLiteral("11")},
                                        {QStringLiteral("Wang"), QStringLiteral("5")}}},
                                      {QStringLiteral("Empty Team"), QString(), {}});
    // Players are named by team and by index in the list above: 0 is Zhang Wei, 1 O'Neil, 2 Li and
    // 3 Wang.
    m->Stats(1, 0, ExportFixture::SetEveryCounter);
    m->Stats(1, 2, [](PlayerStatsInfo& p) { p.SetCancelPoint(1); });
    // O'Neil ends on +3, Li leaves on -1.
    m->Event(1, 1, EventInfo::Substitution, EventInfo::InStarter);
    m->Event(1, 2, EventInfo::Substitution, EventInfo::InStarter);
    // Plus/minus for O'Neil and Li, both on court: this basket makes it +2 and the three of team 2
    // makes it -1, where Li leaves. The free throw and the manual three then take O'Neil alone to
    // 0 and +3.
    m->Event(1, 0, EventInfo::Shot, EventInfo::TwoPointMade);
    m->Event(2, -1, EventInfo::Shot, EventInfo::ThreePointMade);
    m->Event(1, 2, EventInfo::Substitution, EventInfo::Out);
    m->Event(1, 0, EventInfo::FreeThrow, EventInfo::FreeThrowMade);
    // The player index -1 credits the points to no listed player, yet they still move the
    // plus/minus of those on court.
    m->Event(1, -1, EventInfo::ManualScore, EventInfo::PlusThree);
    return m;
}
} // namespace

class TstTextFileExporter : public QObject {
    Q_OBJECT
    QTemporaryDir out;

    QString Path(const QString& name) const { return out.filePath(name); }

private slots:
    void init() {
        Boxes::Reset();
        FileDialogs::Reset();
    }

    void goldenFile() {
        std::unique_ptr<Match> m = GoldenMatch();
        // GoldenMatch records seven events; one that was refused would show here rather than as a
        // puzzling difference in the file.
        QCOMPARE(m->events.Count(), 7);
        TextFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);
        QVERIFY(exporter.Export(Path(QStringLiteral("golden.txt"))));
        QCOMPARE(Boxes::Count(), 0);
        const QByteArray written = ReadAll(Path(QStringLiteral("golden.txt")));
        const QByteArray expected = ReadAll(QFINDTESTDATA("golden/textreport.txt"));
        // If the golden file is not found, ReadAll returns nothing; without this check an empty
        // report would then count as equal.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(written, expected);
        // The report is UTF-8 without a byte order mark.
        QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    }

    void fieldQuoting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Zhang Wei"
                               << "Zhang Wei";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("chinese") << "王小明"
                                 << "王小明";
        QTest::newRow("apostrophe") << "O'Neil"
                                    << "O'Neil";
        QTest::newRow("comma") << "Smith, J."
                               << "\"Smith, J.\"";
        // Each inner quote is doubled and the whole is then wrapped: A "B" becomes A ""B"" and
        // finally "A ""B""".
        QTest::newRow("quote") << "A \"B\""
                               << "\"A \"\"B\"\"\"";
        // Line breaks stay as they are inside the quotes, so one field may span several lines of
        // the file.
        QTest::newRow("line feed") << "two\nlines"
                                   << "\"two\nlines\"";
        QTest::newRow("carriage return") << "two\rlines"
                                         << "\"two\rlines\"";
        // Only commas, quotes and line breaks lead to quoting in these rows; a leading equals sign
        // is written as it is.
        QTest::newRow("formula-like stays") << "=1+1"
                                            << "=1+1";
    }

    void fieldQuoting() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(TextFileExporter::Field(text), field);
    }

    // An empty first team: its header is followed at once by the separator;
    // written over a longer report, nothing of that one is left.
    void shortReportReplacesLongOne() {
        const QString path = Path(QStringLiteral("twice.txt"));
        {
            std::unique_ptr<Match> m = GoldenMatch();
            TextFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);
            QVERIFY(exporter.Export(path));
        }
        std::unique_ptr<Match> m = Create({QStringLiteral("Home"), QString(), {}},
                                          {QStringLiteral("Away"), QString(), {}});
        TextFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);
        QVERIFY(exporter.Export(path));
        // The first \r\n after the header ends that line and the second is the empty separator
        // line. No further separator follows the second team.
        QCOMPARE(ReadAll(path), "Home\r\n" + Header + "\r\n\r\nAway\r\n" + Header + "\r\n");
        QCOMPARE(Boxes::Count(), 0);
    }

    void missingFolder() {
        std::unique_ptr<Match> m = GoldenMatch();
        const QString path = Path(QStringLiteral("no such folder/report.txt"));
        TextFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);
        // The exporter does not create missing folders; it reports the failed open in one box and
        // returns false.
        QVERIFY(!exporter.Export(path));
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Critical);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Error when open file."));
        QVERIFY(!QFileInfo::exists(path));
    }

    // A disk that fills up while the report is written: the old report stays
    // whole, no half-written file is left, and the operator is told.
    void fullDiskKeepsOldFile() {
        std::unique_ptr<Match> m = GoldenMatch();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        QVERIFY(WriteFile(path, "old report\r\n"));
        TextFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);
        // Starts as true so that only the result of Export can make it false.
        bool ok = true;
        {
            // The header line alone is longer than 64 bytes, so the report cannot fit. The limit
            // ends with this block, before the files are read back.
            FileSizeLimit limit(64);
            ok = exporter.Export(path);
        }
        QVERIFY(!ok);
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Critical);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Save failed."));
        QCOMPARE(ReadAll(path), QByteArray("old report\r\n"));
        // Hidden files are listed too, so a temporary file left beside the report would be noticed
        // under any name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("report.txt")});
    }

    // The main window's System menu, with the figures on screen.
    void mainWindowEntry() {
        LiveFixture::Match fixture = LiveFixture::CreateMatch();
        std::unique_ptr<MatchController> controller = LiveFixture::Open(fixture.matchId);
        MainWindow* window = controller->GetMainWindow();
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A figure recorded in this window, not yet stored.
        PlayerStatsInfoList* team1 = controller->GetTeam1PlayerStatsList();
        QVERIFY(team1->Count() > 0);
        // This is a copy, so the new figure reaches the export only once SetPlayerStats has put it
        // back into the list.
        PlayerStatsInfo first = team1->At(0);
        first.SetSteal(3);
        team1->SetPlayerStats(first.GetPlayerId(), first);

        // Cancelled: nothing is written.
        QVERIFY(ClickMenu(window->menuBar(), QStringLiteral("System"),
                          QStringLiteral("Save to Text File...")));
        // No answer was given beforehand, which counts as a cancelled dialog; the count shows that
        // the entry did ask for a file.
        QCOMPARE(FileDialogs::Count(), 1);

        const QString path = Path(QStringLiteral("live.txt"));
        FileDialogs::Answer(path);
        QVERIFY(ClickMenu(window->menuBar(), QStringLiteral("System"),
                          QStringLiteral("Save to Text File...")));
        // Splitting at \n leaves the \r on each line, which the comparisons below add, and yields
        // one empty piece after the last line end.
        const QList<QByteArray> lines = ReadAll(path).split('\n');
        QVERIFY(lines.size() > 4);
        QCOMPARE(lines.at(0), window->GetMatchInfo()->GetTeam1Name().toUtf8() + "\r");
        QCOMPARE(lines.at(1), Header + "\r");
        // A plain split works only while the player's name holds no comma or quote; the check for
        // 25 fields guards this.
        const QList<QByteArray> fields = lines.at(2).split(',');
        QCOMPARE(fields.size(), 25);
        QCOMPARE(fields.at(0), first.GetPlayerName().toUtf8());
        QCOMPARE(fields.at(20), QByteArray("3"));
        // Two names and two headers make 4, then come the players, the separator and the empty
        // last piece. With two players in each team that is 4 + 2 + 1 + 2 + 1 = 10.
        QCOMPARE(lines.size(),
                 4 + team1->Count() + 1 + controller->GetTeam2PlayerStatsList()->Count() + 1);
        QCOMPARE(Boxes::Count(), 0);
    }

    // The start dialog's context menu on a stored match.
    void startDialogEntry() {
        LiveFixture::Match fixture = LiveFixture::CreateMatch();
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.tab->setCurrentIndex(1);
        QTreeWidget* matches = dialog.lstExistsMatch;
        QCOMPARE(matches->topLevelItemCount(), 1);

        // Without a selection it only reminds.
        matches->setCurrentItem(nullptr);
        emit matches->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(ClickEntry(qobject_cast<QMenu*>(QApplication::activePopupWidget()),
                           QStringLiteral("Save to Text File...")));
        QCOMPARE(Boxes::LastText(), QStringLiteral("Please select one game."));
        // The selection is checked before a file name is asked for, so no dialog came up.
        QCOMPARE(FileDialogs::Count(), 0);

        const QString path = Path(QStringLiteral("stored.txt"));
        FileDialogs::Answer(path);
        QTreeWidgetItem* item = matches->topLevelItem(0);
        matches->setCurrentItem(item);
        emit matches->customContextMenuRequested(matches->visualItemRect(item).center());
        QVERIFY(ClickEntry(qobject_cast<QMenu*>(QApplication::activePopupWidget()),
                           QStringLiteral("Save to Text File...")));
        // This one box is still the reminder from the first half; the successful export added
        // none.
        QCOMPARE(Boxes::Count(), 1);
        QList<PlayerInfo> players;
        PlayerInfo::LoadAll(fixture.team1Id, &players);
        const QList<QByteArray> lines = ReadAll(path).split('\n');
        // Both names, both headers, every player, the separator and the end.
        QCOMPARE(lines.size(), 4 + fixture.players1.size() + 1 + fixture.players2.size() + 1);
        QCOMPARE(lines.at(1), Header + "\r");
        // value(0) gives a default player if the list is empty, so a failed load ends in a failed
        // comparison and not in an out-of-range access.
        QVERIFY(lines.at(2).startsWith(players.value(0).GetPlayerName().toUtf8() + ","));
    }
};

QUORRAL_TEST_CLASS(TstTextFileExporter)
#include "tst_textfileexporter.moc"
