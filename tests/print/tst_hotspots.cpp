// The shot-chart report on a recording canvas: the court's place on the
// page, the markers, the page order and the shooting lines.

#include "printfixture.h"
#include "quorraltest.h"
#include "recordingcanvas.h"

#include "core/db.h"
#include "print/hotspotsprinthelper.h"

#include <QSqlQuery>

namespace {
// Texts come back in the order the boxes were raised, so one comparison checks a whole failure
// sequence. An empty list means that no box was shown.
QStringList BoxTexts() {
    QStringList texts;
    for (const BoxCall& call : Boxes::Calls()) {
        texts << call.text;
    }
    return texts;
}

// The markers are what the court drawing paints with a 2-pixel pen.
QList<PaintItem> Markers(const RecordingCanvas& pCanvas, int pPage = 0) {
    // One marker can give several items: a circle is one ellipse, a cross two lines and a triangle
    // three. The sizes the tests compare are therefore counts of painted items, not of shots. The
    // court outline has a 3-pixel pen and falls out here. Items keep their painting order, which
    // the corner checks of markerShapesAndColours depend on.
    QList<PaintItem> out;
    for (const PaintItem& item : pCanvas.items) {
        if (item.page == pPage && item.penWidth == 2) {
            out.append(item);
        }
    }
    return out;
}

// The lines of the text column at the right of the court.
QStringList SideTexts(const RecordingCanvas& pCanvas, int pPage) {
    // The match on the left edge is exact, so moving the column means changing 624 here too. The
    // title starts at x 15 and drops out. What remains is in painting order: the team name, on a
    // player page the player line, then the three shooting lines.
    QStringList out;
    for (const PaintItem& item : pCanvas.Texts(pPage)) {
        if (item.rect.x() == 624) {
            out << item.text;
        }
    }
    return out;
}
} // namespace

