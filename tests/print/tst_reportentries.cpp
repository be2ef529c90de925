// The report entries of the main window and of the start dialog open the
// style dialog on the open or the chosen match, and what comes out equals
// what the screen shows.

#include "../live/livefixture.h"
#include "printfixture.h"
#include "quorraltest.h"
#include "recordingcanvas.h"
#include "savereport.h"

#include "app/application.h"
#include "live/playerstatswidget.h"
#include "print/printstyleselectdialog.h"
#include "print/standardprinthelper.h"
#include "setup/openmatchdialog.h"

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

namespace {
// Looks one level deep, in the menus directly on the bar, and returns the first action whose text
// matches exactly. Submenus are not entered, and the result is null when nothing matches, so
// callers check it before use.
QAction* MenuAction(QMenuBar* pBar, const QString& pText) {
    for (QAction* menu : pBar->actions()) {
        // A bar entry may be a plain action without a menu, and the inner loop would then go
        // through a null pointer.
        if (!menu->menu()) {
            continue;
        }
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == pText) {
                return action;
            }
        }
    }
    return nullptr;
}
} // namespace

using SaveReport::PdfText;
using SaveReport::SaveFromDialog;

// The two report tests arm SaveFromDialog, trigger the menu action and read the text of the saved
// PDF back. Message boxes are recorded through Boxes, and URLs to be opened arrive in the opened
// list through a hook, so each test can check both afterwards.
class TstReportEntries : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Boxes::Reset();
        FileDialogs::Reset();
        opened.clear();
        PrintStyleSelectDialog::SetOpenUrlHook([this](const QUrl& pUrl) { opened << pUrl; });
        QVERIFY(dir.isValid());
    }

    void cleanup() {
        // The hook captures this, so it is removed after each test and cannot be called once the
        // object is gone.
        PrintStyleSelectDialog::SetOpenUrlHook({});
        TestEnv::CloseDatabase();
    }

    // From the System menu of the open match: the box score's player rows
    // carry the figures of the player tables on screen.
    void mainWindowReportOfTheOpenMatch() {
        const LiveFixture::Match m = LiveFixture::CreateMatch();
        QVERIFY(m.matchId >= 0);
        auto controller = LiveFixture::Open(m.matchId);
        MainWindow* w = controller->GetMainWindow();
        QVERIFY(w);
        EventInfoList* events = controller->GetEventInfoList();
        const int p1 = m.players1.at(0), p2 = m.players1.at(1), q1 = m.players2.at(0);
        // Player p1 scores 3 + 2 and p2 scores 1; the free throw with player -1 adds 1 to the team
        // but belongs to no player row, which makes the 7 : 0 checked below. Team 2 misses its
        // only shot and has one defensive and one technical foul, the 2 in its Total row.
        const struct {
            int team, player, type, result;
        } recorded[] = {{m.team1Id, p1, EventInfo::Shot, EventInfo::ThreePointMade},
                        {m.team1Id, p1, EventInfo::Shot, EventInfo::TwoPointMade},
                        {m.team1Id, p2, EventInfo::Assist, EventInfo::None},
                        {m.team1Id, p2, EventInfo::DefensiveRebound, EventInfo::None},
                        {m.team1Id, p2, EventInfo::FreeThrow, EventInfo::FreeThrowMade},
                        {m.team2Id, q1, EventInfo::DefensiveFoul, EventInfo::None},
                        {m.team2Id, q1, EventInfo::TechnicalFoul, EventInfo::None},
                        {m.team2Id, q1, EventInfo::Shot, EventInfo::TwoPointMiss},
                        // A free throw whose shooter was never named.
                        {m.team1Id, -1, EventInfo::FreeThrow, EventInfo::FreeThrowMade}};
        for (const auto& e : recorded) {
            // Only shots carry values in the last three arguments; the other events pass 0 there.
            const bool shot = e.type == EventInfo::Shot;
            QVERIFY(events
                        ->AppendEvent(m.matchId, 1, 0, e.team, e.player, e.type, e.result,
                                      shot ? 1 : 0, shot ? 400 : 0, shot ? 700 : 0)
                        .GetEventId() >= 0);
        }

        QAction* report = MenuAction(w->menuBar(), QStringLiteral("Report..."));
        QVERIFY(report);
        QVERIFY(report->isEnabled());
        const QString name = dir.filePath(QStringLiteral("open match.pdf"));
        bool done = false;
        // Must be armed before the trigger: done is read as soon as trigger() returns, so the
        // dialog has to be handled while that call is still running. With 0 as first argument the
        // PDF has one page; the stored match test passes 2 and gets seven.
        SaveFromDialog(0, name, &done);
        report->trigger();
        QVERIFY(done);
        // Comparing the whole list also proves that the saved file was handed over for opening
        // just once.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(name)});
        int pages = 0;
        const QString text = PdfText(name, &pages);
        QCOMPARE(pages, 1);
        QVERIFY(text.contains(w->GetMatchInfo()->GetTeam1Name()));
        QVERIFY(text.contains(QStringLiteral("Score: 7 : 0")));

        // Each row of the tables on screen against the report's row.
        StandardPrintHelper helper(w->GetMatchInfo(), controller->GetTeam1PlayerStatsList(),
                                   controller->GetTeam2PlayerStatsList(), events);
        // The PDF text comes back as one string without positions, so the report is painted again
        // from the same lists onto a canvas that keeps the place of each text.
        RecordingCanvas canvas;
        QVERIFY(helper.PrintPages(&canvas));
        // Counts the rows really compared, since an empty table on screen would skip the inner
        // loop and pass without checking anything.
        int compared = 0;
        for (int team = 1; team <= 2; ++team) {
            QTreeWidget* tree = w->GetPlayerStatsWidget(team)->GetStatsTree();
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = tree->topLevelItem(i);
                // Team 1's player rows are 80 to 303, team 2's 408 to 631.
                int y = -1;
                // Finds the player's line by name in the column at x 23, limited to the team's own
                // band so that a like name in the other team is not taken. The y found here then
                // leads to the other figures of that line.
                for (const PaintItem& text : canvas.Texts(0)) {
                    if (text.rect.x() == 23 && text.text == item->text(1) &&
                        text.rect.y() >= (team == 1 ? 80 : 408) &&
                        text.rect.y() < (team == 1 ? 304 : 632)) {
                        y = text.rect.y();
                    }
                }
                QVERIFY2(y >= 0, qPrintable(item->text(1)));
                // The report's columns are not in the order of the screen: assists are item column
                // 3 but stand at x 842, to the right of rebounds, item column 4 at x 698.
                QCOMPARE(canvas.TextAt(226, y), item->text(0)); // number
                QCOMPARE(canvas.TextAt(319, y), item->text(2)); // points
                QCOMPARE(canvas.TextAt(842, y), item->text(3)); // assists
                QCOMPARE(canvas.TextAt(698, y), item->text(4)); // rebounds
                QCOMPARE(canvas.TextAt(982, y), item->text(5)); // fouls
                ++compared;
            }
        }
        QVERIFY(compared >= 4);
        // The Total rows: the score on the scoreboard, and the fouls of the
        // player tables, the technical one included.
        QCOMPARE(canvas.TextAt(319, 320), QString::number(w->GetMatchInfo()->GetTeam1Score()));
        // Team 2's block lies 328 below team 1's: its rows start at 408 instead of 80, and its
        // Total row is at 648 instead of 320.
        QCOMPARE(canvas.TextAt(319, 648), QStringLiteral("0"));
        QCOMPARE(canvas.TextAt(982, 648), QStringLiteral("2"));
        QVERIFY(Boxes::Calls().isEmpty());
    }

    // From the start dialog's "Exists" list: the chosen stored match.
    void startDialogReportOfAStoredMatch() {
        // Starting from an empty user directory means the list below can hold just the one match
        // built here, which the count of 1 relies on.
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        PrintFixture f;
        QVERIFY(f.BuildAll());
        QVERIFY(f.PlaySample(80));
        // The report reads the stored statistics rows, as the start dialog loads them.
        for (PlayerStatsInfoList* list : {f.stats1.get(), f.stats2.get()}) {
            for (int i = 0; i < list->Count(); ++i) {
                // Has to happen before the report is triggered, because the figures expected at
                // the end are taken from these lists in memory.
                QVERIFY(list->At(i).Update());
            }
        }
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        dialog.cboSeason->setCurrentIndex(
            dialog.cboSeason->findText(QStringLiteral("2026 春季联赛 Spring League")));
        dialog.tab->setCurrentIndex(1);
        QCOMPARE(dialog.lstExistsMatch->topLevelItemCount(), 1);
        QTreeWidgetItem* item = dialog.lstExistsMatch->topLevelItem(0);
        dialog.lstExistsMatch->setCurrentItem(item);
        // Emitting the signal by hand stands in for a right click; the position is the middle of
        // the row, in the coordinates a real request would carry.
        emit dialog.lstExistsMatch->customContextMenuRequested(
            dialog.lstExistsMatch->visualItemRect(item).center());
        // Works because the handler returns with its menu still open. A handler that waited for
        // the menu to close would hold up the emit above.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* report = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Report...")) {
                report = action;
            }
        }
        QVERIFY(report && report->isEnabled());
        const QString name = dir.filePath(QStringLiteral("stored.pdf"));
        bool done = false;
        SaveFromDialog(2, name, &done);
        report->trigger();
        // Triggering an action from code does not close its menu, so it is closed here and does
        // not stay the active popup.
        menu->close();
        QVERIFY(done);
        int pages = 0;
        const QString text = PdfText(name, &pages);
        QCOMPARE(pages, 7);
        QVERIFY(text.contains(QStringLiteral("上海飞龙")));
        PlayerStatsInfo zhang;
        QVERIFY(f.stats1->FindByPlayerId(f.players1.at(0), &zhang));
        // The second figure is all attempts, not misses: 3 made, 2 missed and 1 blocked would read
        // "2 Points: 3/6".
        const QString line = QStringLiteral("2 Points: %1/%2")
                                 .arg(zhang.GetTwoPointMade())
                                 .arg(zhang.GetTwoPointMiss() + zhang.GetTwoPointBlocked() +
                                      zhang.GetTwoPointMade());
        QVERIFY2(text.contains(line), qPrintable(line));
        QVERIFY(Boxes::Calls().isEmpty());
    }

    // The database is new and holds no match, so nothing can be selected and the button must
    // answer with a message.
    void startDialogReportWithoutSelection() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        OpenMatchDialog dialog(nullptr);
        dialog.show();
        QTest::mouseClick(dialog.btnReport, Qt::LeftButton);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Please select one game."));
    }

private:
    // Lives as long as the test object and is shared by the tests, so each report needs a file
    // name of its own.
    QTemporaryDir dir;
    QList<QUrl> opened;
};

QUORRAL_TEST_CLASS(TstReportEntries)
#include "tst_reportentries.moc"
