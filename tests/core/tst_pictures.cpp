#include "quorraltest.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>

// The menu, toolbar and window icons are rendered from SVG at build time; a
// missing or misnamed source would only show as a blank menu entry.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void iconsLoad_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        const QStringList menuIcons = {
            QStringLiteral("chronometer"), QStringLiteral("exit"),
            QStringLiteral("fileprint"),   QStringLiteral("go_previous_rtl"),
            QStringLiteral("help_about"),  QStringLiteral("player_pause"),
            QStringLiteral("player_play"), QStringLiteral("player_stop"),
            QStringLiteral("undo"),        QStringLiteral("view_left_right")};
        for (const QString& name : menuIcons) {
            const QString path = QStringLiteral(":/images/%1.png").arg(name);
            QTest::newRow(qPrintable(name)) << path << QByteArray("png") << QSize(32, 32);
        }
        QTest::newRow("window icon")
            << QStringLiteral(":/icons/Basketball.ico") << QByteArray("ico") << QSize(64, 64);
    }

    void iconsLoad() {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);

        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);

        // Something was drawn, and the corners stay see-through so the icon
        // sits on any menu or title bar.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int painted = 0;
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x) {
                painted += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        QVERIFY2(painted > size.width() * size.height() / 5, qPrintable(QString::number(painted)));
        QCOMPARE(qAlpha(argb.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(argb.pixel(size.width() - 1, size.height() - 1)), 0);

        const QIcon icon(path);
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(16, 16).isNull());
        QCOMPARE(icon.actualSize(QSize(256, 256)), size);
    }
};

QUORRAL_TEST_CLASS(TestPictures)
#include "tst_pictures.moc"
