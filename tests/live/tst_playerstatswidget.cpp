/*
 * Checks the list of a team's player figures and the modal editor opened from it, over a
 * PlayerStatsInfoList that TablesFixture builds anew before each test. The list is changed, by a
 * test or by the editor's OK, and the tree row has to follow; results are read from both. The
 * editor blocks its caller in an event loop of its own, so WhenEditorOpens() has to be set up
 * before the action or double click that opens it. The editor's form and its reading of typed text
 * are tested apart, on a dialog that is not shown.
 */
#include "live/playerstatseditdialog.h"
#include "live/playerstatswidget.h"
#include "quorraltest.h"
#include "tablesfixture.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

// Alice, Bea and Dana are rows 0, 1 and 2 of the list, and several tests rely on that order.
class TestPlayerStatsWidget : public QObject {
    Q_OBJECT

    TablesFixture fx;

    // The caller owns the widget, while the list it works on stays with the fixture. A failed
    // exposure only warns, because QVERIFY returns without a value and does not fit a function
    // that returns one.
    std::unique_ptr<PlayerStatsWidget> NewWidget() {
        auto widget = std::make_unique<PlayerStatsWidget>(nullptr, fx.stats1.get());
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget.get())) {
            qWarning("the widget was not exposed");
        }
        return widget;
    }

    static QStringList RowTexts(QTreeWidget* tree, int row) {
        QStringList texts;
        for (int c = 0; c < tree->columnCount(); ++c) {
            texts << tree->topLevelItem(row)->text(c);
        }
        return texts;
    }

    // Runs what the operator does inside the modal editor once it is up.
    // The dialog is closed in any case, so a failing step cannot hang.
    static void WhenEditorOpens(QWidget* owner, std::function<void(PlayerStatsEditDialog*)> steps,
                                bool* seen) {
        // A zero timer fires once an event loop runs, here the one the modal editor starts, so it
        // must be armed before the call that opens the editor. With owner as context the timer is
        // dropped if the widget goes first. The variable behind seen has to live until the timer
        // has fired.
        QTimer::singleShot(0, owner, [owner, steps, seen] {
            auto* dialog = owner->findChild<PlayerStatsEditDialog*>();
            // Without a dialog *seen stays false, which is how a test notices that nothing opened.
            if (!dialog) {
                return;
            }
            *seen = dialog->isModal() || dialog->isVisible();
            steps(dialog);
            // Steps that click OK or Cancel have already hidden the dialog; reject() is for those
            // that left it open.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    }

    // The entry of Alice, changed through the list as the main window does.
    void ChangeAlice(const std::function<void(PlayerStatsInfo&)>& change) {
        // Works on a copy that is stored back whole, so figures that change() leaves alone keep
        // the values just read.
        PlayerStatsInfo entry;
        QVERIFY(fx.stats1->FindByPlayerId(fx.alice, &entry));
        change(entry);
        QVERIFY(fx.stats1->SetPlayerStats(fx.alice, entry));
    }

    // Tree rows follow the order of the list, so the list index serves as a row number.
    int AliceRow() const { return fx.stats1->IndexOfPlayer(fx.alice); }

private slots:
    void init() {
        // QtTest calls init() before each test and each data row, so figures set by one do not
        // reach the next.
        Boxes::Reset();
        QVERIFY(fx.Build());
    }

    void showsTheTeamsPlayers() {
        ChangeAlice([](PlayerStatsInfo& p) {
            p.SetThreePointMade(3);
            p.SetTwoPointMade(2);
            p.SetFreeThrowMade(4);
            p.SetOnePointMade(1);
            p.SetCancelPoint(1);
            p.SetTwoPointMiss(6);
            p.SetAssist(5);
            p.SetDefensiveRebound(2);
            p.SetOffensiveRebound(3);
            p.SetDefensiveFoul(1);
            p.SetOffensiveFoul(1);
            p.SetTechnicalFoul(1);
            p.SetFoulsDrawn(4);
        });
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetStatsTree();

        QStringList headers;
        for (int c = 0; c < tree->columnCount(); ++c) {
            headers << tree->headerItem()->text(c);
        }
        QCOMPARE(headers, QStringList({"#", "Player Name", "Pts", "Ast", "Reb", "Fl"}));
        QVERIFY(!tree->rootIsDecorated());
        // List order, which is the order the players were stored in.
        QCOMPARE(tree->topLevelItemCount(), 3);
        // The points are 3 threes, 2 twos, 4 free throws and 1 one-pointer less 1 cancelled: 9 + 4
        // + 4 + 1 - 1 = 17. Rebounds are 2 + 3 = 5 and fouls 1 + 1 + 1 = 3. The 6 misses and the 4
        // fouls drawn count in none of the columns.
        QCOMPARE(RowTexts(tree, 0), QStringList({"10", "Alice", "17", "5", "5", "3"}));
        QCOMPARE(RowTexts(tree, 1), QStringList({"4", "Bea", "0", "0", "0", "0"}));
        // Tags in a name have to show as literal text.
        QCOMPARE(RowTexts(tree, 2), QStringList({"5", "<b>Dana</b>", "0", "0", "0", "0"}));
        QVERIFY(!(tree->topLevelItem(0)->flags() & Qt::ItemIsEditable));
        // Under this policy the view builds its context menu from its own actions, so the one
        // action makes up the whole menu.
        QCOMPARE(tree->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(tree->actions().size(), 1);
        QCOMPARE(tree->actions().first()->text(), QString("Edit"));

        // Sized to its columns before it is shown.
        auto unshown = std::make_unique<PlayerStatsWidget>(nullptr, fx.stats1.get());
        int width = 0;
        for (int c = 0; c < unshown->GetStatsTree()->columnCount(); ++c) {
            width += unshown->GetStatsTree()->columnWidth(c);
        }
        // Without this floor, columns of no width would pass the size check below as 0 + 25.
        QVERIFY(width > 100);
        QCOMPARE(unshown->size(), QSize(width + 25, 100));
    }

    void followsTheList() {
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetStatsTree();
        PlayerStatsInfo bea;
        QVERIFY(fx.stats1->FindByPlayerId(fx.bea, &bea));
        // Two threes make 6 points, and one offensive rebound is enough for 1 under Reb.
        bea.SetThreePointMade(2);
        bea.SetOffensiveRebound(1);
        QVERIFY(fx.stats1->SetPlayerStats(fx.bea, bea));
        QCOMPARE(RowTexts(tree, 1), QStringList({"4", "Bea", "6", "0", "1", "0"}));
    }

    void noCurrentRowOpensNothing() {
        auto widget = NewWidget();
        // The shown tree may already have a current row, so it is cleared explicitly.
        widget->GetStatsTree()->setCurrentIndex(QModelIndex());
        bool seen = false;
        WhenEditorOpens(
            widget.get(), [](PlayerStatsEditDialog*) {}, &seen);
        widget->GetEditAction()->trigger();
        // When no editor opens, trigger() returns without running an event loop and the timer is
        // still waiting. This lets it fire and find no dialog.
        QCoreApplication::processEvents();
        QVERIFY(!seen);
    }

    void theEditorsForm() {
        PlayerStatsEditDialog dialog(nullptr);
        QCOMPARE(dialog.objectName(), QString("PlayerStatsEditDialog"));
        QCOMPARE(dialog.windowTitle(), QString("Player Stats..."));
        QCOMPARE(dialog.size(), QSize(406, 285));
        QVERIFY(dialog.edtPlayerNumber->isReadOnly());
        QVERIFY(dialog.edtPlayerName->isReadOnly());
        QVERIFY(!dialog.edtSteal->isReadOnly());
        QCOMPARE(dialog.lblTwoPointAttempt->text(), QString("Two Point Attempt:"));
        QCOMPARE(dialog.lblOnCourtTime->text(), QString("On Court Time:"));
        QCOMPARE(dialog.gridLayout->rowCount(), 9);
        QCOMPARE(dialog.buttonBox->standardButtons(),
                 QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        PlayerStatsInfo p;
        p.SetPlayerNumber("<b>5</b>");
        p.SetPlayerName("<i>Dana</i>");
        p.SetTwoPointMiss(2);
        p.SetTwoPointMade(3);
        p.SetFreeThrowMiss(4);
        p.SetOnCourtTime(7545);
        QVERIFY(dialog.SetPlayerStats(p));
        QCOMPARE(dialog.edtPlayerNumber->text(), QString("<b>5</b>"));
        QCOMPARE(dialog.edtPlayerName->text(), QString("<i>Dana</i>"));
        // The attempt boxes hold the stored misses, not misses plus made: 2 missed and 3 made show
        // as 2, not 5.
        QCOMPARE(dialog.edtTwoPointAttempt->text(), QString("2"));
        QCOMPARE(dialog.edtTwoPointMade->text(), QString("3"));
        QCOMPARE(dialog.edtFreeThrowAttempt->text(), QString("4"));
        // The time appears as the plain stored number, without a clock format.
        QCOMPARE(dialog.edtOnCourtTime->text(), QString("7545"));
        QCOMPARE(dialog.edtSteal->text(), QString("0"));
    }

    void theEditorReadsAndClamps_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");

        QTest::newRow("letters give 0") << "edtAssist"
                                        << "abc" << 0;
        QTest::newRow("negative counter gives 0") << "edtSteal"
                                                  << "-3" << 0;
        // Only the counters stop at 0; the time keeps its sign.
        QTest::newRow("negative time stays") << "edtOnCourtTime"
                                             << "-3" << -3;
        QTest::newRow("time taken as read") << "edtOnCourtTime"
                                            << "36000" << 36000;
        QTest::newRow("empty gives 0") << "edtBlock"
                                       << "" << 0;
        QTest::newRow("attempts are the misses") << "edtTwoPointAttempt"
                                                 << "3" << 3;
        QTest::newRow("plain number") << "edtDefensiveRebound"
                                      << "12" << 12;
    }

    void theEditorReadsAndClamps() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, expected);

        PlayerStatsEditDialog dialog(nullptr);
        PlayerStatsInfo p;
        // The figures behind the tested boxes start away from the expected results, such as assist
        // 7 and block 1 where 0 is expected, so a box that is not read makes the test fail.
        p.SetTwoPointMiss(2);
        p.SetTwoPointMade(1);
        p.SetTwoPointBlocked(4);
        p.SetAssist(7);
        p.SetSteal(2);
        p.SetBlock(1);
        p.SetOnCourtTime(100);
        p.SetFoulsDrawn(3);
        QVERIFY(dialog.SetPlayerStats(p));
        auto* edit = dialog.findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setText(typed);

        // GetPlayerStats() fills an entry that already exists. It starts as a copy of p, since
        // figures without a box can only survive from there.
        PlayerStatsInfo out = p;
        QVERIFY(dialog.GetPlayerStats(out));
        // A box named in a new data row needs an entry here too, because value() gives 0 for a key
        // it does not know.
        const QMap<QString, int> read = {
            {"edtAssist", out.GetAssist()},
            {"edtSteal", out.GetSteal()},
            {"edtOnCourtTime", out.GetOnCourtTime()},
            {"edtBlock", out.GetBlock()},
            {"edtTwoPointAttempt", out.GetTwoPointMiss()},
            {"edtDefensiveRebound", out.GetDefensiveRebound()},
        };
        QCOMPARE(read.value(box), expected);
        // Counters without a box stay as they were.
        QCOMPARE(out.GetTwoPointBlocked(), 4);
        QCOMPARE(out.GetFoulsDrawn(), 3);
        QCOMPARE(out.GetTwoPointMade(), 1);
    }

    void okWritesTheChangedFiguresOnly() {
        ChangeAlice([](PlayerStatsInfo& p) {
            p.SetTwoPointMiss(2);
            p.SetTwoPointMade(1);
            p.SetAssist(1);
            p.SetOnCourtTime(3000);
            p.SetIsOnCourt(true);
        });
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetStatsTree();
        tree->setCurrentItem(tree->topLevelItem(AliceRow()));
        // Created after the first change to Alice, so that change is not counted.
        QSignalSpy modified(fx.stats1.get(), &PlayerStatsInfoList::OnPlayerStatsModified);

        bool seen = false;
        WhenEditorOpens(
            widget.get(),
            [this](PlayerStatsEditDialog* dialog) {
                QCOMPARE(dialog->edtPlayerName->text(), QString("Alice"));
                // Assists and time are not typed in, so their boxes stay as the editor was opened,
                // with 1 and 3000.
                dialog->edtTwoPointAttempt->setText("3");
                dialog->edtSteal->setText("-3");
                dialog->edtBlock->setText("2");
                // While the dialog is open: the clock ran out and added time on
                // court, and an assist came in from the score link.
                ChangeAlice([](PlayerStatsInfo& p) {
                    // Changes the list beneath the open editor, which was filled with time 3000
                    // and 1 assist. OK must not write those older values back.
                    p.SetOnCourtTime(3600);
                    p.SetAssist(2);
                    p.SetFoulsDrawn(1);
                });
                dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
            },
            &seen);
        widget->GetEditAction()->trigger();
        QVERIFY(seen);

        PlayerStatsInfo alice;
        QVERIFY(fx.stats1->FindByPlayerId(fx.alice, &alice));
        // Typed figures win and untouched ones come from the list as it is now: misses go from 2
        // to 3 and blocks from 0 to 2, while time stays 3600 and assists 2. The steals typed as -3
        // are read as 0.
        QCOMPARE(alice.GetTwoPointMiss(), 3);
        QCOMPARE(alice.GetBlock(), 2);
        QCOMPARE(alice.GetSteal(), 0);
        QCOMPARE(alice.GetOnCourtTime(), 3600);
        QCOMPARE(alice.GetAssist(), 2);
        QCOMPARE(alice.GetFoulsDrawn(), 1);
        QCOMPARE(alice.GetTwoPointMade(), 1);
        QVERIFY(alice.GetIsOnCourt());
        // One signal comes from the change made while the editor was open and one from OK, which
        // therefore reports its three typed boxes as a single change.
        QCOMPARE(modified.size(), 2);
        QCOMPARE(modified.last().at(0).toInt(), fx.alice);
        // Raising the misses leaves the points alone; the row shows the
        // new figures at once.
        QCOMPARE(RowTexts(tree, AliceRow()), QStringList({"10", "Alice", "2", "2", "0", "0"}));
        // Nothing reaches the database before the main window closes.
        QSqlQuery query;
        QVERIFY(query.exec("SELECT SUM(twopointmiss + block + assist) FROM playerstats"));
        QVERIFY(query.next());
        // Had Alice's figures been saved, the sum would be 3 + 2 + 2 = 7.
        QCOMPARE(query.value(0).toInt(), 0);
    }

    void cancelChangesNothing() {
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetStatsTree();
        tree->setCurrentItem(tree->topLevelItem(1));
        QSignalSpy modified(fx.stats1.get(), &PlayerStatsInfoList::OnPlayerStatsModified);

        bool seen = false;
        WhenEditorOpens(
            widget.get(),
            [](PlayerStatsEditDialog* dialog) {
                QCOMPARE(dialog->edtPlayerName->text(), QString("Bea"));
                // Gives Cancel something to throw away, so both the signal count and the stored 0
                // mean something.
                dialog->edtAssist->setText("9");
                dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
            },
            &seen);
        widget->GetEditAction()->trigger();
        QVERIFY(seen);
        QCOMPARE(modified.size(), 0);
        QCOMPARE(fx.stats1->At(1).GetAssist(), 0);
    }

    void doubleClickOpensTheEditorOnThatRow() {
        auto widget = NewWidget();
        QTreeWidget* tree = widget->GetStatsTree();
        QTreeWidgetItem* dana = tree->topLevelItem(2);
        // visualItemRect() answers in viewport coordinates, so the mouse events below go to the
        // viewport and not to the tree.
        const QPoint point = tree->visualItemRect(dana).center();

        bool seen = false;
        WhenEditorOpens(
            widget.get(),
            [](PlayerStatsEditDialog* dialog) {
                QCOMPARE(dialog->edtPlayerNumber->text(), QString("5"));
                dialog->edtAssist->setText("4");
                // Ends the editor without its OK button; the typed assists must reach the list
                // this way too.
                dialog->accept();
            },
            &seen);
        // The view takes a double click only after a press on the same item.
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, point);
        // The editor's event loop runs inside this call, so it returns only after the editor has
        // closed and the results can be checked right away.
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
        QVERIFY(seen);
        QCOMPARE(fx.stats1->At(2).GetAssist(), 4);
        // Column 3 is Ast.
        QCOMPARE(RowTexts(tree, 2).at(3), QString("4"));
    }
};

QUORRAL_TEST_CLASS(TestPlayerStatsWidget)
#include "tst_playerstatswidget.moc"
