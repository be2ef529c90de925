/*
 * Drives a PlayersButtonWidget against a five-player list loaded from the test database, and
 * checks its button order, colours and signals. Qt Test runs init before each test function and
 * data row, so a test finds teamId and list freshly filled and builds its own row from them. Tests
 * push state in with UpdateOnCourtPlayers and SetSelectedPlayer, then read it back through
 * Buttons(). Expected lists follow the button order x, 4, 7, 12, 23, so index 2 means number 7
 * throughout.
 */
#include "core/playerinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "core/teaminfo.h"
#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"
#include "quorraltest.h"

#include <QLayout>
#include <QSignalSpy>

// The row of number buttons: order, colours of on-court and pending players,
// and what left, right and middle clicks report.
class TestPlayersButtonWidget : public QObject {
    Q_OBJECT

private slots:
    void init();
    void buttonsInNumberOrder();
    void clicks_data();
    void clicks();
    void onCourtAndSelectedColours();
    void selectionWithoutMatchShowsStateColours_data();
    void selectionWithoutMatchShowsStateColours();
    void emptyOnCourtListClearsEveryColour();
    void colourOnScreen();

private:
    QList<PlayerStatsInfo> OnCourt(const QStringList& numbers) const;
    int PlayerIdOf(const QString& number) const;

    // Owned here through a raw pointer: init deletes the previous list before it builds the next,
    // and the first delete meets null, which does nothing.
    PlayerStatsInfoList* list = nullptr;
    int teamId = -1;
};

namespace {
// Compared as text with the buttons' style sheets, so spacing and the absent semicolon matter as
// much as the colour.
const QString kNormal = QStringLiteral("background-color: rgb(239,239,239)");
const QString kGreen = QStringLiteral("background-color: rgb(0,200,0)");
const QString kOrange = QStringLiteral("background-color: rgb(255,128,0)");

QStringList Texts(const PlayersButtonWidget& row) {
    QStringList texts;
    for (PlayerButtonEx* button : row.Buttons())
        texts.append(button->text());
    return texts;
}

// Compares the sheet strings, not painted pixels; colourOnScreen covers the painting.
QStringList Sheets(const PlayersButtonWidget& row) {
    QStringList sheets;
    for (PlayerButtonEx* button : row.Buttons())
        sheets.append(button->styleSheet());
    return sheets;
}
} // namespace

void TestPlayersButtonWidget::init() {
    delete list;
    QVERIFY(TestEnv::OpenEmptyDatabase());
    QVERIFY(TeamInfo::CreateTable());
    QVERIFY(PlayerInfo::CreateTable());
    QVERIFY(PlayerStatsInfo::CreateTable());
    // The team goes in first because the players below need the id it has after Insert.
    TeamInfo team;
    team.SetTeamName(QStringLiteral("Harbour"));
    QVERIFY(team.Insert());
    teamId = team.GetTeamId();
    // Stored out of number order, so the row must sort them.
    for (const char* number : {"12", "4", "7", "x", "23"}) {
        PlayerInfo player;
        player.SetTeamId(teamId);
        player.SetPlayerNumber(QString::fromLatin1(number));
        player.SetPlayerName(QStringLiteral("Player ") + QString::fromLatin1(number));
        QVERIFY(player.Insert());
    }
    list = new PlayerStatsInfoList;
    QVERIFY(list->Load(1, teamId));
    QCOMPARE(list->Count(), 5);
}

// Gives -1 for a number not in the list, the same value the "none" row selects with, so a mistyped
// number acts as no selection.
int TestPlayersButtonWidget::PlayerIdOf(const QString& number) const {
    PlayerStatsInfo player;
    return list->FindByNumber(number, &player) ? player.GetPlayerId() : -1;
}

// Numbers that are not found are left out silently; the result keeps the order asked for, which
// need not be button order.
QList<PlayerStatsInfo> TestPlayersButtonWidget::OnCourt(const QStringList& numbers) const {
    QList<PlayerStatsInfo> onCourt;
    for (const QString& number : numbers) {
        PlayerStatsInfo player;
        if (list->FindByNumber(number, &player))
            onCourt.append(player);
    }
    return onCourt;
}

void TestPlayersButtonWidget::buttonsInNumberOrder() {
    PlayersButtonWidget row(nullptr, teamId, list);
    // Numbers sort by value and "x" comes first; sorting as text would give 12, 23, 4, 7, x. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(Texts(row), (QStringList{"x", "4", "7", "12", "23"}));
    // Ids are checked besides the texts, so a label sorted apart from its player is noticed.
    QCOMPARE(row.Buttons().at(1)->playerId, PlayerIdOf("4"));
    QCOMPARE(row.Buttons().at(4)->playerId, PlayerIdOf("23"));
    for (PlayerButtonEx* button : row.Buttons()) {
        QCOMPARE(button->size(), QSize(30, 25));
        QCOMPARE(button->parent(), &row);
    }
    QCOMPARE(Sheets(row), QStringList(5, kNormal));
    QCOMPARE(row.size(), QSize(100, 40));

    row.resize(400, 40);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // The buttons gather at the left end, left to right in number order.
    QCOMPARE(row.Buttons().first()->x(), row.layout()->contentsMargins().left());
    for (int i = 1; i < row.Buttons().size(); ++i)
        QVERIFY(row.Buttons().at(i)->x() > row.Buttons().at(i - 1)->x());
    // Five buttons of 30 take 150 of the 400 pixels plus spacing; spread over the whole width, the
    // last would end beyond 300.
    QVERIFY(row.Buttons().last()->geometry().right() < 300);
}

