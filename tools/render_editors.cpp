// Renders the season editor and the rule editor on a fresh sample database
// into PNGs in the folder named on the command line.
#include "app/application.h"
#include "core/db.h"
#include "rendertool.h"
#include "setup/ruleconfigdialog.h"
#include "setup/seasonconfigdialog.h"

#include <QDir>
#include <QFont>
#include <QStyleFactory>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    Application app(argc, argv);
    RenderTool::SetLook();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!QDir().mkpath(out.path())) {
        qWarning("render_editors: cannot create %s", qPrintable(out.path()));
        return 1;
    }
    const int language = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    app.SetLanguage(language);
    if (!Db::Initialize()) {
        return 1;
    }
    bool saved = true;
    {
        SeasonConfigDialog season(nullptr, 1);
        season.show();
        season.lstPlayers->setCurrentRow(2);
        season.chkStartingPlayer->click();
        QApplication::processEvents();
        saved = season.grab().save(out.filePath(QStringLiteral("season.png"))) && saved;
        RuleConfigDialog rules(&season, 1);
        rules.show();
        QApplication::processEvents();
        saved = rules.grab().save(out.filePath(QStringLiteral("rules.png"))) && saved;
        season.reject();
    }
    Db::Finalize();
    // A picture that could not be written must not look like a good run.
    return saved ? 0 : 1;
}
