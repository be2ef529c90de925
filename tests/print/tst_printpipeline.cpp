// The print style dialog and the pipeline behind it, down to the PDF file:
// read back with Qt's own PDF module.

#include "exportfixture.h"
#include "printfixture.h"
#include "quorraltest.h"

#include "core/db.h"
#include "print/baseprinthelper.h"
#include "print/detailedprinthelper.h"
#include "print/hotspotsprinthelper.h"
#include "print/printcontroller.h"
#include "print/printstyleselectdialog.h"
#include "print/standardprinthelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace {
// Reduces the recorded boxes to their texts in call order, so one comparison with a list fails on
// a missing, extra or misplaced box. The kind of box is dropped here; a test that cares about it
// reads Boxes::Calls() itself.
QStringList BoxTexts() {
    QStringList texts;
    for (const BoxCall& call : Boxes::Calls()) {
        texts << call.text;
    }
    return texts;
}

// Reads a finished PDF back. A file that cannot be loaded gives a document without pages, so a
// test compares Pages() before it trusts the text or the size of a page.
struct Pdf {
    // Held by pointer because a QObject cannot be copied or moved. The pointer does not pass its
    // constness on, so the const methods below can still call the document's non-const text and
    // render functions.
    std::unique_ptr<QPdfDocument> doc = std::make_unique<QPdfDocument>();
    explicit Pdf(const QString& pFileName) { doc->load(pFileName); }
    int Pages() const { return doc->pageCount(); }
    // A4 landscape is about 841.89 x 595.28 points; toSize() rounds that to the 842 x 595 the
    // tests compare with.
    QSize PointSize(int pPage) const { return doc->pagePointSize(pPage).toSize(); }
    QString Text(int pPage) const { return doc->getAllText(pPage).text(); }
    // One pixel for each point of an A4 landscape page. The size is fixed, so the images of two
    // files can be compared pixel by pixel.
    QImage Render(int pPage) const { return doc->render(pPage, QSize(842, 595)); }
};

// Replaces whatever the file held. A write that takes fewer bytes than given counts as a failure,
// not just a failed open.
bool WriteFile(const QString& pFileName, const QByteArray& pData) {
    QFile file(pFileName);
    return file.open(QIODevice::WriteOnly) && file.write(pData) == pData.size();
}

// Gives an empty array for a file that cannot be opened, the same as for an empty one.
QByteArray ReadAll(const QString& pFileName) {
    QFile file(pFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A critical box of the pipeline: its text, then the file and the reason.
QString Failure(const QString& pText, const QStringList& pDetail) {
    // The text, a blank line, then one detail per line: "Error when print." with a file and a
    // reason gives four lines, the second of them empty.
    return pText + QStringLiteral("\n\n") + pDetail.join(QLatin1Char('\n'));
}

// visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to the
// view itself. The view has to be laid out first, which Dialog() sees to by showing the window.
void ClickRow(QListView* pView, int pRow) {
    const QRect rect = pView->visualRect(pView->model()->index(pRow, 0));
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, rect.center());
}
} // namespace

