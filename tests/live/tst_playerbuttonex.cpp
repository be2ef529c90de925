#include "live/playerbuttonex.h"
#include "quorraltest.h"

#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>

// The player button that tells left from right and colours itself.
class TestPlayerButtonEx : public QObject {
    Q_OBJECT

private slots:
    void plainButtonClears();
    void stateStyleSheets_data();
    void stateStyleSheets();
    void stateColoursOnScreen();
    void looksLikeAPlainButtonWithItsSheet_data();
    void looksLikeAPlainButtonWithItsSheet();
    void styleKeepsOnePanelPerColour();
    void labelsPaintAsAPlainButtons_data();
    void labelsPaintAsAPlainButtons();
    void sizeIsAPlainButtonsWithItsSheet_data();
    void sizeIsAPlainButtonsWithItsSheet();
    void clicks_data();
    void clicks();
    void pressShowsDownForAnyButton();
};

void TestPlayerButtonEx::plainButtonClears() {
    PlayerButton button(nullptr);
    QCOMPARE(button.playerId, -1);
    button.playerId = 12;
    button.setText(QStringLiteral("4 Li"));
    button.Clear();
    QCOMPARE(button.playerId, -1);
    QCOMPARE(button.text(), QString());
}

void TestPlayerButtonEx::stateStyleSheets_data() {
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("state");
    const QString normal = QStringLiteral("background-color: rgb(239,239,239)");
    const QString green = QStringLiteral("background-color: rgb(0,200,0)");
    QTest::newRow("new button") << QList<int>{} << normal << 1;
    QTest::newRow("on court") << QList<int>{0} << green << 0;
    QTest::newRow("back to normal") << QList<int>{0, 1} << normal << 1;
    // Other values are stored but keep the look.
    QTest::newRow("unknown after green") << QList<int>{0, 7} << green << 7;
    QTest::newRow("unknown after normal") << QList<int>{-1} << normal << -1;
}

void TestPlayerButtonEx::stateStyleSheets() {
    QFETCH(QList<int>, states);
    QFETCH(QString, styleSheet);
    QFETCH(int, state);
    PlayerButtonEx button(nullptr);
    QVERIFY(button.autoFillBackground());
    for (int s : states)
        button.SetState(s);
    QCOMPARE(button.styleSheet(), styleSheet);
    QCOMPARE(button.GetState(), state);
}

void TestPlayerButtonEx::stateColoursOnScreen() {
    PlayerButtonEx button(nullptr);
    button.setText(QStringLiteral("7"));
    button.resize(30, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Fusion shades the button colour; a point away from the text and frame.
    const QPoint probe(5, 12);
    PlayerButton plain(nullptr);
    plain.setText(QStringLiteral("7"));
    plain.resize(30, 25);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    const QImage normalLook = plain.grab().toImage();

    button.SetState(0);
    const QColor green = button.grab().toImage().pixelColor(probe);
    QVERIFY2(green.green() > 200 && green.red() < 100 && green.blue() < 100,
             qPrintable(green.name()));

    // State 1 gives back exactly the look of a button without a style sheet.
    button.SetState(1);
    QCOMPARE(button.grab().toImage(), normalLook);
}

namespace {
// Fusion, noting the palette of every button panel it is asked to draw: it
// keeps its drawn panels by that palette's cache key.
class PanelKeys : public QProxyStyle {
public:
    PanelKeys() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawPrimitive(PrimitiveElement pElement, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget) const override {
        if (pElement == PE_PanelButtonCommand) {
            keys.append(pOption->palette.cacheKey());
        }
        QProxyStyle::drawPrimitive(pElement, pOption, pPainter, pWidget);
    }
    mutable QList<qint64> keys;
};
} // namespace

// The player button paints itself; a plain push button with the same style
// sheet is what it must look like, in every state the operator sees.
void TestPlayerButtonEx::looksLikeAPlainButtonWithItsSheet_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("look");
    const QStringList sheets = {QStringLiteral("normal"), QStringLiteral("on court"),
                                QStringLiteral("selected")};
    for (const QString& sheet : sheets) {
        for (const char* look : {"plain", "hover", "down", "keyboard focus", "disabled"}) {
            QTest::addRow("%s, %s", qPrintable(sheet), look) << sheet << QString::fromLatin1(look);
        }
    }
}

