/*
 * Drives the event table against a real event log and its database table, checking both ends after
 * each operation: cell texts and current row on one side, stored columns and emitted signals on
 * the other. A test fills the log through the fixture, opens the widget on it, then acts as an
 * operator would with keys, clicks, in-place editors and the context menu. The painting tests
 * compare pixels of the widget with those of a plain Qt delegate or scroll bar in the same state.
 * Times are stored in tenths of a second and shown as minutes and seconds. Closed editors are
 * deleted late, so pending deletions must be flushed before the next editor is looked up.
 */
#include "core/db.h"
#include "core/matchstore.h"
#include "core/seasoninfo.h"
#include "live/eventitemdelegate.h"
#include "live/eventwidget.h"
#include "quorraltest.h"
#include "tablesfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemDelegate>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTreeWidget>
#include <optional>

Q_DECLARE_METATYPE(QList<int>)

namespace {
// What the screen shows of a widget's window.
QImage Shown(QWidget* pWidget) {
    // Reads the screen rather than calling QWidget::grab(), which would render the widget afresh
    // and hide stale areas left by a partial repaint. Images of different formats never compare
    // equal, so the screen tests bring both sides to RGB32.
    return pWidget->screen()
        ->grabWindow(pWidget->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
} // namespace

// Qt Test runs the private slots as tests, feeds each from the slot of the same name ending in
// _data, and calls init() and cleanup() around every data row. A test can therefore rely on an
// empty log and no recorded message boxes.
class TestEventWidget : public QObject {
    Q_OBJECT

    TablesFixture fx;

    // The size is part of the tests: at a width of 700 no horizontal bar appears, and a height of
    // 300 decides how many rows fit. A window that is not exposed gives a warning here, as QVERIFY
    // can't be used in a function that returns a value. The widget gets bare pointers into the
    // fixture, which outlives it.
    std::unique_ptr<EventWidget> NewWidget() {
        auto widget = std::make_unique<EventWidget>(nullptr, fx.events.get(), fx.match.get(),
                                                    fx.stats1.get(), fx.stats2.get());
        widget->resize(700, 300);
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget.get())) {
            qWarning("the widget was not exposed");
        }
        return widget;
    }

    // Opens the in-place editor of a cell as a double click would.
    template <class Editor> Editor* OpenEditor(EventWidget* widget, int row, int column) {
        // Gives null unless the viewport holds exactly one editor of the wanted type. An earlier
        // editor that is closed but not yet deleted would make it two, so callers flush deletions
        // between two edits.
        QTreeWidget* tree = widget->GetEventTree();
        tree->editItem(tree->topLevelItem(row), column);
        const QList<Editor*> editors = tree->viewport()->findChildren<Editor*>();
        return editors.size() == 1 ? editors.first() : nullptr;
    }

    // Enter in an editor: the delegate commits and closes it from the event loop.
    static void Commit(QWidget* editor) {
        // The key press only queues the commit, processEvents() carries it out, and the closed
        // editor then waits for its deferred deletion, which processEvents() does not deliver
        // here. The pointer is dangling once this returns.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        FlushDeletes();
    }

    // A null receiver means the pending deletions of all objects in this thread. They have to be
    // sent by type, because the tests run outside an event loop that would deliver them.
    static void FlushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QStringList ComboTexts(const QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
        return texts;
    }

    // Reads the ids or numbers behind the entries, in drop-down order. An entry without data would
    // read as 0, which differs from the -1 of the empty player.
    static QList<int> ComboData(const QComboBox* combo) {
        QList<int> data;
        for (int i = 0; i < combo->count(); ++i) {
            data << combo->itemData(i).toInt();
        }
        return data;
    }

    // Right-clicks a point of the table's viewport as the operator would:
    // press (which moves the current row) and the context-menu event.
    static void RightClick(EventWidget* widget, const QPoint& pos) {
        // The context-menu event is sent directly because a simulated right press does not produce
        // one. The menu has to open without blocking: sendEvent() must return for the release to
        // follow and for the tests to look at the open menu.
        QWidget* viewport = widget->GetEventTree()->viewport();
        QTest::mousePress(viewport, Qt::RightButton, {}, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, pos);
    }

    // The rectangle spans all columns, so the point lies mid-row in viewport coordinates, as
    // RightClick() expects. The row must be scrolled into view for a click there to hit it.
    static QPoint RowPoint(EventWidget* widget, int row) {
        QTreeWidget* tree = widget->GetEventTree();
        return tree->visualItemRect(tree->topLevelItem(row)).center();
    }

private slots:
    // The tests compare box counts as absolute numbers, so the record must start at zero. If the
    // fixture can't be built, the failed check here keeps the test from running.
    void init() {
        Boxes::Reset();
        QVERIFY(fx.Build());
    }

    // Editors and other objects still waiting for deletion go now, before the next init() rebuilds
    // the fixture they may refer to.
    void cleanup() { FlushDeletes(); }

    // The five rows cover the special cases of the text columns: no team, no player, a result of 0
    // shown as a dash, and names holding markup, which must appear as plain characters.
    void showsHeadersAndRowsOfTheLog() {
        fx.Append(1, 0, -1, -1, EventInfo::StartPeriod, 0);
        fx.Append(1, 4505, fx.team1, fx.alice, EventInfo::Shot, EventInfo::TwoPointMade);
        fx.Append(2, 36000, fx.team2, -1, EventInfo::Timeout, EventInfo::Partial);
        fx.Append(2, 1234, fx.team1, fx.dana, EventInfo::Steal, 0);
        fx.Append(3, 599, fx.team1, fx.bea, EventInfo::Substitution, EventInfo::Out);
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();

        QCOMPARE(tree->columnCount(), 6);
        QStringList headers;
        for (int c = 0; c < 6; ++c) {
            headers << tree->headerItem()->text(c);
        }
        QCOMPARE(headers, (QStringList{"Period", "Time", "Team", "Player", "Action", "Result"}));
        QVERIFY(!tree->rootIsDecorated());
        QCOMPARE(tree->topLevelItemCount(), 5);

        // Tenths are cut, not rounded: 4505 is 450 whole seconds, so 07:30, and 599 is 59 seconds,
        // so 00:59. Minutes may go past one period's length: 36000 gives 60:00.
        const QList<QStringList> expected = {
            {"1", "00:00", "", "", "Start Period", "-"},
            {"1", "07:30", "Lions", "10 Alice", "Shot", "Two Point Made"},
            {"2", "60:00", "Tigers <i>", "", "Timeout", "Partial"},
            {"2", "02:03", "Lions", "5 <b>Dana</b>", "Steal", "-"},
            {"3", "00:59", "Lions", "4 Bea", "Substitution", "Out"},
        };
        for (int row = 0; row < 5; ++row) {
            QTreeWidgetItem* item = tree->topLevelItem(row);
            QStringList texts;
            for (int c = 0; c < 6; ++c) {
                texts << item->text(c);
            }
            QCOMPARE(texts, expected.at(row));
            // Every cell carries the editable flag, even the period and the action. What keeps
            // those from being edited is the delegate, which makes no editor for them;
            // editorsOfEachEventType() checks that.
            QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        }
        // The raw values ride along under Qt::UserRole.
        QTreeWidgetItem* shot = tree->topLevelItem(1);
        // The raw time keeps the 5 tenths that the text 07:30 drops, so an unchanged time can be
        // told from one typed anew.
        QCOMPARE(shot->data(0, Qt::UserRole).toInt(), 1);
        QCOMPARE(shot->data(1, Qt::UserRole).toInt(), 4505);
        QCOMPARE(shot->data(2, Qt::UserRole).toInt(), fx.team1);
        QCOMPARE(shot->data(3, Qt::UserRole).toInt(), fx.alice);
        QCOMPARE(shot->data(4, Qt::UserRole).toInt(), int(EventInfo::Shot));
        QCOMPARE(shot->data(5, Qt::UserRole).toInt(), int(EventInfo::TwoPointMade));
        // A missing team shows as an empty cell, yet its raw value stays -1.
        QCOMPARE(tree->topLevelItem(0)->data(2, Qt::UserRole).toInt(), -1);
        QCOMPARE(Boxes::Count(), 0);
    }

