#include "live/playerbuttonex.h"
#include "live/steadyfocusbuttons.h"
#include "quorraltest.h"

#include <QHBoxLayout>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

namespace {
// Paints per widget.
class Paints : public QObject {
public:
    QMap<QObject*, int> count;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) {
            ++count[pObject];
        }
        return false;
    }
};
} // namespace

// Buttons that do not repaint when a focus change leaves their look alone,
// and do when it does not.
class TestSteadyFocusButtons : public QObject {
    Q_OBJECT

    QWidget* window = nullptr;
    QList<QPushButton*> buttons;
    Paints paints;

    // Three buttons of one kind in a row, watched.
    void Show(const QString& pKind) {
        window = new QWidget;
        auto* layout = new QHBoxLayout(window);
        for (int i = 0; i < 3; ++i) {
            QPushButton* button = nullptr;
            if (pKind == QLatin1String("player")) {
                auto* player = new PlayerButtonEx(window);
                player->SetState(i == 1 ? 0 : 1);
                button = player;
            } else {
                button = new QPushButton(window);
                if (pKind == QLatin1String("sheet")) {
                    button->setStyleSheet(QStringLiteral("background-color: rgb(255,128,0)"));
                }
            }
            button->setText(QString::number(i + 4));
            button->setFixedSize(40, 28);
            layout->addWidget(button);
            buttons.append(button);
        }
        auto* steady = new SteadyFocusButtons(window);
        steady->WatchAll(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (QPushButton* button : buttons) {
            button->installEventFilter(&paints);
        }
    }

    void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // What the window shows equals the window painted afresh.
    void ShowsAsPainted() {
        Settle();
        const QImage shown = window->screen()
                                 ->grabWindow(window->winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, fresh);
    }

private slots:
    void cleanup() {
        delete window;
        window = nullptr;
        buttons.clear();
        paints.count.clear();
    }

    void kinds_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("plain") << QStringLiteral("plain");
        QTest::newRow("sheet of one colour") << QStringLiteral("sheet");
        QTest::newRow("player buttons") << QStringLiteral("player");
    }

    // Clicked one after the other: the button that loses the focus does not
    // repaint, and each still shows what it would paint now.
    void clickMovesTheFocusWithoutARepaint_data() { kinds_data(); }
    void clickMovesTheFocusWithoutARepaint() {
        QFETCH(QString, kind);
        Show(kind);
        QTest::mouseClick(buttons.at(0), Qt::LeftButton);
        Settle();
        QVERIFY(buttons.at(0)->hasFocus());
        paints.count.clear();
        QSignalSpy clicked(buttons.at(1), &QPushButton::clicked);
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        Settle();
        QVERIFY(buttons.at(1)->hasFocus());
        QCOMPARE(clicked.size(), kind == QLatin1String("player") ? 0 : 1);
        QCOMPARE(paints.count.value(buttons.at(0)), 0);
        QVERIFY(paints.count.value(buttons.at(1)) > 0);
        ShowsAsPainted();
    }

    // After a focus change from the keyboard the focus shows: both buttons
    // repaint, and when the mouse moves the focus on, the framed one
    // repaints without its frame.
    void keyboardFocusRepaints_data() { kinds_data(); }
    void keyboardFocusRepaints() {
        QFETCH(QString, kind);
        Show(kind);
        QTest::mouseClick(buttons.at(0), Qt::LeftButton);
        Settle();
        const QImage unframed = buttons.at(1)->grab().toImage();
        paints.count.clear();
        QTest::keyClick(buttons.at(0), Qt::Key_Tab);
        Settle();
        QVERIFY(buttons.at(1)->hasFocus());
        QVERIFY(paints.count.value(buttons.at(0)) > 0);
        QVERIFY(paints.count.value(buttons.at(1)) > 0);
        ShowsAsPainted();
        QVERIFY(buttons.at(1)->grab().toImage() != unframed);

        // The window keeps showing focus from now on, clicked or not.
        paints.count.clear();
        QTest::mouseClick(buttons.at(2), Qt::LeftButton);
        Settle();
        QVERIFY(buttons.at(2)->hasFocus());
        QVERIFY(paints.count.value(buttons.at(1)) > 0);
        ShowsAsPainted();
    }

    // A button held down when it loses the focus comes up, and shows it.
    void heldButtonComesUp() {
        Show(QStringLiteral("plain"));
        QTest::mouseClick(buttons.at(0), Qt::LeftButton);
        QTest::mousePress(buttons.at(1), Qt::LeftButton);
        Settle();
        QVERIFY(buttons.at(1)->isDown());
        QSignalSpy released(buttons.at(1), &QPushButton::released);
        buttons.at(2)->setFocus(Qt::MouseFocusReason);
        Settle();
        QVERIFY(!buttons.at(1)->isDown());
        QCOMPARE(released.size(), 1);
        ShowsAsPainted();
        QTest::mouseRelease(buttons.at(1), Qt::LeftButton);
    }

    // Only what Fusion draws by the button's state alone.
    void drawnByFusion_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("fusion");
        QTest::newRow("none") << QString() << true;
        QTest::newRow("one colour") << QStringLiteral("background-color: rgb(0,200,0)") << true;
        QTest::newRow("two declarations")
            << QStringLiteral("background-color: red; color: blue") << false;
        QTest::newRow("pseudo-state")
            << QStringLiteral("QPushButton:focus { color: red }") << false;
        QTest::newRow("other property") << QStringLiteral("border: 2px solid red") << false;
    }
    void drawnByFusion() {
        QFETCH(QString, sheet);
        QFETCH(bool, fusion);
        QWidget parent;
        QPushButton button(&parent);
        button.setStyleSheet(sheet);
        QCOMPARE(SteadyFocusButtons::DrawnByFusion(&button), fusion);
        if (sheet.isEmpty()) {
            parent.setStyleSheet(QStringLiteral("QPushButton { color: red }"));
            QVERIFY(!SteadyFocusButtons::DrawnByFusion(&button));
        }
    }
};

QUORRAL_TEST_CLASS(TestSteadyFocusButtons)
#include "tst_steadyfocusbuttons.moc"
