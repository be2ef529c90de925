/*
 * Compares the picture a long-lived CourtWidget shows after a series of changes with one made
 * independently: a second widget built from the same log and state, or markers stroked by hand on
 * an empty court. Other tests count the paint events a change causes. init() gives each test a new
 * database, log, shown widget and paint counter. A change to the log or the widget reaches the
 * screen through the event loop, so tests call Settle() before they rely on what was painted.
 */
#include "quorraltest.h"

#include "core/eventinfolist.h"
#include "live/courtwidget.h"

#include <QPainter>

#include <memory>

namespace {
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject*, QEvent* pEvent) override {
        paints += pEvent->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on to the widget; true would swallow the paint and leave the old
        // picture standing.
        return false;
    }
};

// The picture a new widget draws from scratch in the same state.
QImage Fresh(const CourtWidget& pShown, EventInfoList* pEvents) {
    // Reads the same log, so it draws at once the shots that the shown widget received one by one.
    // Given an empty log instead, it yields the court and prompt without markers.
    CourtWidget fresh(nullptr, pEvents);
    fresh.SetMirrored(pShown.mirrored);
    fresh.SetCourtSwitched(pShown.courtSwitched);
    fresh.SetTeamName(pShown.teamName);
    fresh.SetPrompt(pShown.GetPrompt(), pShown.GetPromptColor());
    fresh.resize(pShown.size());
    return fresh.grab().toImage();
}
} // namespace

// The court keeps its picture between paints: what it shows after any series
// of changes equals a drawing from scratch, and it paints once per change
// that puts something on it, never for one that does not.
class TestCourtLayer : public QObject {
    Q_OBJECT

    std::unique_ptr<EventInfoList> log;
    CourtWidget* court = nullptr;
    PaintCount* count = nullptr;

