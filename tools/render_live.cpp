// Opens a sample match in the real main window, records a few events and
// writes a screenshot: render_live OUTPUT_FOLDER [WIDTHxHEIGHT] [LANGUAGE]
// (default 1600x1000, language 0 English, 1 simplified, 2 traditional);
// --long gives team 1 and its players names of 1000 characters and numbers
// of 50 digits.
#include "../tests/live/livefixture.h"
#include "rendertool.h"

#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    Application app(argc, argv);
    RenderTool::SetLook();
    RegisterTimerMetaTypes();
    EventInfo::RegisterMetaType();
    MsgBox::SetHook([](MsgBox::Kind, const QString&, QMessageBox::StandardButtons,
                       QMessageBox::StandardButton) { return QMessageBox::Yes; });
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool longNames = args.removeAll(QStringLiteral("--long")) > 0;
    const QString out = !args.isEmpty() ? args.at(0) : QStringLiteral(".");
    QDir().mkpath(out);
    QSize size(1600, 1000);
    if (args.size() > 1) {
        const QStringList parts = args.at(1).split(QLatin1Char('x'));
        if (parts.size() == 2) {
            size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
        }
    }
    if (args.size() > 2) {
        app.SetLanguage(args.at(2).toInt());
    }

    const LiveFixture::Match m = LiveFixture::CreateMatch(QStringLiteral("FIBA"), 5, 5);
    if (longNames) {
        LiveFixture::UseLongNames(m);
    }
    auto controller = LiveFixture::Open(m.matchId);
    MainWindow* w = controller->GetMainWindow();
    if (!w) {
        return 1;
    }
    w->showNormal();
    w->resize(size);
    QApplication::processEvents();
    LiveFixture::SetClock(w, 5120);
    emit w->GetCourt(1)->OnShotPlaceSelected(QPoint(300, 600), false, true);
    emit w->GetCourt(2)->OnShotPlaceSelected(QPoint(1000, 1200), true, false);
    emit w->GetCourt(2)->OnShotPlaceSelected(QPoint(200, 900), false, true);
    w->DoTeam1FullTimeout();
    w->DoActionSteal();
    QApplication::processEvents();
    w->grab().save(out + QStringLiteral("/mainwindow.png"));
    // What the screen shows after the window repainted only what changed.
    w->screen()->grabWindow(w->winId()).save(out + QStringLiteral("/mainwindow_shown.png"));
    // The clock row while paused: Pause reads Resume, the corrections show.
    if (auto* start = w->findChild<QPushButton*>(QStringLiteral("startButton"))) {
        start->click();
    }
    if (auto* pause = w->findChild<QPushButton*>(QStringLiteral("pauseButton"))) {
        pause->click();
    }
    QApplication::processEvents();
    QApplication::processEvents();
    w->grab().save(out + QStringLiteral("/paused.png"));
    w->ShowQuickGuide();
    QApplication::processEvents();
    w->grab().save(out + QStringLiteral("/quickguide.png"));
    return 0;
}