// Calls PrintController directly, without the dialog. Each test builds its own PrintFixture on a
// fresh database and checks three things: the returned bool, the boxes shown, and the file read
// back through Pdf.
class TstPrintController : public QObject {
    Q_OBJECT

private slots:
    // The user folder is emptied before the database is opened, so no test sees the rows of the
    // one before. If a check fails here, Qt Test skips the test function.
    void init() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
        QVERIFY(dir.isValid());
    }

    // The fixtures are locals of the test functions, so they are gone before the database closes.
    void cleanup() { TestEnv::CloseDatabase(); }

    // 0 to 3 are the styles of the enum in use here; 4 and -1 lie outside it and must give no
    // helper, just as 0 does.
    void helperForEachStyle_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("className");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("standard") << 1 << "StandardPrintHelper";
        QTest::newRow("detailed") << 2 << "DetailedPrintHelper";
        QTest::newRow("hotspots") << 3 << "HotspotsPrintHelper";
        QTest::newRow("unknown") << 4 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void helperForEachStyle() {
        QFETCH(int, style);
        QFETCH(QString, className);
        PrintFixture f;
        QVERIFY(f.BuildAll());
        PrintController controller(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        // The caller owns the helper it gets back, hence the unique_ptr.
        std::unique_ptr<BasePrintHelper> helper(
            controller.CreatePrintHelper(static_cast<PrintStyle>(style)));
        // The meta object names the real class behind the base pointer. No helper turns into a
        // null QString, which equals the empty class name of the rows that expect none.
        QCOMPARE(helper ? QString::fromLatin1(helper->metaObject()->className()) : QString(),
                 className);
    }

    // Pages, paper and text of each style's PDF, with Chinese names.
    void pdfPagesAreA4Landscape_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("firstPageText");
        QTest::addColumn<QString>("lastPageText");
        // 3 + 2 registered players give 2 + 5 shot-chart pages.
        QTest::newRow("standard") << 1 << 1 << "张伟"
                                  << "陳明";
        QTest::newRow("detailed") << 2 << 2 << "张伟"
                                  << "陳明";
        QTest::newRow("hotspots") << 3 << 7 << "上海飞龙"
                                  << "Bob Stone";
    }

    void pdfPagesAreA4Landscape() {
        QFETCH(int, style);
        QFETCH(int, pages);
        QFETCH(QString, firstPageText);
        QFETCH(QString, lastPageText);
        PrintFixture f;
        QVERIFY(f.BuildAll());
        QVERIFY(f.PlaySample(60));
        PrintController controller(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        const QString name = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(controller.SavePdf(name, static_cast<PrintStyle>(style)));
        QVERIFY(Boxes::Calls().isEmpty());
        Pdf pdf(name);
        QCOMPARE(pdf.Pages(), pages);
        // Every page is checked, not just the first, since a size or a footer could go wrong after
        // a page break.
        for (int i = 0; i < pages; ++i) {
            QCOMPARE(pdf.PointSize(i), QSize(842, 595));
            QVERIFY2(pdf.Text(i).contains(QLatin1String("Powered by Morvane")),
                     qPrintable(pdf.Text(i)));
        }
        // With one page, as in the standard style, pages - 1 is 0 and both names must stand on
        // that same page. With the 7 shot-chart pages the second check reads page index 6.
        QVERIFY2(pdf.Text(0).contains(firstPageText), qPrintable(pdf.Text(0)));
        QVERIFY2(pdf.Text(pages - 1).contains(lastPageText), qPrintable(pdf.Text(pages - 1)));
        // The raw file says the same to any other reader.
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Latin-1 turns each byte into one character, so the binary streams in the file cannot
        // upset the search.
        const QString raw = QString::fromLatin1(file.readAll());
        // Accepts whole numbers as well as a fraction of zeros, such as 842 or 842.000.
        const QRegularExpression a4(QStringLiteral("/MediaBox \\[0 0 842(\\.0+)? 595(\\.0+)?\\]"));
        // The two counts belong together: as many A4 landscape boxes as pages, and as many boxes
        // of any size as pages, leave no room for a page of another size.
        QCOMPARE(int(raw.count(a4)), pages);
        QCOMPARE(int(raw.count(QStringLiteral("/MediaBox"))), pages);
    }

    // What the operator chose in the print dialog gives way to A4 landscape,
    // and a high-resolution printer gives the very page of a 96-dpi one.
    void printerSetUpIsOverridden_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("orientation");
        // Paper and orientation are both wrong in this row. In the next the orientation is already
        // right, while the resolution and the paper are not.
        QTest::newRow("A5 portrait")
            << int(QPrinter::ScreenResolution) << int(QPageSize::A5) << int(QPageLayout::Portrait);
        QTest::newRow("high resolution") << int(QPrinter::HighResolution) << int(QPageSize::Letter)
                                         << int(QPageLayout::Landscape);
    }

    void printerSetUpIsOverridden() {
        QFETCH(int, mode);
        QFETCH(int, pageSize);
        QFETCH(int, orientation);
        PrintFixture f;
        QVERIFY(f.BuildAll());
        QVERIFY(f.PlaySample(40));
        PrintController controller(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        // The reference is the same match and style saved through SavePdf, so the comparison at
        // the end covers the whole page and not just its size.
        const QString reference = dir.filePath(QStringLiteral("reference.pdf"));
        QVERIFY(controller.SavePdf(reference, PrintStyle::Standard));

        QPrinter printer(static_cast<QPrinter::PrinterMode>(mode));
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString name = dir.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(name);
        // Set before Print, as an operator's choice would be; Print has to replace both settings.
        printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(pageSize)));
        printer.setPageOrientation(static_cast<QPageLayout::Orientation>(orientation));
        QVERIFY(controller.Print(&printer, PrintStyle::Standard));
        // Print changes the caller's own printer, so its resolution can be read back here: 96 dpi
        // even when it was created as HighResolution.
        QCOMPARE(printer.resolution(), 96);

        Pdf pdf(name);
        QCOMPARE(pdf.Pages(), 1);
        QCOMPARE(pdf.PointSize(0), QSize(842, 595));
        // A layout computed at another resolution would shift or scale the drawing, and the images
        // would differ although the page size is right.
        QCOMPARE(pdf.Render(0), Pdf(reference).Render(0));
    }

    void unwritableFileGivesBeginError() {
        PrintFixture f;
        QVERIFY(f.BuildAll());
        PrintController controller(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        // The folder "missing" is never created, so the file cannot be opened and the failure
        // comes at the start of printing.
        const QString name = dir.filePath(QStringLiteral("missing/report.pdf"));
        QVERIFY(!controller.SavePdf(name, PrintStyle::Standard));
        // Called directly, the pipeline shows this one box. The dialog adds a second one of its
        // own, see failedSaveShowsBothBoxes.
        QCOMPARE(BoxTexts(), QStringList{Failure(QStringLiteral("Error when begin print."),
                                                 {name, "No such file or directory"})});
        QVERIFY(!QFile::exists(name));
    }

    // Names of a thousand characters and numbers of fifty digits end in an
    // ellipsis within their cells on every page of every style, never cut
    // off at the cell's edge.
    void longNamesAreElided_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("ellipses");
        // Standard: the title, the team line, the coach, the player's name
        // and number, the period table's team name. Detailed: the same on
        // team 1's page, the title and the period table on team 2's. Shot
        // charts: the title of all 8 pages, the team name on team 1's page
        // and its 4 players' pages, and the long player's own line.
        QTest::newRow("standard") << 1 << 6;
        // Six on team 1's page and two on team 2's.
        QTest::newRow("detailed") << 2 << 8;
        // 8 titles, 5 team names and 1 player's line make 14. The long player adds a fourth to
        // team 1, hence one page more than the 7 in pdfPagesAreA4Landscape.
        QTest::newRow("hotspots") << 3 << 14;
    }

    void longNamesAreElided() {
        QFETCH(int, style);
        QFETCH(int, ellipses);
        const QString season = QStringLiteral("Season ") + QString(1000, QLatin1Char('s'));
        const QString teamName = QStringLiteral("Team ") + QString(1000, QLatin1Char('t'));
        const QString coach = QStringLiteral("Coach ") + QString(1000, QLatin1Char('c'));
        const QString player = QStringLiteral("Player ") + QString(1000, QLatin1Char('p'));
        const QString number = QString(50, QLatin1Char('7'));
        // Built step by step instead of with BuildAll, so that the long player joins team 1 before
        // the match is created.
        PrintFixture f;
        QVERIFY(f.Build());
        QVERIFY(f.AddPlayer(f.team1, number, player) >= 0);
        QVERIFY(f.AddRoster());
        QVERIFY(f.CreateMatch());
        SeasonInfo seasonInfo;
        QVERIFY(SeasonInfo::Load(f.seasonId, &seasonInfo));
        seasonInfo.SetSeasonName(season);
        QVERIFY(seasonInfo.Update());
        TeamInfo team;
        QVERIFY(TeamInfo::Load(f.team1, &team));
        team.SetTeamName(teamName);
        team.SetCoach(coach);
        QVERIFY(team.Update());
        // The match object carries a team name of its own, apart from the team's row in the
        // database, so both get the long one.
        f.match->SetTeam1Name(teamName);
        // A made two-pointer brings the score to 2 : 0, the text looked up in the title band
        // further down.
        QVERIFY(f.Record(f.team1, f.players1.at(0), EventInfo::Shot, EventInfo::TwoPointMade));

        PrintController controller(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        const QString name = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(controller.SavePdf(name, static_cast<PrintStyle>(style)));
        QVERIFY(Boxes::Calls().isEmpty());
        Pdf pdf(name);
        QVERIFY(pdf.Pages() > 0);
        // The single character U+2026. Three full stops in a row would not be counted.
        const QChar ellipsis(0x2026);
        int elided = 0;
        for (int page = 0; page < pdf.Pages(); ++page) {
            const QString text = pdf.Text(page);
            for (const QString& longText : {season, teamName, coach, player}) {
                // 300 characters would run far past any cell.
                QVERIFY2(!text.contains(longText.left(300)),
                         qPrintable(QStringLiteral("page %1: %2").arg(page).arg(longText.left(9))));
            }
            // Fifty digits are too few for the 300-character test above, so the number is looked
            // for whole.
            QVERIFY(!text.contains(number));
            elided += int(text.count(ellipsis));
            // The start of the title must survive on every page; a title left out altogether would
            // pass the checks above.
            QVERIFY2(text.contains(QStringLiteral("Season sss")), qPrintable(text.left(200)));
        }
        // An exact total, so it also fails when a text that fits its cell is shortened.
        QCOMPARE(elided, ellipses);

        // Where a text of the first page lies, in points.
        auto bounds = [&pdf](const QString& pText) {
            // The position in the page's text serves as the character index for
            // getSelectionAtIndex. A text that is not found gives a null rectangle, which the
            // isValid() checks of the callers catch.
            const int at = int(pdf.Text(0).indexOf(pText));
            return at < 0
                       ? QRectF()
                       : pdf.doc->getSelectionAtIndex(0, at, int(pText.size())).boundingRectangle();
        };
        if (style == 1) {
            // The score line shares the title band: the title stops short of it.
            const QRectF score = bounds(QStringLiteral("Score: 2 : 0"));
            const QRectF title = bounds(QStringLiteral("Season sss"));
            QVERIFY(score.isValid() && title.isValid());
            // The title stands to the right of the score, so its left edge must lie beyond the
            // score's right edge.
            QVERIFY2(title.left() > score.right(),
                     qPrintable(QStringLiteral("%1 %2").arg(title.left()).arg(score.right())));
        }
        // The shot-chart pages are left out, as this cell belongs to the other two styles.
        if (style != 3) {
            // The name's cell ends at pixel 224 of the printable area.
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            // This printer prints nothing. Given the pipeline's page set-up, it tells where the
            // printable area starts on the paper, because text positions in the PDF count from the
            // paper's edge.
            PrintController::SetUpPage(&printer);
            const QPointF origin = printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
            const QString text = pdf.Text(0);
            const int at = int(text.indexOf(QStringLiteral("Player pp")));
            QVERIFY(at >= 0);
            // Searched from the name onwards: an ellipsis earlier on the page belongs to another
            // text.
            const int end = int(text.indexOf(ellipsis, at));
            QVERIFY(end > at);
            // The + 1 takes the ellipsis itself into the rectangle, as it is the last thing that
            // has to fit. In this block the name hides the lambda above.
            const QRectF bounds =
                pdf.doc->getSelectionAtIndex(0, at, end - at + 1).boundingRectangle();
            QVERIFY(bounds.isValid());
            // Pixel 224 is the last of the cell, so its edge is at 225. At 96 dpi a pixel is 72 /
            // 96 = 0.75 points, which puts the edge 168.75 points from the origin; half a point is
            // allowed for rounding.
            QVERIFY2(
                bounds.right() <= origin.x() + 225 * 0.75 + 0.5,
                qPrintable(
                    QStringLiteral("%1 past %2").arg(bounds.right()).arg(origin.x() + 225 * 0.75)));
        }
    }

    // PrintStyle::None has no helper, and SavePdf answers false without a box, unlike the failure
    // to open a file.
    void noStyleGivesFalseSilently() {
        PrintFixture f;
        QVERIFY(f.BuildAll());
        PrintController controller(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        QVERIFY(!controller.SavePdf(dir.filePath(QStringLiteral("none.pdf")), PrintStyle::None));
        QVERIFY(Boxes::Calls().isEmpty());
    }

private:
    // One folder for all tests of the class. Rows that use the same file name write over each
    // other's file.
    QTemporaryDir dir;
};

// Works the dialog as an operator would, by clicks on its rows and buttons. Hooks and prepared
// answers stand in for the file dialog, the print dialog and the PDF viewer, so no test waits for
// a person or starts another program.
class TstPrintStyleSelectDialog : public QObject {
    Q_OBJECT

private slots:
    void init() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
        FileDialogs::Reset();
        // The test object outlives each test, so URLs from the one before would still be counted.
        opened.clear();
        // The hooks are static, shared by all dialogs. This one records the URL instead of opening
        // a viewer.
        PrintStyleSelectDialog::SetOpenUrlHook([this](const QUrl& pUrl) { opened << pUrl; });
        // False means the operator cancelled; a test that wants to print sets its own hook.
        PrintStyleSelectDialog::SetPrintDialogHook([](QPrinter*) { return false; });
        fixture = std::make_unique<PrintFixture>();
        QVERIFY(fixture->BuildAll());
        QVERIFY(fixture->PlaySample(30));
    }

    void cleanup() {
        // The hooks would outlive this object, and the first holds a pointer to it, so both are
        // taken back after every test.
        PrintStyleSelectDialog::SetOpenUrlHook({});
        PrintStyleSelectDialog::SetPrintDialogHook({});
        // Released while the database is still open. The dialogs, locals of the tests, are gone by
        // now.
        fixture.reset();
        TestEnv::CloseDatabase();
    }

    void form() {
        auto dialog = Dialog();
        QCOMPARE(dialog->objectName(), QStringLiteral("PrintStyleSelectDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print..."));
        QCOMPARE(dialog->size(), QSize(605, 351));
        QCOMPARE(dialog->lblPreview->minimumSize(), QSize(400, 280));
        QCOMPARE(dialog->btnSave->text(), QStringLiteral("Save"));
        QCOMPARE(dialog->btnPrint->text(), QStringLiteral("Print"));
        QCOMPARE(dialog->btnClose->text(), QStringLiteral("Close"));
        // Buttons at the right, in this order.
        QVERIFY(dialog->btnSave->x() < dialog->btnPrint->x());
        QVERIFY(dialog->btnPrint->x() < dialog->btnClose->x());
        // With a width of 605 the right edge must lie beyond 575, close to the window's border.
        QVERIFY(dialog->btnClose->geometry().right() > dialog->width() - 30);
    }

    // Each row gives its style and shows its preview; Standard is there at once.
    void rowsStylesAndPreviews_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("preview");
        // Row -1 stands for no click at all: what the dialog shows when it opens.
        QTest::newRow("initial") << -1 << "Standard" << 1 << ":/print/standard.png";
        QTest::newRow("standard") << 0 << "Standard" << 1 << ":/print/standard.png";
        QTest::newRow("detailed") << 1 << "Detailed" << 2 << ":/print/detailed.png";
        QTest::newRow("hotspots") << 2 << "Hotspots" << 3 << ":/print/hotspots.png";
    }

    void rowsStylesAndPreviews() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, preview);
        auto dialog = Dialog();
        if (row >= 0) {
            // Standard is already current when the dialog opens, so a click on it alone would pass
            // even if clicks had no effect.
            if (row == 0) {
                ClickRow(dialog->lsvStyle, 2); // away and back
            }
            ClickRow(dialog->lsvStyle, row);
        }
        QCOMPARE(dialog->lsvStyle->currentIndex().data().toString(), text);
        QCOMPARE(int(dialog->GetPrintStyle()), style);
        const QImage expected(preview);
        // Also catches a missing preview resource, whose image would be null and have no size.
        QCOMPARE(expected.size(), QSize(400, 280));
        // QImage treats images of different pixel formats as unequal, and the trip through a
        // pixmap may change the format, so it is brought back first.
        QCOMPARE(dialog->lblPreview->pixmap().toImage().convertToFormat(expected.format()),
                 expected);
        QVERIFY(Boxes::Calls().isEmpty());
    }

    void noCurrentRowWarns() {
        auto dialog = Dialog();
        dialog->lsvStyle->setCurrentIndex(QModelIndex());
        // A file name is answered so that the save gets past the file dialog and reaches the check
        // of the style.
        FileDialogs::Answer(dir.filePath(QStringLiteral("x.pdf")));
        QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
        QCOMPARE(BoxTexts(), QStringList{"Please select the match."});
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
        QVERIFY(opened.isEmpty());
    }

    void cancelledSaveDoesNothing() {
        auto dialog = Dialog();
        // With no row either, a style check made before the file dialog's answer would show its
        // box and fail the test.
        dialog->lsvStyle->setCurrentIndex(QModelIndex());
        QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
        QCOMPARE(FileDialogs::Count(), 1);
        // Not even the style check: no box at all.
        QVERIFY(Boxes::Calls().isEmpty());
        QVERIFY(opened.isEmpty());
        // The folder is shared by the class and Qt Test runs the tests in the order they are
        // declared, so a test that leaves a file in it has to come after this one.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // The file URL names the very file, whatever characters its name holds;
    // the dialog stays open for another style.
    void savedPdfIsOpened_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("pages");
        QTest::newRow("plain") << "box.pdf" << 0 << 1;
        // In a URL "#" starts the fragment, "?" the query, and "%41" reads as "A". A URL pasted
        // together from the plain path would lose or change part of these names.
        QTest::newRow("hash") << "game #3.pdf" << 1 << 2;
        QTest::newRow("question and percent") << "a?b%41 比赛.pdf" << 2 << 7;
    }

    void savedPdfIsOpened() {
        QFETCH(QString, fileName);
        QFETCH(int, row);
        QFETCH(int, pages);
        auto dialog = Dialog();
        ClickRow(dialog->lsvStyle, row);
        const QString name = dir.filePath(fileName);
        FileDialogs::Answer(name);
        QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
        QVERIFY(Boxes::Calls().isEmpty());
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.at(0).isLocalFile());
        // The way back from the URL must give the exact path, and the file found there must have
        // the pages of the chosen style.
        QCOMPARE(opened.at(0).toLocalFile(), name);
        QCOMPARE(Pdf(opened.at(0).toLocalFile()).Pages(), pages);
        QVERIFY(dialog->isVisible());
    }

    // Both boxes name the file and the reason; the dialog's also says what
    // became of the file.
    void failedSaveShowsBothBoxes() {
        auto dialog = Dialog();
        const QString name = dir.filePath(QStringLiteral("no/such/folder/box.pdf"));
        FileDialogs::Answer(name);
        QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
        const QString reason = QStringLiteral("No such file or directory");
        // The pipeline's box comes first, then the dialog's with the same file and reason.
        QCOMPARE(BoxTexts(), (QStringList{Failure("Error when begin print.", {name, reason}),
                                          Failure("Error when save PDF file.",
                                                  {name, reason, "No file was written."})}));
        QVERIFY(!QFile::exists(name));
        QVERIFY(opened.isEmpty());
        QVERIFY(dialog->isVisible());
    }

    // On a full disk a report saved over an older one leaves the older one
    // whole, says so, and opens nothing; a report that fits replaces it.
    void fullDiskKeepsTheOldFile() {
        auto dialog = Dialog();
        // A folder of its own, so the listing at the end can demand that kept.pdf is the one file
        // in it, hidden ones included.
        QTemporaryDir own;
        const QString name = own.filePath(QStringLiteral("kept.pdf"));
        // Not a PDF, so the single page read after the first save proves that the new report
        // replaced it.
        QVERIFY(WriteFile(name, "an older report"));
        FileDialogs::Answer(name);
        QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
        QVERIFY(Boxes::Calls().isEmpty());
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(name)});
        const QByteArray old = ReadAll(name);
        QCOMPARE(Pdf(name).Pages(), 1);

        // The seven shot-chart pages, which do not fit into the limit of 4096 bytes below.
        ClickRow(dialog->lsvStyle, 2);
        FileDialogs::Answer(name);
        {
            // The limit lasts for this block; the checks after it run without one.
            ExportFixture::FileSizeLimit limit(4096);
            QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
        }
        QCOMPARE(ReadAll(name), old);
        // Still the one URL of the first save.
        QCOMPARE(opened.size(), 1);
        const QString reason = QStringLiteral("File too large");
        // The file could be opened this time, so the error comes when printing ends and not when
        // it begins.
        QCOMPARE(
            BoxTexts(),
            (QStringList{Failure("Error when end print.", {name, reason}),
                         Failure("Error when save PDF file.",
                                 {name, reason, "The file that was there is kept as it was."})}));
        // Nothing half-written stays beside it.
        QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kept.pdf")});
        QVERIFY(dialog->isVisible());
    }

    // A style that fails paints its own boxes first, then the dialog's.
    void failingStyleThenDialogBox_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("boxes");
        // This failure shows no box of its own, so the dialog's is the first the operator sees.
        QTest::newRow("standard, no rule") << 0 << "DELETE FROM rule" << QStringList{};
        // The boxes go from the inside out: what could not be loaded, then each step that failed
        // because of it.
        QTest::newRow("hotspots, no season")
            << 2 << "DELETE FROM season"
            << QStringList{"Error when load season info.", "Error when print title.",
                           "Error when print team hotspots."};
        QTest::newRow("detailed, no team")
            << 1 << "DELETE FROM team"
            << QStringList{"Error when load team info.", "Error when print team info."};
    }

    // Nothing of the pages painted before the failure is left on disk.
    void failingStyleThenDialogBox() {
        QFETCH(int, row);
        QFETCH(QString, damage);
        QFETCH(QStringList, boxes);
        QSqlQuery query;
        // Done after init has built the fixture, so the match objects are whole and the failure
        // comes while the report is being made.
        QVERIFY(query.exec(damage));
        auto dialog = Dialog();
        ClickRow(dialog->lsvStyle, row);
        QTemporaryDir own;
        const QString name = own.filePath(QStringLiteral("failed.pdf"));
        FileDialogs::Answer(name);
        QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
        // The dialog's box closes every row's list. There is no system error to quote, so a
        // general sentence takes the place of the reason.
        boxes << Failure("Error when save PDF file.",
                         {name, "The report could not be made.", "No file was written."});
        QCOMPARE(BoxTexts(), boxes);
        QVERIFY(opened.isEmpty());
        QVERIFY(!QFile::exists(name));
        QVERIFY(QDir(own.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(dialog->isVisible());
    }

    void printGoesToTheChosenPrinter() {
        const QString name = dir.filePath(QStringLiteral("printed.pdf"));
        int shown = 0;
        // Plays the operator: counts the call, sets the printer up and accepts.
        PrintStyleSelectDialog::SetPrintDialogHook([&](QPrinter* pPrinter) {
            ++shown;
            // The dialog offers landscape; the operator picks A5 portrait.
            if (pPrinter->pageLayout().orientation() != QPageLayout::Landscape) {
                // Cancels when landscape is not offered. Then no PDF is written, and the page
                // count below fails.
                return false;
            }
            pPrinter->setOutputFormat(QPrinter::PdfFormat);
            pPrinter->setOutputFileName(name);
            pPrinter->setPageSize(QPageSize(QPageSize::A5));
            pPrinter->setPageOrientation(QPageLayout::Portrait);
            return true;
        });
        auto dialog = Dialog();
        ClickRow(dialog->lsvStyle, 1);
        QTest::mouseClick(dialog->btnPrint, Qt::LeftButton);
        QCOMPARE(shown, 1);
        QVERIFY(Boxes::Calls().isEmpty());
        Pdf pdf(name);
        // Two pages show that the row clicked, Detailed, is what was printed, and both are A4
        // landscape in spite of the A5 portrait chosen above.
        QCOMPARE(pdf.Pages(), 2);
        QCOMPARE(pdf.PointSize(0), QSize(842, 595));
        QCOMPARE(pdf.PointSize(1), QSize(842, 595));
        QVERIFY(opened.isEmpty()); // printing opens no viewer
    }

    void cancelledOrFailedPrint() {
        auto dialog = Dialog();
        // The hook set in init answers false here, so this click is the cancelled print.
        QTest::mouseClick(dialog->btnPrint, Qt::LeftButton);
        QVERIFY(Boxes::Calls().isEmpty());

        // From here on the dialog is accepted, but with a file in a folder that does not exist.
        PrintStyleSelectDialog::SetPrintDialogHook([&](QPrinter* pPrinter) {
            pPrinter->setOutputFormat(QPrinter::PdfFormat);
            pPrinter->setOutputFileName(dir.filePath(QStringLiteral("gone/printed.pdf")));
            return true;
        });
        QTest::mouseClick(dialog->btnPrint, Qt::LeftButton);
        const QStringList detail = {dir.filePath(QStringLiteral("gone/printed.pdf")),
                                    "No such file or directory"};
        // Both boxes carry the same two details. Unlike a failed save, a failed print adds no line
        // about what became of the file.
        QCOMPARE(BoxTexts(), (QStringList{Failure("Error when begin print.", detail),
                                          Failure("Error when print.", detail)}));
    }

    void closeEndsTheDialog() {
        auto dialog = Dialog();
        QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

private:
    // The dialog gets bare pointers into the fixture, so it must be destroyed before the fixture
    // is; each test keeps it as a local. show() returns at once and gives the widgets the geometry
    // the clicks need.
    std::unique_ptr<PrintStyleSelectDialog> Dialog() {
        auto dialog = std::make_unique<PrintStyleSelectDialog>(
            nullptr, fixture->match.get(), fixture->stats1.get(), fixture->stats2.get(),
            fixture->events.get());
        dialog->show();
        return dialog;
    }

    QTemporaryDir dir;
    QList<QUrl> opened;
    // Made anew by init for each test and released in cleanup.
    std::unique_ptr<PrintFixture> fixture;
};

QUORRAL_TEST_CLASS(TstPrintController)
QUORRAL_TEST_CLASS(TstPrintStyleSelectDialog)
#include "tst_printpipeline.moc"
