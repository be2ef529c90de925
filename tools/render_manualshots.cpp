// Pictures for the user manual: the main window of a sample match with a
// few events, and the same window under the quick guide, in the language
// given by its index (0 English, 1 simplified, 2 traditional Chinese).
//   render_manualshots OUTPUT_FOLDER LANGUAGE
#include "../tests/live/livefixture.h"
#include "rendertool.h"

#include "app/application.h"
#include "live/playersbuttonwidget.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    RenderTool::SetLook();
    RegisterTimerMetaTypes();
    EventInfo::RegisterMetaType();
    // Nobody answers questions while the pictures are made.
    MsgBox::SetHook([](MsgBox::Kind, const QString&, QMessageBox::StandardButtons,
                       QMessageBox::StandardButton) { return QMessageBox::Yes; });
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (!QDir().mkpath(out)) {
        return 1;
    }
    app.SetLanguage(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0);

    const LiveFixture::Match m = LiveFixture::CreateMatch(QStringLiteral("FIBA"), 5, 5);
    auto controller = LiveFixture::Open(m.matchId);
    MainWindow* w = controller->GetMainWindow();
    if (!w) {
        return 1;
    }
    w->showNormal();
    w->resize(1400, 860);
    QApplication::processEvents();
    LiveFixture::SetClock(w, 4210);
    emit w->GetCourt(1)->OnShotPlaceSelected(QPoint(300, 600), false, true);
    // The clicks go through the player buttons, as the operator's do.
    PlayersButtonWidget* buttons1 = w->GetPlayersButtons(1);
    PlayersButtonWidget* buttons2 = w->GetPlayersButtons(2);
    emit buttons1->OnPlayerSelected(m.team1Id, m.players1.value(1));
    emit buttons1->OnPlayerSelected(m.team1Id, m.players1.value(3));
    emit w->GetCourt(2)->OnShotPlaceSelected(QPoint(1000, 1200), true, false);
    emit buttons2->OnPlayerSelected(m.team2Id, m.players2.value(0));
    emit buttons1->OnPlayerSelected(m.team1Id, m.players1.value(4));
    w->DoTeam2FullTimeout();
    w->DoActionSteal();
    QApplication::processEvents();
    bool saved = w->grab().save(out + QStringLiteral("/mainwindow.png"));
    w->ShowQuickGuide();
    QApplication::processEvents();
    saved = w->grab().save(out + QStringLiteral("/quickguide.png")) && saved;
    return saved ? 0 : 1;
}
