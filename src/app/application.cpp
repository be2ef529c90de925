/*
 * Loads the translation catalogues once at start-up, picks a language and keeps the installed set
 * in step with it. The constructor takes the stored number or derives one from the system locale,
 * then installs the matching translators and builds the about texts. SetLanguage repeats these
 * last two steps at run time and also writes the choice to the settings store. The about texts are
 * held as already translated strings, so they have to be rebuilt after the translators change.
 */
#include "app/application.h"

#include <QSettings>

namespace {
QSettings NativeStore() {
    return QSettings(QStringLiteral("Morvane"), QStringLiteral("QUORRAL"));
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    const QString i18n = QStringLiteral(":/i18n");
    const QString qtI18n = QStringLiteral(":/i18n/qt");
    // A catalogue that cannot be loaded leaves its translator empty: English.
    (void)m_TranslatorEn.load(QStringLiteral("quorral_en"), i18n);
    (void)m_TranslatorQtZhCN.load(QStringLiteral("qt_zh_CN"), qtI18n);
    (void)m_TranslatorZhCN.load(QStringLiteral("quorral_zh_CN"), i18n);
    (void)m_TranslatorQtZhTW.load(QStringLiteral("qt_zh_TW"), qtI18n);
    (void)m_TranslatorZhTW.load(QStringLiteral("quorral_zh_TW"), i18n);

    // A derived language is not written back; only SetLanguage stores one.
    m_Language = ChooseLanguage(ReadStoredLanguage(), QLocale());
    InstallTranslators(m_Language);
    RefreshAboutInfo();
}

Application::~Application() = default;

// Null when no application object exists or when the running one is of another class.
Application* Application::Instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

int Application::ReadStoredLanguage() {
    QSettings store = NativeStore();
    return store.value(QStringLiteral("language"), -1).toInt();
}

int Application::ChooseLanguage(int stored, const QLocale& locale) {
    // A stored number is returned unchecked; one that matches no known language reaches the
    // default branch of InstallTranslators and gives English.
    if (stored != -1) {
        return stored;
    }
    switch (locale.territory()) {
    case QLocale::China:
        return SimplifiedChinese;
    case QLocale::Taiwan:
    case QLocale::HongKong:
        return TraditionalChinese;
    default:
        return English;
    }
}

void Application::Install(QTranslator* translator) {
    installTranslator(translator);
    m_Installed.append(translator);
}

void Application::InstallTranslators(int language) {
    switch (language) {
    case SimplifiedChinese:
        // Qt searches the translator installed last first, so the program's own catalogue goes in
        // after Qt's and wins where both hold a text.
        Install(&m_TranslatorQtZhCN);
        Install(&m_TranslatorZhCN);
        break;
    case TraditionalChinese:
        Install(&m_TranslatorQtZhTW);
        Install(&m_TranslatorZhTW);
        break;
    default:
        Install(&m_TranslatorEn);
        break;
    }
}

void Application::SetLanguage(int language) {
    // Takes out all five rather than the recorded ones; removing a translator that is not
    // installed does nothing.
    for (QTranslator* translator : {&m_TranslatorEn, &m_TranslatorQtZhCN, &m_TranslatorZhCN,
                                    &m_TranslatorQtZhTW, &m_TranslatorZhTW}) {
        removeTranslator(translator);
    }
    m_Installed.clear();
    InstallTranslators(language);
    m_Language = language;
    {
        QSettings store = NativeStore();
        store.setValue(QStringLiteral("language"), language);
    }
    RefreshAboutInfo();
}

void Application::RefreshAboutInfo() {
    m_About.name = tr("Morvane Sports Software");
    m_About.logo = QStringLiteral(":/images/logo_morvane.png");
    m_About.web = tr("https://www.morvane.example/");
    m_About.rights = tr("Copyright © 2016-2026 Morvane Sports Software. All rights reserved. "
                        "<a href=\"https://www.morvane.example/\">www.morvane.example</a>");
}
