/*
 * Exports matches to xlsx workbooks and reads them back through a Python reader, so that the
 * result is judged by another library than the one that wrote it. The workbook holds one block of
 * 51 rows per team, and many checks run twice, with the row offsets 0 and 51. Some tests use a
 * hand-made match with known figures, others a recorded game whose totals are compared with column
 * sums, the match score or the printed box score. The last two go through the menus of the main
 * window and the start dialog, with file dialog answers queued beforehand and message boxes
 * recorded.
 */
#include "../live/livefixture.h"
#include "exportfixture.h"
#include "printfixture.h"
#include "recordingcanvas.h"
#include "xlsxreader.h"

#include "print/excelfileexporter.h"
#include "print/standardprinthelper.h"
#include "setup/openmatchdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

using namespace ExportFixture;

namespace {
// An unreadable file and an empty one both give an empty array. The callers compare with known,
// non-empty content, so either case fails there.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. A short write counts as a failure, as does write()'s -1 on error.
bool WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Names and shirt numbers count from 1 while the list counts from 0, so Player 40 has index 39.
QList<Player> Numbered(int count) {
    QList<Player> players;
    for (int i = 1; i <= count; ++i) {
        players.append({QStringLiteral("Player %1").arg(i), QString::number(i)});
    }
    return players;
}

// List index 0 is period 1. The lists may differ in length, and periods beyond the end of a list
// are left untouched.
void SetPeriodScores(MatchInfo& match, const QList<int>& team1, const QList<int>& team2) {
    for (int i = 0; i < team1.size(); ++i) {
        match.SetTeam1PeriodScore(i + 1, team1.at(i));
    }
    for (int i = 0; i < team2.size(); ++i) {
        match.SetTeam2PeriodScore(i + 1, team2.at(i));
    }
}

// Team 1: a player with every counter, a player named like a formula who
// starts, a name with control characters; team-only events of every kind.
// Team 2: forty players, each with one steal. Match in its first overtime.
std::unique_ptr<Match> CellMapMatch() {
    // The last two arguments are the rule's number of periods and the period the match is in: 5
    // with four regular periods means the first overtime.
    std::unique_ptr<Match> m =
        Create({QStringLiteral("Eagles"),
                QStringLiteral("Coach Li"),
                {{QStringLiteral("Zhang Wei"), QStringLiteral("23")},
                 {QStringLiteral("=1+1"), QStringLiteral("7")},
                 {QStringLiteral("Bad\x01Na\x0bme"), QStringLiteral("11")}}},
               {QStringLiteral("Tigers"), QStringLiteral("Coach Wu"), Numbered(40)}, 4, 5);
    // Set by hand and independent of the events below, whose points for team 1 come to 16. The
    // period scores do add up to them: 5 + 4 + 3 + 6 + 2 = 20 and 3 + 4 + 4 + 3 + 1 = 15.
    m->match.SetTeam1Score(20);
    m->match.SetTeam2Score(15);
    SetPeriodScores(m->match, {5, 4, 3, 6, 2}, {3, 4, 4, 3, 1});
    // Fills the statistics record of the first player without logging any event. His row shows
    // these counters, while the Team and Total rows are counted from the log.
    m->Stats(1, 0, ExportFixture::SetEveryCounter);
    using E = EventInfo;
    m->Event(1, 1, E::Substitution, E::InStarter);
    // Team-only shooting: two-pointers 2 of 3, three-pointers 0 of 2, free throws 3 of 3.
    m->Event(1, -1, E::Shot, E::TwoPointMade);
    m->Event(1, -1, E::Shot, E::TwoPointMade);
    m->Event(1, -1, E::Shot, E::TwoPointMiss);
    m->Event(1, -1, E::Shot, E::ThreePointMiss);
    m->Event(1, -1, E::Shot, E::ThreePointBlocked);
    // Team-only points so far are 2 + 2 from shots and 3 from free throws. The one-pointer and the
    // corrections of 2 and 1 below bring the Team row to 11.
    for (int i = 0; i < 3; ++i) {
        m->Event(1, -1, E::FreeThrow, E::FreeThrowMade);
    }
    m->Event(1, -1, E::Shot, E::OnePointMade);
    m->Event(1, -1, E::ManualScore, E::PlusTwo);
    // A correction that names a player still counts as the team's own.
    m->Event(1, 0, E::ManualScore, E::PlusOne);
    m->Event(1, -1, E::DefensiveRebound, E::None);
    m->Event(1, -1, E::OffensiveRebound, E::None);
    m->Event(1, -1, E::OffensiveRebound, E::None);
    m->Event(1, -1, E::FastBreak, E::Success);
    m->Event(1, -1, E::FastBreak, E::Failed);
    m->Event(1, -1, E::Block, E::None);
    m->Event(1, -1, E::Steal, E::None);
    m->Event(1, -1, E::Turnover, E::None);
    m->Event(1, -1, E::Turnover, E::None);
    m->Event(1, -1, E::FoulsDrawn, E::None);
    m->Event(1, -1, E::DefensiveFoul, E::None);
    m->Event(1, -1, E::TechnicalFoul, E::None);
    // The player's own events count in the Total row only.
    m->Event(1, 0, E::Shot, E::TwoPointMade);
    m->Event(1, 0, E::Shot, E::ThreePointMade);
    // Three rebounds of a player and one of the team make 4 defensive rebounds in the Total row,
    // against 1 in the Team row.
    for (int i = 0; i < 3; ++i) {
        m->Event(1, 0, E::DefensiveRebound, E::None);
    }
    m->Event(1, 0, E::Block, E::None);
    // One steal each makes the total, 40, equal to the number of players, so a player left out of
    // the count would show at once.
    for (int i = 0; i < 40; ++i) {
        m->Event(2, i, E::Steal, E::None);
    }
    return m;
}

// Expected cells as "REF=text"; "!REF" for a cell that must be empty.
void ExpectCells(const QJsonObject& cells, const QStringList& expected) {
    // A check that fails in here returns from this helper only; the test is marked as failed but
    // carries on after the call.
    for (const QString& e : expected) {
        if (e.startsWith(QLatin1Char('!'))) {
            QVERIFY2(!cells.contains(e.mid(1)), qPrintable(e));
            continue;
        }
        // Splits at the first equals sign, so a value may contain more of them: "A7==1+1" expects
        // the text "=1+1" in A7.
        const int eq = e.indexOf(QLatin1Char('='));
        const QString ref = e.left(eq);
        // Tested before the value, because a missing cell would otherwise read as an empty string
        // and could not be told from an empty text.
        QVERIFY2(cells.contains(ref), qPrintable(e));
        QCOMPARE(cells.value(ref).toString(), e.mid(eq + 1));
    }
}

// Puts the row number between column and value: for row 4, "AA=ST" becomes "AA4=ST".
QStringList Row(int row, const QStringList& columnsAndValues) {
    QStringList out;
    for (const QString& cv : columnsAndValues) {
        const int eq = cv.indexOf(QLatin1Char('='));
        out << cv.left(eq) + QString::number(row) + cv.mid(eq);
    }
    return out;
}
} // namespace