void TestPlayerButtonEx::looksLikeAPlainButtonWithItsSheet() {
    QFETCH(QString, sheet);
    QFETCH(QString, look);
    QWidget window;
    window.resize(200, 60);
    // Away from where the pointer is before the test moves it.
    window.move(300, 300);
    PlayerButtonEx* button = new PlayerButtonEx(&window);
    QPushButton* plain = new QPushButton(&window);
    if (sheet == QLatin1String("on court")) {
        button->SetState(0);
    } else if (sheet == QLatin1String("selected")) {
        button->ShowStyle(QStringLiteral("background-color: rgb(255,128,0)"));
    }
    plain->setStyleSheet(button->styleSheet());
    plain->setAutoFillBackground(true);
    for (QPushButton* b : {static_cast<QPushButton*>(button), plain}) {
        b->setText(QStringLiteral("12 Wang"));
        b->resize(80, 30);
    }
    plain->move(100, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Neither button under the mouse nor holding the focus to begin with.
    QTest::mouseMove(&window, QPoint(190, 55));
    QVERIFY(!button->underMouse() && !plain->underMouse());
    window.setFocus();
    QVERIFY(!button->hasFocus() && !plain->hasFocus());

    const QImage plainLook = button->grab().toImage();
    QImage shots[2];
    QPushButton* const buttons[2] = {button, plain};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = buttons[i];
        if (look == QLatin1String("hover")) {
            QTest::mouseMove(b, QPoint(40, 15));
            QTRY_VERIFY(b->underMouse());
        } else if (look == QLatin1String("down")) {
            QTest::mousePress(b, Qt::LeftButton, {}, QPoint(40, 15));
            QVERIFY(b->isDown());
        } else if (look == QLatin1String("keyboard focus")) {
            // The Tab key, from the window to the player button, then on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(b->hasFocus());
        } else if (look == QLatin1String("disabled")) {
            b->setEnabled(false);
        }
        shots[i] = b->grab().toImage();
        if (look == QLatin1String("down")) {
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(40, 15));
        }
        QTest::mouseMove(&window, QPoint(190, 55));
    }
    const QImage& own = shots[0];
    QCOMPARE(own, shots[1]);
    // The state did show: the row compares a look of its own.
    if (look != QLatin1String("plain")) {
        QVERIFY(own != plainLook);
    }
}

// Painting a button again, or another button of the same colour, hands the
// style the same palette, so it draws the panel from what it kept; before,
// the sheet made a new palette at every paint.
void TestPlayerButtonEx::styleKeepsOnePanelPerColour() {
    PanelKeys style;
    PlayerButtonEx first(nullptr);
    PlayerButtonEx second(nullptr);
    for (PlayerButtonEx* b : {&first, &second}) {
        b->setStyle(&style);
        b->SetState(1);
        b->setText(QStringLiteral("7"));
        b->resize(40, 30);
    }
    const auto paintedKey = [&](PlayerButtonEx& pButton) {
        style.keys.clear();
        pButton.grab();
        return style.keys.size() == 1 ? style.keys.first() : qint64(-1);
    };
    const qint64 normal = paintedKey(first);
    QVERIFY(normal != -1);
    QCOMPARE(paintedKey(first), normal);
    QCOMPARE(paintedKey(second), normal);

    first.SetState(0);
    const qint64 green = paintedKey(first);
    QVERIFY(green != normal);
    QCOMPARE(paintedKey(first), green);
    // Back to normal and to green again: the same two palettes.
    first.SetState(1);
    QCOMPARE(paintedKey(first), normal);
    first.SetState(0);
    QCOMPARE(paintedKey(first), green);
    second.SetState(0);
    QCOMPARE(paintedKey(second), green);
    for (PlayerButtonEx* b : {&first, &second}) {
        b->setStyle(nullptr);
    }
}

