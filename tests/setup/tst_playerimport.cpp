#include "quorraltest.h"

#include "app/application.h"
#include "core/db.h"
#include "core/playerinfo.h"
#include "setup/seasonconfigdialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace {
QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(TestEnv::Home()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

// Opens the player list's context menu as a right click would and triggers
// its only entry.
bool TriggerImport(SeasonConfigDialog& dialog) {
    QWidget* viewport = dialog.lstPlayers->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(viewport, &event);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu && menu->isVisible() && menu->actions().size() == 1) {
            QAction* action = menu->actions().constFirst();
            if (action->text() != QCoreApplication::translate("SeasonConfigDialog", "Export")) {
                return false;
            }
            menu->hide();
            action->trigger();
            return true;
        }
    }
    return false;
}
} // namespace

class TestPlayerImport : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
        FileDialogs::Reset();
    }

    void cleanup() { TestEnv::CloseDatabase(); }

    void readNames_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names");
        const int en = Application::English;
        const int cn = Application::SimplifiedChinese;
        const int tw = Application::TraditionalChinese;
        QTest::newRow("LF, blank line")
            << QByteArray("Zhang\n\nWang\n") << en << QStringList({"Zhang", "Wang"});
        QTest::newRow("CRLF") << QByteArray("Zhang\r\n\r\nWang\r\n") << en
                              << QStringList({"Zhang", "Wang"});
        QTest::newRow("no final line end")
            << QByteArray("Zhang\nWang") << en << QStringList({"Zhang", "Wang"});
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFZhang\r\nWang") << en
                             << QStringList({"Zhang", "Wang"});
        QTest::newRow("untrimmed") << QByteArray(" Zhang \n   \n\tWang") << en
                                   << QStringList({" Zhang ", "   ", "\tWang"});
        QTest::newRow("UTF-8 Chinese")
            << QByteArray("\xE5\xBC\xA0\xE4\xB8\x89\n") << cn << QStringList({"张三"});
        QTest::newRow("GB18030 under simplified")
            << QByteArray("\xD5\xC5\xC8\xFD\r\n\xC0\xEE\xCB\xC4\r\n") << cn
            << QStringList({"张三", "李四"});
        QTest::newRow("Big5 under traditional")
            << QByteArray("\xB1\x69\xA4\x54\r\n") << tw << QStringList({"張三"});
        QTest::newRow("empty file") << QByteArray() << en << QStringList();
        QTest::newRow("only line ends") << QByteArray("\r\n\n\r\n") << cn << QStringList();
    }

    void readNames() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, language);
        QTEST(SeasonConfigDialog::ReadPlayerNames(bytes, language), "names");
    }

    void importFromMenu_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Zhang, blank, Wang")
            << QByteArray("Zhang\n\nWang\n") << QStringList({"Zhang", "Wang"});
        QTest::newRow("CRLF and BOM")
            << QByteArray("\xEF\xBB\xBFLi\r\nZhao\r\n") << QStringList({"Li", "Zhao"});
        QTest::newRow("a line of blanks") << QByteArray("  \nWu ") << QStringList({"  ", "Wu "});
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }

    void importFromMenu() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        const QString path = WriteFile(QStringLiteral("players.txt"), bytes);
        QVERIFY(!path.isEmpty());
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        dialog.lstTeams->setCurrentRow(1); // Team B, teamid 2
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(FileDialogs::Count(), 1);
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(dialog.lstPlayers->count(), 12 + names.size());
        QCOMPARE(ListTexts(dialog.lstPlayers).mid(12), names);
        if (!names.isEmpty()) {
            QCOMPARE(dialog.lstPlayers->currentRow(), dialog.lstPlayers->count() - 1);
            QCOMPARE(dialog.edtPlayerName->text(), names.constLast());
        }
        QList<PlayerInfo> players;
        QVERIFY(PlayerInfo::LoadAll(2, &players));
        QCOMPARE(players.size(), 12 + names.size());
        for (int i = 0; i < names.size(); ++i) {
            const PlayerInfo& player = players.at(12 + i);
            QCOMPARE(player.GetPlayerName(), names.at(i));
            QCOMPARE(player.GetPlayerNumber(), QString());
            QVERIFY(!player.GetStartingPlayer());
        }
    }

    void importFollowsProgramLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("simplified: GB18030")
            << int(Application::SimplifiedChinese) << QByteArray("\xD5\xC5\xC8\xFD\r\n")
            << QStringLiteral("张三");
        QTest::newRow("traditional: Big5")
            << int(Application::TraditionalChinese) << QByteArray("\xB1\x69\xA4\x54\r\n")
            << QStringLiteral("張三");
    }

    void importFollowsProgramLanguage() {
        QFETCH(int, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        const QString path = WriteFile(QStringLiteral("legacy.txt"), bytes);
        Application::Instance()->SetLanguage(language);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        FileDialogs::Answer(path);
        const bool triggered = TriggerImport(dialog);
        Application::Instance()->SetLanguage(Application::English);
        QVERIFY(triggered);
        QCOMPARE(dialog.lstPlayers->count(), 13);
        QCOMPARE(dialog.lstPlayers->item(12)->text(), name);
        QList<PlayerInfo> players;
        QVERIFY(PlayerInfo::LoadAll(1, &players));
        QCOMPARE(players.constLast().GetPlayerName(), name);
    }

    void unreadableFile_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/players.txt");
        QTest::newRow("a folder") << QStringLiteral("/tmp");
    }

    void unreadableFile() {
        QFETCH(QString, path);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Information);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Export player failed."));
        QCOMPARE(dialog.lstPlayers->count(), 12);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 24);
    }

    void tooBigFileRefused() {
        QByteArray bytes;
        while (bytes.size() <= 1024 * 1024) {
            bytes += "Player name\n";
        }
        const QString path = WriteFile(QStringLiteral("big.txt"), bytes);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(Boxes::LastText(), QStringLiteral("Export player failed."));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 24);
    }

    void nothingToImportInto() {
        const QString path = WriteFile(QStringLiteral("players.txt"), "Zhang\n");
        // A cancelled file dialog does nothing.
        {
            SeasonConfigDialog dialog(nullptr, 1);
            dialog.show();
            QVERIFY(TriggerImport(dialog));
            QCOMPARE(FileDialogs::Count(), 1);
            QCOMPARE(Boxes::Count(), 0);
            QCOMPARE(dialog.lstPlayers->count(), 12);
        }
        // A new season has no team: nothing added, nothing said.
        SeasonConfigDialog dialog(nullptr, -1);
        dialog.show();
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(dialog.lstPlayers->count(), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 24);
    }
};

QUORRAL_TEST_CLASS(TestPlayerImport)
#include "tst_playerimport.moc"