// The temporary folder lives as long as the test object and is shared by the tests, so a file
// written by one data row is still there for the next.
class TstExcelFileExporter : public QObject {
    Q_OBJECT
    QTemporaryDir out;
    // Looked up once for the whole run. Empty means that no suitable interpreter was found, and
    // init() then fails each test.
    QString python;

    QString Path(const QString& name) const { return out.filePath(name); }

    // An empty object stands for a failed read, with the reason in the log. Tests that look for
    // absent cells should first check that the book is not empty, since nothing is present in an
    // empty one.
    QJsonObject Read(const QString& path) {
        QString error;
        const QJsonObject book = XlsxReader::Read(python, path, &error);
        if (book.isEmpty()) {
            qWarning().noquote() << error;
        }
        return book;
    }

private slots:
    void initTestCase() { python = XlsxReader::Python(); }

    // When init() fails, Qt Test does not run the test function. A missing reader is thus reported
    // as a failure and not as a skip, which could go unnoticed.
    void init() {
        Boxes::Reset();
        FileDialogs::Reset();
        if (python.isEmpty()) {
            QFAIL("python3 with openpyxl (Debian python3-openpyxl, installed by "
                  "scripts/install-deps) is missing");
        }
    }

    void cellMap() {
        std::unique_ptr<Match> m = CellMapMatch();
        const QString path = Path(QStringLiteral("map.xlsx"));
        ExcelFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);
        QVERIFY(exporter.Export(path));
        // Mode 0644: the owner may write, group and others may read. The User flags describe the
        // running user, who owns the new file.
        QCOMPARE(QFileInfo(path).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadUser | QFile::WriteUser |
                                                    QFile::ReadGroup | QFile::ReadOther);
        const QJsonObject book = Read(path);
        QVERIFY(!book.isEmpty());
        const QJsonObject cells = book.value("cells").toObject();
        QCOMPARE(book.value("title").toString(), QStringLiteral("Sheet1"));

