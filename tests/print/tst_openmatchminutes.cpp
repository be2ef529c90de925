// Time on court of the period being played, in what the main window makes
// while the match goes on: both box scores, the text report, the
// spreadsheet and the statistics editor count every player still on court
// up to the clock, and nothing is counted twice afterwards.

#include "../live/livefixture.h"
#include "exportfixture.h"
#include "quorraltest.h"
#include "savereport.h"
#include "xlsxreader.h"

#include "live/playerbuttonex.h"
#include "live/playersbuttonwidget.h"
#include "live/playerstatseditdialog.h"
#include "live/playerstatswidget.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

using namespace LiveFixture;

class TestOpenMatchMinutes : public QObject {
    Q_OBJECT

    Match m;
    std::unique_ptr<MatchController> controller;
    MainWindow* w = nullptr;
    QTemporaryDir dir;

    void RightClick(int side, int playerId) {
        for (PlayerButtonEx* button : w->GetPlayersButtons(side)->Buttons()) {
            if (button->playerId == playerId) {
                QTest::mouseClick(button, Qt::RightButton);
                return;
            }
        }
        QFAIL("no button for the player");
    }
    QString Name(int playerId) const {
        for (PlayerStatsInfoList* list :
             {controller->GetTeam1PlayerStatsList(), controller->GetTeam2PlayerStatsList()}) {
            PlayerStatsInfo p;
            if (list->FindByPlayerId(playerId, &p)) {
                return p.GetPlayerName();
            }
        }
        return QString();
    }
    void SavePdf(int pStyleRow, const QString& pFileName) {
        bool done = false;
        SaveReport::SaveFromDialog(pStyleRow, pFileName, &done);
        QVERIFY(ExportFixture::ClickMenu(w->menuBar(), QStringLiteral("System"),
                                         QStringLiteral("Report...")));
        QVERIFY(done);
    }

private slots:
    void init() {
        Boxes::Reset();
        FileDialogs::Reset();
        PrintStyleSelectDialog::SetOpenUrlHook([](const QUrl&) {});
        QVERIFY(dir.isValid());
        m = CreateMatch(QStringLiteral("FIBA"), 5, 5);
        // Names of their own: the sample teams share theirs.
        for (int team : {m.team1Id, m.team2Id}) {
            QList<PlayerInfo> players;
            QVERIFY(PlayerInfo::LoadAll(team, &players));
            for (PlayerInfo& player : players) {
                player.SetPlayerName(QStringLiteral("%1 %2")
                                         .arg(team == m.team1Id ? "Ash" : "Birch")
                                         .arg(player.GetPlayerId()));
                QVERIFY(player.Update());
            }
        }
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
        QVERIFY(w);
        w->resize(1400, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() {
        controller.reset();
        PrintStyleSelectDialog::SetOpenUrlHook({});
    }

    // Period 1: team 1's first starter leaves at 5:00 for the sixth
    // player. Period 2: five of team 1 and team 2's starters seated at
    // 10:00; team 1's second player leaves at 8:49 for the seventh; the
    // reports are made at 8:41.
    void midSecondPeriodReportsShowEveryMinute() {
        const QList<int>& a = m.players1;
        const QList<int>& b = m.players2;
        SetClock(w, 3000);
        RightClick(1, a[0]);
        RightClick(1, a[5]);
        SetClock(w, 0);
        QToolBar* bar = w->findChild<QToolBar*>(QStringLiteral("toolBar"));
        QTest::mouseClick(bar->widgetForAction(bar->actions().at(0)), Qt::LeftButton);
        QCOMPARE(w->GetMatchInfo()->GetPeriod(), 2);
        for (int i = 1; i <= 5; ++i) {
            RightClick(1, a[i]);
            RightClick(2, b[i - 1]);
        }
        SetClock(w, 5290);
        RightClick(1, a[1]);
        RightClick(1, a[6]);
        SetClock(w, 5210);

        // What each player has played up to 8:41 of period 2.
        const QMap<int, QString> expected = {
            {a[0], "00:05:00"}, {a[1], "00:11:11"}, {a[2], "00:11:19"},
            {a[5], "00:06:19"}, {a[6], "00:00:08"}, {a[7], "00:00:00"},
            {b[0], "00:11:19"}, {b[4], "00:11:19"}, {b[5], "00:00:00"}};

        const QString textFile = dir.filePath(QStringLiteral("live.txt"));
        FileDialogs::Answer(textFile);
        QVERIFY(ExportFixture::ClickMenu(w->menuBar(), QStringLiteral("System"),
                                         QStringLiteral("Save to Text File...")));
        QFile text(textFile);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(text.readAll()).split(QStringLiteral("\r\n"));
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            bool found = false;
            for (const QString& line : lines) {
                const QStringList fields = line.split(QLatin1Char(','));
                if (fields.size() > 2 && fields.at(0) == Name(it.key())) {
                    QCOMPARE(fields.at(2), it.value());
                    found = true;
                }
            }
            QVERIFY2(found, qPrintable(Name(it.key())));
        }

        const QString xlsx = dir.filePath(QStringLiteral("live.xlsx"));
        FileDialogs::Answer(xlsx);
        QVERIFY(ExportFixture::ClickMenu(w->menuBar(), QStringLiteral("System"),
                                         QStringLiteral("Save to Excel File...")));

        for (int style : {0, 1}) {
            const QString pdf = dir.filePath(QStringLiteral("live%1.pdf").arg(style));
            SavePdf(style, pdf);
            const QString shown = SaveReport::PdfText(pdf);
            for (const char* time : {"00:11:11", "00:11:19", "00:06:19", "00:00:08"}) {
                QVERIFY2(shown.contains(QLatin1String(time)),
                         qPrintable(QString::number(style) + time));
            }
            QVERIFY(!shown.contains(QStringLiteral("00:10:00")));
        }

        // The editor shows the running minutes too.
        QTreeWidget* table = w->GetPlayerStatsWidget(1)->GetStatsTree();
        const QPoint row = table->visualItemRect(table->topLevelItem(2)).center();
        QString shownTime;
        OnModal<PlayerStatsEditDialog>([&](PlayerStatsEditDialog* pDialog) {
            shownTime = pDialog->edtOnCourtTime->text();
            pDialog->reject();
        });
        // The view takes a double click only after a press on the same item.
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row);
        QCOMPARE(shownTime, QStringLiteral("6790"));

        // Counted for the reports, each stint goes on from there: the
        // period's end adds only what was played since.
        SetClock(w, 0);
        w->DoCptTimerStatusChanged(CptTimerExpired);
        QCOMPARE(StatsColumn(m.matchId, a[2], "oncourttime"), 12000);
        QCOMPARE(StatsColumn(m.matchId, a[6], "oncourttime"), 5290);
        QVERIFY(Boxes::Calls().isEmpty());

        // The spreadsheet, read by another program than ours.
        const QString python = XlsxReader::Python();
        if (python.isEmpty()) {
            QFAIL("python3 with openpyxl (Debian python3-openpyxl, installed by "
                  "scripts/install-deps) is missing");
        }
        QString error;
        const QJsonObject cells = XlsxReader::Read(python, xlsx, &error).value("cells").toObject();
        QVERIFY2(!cells.isEmpty(), qPrintable(error));
        int compared = 0;
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            const QString row = cell.key().mid(1);
            if (!cell.key().startsWith(QLatin1Char('A')) || row.toInt() == 0) {
                continue;
            }
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                if (cell.value().toString() == Name(it.key())) {
                    QCOMPARE(cells.value(QLatin1Char('C') + row).toString(), it.value());
                    ++compared;
                }
            }
        }
        QCOMPARE(compared, expected.size());
    }
};

QUORRAL_TEST_CLASS(TestOpenMatchMinutes)
#include "tst_openmatchminutes.moc"
