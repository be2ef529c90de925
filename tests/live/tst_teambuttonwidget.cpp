/*
 * Checks the team button and its player buttons against a list that each test owns and hands to
 * the widget by pointer. The player buttons stay blank until UpdatePlayers() reads that list, puts
 * the players in number order, fills the buttons from the top and empties the rest. The team name
 * goes in separately through SetTeamName(). Tests that compare positions or send clicks show the
 * widget first, so that the layout has placed the buttons.
 */
#include "core/playerstatsinfo.h"
#include "live/playerbutton.h"
#include "live/teambuttonwidget.h"
#include "quorraltest.h"

#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>

// The team button with its column of on-court players.
class TestTeamButtonWidget : public QObject {
    Q_OBJECT

private slots:
    void playersInNumberOrder();
    void fewerPlayersClearsButtons();
    void noPlayerColumn();
    void teamName_data();
    void teamName();
    void namesShownAsTheyStand();
    void mirrorMovesTeamButton();
    void clicks();
};

namespace {
PlayerStatsInfo Player(int id, const QString& number, const QString& name) {
    PlayerStatsInfo player;
    player.SetPlayerId(id);
    player.SetPlayerNumber(number);
    player.SetPlayerName(name);
    player.SetIsOnCourt(true);
    return player;
}
} // namespace

void TestTeamButtonWidget::playersInNumberOrder() {
    // Compared as text, "12" would come before "4"; the expected order 4, 7, 12 needs the numbers
    // compared by value.
    QList<PlayerStatsInfo> onCourt{Player(31, "12", "Zhang"), Player(32, "4", "Wang"),
                                   Player(33, "7", "Li")};
    // The second argument comes back as the first value of OnPlayerSelected, and the third is the
    // number of player buttons, which exist from the start. A button without a player has the id
    // -1.
    TeamButtonWidget widget(nullptr, 5, 5, &onCourt);
    QCOMPARE(widget.PlayerButtons().size(), 5);
    for (PlayerButton* button : widget.PlayerButtons()) {
        QVERIFY(!button->isEnabled());
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->playerId, -1);
    }
    widget.UpdatePlayers();

    const QStringList texts{"4 Wang", "7 Li", "12 Zhang", "", ""};
    const QList<int> ids{32, 33, 31, -1, -1};
    for (int i = 0; i < 5; ++i) {
        PlayerButton* button = widget.PlayerButtons().at(i);
        QCOMPARE(button->text(), texts.at(i));
        QCOMPARE(button->playerId, ids.at(i));
        QCOMPARE(button->isEnabled(), i < 3);
    }
    // The widget reads the list itself at each update.
    onCourt.append(Player(34, "1", "Zhou"));
    // Number 1 goes to the top, so the four players fill buttons 0 to 3 and 12 Zhang moves from
    // index 2 to index 3.
    widget.UpdatePlayers();
    QCOMPARE(widget.PlayerButtons().at(0)->text(), QStringLiteral("1 Zhou"));
    QCOMPARE(widget.PlayerButtons().at(3)->text(), QStringLiteral("12 Zhang"));
}

void TestTeamButtonWidget::fewerPlayersClearsButtons() {
    QList<PlayerStatsInfo> onCourt;
    for (int i = 0; i < 7; ++i)
        onCourt.append(Player(40 + i, QString::number(10 + i), QStringLiteral("P%1").arg(i)));
    // Seven players with the numbers 10 to 16 meet five buttons: 10 to 14 are shown, P5 and P6 are
    // left out.
    TeamButtonWidget widget(nullptr, 2, 5, &onCourt);
    widget.UpdatePlayers();
    // Entries beyond the rule's players on court get no button.
    QCOMPARE(widget.PlayerButtons().last()->text(), QStringLiteral("14 P4"));

    // Assigning to the same list object keeps the widget's pointer valid. Buttons 1 to 4 were
    // filled a moment ago, so their text, id and enabled state must all be reset.
    onCourt = {Player(50, "9", "Solo")};
    widget.UpdatePlayers();
    QCOMPARE(widget.PlayerButtons().at(0)->text(), QStringLiteral("9 Solo"));
    for (int i = 1; i < 5; ++i) {
        QVERIFY(widget.PlayerButtons().at(i)->text().isEmpty());
        QCOMPARE(widget.PlayerButtons().at(i)->playerId, -1);
        QVERIFY(!widget.PlayerButtons().at(i)->isEnabled());
    }
}

void TestTeamButtonWidget::noPlayerColumn() {
    QList<PlayerStatsInfo> onCourt{Player(1, "5", "A")};
    // With no player buttons, an update with a player in the list must pass without reaching for a
    // button.
    TeamButtonWidget widget(nullptr, 3, 0, &onCourt);
    widget.UpdatePlayers();
    QVERIFY(widget.PlayerButtons().isEmpty());
    QVERIFY(widget.findChildren<PlayerButton*>().isEmpty());
}

