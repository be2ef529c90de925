// Renders the score-link and live-data settings dialogs into PNGs in the
// folder named on the command line; the second argument is the language
// index (0 English, 1 simplified, 2 traditional Chinese).
#include "app/application.h"
#include "core/settings.h"
#include "livedata/livedatasettingsdialog.h"
#include "rendertool.h"
#include "scorelink/scorelinksettingsdialog.h"

#include <QDir>
#include <QTemporaryDir>

// Shows two settings dialogs with prepared values and saves a picture of each. The environment is
// pointed at a temporary folder before Application and Settings are used, so paths derived from it
// do not lead to the user's own files.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    Application app(argc, argv);
    RenderTool::SetLook();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!QDir().mkpath(out.path())) {
        qWarning("render_linksettings: cannot create %s", qPrintable(out.path()));
        return 1;
    }
    app.SetLanguage(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0);
    Settings::SetScoreLinkMode(QStringLiteral("Rask"));
    Settings::SetRaskCom(QStringLiteral("/dev/pts/3"));
    bool saved = true;
    {
        ScoreLinkSettingsDialog link(nullptr, true);
        link.show();
        QApplication::processEvents();
        // The save stands before && so that it runs even after an earlier failure.
        saved = link.grab().save(out.filePath(QStringLiteral("scorelink.png"))) && saved;
        LiveDataSettingsDialog live(nullptr);
        live.show();
        live.chkEnableLumet->click();
        // The second click puts a check box back as it was, while anything connected to it has run
        // for both states.
        live.chkEnableLumet->click();
        QApplication::processEvents();
        saved = live.grab().save(out.filePath(QStringLiteral("livedata.png"))) && saved;
    }
    return saved ? 0 : 1;
}