        // The offset turns a cell of the first team's block into its twin in the second: A46 + 51
        // gives A97. The score line and the period table are the same in both blocks.
        for (int b : {0, 51}) {
            ExpectCells(cells, {QStringLiteral("A%1=Score: 20 : 15").arg(1 + b),
                                QStringLiteral("H%1=Spring League 2024").arg(1 + b),
                                QStringLiteral("A%1=Team").arg(45 + b),
                                QStringLiteral("A%1=Total").arg(46 + b),
                                QStringLiteral("B%1=Total").arg(48 + b),
                                QStringLiteral("C%1=Period 1").arg(48 + b),
                                QStringLiteral("K%1=Period 4").arg(48 + b),
                                QStringLiteral("N%1=OT1").arg(48 + b)});
            ExpectCells(cells,
                        Row(4 + b, {"A=name", "B=No", "C=Time", "G=PTS", "I=2 Points", "N=3 Points",
                                    "Q=Free Throw", "T=Rebounds", "W=Fast Break", "Y=BS", "Z=AS",
                                    "AA=ST", "AB=TO", "AC=FR", "AD=F", "AE=+/-"}));
            ExpectCells(cells,
                        Row(5 + b, {"I=FG", "J=FGA", "L=%", "N=FG", "O=FGA", "P=%", "Q=FT", "R=FTA",
                                    "S=%", "T=OR", "U=DR", "V=TR", "W=FB", "X=FBA"}));
            // The period table is the same in both blocks.
            ExpectCells(cells,
                        Row(49 + b, {"A=Eagles", "B=20", "C=5", "F=4", "H=3", "K=6", "N=2"}));
            // The period columns are C, F, H, K and N because the cells between them are merged
            // into these; a merged range keeps its value in its first cell.
            ExpectCells(cells,
                        Row(50 + b, {"A=Tigers", "B=15", "C=3", "F=4", "H=4", "K=3", "N=1"}));
            // Row 47 separates the player table from the period table and has to stay blank.
            for (const char* col : {"A", "B", "G", "AE"}) {
                QVERIFY(!cells.contains(QString::fromLatin1(col) + QString::number(47 + b)));
            }
        }
        ExpectCells(cells, {"A3=Team: Eagles", "C3=Coach: Coach Li", "A54=Team: Tigers",
                            "C54=Coach: Coach Wu"});

