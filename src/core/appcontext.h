#ifndef QUORRAL_APPCONTEXT_H
#define QUORRAL_APPCONTEXT_H

#include "core/aboutinfo.h"

// What the screens below the application need of it: the language and the
// maker's information. The application object implements it; without one
// (a test of a single widget) Instance() is null.
class AppContext {
public:
    enum Language { English = 0, SimplifiedChinese = 1, TraditionalChinese = 2 };

    static AppContext* Instance();

    virtual int GetLanguage() const = 0;
    virtual void SetLanguage(int pLanguage) = 0;
    virtual AboutInfo GetAboutInfo() const = 0;

protected:
    AppContext();
    virtual ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;
};

#endif
