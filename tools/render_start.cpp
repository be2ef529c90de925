// Renders the start dialog on a fresh database to PNG files:
//   render_start OUTPUT_FOLDER
// One picture per page ("New" and "Exists", the latter with two stored
// matches) and one in simplified Chinese. HOME should point to a scratch
// folder: the database and the language choice are written under it.

#include "app/application.h"
#include "core/db.h"
#include "core/matchinfo.h"
#include "core/settings.h"
#include "live/matchcontroller.h"
#include "rendertool.h"
#include "setup/openmatchdialog.h"

#include <QDate>
#include <QDir>
#include <QFont>
#include <QStyleFactory>
#include <cstdio>

namespace {
using RenderTool::Save;

void AddMatch(int team1, const QString& name1, int team2, const QString& name2, const QDate& date) {
    MatchInfo match;
    match.SetSeasonId(1);
    match.SetTeam1Id(team1);
    match.SetTeam1Name(name1);
    match.SetTeam2Id(team2);
    match.SetTeam2Name(name2);
    match.SetDate(date);
    match.Insert();
}
} // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    RenderTool::SetLook();
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_start OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    app.SetLanguage(Application::English);
    Settings::Init();
    if (!Db::Initialize()) {
        return 1;
    }
    AddMatch(1, QStringLiteral("Team A"), 2, QStringLiteral("Team B"), QDate(2024, 3, 1));
    AddMatch(2, QStringLiteral("Team B"), 1, QStringLiteral("Team A"), QDate(2024, 3, 8));

    bool ok = true;
    MatchController controller;
    {
        OpenMatchDialog dialog(&controller);
        dialog.show();
        ok &= Save(&dialog, out.filePath(QStringLiteral("start_new.png")));
        dialog.tab->setCurrentIndex(1);
        emit controller.OnScoreLinkConnectionStateChanged(false);
        ok &= Save(&dialog, out.filePath(QStringLiteral("start_exists.png")));
        dialog.cboLanguage->setCurrentIndex(Application::SimplifiedChinese);
        ok &= Save(&dialog, out.filePath(QStringLiteral("start_zh_CN.png")));
    }
    app.SetLanguage(Application::English);
    return ok ? 0 : 1;
}