        // A player with every counter.
        ExpectCells(cells,
                    Row(6, {"A=Zhang Wei", "B=23", "C=00:20:34", "G=20", "I=5", "J=8",    "L=62.5",
                            "N=2",         "O=6",  "P=33.3",     "Q=4",  "R=6", "S=66.7", "T=3",
                            "U=6",         "V=9",  "W=2",        "X=3",  "Y=1", "Z=7",    "AA=4",
                            "AB=2",        "AC=3", "AD=4",       "AE=0"}));
        // Rows without a player stay empty.
        ExpectCells(cells, {"!A9", "!B9", "!G9", "!AE9", "!A44", "!G44", "!AE44"});
        // A starter on court for all 15 of his team's points.
        ExpectCells(cells, Row(7, {"B=7", "G=0", "L=-", "AE=+15"}));
        // The team's own events: made before attempts, offensive before
        // defensive. Its points are every point no player's row holds: 2 + 2
        // of shots, 3 free throws, a one-pointer and the corrections +2 and
        // +1; its fouls a defensive and a technical one.
        ExpectCells(cells, Row(45, {"G=11", "I=2",   "J=3",  "L=66.7", "N=0",  "O=2",  "P=0", "Q=3",
                                    "R=3",  "S=100", "T=2",  "U=1",    "V=3",  "W=1",  "X=2", "Y=1",
                                    "Z=0",  "AA=1",  "AB=2", "AC=1",   "AD=2", "!AE45"}));
        // All of the team's events, points and fouls included; no plus/minus.
        ExpectCells(cells,
                    Row(46, {"G=16", "I=3",   "J=4",  "L=75.0", "N=1",  "O=3",  "P=33.3", "Q=3",
                             "R=3",  "S=100", "T=2",  "U=4",    "V=6",  "W=1",  "X=2",    "Y=2",
                             "Z=0",  "AA=1",  "AB=2", "AC=1",   "AD=2", "!AE46"}));
        // Forty players: the 39th fills the last player row, the 40th has none,
        // but his steal is in the total.
        ExpectCells(cells, {"A57=Player 1", "A95=Player 39", "B95=39", "AA96=0", "AA97=40"});
        // The player rows of the second block run from 57 to 95, which is 39 places. Searching the
        // whole sheet shows that the fortieth name has not slipped into some other cell either.
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
            QVERIFY2(it.value().toString() != QStringLiteral("Player 40"), qPrintable(it.key()));
        }

        // Everything is text: a name like a formula stays a name.
        ExpectCells(cells, {"A7==1+1", "A8=BadName"});
        // Each cell must be typed as a string, numbers included. This is what keeps a player's
        // name that begins with "=" from being calculated when the workbook is opened.
        const QJsonObject types = book.value("types").toObject();
        for (auto it = types.constBegin(); it != types.constEnd(); ++it) {
            QVERIFY2(it.value().toString() == QStringLiteral("s"), qPrintable(it.key()));
        }
        QCOMPARE(book.value("formulas").toInt(), 0);
        // Rows and the cells within them have to be stored in ascending order in the sheet's XML;
        // spreadsheet programs may treat another order as damage.
        QVERIFY(book.value("rowsInOrder").toBool());
        QVERIFY(book.value("cellsInOrder").toBool());
    }

    // In a recorded game each team's Total row is the sum of its column,
    // its points the team's score, as in the printed box score.
    void totalRowIsTheSumOfItsColumn() {
        // Unlike in the box score tests, init() does not open the database here, so the tests
        // built on PrintFixture do it themselves before creating the fixture.
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        PrintFixture f;
        QVERIFY(f.BuildAll());
        QVERIFY(f.RecordGame(400, 5));
        const QString path = Path(QStringLiteral("sums.xlsx"));
        ExcelFileExporter exporter(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        QVERIFY(exporter.Export(path));
        const QJsonObject cells = Read(path).value("cells").toObject();
        QVERIFY(!cells.isEmpty());
        // A missing cell gives an empty string, which is no integer, and so -1000. A lost Total
        // cell can then hardly match a sum of counts.
        auto number = [&cells](const QString& ref) {
            bool ok = false;
            const int value = cells.value(ref).toString().toInt(&ok);
            return ok ? value : -1000;
        };
        const QStringList sums = {"G", "I", "J", "N", "O", "Q",  "R",  "T",  "U",
                                  "V", "W", "X", "Y", "Z", "AA", "AB", "AC", "AD"};
        // Made, attempts and percentage columns. L, P and S are missing from sums because
        // percentages do not add up.
        const QStringList percents[] = {{"I", "J", "L"}, {"N", "O", "P"}, {"Q", "R", "S"}};
        for (int b : {0, 51}) {
            const int total = 46 + b;
            for (const QString& column : sums) {
                int sum = 0;
                // Runs from the first player row through the Team row, 6 to 45 in the first block,
                // and stops before Total.
                for (int row = 6 + b; row < total; ++row) {
                    const QString ref = column + QString::number(row);
                    // Rows without a player have no cell. Skipping them keeps the -1000 out of the
                    // sum.
                    if (cells.contains(ref)) {
                        sum += number(ref);
                    }
                }
                QVERIFY2(
                    number(column + QString::number(total)) == sum,
                    qPrintable(QStringLiteral("%1%2 against %3").arg(column).arg(total).arg(sum)));
            }
            for (const QStringList& p : percents) {
                const QString row = QString::number(total);
                QCOMPARE(cells.value(p[2] + row).toString(),
                         PlayerStatsInfo::PercentText(number(p[0] + row), number(p[1] + row)));
            }
            // The points cell is held against the match score as well, since a total that merely
            // equals its column could share the column's error.
            QCOMPARE(number(QStringLiteral("G%1").arg(total)),
                     b == 0 ? f.match->GetTeam1Score() : f.match->GetTeam2Score());
        }
    }

    // The spreadsheet's fixed texts are those of the printed box score, in
    // every language: its column headers in English, and the template's own
    // texts (Team, Total, the periods) in each translation.
    void textsAreTheBoxScores_data() {
        // The last flag says whether the column headers are compared too. They are English in the
        // spreadsheet whatever the language, so they match the printed ones only under the English
        // catalogue.
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<bool>("headers");
        QTest::newRow("English") << "quorral_en" << true;
        QTest::newRow("simplified") << "quorral_zh_CN" << false;
        QTest::newRow("traditional") << "quorral_zh_TW" << false;
    }

    void textsAreTheBoxScores() {
        QFETCH(QString, catalogue);
        QFETCH(bool, headers);
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        PrintFixture f;
        QVERIFY(f.BuildAll());
        QTranslator translator;
        // The catalogues are read from the program's resources. A failed load has to stop the
        // test, as both outputs would otherwise fall back to the source texts and agree with each
        // other.
        QVERIFY(translator.load(catalogue, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&translator);
        const QString path = Path(QStringLiteral("texts.xlsx"));
        ExcelFileExporter exporter(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        // Both outputs are produced while the same translator is installed. Their results are
        // checked after its removal, since a failing check leaves the function at once.
        const bool exported = exporter.Export(path);
        StandardPrintHelper helper(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        RecordingCanvas canvas;
        const bool printed = helper.PrintPages(&canvas);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(exported);
        QVERIFY(printed);
        const QJsonObject cells = Read(path).value("cells").toObject();
        QVERIFY(!cells.isEmpty());

        // Cell of the first block and where the box score paints the same text.
        struct Same {
            const char* cell;
            int x, y;
        };
        // Team, Total and the period headings. These are the first block's cells, paired with
        // where the standard style paints the first team.
        const Same fixed[] = {{"A45", 23, 304},  {"A46", 23, 320},  {"B48", 195, 680},
                              {"C48", 253, 680}, {"F48", 312, 680}, {"H48", 370, 680},
                              {"K48", 429, 680}};
        const Same header[] = {
            {"A4", 23, 48},   {"B4", 226, 48},  {"C4", 261, 48},  {"G4", 319, 48},
            {"I4", 354, 48},  {"N4", 448, 48},  {"Q4", 542, 48},  {"T4", 635, 48},
            {"W4", 729, 48},  {"Y4", 807, 48},  {"Z4", 842, 48},  {"AA4", 877, 48},
            {"AB4", 912, 48}, {"AC4", 947, 48}, {"AD4", 982, 48}, {"AE4", 1017, 48},
            {"I5", 354, 64},  {"J5", 386, 64},  {"L5", 417, 64},  {"N5", 448, 64},
            {"O5", 479, 64},  {"P5", 510, 64},  {"Q5", 542, 64},  {"R5", 577, 64},
            {"S5", 608, 64},  {"T5", 635, 64},  {"U5", 666, 64},  {"V5", 698, 64},
            {"W5", 729, 64},  {"X5", 768, 64}};
        // Starts with the texts that hold in each language and adds the column headers only when
        // the data row allows it.
        QList<Same> compared(std::begin(fixed), std::end(fixed));
        if (headers) {
            compared.append(QList<Same>(std::begin(header), std::end(header)));
        }
        for (const Same& same : compared) {
            // Both blocks are compared with the same painted text, as the headings do not differ
            // between the teams.
            for (int b : {0, 51}) {
                QString ref = QString::fromLatin1(same.cell);
                // The first digit separates the column letters from the row: "AA4" splits into
                // "AA" and 4, and with the offset 51 becomes "AA55".
                const int digits = int(ref.indexOf(QRegularExpression(QStringLiteral("[0-9]"))));
                ref = ref.left(digits) + QString::number(ref.mid(digits).toInt() + b);
                // The spreadsheet's name header is lower case by design.
                const QString printed = canvas.TextAt(same.x, same.y);
                QCOMPARE(cells.value(ref).toString(),
                         qstrcmp(same.cell, "A4") == 0 ? printed.toLower() : printed);
            }
        }
    }

    // The template's layout survives the export.
    void templateKept() {
        std::unique_ptr<Match> m = CellMapMatch();
        const QString path = Path(QStringLiteral("layout.xlsx"));
        ExcelFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);
        QVERIFY(exporter.Export(path));
        const QString blank = Path(QStringLiteral("template.xlsx"));
        // QFile::copy() does not overwrite, so a copy left under this name would make the next
        // line fail.
        QFile::remove(blank);
        QVERIFY(QFile::copy(ExcelFileExporter::TemplatePath(), blank));
        const QJsonObject book = Read(path);
        const QJsonObject original = Read(blank);
        QVERIFY(!book.isEmpty());
        QVERIFY(!original.isEmpty());

        // Compared with the untouched template first. The fixed figures below then catch a change
        // to the template itself, which this comparison would accept.
        QCOMPARE(book.value("merged"), original.value("merged"));
        const QJsonArray merged = book.value("merged").toArray();
        // 198 merged ranges per team block. The samples below come from both: H1:Z2 returns as
        // H52:Z53, and K50:M50 as K101:M101.
        QCOMPARE(merged.size(), 2 * 198);
        for (const char* range :
             {"H1:Z2", "C3:F3", "A4:A5", "C4:F5", "I4:M4", "W4:X4", "J5:K5", "AE4:AE5", "C6:F6",
              "L44:M44", "A46:F46", "A47:AE47", "C48:E48", "K50:M50", "A51:AE51", "H52:Z53",
              "A97:F97", "K101:M101", "A102:AE102"}) {
            QVERIFY2(merged.contains(QString::fromLatin1(range)), range);
        }
        QCOMPARE(book.value("orientation").toString(), QStringLiteral("landscape"));
        QCOMPARE(book.value("paperSize").toInt(), 9); // A4
        QCOMPARE(book.value("scale").toInt(), 94);
        // A fixed scale: a fit-to-page set-up would let readers split a team.
        QVERIFY(!book.value("fitToPage").toBool());
        QCOMPARE(book.value("margins").toArray(), QJsonArray({0.7, 0.7, 0.75, 0.75, 0.3, 0.3}));
        // One page per team.
        QCOMPARE(book.value("rowBreaks").toArray(), QJsonArray({51}));
        // A and AE are the outer columns of the table. The fonts, the row height and the border
        // are samples from a title, player rows and a cell of the table.
        QCOMPARE(book.value("widthA").toDouble(), 13.57);
        QCOMPARE(book.value("widthAE").toDouble(), 5.14);
        QCOMPARE(book.value("height7").toDouble(), 9.95);
        QCOMPARE(book.value("fontA6").toArray(), QJsonArray({"Arial", 8}));
        QCOMPARE(book.value("fontH1").toArray(), QJsonArray({"Arial", 18}));
        QCOMPARE(book.value("borderB6").toString(), QStringLiteral("thin"));
        QCOMPARE(book.value("parts"), original.value("parts"));
    }

    void periodTable_data() {
        // periods is what the rule prescribes, matchPeriod how far the match has got. A match
        // period above periods means overtimes: 6 with four periods is the second one.
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("matchPeriod");
        QTest::addColumn<int>("scored"); // periods with a score in the list
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("raw");
        // Team 1 scores 11, 12, 13, ... in periods 1, 2, 3, ...; team 2 21, 22, ...
        QTest::newRow("four periods")
            << 4 << 4 << 4 << QStringList{"C49=11", "F49=12", "H49=13", "K50=24", "!N48", "!N49"}
            << QStringList{};
        QTest::newRow("first overtime")
            << 4 << 5 << 5 << QStringList{"K49=14", "N48=OT1", "N49=15", "N50=25", "!O48"}
            << QStringList{};
        // The overtime columns follow the match period and not the scores: the second overtime has
        // no score yet and still gets its heading and a 0 for each team.
        QTest::newRow("two overtimes, second unscored")
            << 4 << 6 << 5 << QStringList{"N48=OT1", "O48=OT2", "N49=15", "O49=0", "O50=0"}
            << QStringList{};
        // Regular periods not yet played also show 0, while no overtime column appears.
        QTest::newRow("match behind its rule")
            << 4 << 2 << 2 << QStringList{"C49=11", "F49=12", "H49=0", "K49=0", "!N48"}
            << QStringList{};
        // Overtimes of a two-period rule land in the Period 3 and 4 columns and,
        // with their headers, in cells the merged Period 4 range hides.
        QTest::newRow("two-period rule")
            << 2 << 4 << 4
            << QStringList{"C49=11", "F49=12", "H49=13", "K49=14", "K50=24", "K48=Period 4"}
            << QStringList{"L48=OT1", "M48=OT2", "L49=13", "M49=14", "M50=24"};
    }

    void periodTable() {
        QFETCH(int, periods);
        QFETCH(int, matchPeriod);
        QFETCH(int, scored);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, raw);
        // Teams without players are enough here, since the period table is taken from the match
        // and not from the player rows.
        std::unique_ptr<Match> m =
            Create({QStringLiteral("Eagles"), QString(), {}},
                   {QStringLiteral("Tigers"), QString(), {}}, periods, matchPeriod);
        QList<int> s1, s2;
        for (int p = 1; p <= scored; ++p) {
            // Every score is different, 11, 12, 13 for team 1 and 21, 22, 23 for team 2, so a
            // value in the wrong column or row cannot pass.
            s1 << 10 + p;
            s2 << 20 + p;
        }
        SetPeriodScores(m->match, s1, s2);
        // Written over the file of the row before.
        const QString path = Path(QStringLiteral("periods.xlsx"));
        ExcelFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);
        QVERIFY(exporter.Export(path));
        const QJsonObject book = Read(path);
        QVERIFY(!book.isEmpty());
        ExpectCells(book.value("cells").toObject(), cells);
        // Looks at cells that lie inside a merged range and that a reader of the visible sheet
        // would not see, such as L49 beneath the merged Period 4 cell.
        ExpectCells(book.value("raw").toObject(), raw);
        // The second block has the same table.
        QStringList second;
        // Rewrites each expectation for the block 51 rows lower: "K50=24" becomes "K101=24" and
        // "!N48" becomes "!N99". The value is cut off while ref still has its "!", because its
        // position is given by ref's full length.
        for (const QString& c : cells) {
            QString ref = c.section(QLatin1Char('='), 0, 0);
            const QString value = c.mid(ref.size());
            const bool absent = ref.startsWith(QLatin1Char('!'));
            ref.remove(QLatin1Char('!'));
            const int digits = ref.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
            second << (absent ? QStringLiteral("!") : QString()) + ref.left(digits) +
                          QString::number(ref.mid(digits).toInt() + 51) + value;
        }
        ExpectCells(book.value("cells").toObject(), second);
    }

    // Every way the export can fail: nothing under the name, or the old file
    // as it was.
    void failures() {
        std::unique_ptr<Match> m = CellMapMatch();
        ExcelFileExporter exporter(&m->match, &m->team1, &m->team2, &m->events);

        const QString missing = Path(QStringLiteral("no such folder/book.xlsx"));
        QVERIFY(!exporter.Export(missing));
        QVERIFY(!QFileInfo::exists(missing));

        // A folder of its own, so that the listing below contains nothing from other tests.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xlsx"));
        QVERIFY(WriteFile(path, "the old workbook"));
        bool ok = true;
        {
            // The limit ends with this block. The old file is then read and the folder listed
            // under normal conditions, and the result is carried out in ok.
            FileSizeLimit limit(1024);
            ok = exporter.Export(path);
        }
        QVERIFY(!ok);
        QCOMPARE(ReadAll(path), QByteArray("the old workbook"));
        // Hidden files are listed too, so a half-written temporary file left beside the workbook
        // would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("book.xlsx")});

        // A team whose record is gone.
        QVERIFY(TeamInfo::Delete(m->team2Id));
        // The exporter was built while the team still existed, so the record is needed at export
        // time and its loss makes Export() return false.
        QVERIFY(!exporter.Export(path));
        QCOMPARE(ReadAll(path), QByteArray("the old workbook"));
        // The exporter reports failure by its result alone. The message box belongs to the
        // callers, as the two menu tests below show.
        QCOMPARE(Boxes::Count(), 0);
    }

    void mainWindowEntry() {
        LiveFixture::Match fixture = LiveFixture::CreateMatch();
        std::unique_ptr<MatchController> controller = LiveFixture::Open(fixture.matchId);
        MainWindow* window = controller->GetMainWindow();
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        PlayerStatsInfoList* team2 = controller->GetTeam2PlayerStatsList();
        QVERIFY(team2->Count() > 0);
        // first is a copy, so the changed assists reach the controller's list only through
        // SetPlayerStats() below.
        PlayerStatsInfo first = team2->At(0);
        first.SetAssist(6);
        team2->SetPlayerStats(first.GetPlayerId(), first);

        const QString path = Path(QStringLiteral("live.xlsx"));
        // The answer has to be queued before the click, because the file dialog opens and closes
        // inside ClickMenu().
        FileDialogs::Answer(path);
        QVERIFY(ClickMenu(window->menuBar(), QStringLiteral("System"),
                          QStringLiteral("Save to Excel File...")));
        QCOMPARE(Boxes::Count(), 0);
        const QJsonObject cells = Read(path).value("cells").toObject();
        // Row 57 is 6 + 51, the first player of the second team, and Z is the assists column. The
        // 6 was set in the running match's list, so the export reads that list.
        ExpectCells(cells, {QStringLiteral("A57=") + first.GetPlayerName(), "Z57=6",
                            QStringLiteral("A3=Team: ") + window->GetMatchInfo()->GetTeam1Name()});

        // The folder does not exist, so the export fails after the dialog has been answered, and
        // the window has to report it.
        FileDialogs::Answer(Path(QStringLiteral("no such folder/live.xlsx")));
        QVERIFY(ClickMenu(window->menuBar(), QStringLiteral("System"),
                          QStringLiteral("Save to Excel File...")));
        QCOMPARE(Boxes::Count(), 1);
        const BoxCall box = Boxes::Calls().at(0);
        QCOMPARE(box.kind, MsgBox::Information);
        QCOMPARE(box.text, QStringLiteral("Save failed."));
        // A report, not a question: OK, as every other failure box.
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void startDialogEntry() {
        LiveFixture::Match fixture = LiveFixture::CreateMatch();
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The list sits on the second tab, which must be in front for its items to have a usable
        // position on screen.
        dialog.tab->setCurrentIndex(1);
        QTreeWidget* matches = dialog.lstExistsMatch;
        QCOMPARE(matches->topLevelItemCount(), 1);
        QTreeWidgetItem* item = matches->topLevelItem(0);
        // Raises the context menu by emitting the list's signal directly. The menu has to be open
        // when the emit returns, because ClickEntry() is given the active popup; without one the
        // cast yields null.
        auto clickExcel = [&] {
            matches->setCurrentItem(item);
            emit matches->customContextMenuRequested(matches->visualItemRect(item).center());
            return ClickEntry(qobject_cast<QMenu*>(QApplication::activePopupWidget()),
                              QStringLiteral("Save to Excel File..."));
        };

        const QString path = Path(QStringLiteral("stored.xlsx"));
        FileDialogs::Answer(path);
        QVERIFY(clickExcel());
        QCOMPARE(Boxes::Count(), 0);
        TeamInfo team2;
        // The expected name is loaded from the database, as there is no running match here to ask.
        QVERIFY(TeamInfo::Load(fixture.team2Id, &team2));
        ExpectCells(Read(path).value("cells").toObject(),
                    {QStringLiteral("A54=Team: ") + team2.GetTeamName()});

        // Cancelled: nothing happens.
        QVERIFY(clickExcel());
        QCOMPARE(Boxes::Count(), 0);

        // The third run fails in the same way as in the main window and has to give the same kind
        // of box with the same text.
        FileDialogs::Answer(Path(QStringLiteral("no such folder/stored.xlsx")));
        QVERIFY(clickExcel());
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Information);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Save failed."));
    }
};

// The class is declared with Q_OBJECT in a source file and not in a header, so moc's output is
// included below, after the class it refers to.
QUORRAL_TEST_CLASS(TstExcelFileExporter)
#include "tst_excelfileexporter.moc"