    // The list paints its cells from kept text layouts; the picture must be
    // the one the plain delegate paints, pixel for pixel.
    void rowsPaintAsThePlainDelegate_data() {
        QTest::addColumn<int>("columnWidth"); // 0: the fitted widths
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("focused");
        QTest::newRow("fitted") << 0 << false << false;
        QTest::newRow("narrow columns, texts elided") << 34 << false << false;
        QTest::newRow("current row with focus") << 0 << false << true;
        QTest::newRow("right to left, elided, focus") << 40 << true << true;
    }

    // Renders one viewport three times: twice with the widget's delegate, once with a plain
    // QItemDelegate. Geometry, fonts and selection are the same each time, so a differing pixel
    // comes from the delegate.
    void rowsPaintAsThePlainDelegate() {
        QFETCH(int, columnWidth);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, focused);
        fx.Append(1, 0, -1, -1, EventInfo::StartPeriod, 0);
        fx.Append(1, 4505, fx.team1, fx.alice, EventInfo::Shot, EventInfo::TwoPointMade);
        fx.Append(2, 36000, fx.team2, -1, EventInfo::Timeout, EventInfo::Partial);
        fx.Append(2, 1234, fx.team1, fx.dana, EventInfo::Steal, 0);
        fx.Append(3, 599, fx.team1, fx.bea, EventInfo::Substitution, EventInfo::Out);
        fx.Append(3, 12, fx.team2, fx.cara, EventInfo::Shot, EventInfo::ThreePointBlocked);
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        if (rightToLeft) {
            tree->setLayoutDirection(Qt::RightToLeft);
        }
        if (columnWidth > 0) {
            for (int c = 0; c < tree->columnCount(); ++c) {
                tree->header()->resizeSection(c, columnWidth);
            }
        }
        // Makes one row selected and leaves the rest unselected, so both colourings are in the
        // picture. The chosen row is the one whose player name holds markup.
        tree->setCurrentItem(tree->topLevelItem(3));
        if (focused) {
            // Activation and focus arrive from the window system through the event loop, hence the
            // retrying check instead of a plain one.
            widget->activateWindow();
            tree->setFocus();
            QTRY_VERIFY(tree->hasFocus());
        }
        // Twice with our delegate: a kept layout must paint as a new one.
        const QImage first = tree->viewport()->grab().toImage();
        const QImage ours = tree->viewport()->grab().toImage();
        // The view neither owns nor deletes a delegate that is replaced, so the old one can be
        // kept and put back. It goes back before any comparison, since a failing QCOMPARE leaves
        // the function at once.
        QAbstractItemDelegate* delegate = tree->itemDelegate();
        QItemDelegate plain;
        tree->setItemDelegate(&plain);
        const QImage expected = tree->viewport()->grab().toImage();
        tree->setItemDelegate(delegate);
        // Two null images compare equal, so without this check a grab that produced nothing would
        // pass.
        QVERIFY(!expected.isNull());
        QCOMPARE(first, expected);
        QCOMPARE(ours, expected);
    }

    // Cells the list paints again (a click moves the current row, a new row,
    // the window losing its focus) are copied from kept pictures: what the
    // screen shows must be what the plain delegate paints, pixel for pixel.
    void cellsOnScreenAsThePlainDelegate_data() {
        QTest::addColumn<int>("columnWidth"); // 0: the fitted widths
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("inactive");
        QTest::newRow("fitted") << 0 << false << false;
        QTest::newRow("narrow columns, texts elided") << 34 << false << false;
        QTest::newRow("right to left") << 0 << true << false;
        QTest::newRow("window without the focus") << 0 << false << true;
        QTest::newRow("right to left, elided, no focus") << 40 << true << true;
    }

    // Unlike the test before, this one lets the widget repaint itself step by step and then reads
    // the screen, so cells that were not refreshed, or were copied from a wrong picture, show up.
    void cellsOnScreenAsThePlainDelegate() {
        QFETCH(int, columnWidth);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, inactive);
        // Makes twelve rows in a repeating pattern of three. Times within a pattern differ by a
        // tenth and give the same text: 1234 down to 1231 all show 02:03. Equal cells thus occur
        // on several rows, where one kept picture could serve them all.
        for (int i = 0; i < 4; ++i) {
            fx.Append(1, 4505 - i, fx.team1, fx.alice, EventInfo::Shot, EventInfo::TwoPointMade);
            fx.Append(2, 1234 - i, fx.team2, fx.cara, EventInfo::Steal, 0);
            fx.Append(3, 599, fx.team1, fx.bea, EventInfo::Substitution, EventInfo::Out);
        }
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        if (rightToLeft) {
            tree->setLayoutDirection(Qt::RightToLeft);
        }
        if (columnWidth > 0) {
            for (int c = 0; c < tree->columnCount(); ++c) {
                tree->header()->resizeSection(c, columnWidth);
            }
        }
        widget->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(widget.get()));
        // Handling one event can post others, such as a layout that asks for a repaint, so one
        // pass would not do.
        auto settle = [] {
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
        };
        auto compare = [&] {
            // Takes the screen image first, then has a plain delegate render the expected one. It
            // returns a bool so that the caller can name the failing step; a QCOMPARE in here
            // would only try to leave the lambda.
            settle();
            // The viewport's place inside the window. The crop uses widget coordinates as image
            // pixels, which holds at a device pixel ratio of 1.
            const QRect port(tree->viewport()->mapTo(widget.get(), QPoint(0, 0)),
                             tree->viewport()->size());
            const QImage shown = widget->screen()
                                     ->grabWindow(widget->winId())
                                     .toImage()
                                     .copy(port)
                                     .convertToFormat(QImage::Format_RGB32);
            // Swapping the delegate schedules repaints of the list. Restoring it and settling
            // again leaves the screen painted by the widget's own delegate before the next step
            // begins.
            QAbstractItemDelegate* delegate = tree->itemDelegate();
            QItemDelegate plain;
            tree->setItemDelegate(&plain);
            const QImage expected =
                tree->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            tree->setItemDelegate(delegate);
            settle();
            return shown == expected;
        };
        QVERIFY(compare());
        // The same cells selected and not, on one row and then another.
        for (int row : {1, 4, 7, 4, 10, 1}) {
            // The rows 1, 4, 7 and 10 are the steals of the four patterns and show the same texts,
            // so the clicks move the selection between cells that differ in nothing but their
            // place and state.
            const QRect place = tree->visualItemRect(tree->topLevelItem(row));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
            QVERIFY2(compare(), qPrintable(QStringLiteral("after a click on row %1").arg(row)));
        }
        // The appended row also becomes current, so the selection leaves the clicked row in the
        // same update.
        fx.Append(4, 100, fx.team2, fx.cara, EventInfo::Shot, EventInfo::TwoPointMade);
        QVERIFY2(compare(), "after a new row");
        // Away from the cells: none shows its focus frame.
        widget->setFocus();
        QVERIFY2(compare(), "after the list lost the focus");
        QWidget other;
        if (inactive) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY2(compare(), "after the window lost the focus");
            // The click is delivered straight to the viewport and doesn't activate the window. The
            // current row changes while selections are drawn in their inactive look.
            const QRect place = tree->visualItemRect(tree->topLevelItem(7));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
            QVERIFY2(compare(), "after a click in a window without the focus");
        }
    }

    // A new row changes the bars' ranges; in a long match their handles stay
    // put and the bars are not drawn again. What the window then shows is
    // the list painted whole.
    void newRowsRepaintTheBarWhenItMoves_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("width");
        // Three more rows are a tenth of 30 but only 0.2 percent of 1500, so the handle visibly
        // changes in the first case and keeps its pixels in the second.
        QTest::addColumn<bool>("barMoves");
        QTest::newRow("a few rows: the handle shrinks") << 30 << 700 << true;
        QTest::newRow("a long match: the handle stays") << 1500 << 700 << false;
    }

    // Counts two things while rows arrive: how often the style draws each bar, and how many paint
    // events reach the widgets beneath. The picture is then compared with a full repaint, so work
    // saved must not leave stale pixels.
    void newRowsRepaintTheBarWhenItMoves() {
        QFETCH(int, rows);
        QFETCH(int, width);
        QFETCH(bool, barMoves);
        // One transaction around the loop spares a commit for each of up to 1500 inserts.
        QVERIFY(Db::Transaction());
        for (int i = 0; i < rows; ++i) {
            // Integer division spreads the rows over the periods: rows 0 to 399 fall in period 1,
            // and row 1499 gives 1 + 3, period 4.
            fx.Append(1 + i / 400, 6000 - i, fx.team1, fx.alice, EventInfo::Steal, 0);
        }
        QVERIFY(Db::Commit());
        auto widget = NewWidget();
        widget->resize(width, 300);
        QTreeWidget* tree = widget->GetEventTree();
        // Counts what the style draws of each bar.
        struct CountingStyle : QProxyStyle {
            // The counter is keyed by bar, so the vertical and the horizontal one are told apart.
            // The drawing function is const in QStyle, which is why the count goes through a
            // const_cast. The call still passes on to Fusion, so the bars look normal.
            QMap<const QWidget*, int> drawn;
            CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
            void drawComplexControl(ComplexControl pControl, const QStyleOptionComplex* pOption,
                                    QPainter* pPainter, const QWidget* pWidget) const override {
                if (pControl == CC_ScrollBar) {
                    ++const_cast<CountingStyle*>(this)->drawn[pWidget];
                }
                QProxyStyle::drawComplexControl(pControl, pOption, pPainter, pWidget);
            }
        } style;
        QScrollBar* bars[] = {tree->verticalScrollBar(), tree->horizontalScrollBar()};
        for (QScrollBar* bar : bars) {
            bar->setStyle(&style);
        }
        // Scrolls to the end, where an operator is during a match. Each new row then extends the
        // range with the handle at its bottom.
        tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
        // The mouse rests on the rows, away from the bars (a widget shown
        // where the mouse was is under it until the mouse leaves it).
        for (QScrollBar* bar : bars) {
            if (bar->isVisible()) {
                QTest::mouseMove(bar, bar->rect().center());
            }
        }
        QTest::mouseMove(tree->viewport(), QPoint(5, 5));
        // Gives repaints caused by the mouse moves and the changed style time to finish, so that
        // they are not counted below.
        QTest::qWait(50);
        // Both data rows use a width of 700, where the columns fit, so the horizontal bar is
        // expected to stay hidden.
        QCOMPARE(tree->horizontalScrollBar()->isVisible(), width < 700);
        QMap<QObject*, int> paints;
        // Installed on the tree and the widget, it sees the events sent to those objects
        // themselves. Paint events of the rows go to the viewport, a separate object, and are not
        // counted.
        struct Counter : QObject {
            QMap<QObject*, int>* paints;
            bool eventFilter(QObject* pObject, QEvent* pEvent) override {
                if (pEvent->type() == QEvent::Paint) {
                    ++(*paints)[pObject];
                }
                // Returning false lets the event go on to its receiver; true would stop the
                // painting that is being measured.
                return false;
            }
        } counter;
        counter.paints = &paints;
        tree->installEventFilter(&counter);
        widget->installEventFilter(&counter);
        // Drops the draws made while the window was set up; from here on the counts belong to the
        // three new rows.
        style.drawn.clear();
        auto shown = [&] { return Shown(widget.get()); };
        for (int i = 0; i < 3; ++i) {
            fx.Append(4, 100 - i, fx.team2, fx.cara, EventInfo::Block, 0);
            QCoreApplication::processEvents();
        }
        QCOMPARE(tree->topLevelItemCount(), rows + 3);
        QCOMPARE(style.drawn.value(tree->verticalScrollBar()) > 0, barMoves);
        if (!barMoves) {
            QCOMPARE(style.drawn.value(tree->horizontalScrollBar()), 0);
            // What lies under the bars is covered by them.
            QCOMPARE(paints.value(tree), 0);
            QCOMPARE(paints.value(widget.get()), 0);
        }
        // Must be taken before the repaints below, as it holds what the partial updates left on
        // the screen.
        const QImage partly = shown();
        widget->repaint();
        tree->header()->viewport()->repaint();
        for (QScrollBar* bar : bars) {
            bar->repaint();
        }
        QCOMPARE(partly, shown());
        // Under the mouse a bar lights a part of itself: the style draws it.
        for (QScrollBar* bar : bars) {
            if (!bar->isVisible()) {
                continue;
            }
            // The mouse over a bar changes how it looks, so it has to be drawn anew by the style:
            // exactly one draw for one repaint, after the count is cleared.
            QTest::mouseMove(bar, bar->rect().center());
            QTRY_VERIFY(bar->underMouse());
            style.drawn.clear();
            bar->repaint();
            QCOMPARE(style.drawn.value(bar), 1);
        }
        // The style is a local made after the widget and so dies before it, and setStyle() does
        // not take ownership. The bars must let go of it here.
        for (QScrollBar* bar : bars) {
            bar->setStyle(nullptr);
        }
    }

    // The bar draws again only about its handle's old and new place. While
    // a match is short the handle shrinks and moves with every new row;
    // reading back up the list moves it whole. After each step the screen
    // shows the bar as a plain bar of the same range draws it.
    void barFollowsEveryNewRow_data() {
        QTest::addColumn<bool>("following");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("rows of actions") << true << false;
        QTest::newRow("rows on their own") << false << false;
        QTest::newRow("right to left") << true << true;
    }

    // Steps through a growing list row by row, then back up with the keyboard, and checks the
    // bar's pixels after each step. One stale strip beside the handle is enough to fail.
    void barFollowsEveryNewRow() {
        QFETCH(bool, following);
        QFETCH(bool, rightToLeft);
        QVERIFY(Db::Transaction());
        // Three rows fit the window, so the bar starts out hidden and appears during the test.
        for (int i = 0; i < 3; ++i) {
            fx.Append(1, 6000 - i, fx.team1, fx.alice, EventInfo::Steal, 0);
        }
        QVERIFY(Db::Commit());
        auto widget = NewWidget();
        if (rightToLeft) {
            widget->setLayoutDirection(Qt::RightToLeft);
        }
        QTreeWidget* tree = widget->GetEventTree();
        // With FollowActions() a row becomes current when the action around it ends, without it at
        // once. The list therefore scrolls at different moments, and the bar must come out right
        // in both cases.
        MatchStore store(fx.match.get(), fx.stats1.get(), fx.stats2.get());
        store.SetUndoTargets(fx.events.get(), nullptr);
        if (following) {
            widget->FollowActions(&store);
        }
        // Not over the bar, which lights up under the mouse.
        QTest::mouseMove(tree->viewport(), tree->viewport()->rect().center());
        QCoreApplication::processEvents();
        QScrollBar* bar = tree->verticalScrollBar();
        // Starts as a null image, which differs from any real one, so the first comparison counts
        // as a change.
        QImage before;
        int changes = 0;
        int compared = 0;
        auto check = [&](const QString& pStep) {
            QCoreApplication::processEvents();
            // A hidden bar has nothing to compare and passes. The count of real comparisons is
            // checked after the loop, so a bar that never shows can't make the test succeed.
            if (!bar->isVisible()) {
                return true;
            }
            // The reference bar has the same parent, so it inherits the same style and palette,
            // and it is grabbed without being shown. The range is set before the value because
            // setValue() clamps: a fresh bar ends at 99 and would cut off a larger value.
            QScrollBar plain(bar->orientation(), bar->parentWidget());
            plain.setGeometry(bar->geometry());
            plain.setRange(bar->minimum(), bar->maximum());
            plain.setPageStep(bar->pageStep());
            plain.setSingleStep(bar->singleStep());
            plain.setValue(bar->value());
            plain.setLayoutDirection(bar->layoutDirection());
            const QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect onScreen(bar->mapTo(widget.get(), QPoint(0, 0)), bar->size());
            if (Shown(widget.get()).copy(onScreen) != expected) {
                qWarning("%s: the bar is not as a plain bar draws it", qPrintable(pStep));
                return false;
            }
            ++compared;
            if (expected != before) {
                ++changes;
                before = expected;
            }
            return true;
        };
        for (int i = 0; i < 60; ++i) {
            {
                // The inner braces end the action before the check, so the new row is already
                // current and scrolled to when the picture is taken.
                MatchStore::Action action(&store);
                fx.Append(1, 5000 - i, fx.team2, fx.cara, EventInfo::Block, 0);
            }
            QVERIFY(check(QStringLiteral("row %1").arg(i)));
        }
        QVERIFY(compared > 20);
        // The handle did move and shrink along the way.
        QVERIFY(changes > 10);
        // There are 63 rows now and the last is current; 40 key presses go up to index 22. The
        // list scrolls only after the current row reaches the top of the view, so fewer changes
        // than key presses are expected.
        const int changesOfRows = changes;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(tree, Qt::Key_Up);
            QVERIFY(check(QStringLiteral("up %1").arg(i)));
        }
        QVERIFY(changes > changesOfRows + 5);
    }

    // The bar shows once the rows no longer fit and goes when they fit
    // again; the window then is the list painted whole.
    void theBarComesAndGoesWithTheRows() {
        for (int i = 0; i < 3; ++i) {
            fx.Append(1, 6000 - i, fx.team1, fx.alice, EventInfo::Steal, 0);
        }
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        QScrollBar* bar = tree->verticalScrollBar();
        QTest::qWait(20);
        QVERIFY(!bar->isVisibleTo(tree));
        // Forces a full repaint before reading the screen, giving the picture that the partial
        // updates must match.
        auto paintedWhole = [&] {
            widget->repaint();
            return Shown(widget.get());
        };
        // The maximum stays 0 while all rows fit. The limit of 200 ends the loop with a failure
        // should the bar's range never open.
        while (bar->maximum() == 0) {
            QVERIFY(tree->topLevelItemCount() < 200);
            fx.Append(2, 500, fx.team2, fx.cara, EventInfo::Block, 0);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        QVERIFY(bar->isVisibleTo(tree));
        // The newest row is current, and it must be fully in view even though the layout has just
        // changed.
        QVERIFY(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())));
        QCOMPARE(Shown(widget.get()), paintedWhole());
        // Removes from the end down to the three rows the test began with, so the earlier rows
        // keep their indexes throughout.
        while (tree->topLevelItemCount() > 3) {
            QVERIFY(fx.events->RemoveEvent(tree->topLevelItemCount() - 1));
        }
        // Waits a little in the event loop, so that a layout delayed after the removals can hide
        // the bar.
        QTest::qWait(20);
        QVERIFY(!bar->isVisibleTo(tree));
        QCOMPARE(Shown(widget.get()), paintedWhole());
    }

    // Inside an operator action the rows it records come in without moving
    // the current row; once it ends, its newest row is current. Outside an
    // action a new row is current at once.
    void anActionsNewestRowBecomesCurrentAtItsEnd() {
        fx.Append(1, 0, -1, -1, EventInfo::StartPeriod, 0);
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        MatchStore store(fx.match.get(), fx.stats1.get(), fx.stats2.get());
        store.SetUndoTargets(fx.events.get(), nullptr);
        widget->FollowActions(&store);
        // Kept as an item pointer, not a row number, so the check inside the action asks whether
        // the very same item is still current.
        QTreeWidgetItem* before = tree->currentItem();
        {
            MatchStore::Action action(&store);
            fx.Append(1, 100, fx.team1, fx.alice, EventInfo::Substitution, EventInfo::Out);
            fx.Append(1, 100, fx.team1, fx.bea, EventInfo::Substitution, EventInfo::In);
            QCOMPARE(tree->topLevelItemCount(), 3);
            QCOMPARE(tree->currentItem(), before);
        }
        // Index 2 is the second row of the action; the first one does not become current in
        // between.
        QCOMPARE(tree->currentItem(), tree->topLevelItem(2));
        fx.Append(1, 90, fx.team1, fx.bea, EventInfo::Steal, 0);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(3));
    }

    void followsTheLogsSignals() {
        fx.Append(1, 100, fx.team1, fx.alice, EventInfo::Assist, 0);
        fx.Append(1, 200, fx.team1, fx.bea, EventInfo::Block, 0);
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        // Starts at the top so that the move to the appended row can be seen.
        tree->setCurrentItem(tree->topLevelItem(0));

        fx.Append(1, 300, fx.team2, fx.cara, EventInfo::Shot, EventInfo::ThreePointMade);
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(2));
        QCOMPARE(tree->topLevelItem(2)->text(3), QString("7 Cara"));
        QCOMPARE(tree->topLevelItem(2)->text(5), QString("Three Point Made"));

        // Works on a copy: the log changes only through ModifyEvent(), whose signal makes the
        // table refresh the row and select it. The current row goes from 2 back to 0, and 6000
        // tenths show as 10:00.
        EventInfo changed = fx.events->At(0);
        changed.SetEventType(EventInfo::Turnover);
        changed.SetPeriodTime(6000);
        QVERIFY(fx.events->ModifyEvent(0, changed));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QCOMPARE(tree->topLevelItem(0)->text(1), QString("10:00"));
        QCOMPARE(tree->topLevelItem(0)->text(4), QString("Turnover"));

        // The row after the removed one moves up, so the table's row numbers stay equal to the
        // log's indexes.
        QVERIFY(fx.events->RemoveEvent(1));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(3), QString("7 Cara"));
        QCOMPARE(Boxes::Count(), 0);

        // Signals that do not fit the log.
        emit fx.events->OnEventAppended(7);
        // Index 7 does not exist in a log of two events, so the widget reports it and adds no row.
        QCOMPARE(Boxes::LastText(), QString("Wrong event index."));
        QCOMPARE(Boxes::Calls().last().kind, MsgBox::Critical);
        // The lower bound is checked as well: -1 gives the same message and brings the count to 2.
        emit fx.events->OnEventModified(-1, EventInfo());
        QCOMPARE(Boxes::Count(), 2);
        QCOMPARE(Boxes::LastText(), QString("Wrong event index."));
        // Takes a row out behind the widget's back. Index 1 is still valid in the log but has no
        // item in the table, which leads to a different message.
        delete tree->takeTopLevelItem(1);
        emit fx.events->OnEventModified(1, EventInfo());
        QCOMPARE(Boxes::LastText(), QString("Item not exists."));
        // A removal beyond the rows is ignored silently: the box count stays at 3 and the
        // remaining row is kept.
        emit fx.events->OnEventRemoved(5, EventInfo());
        QCOMPARE(Boxes::Count(), 3);
        QCOMPARE(tree->topLevelItemCount(), 1);
    }

    void aMissingPlayerStopsTheRow() {
        // No player has this id. The cells are filled from left to right and the filling stops at
        // the failed lookup, so the team is there while the action stays empty.
        fx.Append(1, 100, fx.team1, 9999, EventInfo::Steal, 0);
        auto widget = NewWidget();
        QTreeWidgetItem* item = widget->GetEventTree()->topLevelItem(0);
        QCOMPARE(Boxes::LastText(), QString("Error when load player info."));
        QCOMPARE(item->text(2), QString("Lions"));
        QCOMPARE(item->text(4), QString());

        // A missing team stops the row one step earlier: the time is already written, 100 tenths
        // as 00:10, and the action is not.
        fx.Append(1, 100, 9999, -1, EventInfo::Timeout, EventInfo::Full);
        QCOMPARE(Boxes::LastText(), QString("Error when load team info."));
        QCOMPARE(widget->GetEventTree()->topLevelItem(1)->text(1), QString("00:10"));
        QCOMPARE(widget->GetEventTree()->topLevelItem(1)->text(4), QString());
    }

    void editorsOfEachEventType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("team"); // "t1", "t2" or "other"
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("editor"); // "", "line" or "combo"
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("data"); // ids by name, or numbers

        const QStringList teamTexts = {"Lions", "Tigers <i>"};
        const QStringList teamData = {"t1", "t2"};
        // Players come in the order of their numbers, 4, 5, 10; sorted as text, 10 would be first.
        // The empty entry with -1 leads the list.
        const QStringList playerTexts = {"", "4 Bea", "5 <b>Dana</b>", "10 Alice"};
        const QStringList playerData = {"-1", "bea", "dana", "alice"};
        // Event types that offer results, with the texts in drop-down order and the stored numbers
        // behind them. The numbers do not simply ascend: made is listed before blocked but stored
        // as 8 against 7, so an entry's position can't stand in for its value.
        const QMap<int, QPair<QStringList, QStringList>> results = {
            {EventInfo::Timeout, {{"Full", "Partial"}, {"4", "5"}}},
            {EventInfo::Shot,
             {{"One Point Miss", "One Point Made", "One Point Blocked", "Two Point Miss",
               "Two Point Made", "Two Point Blocked", "Three Point Miss", "Three Point Made",
               "Three Point Blocked", "Cancel Point"},
              {"6", "8", "7", "9", "11", "10", "12", "14", "13", "15"}}},
            {EventInfo::FastBreak, {{"Success", "Failed"}, {"16", "17"}}},
            {EventInfo::FreeThrow,
             {{"Free Throw Miss", "Free Throw Made", "Free Throw Violation"}, {"18", "20", "19"}}},
            {EventInfo::ManualScore, {{"+1", "+2", "+3", "-1"}, {"21", "22", "23", "24"}}},
        };

        // Adds six rows per type, one for each column. The loop counts through the enum, so it
        // needs the values from StartPeriod to ManualScore to have no gaps.
        for (int type = EventInfo::StartPeriod; type <= EventInfo::ManualScore; ++type) {
            const QByteArray name = "type " + QByteArray::number(type);
            const QStringList none;
            QTest::newRow(name + " period") << type << "t1" << 0 << "" << none << none;
            QTest::newRow(name + " time") << type << "t1" << 1 << "line" << none << none;
            QTest::newRow(name + " action") << type << "t1" << 4 << "" << none << none;
            // Relies on the order of the enum: types before Shot get no team editor, Shot and
            // those after it do.
            if (type >= EventInfo::Shot) {
                QTest::newRow(name + " team")
                    << type << "t1" << 2 << "combo" << teamTexts << teamData;
            } else {
                QTest::newRow(name + " team") << type << "t1" << 2 << "" << none << none;
            }
            // The player has an upper limit too: after FreeThrow, as with ManualScore, the team
            // can be edited but the player can't.
            if (type >= EventInfo::Shot && type <= EventInfo::FreeThrow) {
                QTest::newRow(name + " player")
                    << type << "t1" << 3 << "combo" << playerTexts << playerData;
            } else {
                QTest::newRow(name + " player") << type << "t1" << 3 << "" << none << none;
            }
            if (results.contains(type)) {
                QTest::newRow(name + " result")
                    << type << "t1" << 5 << "combo" << results[type].first << results[type].second;
            } else {
                QTest::newRow(name + " result") << type << "t1" << 5 << "" << none << none;
            }
        }
        QTest::newRow("players of team 2")
            << int(EventInfo::DefensiveFoul) << "t2" << 3 << "combo" << QStringList{"", "7 Cara"}
            << QStringList{"-1", "cara"};
        // The team is not one of the match's two, so there is no roster to offer and the list
        // shrinks to the empty entry.
        QTest::newRow("team outside the match: only the empty player")
            << int(EventInfo::Shot) << "other" << 3 << "combo" << QStringList{""}
            << QStringList{"-1"};
    }

    void editorsOfEachEventType() {
        QFETCH(int, type);
        QFETCH(QString, team);
        QFETCH(int, column);
        QFETCH(QString, editor);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, data);

        // The data function runs before init() has built the fixture, so ids are not known there.
        // Its rows use names, which are turned into ids here.
        const QMap<QString, int> ids = {
            {"t1", fx.team1}, {"t2", fx.team2},  {"other", fx.otherTeam}, {"alice", fx.alice},
            {"bea", fx.bea},  {"dana", fx.dana}, {"cara", fx.cara}};
        fx.Append(1, 100, ids.value(team), -1, type, 0);
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        QAbstractItemDelegate* delegate = tree->itemDelegate();
        QVERIFY(qobject_cast<EventItemDelegate*>(delegate));

        const QModelIndex index = tree->model()->index(0, column);
        QStyleOptionViewItem option;
        // An arbitrary rectangle, checked further down: the editor must take exactly the place it
        // is given.
        option.rect = QRect(3, 4, 50, 20);
        // Asks the delegate directly, which shows its decision without the view's own conditions.
        // The smart pointer deletes the editor before the viewport, its parent, goes away.
        std::unique_ptr<QWidget> created(delegate->createEditor(tree->viewport(), option, index));
        if (editor.isEmpty()) {
            QVERIFY(!created);
            // Not editable for the operator either.
            tree->editItem(tree->topLevelItem(0), column);
            QCOMPARE(tree->viewport()->findChildren<QLineEdit*>().size(), 0);
            QCOMPARE(tree->viewport()->findChildren<QComboBox*>().size(), 0);
            return;
        }
        QVERIFY(created);
        delegate->updateEditorGeometry(created.get(), option, index);
        QCOMPARE(created->geometry(), option.rect);
        if (editor == "line") {
            QVERIFY(qobject_cast<QLineEdit*>(created.get()));
            return;
        }
        auto* combo = qobject_cast<QComboBox*>(created.get());
        QVERIFY(combo);
        QCOMPARE(ComboTexts(combo), texts);
        QList<int> expectedData;
        for (const QString& d : data) {
            // An entry is either a name from the map or a number in text form, such as -1 for no
            // player.
            expectedData << (ids.contains(d) ? ids.value(d) : d.toInt());
        }
        QCOMPARE(ComboData(combo), expectedData);
    }

    void editorsStartAtTheEventsValues() {
        fx.Append(1, 4505, fx.team1, fx.dana, EventInfo::Shot, EventInfo::ThreePointBlocked);
        auto widget = NewWidget();

        auto* time = OpenEditor<QLineEdit>(widget.get(), 0, 1);
        QVERIFY(time);
        // The editor shows whole seconds; the 5 tenths of 4505 do not appear.
        QCOMPARE(time->text(), QString("07:30"));
        // Escape closes the editor without a commit. The flush after it matters for the drop-downs
        // that follow: OpenEditor() would find two of them and give null.
        QTest::keyClick(time, Qt::Key_Escape);
        FlushDeletes();

        auto* team = OpenEditor<QComboBox>(widget.get(), 0, 2);
        QVERIFY(team);
        QCOMPARE(team->currentText(), QString("Lions"));
        QTest::keyClick(team, Qt::Key_Escape);
        FlushDeletes();

        auto* player = OpenEditor<QComboBox>(widget.get(), 0, 3);
        QVERIFY(player);
        QCOMPARE(player->currentText(), QString("5 <b>Dana</b>"));
        QTest::keyClick(player, Qt::Key_Escape);
        FlushDeletes();

        auto* result = OpenEditor<QComboBox>(widget.get(), 0, 5);
        QVERIFY(result);
        QCOMPARE(result->currentText(), QString("Three Point Blocked"));
        QTest::keyClick(result, Qt::Key_Escape);
        FlushDeletes();
    }

    // The new value is minutes times 600 plus seconds times 10, and it is written only if the
    // whole seconds differ from the stored ones.
    void timeEdits_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("written");

        QTest::newRow("same time, other spelling") << 4500 << "7:30" << 4500 << false;
        // 4505 and the typed 07:30 are both 450 seconds, so nothing is written and the 5 tenths
        // survive.
        QTest::newRow("untouched keeps the tenths") << 4505 << "07:30" << 4505 << false;
        QTest::newRow("same seconds typed keep the tenths") << 4507 << "7:30" << 4507 << false;
        // The empty part after the colon counts as 0: 5 times 600 is 3000.
        QTest::newRow("minutes only") << 4500 << "5:" << 3000 << true;
        QTest::newRow("new time drops tenths") << 4505 << "07:31" << 4510 << true;
        // Seconds above 59 are accepted and carried over: 180 + 75 is 255 seconds, stored as 2550.
        QTest::newRow("taken as typed") << 4500 << "3:75" << 2550 << true;
        // The part before the colon counts as 0 minutes, which leaves 12 seconds, 120 tenths.
        QTest::newRow("not a number counts 0") << 4500 << "x:12" << 120 << true;
        QTest::newRow("two colons") << 4500 << "1:2:3" << 4500 << false;
        QTest::newRow("no colon") << 4500 << "730" << 4500 << false;
        QTest::newRow("empty") << 4500 << "" << 4500 << false;
        // 9999999 minutes would be 5999999400 tenths, more than a 32-bit int can hold, so the
        // entry is refused and the old time stays.
        QTest::newRow("beyond any clock") << 4500 << "9999999:00" << 4500 << false;
    }

    void timeEdits() {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        QFETCH(bool, written);

        fx.Append(2, stored, fx.team1, fx.alice, EventInfo::Shot, EventInfo::TwoPointMade);
        auto widget = NewWidget();
        QSignalSpy modified(fx.events.get(), &EventInfoList::OnEventModified);

        auto* edit = OpenEditor<QLineEdit>(widget.get(), 0, 1);
        QVERIFY(edit);
        // Selects the old text so that the typed keys replace it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // Typing an empty string sends no keys, so the old text has to be cleared explicitly.
        if (typed.isEmpty()) {
            edit->clear();
        }
        Commit(edit);

        QCOMPARE(modified.size(), written ? 1 : 0);
        // Checks the database and the log in memory separately, as a write could reach one and
        // miss the other.
        QCOMPARE(fx.Stored(0, "periodtime"), expected);
        QCOMPARE(fx.events->At(0).GetPeriodTime(), expected);
        // The rest of the row is untouched.
        QCOMPARE(fx.Stored(0, "period"), 2);
        QCOMPARE(fx.Stored(0, "playerid"), fx.alice);
        QCOMPARE(fx.Stored(0, "eventresult"), int(EventInfo::TwoPointMade));
        // Also holds for refused input: the cell goes back to the stored time instead of keeping
        // what was typed.
        QCOMPARE(widget->GetEventTree()->topLevelItem(0)->text(1),
                 EventInfo::FormatPeriodTime(expected));
    }

    void leavingAnEditorUnchangedWritesNothing_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("kind");
        QTest::newRow("time") << 1 << "matching";
        QTest::newRow("team") << 2 << "matching";
        QTest::newRow("player") << 3 << "matching";
        QTest::newRow("result") << 5 << "matching";
        QTest::newRow("team outside the match") << 2 << "outside";
        QTest::newRow("player of another team") << 3 << "outside";
        QTest::newRow("result of no kind") << 5 << "outside";
    }

    // Confirms each editor with Enter without touching it. The time ends in 7 tenths, which the
    // editor does not show, so writing back the shown text would turn 1237 into 1230.
    void leavingAnEditorUnchangedWritesNothing() {
        QFETCH(int, column);
        QFETCH(QString, kind);
        if (kind == "matching") {
            fx.Append(3, 1237, fx.team1, fx.bea, EventInfo::Shot, EventInfo::OnePointMade);
        } else {
            // Values without an entry in the drop-downs.
            fx.Append(3, 1237, fx.otherTeam, fx.omar, EventInfo::Shot, 0);
        }
        // Taken before the widget exists, as the reference for the stored ids at the end.
        const EventInfo before = fx.events->At(0);
        auto widget = NewWidget();
        QSignalSpy modified(fx.events.get(), &EventInfoList::OnEventModified);

        // The cast gives both branches one common pointer type, which the conditional operator
        // needs.
        QWidget* editor = column == 1
                              ? static_cast<QWidget*>(OpenEditor<QLineEdit>(widget.get(), 0, 1))
                              : OpenEditor<QComboBox>(widget.get(), 0, column);
        QVERIFY(editor);
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo && kind == "outside") {
            // With no matching entry the drop-down must show nothing selected. Starting at the
            // first entry instead would make an untouched commit overwrite the stored value.
            QCOMPARE(combo->currentIndex(), -1);
        }
        Commit(editor);
        FlushDeletes();

        QCOMPARE(modified.size(), 0);
        QCOMPARE(fx.Stored(0, "periodtime"), 1237);
        QCOMPARE(fx.Stored(0, "teamid"), before.GetTeamId());
        QCOMPARE(fx.Stored(0, "playerid"), before.GetPlayerId());
        QCOMPARE(fx.Stored(0, "eventresult"), before.GetEventResult());
    }

    // The editor loses its focus while the widget is torn down: the typed,
    // unconfirmed change must neither reach the log nor call back into the
    // half-destroyed widget.
    void destroyedWithATypedEditWritesNothing() {
        fx.Append(1, 4505, fx.team1, fx.alice, EventInfo::Shot, EventInfo::TwoPointMade);
        auto widget = NewWidget();
        auto* editor = OpenEditor<QLineEdit>(widget.get(), 0, 1);
        QVERIFY(editor);
        // The focus is what makes this case: an editor that loses it normally commits its text,
        // and here that happens during destruction.
        editor->setFocus();
        editor->setText(QStringLiteral("05:10"));
        QSignalSpy modified(fx.events.get(), &EventInfoList::OnEventModified);

        // The log belongs to the fixture and outlives the widget, so the signal spy and the checks
        // below stay valid.
        widget.reset();
        FlushDeletes();

        QCOMPARE(modified.size(), 0);
        QCOMPARE(fx.events->At(0).GetPeriodTime(), 4505);
        QCOMPARE(fx.Stored(0, "periodtime"), 4505);
    }

    // Each edit must cause one write and leave the other columns alone. The times end in 5 tenths
    // so that an unwanted rewrite from the shown text would be noticed.
    void choosingInTheDropDownsWrites() {
        fx.Append(1, 1005, fx.team1, fx.alice, EventInfo::Shot, EventInfo::TwoPointMiss);
        fx.Append(1, 1105, fx.team1, fx.bea, EventInfo::FreeThrow, EventInfo::FreeThrowMiss);
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        QSignalSpy modified(fx.events.get(), &EventInfoList::OnEventModified);

        // Result of the free throw.
        auto* result = OpenEditor<QComboBox>(widget.get(), 1, 5);
        QVERIFY(result);
        result->setCurrentIndex(result->findText("Free Throw Violation"));
        Commit(result);
        FlushDeletes();
        QCOMPARE(modified.size(), 1);
        QCOMPARE(fx.Stored(1, "eventresult"), int(EventInfo::FreeThrowViolation));
        QCOMPARE(fx.Stored(1, "periodtime"), 1105);
        QCOMPARE(tree->topLevelItem(1)->text(5), QString("Free Throw Violation"));

        // Player of the shot.
        auto* player = OpenEditor<QComboBox>(widget.get(), 0, 3);
        QVERIFY(player);
        player->setCurrentIndex(player->findText("4 Bea"));
        Commit(player);
        FlushDeletes();
        QCOMPARE(modified.size(), 2);
        QCOMPARE(fx.Stored(0, "playerid"), fx.bea);
        QCOMPARE(tree->topLevelItem(0)->text(3), QString("4 Bea"));

        // The team of the shot: the player goes in the same write.
        auto* team = OpenEditor<QComboBox>(widget.get(), 0, 2);
        QVERIFY(team);
        // Entry 1 is the second team of the match. The selected player belongs to the first and
        // can't stay with the event.
        team->setCurrentIndex(1);
        Commit(team);
        FlushDeletes();
        QCOMPARE(modified.size(), 3);
        // The signal's second argument is the event as it was before the change, so it still holds
        // the old player while the database already has -1. One signal for both columns shows they
        // were changed together.
        QCOMPARE(modified.last().at(1).value<EventInfo>().GetPlayerId(), fx.bea);
        QCOMPARE(fx.Stored(0, "teamid"), fx.team2);
        QCOMPARE(fx.Stored(0, "playerid"), -1);
        QCOMPARE(fx.Stored(0, "periodtime"), 1005);
        QCOMPARE(tree->topLevelItem(0)->text(2), QString("Tigers <i>"));
        QCOMPARE(tree->topLevelItem(0)->text(3), QString());

        // A player that is not in the list of the event's team can be cleared.
        auto* cleared = OpenEditor<QComboBox>(widget.get(), 1, 3);
        QVERIFY(cleared);
        cleared->setCurrentIndex(0);
        Commit(cleared);
        FlushDeletes();
        // Choosing the empty entry stores -1 and, unlike a change of team, leaves the other id as
        // it was.
        QCOMPARE(fx.Stored(1, "playerid"), -1);
        QCOMPARE(fx.Stored(1, "teamid"), fx.team1);
    }

    void editsOnTheSampleDatabase() {
        // The database the program builds on first start.
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        QList<SeasonInfo> seasons;
        QVERIFY(SeasonInfo::LoadAll(&seasons));
        QVERIFY(!seasons.isEmpty());
        QList<TeamInfo> teams;
        QVERIFY(TeamInfo::LoadAll(seasons.first().GetSeasonId(), &teams));
        // The match below takes its two sides from this list by index, so the count must be
        // certain first.
        QCOMPARE(teams.size(), 2);
        MatchInfo match;
        match.SetSeasonId(seasons.first().GetSeasonId());
        match.SetTeam1Id(teams.at(0).GetTeamId());
        match.SetTeam2Id(teams.at(1).GetTeamId());
        QVERIFY(match.Insert());
        PlayerStatsInfoList stats1;
        PlayerStatsInfoList stats2;
        QVERIFY(stats1.Load(match.GetMatchId(), match.GetTeam1Id()));
        QVERIFY(stats2.Load(match.GetMatchId(), match.GetTeam2Id()));
        PlayerStatsInfo three;
        QVERIFY(stats2.FindByNumber("3", &three));
        EventInfoList events;
        // The last three values are the shot's court and position. No editor shows them, and they
        // must come through all the edits unchanged.
        events.AppendEvent(match.GetMatchId(), 2, 3217, match.GetTeam1Id(),
                           stats1.At(0).GetPlayerId(), EventInfo::Shot, EventInfo::ThreePointMiss,
                           1, 800, 300);

        // Uses local lists rather than the fixture. They are declared before the widget, so they
        // are destroyed after it.
        EventWidget widget(nullptr, &events, &match, &stats1, &stats2);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget* tree = widget.GetEventTree();
        QCOMPARE(tree->topLevelItem(0)->text(2), teams.at(0).GetTeamName());
        QCOMPARE(tree->topLevelItem(0)->text(3), QString("1 ") + stats1.At(0).GetPlayerName());

        // Team 2, then its number 3, then the time.
        auto* team = OpenEditor<QComboBox>(&widget, 0, 2);
        QVERIFY(team);
        // The team goes first: the player list is built from the event's team, and changing the
        // team later would clear the chosen player again.
        team->setCurrentIndex(1);
        Commit(team);
        auto* player = OpenEditor<QComboBox>(&widget, 0, 3);
        QVERIFY(player);
        // The empty entry plus twelve players. With the empty one at index 0, the player with
        // number 3 stands at index 3.
        QCOMPARE(player->count(), 13);
        QCOMPARE(player->itemText(3), QString("3 ") + three.GetPlayerName());
        player->setCurrentIndex(3);
        Commit(player);
        auto* time = OpenEditor<QLineEdit>(&widget, 0, 1);
        QVERIFY(time);
        // 4 times 60 plus 59 is 299 seconds, found below as 2990.
        time->setText("4:59");
        Commit(time);

        // Reads the table itself, past the log in memory, to see what three edits in a row left
        // behind.
        QSqlQuery query;
        QVERIFY(query.prepare("SELECT matchid, period, periodtime, teamid, playerid, eventtype, "
                              "eventresult, shotcourt, shotpositionx, shotpositiony FROM event"));
        QVERIFY(query.exec());
        QVERIFY(query.next());
        QList<int> row;
        for (int c = 0; c < 10; ++c) {
            row << query.value(c).toInt();
        }
        QCOMPARE(row,
                 (QList<int>{match.GetMatchId(), 2, 2990, match.GetTeam2Id(), three.GetPlayerId(),
                             int(EventInfo::Shot), int(EventInfo::ThreePointMiss), 1, 800, 300}));
        // The edits must have changed the one row, not added others.
        QVERIFY(!query.next());
        QCOMPARE(Boxes::Count(), 0);
    }

    void removeTakesTheRightClickedRow() {
        fx.Append(1, 100, fx.team1, fx.alice, EventInfo::Assist, 0);
        fx.Append(1, 200, fx.team1, fx.bea, EventInfo::Steal, 0);
        fx.Append(1, 300, fx.team2, fx.cara, EventInfo::Block, 0);
        const int assistId = fx.events->At(0).GetEventId();
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        // Puts the current row away from the one to be clicked, so that the two can't be confused.
        tree->setCurrentItem(tree->topLevelItem(2));
        QSignalSpy removed(fx.events.get(), &EventInfoList::OnEventRemoved);

        RightClick(widget.get(), RowPoint(widget.get(), 0));
        QMenu* menu = widget->GetContextMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QString("Remove"));
        // A QIcon made from a file name is not null even if the file is missing, so the resource
        // and the loaded size are checked as well.
        QVERIFY(!menu->actions().first()->icon().isNull());
        QVERIFY(QFile::exists(":/images/editdelete.png"));
        QCOMPARE(menu->actions().first()->icon().availableSizes(), QList<QSize>{QSize(16, 16)});

        // An event arrives from the score link while the menu is open: the
        // new last row becomes current.
        fx.Append(1, 400, fx.team2, fx.cara, EventInfo::Turnover, 0);
        // The current row is now 3 while the menu was opened on row 0. An action that went by the
        // current row would remove the new event.
        QCOMPARE(tree->currentIndex().row(), 3);

        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(removed.size(), 1);
        // The signal carries the index and the removed event; its id proves that the row pointed
        // at was taken.
        QCOMPARE(removed.first().at(0).toInt(), 0);
        QCOMPARE(removed.first().at(1).value<EventInfo>().GetEventId(), assistId);
        QCOMPARE(TestEnv::RowCount("event"), 3);
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(0)->text(4), QString("Steal"));
        QCOMPARE(tree->topLevelItem(2)->text(4), QString("Turnover"));
        QCOMPARE(Boxes::Count(), 0);
    }

    void removeFollowsTheRowAndSkipsAGoneOne() {
        fx.Append(1, 100, fx.team1, fx.alice, EventInfo::Assist, 0);
        fx.Append(1, 200, fx.team1, fx.bea, EventInfo::Steal, 0);
        fx.Append(1, 300, fx.team2, fx.cara, EventInfo::Block, 0);
        const int blockId = fx.events->At(2).GetEventId();
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        QMenu* menu = widget->GetContextMenu();

        // Pointed at the block; an earlier event goes meanwhile.
        RightClick(widget.get(), RowPoint(widget.get(), 2));
        // The block moves from index 2 to 1 while the menu is open. A remembered row number would
        // now be wrong; the action has to find the event itself, which leaves just the steal.
        QVERIFY(fx.events->RemoveEvent(0));
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(fx.events->Count(), 1);
        QCOMPARE(fx.events->At(0).GetEventType(), int(EventInfo::Steal));
        QVERIFY(blockId != fx.events->At(0).GetEventId());

        // Pointed at the steal, which the score link removes meanwhile:
        // nothing else goes.
        fx.Append(1, 400, fx.team2, fx.cara, EventInfo::Turnover, 0);
        RightClick(widget.get(), RowPoint(widget.get(), 0));
        QVERIFY(fx.events->RemoveEvent(0));
        // There is still a current row, the turnover. The action must not fall back to it when the
        // event it was opened for is gone.
        QCOMPARE(tree->currentIndex().isValid(), true);
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(fx.events->Count(), 1);
        QCOMPARE(fx.events->At(0).GetEventType(), int(EventInfo::Turnover));
        QCOMPARE(TestEnv::RowCount("event"), 1);
    }

    void rightClickBelowTheRowsOffersNothing() {
        fx.Append(1, 100, fx.team1, fx.alice, EventInfo::Assist, 0);
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        tree->setCurrentItem(tree->topLevelItem(0));

        // With a single row, a point 5 pixels above the lower edge lies on empty space, so no item
        // is hit, although a row is current.
        RightClick(widget.get(), QPoint(20, tree->viewport()->height() - 5));
        QVERIFY(!widget->GetContextMenu()->isVisible());
        QCOMPARE(fx.events->Count(), 1);
    }

    void removeWithoutMenuTakesTheCurrentRow() {
        fx.Append(1, 100, fx.team1, fx.alice, EventInfo::Assist, 0);
        fx.Append(1, 200, fx.team1, fx.bea, EventInfo::Steal, 0);
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetEventTree();
        // The action is attached to the tree itself and can be triggered without the menu, in
        // which case no row has been pointed at.
        QVERIFY(tree->actions().contains(widget->GetRemoveAction()));

        // With neither a pointed nor a current row, the action does nothing.
        tree->setCurrentIndex(QModelIndex());
        widget->GetRemoveAction()->trigger();
        QCOMPARE(fx.events->Count(), 2);

        tree->setCurrentItem(tree->topLevelItem(0));
        widget->GetRemoveAction()->trigger();
        QCOMPARE(fx.events->Count(), 1);
        QCOMPARE(fx.events->At(0).GetEventType(), int(EventInfo::Steal));
        QCOMPARE(Boxes::Count(), 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class; without it the test slots would have no meta-object.
QUORRAL_TEST_CLASS(TestEventWidget)
#include "tst_eventwidget.moc"
