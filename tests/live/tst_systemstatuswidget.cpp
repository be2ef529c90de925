/*
 * Drives a SystemStatusWidget through its slots and reads the outcome from its child labels, which
 * are found by object name. Each test builds a widget of its own without a parent, so nothing
 * carries over from one to the next. Text and colour are checked on a widget that is never shown;
 * position and visibility need a shown window, because only then is the layout applied and can
 * isVisible become true.
 */
#include "quorraltest.h"

#include "live/systemstatuswidget.h"

#include <QApplication>
#include <QLabel>

class TestSystemStatusWidget : public QObject {
    Q_OBJECT
private slots:
    void showsDashUntilFirstState();
    void followsConnectionState();
    void followsStateSignalOfOwner();
    void messageUnderTheLinkState();
};

namespace {
QLabel* Label(QWidget& widget, const char* name) {
    return widget.findChild<QLabel*>(QLatin1String(name));
}

QColor TextColour(QLabel* label) {
    // Qt puts off applying a style sheet to a hidden label until it is polished, so without this
    // call the palette would still hold the old colour.
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}
} // namespace

void TestSystemStatusWidget::showsDashUntilFirstState() {
    SystemStatusWidget widget(nullptr);
    QLabel* caption = Label(widget, "captionLabel");
    QLabel* state = Label(widget, "stateLabel");
    QVERIFY(caption && state);
    QCOMPARE(caption->text(), QStringLiteral("Score Link:"));
    QCOMPARE(caption->alignment(), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(state->text(), QStringLiteral("-"));
    QCOMPARE(state->alignment(), Qt::Alignment(Qt::AlignLeft));
    QVERIFY(state->styleSheet().isEmpty());
    QCOMPARE(TextColour(state), widget.palette().color(QPalette::WindowText));
    // Caption first, then the state.
    widget.resize(300, 30);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // QRect::right() is the last pixel inside, so labels that touch pass (99 < 100) and an overlap
    // of one pixel fails.
    QVERIFY(caption->geometry().right() < state->geometry().left());
}

void TestSystemStatusWidget::followsConnectionState() {
    SystemStatusWidget widget(nullptr);
    QLabel* state = Label(widget, "stateLabel");
    widget.DoScoreLinkConnectionStateChanged(true);
    QCOMPARE(state->text(), QStringLiteral("Connected"));
    QCOMPARE(state->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
    QCOMPARE(TextColour(state), QColor(0, 0, 255));

    widget.DoScoreLinkConnectionStateChanged(false);
    QCOMPARE(state->text(), QStringLiteral("Disconnected"));
    QCOMPARE(state->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(TextColour(state), QColor(255, 0, 0));

    // Going back to true shows that each call replaces the previous text and colour.
    widget.DoScoreLinkConnectionStateChanged(true);
    QCOMPARE(state->text(), QStringLiteral("Connected"));
    QCOMPARE(TextColour(state), QColor(0, 0, 255));
}

// The main window relays the link's state with a const bool& signal.
class StateRelay : public QObject {
    Q_OBJECT
signals:
    void OnScoreLinkConnectionStateChanged(const bool& pState);
};

void TestSystemStatusWidget::followsStateSignalOfOwner() {
    SystemStatusWidget widget(nullptr);
    StateRelay relay;
    // The string form is resolved at run time: a renamed slot still compiles and only makes
    // connect return false.
    QVERIFY(connect(&relay, SIGNAL(OnScoreLinkConnectionStateChanged(const bool&)), &widget,
                    SLOT(DoScoreLinkConnectionStateChanged(const bool&))));
    emit relay.OnScoreLinkConnectionStateChanged(false);
    QCOMPARE(Label(widget, "stateLabel")->text(), QStringLiteral("Disconnected"));
}

// Why an input was not recorded: under the link state, in the line's own
// width whatever its length, until it is cleared.
void TestSystemStatusWidget::messageUnderTheLinkState() {
    SystemStatusWidget widget(nullptr);
    widget.resize(200, 120);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Taken while no message is shown, as the width to compare with later.
    const QSize hint = widget.minimumSizeHint();
    QLabel* message = Label(widget, "messageLabel");
    QVERIFY(message);
    // The window is on the screen by now, so false means the label itself is hidden.
    QVERIFY(!message->isVisible());

    // 319 characters, far wider than the window's 200 pixels.
    const QString text = QStringLiteral("\"-1\" not recorded: ") + QString(300, QLatin1Char('x'));
    widget.DoShowMessage(text);
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), text);
    QCOMPARE(message->toolTip(), text);
    QCOMPARE(widget.minimumSizeHint().width(), hint.width());
    // Showing the label only queues a new layout; the geometry below is current once that has run.
    QApplication::processEvents();
    QVERIFY(message->geometry().top() >= Label(widget, "captionLabel")->geometry().bottom());
    QVERIFY(message->geometry().right() < widget.width());

    widget.DoClearMessage();
    QVERIFY(!message->isVisible());
}

QUORRAL_TEST_CLASS(TestSystemStatusWidget)
#include "tst_systemstatuswidget.moc"
