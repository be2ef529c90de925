// Paints the editors' tool-button icons (add, delete, configure) as 32 x 32
// PNGs into the folder named on the command line; the results are kept in
// images/.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// Draws three small vector pictures in memory and writes them as add.png, del.png and
// configure.png. Each drawing function starts from the same transparent square and returns its
// finished picture by value. main saves them in turn, joined with &&, so the first failed save
// skips the rest and gives exit code 1. The target folder must already exist, as nothing here
// creates it.
QImage Canvas() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage Add() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 110, 40), 1.5));
    p.setBrush(QColor(70, 170, 80));
    // The circle is centred on 16. With half the pen width outside it, it reaches from 1.75 to
    // 30.25 and so stays inside the 32 pixels.
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 14, 16, 4), 1, 1);
    p.drawRoundedRect(QRectF(14, 8, 4, 16), 1, 1);
    return image;
}

QImage Del() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(140, 30, 30), 1.5));
    p.setBrush(QColor(210, 60, 50));
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 14, 16, 4), 1, 1);
    return image;
}

QImage Configure() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A cog: a toothed ring with a hole.
    QPainterPath cog;
    const QPointF c(16, 16);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double r = (i % 2 == 0) ? 14.0 : 10.5;
        // Each step covers 22.5 degrees around i * 22.5: step 0 runs from -11.25 to 11.25, step 1
        // from there to 33.75. Neighbours share an angle, so the line between their radii is a
        // straight tooth flank.
        const double a0 = (i - 0.5) * M_PI / teeth;
        const double a1 = (i + 0.5) * M_PI / teeth;
        const QPointF p0 = c + QPointF(r * qCos(a0), r * qSin(a0));
        const QPointF p1 = c + QPointF(r * qCos(a1), r * qSin(a1));
        if (i == 0) {
            cog.moveTo(p0);
        } else {
            cog.lineTo(p0);
        }
        cog.lineTo(p1);
    }
    cog.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 4.5, 4.5);
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    p.setBrush(QColor(130, 135, 150));
    // Subtracting the hole leaves its pixels transparent, and the pen outlines its rim too.
    p.drawPath(cog.subtracted(hole));
    return image;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const bool ok = Add().save(out.filePath(QStringLiteral("add.png"))) &&
                    Del().save(out.filePath(QStringLiteral("del.png"))) &&
                    Configure().save(out.filePath(QStringLiteral("configure.png")));
    return ok ? 0 : 1;
}