// The kept text measure gives the push button's own size, whatever the
// text, font and colour, and after the colours changed back and forth.
// Both kinds of player button draw their label from a kept layout; the
// picture must be a plain push button's, for texts that sit off the pixel
// grid, that do not fit, that run right to left, in the fonts the text fit
// gives, and for the texts the style lays out itself.
void TestPlayerButtonEx::labelsPaintAsAPlainButtons_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize"); // 0: the application's
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rightToLeft");
    const QSize usual(80, 30);
    QTest::newRow("number and name") << QStringLiteral("12 Wang") << 0 << usual << false;
    QTest::newRow("one digit, odd sizes") << QStringLiteral("7") << 0 << QSize(79, 29) << false;
    QTest::newRow("two digits, odd width") << QStringLiteral("23") << 0 << QSize(81, 30) << false;
    QTest::newRow("odd height") << QStringLiteral("5 Li") << 0 << QSize(80, 31) << false;
    QTest::newRow("wider than the button")
        << QStringLiteral("99 Konstantinopoulos-Vasilakis") << 0 << usual << false;
    QTest::newRow("higher than the button") << QStringLiteral("8 Ade") << 30 << usual << false;
    QTest::newRow("large font") << QStringLiteral("14") << 18 << QSize(77, 45) << false;
    QTest::newRow("smallest fitted font") << QStringLiteral("31 Okonkwo") << 7 << usual << false;
    QTest::newRow("right to left") << QStringLiteral("12 Wang") << 0 << usual << true;
    QTest::newRow("right to left, cut")
        << QStringLiteral("4 Dimitrova-Petrova") << 0 << QSize(61, 30) << true;
    QTest::newRow("elided") << QStringLiteral("10 Ferreira da Silva\u2026") << 0 << usual << false;
    QTest::newRow("spaces around") << QStringLiteral("  6 Ng  ") << 0 << usual << false;
    QTest::newRow("an ampersand") << QStringLiteral("3 Ben && Co") << 0 << usual << false;
    QTest::newRow("two lines") << QStringLiteral("3\nBen") << 0 << QSize(80, 40) << false;
}

void TestPlayerButtonEx::labelsPaintAsAPlainButtons() {
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(QSize, size);
    QFETCH(bool, rightToLeft);
    QWidget window;
    window.resize(400, 60);
    window.move(300, 300);
    if (rightToLeft) {
        window.setLayoutDirection(Qt::RightToLeft);
    }
    PlayerButton* team = new PlayerButton(&window);
    PlayerButtonEx* player = new PlayerButtonEx(&window);
    QPushButton* plain = new QPushButton(&window);
    QPushButton* plainWithSheet = new QPushButton(&window);
    plainWithSheet->setStyleSheet(player->styleSheet());
    plainWithSheet->setAutoFillBackground(true);
    QPushButton* const all[] = {team, player, plain, plainWithSheet};
    int x = 0;
    for (QPushButton* b : all) {
        if (pointSize > 0) {
            QFont font = b->font();
            font.setPointSize(pointSize);
            b->setFont(font);
        }
        b->setText(text);
        b->setGeometry(x, 0, size.width(), size.height());
        x += 100;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Twice: a kept label must paint as a new one.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(team->grab().toImage(), plain->grab().toImage());
        QCOMPARE(player->grab().toImage(), plainWithSheet->grab().toImage());
    }
}

void TestPlayerButtonEx::sizeIsAPlainButtonsWithItsSheet_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("number") << QStringLiteral("7") << 0;
    QTest::newRow("number and name") << QStringLiteral("12 Wang") << 0;
    QTest::newRow("number, large font") << QStringLiteral("7") << 20;
    QTest::newRow("long name, small font") << QStringLiteral("23 Christopher-Alexander") << 7;
    QTest::newRow("mnemonic and two lines") << QStringLiteral("4 &Li\nJr") << 14;
}

