/*
 * Exercises FreeThrowWidget through simulated clicks and checks what it emits, shows and disables.
 * Before every test, init() builds a fresh database with one team and two players, and the tests
 * use the ids it stores. A typical test hands the panel a shooter with SetPlayer(), shows it,
 * attaches a signal spy, clicks, and compares the flattened signals from Events() with expected
 * triples of team id, player id and result. Buttons() fixes one order for the nine row buttons, on
 * which the index arithmetic in several tests depends.
 */
#include "core/playerinfo.h"
#include "core/teaminfo.h"
#include "live/freethrowwidget.h"
#include "quorraltest.h"

#include <QSignalSpy>

// The free-throw panel: each row reports once, the shooter's name is shown
// as plain text, and a missing record is reported but leaves the panel usable.
class TestFreeThrowWidget : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot before every test function and again before each data row, so no test
    // sees records or message boxes left by another.
    void init();
    void form();
    void eachRowReportsOnce_data();
    void eachRowReportsOnce();
    void threeRowsThenNextShooter();
    void teamAsShooter();
    void noShooterKeepsLabel();
    void missingRecords_data();
    void missingRecords();
    void doneOnlyHides();
    void nameIsPlainText();

private:
    // Lists the buttons row by row, each row as made, missed, violation. An index is therefore row
    // * 3 + kind: 5 is row 1, kind 2, the second row's violation button. Changing the order breaks
    // form() and the data rows of eachRowReportsOnce().
    QList<QPushButton*> Buttons(FreeThrowWidget& panel) const;
    // Turns each recorded signal into three plain integers, so that expected values can be written
    // as simple number lists.
    static QList<QList<QVariant>> Events(const QSignalSpy& spy);

    // The ids are filled in by init(). The tests also pass -1 to SetPlayer() on purpose, to mean
    // that there is no player or no team.
    int teamId = -1;
    int playerId = -1;
    int otherPlayerId = -1;
};

void TestFreeThrowWidget::init() {
    // Several tests assert an exact number of message boxes, so the record has to start empty.
    Boxes::Reset();
    QVERIFY(TestEnv::OpenEmptyDatabase());
    QVERIFY(TeamInfo::CreateTable());
    QVERIFY(PlayerInfo::CreateTable());
    TeamInfo team;
    team.SetTeamName(QStringLiteral("Harbour Sharks"));
    // The team goes in first because both players carry its id, and that id is read back only
    // after the insert.
    QVERIFY(team.Insert());
    teamId = team.GetTeamId();
    PlayerInfo player;
    player.SetTeamId(teamId);
    player.SetPlayerNumber(QStringLiteral("9"));
    player.SetPlayerName(QStringLiteral("Wang Lei"));
    QVERIFY(player.Insert());
    playerId = player.GetPlayerId();
    PlayerInfo other;
    other.SetTeamId(teamId);
    other.SetPlayerNumber(QStringLiteral("11"));
    other.SetPlayerName(QStringLiteral("Chen Bo"));
    QVERIFY(other.Insert());
    otherPlayerId = other.GetPlayerId();
}

QList<QPushButton*> TestFreeThrowWidget::Buttons(FreeThrowWidget& panel) const {
    return {panel.btn_1st_made, panel.btn_1st_missed, panel.btn_1st_violation,
            panel.btn_2st_made, panel.btn_2st_missed, panel.btn_2st_violation,
            panel.btn_3st_made, panel.btn_3st_missed, panel.btn_3st_violation};
}

QList<QList<QVariant>> TestFreeThrowWidget::Events(const QSignalSpy& spy) {
    QList<QList<QVariant>> events;
    for (const QList<QVariant>& args : spy)
        events.append({args.at(0).toInt(), args.at(1).toInt(),
                       int(args.at(2).value<EventInfo::EventResult>())});
    return events;
}

