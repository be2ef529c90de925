#include "quorraltest.h"

#include "core/eventinfolist.h"
#include "live/courtwidget.h"

#include <QMenu>
#include <QSignalSpy>

namespace {
// 2 cm per pixel across the width, 1500/525 cm per pixel along the height:
// the positions used below land on whole pixels in both orientations.
const QSize CourtSize(700, 525);

enum Shape { NoMark = 0, Cross = 1, Triangle = 2, Circle = 3 };

// Mark colours, for pixels the pen covers by about two thirds or more.
bool IsRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
bool IsWhite(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}
bool IsDark(QRgb c) {
    return qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 70;
}

// QTest takes the point (0, 0) for "the middle of the widget": send that
// press by hand.
void Click(QWidget* widget, Qt::MouseButton button, const QPoint& pos) {
    if (!pos.isNull()) {
        QTest::mouseClick(widget, button, Qt::NoModifier, pos);
        return;
    }
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Counts paint events, to tell a repaint done at once from none at all.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return false;
    }
};

struct Mark {
    Shape shape = NoMark;
    bool white = false;
    QRect box; // pixels of the mark's colour around the centre
};

// Reads the mark around (cx, cy) from the picture: its colour, the pixels it
// covers and, from three probes, its shape. The cross covers its centre and
// diagonals, the triangle its base but not the diagonal corner, the ring the
// base and the corner but not the centre.
Mark ReadMark(const QImage& image, int cx, int cy) {
    Mark mark;
    int red = 0;
    int white = 0;
    for (int y = cy - 8; y <= cy + 8; ++y) {
        for (int x = cx - 8; x <= cx + 8; ++x) {
            const QRgb c = image.pixel(x, y);
            if (IsRed(c) || IsWhite(c)) {
                IsRed(c) ? ++red : ++white;
                mark.box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (red == 0 && white == 0) {
        return mark;
    }
    mark.white = white > red;
    auto on = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return mark.white ? IsWhite(c) : IsRed(c);
    };
    const bool centre = on(cx, cy);
    const bool base = on(cx, cy + 2);
    const bool corner = on(cx - 3, cy - 3);
    if (centre && corner && !base) {
        mark.shape = Cross;
    } else if (!centre && base && !corner) {
        mark.shape = Triangle;
    } else if (!centre && base && corner) {
        mark.shape = Circle;
    }
    return mark;
}
} // namespace

class TestCourtWidget : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(EventInfo::CreateTable());
    }
    void cleanup() { TestEnv::CloseDatabase(); }

    void threePointArea_data() {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("three");
        // Corner strips below x = 299.
        QTest::newRow("top-left corner") << QPoint(0, 0) << true;
        QTest::newRow("corner strip edge 298,89") << QPoint(298, 89) << true;
        QTest::newRow("corner strip line 298,90") << QPoint(298, 90) << false;
        QTest::newRow("far corner line 298,1410") << QPoint(298, 1410) << false;
        QTest::newRow("far corner strip 298,1411") << QPoint(298, 1411) << true;
        QTest::newRow("baseline middle") << QPoint(0, 750) << false;
        QTest::newRow("under the basket") << QPoint(157, 750) << false;
        QTest::newRow("no position -1,-1") << QPoint(-1, -1) << true;
        // From x = 299 on, distance from (157.5, 750) above 675.
        QTest::newRow("arc start 299,90 (674.998)") << QPoint(299, 90) << false;
        QTest::newRow("arc start 299,89 (675.7)") << QPoint(299, 89) << true;
        QTest::newRow("arc start 299,1410") << QPoint(299, 1410) << false;
        QTest::newRow("arc start 299,1411") << QPoint(299, 1411) << true;
        QTest::newRow("arc 500,169 (674.5)") << QPoint(500, 169) << false;
        QTest::newRow("arc 500,168 (675.4)") << QPoint(500, 168) << true;
        QTest::newRow("arc 500,1331") << QPoint(500, 1331) << false;
        QTest::newRow("arc 500,1332") << QPoint(500, 1332) << true;
        QTest::newRow("arc top 832,750 (674.5)") << QPoint(832, 750) << false;
        QTest::newRow("arc top 833,750 (675.5)") << QPoint(833, 750) << true;
        QTest::newRow("free-throw line") << QPoint(580, 750) << false;
        QTest::newRow("half-court corner") << QPoint(1400, 1500) << true;
        QTest::newRow("half-court middle") << QPoint(1400, 750) << true;
    }

    void threePointArea() {
        QFETCH(QPoint, position);
        QFETCH(bool, three);
        QCOMPARE(CourtWidget::IsInThreePointArea(position), three);
    }

    void clickMapping_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mirrored");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("three");
        QTest::addColumn<bool>("made");
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        QTest::newRow("top-left, normal")
            << CourtSize << 0 << QPoint(0, 0) << left << QPoint(0, 0) << true << false;
        QTest::newRow("top-left, mirrored")
            << CourtSize << 1 << QPoint(0, 0) << left << QPoint(1400, 1500) << true << false;
        QTest::newRow("bottom-right, normal")
            << CourtSize << 0 << QPoint(699, 524) << right << QPoint(1398, 1497) << true << true;
        QTest::newRow("bottom-right, mirrored")
            << CourtSize << 1 << QPoint(699, 524) << right << QPoint(2, 2) << true << true;
        QTest::newRow("lane, normal")
            << CourtSize << 0 << QPoint(100, 262) << right << QPoint(200, 748) << false << true;
        QTest::newRow("lane, mirrored")
            << CourtSize << 1 << QPoint(600, 262) << left << QPoint(200, 751) << false << false;
        // 533 x 427: every product truncates.
        QTest::newRow("uneven size, normal") << QSize(533, 427) << 0 << QPoint(100, 200) << left
                                             << QPoint(262, 702) << false << false;
        QTest::newRow("uneven size, mirrored") << QSize(533, 427) << 1 << QPoint(100, 200) << right
                                               << QPoint(1137, 797) << true << true;
    }

    void clickMapping() {
        QFETCH(QSize, size);
        QFETCH(int, mirrored);
        QFETCH(QPoint, pixel);
        QFETCH(int, button);
        QFETCH(QPoint, position);
        QFETCH(bool, three);
        QFETCH(bool, made);

        EventInfoList events;
        CourtWidget court(nullptr, &events);
        court.mirrored = mirrored;
        court.resize(size);
        QSignalSpy places(&court, &CourtWidget::OnShotPlaceSelected);
        QSignalSpy methods(&court, &CourtWidget::OnShotMethodSelected);

        Click(&court, Qt::MouseButton(button), pixel);
        QCOMPARE(places.count(), 1);
        QCOMPARE(places.at(0).at(0).toPoint(), position);
        QCOMPARE(places.at(0).at(1).toBool(), three);
        QCOMPARE(places.at(0).at(2).toBool(), made);
        QCOMPARE(methods.count(), 0);
    }

    // Middle button: the place first (not made), then the popup with "Miss"
    // marked; the chosen entry gives the shot method.
    void middleClickPopup() {
        EventInfoList events;
        CourtWidget court(nullptr, &events);
        court.resize(CourtSize);
        court.show();
        QVERIFY(QTest::qWaitForWindowExposed(&court));

        QMenu* menu = court.findChild<QMenu*>();
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Miss"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Blocked"));
        QVERIFY(actions.at(0)->isCheckable() && actions.at(1)->isCheckable());

        bool menuShownAtPlace = true;
        connect(&court, &CourtWidget::OnShotPlaceSelected, this,
                [&] { menuShownAtPlace = menu->isVisible(); });
        QSignalSpy places(&court, &CourtWidget::OnShotPlaceSelected);
        QSignalSpy methods(&court, &CourtWidget::OnShotMethodSelected);

        const QPoint pixel(100, 262);
        QTest::mousePress(&court, Qt::MiddleButton, Qt::NoModifier, pixel);
        QCOMPARE(places.count(), 1);
        QCOMPARE(places.at(0).at(0).toPoint(), QPoint(200, 748));
        QCOMPARE(places.at(0).at(2).toBool(), false);
        QVERIFY(!menuShownAtPlace);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->geometry().topLeft(), court.mapToGlobal(pixel));
        QVERIFY(actions.at(0)->isChecked());
        QCOMPARE(methods.count(), 0);

        actions.at(1)->trigger();
        menu->hide();
        // The button comes up again; a button left down would keep later
        // mouse moves from entering other widgets.
        QTest::mouseRelease(&court, Qt::MiddleButton, Qt::NoModifier, pixel);
        QCOMPARE(methods.count(), 1);
        QCOMPARE(methods.at(0).at(0).value<CourtWidget::ShotMethod>(), CourtWidget::Blocked);
        QCOMPARE(int(CourtWidget::Blocked), 1);
        QVERIFY(actions.at(1)->isChecked() && !actions.at(0)->isChecked());

        // The next middle click marks "Miss" again; closing without a choice
        // emits nothing.
        QTest::mousePress(&court, Qt::MiddleButton, Qt::NoModifier, pixel);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(actions.at(0)->isChecked());
        menu->hide();
        QTest::mouseRelease(&court, Qt::MiddleButton, Qt::NoModifier, pixel);
        QCOMPARE(methods.count(), 1);

        QTest::mousePress(&court, Qt::MiddleButton, Qt::NoModifier, pixel);
        QTRY_VERIFY(menu->isVisible());
        actions.at(0)->trigger();
        menu->hide();
        QTest::mouseRelease(&court, Qt::MiddleButton, Qt::NoModifier, pixel);
        QCOMPARE(methods.count(), 2);
        QCOMPARE(methods.at(1).at(0).value<CourtWidget::ShotMethod>(), CourtWidget::Miss);
        QCOMPARE(places.count(), 3);
    }

    void markers_data() {
        QTest::addColumn<int>("mirrored");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("white");
        struct Row {
            const char* name;
            int result;
            Shape shape;
            bool white;
        };
        const Row rows[] = {
            {"1 miss", EventInfo::OnePointMiss, Cross, false},
            {"1 blocked", EventInfo::OnePointBlocked, Triangle, false},
            {"1 made", EventInfo::OnePointMade, Circle, false},
            {"2 miss", EventInfo::TwoPointMiss, Cross, true},
            {"2 blocked", EventInfo::TwoPointBlocked, Triangle, true},
            {"2 made", EventInfo::TwoPointMade, Circle, true},
            {"3 miss", EventInfo::ThreePointMiss, Cross, false},
            {"3 blocked", EventInfo::ThreePointBlocked, Triangle, false},
            {"3 made", EventInfo::ThreePointMade, Circle, false},
            {"cancel point", EventInfo::CancelPoint, NoMark, false},
            {"free throw made", EventInfo::FreeThrowMade, NoMark, false},
            {"fast break", EventInfo::Success, NoMark, false},
            {"no result", EventInfo::None, NoMark, false},
        };
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            for (const Row& row : rows) {
                QTest::addRow("%s, %s", row.name, mirrored ? "mirrored" : "normal")
                    << mirrored << row.result << int(row.shape) << row.white;
            }
        }
    }

    // One shot at (1000, 600) on the court this widget shows; also one on the
    // other team's court, which never appears.
    void markers() {
        QFETCH(int, mirrored);
        QFETCH(int, result);
        QFETCH(int, shape);
        QFETCH(bool, white);

        EventInfoList events;
        CourtWidget court(nullptr, &events);
        court.mirrored = mirrored;
        court.courtSwitched = mirrored != 0; // team 1's court
        court.resize(CourtSize);
        events.AppendEvent(1, 1, 100, 7, 70, EventInfo::Shot, result, 1, 1000, 600);
        events.AppendEvent(1, 1, 100, 8, 80, EventInfo::Shot, EventInfo::ThreePointMade, 2, 400,
                           600);
        QCOMPARE(events.Count(), 2);

        const QImage image = court.grab().toImage();
        const QPoint centre = mirrored ? QPoint(200, 315) : QPoint(500, 210);
        const QPoint other = mirrored ? QPoint(500, 315) : QPoint(200, 210);
        const Mark mark = ReadMark(image, centre.x(), centre.y());
        QCOMPARE(int(mark.shape), shape);
        QCOMPARE(ReadMark(image, other.x(), other.y()).box, QRect());
        if (shape == NoMark) {
            QCOMPARE(mark.box, QRect());
            return;
        }
        QCOMPARE(mark.white, white);
        // The mark is centred on the pixel corner (cx, cy) and 6 px wide plus
        // the pen: symmetric across it.
        QCOMPARE(mark.box.left() + mark.box.right() + 1, 2 * centre.x());
        QVERIFY(mark.box.width() >= 6 && mark.box.width() <= 10);
        if (shape != Triangle) {
            QCOMPARE(mark.box.top() + mark.box.bottom() + 1, 2 * centre.y());
        }
    }

    // Which shot court each widget shows follows mirrored and courtSwitched;
    // a click on a drawn marker gives back its position.
    void shownCourtAndClickBack_data() {
        QTest::addColumn<int>("mirrored");
        QTest::addColumn<bool>("courtSwitched");
        QTest::addColumn<int>("shotCourt");
        QTest::newRow("team 1, sides as set up") << 0 << false << 1;
        QTest::newRow("team 2, sides as set up") << 1 << false << 2;
        QTest::newRow("team 1, sides switched") << 1 << true << 1;
        QTest::newRow("team 2, sides switched") << 0 << true << 2;
    }

    void shownCourtAndClickBack() {
        QFETCH(int, mirrored);
        QFETCH(bool, courtSwitched);
        QFETCH(int, shotCourt);

        EventInfoList events;
        events.AppendEvent(1, 1, 100, 1, 10, EventInfo::Shot, EventInfo::OnePointMade, 1, 400, 600);
        events.AppendEvent(1, 1, 100, 2, 20, EventInfo::Shot, EventInfo::OnePointMiss, 2, 400, 600);
        CourtWidget court(nullptr, &events);
        court.mirrored = mirrored;
        court.courtSwitched = courtSwitched;
        court.resize(CourtSize);

        const QPoint centre = mirrored ? QPoint(500, 315) : QPoint(200, 210);
        const Mark mark = ReadMark(court.grab().toImage(), centre.x(), centre.y());
        QCOMPARE(int(mark.shape), shotCourt == 1 ? int(Circle) : int(Cross));

        QSignalSpy places(&court, &CourtWidget::OnShotPlaceSelected);
        QTest::mouseClick(&court, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(places.count(), 1);
        QCOMPARE(places.at(0).at(0).toPoint(), QPoint(400, 600));
    }

    // The widget asks for a repaint on every change of the log that puts
    // something on it and on every new prompt (painted when the event loop
    // runs), and the picture follows the log.
    void followsEventLog() {
        EventInfoList events;
        CourtWidget court(nullptr, &events);
        court.resize(CourtSize);
        court.show();
        QVERIFY(QTest::qWaitForWindowExposed(&court));
        PaintCounter paints;
        court.installEventFilter(&paints);

        events.AppendEvent(1, 1, 100, 1, 10, EventInfo::Shot, EventInfo::TwoPointMade, 1, 400, 600);
        QCoreApplication::processEvents();
        QVERIFY(paints.count >= 1);
        QImage image = court.grab().toImage();
        QCOMPARE(int(ReadMark(image, 200, 210).shape), int(Circle));

        EventInfo changed = events.At(0);
        changed.SetEventResult(EventInfo::TwoPointBlocked);
        changed.SetShotPositionX(1000);
        paints.count = 0;
        QVERIFY(events.ModifyEvent(0, changed));
        QCoreApplication::processEvents();
        QVERIFY(paints.count >= 1);
        image = court.grab().toImage();
        QCOMPARE(ReadMark(image, 200, 210).box, QRect());
        QCOMPARE(int(ReadMark(image, 500, 210).shape), int(Triangle));

        // A non-shot event without a place changes nothing on the court and
        // does not repaint it.
        paints.count = 0;
        events.AppendEvent(1, 1, 110, 1, 10, EventInfo::Steal, 0, 0, 0, 0);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);

        paints.count = 0;
        QVERIFY(events.RemoveEvent(0));
        QCoreApplication::processEvents();
        QVERIFY(paints.count >= 1);
        image = court.grab().toImage();
        QCOMPARE(ReadMark(image, 500, 210).box, QRect());

        paints.count = 0;
        court.SetPrompt(QStringLiteral("Steal By"), Qt::yellow);
        QCoreApplication::processEvents();
        QVERIFY(paints.count >= 1);
        QCOMPARE(court.GetPrompt(), QStringLiteral("Steal By"));
    }

    // Court lines turn with the widget; the team name sits in the half away
    // from the basket; the prompt runs along the bottom edge in its colour.
    void drawing_data() {
        QTest::addColumn<int>("mirrored");
        QTest::newRow("normal") << 0;
        QTest::newRow("mirrored") << 1;
    }

    void drawing() {
        QFETCH(int, mirrored);
        EventInfoList events;
        CourtWidget court(nullptr, &events);
        court.mirrored = mirrored;
        court.resize(CourtSize);
        court.teamName = QStringLiteral("HOME");
        court.SetPrompt(QStringLiteral("Shot By"), QColor(255, 255, 0));
        const QImage image = court.grab().toImage();
        const int w = CourtSize.width();
        const int h = CourtSize.height();
        auto at = [&](int x, int y) {
            return mirrored ? image.pixel(w - 1 - x, h - 1 - y) : image.pixel(x, y);
        };

        // Free-throw line at 5.8 m, backboard at 1.2 m, corner line at 0.9 m.
        QVERIFY(IsDark(at(290, 200)));
        QVERIFY(IsDark(at(60, 262)));
        QVERIFY(IsDark(at(100, 31)));
        QVERIFY(IsDark(at(100, 493)));
        // Top of the arc, 8.325 m from the baseline.
        QVERIFY(IsDark(at(416, 262)));
        // Nothing drawn between the lines.
        QVERIFY(!IsDark(at(200, 150)));
        QVERIFY(!IsDark(at(600, 100)));
        // The floor tile fills the background.
        const QRgb floor = image.pixel(w / 4, h / 6);
        QVERIFY(qRed(floor) > qGreen(floor) && qGreen(floor) > qBlue(floor));

        // Team name: white text in the half away from the basket.
        int whiteNear = 0;
        int whiteFar = 0;
        for (int y = h / 35; y < h / 35 + h / 20; ++y) {
            for (int x = 0; x < w; ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                    const bool rightHalf = x >= w / 2;
                    (rightHalf != (mirrored != 0)) ? ++whiteFar : ++whiteNear;
                }
            }
        }
        QVERIFY(whiteFar > 20);
        QCOMPARE(whiteNear, 0);

        // Prompt: its colour only inside the bottom box, with a black outline.
        int yellowIn = 0;
        int yellowOut = 0;
        int blackIn = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = image.pixel(x, y);
                const bool inBox = y >= h - h / 15 - 1 && y < h - h / 15 + h / 20 + 1;
                if (c == qRgb(255, 255, 0)) {
                    inBox ? ++yellowIn : ++yellowOut;
                } else if (inBox && c == qRgb(0, 0, 0)) {
                    ++blackIn;
                }
            }
        }
        QVERIFY(yellowIn > 20);
        QCOMPARE(yellowOut, 0);
        QVERIFY(blackIn > 20);
    }

    // The text size follows the height, but never drops below 1 point.
    void tinyWidgetPaints() {
        EventInfoList events;
        CourtWidget court(nullptr, &events);
        court.resize(14, 15);
        court.teamName = QStringLiteral("HOME");
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(!court.grab().isNull());
    }
};

QUORRAL_TEST_CLASS(TestCourtWidget)
#include "tst_courtwidget.moc"