void TestPlayerButtonEx::sizeIsAPlainButtonsWithItsSheet() {
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    PlayerButtonEx button(nullptr);
    QPushButton plain(nullptr);
    PlayerButton uncoloured(nullptr); // as in the team column
    QPushButton uncolouredPlain(nullptr);
    for (QPushButton* b : {static_cast<QPushButton*>(&button), &plain,
                           static_cast<QPushButton*>(&uncoloured), &uncolouredPlain}) {
        b->setText(text);
        if (pointSize > 0) {
            QFont f = b->font();
            f.setPointSize(pointSize);
            b->setFont(f);
        }
    }
    QCOMPARE(uncoloured.sizeHint(), uncolouredPlain.sizeHint());
    QCOMPARE(uncoloured.minimumSizeHint(), uncolouredPlain.minimumSizeHint());
    const QString orange = QStringLiteral("background-color: rgb(255,128,0)");
    for (int round = 0; round < 2; ++round) {
        for (int state : {1, 0, -1}) {
            if (state >= 0) {
                button.SetState(state);
            } else {
                button.ShowStyle(orange);
            }
            plain.setStyleSheet(button.styleSheet());
            QCOMPARE(button.sizeHint(), plain.sizeHint());
            QCOMPARE(button.minimumSizeHint(), plain.minimumSizeHint());
        }
    }
}

void TestPlayerButtonEx::clicks_data() {
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    const int l = int(Qt::LeftButton), r = int(Qt::RightButton), m = int(Qt::MiddleButton);
    QTest::newRow("left inside") << l << QPoint(15, 12) << 1 << 0;
    QTest::newRow("right inside") << r << QPoint(15, 12) << 0 << 1;
    QTest::newRow("middle inside") << m << QPoint(15, 12) << 0 << 0;
    QTest::newRow("left on bottom-right edge") << l << QPoint(29, 24) << 1 << 0;
    QTest::newRow("right on top-left edge") << r << QPoint(0, 0) << 0 << 1;
    QTest::newRow("left just outside") << l << QPoint(30, 12) << 0 << 0;
    QTest::newRow("right released outside") << r << QPoint(15, 40) << 0 << 0;
    QTest::newRow("right released left of it") << r << QPoint(-1, 12) << 0 << 0;
}

void TestPlayerButtonEx::clicks() {
    QFETCH(int, mouseButton);
    QFETCH(QPoint, release);
    QFETCH(int, left);
    QFETCH(int, right);

    PlayerButtonEx button(nullptr);
    button.setText(QStringLiteral("7"));
    button.setFixedSize(30, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy leftSpy(&button, &PlayerButtonEx::OnLeftClicked);
    QSignalSpy rightSpy(&button, &PlayerButtonEx::OnRightClicked);
    QSignalSpy clickedSpy(&button, &QPushButton::clicked);

    const auto b = Qt::MouseButton(mouseButton);
    QTest::mousePress(&button, b, {}, QPoint(15, 12));
    QTest::mouseRelease(&button, b, {}, release);

    QCOMPARE(leftSpy.count(), left);
    QCOMPARE(rightSpy.count(), right);
    // The push button's own click never fires.
    QCOMPARE(clickedSpy.count(), 0);
    QVERIFY(!button.isDown());
}

void TestPlayerButtonEx::pressShowsDownForAnyButton() {
    PlayerButtonEx button(nullptr);
    button.resize(30, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(&button, b, {}, QPoint(10, 10));
        QVERIFY(button.isDown());
        QTest::mouseRelease(&button, b, {}, QPoint(10, 10));
        QVERIFY(!button.isDown());
    }
}

QUORRAL_TEST_CLASS(TestPlayerButtonEx)
#include "tst_playerbuttonex.moc"
