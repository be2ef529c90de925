/*
 * Opens a real main window on a match with very long names, then measures geometry and reads texts
 * and tool tips from the live widgets. Each test starts with OpenAt, which builds the match, the
 * controller and the window that the helpers and checks work on, and cleanup drops the controller
 * after every test and data row. Expected names are built here by LongName and compared with what
 * the widgets show. Team 2's first player keeps a name that fits, as the counter-case without a
 * tool tip.
 */
#include "livefixture.h"

#include "live/courtwidget.h"
#include "live/eventwidget.h"
#include "live/periodscorewidget.h"
#include "live/playerbutton.h"
#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"
#include "live/playerstatswidget.h"
#include "live/teambuttonwidget.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QTreeWidget>

using namespace LiveFixture;

// Names of a thousand characters and numbers of fifty digits: every area of
// the window stays in sight, and a cut name shows elided with the whole name
// as its tool tip.
class TestLongNames : public QObject {
    Q_OBJECT

    Match m;
    std::unique_ptr<MatchController> controller;
    // Borrowed from the controller and set anew by OpenAt; not deleted here.
    MainWindow* w = nullptr;

    void OpenAt(const QSize& pSize) {
        m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        // Open gets only the match's id, so the long names are put in place before it.
        UseLongNames(m);
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
        QVERIFY(w);
        // A maximised window would not keep the size asked for, so the normal state comes first.
        w->showNormal();
        w->resize(pSize);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        SetClock(w, 5120);
        // The court's signal is emitted directly in place of a mouse click. Together with the
        // timeout it gives the event list something to show.
        emit w->GetCourt(1)->OnShotPlaceSelected(QPoint(300, 600), false, true);
        w->DoTeam1FullTimeout();
        QCoreApplication::processEvents();
    }

    // The expected name: 125 times 8 characters is 1000, so "P0 " gives 1003 in all. It has to
    // match what UseLongNames gives the match.
    static QString LongName(const QString& pPrefix) {
        return pPrefix + QStringLiteral("Longname").repeated(125);
    }

    // Every column of the table lies inside its viewport, unscrolled.
    static bool AllColumnsShown(QTreeWidget* pTree) {
        const QHeaderView* header = pTree->header();
        // Columns can be moved, so the last one on screen is looked up by its visual position.
        const int last = header->logicalIndex(header->count() - 1);
        // Section positions shift with scrolling. Without the zero check, a table scrolled to its
        // end would pass with its first columns out of sight.
        return pTree->horizontalScrollBar()->value() == 0 &&
               header->sectionViewportPosition(last) + header->sectionSize(last) <=
                   pTree->viewport()->width();
    }

    // The tool tip a resting mouse over the cell gets.
    static QString CellTip(QTreeWidget* pTree, int pRow, int pColumn) {
        // A tool tip goes after a short delay.
        QToolTip::hideText();
        // A tip left from an earlier cell would be read as this cell's, so wait until it is gone,
        // at most 100 times 20 ms, or 2 seconds.
        for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) {
            QTest::qWait(20);
        }
        const QRect cell = pTree->visualItemRect(pTree->topLevelItem(pRow));
        const QHeaderView* header = pTree->header();
        // The item's rectangle spans the whole row, so it gives only the height; the middle of the
        // column comes from the header.
        const QPoint at(header->sectionViewportPosition(pColumn) + header->sectionSize(pColumn) / 2,
                        cell.center().y());
        QHelpEvent event(QEvent::ToolTip, at, pTree->viewport()->mapToGlobal(at));
        // The view handles tool tips through its viewport, so the event goes there, in viewport
        // coordinates. An empty result means that no tip came up.
        QCoreApplication::sendEvent(pTree->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

private slots:
    void cleanup() {
        QToolTip::hideText();
        controller.reset();
    }

    void everyAreaStaysInSight_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1600x1000") << QSize(1600, 1000);
    }
    void everyAreaStaysInSight() {
        QFETCH(QSize, size);
        OpenAt(size);
        QWidget* central = w->findChild<QWidget*>(QStringLiteral("centralWidget"));
        const QRect area = central->rect();
        PlayerStatsWidget* left = w->GetPlayerStatsWidget(1);
        PlayerStatsWidget* right = w->GetPlayerStatsWidget(2);
        EventWidget* list = w->GetEventWidget();
        // The casts give the braced list one common element type, which the loop needs to deduce
        // it.
        for (QWidget* widget : {static_cast<QWidget*>(left), static_cast<QWidget*>(right),
                                static_cast<QWidget*>(list)}) {
            // geometry() is relative to a widget's parent, so this comparison relies on the three
            // being placed directly in the central widget.
            QVERIFY2(area.contains(widget->geometry()), widget->metaObject()->className());
        }
        // Beside each other, the list with room for its rows.
        QVERIFY(left->geometry().right() < list->geometry().left());
        QVERIFY(list->geometry().right() < right->geometry().left());
        // With a central area 1024 pixels wide, the list needs at least 256.
        QVERIFY2(list->width() >= area.width() / 4, qPrintable(QString::number(list->width())));
        // Each table shows all its figures, unscrolled.
        QVERIFY(AllColumnsShown(left->GetStatsTree()));
        QVERIFY(AllColumnsShown(right->GetStatsTree()));
        auto* periods = w->findChild<PeriodScoreWidget*>();
        QVERIFY(periods);
        QVERIFY(AllColumnsShown(periods->findChild<QTreeWidget*>(QStringLiteral("scoreTree"))));
        // The list shows the action of every event.
        QTreeWidget* tree = list->GetEventTree();
        // Only the start of column 4 has to be in view; the column may run past the right edge.
        QVERIFY(tree->header()->sectionViewportPosition(4) < tree->viewport()->width());
    }

