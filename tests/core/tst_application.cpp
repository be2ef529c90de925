/*
 * Checks how the language is chosen, stored and turned into installed translators, along with the
 * version text, the about data and the user folder. The tests share two pieces of state: the one
 * Application object and the stored "language" setting. Two helpers reach the setting directly, so
 * what the Application claims to have stored is checked independently of it. cleanup() puts both
 * back after each test.
 */
#include "quorraltest.h"

#include "app/application.h"
#include "core/userpath.h"
#include "core/version.h"

#include <QImage>
#include <QSettings>

namespace {
// An invalid QVariant removes the key, which differs from storing 0, a real choice. The names
// given to QSettings must match those of the tested code, or the tests would look at another
// store.
void StoreLanguage(const QVariant& value) {
    QSettings store(QStringLiteral("Morvane"), QStringLiteral("QUORRAL"));
    if (value.isValid()) {
        store.setValue(QStringLiteral("language"), value);
    } else {
        store.remove(QStringLiteral("language"));
    }
}

// A missing key comes back as an invalid QVariant; toInt() alone would turn it into 0 and make it
// look like stored English.
QVariant StoredLanguage() {
    QSettings store(QStringLiteral("Morvane"), QStringLiteral("QUORRAL"));
    return store.value(QStringLiteral("language"));
}
} // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // The order matters: SetLanguage() writes the setting itself, so the key has to be removed
        // after it.
        Application::Instance()->SetLanguage(0);
        StoreLanguage(QVariant());
    }

    // One version text for the titles and the score link: the build's.
    void versionText() { QCOMPARE(Version::Text(), QStringLiteral("0.06")); }

    // A stored value of -1 means no choice was saved, and only those rows depend on the locale.
    // The stored 0, 1 and 7 come back unchanged, although 7 has no translation of its own.
    void chooseLanguage_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("expected");
        QTest::newRow("none, China") << -1 << QLocale(QLocale::Chinese, QLocale::China) << 1;
        QTest::newRow("none, Taiwan") << -1 << QLocale(QLocale::Chinese, QLocale::Taiwan) << 2;
        QTest::newRow("none, Hong Kong") << -1 << QLocale(QLocale::Chinese, QLocale::HongKong) << 2;
        QTest::newRow("none, Germany") << -1 << QLocale(QLocale::German, QLocale::Germany) << 0;
        QTest::newRow("none, C") << -1 << QLocale::c() << 0;
        QTest::newRow("stored 1 beats locale")
            << 1 << QLocale(QLocale::English, QLocale::UnitedStates) << 1;
        QTest::newRow("stored 0 beats China")
            << 0 << QLocale(QLocale::Chinese, QLocale::China) << 0;
        QTest::newRow("stored 7 kept") << 7 << QLocale(QLocale::Chinese, QLocale::China) << 7;
    }

    void chooseLanguage() {
        QFETCH(int, stored);
        QFETCH(QLocale, locale);
        QFETCH(int, expected);
        QCOMPARE(Application::ChooseLanguage(stored, locale), expected);
    }

    void readStoredLanguage() {
        StoreLanguage(QVariant());
        QCOMPARE(Application::ReadStoredLanguage(), -1);
        // Choosing from the locale writes nothing back.
        Application::ChooseLanguage(Application::ReadStoredLanguage(),
                                    QLocale(QLocale::Chinese, QLocale::HongKong));
        QVERIFY(!StoredLanguage().isValid());
        StoreLanguage(1);
        QCOMPARE(Application::ReadStoredLanguage(), 1);
    }

    void setLanguageInstallsTranslators_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("substitution");
        QTest::newRow("English") << 0 << "Substitution";
        QTest::newRow("simplified") << 1 << "换人";
        QTest::newRow("traditional") << 2 << "換人";
        QTest::newRow("out of range") << 7 << "Substitution";
    }

    // Language 7 is reported and stored as 7 but gets the English translator, so the number kept
    // and the texts shown are checked separately.
    void setLanguageInstallsTranslators() {
        QFETCH(int, language);
        QFETCH(QString, substitution);
        Application* app = Application::Instance();
        app->SetLanguage(language);
        QCOMPARE(app->GetLanguage(), language);
        QCOMPARE(StoredLanguage().toInt(), language);
        // The lists are compared in order: for both Chinese languages Qt's own catalogue comes
        // first and the program's second.
        QList<const QTranslator*> expected;
        switch (language) {
        case 1:
            expected = {app->QtSimplifiedTranslator(), app->SimplifiedTranslator()};
            break;
        case 2:
            expected = {app->QtTraditionalTranslator(), app->TraditionalTranslator()};
            break;
        default:
            expected = {app->EnglishTranslator()};
            break;
        }
        QCOMPARE(app->InstalledTranslators(), expected);
        // Asks for a text through Qt's real lookup, which shows that the translators work and are
        // not merely listed.
        QCOMPARE(QCoreApplication::translate("EventInfo", "Substitution"), substitution);
        if (language == 1 || language == 2) {
            // Qt's own catalogue is embedded and loaded too.
            QVERIFY(!app->InstalledTranslators().constFirst()->isEmpty());
        }
    }

    // Going from 2 to 0 has to take out two translators. Comparing the whole list catches one left
    // behind.
    void switchingBackLeavesEnglishOnly() {
        Application* app = Application::Instance();
        app->SetLanguage(2);
        app->SetLanguage(0);
        QCOMPARE(app->InstalledTranslators(), QList<const QTranslator*>{app->EnglishTranslator()});
        QCOMPARE(StoredLanguage().toInt(), 0);
        QCOMPARE(QCoreApplication::translate("EventInfo", "Substitution"),
                 QStringLiteral("Substitution"));
    }

    void aboutInfoFollowsLanguage() {
        Application* app = Application::Instance();
        AboutInfo english = app->GetAboutInfo();
        QCOMPARE(english.logo, QStringLiteral(":/images/logo_morvane.png"));
        // A resource path can be right as text while no image is embedded there; loading it tells
        // the difference.
        QVERIFY(!QImage(english.logo).isNull());
        QVERIFY(english.rights.contains(QStringLiteral("<a href=")));
        QVERIFY(english.rights.contains(english.web));
        app->SetLanguage(1);
        AboutInfo chinese = app->GetAboutInfo();
        QVERIFY(chinese.name != english.name);
        // The name has to change with the language, the logo must not.
        QCOMPARE(chinese.logo, english.logo);
    }

    void userPath() {
        UserPath first;
        // QDir::homePath() follows HOME on Unix, so this folder lies inside the temporary one set
        // up by RunAll().
        QCOMPARE(first.GetUserDir().path(), QDir::homePath() + QStringLiteral("/Morvane/QUORRAL"));
        QVERIFY(first.GetUserDir().exists());
        UserPath again; // an existing folder is simply used
        QCOMPARE(again.GetUserDir().path(), first.GetUserDir().path());
        QCOMPARE(first.GetAppDir().path(), QCoreApplication::applicationDirPath());
        // QDir::path() drops a trailing slash, so one is added before the comparison.
        QCOMPARE(first.GetAppSubDir(QStringLiteral("manual")).path() + QLatin1Char('/'),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/manual/"));
    }
};

QUORRAL_TEST_CLASS(TestApplication)
#include "tst_application.moc"