// Each test records shots through the fixture, runs the helper on a RecordingCanvas instead of a
// printer, and then reads the list of painted items. Positions, pens and texts can so be compared
// as exact numbers. Tests that print the whole report call PrintPages; those about one page call
// PrintTeamHotspots or PrintPlayerHotspots, which paint on page 0 of a fresh canvas.
class TstHotspots : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so rows can damage the database without affecting
    // one another. The database has to be open before BuildAll, and the boxes are cleared first so
    // that one raised while building would still be in the list.
    void init() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
        f = std::make_unique<PrintFixture>();
        QVERIFY(f->BuildAll());
    }

    // The fixture goes before the database closes, so that nothing it holds outlives the
    // connection.
    void cleanup() {
        f.reset();
        TestEnv::CloseDatabase();
    }

    // Both axes have the same scale, 546 / 1400 = 585 / 1500 = 0.39. The result is cut, not
    // rounded: 1399 * 0.39 = 545.61 gives 545, and 750 * 0.39 = 292.5 gives 292.
    void courtPointMapping_data() {
        QTest::addColumn<QPoint>("shot");
        QTest::addColumn<QPoint>("court");
        QTest::newRow("basket") << QPoint(157, 750) << QPoint(61, 292);
        QTest::newRow("origin") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("far corner") << QPoint(1400, 1500) << QPoint(546, 585);
        QTest::newRow("truncates") << QPoint(1399, 1499) << QPoint(545, 584);
    }

    void courtPointMapping() {
        QFETCH(QPoint, shot);
        QFETCH(QPoint, court);
        QCOMPARE(HotspotsPrintHelper::CourtPoint(shot.x(), shot.y()), court);
    }

    // Court (157, 750) cm lands on page (293, 155); the court fills page x
    // 0 to 585 and y 94 to 640; the painter's state is given back.
    void courtSitsOnThePage() {
        QVERIFY(f->Add(f->team1, f->players1.at(0), EventInfo::Shot, EventInfo::TwoPointMade, 1,
                       157, 750));
        HotspotsPrintHelper helper(f->match.get(), f->stats1.get(), f->stats2.get(),
                                   f->events.get());
        RecordingCanvas canvas;
        QVERIFY(helper.PrintTeamHotspots(&canvas, f->team1));
        const QList<PaintItem> markers = Markers(canvas);
        QCOMPARE(markers.size(), 1);
        QCOMPARE(markers.at(0).kind, PaintItem::Ellipse);
        // The court lies on its side, so the axes change places: page x is 585 minus court y, and
        // page y is 94 plus court x. The shot maps to court point (61, 292), hence 585 - 292 = 293
        // and 94 + 61 = 155.
        QCOMPARE(markers.at(0).centre, QPointF(293, 155));

        // Without this flag the loop would pass on a canvas that holds no rectangle at all. Each
        // rectangle found must be the court outline, so another one painted on this page would
        // fail the test.
        bool outline = false;
        for (const PaintItem& item : canvas.items) {
            if (item.kind == PaintItem::Rect) {
                QCOMPARE(item.penWidth, 3);
                QCOMPARE(item.rect, QRect(0, 94, 585, 546));
                outline = true;
            }
        }
        QVERIFY(outline);
        QVERIFY(canvas.HasLine({270, 140}, {270, 140}) == false);
        QVERIFY(canvas.HasLine({316, 140}, {270, 140})); // the backboard
        // Depth 0 means that each save of the painter was matched by a restore. A leftover one
        // would carry the turned court coordinates into whatever is painted next.
        QCOMPARE(canvas.saveDepth, 0);
        QCOMPARE(canvas.RectOf(QStringLiteral("上海飞龙")), QRect(624, 80, 429, 32));
        QCOMPARE(canvas.RectOf(QStringLiteral("2026 春季联赛 Spring League")),
                 QRect(15, 0, 1053, 32));
    }

    // Results run in threes of miss, blocked and made: 6 to 8 for one point, 9 to 11 for two, 12
    // to 14 for three. The shape follows the place within the three, the colour the points. An
    // empty shape means that nothing is drawn, and its colour is then not looked at.
    void markerShapesAndColours_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("court");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QColor>("colour");
        const QColor black(Qt::black), red(Qt::red);
        QTest::newRow("2 miss") << 5 << 9 << 1 << "cross" << black;
        QTest::newRow("2 blocked") << 5 << 10 << 2 << "triangle" << black;
        QTest::newRow("2 made") << 5 << 11 << 1 << "circle" << black;
        QTest::newRow("3 miss") << 5 << 12 << 2 << "cross" << red;
        QTest::newRow("3 blocked") << 5 << 13 << 1 << "triangle" << red;
        QTest::newRow("3 made") << 5 << 14 << 1 << "circle" << red;
        QTest::newRow("1 miss") << 5 << 6 << 1 << "" << black;
        QTest::newRow("1 blocked") << 5 << 7 << 1 << "" << black;
        QTest::newRow("1 made") << 5 << 8 << 1 << "" << black;
        QTest::newRow("cancel") << 5 << 15 << 1 << "" << black;
        QTest::newRow("free throw") << 17 << 20 << 1 << "" << black;
        // A made two-pointer that would be a black circle on court 1 or 2; court 0 alone keeps it
        // off the chart.
        QTest::newRow("no court") << 5 << 11 << 0 << "" << black;
    }

    void markerShapesAndColours() {
        QFETCH(int, type);
        QFETCH(int, result);
        QFETCH(int, court);
        QFETCH(QString, shape);
        QFETCH(QColor, colour);
        QVERIFY(f->Add(f->team1, f->players1.at(0), type, result, court, 700, 300));
        HotspotsPrintHelper helper(f->match.get(), f->stats1.get(), f->stats2.get(),
                                   f->events.get());
        RecordingCanvas canvas;
        QVERIFY(helper.PrintTeamHotspots(&canvas, f->team1));
        const QList<PaintItem> markers = Markers(canvas);
        // Court point (273, 117); page point (468, 367).
        QString found;
        // The number of items tells the shape, as each shape is built from a different number. An
        // unexpected count ends in the last branch and fails there, unless it is 0.
        if (markers.size() == 1 && markers.at(0).kind == PaintItem::Ellipse) {
            found = QStringLiteral("circle");
            // The raw values are the coordinates before the painter's transform, that is, court
            // points. The circle's box starts 3 to the left of and above (273, 117) and is 6 wide,
            // which puts the shot in its centre.
            QCOMPARE(markers.at(0).raw, QRect(270, 114, 6, 6));
        } else if (markers.size() == 2) {
            found = QStringLiteral("cross");
            // The two diagonals of the same 6 by 6 square, each starting at an upper corner.
            QCOMPARE(markers.at(0).raw1, QPoint(270, 114));
            QCOMPARE(markers.at(0).raw2, QPoint(276, 120));
            QCOMPARE(markers.at(1).raw1, QPoint(276, 114));
            QCOMPARE(markers.at(1).raw2, QPoint(270, 120));
        } else if (markers.size() == 3) {
            found = QStringLiteral("triangle");
            // The first side leaves the apex, 3 above the shot, and the third returns to it, so
            // the outline is closed.
            QCOMPARE(markers.at(0).raw1, QPoint(273, 114));
            QCOMPARE(markers.at(2).raw2, QPoint(273, 114));
        } else {
            QCOMPARE(markers.size(), 0);
        }
        QCOMPARE(found, shape);
        for (const PaintItem& item : markers) {
            QCOMPARE(item.color, colour);
            // The page position is checked for circles, within 3 pixels around (468, 367). Lines
            // are let through, since their end points were already compared above.
            QVERIFY(QRectF(465, 364, 7, 7).contains(item.centre) || item.kind == PaintItem::Line);
        }
    }

    // Team 1, its registered players in id order, team 2, its players.
    void pageOrder() {
        HotspotsPrintHelper helper(f->match.get(), f->stats1.get(), f->stats2.get(),
                                   f->events.get());
        RecordingCanvas canvas;
        QVERIFY(helper.PrintPages(&canvas));
        // Pages count from 0, so 6 is the seventh: two team pages plus three and two player pages.
        QCOMPARE(canvas.page, 6);
        const QStringList expected = {"上海飞龙",
                                      "Player: (12) 张伟",
                                      "Player: (4) 李娜",
                                      "Player: (7) Alice Martin",
                                      "Harbour Tigers",
                                      "Player: (9) 陳明",
                                      "Player: (23) Bob Stone"};
        for (int page = 0; page < 7; ++page) {
            const QStringList side = SideTexts(canvas, page);
            QVERIFY(!side.isEmpty());
            // Pages 0 and 4 are team pages, where the team name is the first side line. A player
            // page repeats the team name first, so the player line is second.
            QCOMPARE(side.at(page == 0 || page == 4 ? 0 : 1), expected.at(page));
            QVERIFY(
                canvas.HasText(QStringLiteral("Powered by Morvane (www.morvane.example)"), page));
        }
        // A player who never played: empty court, 0/0 and "-".
        QCOMPARE(SideTexts(canvas, 6),
                 (QStringList{"Harbour Tigers", "Player: (23) Bob Stone", "2 Points: 0/0 -%",
                              "3 Points:  0/0 -%", "Free Throw: 0/0 -%"}));
        QVERIFY(Markers(canvas, 6).isEmpty());
        QVERIFY(Boxes::Calls().isEmpty());
    }

    // Team pages count from the log, team-only shots included; player pages
    // take the statistics record and draw only the player's own events.
    void linesAndWhatIsDrawn() {
        const int zhang = f->players1.at(0);
        // 11 is made, 9 missed and 10 blocked. Misses and blocks both count as attempts, hence
        // 3/5.
        for (int r : {11, 11, 11, 9, 10}) { // 3 of 5 twos
            QVERIFY(f->Add(f->team1, zhang, EventInfo::Shot, r, 1, 300, 700));
        }
        QVERIFY(f->Add(f->team1, -1, EventInfo::Shot, EventInfo::ThreePointMade, 1, 900, 700));
        // A one-point shot from the field. It adds nothing to the lines below and paints no
        // marker: the free throws stay at 1/3 and the team page has no item for it.
        QVERIFY(f->Add(f->team1, -1, EventInfo::Shot, EventInfo::OnePointMade, 1, 200, 700));
        QVERIFY(f->Add(f->team1, zhang, EventInfo::FreeThrow, EventInfo::FreeThrowMade));
        // A violation counts as an attempt that was not made, so the three free throws give 1/3.
        QVERIFY(f->Add(f->team1, zhang, EventInfo::FreeThrow, EventInfo::FreeThrowViolation));
        QVERIFY(f->Add(f->team1, zhang, EventInfo::FreeThrow, EventInfo::FreeThrowMiss));
        // The record says more than the log: the player page follows the record.
        PlayerStatsInfo stats;
        // Loading the record first keeps the figures it already has; writing back a fresh one
        // would wipe the twos and free throws expected on page 1.
        QVERIFY(f->stats1->FindByPlayerId(zhang, &stats));
        stats.SetThreePointMade(1);
        QVERIFY(f->stats1->SetPlayerStats(zhang, stats));

        HotspotsPrintHelper helper(f->match.get(), f->stats1.get(), f->stats2.get(),
                                   f->events.get());
        RecordingCanvas canvas;
        QVERIFY(helper.PrintPages(&canvas));
        // The three comes from the shot logged without a player. Percentages show one decimal, as
        // in 60.0 and 33.3, but a full score is plain 100.
        QCOMPARE(SideTexts(canvas, 0),
                 (QStringList{"上海飞龙", "2 Points: 3/5 60.0%", "3 Points:  1/1 100%",
                              "Free Throw: 1/3 33.3%"}));
        QCOMPARE(Markers(canvas, 0).size(),
                 3 * 1 + 2 + 3 + 1); // 3 circles, cross, triangle, circle
        QCOMPARE(SideTexts(canvas, 1),
                 (QStringList{"上海飞龙", "Player: (12) 张伟", "2 Points: 3/5 60.0%",
                              "3 Points:  1/1 100%", "Free Throw: 1/3 33.3%"}));
        QCOMPARE(Markers(canvas, 1).size(), 3 + 2 + 3); // not the team's own
        // Team 2 has no shots at all.
        QCOMPARE(SideTexts(canvas, 4).at(1), QStringLiteral("2 Points: 0/0 -%"));
    }

    // A number holding "%2" stays the number; the name stays the name.
    void playerLineFillsBothAtOnce_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "5"
                               << "王芳"
                               << "Player: (5) 王芳";
        // Filling the places one after the other would go wrong here: once the number is in, the
        // line reads "Player: (%2) %2", and the name would then replace both.
        QTest::newRow("percent two") << "%2"
                                     << "Ann"
                                     << "Player: (%2) Ann";
        QTest::newRow("percent one in name") << "8"
                                             << "%1 Lee"
                                             << "Player: (8) %1 Lee";
    }

    void playerLineFillsBothAtOnce() {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, line);
        const int player = f->AddPlayer(f->team2, number, name);
        HotspotsPrintHelper helper(f->match.get(), f->stats1.get(), f->stats2.get(),
                                   f->events.get());
        RecordingCanvas canvas;
        QVERIFY(helper.PrintPlayerHotspots(&canvas, f->team2, player));
        // value(1) gives an empty string if the line is missing, so the comparison fails with a
        // message where at(1) would stop the program.
        QCOMPARE(SideTexts(canvas, 0).value(1), line);
    }

    // Unregistered players get no page; the rule is not needed.
    void registeredPlayersOnlyAndNoRuleNeeded() {
        QVERIFY(f->Add(f->team1, f->players1.at(1), EventInfo::Shot, 11, 1, 300, 700));
        QSqlQuery query;
        // The player row stays but belongs to no team of the match any more, which is what takes
        // away the page. The logged shot is untouched.
        QVERIFY(
            query.exec(QStringLiteral("UPDATE player SET teamid = -5 WHERE playername = '李娜'")));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM rule")));
        HotspotsPrintHelper helper(f->match.get(), f->stats1.get(), f->stats2.get(),
                                   f->events.get());
        // An id of -1 marks a rule that was not loaded. PrintPages still has to succeed.
        QCOMPARE(helper.GetRule().GetRuleId(), -1);
        RecordingCanvas canvas;
        QVERIFY(helper.PrintPages(&canvas));
        // Six pages instead of seven, as one player page is gone.
        QCOMPARE(canvas.page, 5);
        QVERIFY(!canvas.HasText(QStringLiteral("Player: (4) 李娜")));
        // Her shot still shows on the team page.
        QCOMPARE(Markers(canvas, 0).size(), 1);
    }

    // Boxes run from the innermost failure outwards: the load, then the step that needed it, then
    // the page. The page count includes the page on which printing stopped.
    void failureSequences_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("pages");
        QTest::newRow("season") << "DELETE FROM season"
                                << QStringList{"Error when load season info.",
                                               "Error when print title.",
                                               "Error when print team hotspots."}
                                << 1;
        QTest::newRow("team 1") << "DELETE FROM team WHERE teamname = '上海飞龙'"
                                << QStringList{"Error when load team info.",
                                               "Error when print team hotspots."}
                                << 1;
        // Team 1 and its three players are printed before team 2 is looked up on the fifth page,
        // so 5 pages have been started.
        QTest::newRow("team 2") << "DELETE FROM team WHERE teamname = 'Harbour Tigers'"
                                << QStringList{"Error when load team info.",
                                               "Error when print team hotspots."}
                                << 5;
    }

    void failureSequences() {
        QFETCH(QString, damage);
        QFETCH(QStringList, boxes);
        QFETCH(int, pages);
        QSqlQuery query;
        QVERIFY(query.exec(damage));
        // The damage was done after the fixture was built, so the match object still points at the
        // deleted row and the helper meets the gap when it loads it.
        HotspotsPrintHelper helper(f->match.get(), f->stats1.get(), f->stats2.get(),
                                   f->events.get());
        RecordingCanvas canvas;
        QVERIFY(!helper.PrintPages(&canvas));
        QCOMPARE(BoxTexts(), boxes);
        QCOMPARE(canvas.page + 1, pages);
    }

    // A refused page ends the run at once, without painting over the last.
    void refusedPageEndsTheRun_data() {
        QTest::addColumn<int>("allowed");
        // With one page allowed the first player page is refused. With four, team 1 and its three
        // players fit and the second team page is refused.
        QTest::newRow("after team 1") << 1;
        QTest::newRow("before team 2") << 4;
    }

    void refusedPageEndsTheRun() {
        QFETCH(int, allowed);
        HotspotsPrintHelper helper(f->match.get(), f->stats1.get(), f->stats2.get(),
                                   f->events.get());
        RecordingCanvas canvas;
        canvas.pagesAllowed = allowed;
        QVERIFY(!helper.PrintPages(&canvas));
        QCOMPARE(canvas.page, allowed - 1);
        // Each page has one title. A second one on the last allowed page would show that printing
        // went on there after the refusal.
        int titles = 0;
        for (const PaintItem& item : canvas.Texts(allowed - 1)) {
            titles += item.text == QStringLiteral("2026 春季联赛 Spring League") ? 1 : 0;
        }
        QCOMPARE(titles, 1);
        QVERIFY(Boxes::Calls().isEmpty());
    }

private:
    std::unique_ptr<PrintFixture> f;
};

QUORRAL_TEST_CLASS(TstHotspots)
#include "tst_hotspots.moc"