    void cutNamesShowWhole() {
        OpenAt(QSize(1600, 1000));
        const QString team1 = LongName(QStringLiteral("T1 "));
        const QString player0 = LongName(QStringLiteral("P0 "));
        const QString number0 = QStringLiteral("1") + QStringLiteral("0").repeated(49);

        // The team column: its name one character a line, as many as fit.
        QPushButton* teamButton = w->GetTeamButtons(1)->TeamButton();
        QVERIFY(teamButton->text().endsWith(QStringLiteral("\u2026\n")));
        // Each character takes a line break with it, so the whole name of 1003 characters would
        // need about 2006; under 200 shows that it was cut.
        QVERIFY(teamButton->text().size() < 200);
        QCOMPARE(teamButton->toolTip(), team1);
        QCOMPARE(w->GetTeamButtons(2)->TeamButton()->toolTip(), LongName(QStringLiteral("T2 ")));

        // The buttons of the players on court and the number buttons.
        PlayerButton* onCourt = w->GetTeamButtons(1)->PlayerButtons().first();
        // grab() renders the button at once, so the tool tip is read after a paint without waiting
        // for one.
        onCourt->grab();
        // Unlike the team button, this one keeps the whole text in text(); only the drawing is
        // cut.
        QCOMPARE(onCourt->text(), number0 + QLatin1Char(' ') + player0);
        QCOMPARE(onCourt->toolTip(), onCourt->text());
        PlayerButtonEx* number = w->GetPlayersButtons(1)->Buttons().first();
        number->grab();
        QCOMPARE(number->toolTip(), number0);
        // Names that fit have no tool tip.
        PlayerButton* fits = w->GetTeamButtons(2)->PlayerButtons().first();
        fits->grab();
        QCOMPARE(fits->toolTip(), QString());
        PlayerButtonEx* short2 = w->GetPlayersButtons(2)->Buttons().first();
        short2->grab();
        QCOMPARE(short2->toolTip(), QString());

        // The court's name.
        QCOMPARE(w->GetCourt(1)->toolTip(), team1);

        // Cells: the tables and the event list.
        QTreeWidget* stats = w->GetPlayerStatsWidget(1)->GetStatsTree();
        QCOMPARE(CellTip(stats, 0, 1), player0);
        QCOMPARE(CellTip(stats, 0, 0), number0);
        // A figure that fits its column gets no tip, even in a row whose name is cut.
        QCOMPARE(CellTip(stats, 0, 2), QString());
        QTreeWidget* stats2 = w->GetPlayerStatsWidget(2)->GetStatsTree();
        QCOMPARE(CellTip(stats2, 0, 1), QString());
        QTreeWidget* periods = w->findChild<QTreeWidget*>(QStringLiteral("scoreTree"));
        QCOMPARE(CellTip(periods, 0, 0), team1);
        QTreeWidget* events = w->GetEventWidget()->GetEventTree();
        QCOMPARE(CellTip(events, 0, 2), team1);
        QCOMPARE(CellTip(events, 0, 3), number0 + QLatin1Char(' ') + player0);
        QCOMPARE(CellTip(events, 0, 4), QString());
    }

    // The free-throw panel over the court keeps its buttons in sight.
    void freeThrowPanelKeepsItsButtons() {
        OpenAt(QSize(1024, 768));
        w->DoActionFreeThrow();
        // The panel is checked only after a player is chosen for the free throw.
        QTest::mouseClick(w->GetPlayersButtons(1)->Buttons().first(), Qt::LeftButton);
        auto* panel = w->findChild<QWidget*>(QStringLiteral("freeThrow"));
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), w->GetCourt(1)->geometry());
        const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
        // The fixed count also keeps the loop below from passing on an empty list.
        QCOMPARE(buttons.size(), 10);
        for (QPushButton* button : buttons) {
            QVERIFY2(
                panel->rect().contains(QRect(button->mapTo(panel, QPoint(0, 0)), button->size())),
                qPrintable(button->objectName()));
        }
        auto* name = panel->findChild<QLabel*>(QStringLiteral("lblPlayerName"));
        QVERIFY(name);
        QCOMPARE(name->toolTip(), LongName(QStringLiteral("P0 ")));
        // The label's own text is shortened, so both ends are checked: the name's beginning stays
        // and the ellipsis closes it.
        QVERIFY(name->text().endsWith(QStringLiteral("\u2026")));
        QVERIFY(name->text().startsWith(QStringLiteral("P0 Long")));
    }
};

QUORRAL_TEST_CLASS(TestLongNames)
#include "tst_longnames.moc"
