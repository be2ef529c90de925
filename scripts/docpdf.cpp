// Build tool: turns one of the project's HTML documents (the user manual,
// the protocol description) into a PDF file. Every page carries the
// document's title at the top and its number at the bottom.
//
//   docpdf <input.html> <output.pdf> [picture folder]
//
// Pictures (<img src="NAME.png">) are read from the picture folder.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fputs("usage: docpdf <input.html> <output.pdf> [picture folder]\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "docpdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());

    const QString outName = QString::fromLocal8Bit(argv[2]);
    const QString partName = outName + QStringLiteral(".part");
    int pageCount = 0;
    {
        QPdfWriter writer(partName);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
        writer.setCreator(QStringLiteral("QUORRAL"));

        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(&writer);
        QFont font;
        // Latin text in DejaVu, Chinese text in WenQuanYi.
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
        font.setPointSizeF(10);
        doc.setDefaultFont(font);
        doc.setDefaultStyleSheet(QStringLiteral(
            "h1 { font-size: 20pt; color: #1a3d6d; } h2 { font-size: 15pt; color: #1a3d6d; }"
            " h3 { font-size: 12pt; } td, th { padding: 3px; } th { background: #dde6f0; }"
            " code { font-family: 'DejaVu Sans Mono'; }"));
        if (argc == 4) {
            doc.setBaseUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[3]) + QLatin1Char('/')));
        }
        doc.setHtml(html);
        const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
        writer.setTitle(title);

        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
        const qreal band = writer.resolution() * 0.35; // header and footer, inches
        const qreal bodyHeight = page.height() - 2 * band;
        doc.setPageSize(QSizeF(page.width(), bodyHeight));
        pageCount = doc.pageCount();

        QFont bandFont = font;
        bandFont.setPointSizeF(8);
        QPainter painter(&writer);
        for (int i = 0; i < pageCount; ++i) {
            if (i > 0) {
                writer.newPage();
            }
            painter.save();
            painter.setFont(bandFont);
            painter.setPen(QColor(0x1a, 0x3d, 0x6d));
            painter.drawText(QRectF(0, 0, page.width(), band * 0.8),
                             Qt::AlignLeft | Qt::AlignVCenter, title);
            painter.drawLine(QPointF(0, band * 0.85), QPointF(page.width(), band * 0.85));
            painter.drawText(QRectF(0, page.height() - band * 0.8, page.width(), band * 0.8),
                             Qt::AlignHCenter | Qt::AlignVCenter,
                             QStringLiteral("%1 / %2").arg(i + 1).arg(pageCount));
            painter.restore();

            painter.save();
            painter.translate(0, band - i * bodyHeight);
            const QRectF clip(0, i * bodyHeight, page.width(), bodyHeight);
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = clip;
            context.palette.setColor(QPalette::Text, Qt::black);
            doc.documentLayout()->draw(&painter, context);
            painter.restore();
        }
    }
    // Written under a temporary name first, so a failed run leaves no
    // half file that the build would take as up to date.
    QFile::remove(outName);
    if (pageCount < 1 || !QFile::rename(partName, outName)) {
        std::fprintf(stderr, "docpdf: cannot write %s\n", argv[2]);
        QFile::remove(partName);
        return 1;
    }
    return 0;
}
