/*
 * Measures with font metrics whether texts fit the room they are given. One test opens a real
 * match in the main window for each size and language, enters a rebound, runs the clock and then
 * measures buttons, board and event list. The other takes a single button through ButtonTextFit at
 * chosen widths. Events are processed after the clicks and after Refit, since the checks read the
 * state that follows from them.
 */
#include "livefixture.h"

#include "app/application.h"
#include "live/actionbuttonwidget.h"
#include "live/buttontextfit.h"
#include "live/eventwidget.h"
#include "live/playersbuttonwidget.h"
#include "live/scoreboardwidget.h"
#include "live/timerwidget.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

using namespace LiveFixture;

namespace {
// Restores English whatever the test does.
struct LanguageScope {
    // The language is held by the one Application object, so it would otherwise carry over into
    // the next data row.
    explicit LanguageScope(int pLanguage) { Application::Instance()->SetLanguage(pLanguage); }
    // QVERIFY and QCOMPARE leave the test function early on failure; the destructor runs on that
    // way out too.
    ~LanguageScope() { Application::Instance()->SetLanguage(Application::English); }
};

int LongestLine(const QFontMetrics& pMetrics, const QString& pText) {
    // size() honours line breaks and gives the width of the widest line. With TextShowMnemonic the
    // ampersand of a shortcut takes no room, so "&Start" measures as "Start".
    return pMetrics.size(Qt::TextShowMnemonic, pText).width();
}
} // namespace

