// Build-time helper: renders an SVG picture to a raster file.
//
//   svgraster INPUT.svg OUTPUT.(png|jpg|ico)
//
// The picture is rendered at the SVG's own width and height, so the SVG text
// alone decides the size of the resource. The output format follows the
// output file's suffix.

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: svgraster INPUT.svg OUTPUT.(png|jpg|ico)\n");
        return 2;
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgraster: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        std::fprintf(stderr, "svgraster: %s has no width and height\n", qPrintable(args.at(1)));
        return 1;
    }

    QImageWriter writer(args.at(2));
    const bool opaque = writer.format() == "jpg" || writer.format() == "jpeg";
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (opaque) {
        writer.setQuality(92);
    }
    if (!writer.write(image)) {
        std::fprintf(stderr, "svgraster: cannot write %s: %s\n", qPrintable(args.at(2)),
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
