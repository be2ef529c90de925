/*
 * Tests QExcel in two ways: table-driven checks of its text filter and its cell references, which
 * need no workbook, and runs of a whole book. A book run goes in a fixed order of opening,
 * selecting the first sheet, setting cells and saving. The saved file is read back through Python
 * into JSON, so the result is judged by a reader other than QExcel itself. The last tests check
 * that a book that failed to open refuses the later calls. The tests share one temporary directory
 * but use different file names, so they do not depend on each other.
 */
#include "quorraltest.h"
#include "xlsxreader.h"

#include "print/excelfileexporter.h"
#include "print/qexcel.h"

#include <QFileInfo>
#include <QTemporaryDir>

class TstQExcel : public QObject {
    Q_OBJECT
    QTemporaryDir out;

private slots:
    void xmlText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << QStringLiteral("Zhang Wei") << QStringLiteral("Zhang Wei");
        QTest::newRow("tab and line breaks")
            << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a\tb\nc\rd");
        // The literal is cut after each hex escape because such an escape takes in every hex digit
        // that follows: "\x01b" would be the single character 0x1b, not 0x01 and then b.
        QTest::newRow("control characters") << QStringLiteral("a\x01"
                                                              "b\x08"
                                                              "c\x0b"
                                                              "d\x1f"
                                                              "e")
                                            << QStringLiteral("abcde");
        // The NUL comes first, so code that took it for the end of the text would return nothing
        // instead of "x".
        QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("x") << QStringLiteral("x");
        QTest::newRow("non-characters")
            << QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("b")
            << QStringLiteral("ab");
        QTest::newRow("replacement character kept")
            << QString(QChar(0xFFFD)) << QString(QChar(0xFFFD));
        // The b after the lone surrogate must survive; a filter that dropped two units at each
        // high surrogate would lose it.
        QTest::newRow("lone high surrogate")
            << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") << QStringLiteral("ab");
        QTest::newRow("lone low surrogate")
            << QChar(0xDE00) + QStringLiteral("b") << QStringLiteral("b");
        // This character is two UTF-16 units, D83C and DFC0, so surrogates have to be judged in
        // pairs and not one by one.
        QTest::newRow("surrogate pair kept")
            << QStringLiteral("\U0001F3C0 ball") << QStringLiteral("\U0001F3C0 ball");
        QTest::newRow("chinese") << QStringLiteral("北京雄鹰") << QStringLiteral("北京雄鹰");
    }

    void xmlText() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(QExcel::XmlText(text), kept);
    }

    void cellReference_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("reference");
        QTest::newRow("A1") << 1 << 1 << "A1";
        QTest::newRow("Z") << 3 << 26 << "Z3";
        QTest::newRow("AA") << 4 << 27 << "AA4";
        QTest::newRow("AE") << 45 << 31 << "AE45";
        // Column letters have no zero digit, so multiples of 26 are the edge: 52 is 1 * 26 + 26,
        // which gives A and Z, where a plain remainder would be 0.
        QTest::newRow("AZ") << 7 << 52 << "AZ7";
        // The largest row and column of an xlsx sheet: X, F, D is 24 * 676 + 6 * 26 + 4 = 16384.
        QTest::newRow("last") << 1048576 << 16384 << "XFD1048576";
    }

    void cellReference() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, reference);
        QCOMPARE(QExcel::CellReference(row, column), reference);
    }

    // Cells written in any order end up in sheet order, styled cells keep
    // their style, and a cell written twice holds the last text.
    void cellsInOrder() {
        const QString python = XlsxReader::Python();
        if (python.isEmpty()) {
            QFAIL("python3 with openpyxl (Debian python3-openpyxl, installed by "
                  "scripts/install-deps) is missing");
        }
        QExcel book(ExcelFileExporter::TemplatePath());
        QVERIFY(book.IsOpen());
        QVERIFY(book.SelectFirstSheet());
        // Row 200 is made before row 150, and E200 before A200, so both a new row and a new cell
        // in an existing row must find their place.
        QVERIFY(book.SetCellValue(200, 5, QStringLiteral("E200")));
        QVERIFY(book.SetCellValue(150, 2, QStringLiteral("B150")));
        QVERIFY(book.SetCellValue(200, 1, QStringLiteral("A200")));
        QVERIFY(book.SetCellValue(2, 3, QStringLiteral("C2"))); // before the title cells
        QVERIFY(book.SetCellValue(6, 2, QStringLiteral("first")));
        QVERIFY(book.SetCellValue(6, 2, QStringLiteral("last")));
        QVERIFY(book.SetCellValue(7, 1, QStringLiteral("  spaced  ")));
        QVERIFY(book.SetCellValue(45, 1, QStringLiteral("Equipe")));
        // Rows and columns count from 1, so row 0 and the column after MaxColumn are refused; the
        // book must still save afterwards.
        QVERIFY(!book.SetCellValue(0, 1, QStringLiteral("x")));
        QVERIFY(!book.SetCellValue(1, QExcel::MaxColumn + 1, QStringLiteral("x")));
        const QString path = out.filePath(QStringLiteral("order.xlsx"));
        QVERIFY(book.Save(path));

        QString error;
        const QJsonObject read = XlsxReader::Read(python, path, &error);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        // Order is checked separately because the lookups by reference below would succeed in any
        // order.
        QVERIFY(read.value("rowsInOrder").toBool());
        QVERIFY(read.value("cellsInOrder").toBool());
        const QJsonObject cells = read.value("cells").toObject();
        for (const char* ref : {"E200", "B150", "A200", "C2"}) {
            QCOMPARE(cells.value(QString::fromLatin1(ref)).toString(), QString::fromLatin1(ref));
        }
        QCOMPARE(cells.value("B6").toString(), QStringLiteral("last"));
        // The test sets no border, so this one has to come from the template and survive both
        // writes to B6.
        QCOMPARE(read.value("borderB6").toString(), QStringLiteral("thin"));
        QCOMPARE(cells.value("A7").toString(), QStringLiteral("  spaced  "));
        // A template text is replaced, not added to.
        QCOMPARE(cells.value("A45").toString(), QStringLiteral("Equipe"));
        QCOMPARE(read.value("formulas").toInt(), 0);
    }

    void missingWorkbook() {
        QExcel book(out.filePath(QStringLiteral("none.xlsx")));
        QVERIFY(!book.IsOpen());
        QVERIFY(!book.SelectFirstSheet());
        QVERIFY(!book.HasSheet());
        QVERIFY(!book.SetCellValue(1, 1, QStringLiteral("x")));
        const QString path = out.filePath(QStringLiteral("never.xlsx"));
        QVERIFY(!book.Save(path));
        QVERIFY(!QFileInfo::exists(path));
    }

    // A file that is not a workbook opens as nothing.
    void notAWorkbook() {
        const QString path = out.filePath(QStringLiteral("text.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a zip package");
        // Closing writes out the buffered bytes, so the book meets the text and not an empty file.
        file.close();
        QExcel book(path);
        QVERIFY(!book.IsOpen());
        QVERIFY(!book.SelectFirstSheet());
    }
};

QUORRAL_TEST_CLASS(TstQExcel)
#include "tst_qexcel.moc"