void TestPlayersButtonWidget::clicks_data() {
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("substitution");
    QTest::newRow("left") << int(Qt::LeftButton) << true << 1 << 0;
    QTest::newRow("right") << int(Qt::RightButton) << true << 0 << 1;
    QTest::newRow("middle") << int(Qt::MiddleButton) << true << 0 << 0;
    QTest::newRow("left released outside") << int(Qt::LeftButton) << false << 0 << 0;
    QTest::newRow("right released outside") << int(Qt::RightButton) << false << 0 << 0;
}

void TestPlayersButtonWidget::clicks() {
    QFETCH(int, mouseButton);
    QFETCH(bool, releaseInside);
    QFETCH(int, selected);
    QFETCH(int, substitution);

    PlayersButtonWidget row(nullptr, teamId, list);
    row.resize(400, 40);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy selectedSpy(&row, &PlayersButtonWidget::OnPlayerSelected);
    QSignalSpy substitutionSpy(&row, &PlayersButtonWidget::OnPlayerSubstitution);

    PlayerButtonEx* button = row.Buttons().at(2); // number 7
    const auto b = Qt::MouseButton(mouseButton);
    QTest::mousePress(button, b, {}, QPoint(15, 12));
    // The button is 25 high, so y = 30 lies below it and the release must cancel the click.
    QTest::mouseRelease(button, b, {}, releaseInside ? QPoint(15, 12) : QPoint(15, 30));

    QCOMPARE(selectedSpy.count(), selected);
    QCOMPARE(substitutionSpy.count(), substitution);
    // When neither signal is expected this picks the substitution spy, which is empty by then, and
    // the argument check is skipped.
    const QSignalSpy& fired = selected ? selectedSpy : substitutionSpy;
    if (!fired.isEmpty()) {
        QCOMPARE(fired.at(0).at(0).toInt(), teamId);
        QCOMPARE(fired.at(0).at(1).toInt(), PlayerIdOf("7"));
    }
}

void TestPlayersButtonWidget::onCourtAndSelectedColours() {
    PlayersButtonWidget row(nullptr, teamId, list);
    row.UpdateOnCourtPlayers(OnCourt({"12", "4"}));
    QCOMPARE(Sheets(row), (QStringList{kNormal, kGreen, kNormal, kGreen, kNormal}));

    // A bench player waiting to come in, then an on-court player waiting to go out.
    row.SetSelectedPlayer(PlayerIdOf("7"));
    QCOMPARE(Sheets(row), (QStringList{kNormal, kGreen, kOrange, kGreen, kNormal}));
    // Number 12 turns orange over its green, while 7 falls back to normal because it is still on
    // the bench.
    row.SetSelectedPlayer(PlayerIdOf("12"));
    QCOMPARE(Sheets(row), (QStringList{kNormal, kGreen, kNormal, kOrange, kNormal}));

    // The next lineup update ends the orange look.
    row.UpdateOnCourtPlayers(OnCourt({"12", "7"}));
    // Number 4 left the court and loses its green, 7 came in, and 12 goes from orange back to
    // green.
    QCOMPARE(Sheets(row), (QStringList{kNormal, kNormal, kGreen, kGreen, kNormal}));
}

void TestPlayersButtonWidget::selectionWithoutMatchShowsStateColours_data() {
    QTest::addColumn<int>("playerId");
    QTest::newRow("none") << -1;
    QTest::newRow("unknown id") << 9999;
}

void TestPlayersButtonWidget::selectionWithoutMatchShowsStateColours() {
    QFETCH(int, playerId);
    PlayersButtonWidget row(nullptr, teamId, list);
    row.UpdateOnCourtPlayers(OnCourt({"x"}));
    // Number 23 is made orange first, so that the next call has a selection to undo; the green of
    // "x" must survive both.
    row.SetSelectedPlayer(PlayerIdOf("23"));
    row.SetSelectedPlayer(playerId);
    QCOMPARE(Sheets(row), (QStringList{kGreen, kNormal, kNormal, kNormal, kNormal}));
}

void TestPlayersButtonWidget::emptyOnCourtListClearsEveryColour() {
    PlayersButtonWidget row(nullptr, teamId, list);
    row.UpdateOnCourtPlayers(OnCourt({"4", "7", "12"}));
    row.SetSelectedPlayer(PlayerIdOf("23"));
    row.UpdateOnCourtPlayers({});
    QCOMPARE(Sheets(row), QStringList(5, kNormal));
    // The state is checked apart from the sheet, since a button can show a colour that is not that
    // of its state.
    for (PlayerButtonEx* button : row.Buttons())
        QCOMPARE(button->GetState(), 1);
}

void TestPlayersButtonWidget::colourOnScreen() {
    PlayersButtonWidget row(nullptr, teamId, list);
    row.resize(400, 40);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.UpdateOnCourtPlayers(OnCourt({"4"}));
    row.SetSelectedPlayer(PlayerIdOf("7"));
    const QImage image = row.grab().toImage();
    // Samples 4 pixels in from the left and about halfway down the 25 pixel height, beside the
    // centred label rather than on it.
    auto probe = [&](int index) {
        return image.pixelColor(row.Buttons().at(index)->geometry().topLeft() + QPoint(4, 12));
    };
    const QColor normal = probe(0), green = probe(1), orange = probe(2);
    QVERIFY2(qAbs(normal.red() - normal.green()) < 3 && qAbs(normal.green() - normal.blue()) < 3,
             qPrintable(normal.name()));
    // The style shades the sheet's colour when it paints, so ranges are tested instead of exact
    // values.
    QVERIFY2(green.green() > 200 && green.red() < 100, qPrintable(green.name()));
    QVERIFY2(orange.red() > 230 && orange.green() > 110 && orange.green() < 180 &&
                 orange.blue() < 100,
             qPrintable(orange.name()));
}

QUORRAL_TEST_CLASS(TestPlayersButtonWidget)
#include "tst_playersbuttonwidget.moc"
