/*
 * Tests the live data settings dialog, the menu entry that runs it, the LiveData object held by
 * the main window and the PDF documents beside the program. Stored settings are read straight from
 * the three ini files and not through the dialog, so a missing key or file can be told from an
 * empty one. Documents that would open on the desktop are caught by a URL handler instead. The
 * dialog run from the menu blocks its caller, so WhenShown queues the clicks before the entry is
 * triggered.
 */
#include "../live/livefixture.h"

#include "core/userpath.h"
#include "livedata/livedata.h"
#include "livedata/livedatasettingsdialog.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPdfDocument>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTranslator>

using namespace LiveFixture;

namespace {
// Stands in for the desktop's viewer: records every file URL opened.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Qt calls the slot by this name at run time, so DoOpen must remain a slot taking one QUrl.
    // The handler is global to the process and covers only the file scheme.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "DoOpen"); }
    // Without this Qt would go on sending file URLs to an object that no longer exists.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void DoOpen(const QUrl& pUrl) { urls.append(pUrl); }
};

// These are the group names as they are stored, BoradcastSettings included. A different spelling
// here would make the helpers look at another file.
const QStringList kGroups{QStringLiteral("LumetSettings"), QStringLiteral("BoradcastSettings"),
                          QStringLiteral("OnlineStatistics")};

QString Stored(const QString& pGroup, const QString& pKey) {
    QSettings ini(Settings::GroupFilePath(pGroup), QSettings::IniFormat);
    // The marker keeps a key that was never written apart from one stored with an empty value.
    return ini.value(pKey, QStringLiteral("<missing>")).toString();
}

QByteArray AllFiles() {
    QByteArray bytes;
    for (const QString& group : kGroups) {
        QFile file(Settings::GroupFilePath(group));
        bytes += group.toUtf8() + ':';
        // An absent file gets its own marker, so creating an empty file changes the result as much
        // as editing one. Comparing two of these snapshots shows whether any of the three files
        // was touched.
        bytes += file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }
    return bytes;
}

void Click(QAbstractButton* pButton) {
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
}

// A check box reacts only on its box and its text, not on the empty rest of
// a wide widget: click the box.
void Click(QCheckBox* pBox) {
    // This overload is picked by the static type. A check box passed as QAbstractButton* would be
    // clicked in its centre, which may lie beside the text.
    QStyleOptionButton option;
    option.initFrom(pBox);
    const QRect box = pBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, pBox);
    QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, box.center());
}

// The folder of the program that the build wrote beside it.
QDir ProgramDir() {
    return QFileInfo(QStringLiteral(QUORRAL_BINARY)).absoluteDir();
}

QAction* MenuAction(QMainWindow* pWindow, const QString& pMenu, const QString& pEntry) {
    // Both texts must match exactly, in the language the window was built in. The result is null
    // if there is no such entry, so callers check it first.
    for (QAction* menuAction : pWindow->menuBar()->actions()) {
        if (menuAction->text() == pMenu && menuAction->menu()) {
            for (QAction* action : menuAction->menu()->actions()) {
                if (action->text() == pEntry) {
                    return action;
                }
            }
        }
    }
    return nullptr;
}

// Runs pAction on the first visible dialog of type T once exec() shows it.
template <typename T> void WhenShown(std::function<void(T*)> pAction) {
    // A zero timer fires only when an event loop runs, here the one inside exec(). WhenShown must
    // therefore be called before the call that blocks. The action is copied, so it outlives this
    // function.
    QTimer::singleShot(0, [pAction] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Hidden dialogs of the same type are skipped, so one that was closed but not yet
            // deleted is not clicked.
            if (T* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) {
                pAction(dialog);
                return;
            }
        }
        // Marks the test as failed but returns only from this lambda. The test function itself
        // goes on.
        QFAIL("dialog not shown");
    });
}
} // namespace

class TestLiveDataSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row too, so the files found later were written by that row alone.
    void init() { TestEnv::ClearUserDir(); }

    void opensEmptyWhateverWasStored() {
        Settings::SetLumetSettings(true, QStringLiteral("10.0.0.5"));
        Settings::SetBroadcastSettings(true);
        Settings::SetOnlineStatisticsSettings(true, QStringLiteral("https://stats.example/"));
        // Taken after the settings are stored and before the dialog exists, so the last comparison
        // covers both its construction and showing it.
        const QByteArray before = AllFiles();
        LiveDataSettingsDialog dialog(nullptr);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings..."));
        for (QCheckBox* box : {dialog.chkEnableLumet, dialog.chkEnableDataBroadcast,
                               dialog.chkEnableOnlineStatistics}) {
            QVERIFY(!box->isChecked());
            QVERIFY(box->isEnabled());
        }
        QVERIFY(dialog.edtLumetIP->text().isEmpty());
        QVERIFY(dialog.edtOnlineStatisticsURL->text().isEmpty());
        // The edits start enabled although their boxes are unchecked. Only a later click ties the
        // two together.
        QVERIFY(dialog.edtLumetIP->isEnabled());
        QVERIFY(dialog.edtOnlineStatisticsURL->isEnabled());
        QCOMPARE(AllFiles(), before);
    }

    void untouchedOkStoresAllOff() {
        Settings::SetLumetSettings(true, QStringLiteral("10.0.0.5"));
        Settings::SetOnlineStatisticsSettings(true, QStringLiteral("https://stats.example/"));
        LiveDataSettingsDialog dialog(nullptr);
        dialog.show();
        // The dialog does not load the old values, so OK without any input replaces the stored
        // ones by false and empty text.
        Click(dialog.btnOk);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Stored(QStringLiteral("LumetSettings"), QStringLiteral("enable")),
                 QStringLiteral("false"));
        // The key must be there and be empty. A key that was removed would read "<missing>" and
        // fail.
        QCOMPARE(Stored(QStringLiteral("LumetSettings"), QStringLiteral("ip")), QString());
        QCOMPARE(Stored(QStringLiteral("BoradcastSettings"), QStringLiteral("enable")),
                 QStringLiteral("false"));
        // Broadcast was not stored beforehand, so its file below can only come from OK.
        QCOMPARE(Stored(QStringLiteral("OnlineStatistics"), QStringLiteral("enable")),
                 QStringLiteral("false"));
        QCOMPARE(Stored(QStringLiteral("OnlineStatistics"), QStringLiteral("url")), QString());
        // Exactly the three files, under the names other programs read.
        QStringList files = QDir(TestEnv::UserDir()).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files,
                 QStringList({QStringLiteral("BoradcastSettings"), QStringLiteral("LumetSettings"),
                              QStringLiteral("OnlineStatistics")}));
    }

    void typedValuesAreStoredAsTyped() {
        LiveDataSettingsDialog dialog(nullptr);
        dialog.show();
        Click(dialog.chkEnableLumet);
        // The blank at the end is deliberate: the text must be stored untrimmed. The other edit
        // likewise takes text that is no URL.
        QTest::keyClicks(dialog.edtLumetIP, QStringLiteral("192.168.0.7 "));
        Click(dialog.chkEnableDataBroadcast);
        Click(dialog.chkEnableOnlineStatistics);
        QTest::keyClicks(dialog.edtOnlineStatisticsURL, QStringLiteral("not a url"));
        Click(dialog.btnOk);
        QCOMPARE(Stored(QStringLiteral("LumetSettings"), QStringLiteral("enable")),
                 QStringLiteral("true"));
        QCOMPARE(Stored(QStringLiteral("LumetSettings"), QStringLiteral("ip")),
                 QStringLiteral("192.168.0.7 "));
        QCOMPARE(Stored(QStringLiteral("BoradcastSettings"), QStringLiteral("enable")),
                 QStringLiteral("true"));
        QCOMPARE(Stored(QStringLiteral("OnlineStatistics"), QStringLiteral("url")),
                 QStringLiteral("not a url"));
    }

    void checkBoxesEnableTheirEdits_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("Lumet") << "chkEnableLumet";
        QTest::newRow("online statistics") << "chkEnableOnlineStatistics";
    }
    void checkBoxesEnableTheirEdits() {
        QFETCH(QString, box);
        LiveDataSettingsDialog dialog(nullptr);
        dialog.show();
        auto* check = dialog.findChild<QCheckBox*>(box);
        // The data row names only the box. Its edit is chosen here, and the remaining edit serves
        // as the control that must not change.
        QLineEdit* edit =
            check == dialog.chkEnableLumet ? dialog.edtLumetIP : dialog.edtOnlineStatisticsURL;
        QLineEdit* other =
            edit == dialog.edtLumetIP ? dialog.edtOnlineStatisticsURL : dialog.edtLumetIP;
        // Three clicks give checked, unchecked, checked. The edit is enabled before the first one,
        // so only the second shows that the box can disable it.
        Click(check);
        QVERIFY(edit->isEnabled());
        Click(check);
        QVERIFY(!edit->isEnabled());
        QVERIFY(other->isEnabled());
        Click(check);
        QVERIFY(edit->isEnabled());
    }

    void cancelStoresNothing_data() {
        QTest::addColumn<bool>("withFiles");
        QTest::newRow("stored settings") << true;
        // With no files the snapshot holds three "<no file>" markers, so Cancel must not create a
        // file either.
        QTest::newRow("no files") << false;
    }
    void cancelStoresNothing() {
        QFETCH(bool, withFiles);
        if (withFiles) {
            Settings::SetLumetSettings(true, QStringLiteral("10.0.0.5"));
            Settings::SetBroadcastSettings(true);
            Settings::SetOnlineStatisticsSettings(false, QStringLiteral("u"));
        }
        const QByteArray before = AllFiles();
        LiveDataSettingsDialog dialog(nullptr);
        dialog.show();
        Click(dialog.chkEnableLumet);
        QTest::keyClicks(dialog.edtLumetIP, QStringLiteral("1.1.1.1"));
        Click(dialog.btnCancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(AllFiles(), before);
    }

    void viewProtocolOpensTheFileBesideTheProgram() {
        // Must exist before the click, or the URL would go to the real desktop.
        UrlRecorder viewer;
        LiveDataSettingsDialog dialog(nullptr);
        dialog.show();
        Click(dialog.btnViewDataBroadcastProtocol);
        QCOMPARE(viewer.urls.size(), 1);
        const QUrl url = viewer.urls.first();
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), UserPath().GetAppDir().absoluteFilePath(
                                        QStringLiteral("data_broadcast_protocol.pdf")));
        QCOMPARE(url, QUrl::fromLocalFile(LiveDataSettingsDialog::ProtocolFilePath()));
        QVERIFY(!url.toString().startsWith(QStringLiteral("file:////")));
    }
};

