/*
 * Checks that settings have defaults when nothing is saved, that each group is written to its own
 * INI file in the user directory, and that the shared settings object is created once. The user
 * directory is cleared before each test, so what a test reads is either a default or something it
 * has just written. Getters fill a string passed by reference and return true even when they hand
 * out a default.
 */
#include "quorraltest.h"

#include "app/application.h"
#include "core/settings.h"
#include "core/userpath.h"

#include <QFile>
#include <QSettings>

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Without this, a file written by one test would hide the defaults that another expects.
    void init() { TestEnv::ClearUserDir(); }

    void defaultsWithoutFile() {
        QString mode, ip, com, version, source;
        QVERIFY(Settings::GetScoreLinkMode(mode));
        QVERIFY(Settings::GetVantorIp(ip));
        QVERIFY(Settings::GetRaskCom(com));
        QVERIFY(Settings::GetRaskVersion(version));
        QVERIFY(Settings::GetClockSource(source));
        QCOMPARE(mode, QStringLiteral("None"));
        QCOMPARE(ip, QStringLiteral("127.0.0.1"));
        // The port is the one setting here with no preset value: the call succeeds and gives an
        // empty string.
        QCOMPARE(com, QString());
        QCOMPARE(version, QStringLiteral("2016"));
        QCOMPARE(source, QStringLiteral("127.0.0.1"));
        // Reading creates no file.
        QVERIFY(!QFile::exists(TestEnv::UserDir() + QStringLiteral("/ScoreLinkSettings")));
    }

    // The setter number picks the call in writesGroupFiles. Setters 5 and 6 write two keys in one
    // call, so each has two rows, one for each key.
    void writesGroupFiles_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("setter");
        QTest::newRow("mode") << "ScoreLinkSettings"
                              << "mode"
                              << "Rask" << 0;
        QTest::newRow("ip") << "ScoreLinkSettings"
                            << "ip"
                            << "10.1.2.3" << 1;
        QTest::newRow("raskcom") << "ScoreLinkSettings"
                                 << "raskcom"
                                 << "/dev/ttyS0" << 2;
        QTest::newRow("raskversion") << "ScoreLinkSettings"
                                     << "raskversion"
                                     << "2012" << 3;
        QTest::newRow("broadcast") << "BoradcastSettings"
                                   << "enable"
                                   << "false" << 4;
        QTest::newRow("lumet enable") << "LumetSettings"
                                      << "enable"
                                      << "true" << 5;
        QTest::newRow("lumet ip") << "LumetSettings"
                                  << "ip"
                                  << "10.0.0.9" << 5;
        QTest::newRow("online enable") << "OnlineStatistics"
                                       << "enable"
                                       << "false" << 6;
        QTest::newRow("online url") << "OnlineStatistics"
                                    << "url"
                                    << "http://x/y" << 6;
    }

    void writesGroupFiles() {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(int, setter);
        switch (setter) {
        case 0:
            QVERIFY(Settings::SetScoreLinkMode(expected));
            break;
        case 1:
            QVERIFY(Settings::SetVantorIp(expected));
            break;
        case 2:
            QVERIFY(Settings::SetRaskCom(expected));
            break;
        case 3:
            QVERIFY(Settings::SetRaskVersion(expected));
            break;
        case 4:
            QVERIFY(Settings::SetBroadcastSettings(false));
            break;
        case 5:
            QVERIFY(Settings::SetLumetSettings(true, QStringLiteral("10.0.0.9")));
            break;
        case 6:
            QVERIFY(Settings::SetOnlineStatisticsSettings(false, QStringLiteral("http://x/y")));
            break;
        }
        // The group is the file name, with no extension.
        const QString path = TestEnv::UserDir() + QLatin1Char('/') + group;
        QVERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(file.readAll());
        // The raw text is read first because QSettings objects in one process share what they hold
        // for the same file. Finding the key here proves that it has reached the disk.
        QVERIFY2(content.contains(key + QLatin1Char('=')), qPrintable(content));
        // The format is given because the name does not show it. Keys are read without a group
        // prefix, and a stored bool comes back as the text "true" or "false".
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.value(key).toString(), expected);
    }

    void modeReadsBack() {
        Settings::SetScoreLinkMode(QStringLiteral("Rask"));
        QString mode;
        Settings::GetScoreLinkMode(mode);
        QCOMPARE(mode, QStringLiteral("Rask"));
    }

    void clockSourceFollowsScoreSystemAddress() {
        // With no clock source saved, the getter returns the Vantor address. Once one is saved it
        // takes over, and a list with a comma comes back as one string.
        Settings::SetVantorIp(QStringLiteral("192.0.2.7"));
        QString source;
        Settings::GetClockSource(source);
        QCOMPARE(source, QStringLiteral("192.0.2.7"));
        Settings::SetClockSource(QStringLiteral("192.0.2.8,192.0.2.9"));
        Settings::GetClockSource(source);
        QCOMPARE(source, QStringLiteral("192.0.2.8,192.0.2.9"));
    }

    void initTwiceMakesOneSingleton() {
        // An object may already exist from earlier in the run, so the test starts by removing it.
        Settings::Destroy();
        QVERIFY(Settings::Init());
        Settings* first = Settings::Instance();
        QVERIFY(first != nullptr);
        QVERIFY(Settings::Init());
        // The same pointer shows that the second Init kept the object and did not replace it.
        QCOMPARE(Settings::Instance(), first);
        Settings::Destroy();
        // Destroy also clears the pointer, so Instance gives null afterwards and not a stale
        // address.
        QVERIFY(Settings::Instance() == nullptr);
    }
};

QUORRAL_TEST_CLASS(TestSettings)
#include "tst_settings.moc"