    // A repaint request is only queued, so the paint happens here. Requests made between two calls
    // merge into one paint.
    void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Paints while the change is handled, before any grab.
    template <typename F> int PaintsOf(F pChange) {
        // The first Settle() lets paints left over from earlier steps happen before the counter is
        // cleared; the second lets those of the change itself arrive.
        Settle();
        count->paints = 0;
        pChange();
        Settle();
        return count->paints;
    }
    // Match, period, time, team and player are fixed, as they don't matter to the drawing. pX runs
    // to 1400 across the width and pY to 1500 along the height.
    void Shot(int pCourt, int pResult, int pX, int pY) {
        log->AppendEvent(1, 1, 100, 7, 70, EventInfo::Shot, pResult, pCourt, pX, pY);
    }

private slots:
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(EventInfo::CreateTable());
        log.reset(new EventInfoList);
        court = new CourtWidget(nullptr, log.get());
        court->SetTeamName(QStringLiteral("Home"));
        court->SetPrompt(QStringLiteral("Left click: Miss, Right click: Shot"), Qt::white);
        // 560 x 600 makes 0.4 pixels per court unit both ways: a shot at y = 1420 lies at pixel
        // row 568.
        court->resize(560, 600);
        court->show();
        QVERIFY(QTest::qWaitForWindowExposed(court));
        // Installed after the window is exposed, so the paints of showing it are not counted.
        count = new PaintCount(court);
        Settle();
    }
    void cleanup() {
        // The log goes last, because the court works on it through a plain pointer.
        delete count;
        delete court;
        log.reset();
    }

    void picturesEqualAFreshDrawing() {
        // Made, missed and blocked shots, one on top of another and one under
        // the prompt's strip.
        Shot(1, EventInfo::TwoPointMade, 300, 700);
        // Paints the first shot on its own, so the next ones have to be added to a picture that
        // already exists.
        Settle();
        Shot(1, EventInfo::ThreePointMiss, 302, 702);
        Shot(1, EventInfo::TwoPointBlocked, 700, 1420);
        // With mirrored 0 and the sides not switched the widget shows court 1, so this shot must
        // be missing from both pictures.
        Shot(2, EventInfo::ThreePointMade, 500, 500);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));

        court->SetPrompt(QStringLiteral("Shot By"), Qt::cyan);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));

        // The made shot turns into a miss while its neighbour still overlaps it, so the old circle
        // has to vanish without harming the other marker.
        EventInfo changed = log->At(0);
        changed.SetEventResult(EventInfo::TwoPointMiss);
        QVERIFY(log->ModifyEvent(0, changed));
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));

        // Removes the overlapping three-point miss and adds a shot with no Settle() between, so
        // both changes have to show in the same repaint.
        QVERIFY(log->RemoveEvent(1));
        Shot(1, EventInfo::OnePointMade, 150, 750);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));

        // The scale is now uneven, 373/1400 across and 400/1500 down, and every marker moves.
        court->resize(373, 400);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));

        // Mirrored and switched together still show court 1, so the same shots stay visible,
        // turned by half a turn.
        court->SetMirrored(1);
        court->SetCourtSwitched(true);
        court->SetTeamName(QStringLiteral("Away"));
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));
    }

    // Every kind of marker, alone, on top of others and across the prompt's
    // strip, looks as its shape stroked on the court there: the court copies
    // each kind from one stroking, which may round an edge pixel otherwise.
    void copiedMarkersLookStroked_data() {
        QTest::addColumn<int>("mirrored");
        QTest::newRow("normal") << 0;
        QTest::newRow("mirrored") << 1;
    }
    void copiedMarkersLookStroked() {
        QFETCH(int, mirrored);
        court->SetMirrored(mirrored);
        // Team 1's court either way.
        court->SetCourtSwitched(mirrored != 0);
        const int shown = 1;
        struct Kind {
            int result;
            int shape; // 0 cross, 1 triangle, 2 circle
            bool white;
        };
        // Colour follows the points: two-point shots are white, one- and three-point shots red.
        const Kind kinds[] = {
            {EventInfo::OnePointMiss, 0, false},   {EventInfo::TwoPointMiss, 0, true},
            {EventInfo::ThreePointMiss, 0, false}, {EventInfo::OnePointBlocked, 1, false},
            {EventInfo::TwoPointBlocked, 1, true}, {EventInfo::ThreePointBlocked, 1, false},
            {EventInfo::OnePointMade, 2, false},   {EventInfo::TwoPointMade, 2, true},
            {EventInfo::ThreePointMade, 2, false},
        };
        QList<std::pair<Kind, QPoint>> drawn;
        int i = 0;
        // With i from 0 to 8 the largest x is 60 + 140 * 8 = 1180, inside the court, and different
        // kinds stay at least 117 units, about 47 pixels, apart in each row.
        for (const Kind& kind : kinds) {
            // Alone, then a pixel or two beside the one before, then in the strip.
            const QPoint places[] = {{100 + 120 * i, 200},
                                     {100 + 120 * i, 700 + (i % 3)},
                                     {103 + 120 * i, 702},
                                     {60 + 140 * i, 1430}};
            for (const QPoint& place : places) {
                Shot(shown, kind.result, place.x(), place.y());
                drawn.append({kind, place});
            }
            ++i;
        }
        // A shot on the other court, left out of drawn on purpose: if the widget showed it, the
        // comparison below would fail.
        Shot(3 - shown, EventInfo::TwoPointMade, 700, 700);
        Settle();

        EventInfoList none;
        QImage expected = Fresh(*court, &none);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            const double w = court->width();
            const double h = court->height();
            for (const auto& [kind, place] : std::as_const(drawn)) {
                // Mirroring is a half turn: (100, 200) becomes (1300, 1300). Scaling then
                // truncates, so an unmirrored (103, 702) gives pixel (41, 280).
                const int x = mirrored ? 1400 - place.x() : place.x();
                const int y = mirrored ? 1500 - place.y() : place.y();
                const int cx = int(x / 1400.0 * w);
                const int cy = int(y / 1500.0 * h);
                // First a wide, faint dark halo, then the thin coloured line over it.
                for (int pass = 0; pass < 2; ++pass) {
                    QPen pen(pass == 0 ? QColor(20, 20, 20, 30)
                                       : (kind.white ? QColor(Qt::white) : QColor(Qt::red)));
                    pen.setWidth(pass == 0 ? 7 : 2);
                    painter.setPen(pen);
                    if (kind.shape == 0) {
                        painter.drawLine(cx - 3, cy - 3, cx + 3, cy + 3);
                        painter.drawLine(cx + 3, cy - 3, cx - 3, cy + 3);
                    } else if (kind.shape == 1) {
                        // Three separate lines, not one polygon: the halo is translucent, so it
                        // gets darker where line ends overlap.
                        painter.drawLine(cx, cy - 3, cx - 3, cy + 3);
                        painter.drawLine(cx - 3, cy + 3, cx + 3, cy + 3);
                        painter.drawLine(cx + 3, cy + 3, cx, cy - 3);
                    } else {
                        painter.drawEllipse(cx - 3, cy - 3, 6, 6);
                    }
                }
            }
        }
        const QImage shownImage =
            court->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        expected = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shownImage.size(), expected.size());
        // most is the largest difference in one colour channel, differing the number of pixels
        // that are not identical.
        int most = 0;
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = shownImage.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int d = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                   qAbs(qBlue(a) - qBlue(b)));
                most = qMax(most, d);
                differing += d > 0 ? 1 : 0;
            }
        }
        // A marker a pixel off or of another kind differs by far more.
        QVERIFY2(most <= 4, qPrintable(QStringLiteral("differs by %1").arg(most)));
        // 9 kinds at 4 places make 36 markers, so fewer than 2160 pixels may differ at all.
        QVERIFY(differing < 60 * drawn.size());

        // The copies are the ones of the widget's layer: a new shot drawn
        // alone still equals a drawing from scratch.
        Shot(shown, EventInfo::ThreePointBlocked, 1300, 100);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));
    }

    // Going back to an earlier prompt reuses its strip; shots added or
    // events removed meanwhile still show as in a fresh drawing.
    void earlierPromptsShowTheShotsSince() {
        const QString first = court->GetPrompt();
        // Rows 568 and 576, both under the prompt's strip.
        Shot(1, EventInfo::TwoPointMade, 700, 1420);
        Shot(1, EventInfo::ThreePointMiss, 200, 1440);
        Settle();
        court->SetPrompt(QStringLiteral("Shot By"), Qt::white);
        Settle();
        Shot(1, EventInfo::TwoPointBlocked, 705, 1425);
        // Draws nothing but lengthens the log, which now holds four events for three markers.
        log->AppendEvent(1, 1, 100, 7, 70, EventInfo::Timeout, EventInfo::Full, 0, 0, 0);
        Settle();
        court->SetPrompt(first, Qt::white);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));

        court->SetPrompt(QStringLiteral("Shot By"), Qt::white);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));
        // Takes out the timeout and adds a shot, so the log has four events again but different
        // ones; its length alone can't tell that a kept strip is out of date.
        QVERIFY(log->RemoveEvent(log->Count() - 1));
        Shot(1, EventInfo::OnePointMiss, 710, 1430);
        // Same text as before in another colour, which needs a strip of its own.
        court->SetPrompt(QStringLiteral("Shot By"), Qt::yellow);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));
        court->SetPrompt(first, Qt::white);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));
        court->SetPrompt(QStringLiteral("Shot By"), Qt::white);
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));
    }

    void paintsOncePerChangeOnIt() {
        QCOMPARE(PaintsOf([&] { Shot(1, EventInfo::TwoPointMade, 300, 700); }), 1);
        // Two prompts set before the event loop runs share one paint.
        QCOMPARE(PaintsOf([&] {
                     court->SetPrompt(QStringLiteral("Shot By"), Qt::white);
                     court->SetPrompt(QStringLiteral("Assist By"), Qt::white);
                 }),
                 1);
        EventInfo changed = log->At(0);
        changed.SetEventResult(EventInfo::TwoPointMiss);
        QCOMPARE(PaintsOf([&] { log->ModifyEvent(0, changed); }), 1);
        // The shooter named afterwards changes nothing drawn.
        changed.SetPlayerId(71);
        QCOMPARE(PaintsOf([&] { log->ModifyEvent(0, changed); }), 0);
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));
        QCOMPARE(PaintsOf([&] { court->SetMirrored(1); }), 1);
    }

    void noPaintForWhatPutsNothingOnIt_data() {
        // The rows cover a shot on the court not shown, a result without a marker and events that
        // are not shots.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("shotCourt");
        QTest::newRow("shot on the other court")
            << int(EventInfo::Shot) << int(EventInfo::TwoPointMade) << 2;
        QTest::newRow("cancelled point")
            << int(EventInfo::Shot) << int(EventInfo::CancelPoint) << 1;
        QTest::newRow("timeout") << int(EventInfo::Timeout) << int(EventInfo::Full) << 0;
        QTest::newRow("foul") << int(EventInfo::DefensiveFoul) << int(EventInfo::None) << 0;
    }
    void noPaintForWhatPutsNothingOnIt() {
        QFETCH(int, type);
        QFETCH(int, result);
        QFETCH(int, shotCourt);
        Shot(1, EventInfo::TwoPointMade, 300, 700);
        // Gives even the timeout and the foul a position, so a position alone must not cause a
        // paint.
        auto append = [&] {
            log->AppendEvent(1, 1, 100, 7, 70, type, result, shotCourt, 900, 900);
        };
        QCOMPARE(PaintsOf(append), 0);
        EventInfo changed = log->At(1);
        changed.SetPeriodTime(50);
        QCOMPARE(PaintsOf([&] { log->ModifyEvent(1, changed); }), 0);
        QCOMPARE(PaintsOf([&] { log->RemoveEvent(1); }), 0);
        // Setting the prompt and colour already shown counts as no change.
        QCOMPARE(PaintsOf([&] { court->SetPrompt(court->GetPrompt(), court->GetPromptColor()); }),
                 0);
        // What it shows is still right after those changes.
        Shot(1, EventInfo::ThreePointMiss, 1000, 200);
        append();
        Settle();
        QCOMPARE(court->grab().toImage(), Fresh(*court, log.get()));
    }
};

QUORRAL_TEST_CLASS(TestCourtLayer)
#include "tst_courtlayer.moc"
