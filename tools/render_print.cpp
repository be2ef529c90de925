// Writes the three report styles of a sample match as PDF files, renders
// their pages to PNG with pdftoppm (poppler-utils) so they can be looked at,
// and with --previews DIR also writes the style dialog's preview pictures
// (400 x 280, the first page of each style) into DIR.
//
//   render_print [OUTDIR] [--previews DIR] [--lang zh_CN|zh_TW]

#include "../tests/print/printfixture.h"

#include "core/db.h"
#include "print/detailedprinthelper.h"
#include "print/hotspotsprinthelper.h"
#include "print/paintercanvas.h"
#include "print/printcontroller.h"
#include "print/printstyleselectdialog.h"
#include "print/standardprinthelper.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {
// Turns one sample match into a PDF per report style, page pictures if pdftoppm is found, optional
// previews and a picture of the style dialog. The fixture in main owns the match, statistics and
// events and lends plain pointers to each controller, helper and dialog, so it must outlive them
// all. Helper() hands its caller the ownership of the print helper, but the controller that made
// it is gone on return, so the helper must not need it afterwards.
std::unique_ptr<BasePrintHelper> Helper(PrintStyle pStyle, PrintFixture& f) {
    PrintController controller(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
    return std::unique_ptr<BasePrintHelper>(controller.CreatePrintHelper(pStyle));
}

// The first page at 96 dpi on white, with the printable area's margin.
QImage FirstPage(PrintStyle pStyle, PrintFixture& f) {
    // A4 landscape at 96 dpi: 297 mm / 25.4 * 96 is about 1123 pixels and 210 mm about 794. The
    // same density is 3780 dots per metre.
    QImage page(1123, 794, QImage::Format_RGB32);
    page.setDotsPerMeterX(3780);
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(24, 23);
    PainterCanvas canvas(&painter, [] { return false; });
    // The temporary helper lives until the end of this statement, which covers the whole
    // PrintPages() call.
    Helper(pStyle, f)->PrintPages(&canvas);
    return page;
}
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    // Must precede QApplication and Db::Initialize(), so that paths taken from the environment lie
    // in the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);

    QString outDir = QStringLiteral("report-render");
    QString previewDir;
    // Read from the application because Qt has already removed its own options, such as -platform,
    // from this list.
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--previews") && i + 1 < args.size()) {
            // Stepping i here keeps the option's value from being taken as the output folder in
            // the next pass.
            previewDir = args.at(++i);
        } else if (args.at(i) == QLatin1String("--lang") && i + 1 < args.size()) {
            // Installing a translator does not pass ownership; the parent keeps it alive until the
            // application ends.
            auto* translator = new QTranslator(&app);
            // This moves i on to the language, which is why the message below can name it with
            // args.at(i).
            if (!translator->load(QStringLiteral(":/i18n/quorral_") + args.at(++i))) {
                std::fprintf(stderr, "render_print: no translation %s\n", qPrintable(args.at(i)));
                return 1;
            }
            QCoreApplication::installTranslator(translator);
        } else {
            outDir = args.at(i);
        }
    }
    QDir().mkpath(outDir);

    PrintFixture f;
    // The order matters: the database comes first, then the match, then its events, and || stops
    // at the first step that fails.
    if (!Db::Initialize() || !f.BuildAll() || !f.PlaySample(220)) {
        std::fprintf(stderr, "render_print: cannot build the sample match\n");
        return 1;
    }
    const struct {
        PrintStyle style;
        const char* name;
    } styles[] = {{PrintStyle::Standard, "standard"},
                  {PrintStyle::Detailed, "detailed"},
                  {PrintStyle::Hotspots, "hotspots"}};

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    for (const auto& s : styles) {
        const QString pdf = QDir(outDir).filePath(QString::fromLatin1(s.name) + ".pdf");
        PrintController controller(f.match.get(), f.stats1.get(), f.stats2.get(), f.events.get());
        if (!controller.SavePdf(pdf, s.style)) {
            std::fprintf(stderr, "render_print: %s failed\n", s.name);
            return 1;
        }
        std::printf("%s\n", qPrintable(pdf));
        if (!pdftoppm.isEmpty()) {
            // Waits until pdftoppm has finished. The last argument is a name stem, to which it
            // adds the page number and .png.
            QProcess::execute(pdftoppm,
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                               pdf, QDir(outDir).filePath(QString::fromLatin1(s.name))});
        }
        if (!previewDir.isEmpty()) {
            QDir().mkpath(previewDir);
            // Keeping the page's proportions would give 396 x 280; stretching it by about one
            // percent fills the full width.
            const QImage preview =
                FirstPage(s.style, f)
                    .scaled(400, 280, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QString file = QDir(previewDir).filePath(QString::fromLatin1(s.name) + ".png");
            if (!preview.save(file)) {
                std::fprintf(stderr, "render_print: cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    // The style dialog as the operator sees it, on the shot-chart row.
    QApplication::setStyle(QStringLiteral("Fusion"));
    PrintStyleSelectDialog dialog(nullptr, f.match.get(), f.stats1.get(), f.stats2.get(),
                                  f.events.get());
    dialog.show();
    // Rows count from 0, so this selects the third.
    dialog.lsvStyle->setCurrentIndex(dialog.lsvStyle->model()->index(2, 0));
    QApplication::processEvents();
    dialog.grab().save(QDir(outDir).filePath(QStringLiteral("dialog.png")));

    if (pdftoppm.isEmpty()) {
        std::printf("pdftoppm not found: PDF files only\n");
    }
    return 0;
}