void TestTeamButtonWidget::teamName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // A line break follows each character, the last one too, so three letters make a text of six
    // characters.
    QTest::newRow("three letters") << "ABC"
                                   << "A\nB\nC\n";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("chinese") << QString::fromUtf8("广东队") << QString::fromUtf8("广\n东\n队\n");
    QTest::newRow("blank inside") << "A B"
                                  << "A\n \nB\n";
    // A character outside the Basic Multilingual Plane stays whole.
    QTest::newRow("surrogate pair") << QString::fromUtf8("𠮷野") << QString::fromUtf8("𠮷\n野\n");
    QTest::newRow("emoji at end") << QString::fromUtf8("Z🏀") << QString::fromUtf8("Z\n🏀\n");
}

void TestTeamButtonWidget::teamName() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QList<PlayerStatsInfo> onCourt;
    TeamButtonWidget widget(nullptr, 1, 5, &onCourt);
    widget.SetTeamName(name);
    QCOMPARE(widget.TeamButton()->text(), text);
    if (name == QLatin1String("ABC"))
        QCOMPARE(widget.TeamButton()->text().size(), 6);
}

void TestTeamButtonWidget::namesShownAsTheyStand() {
    // Names come from imports and the score system: a '&' must not become a
    // keyboard shortcut, markup must stay text.
    QList<PlayerStatsInfo> onCourt{Player(7, "3", "Tom & Jerry"), Player(8, "5", "<b>Li</b>")};
    TeamButtonWidget widget(nullptr, 1, 5, &onCourt);
    widget.SetTeamName(QStringLiteral("R&B"));
    widget.UpdatePlayers();
    // The '&' is doubled within its own line, not split over two; Qt paints "&&" as a single '&'
    // and makes no shortcut of it.
    QCOMPARE(widget.TeamButton()->text(), QStringLiteral("R\n&&\nB\n"));
    QVERIFY(widget.TeamButton()->shortcut().isEmpty());
    QCOMPARE(widget.PlayerButtons().at(0)->text(), QStringLiteral("3 Tom && Jerry"));
    QVERIFY(widget.PlayerButtons().at(0)->shortcut().isEmpty());
    // A push button paints its text as plain text, so markup needs no escaping and stands
    // unchanged.
    QCOMPARE(widget.PlayerButtons().at(1)->text(), QStringLiteral("5 <b>Li</b>"));
}

void TestTeamButtonWidget::mirrorMovesTeamButton() {
    // Qt reports misuse of a layout, such as adding a layout that already has a parent, with just
    // a warning. This turns such a message into a failure of the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("layout|Layout")));
    QList<PlayerStatsInfo> onCourt{Player(1, "5", "Wei")};
    TeamButtonWidget widget(nullptr, 1, 5, &onCourt);
    widget.SetTeamName(QStringLiteral("Harbour"));
    widget.UpdatePlayers();
    widget.resize(180, 300);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QPushButton* team = widget.TeamButton();
    PlayerButton* first = widget.PlayerButtons().first();
    QCOMPARE(team->width(), 30);
    QCOMPARE(team->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(team->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QVERIFY(team->x() < first->x());

    // True twice in a row shows that a repeated call changes nothing, and the later turns go there
    // and back. The layout must hold two items after each call: the parts change places and are
    // not added again.
    for (bool mirrored : {true, true, false, true}) {
        widget.SetMirrored(mirrored);
        // A changed layout is otherwise carried out by a posted event; activate() places the
        // buttons now, so x() is up to date on the next line.
        widget.QWidget::layout()->activate();
        QCOMPARE(team->x() > first->x(), mirrored);
        QCOMPARE(widget.QWidget::layout()->count(), 2);
        QCOMPARE(team->width(), 30);
        // The player column takes the rest of the width.
        QVERIFY(first->width() > 100);
    }
}

void TestTeamButtonWidget::clicks() {
    QList<PlayerStatsInfo> onCourt{Player(21, "8", "Ma"), Player(22, "9", "Niu")};
    TeamButtonWidget widget(nullptr, 6, 5, &onCourt);
    widget.UpdatePlayers();
    widget.resize(180, 300);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy spy(&widget, &TeamButtonWidget::OnPlayerSelected);

    QTest::mouseClick(widget.TeamButton(), Qt::LeftButton);
    QTest::mouseClick(widget.PlayerButtons().at(1), Qt::LeftButton);
    // Plain push buttons: other mouse buttons and empty, disabled buttons do nothing.
    QTest::mouseClick(widget.PlayerButtons().at(0), Qt::RightButton);
    QTest::mouseClick(widget.PlayerButtons().at(0), Qt::MiddleButton);
    QTest::mouseClick(widget.TeamButton(), Qt::RightButton);
    QTest::mouseClick(widget.PlayerButtons().at(4), Qt::LeftButton);

    // Two of the six clicks count. The team button sends -1 in place of a player id, and button 1
    // sends 22, the player whose number 9 follows 8.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), (QList<QVariant>{6, -1}));
    QCOMPARE(spy.at(1), (QList<QVariant>{6, 22}));
}

QUORRAL_TEST_CLASS(TestTeamButtonWidget)
#include "tst_teambuttonwidget.moc"
