// Renders both court drawings in fixed states to PNG files:
//   render_wcourt OUTPUT_FOLDER
// Team 1's court shows shot court 1 and team 2's shot court 2; every shot
// result with a marker appears once on each court, plus a cancelled point
// that must not show.

#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "live/courtwidget.h"
#include "rendertool.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QSqlDatabase>
#include <QStyleFactory>
#include <cstdio>

namespace {
struct Shot {
    int result;
    int x;
    int y;
};

// Near the basket for one and two points, beyond the arc for three.
const Shot Shots[] = {
    {EventInfo::OnePointMiss, 560, 690},    {EventInfo::OnePointBlocked, 560, 750},
    {EventInfo::OnePointMade, 560, 810},    {EventInfo::TwoPointMiss, 250, 450},
    {EventInfo::TwoPointBlocked, 350, 600}, {EventInfo::TwoPointMade, 200, 1000},
    {EventInfo::ThreePointMiss, 100, 40},   {EventInfo::ThreePointBlocked, 900, 600},
    {EventInfo::ThreePointMade, 700, 1250}, {EventInfo::CancelPoint, 400, 400},
};

using RenderTool::Save;

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    RenderTool::SetLook();
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_wcourt OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        return 1;
    }

    // The events live in a database of their own, never the user's.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open() || !EventInfo::CreateTable()) {
        std::fprintf(stderr, "render_wcourt: no database\n");
        return 1;
    }
    EventInfoList events;
    for (const Shot& shot : Shots) {
        events.AppendEvent(1, 1, 3000, 1, 10, EventInfo::Shot, shot.result, 1, shot.x, shot.y);
        // Team 2's shots at the same places turned by half a turn, so both
        // drawings look alike when the sides are as set up.
        events.AppendEvent(1, 1, 3000, 2, 20, EventInfo::Shot, shot.result, 2, shot.x,
                           1500 - shot.y);
    }
    events.AppendEvent(1, 1, 2900, 1, 10, EventInfo::Steal, 0, 0, 0, 0);

    bool ok = true;
    const QSize sizes[] = {QSize(373, 400), QSize(560, 600)};
    for (const QSize& size : sizes) {
        for (int switched = 0; switched < 2; ++switched) {
            CourtWidget team1(nullptr, &events);
            CourtWidget team2(nullptr, &events);
            team1.mirrored = switched;
            team1.courtSwitched = switched != 0;
            team2.mirrored = !switched;
            team2.courtSwitched = switched != 0;
            team1.teamName = QStringLiteral("Harbour Lions");
            team2.teamName = QStringLiteral("Valley Hawks");
            team1.SetPrompt(QStringLiteral("Left click: Miss, Right click: Shot"), Qt::white);
            team2.SetPrompt(switched ? QStringLiteral("Select an action first")
                                     : QStringLiteral("Steal By"),
                            switched ? QColor(Qt::yellow) : QColor(Qt::white));
            team1.resize(size);
            team2.resize(size);

            const QString tag =
                QStringLiteral("%1x%2_%3")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(switched ? QStringLiteral("switched") : QStringLiteral("normal"));
            ok &= Save(&team1, out.filePath(QStringLiteral("court_team1_%1.png").arg(tag)));
            ok &= Save(&team2, out.filePath(QStringLiteral("court_team2_%1.png").arg(tag)));

            // Both courts as the main window places them: team 1 on the
            // left unless the sides are switched.
            QImage both(size.width() * 2 + 8, size.height(), QImage::Format_RGB32);
            both.fill(QColor(239, 239, 239));
            QPainter painter(&both);
            painter.drawPixmap(switched ? size.width() + 8 : 0, 0, team1.grab());
            painter.drawPixmap(switched ? 0 : size.width() + 8, 0, team2.grab());
            painter.end();
            const QString path = out.filePath(QStringLiteral("courts_%1.png").arg(tag));
            ok &= both.save(path);
            std::printf("%s\n", qPrintable(path));
        }
    }
    return ok ? 0 : 1;
}