class TestLiveDataHolder : public QObject {
    Q_OBJECT
private slots:
    void mainWindowHoldsLiveDataWithoutOutputs() {
        const Match m = CreateMatch();
        auto controller = Open(m.matchId);
        MainWindow* window = controller->GetMainWindow();
        LiveData* liveData = window->GetLiveData();
        QVERIFY(liveData);
        QCOMPARE(liveData->GetSeasonName(), QStringLiteral("Sample Season"));
        // A newly opened window has its LiveData object, but neither output exists yet.
        QVERIFY(!liveData->GetFirstOutput());
        QVERIFY(!liveData->GetSecondOutput());
    }

    void menuEntryRunsDialogAndStoresOnOk() {
        const Match m = CreateMatch();
        auto controller = Open(m.matchId);
        MainWindow* window = controller->GetMainWindow();
        QAction* action =
            MenuAction(window, QStringLiteral("Live Data"), QStringLiteral("Settings..."));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        // Noted here and checked after the dialog has closed, because a failed check inside the
        // lambda would leave only the lambda.
        bool parentIsWindow = false;
        WhenShown<LiveDataSettingsDialog>([&](LiveDataSettingsDialog* pDialog) {
            parentIsWindow = pDialog->parentWidget() == window;
            Click(pDialog->chkEnableDataBroadcast);
            // Closes the dialog, which lets trigger() return. The references captured by the
            // lambda are valid until then, since the locals outlive that call.
            Click(pDialog->btnOk);
        });
        action->trigger();
        QVERIFY(parentIsWindow);
        QCOMPARE(Stored(QStringLiteral("BoradcastSettings"), QStringLiteral("enable")),
                 QStringLiteral("true"));
        QVERIFY(window->GetLiveData());
    }
};

