/*
 * Drives the score link settings dialog with simulated keys and clicks and compares what it shows
 * and what it writes to its INI group file. A test typically prepares that file with Store, builds
 * the dialog, operates it through the helpers, then reads the result back with Stored or
 * FileBytes. The file is the state shared between test and dialog, so it has to be written before
 * the dialog is constructed. The user directory is emptied and a fixed port list installed before
 * each test, so results do not depend on the machine.
 */
#include "quorraltest.h"

#include "core/settings.h"
#include "scorelink/scorelinksettingsdialog.h"

#include <QFile>
#include <QSettings>

namespace {
// Writes all four keys in one go. The local QSettings flushes its changes when it is destroyed, so
// the values are on disk by the time the caller builds a dialog.
void Store(const QString& pMode, const QString& pIp, const QString& pPort,
           const QString& pVersion) {
    QSettings ini(Settings::GroupFilePath(QStringLiteral("ScoreLinkSettings")),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("mode"), pMode);
    ini.setValue(QStringLiteral("ip"), pIp);
    ini.setValue(QStringLiteral("raskcom"), pPort);
    ini.setValue(QStringLiteral("raskversion"), pVersion);
}

// The fallback text separates a key that was never written from one stored as empty, which
// raskWithoutPortsOrModelStoresEmpty depends on.
QString Stored(const QString& pKey) {
    QSettings ini(Settings::GroupFilePath(QStringLiteral("ScoreLinkSettings")),
                  QSettings::IniFormat);
    return ini.value(pKey, QStringLiteral("<missing>")).toString();
}

// An absent file gets its own marker, so "no file before, no file after" compares equal, while a
// file created in between shows up as a difference.
QByteArray FileBytes() {
    QFile file(Settings::GroupFilePath(QStringLiteral("ScoreLinkSettings")));
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray("<no file>");
    }
    return file.readAll();
}

// The mode combo as the operator moves it: focus and arrow keys.
void ChooseMode(ScoreLinkSettingsDialog& pDialog, int pIndex) {
    QComboBox* combo = pDialog.combo_mode;
    // One key press moves the combo by one item, so going from 2 to 0 takes two Up presses and
    // passes through 1. The target must be an existing index, or the loop never ends.
    while (combo->currentIndex() < pIndex) {
        QTest::keyClick(combo, Qt::Key_Down);
    }
    while (combo->currentIndex() > pIndex) {
        QTest::keyClick(combo, Qt::Key_Up);
    }
}

void ChooseText(QComboBox* pCombo, const QString& pText) {
    const int index = pCombo->findText(pText);
    // Must come before the loops: with index -1 the Up loop could not finish, because the key
    // stops at the first item.
    QVERIFY2(index >= 0, qPrintable(pText));
    // Without a selection currentIndex() is -1. One Down gives the combo a current item, and the
    // loops then step from there in whichever direction is needed.
    if (pCombo->currentIndex() < 0) {
        QTest::keyClick(pCombo, Qt::Key_Down);
    }
    while (pCombo->currentIndex() < index) {
        QTest::keyClick(pCombo, Qt::Key_Down);
    }
    while (pCombo->currentIndex() > index) {
        QTest::keyClick(pCombo, Qt::Key_Up);
    }
}

void Click(QPushButton* pButton) {
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
}

// Which group box the operator sees.
QString Shown(const ScoreLinkSettingsDialog& pDialog) {
    QString shown;
    // isVisible() is also false while the parent dialog is hidden, so call this after show(). If
    // both boxes were visible the result would be "vantorrask", which no expected value matches.
    if (pDialog.groupbox_vantor->isVisible()) {
        shown += QStringLiteral("vantor");
    }
    if (pDialog.groupbox_rask->isVisible()) {
        shown += QStringLiteral("rask");
    }
    return shown.isEmpty() ? QStringLiteral("none") : shown;
}
} // namespace

class TestScoreLinkSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TestEnv::ClearUserDir();
        // Replaces the real port search before a dialog asks for it; the item counts of 2 and 3 in
        // the tests rest on these two names.
        ScoreLinkSettingsDialog::SetPortLister([] {
            return QStringList{QStringLiteral("COM1"), QStringLiteral("COM3")};
        });
    }
    void cleanup() { ScoreLinkSettingsDialog::SetPortLister({}); }

    void openingWithoutFileShowsDefaultsAndCreatesNothing() {
        ScoreLinkSettingsDialog dialog(nullptr);
        dialog.show();
        QCOMPARE(dialog.combo_mode->currentIndex(), 0);
        QCOMPARE(Shown(dialog), QStringLiteral("none"));
        QCOMPARE(dialog.lineEditVantorIP->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(dialog.combo_raskversion->currentText(), QStringLiteral("2016"));
        // Two ports are offered but none is preselected, as no port has been stored.
        QCOMPARE(dialog.combo_serialport->currentIndex(), -1);
        QCOMPARE(dialog.combo_serialport->count(), 2);
        QVERIFY(dialog.lbl_nextmatch->isHidden());
        // Merely opening the dialog must not write the defaults it shows.
        QVERIFY(!QFile::exists(Settings::GroupFilePath(QStringLiteral("ScoreLinkSettings"))));
    }

    void storedModeSelectsComboAndBox_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Vantor") << "Vantor" << 1 << "vantor";
        QTest::newRow("Rask") << "Rask" << 2 << "rask";
        QTest::newRow("None") << "None" << 0 << "none";
        // Mode names are matched with their exact case; anything else falls back to index 0,
        // unlike port names, which are matched in any case.
        QTest::newRow("lower-case vantor is no link") << "vantor" << 0 << "none";
        QTest::newRow("upper-case RASK is no link") << "RASK" << 0 << "none";
        QTest::newRow("unknown") << "Serial" << 0 << "none";
        QTest::newRow("empty") << "" << 0 << "none";
    }
    void storedModeSelectsComboAndBox() {
        QFETCH(QString, mode);
        QFETCH(int, index);
        QFETCH(QString, shown);
        Store(mode, QStringLiteral("10.1.1.1"), QStringLiteral("COM1"), QStringLiteral("2012"));
        ScoreLinkSettingsDialog dialog(nullptr);
        dialog.show();
        QCOMPARE(dialog.combo_mode->currentIndex(), index);
        QCOMPARE(Shown(dialog), shown);
        // The address is loaded in every row, even when the stored mode hides the box it belongs
        // to.
        QCOMPARE(dialog.lineEditVantorIP->text(), QStringLiteral("10.1.1.1"));
    }

    void storedPortAndModelAreFound_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shownPort");
        QTest::addColumn<int>("portCount");
        QTest::addColumn<QString>("shownVersion");
        QTest::newRow("exact") << "COM3"
                               << "2012"
                               << "COM3" << 2 << "2012";
        // Count stays 2: "com3" selects the listed "COM3" instead of being added as a third item.
        QTest::newRow("port in other case") << "com3"
                                            << "2016"
                                            << "COM3" << 2 << "2016";
        // Unplugged adapter or pseudo-terminal: kept as an extra item.
        QTest::newRow("port not listed today") << "/dev/pts/7"
                                               << "2016"
                                               << "/dev/pts/7" << 3 << "2016";
        QTest::newRow("no stored port") << ""
                                        << "2016"
                                        << "" << 2 << "2016";
        // An unknown model is not added to its list, unlike an unknown port. The combo is left
        // without a selection, index -1 and empty text.
        QTest::newRow("unknown model") << "COM1"
                                       << "2000"
                                       << "COM1" << 2 << "";
    }
    void storedPortAndModelAreFound() {
        QFETCH(QString, port);
        QFETCH(QString, version);
        QFETCH(QString, shownPort);
        QFETCH(int, portCount);
        QFETCH(QString, shownVersion);
        Store(QStringLiteral("Rask"), QStringLiteral("127.0.0.1"), port, version);
        ScoreLinkSettingsDialog dialog(nullptr);
        QCOMPARE(dialog.combo_serialport->currentText(), shownPort);
        QCOMPARE(dialog.combo_serialport->count(), portCount);
        QCOMPARE(dialog.combo_raskversion->currentText(), shownVersion);
        // Compares two conditions: for "2000" both are true, for "2012" both are false.
        QCOMPARE(dialog.combo_raskversion->currentIndex() < 0, shownVersion.isEmpty());
    }

    // An unplugged adapter or a pseudo-terminal must survive an OK.
    void okKeepsPortMissingFromTodaysList() {
        Store(QStringLiteral("Rask"), QStringLiteral("127.0.0.1"), QStringLiteral("/dev/pts/7"),
              QStringLiteral("2012"));
        ScoreLinkSettingsDialog dialog(nullptr);
        dialog.show();
        Click(dialog.btn_ok);
        QCOMPARE(Stored(QStringLiteral("raskcom")), QStringLiteral("/dev/pts/7"));
        QCOMPARE(Stored(QStringLiteral("raskversion")), QStringLiteral("2012"));
    }

    void switchingModesShowsOneBox() {
        ScoreLinkSettingsDialog dialog(nullptr);
        dialog.show();
        const QStringList expected{QStringLiteral("none"), QStringLiteral("vantor"),
                                   QStringLiteral("rask")};
        // Starting at 0, this order goes through all six changes between two different modes: 0-1,
        // 1-2, 2-0, 0-2, 2-1 and 1-0.
        for (int index : {1, 2, 0, 2, 1, 0}) {
            ChooseMode(dialog, index);
            QCOMPARE(dialog.combo_mode->currentIndex(), index);
            QCOMPARE(Shown(dialog), expected.at(index));
        }
    }

    // Stored before: every key has a value; OK must write only the chosen
    // mode's keys and the mode.
    void okStoresOnlyTheChosenMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected"); // mode|ip|raskcom|raskversion
        QTest::newRow("None keeps every key") << 0 << "None|10.0.0.9|ttyS1|2012";
        QTest::newRow("Vantor writes the typed address") << 1 << "Vantor|192.168.1.20|ttyS1|2012";
        QTest::newRow("Rask writes port and model") << 2 << "Rask|10.0.0.9|COM3|2016";
    }
    void okStoresOnlyTheChosenMode() {
        QFETCH(int, mode);
        QFETCH(QString, expected);
        Store(QStringLiteral("Rask"), QStringLiteral("10.0.0.9"), QStringLiteral("ttyS1"),
              QStringLiteral("2012"));
        ScoreLinkSettingsDialog dialog(nullptr);
        dialog.show();
        QCOMPARE(dialog.combo_serialport->currentText(), QStringLiteral("ttyS1"));
        // Values typed in the other group stay unsaved.
        ChooseMode(dialog, 1);
        dialog.lineEditVantorIP->selectAll();
        QTest::keyClicks(dialog.lineEditVantorIP, QStringLiteral("192.168.1.20"));
        ChooseMode(dialog, 2);
        ChooseText(dialog.combo_serialport, QStringLiteral("COM3"));
        ChooseText(dialog.combo_raskversion, QStringLiteral("2016"));
        // Both groups now hold edited values; the mode chosen last decides which of them OK may
        // save.
        ChooseMode(dialog, mode);
        Click(dialog.btn_ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        const QString got =
            QStringList{Stored(QStringLiteral("mode")), Stored(QStringLiteral("ip")),
                        Stored(QStringLiteral("raskcom")), Stored(QStringLiteral("raskversion"))}
                .join(QLatin1Char('|'));
        QCOMPARE(got, expected);
    }

    void raskWithoutPortsOrModelStoresEmpty() {
        // Replaces the list from init() and must run before the dialog is built, since the combo
        // is already filled afterwards.
        ScoreLinkSettingsDialog::SetPortLister([] { return QStringList(); });
        Store(QStringLiteral("None"), QStringLiteral("127.0.0.1"), QString(),
              QStringLiteral("1999"));
        ScoreLinkSettingsDialog dialog(nullptr);
        dialog.show();
        QCOMPARE(dialog.combo_serialport->count(), 0);
        ChooseMode(dialog, 2);
        Click(dialog.btn_ok);
        QCOMPARE(Stored(QStringLiteral("mode")), QStringLiteral("Rask"));
        QCOMPARE(Stored(QStringLiteral("raskcom")), QString());
        // The old "1999" is overwritten with an empty value, because the unknown model left
        // nothing selected. Leaving the key alone would return "1999" here.
        QCOMPARE(Stored(QStringLiteral("raskversion")), QString());
    }

    void cancelLeavesFileByteIdentical_data() {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("stored settings") << true;
        QTest::newRow("no file yet") << false;
    }
    void cancelLeavesFileByteIdentical() {
        QFETCH(bool, withFile);
        if (withFile) {
            Store(QStringLiteral("Vantor"), QStringLiteral("10.0.0.9"), QStringLiteral("ttyS1"),
                  QStringLiteral("2012"));
        }
        // Taken before the dialog is constructed, so a write during opening would be noticed as
        // well as one during Cancel.
        const QByteArray before = FileBytes();
        ScoreLinkSettingsDialog dialog(nullptr);
        dialog.show();
        dialog.lineEditVantorIP->selectAll();
        QTest::keyClicks(dialog.lineEditVantorIP, QStringLiteral("1.2.3.4"));
        ChooseMode(dialog, 2);
        ChooseText(dialog.combo_serialport, QStringLiteral("COM1"));
        Click(dialog.btn_cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(FileBytes(), before);
    }

    void openMatchNoteOnlyWhenAsked() {
        // The second argument asks for the note; openingWithoutFileShowsDefaultsAndCreatesNothing
        // covers the case without it.
        ScoreLinkSettingsDialog dialog(nullptr, true);
        dialog.show();
        QVERIFY(dialog.lbl_nextmatch->isVisible());
        QVERIFY(dialog.lbl_nextmatch->text().contains(QStringLiteral("next match")));
    }
};

QUORRAL_TEST_CLASS(TestScoreLinkSettingsDialog)
#include "tst_scorelinksettingsdialog.moc"