void TestFreeThrowWidget::form() {
    FreeThrowWidget panel(nullptr);
    QCOMPARE(panel.objectName(), QStringLiteral("FreeThrowWidget"));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Free Throw..."));
    QVERIFY(panel.inherits("Ui_FreeThrowWidget"));
    QCOMPARE(panel.size(), QSize(266, 224));
    QCOMPARE(panel.lblFreeThrow->text(), QStringLiteral("Free Throw:"));
    QCOMPARE(panel.lblFreeThrow->font().pointSize(), 13);
    QVERIFY(panel.lblFreeThrow->font().bold());
    QCOMPARE(panel.lblFreeThrow->alignment(), Qt::AlignCenter);
    QCOMPARE(panel.lblPlayerName->text(), QStringLiteral("Player Name"));
    QCOMPARE(panel.lblPlayerName->alignment(), Qt::AlignCenter);
    QCOMPARE(panel.lbl1st->text(), QStringLiteral("1st "));
    QCOMPARE(panel.lbl2nd->text(), QStringLiteral("2nd "));
    QCOMPARE(panel.lbl3rd->text(), QStringLiteral("3rd "));
    QCOMPARE(panel.lbl1st->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    const QStringList texts{"Made", "Missed", "Violation"};
    const QList<QPushButton*> buttons = Buttons(panel);
    for (int i = 0; i < buttons.size(); ++i) {
        // The remainder picks the kind: indexes 0, 3 and 6 must all read "Made".
        QCOMPARE(buttons.at(i)->text(), texts.at(i % 3));
        QVERIFY(buttons.at(i)->isEnabled());
    }
    QCOMPARE(panel.btnDone->text(), QStringLiteral("Done"));
    QCOMPARE(panel.btnDone->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(panel.autoFillBackground());
    // Side 0 is the state before any SetPlayer() call; the other tests pass 1 or 2.
    QCOMPARE(panel.GetSide(), 0);
    QVERIFY(panel.isHidden());
}

void TestFreeThrowWidget::eachRowReportsOnce_data() {
    QTest::addColumn<int>("button"); // index into Buttons(): row * 3 + kind
    QTest::addColumn<int>("result");
    QTest::newRow("row 1 made") << 0 << int(EventInfo::FreeThrowMade);
    QTest::newRow("row 1 missed") << 1 << int(EventInfo::FreeThrowMiss);
    QTest::newRow("row 2 violation") << 5 << int(EventInfo::FreeThrowViolation);
    QTest::newRow("row 3 made") << 6 << int(EventInfo::FreeThrowMade);
    QTest::newRow("row 3 missed") << 7 << int(EventInfo::FreeThrowMiss);
}

void TestFreeThrowWidget::eachRowReportsOnce() {
    QFETCH(int, button);
    QFETCH(int, result);
    FreeThrowWidget panel(nullptr);
    panel.SetPlayer(playerId, teamId, 2);
    panel.show();
    // The clicks below are sent to a window that is really on screen, so the test waits until it
    // is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy spy(&panel, &FreeThrowWidget::OnAppendFreeThrowEvent);

    const QList<QPushButton*> buttons = Buttons(panel);
    QTest::mouseClick(buttons.at(button), Qt::LeftButton);
    // A second click on the used row reports nothing more.
    QTest::mouseClick(buttons.at(button), Qt::LeftButton);
    // Clicks a different button of the same row. For button 5 this is 5 / 3 * 3 + 6 % 3 = 3, the
    // second row's made button; the wrap-around keeps the index inside the row.
    QTest::mouseClick(buttons.at(button / 3 * 3 + (button + 1) % 3), Qt::LeftButton);

    // Three clicks, yet exactly one event: the list comparison also fails on extra entries.
    QCOMPARE(Events(spy), (QList<QList<QVariant>>{{teamId, playerId, result}}));
    // Only the used row may be disabled. For button 5, indexes 3 to 5 are off while 0 to 2 and 6
    // to 8 stay on.
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons.at(i)->isEnabled(), i / 3 != button / 3);
}

void TestFreeThrowWidget::threeRowsThenNextShooter() {
    FreeThrowWidget panel(nullptr);
    panel.SetPlayer(playerId, teamId, 1);
    QCOMPARE(panel.lblPlayerName->text(), QStringLiteral("Wang Lei"));
    QCOMPARE(panel.GetSide(), 1);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy spy(&panel, &FreeThrowWidget::OnAppendFreeThrowEvent);

    QTest::mouseClick(panel.btn_1st_made, Qt::LeftButton);
    QTest::mouseClick(panel.btn_2st_missed, Qt::LeftButton);
    QTest::mouseClick(panel.btn_3st_violation, Qt::LeftButton);
    // The results are literal numbers here (20 made, 18 missed, 19 violation), so renumbering the
    // enumerators fails this test even though eachRowReportsOnce() would still pass.
    QCOMPARE(Events(spy),
             (QList<QList<QVariant>>{
                 {teamId, playerId, 20}, {teamId, playerId, 18}, {teamId, playerId, 19}}));
    for (QPushButton* button : Buttons(panel))
        QVERIFY(!button->isEnabled());

    // The same panel is reused without being hidden: a new SetPlayer() call has to replace name
    // and side and enable all three rows again.
    panel.SetPlayer(otherPlayerId, teamId, 2);
    QCOMPARE(panel.lblPlayerName->text(), QStringLiteral("Chen Bo"));
    QCOMPARE(panel.GetSide(), 2);
    for (QPushButton* button : Buttons(panel))
        QVERIFY(button->isEnabled());
    // Drops the first shooter's three events so that the next comparison sees only the second
    // shooter's.
    spy.clear();
    QTest::mouseClick(panel.btn_2st_made, Qt::LeftButton);
    QCOMPARE(Events(spy), (QList<QList<QVariant>>{{teamId, otherPlayerId, 20}}));
    QCOMPARE(Boxes::Count(), 0);
}

void TestFreeThrowWidget::teamAsShooter() {
    FreeThrowWidget panel(nullptr);
    // With no player but a valid team, the label falls back to the team's name, and the event
    // keeps -1 as its player id.
    panel.SetPlayer(-1, teamId, 1);
    QCOMPARE(panel.lblPlayerName->text(), QStringLiteral("Harbour Sharks"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy spy(&panel, &FreeThrowWidget::OnAppendFreeThrowEvent);
    QTest::mouseClick(panel.btn_1st_missed, Qt::LeftButton);
    QCOMPARE(Events(spy), (QList<QList<QVariant>>{{teamId, -1, 18}}));
}

void TestFreeThrowWidget::noShooterKeepsLabel() {
    FreeThrowWidget panel(nullptr);
    panel.SetPlayer(playerId, teamId, 1);
    // The first call puts a name in the label; this one, with neither id given, must leave that
    // name alone. The ids are still replaced, as the event of -1 and -1 below shows.
    panel.SetPlayer(-1, -1, 2);
    QCOMPARE(panel.lblPlayerName->text(), QStringLiteral("Wang Lei"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy spy(&panel, &FreeThrowWidget::OnAppendFreeThrowEvent);
    QTest::mouseClick(panel.btn_3st_made, Qt::LeftButton);
    QCOMPARE(Events(spy), (QList<QList<QVariant>>{{-1, -1, 20}}));
    QCOMPARE(Boxes::Count(), 0);
}

void TestFreeThrowWidget::missingRecords_data() {
    QTest::addColumn<bool>("player");
    QTest::addColumn<QString>("message");
    QTest::newRow("player") << true << "Error when load player info.";
    QTest::newRow("team") << false << "Error when load team info.";
}

void TestFreeThrowWidget::missingRecords() {
    QFETCH(bool, player);
    QFETCH(QString, message);
    FreeThrowWidget panel(nullptr);
    // Each data row makes just one lookup fail. The player row pairs an unknown player with the
    // real team; the team row passes -1 as player, so that the unknown team is what gets looked
    // up.
    const int missingPlayer = player ? 4711 : -1;
    const int team = player ? teamId : 4712;
    panel.SetPlayer(missingPlayer, team, 2);

    QCOMPARE(Boxes::Count(), 1);
    QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Critical);
    QCOMPARE(Boxes::LastText(), message);
    // A failed lookup clears the label, unlike the case without any shooter, where the old text
    // stays.
    QCOMPARE(panel.lblPlayerName->text(), QString());
    // Still usable, with the ids it was given.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy spy(&panel, &FreeThrowWidget::OnAppendFreeThrowEvent);
    QTest::mouseClick(panel.btn_1st_violation, Qt::LeftButton);
    QCOMPARE(Events(spy), (QList<QList<QVariant>>{{team, missingPlayer, 19}}));
}

void TestFreeThrowWidget::doneOnlyHides() {
    FreeThrowWidget panel(nullptr);
    panel.SetPlayer(playerId, teamId, 1);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy spy(&panel, &FreeThrowWidget::OnAppendFreeThrowEvent);
    QTest::mouseClick(panel.btn_1st_made, Qt::LeftButton);
    QTest::mouseClick(panel.btnDone, Qt::LeftButton);
    QVERIFY(panel.isHidden());
    // The single event comes from the made button; Done adds none.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(panel.GetSide(), 1);

    // Showing the panel again is not a reset: the used row stays disabled and the name stays until
    // SetPlayer() is called.
    panel.show();
    QVERIFY(!panel.btn_1st_made->isEnabled());
    QVERIFY(!panel.btn_1st_missed->isEnabled());
    QVERIFY(panel.btn_2st_made->isEnabled());
    QVERIFY(panel.btn_3st_violation->isEnabled());
    QCOMPARE(panel.lblPlayerName->text(), QStringLiteral("Wang Lei"));
}

void TestFreeThrowWidget::nameIsPlainText() {
    PlayerInfo player;
    player.SetTeamId(teamId);
    player.SetPlayerName(QStringLiteral("<b>Big</b> <img src=x>"));
    QVERIFY(player.Insert());
    FreeThrowWidget panel(nullptr);
    // Checked before SetPlayer(), so the format has to be in place from construction.
    QCOMPARE(panel.lblPlayerName->textFormat(), Qt::PlainText);
    panel.SetPlayer(player.GetPlayerId(), teamId, 1);
    // QLabel::text() returns the string as it was set, whether or not it is rendered as markup.
    // This comparison alone would not notice rich text, hence the width check that follows.
    QCOMPARE(panel.lblPlayerName->text(), QStringLiteral("<b>Big</b> <img src=x>"));
    // Shown literally: the label needs room for every character of the markup.
    QVERIFY(panel.lblPlayerName->sizeHint().width() >
            panel.lblPlayerName->fontMetrics().horizontalAdvance(QStringLiteral("Big x")));
}

QUORRAL_TEST_CLASS(TestFreeThrowWidget)
#include "tst_freethrowwidget.moc"