// The documents the build writes beside the program, and Help > Manual.
class TestManualAndProtocol : public QObject {
    Q_OBJECT
private slots:
    void documentsAreReadablePdfs_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("minPages");
        // The last column is a lower limit, so a document may grow without a change here.
        QTest::newRow("English manual") << "manual/quorral_manual_eng.pdf"
                                        << "QUORRAL User Manual" << 4;
        QTest::newRow("simplified Chinese manual")
            << "manual/quorral_manual_chs.pdf" << QString::fromUtf8("QUORRAL 用户手册") << 3;
        QTest::newRow("traditional Chinese manual")
            << "manual/quorral_manual_cht.pdf" << QString::fromUtf8("QUORRAL 使用者手冊") << 3;
        QTest::newRow("protocol") << "data_broadcast_protocol.pdf"
                                  << "QUORRAL Data Exchange Protocols" << 3;
    }
    void documentsAreReadablePdfs() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(int, minPages);
        const QString path = ProgramDir().filePath(file);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QPdfDocument pdf;
        QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
        QVERIFY2(pdf.pageCount() >= minPages, qPrintable(QString::number(pdf.pageCount())));
        QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), title);
        // Every page carries the title above its text.
        for (int page : {0, pdf.pageCount() - 1}) {
            const QString text = pdf.getAllText(page).text();
            // simplified() turns line breaks and runs of blanks into single blanks, so a title
            // wrapped over two lines still matches.
            QVERIFY2(text.simplified().startsWith(title), qPrintable(text.left(80)));
        }
    }

    void helpManualOpensTheManualOfTheLanguage_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("file");
        // An empty catalogue means no translator is installed, and the source texts are English.
        QTest::newRow("English") << ""
                                 << "quorral_manual_eng.pdf";
        QTest::newRow("simplified Chinese") << "quorral_zh_CN"
                                            << "quorral_manual_chs.pdf";
        QTest::newRow("traditional Chinese") << "quorral_zh_TW"
                                             << "quorral_manual_cht.pdf";
    }
    void helpManualOpensTheManualOfTheLanguage() {
        QFETCH(QString, catalogue);
        QFETCH(QString, file);
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(catalogue, QStringLiteral(":/i18n")));
            // Installed before the window is opened, so its menus are built in that language.
            QCoreApplication::installTranslator(&translator);
        }
        const Match m = CreateMatch();
        auto controller = Open(m.matchId);
        MainWindow* window = controller->GetMainWindow();
        UrlRecorder viewer;
        QAction* manual = nullptr;
        for (QAction* menuAction : window->menuBar()->actions()) {
            // The menu texts are translated, so the entry is found by position: the first one in
            // the last menu. value(0) gives null if that menu is empty.
            if (menuAction->menu() && menuAction == window->menuBar()->actions().last()) {
                manual = menuAction->menu()->actions().value(0);
            }
        }
        QVERIFY(manual);
        QVERIFY(manual->isEnabled());
        manual->trigger();
        // Removed before the comparisons, so that one failing there does not leave the language
        // set for the tests that follow.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(viewer.urls.size(), 1);
        // The expected path comes from UserPath, while the last check looks beside the built
        // program. The opened address and the presence of the file are thus proved separately.
        const QString expected =
            UserPath().GetAppSubDir(QStringLiteral("manual")).absoluteFilePath(file);
        QCOMPARE(viewer.urls.first(), QUrl::fromLocalFile(expected));
        // The build put exactly that file beside the program.
        QVERIFY(QFile::exists(ProgramDir().filePath(QStringLiteral("manual/") + file)));
    }
};

QUORRAL_TEST_CLASS(TestLiveDataSettingsDialog)
QUORRAL_TEST_CLASS(TestLiveDataHolder)
QUORRAL_TEST_CLASS(TestManualAndProtocol)
#include "tst_livedata.moc"
