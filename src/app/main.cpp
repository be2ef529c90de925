#include "app/application.h"
#include "app/terminationwatcher.h"
#include "clock/timertypes.h"
#include "core/db.h"
#include "core/msgbox.h"
#include "core/settings.h"
#include "live/mainwindow.h"
#include "live/matchcontroller.h"
#include "setup/openmatchdialog.h"

#include <QStyleFactory>

int main(int argc, char* argv[]) {
    Application app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterTimerMetaTypes();
    EventInfo::RegisterMetaType();

    if (!Settings::Init()) {
        return 1;
    }
    if (!Db::Initialize()) {
        MsgBox::ShowCritical(nullptr, QStringLiteral("Error when initialize database."));
        return 1;
    }

    MatchController::SetStartDialogFactory(
        [](MatchController* pController) -> QDialog* { return new OpenMatchDialog(pController); });
    MatchController* controller = new MatchController();
    if (!controller->Start()) {
        delete controller;
        return 1;
    }

    // A kill by the session or Ctrl+C stores the match as a confirmed close
    // does; nobody is there to answer the question.
    TerminationWatcher watcher;
    QObject::connect(&watcher, &TerminationWatcher::OnTerminationRequested, controller,
                     [controller] {
                         if (controller->GetMainWindow()) {
                             controller->GetMainWindow()->CloseWithoutQuestion();
                         }
                     });

    const int result = QApplication::exec();
    delete controller;
    if (!Db::Finalize()) {
        MsgBox::ShowCritical(nullptr, QStringLiteral("Error when finalize database."));
        return 1;
    }
    Settings::Destroy();
    return result;
}