// The live screen at the sizes operators use, in every language: every
// button and every text of the board is readable, nothing is cut.
class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    // Two sizes by three languages give six rows; size and language are part of the row name, so a
    // failure tells which combination broke.
    void liveScreenReadable_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("language");
        for (const QSize& size : {QSize(1024, 768), QSize(1600, 1000)}) {
            for (int language : {int(Application::English), int(Application::SimplifiedChinese),
                                 int(Application::TraditionalChinese)}) {
                QTest::addRow("%dx%d, language %d", size.width(), size.height(), language)
                    << size << language;
            }
        }
    }

    void liveScreenReadable() {
        QFETCH(QSize, size);
        QFETCH(int, language);
        // Set before the window exists, so that it is built in this language, and declared before
        // the controller, so that English returns only after the controller is gone.
        const LanguageScope scope(language);
        const Match m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        auto controller = Open(m.matchId);
        MainWindow* w = controller->GetMainWindow();
        QVERIFY(w);
        // Leaves a maximised or full-screen state first, in which the size asked for next would
        // not hold.
        w->showNormal();
        w->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();

        // A defensive rebound, entered as the operator does.
        ActionButtonWidget* actions =
            w->findChild<ActionButtonWidget*>(QStringLiteral("actionButtons"));
        QTest::mouseClick(actions->btnDefensiveRebound, Qt::LeftButton);
        QAbstractButton* player = nullptr;
        // Takes the first visible button with a text; the event is complete only once a player
        // follows the action.
        for (QAbstractButton* button : w->GetPlayersButtons(1)->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                player = button;
                break;
            }
        }
        QVERIFY(player);
        QTest::mouseClick(player, Qt::LeftButton);
        QCoreApplication::processEvents();

        // The buttons that carry words: the action panel and the clock.
        auto readable = [](const QList<QAbstractButton*>& pButtons) {
            // Gives the number of visible buttons with a text, or -1 at the first one that does
            // not fit. Comparing with an exact count also catches a button that is missing or
            // hidden, which a plain yes or no would let through.
            int checked = 0;
            for (QAbstractButton* button : pButtons) {
                if (!button->isVisible() || button->text().isEmpty()) {
                    continue;
                }
                const QRect room = ButtonTextFit::TextRect(button);
                const QFontMetrics metrics(button->font());
                const QString what = button->objectName() + QStringLiteral(": ") + button->text();
                // An elided text fits its room, so width alone would pass it. The tool tip gives
                // it away, because ButtonTextFit puts the whole text there when it cuts.
                if (LongestLine(metrics, button->text()) > room.width() ||
                    metrics.height() > room.height() ||
                    button->font().pointSizeF() < ButtonTextFit::kMinPointSize ||
                    !button->toolTip().isEmpty()) { // shrunk, not cut
                    qWarning() << "cut:" << what << room << button->font().pointSizeF();
                    return -1;
                }
                ++checked;
            }
            return checked;
        };
        QCOMPARE(readable(actions->findChildren<QAbstractButton*>()), 13);
        TimerWidget* clock = w->GetTimerWidget();
        auto* start = clock->findChild<QPushButton*>(QStringLiteral("startButton"));
        auto* pause = clock->findChild<QPushButton*>(QStringLiteral("pauseButton"));
        QVERIFY(start && pause);
        // Before the start one button of the clock carries a text; the click on start brings the
        // count to four.
        QCOMPARE(readable(clock->findChildren<QAbstractButton*>()), 1);
        QTest::mouseClick(start, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(readable(clock->findChildren<QAbstractButton*>()), 4);
        QTest::mouseClick(pause, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Translated at run time, so the check holds in all three languages. Pausing changes this
        // button's text, which is why the clock is measured once more.
        QCOMPARE(pause->text(), QCoreApplication::translate("TimerWidget", "Resume"));
        QCOMPARE(readable(clock->findChildren<QAbstractButton*>()), 4);

        // The painted board.
        ScoreboardWidget* board = w->findChild<ScoreboardWidget*>(QStringLiteral("scoreboard"));
        // The board's texts are not widgets, so each is measured from its position and a font made
        // for its own point size. A text at x 900 that is 100 wide needs a board of at least 1000.
        for (const ScoreboardWidget::TextItem& item : board->TextItems()) {
            const QFontMetrics metrics(ScoreboardWidget::TextFont(item.pointSize));
            QVERIFY2(item.x >= 0 && item.x + metrics.horizontalAdvance(item.text) <= board->width(),
                     qPrintable(item.text));
        }

        // The event list: every column as wide as its texts.
        auto* tree = w->GetEventWidget()->findChild<QTreeWidget*>();
        QVERIFY(tree);
        QVERIFY(tree->topLevelItemCount() > 0);
        // The rebound is expected to be the last row although the clock was started and paused
        // after it.
        QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
        QCOMPARE(last->text(4), QCoreApplication::translate("EventInfo", "Defensive Rebound"));
        const QFontMetrics metrics(tree->font());
        for (int column = 0; column < tree->columnCount(); ++column) {
            for (int row = 0; row < tree->topLevelItemCount(); ++row) {
                const QString text = tree->topLevelItem(row)->text(column);
                // Strictly less: a column exactly as wide as its text counts as too narrow.
                QVERIFY2(metrics.horizontalAdvance(text) < tree->header()->sectionSize(column),
                         qPrintable(text));
            }
        }
    }
    // One button through the sizes: full font with room, smaller font when
    // squeezed, elided (whole text in the tool tip) only below the smallest
    // size, and back again when the room returns.
    void buttonShrinksThenElides() {
        // Has no layout, so the button keeps exactly the geometry the test sets.
        QWidget host;
        host.resize(400, 100);
        auto* button = new QPushButton(QStringLiteral("DEF REBOUND"), &host);
        button->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        ButtonTextFit::Install(button);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Reads font and text anew at each call, so it judges the button as it stands after the
        // latest resize.
        auto fits = [&] {
            return button->fontMetrics().horizontalAdvance(button->text()) <=
                   ButtonTextFit::TextRect(button).width();
        };

        button->setGeometry(0, 0, 200, 30);
        QCOMPARE(button->font().pointSizeF(), 9.0);
        QCOMPARE(button->text(), QStringLiteral("DEF REBOUND"));

        button->setGeometry(0, 0, 80, 30);
        QVERIFY(button->font().pointSizeF() < 9.0);
        QVERIFY(button->font().pointSizeF() >= ButtonTextFit::kMinPointSize);
        QCOMPARE(button->text(), QStringLiteral("DEF REBOUND"));
        QVERIFY(fits());
        QVERIFY(button->toolTip().isEmpty());

        // Too narrow even for the smallest font: the size stops exactly at kMinPointSize and the
        // text ends in an ellipsis (U+2026).
        button->setGeometry(0, 0, 40, 30);
        QCOMPARE(button->font().pointSizeF(), ButtonTextFit::kMinPointSize);
        QVERIFY(button->text().endsWith(QChar(0x2026)));
        QVERIFY(fits());
        QCOMPARE(button->toolTip(), QStringLiteral("DEF REBOUND"));

        // The button's own text is the elided one at this point, so getting the full text back
        // shows that it was kept elsewhere.
        button->setGeometry(0, 0, 200, 30);
        QCOMPARE(button->text(), QStringLiteral("DEF REBOUND"));
        QCOMPARE(button->font().pointSizeF(), 9.0);
        QVERIFY(button->toolTip().isEmpty());

        // A new text is fitted once the layout has had its turn.
        button->setGeometry(0, 0, 130, 30);
        // Longer than the first text (17 characters against 11), so at 130 pixels it has to
        // shrink, yet it must not be elided.
        button->setText(QStringLiteral("OFFENSIVE REBOUND"));
        ButtonTextFit::Refit(button);
        QCoreApplication::processEvents();
        QCOMPARE(button->text(), QStringLiteral("OFFENSIVE REBOUND"));
        QVERIFY(button->font().pointSizeF() < 9.0);
        QVERIFY(fits());
    }
};

QUORRAL_TEST_CLASS(TestTextFit)
#include "tst_textfit.moc"
