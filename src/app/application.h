/*
 * Application object that also serves the rest of the program as AppContext, giving it the current
 * language and the about data. All five translators are members, so their catalogues stay loaded
 * and a language change only swaps which are installed. The getters return copies or pointers into
 * this object, which must therefore outlive their users.
 */
#ifndef QUORRAL_APPLICATION_H
#define QUORRAL_APPLICATION_H

#include "core/appcontext.h"

#include <QApplication>
#include <QList>
#include <QLocale>
#include <QTranslator>

class Application : public QApplication, public AppContext {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* Instance();

    void SetLanguage(int language) override;
    int GetLanguage() const override { return m_Language; }
    AboutInfo GetAboutInfo() const override { return m_About; }
    void RefreshAboutInfo();

    // The stored "language" value, -1 when none is stored.
    static int ReadStoredLanguage();
    // The language a stored value (or -1) and a locale give.
    static int ChooseLanguage(int stored, const QLocale& locale);

    // The translators currently installed, in installation order.
    QList<const QTranslator*> InstalledTranslators() const { return m_Installed; }
    // These pointers let a caller compare entries of InstalledTranslators by identity. Ownership
    // stays here.
    const QTranslator* EnglishTranslator() const { return &m_TranslatorEn; }
    const QTranslator* QtSimplifiedTranslator() const { return &m_TranslatorQtZhCN; }
    const QTranslator* SimplifiedTranslator() const { return &m_TranslatorZhCN; }
    const QTranslator* QtTraditionalTranslator() const { return &m_TranslatorQtZhTW; }
    const QTranslator* TraditionalTranslator() const { return &m_TranslatorZhTW; }

private:
    void InstallTranslators(int language);
    void Install(QTranslator* translator);

    // Qt keeps only pointers to installed translators, so they live as long as the application.
    QTranslator m_TranslatorEn;
    QTranslator m_TranslatorQtZhCN;
    QTranslator m_TranslatorZhCN;
    QTranslator m_TranslatorQtZhTW;
    QTranslator m_TranslatorZhTW;
    int m_Language = English;
    AboutInfo m_About;
    QList<const QTranslator*> m_Installed;
};

#endif
