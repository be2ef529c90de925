/*
 * Tests the import of player names from a text file at two levels: the decoder ReadPlayerNames is
 * called straight on bytes, and the whole path is run from a right click on the player list to the
 * list, the message box and the database rows. The end-to-end tests write a file, queue its path
 * with FileDialogs::Answer and only then trigger the menu entry, because the import asks for its
 * file during the trigger. Boxes and FileDialogs keep shared records of what was shown, so they
 * are reset before a test runs. Expected counts build on the starting data: 24 player rows, 12 of
 * them in the team the dialog shows first.
 */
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

// Returns the full path, or a null string if the file can't be opened or is written short. The
// file closes when the local QFile goes out of scope, so its bytes are flushed before the caller
// hands the path on. An existing file of that name is truncated.
QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(TestEnv::Home()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

// Opens the player list's context menu as a right click would.
QMenu* OpenPlayerMenu(SeasonConfigDialog& dialog) {
    // A list widget is a scroll area, whose mouse and context events arrive at the viewport rather
    // than at the widget itself.
    QWidget* viewport = dialog.lstPlayers->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers at once and returns after the handler, so the menu must open without
    // blocking: a menu run in its own event loop would hold this call until it closed, and the
    // search below would find nothing visible.
    QCoreApplication::sendEvent(viewport, &event);
    // The menu is found as the first visible top-level QMenu, whoever owns it. A menu left open by
    // an earlier step could be taken for this one, which is why callers hide it when done.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu && menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

// Triggers the menu's only entry, the import.
bool TriggerImport(SeasonConfigDialog& dialog) {
    QMenu* menu = OpenPlayerMenu(dialog);
    if (!menu || menu->actions().size() != 1) {
        return false;
    }
    QAction* action = menu->actions().constFirst();
    // The expected text goes through the same translation context, so the check also holds when a
    // test has switched the program language.
    if (action->text() != QCoreApplication::translate("SeasonConfigDialog", "Import Players")) {
        return false;
    }
    // Hiding doesn't disable the action; trigger() then runs its slots before it returns, so
    // callers can check results right away. True means only that the entry was triggered, not that
    // players were imported.
    menu->hide();
    action->trigger();
    return true;
}
} // namespace

// Qt Test runs the private slots; a slot with a matching _data function runs once per row, with
// init and cleanup around each row.
class TestPlayerImport : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The fixed counts below, such as 24 rows, hold only if players imported by an earlier
        // test or row are gone, so the directory is cleared before the database is set up. A
        // failed QVERIFY here keeps the test function from running.
        TestEnv::ClearUserDir();
        QVERIFY(Db::Initialize());
        Boxes::Reset();
        FileDialogs::Reset();
    }

    void cleanup() { TestEnv::CloseDatabase(); }

    void readNames_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("names");
        // The column is declared as int, and Qt Test insists that a streamed value has exactly the
        // column's type, so the enum values are converted first.
        const int en = Application::English;
        const int cn = Application::SimplifiedChinese;
        const int tw = Application::TraditionalChinese;
        const QByteArray gb("\xD5\xC5\xC8\xFD\r\n\xC0\xEE\xCB\xC4\r\n"); // 张三, 李四
        const QByteArray big5("\xB1\x69\xA4\x54\r\n");                   // 張三
        QTest::newRow("LF, blank line")
            << QByteArray("Zhang\n\nWang\n") << en << true << QStringList({"Zhang", "Wang"});
        QTest::newRow("CRLF") << QByteArray("Zhang\r\n\r\nWang\r\n") << en << true
                              << QStringList({"Zhang", "Wang"});
        QTest::newRow("no final line end")
            << QByteArray("Zhang\nWang") << en << true << QStringList({"Zhang", "Wang"});
        // The mark must be stripped, or the first name would begin with an invisible U+FEFF and
        // differ from "Zhang".
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFZhang\r\nWang") << en << true
                             << QStringList({"Zhang", "Wang"});
        QTest::newRow("padded and blank lines") << QByteArray(" Zhang \n   \n\tWang\t\r\n \r\n")
                                                << en << true << QStringList({"Zhang", "Wang"});
        // Three languages times three encodings give nine rows. The expected names don't vary with
        // the language, so it must not decide how bytes are read. The tag keeps the row names
        // distinct.
        for (int language : {en, cn, tw}) {
            const QByteArray tag = QByteArray::number(language);
            QTest::newRow("UTF-8 Chinese, language " + tag)
                << QByteArray("\xE5\xBC\xA0\xE4\xB8\x89\n") << language << true
                << QStringList({"张三"});
            QTest::newRow("GB18030, language " + tag)
                << gb << language << true << QStringList({"张三", "李四"});
            QTest::newRow("Big5, language " + tag)
                << big5 << language << true << QStringList({"張三"});
        }
        // Nothing decodes it: refused, not stored as replacement characters.
        QTest::newRow("invalid in every encoding")
            << QByteArray("Li\n\x81\x7F\xFF\n") << cn << false << QStringList();
        // The explicit length is needed because the constructor would otherwise stop at the first
        // NUL and see a plain "Zhang" line. 15 is 14 written characters plus the literal's own
        // terminator.
        QTest::newRow("NUL bytes")
            << QByteArray("Zhang\n\0\0\0Wang\n", 15) << en << false << QStringList();
        QTest::newRow("other control bytes")
            << QByteArray("Zhang\x01\x02\nWang\n") << en << false << QStringList();
        // No names is still a success, unlike the refused rows above: ok is true and the list is
        // empty.
        QTest::newRow("empty file") << QByteArray() << en << true << QStringList();
        QTest::newRow("only line ends") << QByteArray("\r\n\n\r\n") << cn << true << QStringList();
    }

    void readNames() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, language);
        QFETCH(bool, ok);
        QFETCH(QStringList, names);
        // Starts with a stray entry to prove that the output list is replaced, not appended to.
        // The refused rows expect an empty list, so it must be cleared on failure too.
        QStringList read{QStringLiteral("left over")};
        QCOMPARE(SeasonConfigDialog::ReadPlayerNames(bytes, language, &read), ok);
        QCOMPARE(read, names);
        for (const QString& name : std::as_const(read)) {
            QVERIFY(!name.contains(QChar(0xFFFD)));
        }
    }

    // A binary file is a common slip (a picture picked for the list): one
    // clear box, and not a single player.
    void binaryFileRefused() {
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i) {
            // 37 is odd, so 256 steps in a row give every byte value once, and 4096 steps give
            // each 16 times. The bytes begin 11, 48, 85, and the first NUL comes at i = 145.
            bytes.append(char((i * 37 + 11) % 256));
        }
        const QString path = WriteFile(QStringLiteral("photo.txt"), bytes);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Warning);
        QCOMPARE(Boxes::LastText(),
                 QStringLiteral("This file is not a list of names in UTF-8, GB18030 or Big5. No "
                                "player was imported."));
        QCOMPARE(dialog.lstPlayers->count(), 12);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 24);
    }

    void overTheCapSaidInOneBox() {
        QByteArray bytes;
        // Three names more than the cap of 500. The first 500 are kept in file order: the list
        // grows from 12 to 512, index 511 holds "Name 500", and the table grows from 24 to 524
        // rows.
        for (int i = 1; i <= 503; ++i) {
            bytes += "Name " + QByteArray::number(i) + "\n";
        }
        const QString path = WriteFile(QStringLiteral("long.txt"), bytes);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Information);
        QCOMPARE(Boxes::LastText(),
                 QStringLiteral("Players imported: 500.\nNot imported, over the limit of 500 "
                                "players: 3."));
        QCOMPARE(dialog.lstPlayers->count(), 512);
        QCOMPARE(dialog.lstPlayers->item(511)->text(), QStringLiteral("Name 500"));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 524);
    }

    void importFromMenu_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Zhang, blank, Wang")
            << QByteArray("Zhang\n\nWang\n") << QStringList({"Zhang", "Wang"});
        QTest::newRow("CRLF and BOM")
            << QByteArray("\xEF\xBB\xBFLi\r\nZhao\r\n") << QStringList({"Li", "Zhao"});
        QTest::newRow("a line of blanks, padded name")
            << QByteArray("  \n Wu \n") << QStringList({"Wu"});
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }

    void importFromMenu() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        const QString path = WriteFile(QStringLiteral("players.txt"), bytes);
        QVERIFY(!path.isEmpty());
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        // Picks the team that isn't shown first, so that an import into a fixed team would fail
        // the LoadAll(2) check below.
        dialog.lstTeams->setCurrentRow(1); // Team B, teamid 2
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(FileDialogs::Count(), 1);
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Information);
        // The empty file gets a box as well, reading "Players imported: 0."
        QCOMPARE(Boxes::LastText(), QStringLiteral("Players imported: %1.").arg(names.size()));
        QCOMPARE(dialog.lstPlayers->count(), 12 + names.size());
        // Skips the 12 players already there; the new ones must follow them in file order.
        QCOMPARE(ListTexts(dialog.lstPlayers).mid(12), names);
        // After an import the last new player is selected and its name is in the edit field. With
        // no names there is no new row to select, so nothing is asked of the selection.
        if (!names.isEmpty()) {
            QCOMPARE(dialog.lstPlayers->currentRow(), dialog.lstPlayers->count() - 1);
            QCOMPARE(dialog.edtPlayerName->text(), names.constLast());
        }
        // Reads the team back from the database, since the list alone wouldn't prove that anything
        // was stored. For Zhang and Wang that is 14 players, the new ones at 12 and 13, with no
        // number and not as starters.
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

    // The entry imports, and says so in every language.
    void importEntryText_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << int(Application::English) << QStringLiteral("Import Players");
        QTest::newRow("simplified")
            << int(Application::SimplifiedChinese) << QStringLiteral("导入球员");
        QTest::newRow("traditional")
            << int(Application::TraditionalChinese) << QStringLiteral("匯入球員");
    }

    void importEntryText() {
        QFETCH(int, language);
        QFETCH(QString, text);
        Application::Instance()->SetLanguage(language);
        QStringList entries;
        {
            SeasonConfigDialog dialog(nullptr, 1);
            dialog.show();
            QMenu* menu = OpenPlayerMenu(dialog);
            if (menu) {
                for (const QAction* action : menu->actions()) {
                    entries << action->text();
                }
                menu->hide();
            }
        }
        // Restored before the comparison, because a failing QCOMPARE returns from the function and
        // would leave the language set for later tests.
        Application::Instance()->SetLanguage(Application::English);
        QCOMPARE(entries, QStringList{text});
    }

    // Files from another system, whatever language the program runs in.
    void importFollowsProgramLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        const QByteArray gb("\xD5\xC5\xC8\xFD\r\n");
        const QByteArray big5("\xB1\x69\xA4\x54\r\n");
        QTest::newRow("English: GB18030")
            << int(Application::English) << gb << QStringLiteral("张三");
        QTest::newRow("English: Big5")
            << int(Application::English) << big5 << QStringLiteral("張三");
        QTest::newRow("simplified: GB18030")
            << int(Application::SimplifiedChinese) << gb << QStringLiteral("张三");
        QTest::newRow("simplified: Big5")
            << int(Application::SimplifiedChinese) << big5 << QStringLiteral("張三");
        QTest::newRow("traditional: Big5")
            << int(Application::TraditionalChinese) << big5 << QStringLiteral("張三");
        QTest::newRow("traditional: GB18030")
            << int(Application::TraditionalChinese) << gb << QStringLiteral("张三");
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
        // The result is held in a variable so that the language is restored before QVERIFY can
        // leave the function.
        const bool triggered = TriggerImport(dialog);
        Application::Instance()->SetLanguage(Application::English);
        QVERIFY(triggered);
        QCOMPARE(Boxes::Count(), 1);
        QCOMPARE(dialog.lstPlayers->count(), 13);
        QCOMPARE(dialog.lstPlayers->item(12)->text(), name);
        QList<PlayerInfo> players;
        // No team was selected, so the player must land in team 1, which the dialog starts with.
        QVERIFY(PlayerInfo::LoadAll(1, &players));
        QCOMPARE(players.constLast().GetPlayerName(), name);
    }

    void unreadableFile_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/players.txt");
        // The path exists but can't be read as a file, so a check for existence alone wouldn't
        // catch it.
        QTest::newRow("a folder") << QStringLiteral("/tmp");
    }

    void unreadableFile() {
        QFETCH(QString, path);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(Boxes::Count(), 1);
        // A file that can't be read gives an Information box, while bytes that can't be decoded
        // give a Warning.
        QCOMPARE(Boxes::Calls().at(0).kind, MsgBox::Information);
        QCOMPARE(Boxes::LastText(), QStringLiteral("Import players failed."));
        QCOMPARE(dialog.lstPlayers->count(), 12);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 24);
    }

    void tooBigFileRefused() {
        QByteArray bytes;
        // Stops just above 1 MiB: the 12-byte line is added 87382 times, giving 1048584 bytes
        // against 1048576. That is also far more than 500 names, yet the whole file must be
        // refused rather than cut at the player cap.
        while (bytes.size() <= 1024 * 1024) {
            bytes += "Player name\n";
        }
        const QString path = WriteFile(QStringLiteral("big.txt"), bytes);
        SeasonConfigDialog dialog(nullptr, 1);
        dialog.show();
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(Boxes::LastText(), QStringLiteral("Import players failed."));
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 24);
    }

    void nothingToImportInto() {
        const QString path = WriteFile(QStringLiteral("players.txt"), "Zhang\n");
        // A cancelled file dialog does nothing.
        {
            SeasonConfigDialog dialog(nullptr, 1);
            dialog.show();
            // No answer was queued after the reset in init, which stands for a cancel: the file
            // dialog is counted once, but no box follows.
            QVERIFY(TriggerImport(dialog));
            QCOMPARE(FileDialogs::Count(), 1);
            QCOMPARE(Boxes::Count(), 0);
            QCOMPARE(dialog.lstPlayers->count(), 12);
        }
        // A new season has no team: nothing added, nothing said.
        SeasonConfigDialog dialog(nullptr, -1);
        dialog.show();
        // A valid file is queued here, so the missing team, not a cancel, is what leaves the table
        // at 24 rows.
        FileDialogs::Answer(path);
        QVERIFY(TriggerImport(dialog));
        QCOMPARE(Boxes::Count(), 0);
        QCOMPARE(dialog.lstPlayers->count(), 0);
        QCOMPARE(TestEnv::RowCount(QStringLiteral("player")), 24);
    }
};

// The .moc file included after this holds the meta-object code for Q_OBJECT, needed here because
// the class is defined in a source file and not in a header.
QUORRAL_TEST_CLASS(TestPlayerImport)
#include "tst_playerimport.moc"
