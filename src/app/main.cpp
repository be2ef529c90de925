/*
 * Brings the program up in stages: settings, the instance lock, the database, then the match
 * controller. A stage that fails ends main with 1, so the database is opened only after the lock
 * is held. The controller's address is shared with the signal handling, which gets it before Start
 * and has it cleared before each delete. Once the event loop ends, the controller goes first, then
 * the database, then the settings.
 */
#include "app/application.h"
#include "app/instancelock.h"
#include "app/shutdownonsignal.h"
#include "clock/timertypes.h"
#include "core/db.h"
#include "core/msgbox.h"
#include "core/settings.h"
#include "live/mainwindow.h"
#include "live/matchcontroller.h"
#include "setup/openmatchdialog.h"

#include <QDebug>
#include <QDir>
#include <QStyleFactory>

namespace {
// "SCORESYSTEM,GAMECLOCK,SHOTCLOCK": the end-to-end tests run the program on
// free ports, so that another program holding the fixed ones cannot answer
// in its place. Unset, the program uses the fixed ports.
void TakeTestPorts() {
    const QByteArray value = qgetenv("QUORRAL_TEST_PORTS");
    if (value.isEmpty()) {
        return;
    }
    const QList<QByteArray> parts = value.split(',');
    quint16 numbers[3] = {0, 0, 0};
    bool ok = parts.size() == 3;
    for (int i = 0; ok && i < 3; ++i) {
        numbers[i] = parts.at(i).trimmed().toUShort(&ok);
        // toUShort clears ok for text that is no number or is above 65535, and 0 is refused too.
        // The three ports count only together: "4001,4002,0" fails at the last one and changes
        // none.
        ok = ok && numbers[i] != 0;
    }
    if (!ok) {
        qWarning() << "QUORRAL: QUORRAL_TEST_PORTS ignored:" << value;
        return;
    }
    MatchController::Ports ports;
    ports.scoreSystem = numbers[0];
    ports.gameClock = numbers[1];
    ports.shotClock = numbers[2];
    MatchController::SetPorts(ports);
}
} // namespace

int main(int argc, char* argv[]) {
    Application app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterTimerMetaTypes();
    EventInfo::RegisterMetaType();

    // Before the first window: a kill by the session or Ctrl+C at any moment
    // stores what is open and ends the program.
    InstanceLock lock;
    // Declared after the lock, so it is destroyed before the lock it points to.
    ShutdownOnSignal shutdown(&lock);

    if (!Settings::Init()) {
        return 1;
    }
    if (lock.Acquire() != InstanceLock::Acquired) {
        qWarning().noquote() << "QUORRAL:" << lock.ErrorText();
        MsgBox::ShowCritical(nullptr, lock.ErrorText());
        return 1;
    }
    if (!Db::Initialize()) {
        const QString text =
            QStringLiteral("Error when initialize database.") + QLatin1Char('\n') + Db::LastError();
        qWarning().noquote() << "QUORRAL:" << text;
        MsgBox::ShowCritical(nullptr, text);
        return 1;
    }
    if (!Db::LastBackupPath().isEmpty()) {
        qWarning().noquote() << "QUORRAL:" << Db::BackupNotice();
        MsgBox::ShowInformation(nullptr, Db::BackupNotice());
    }

    TakeTestPorts();
    MatchController::SetStartDialogFactory(
        [](MatchController* pController) -> QDialog* { return new OpenMatchDialog(pController); });
    MatchController* controller = new MatchController();
    // Handed over before Start, so a signal that arrives while Start is still running already
    // finds the controller.
    shutdown.SetController(controller);
    if (!controller->Start()) {
        shutdown.SetController(nullptr);
        delete controller;
        return 1;
    }

    const int result = QApplication::exec();
    shutdown.SetController(nullptr);
    delete controller;
    // A failed close replaces the event loop's result with 1.
    if (!Db::Finalize()) {
        MsgBox::ShowCritical(nullptr, QStringLiteral("Error when finalize database."));
        return 1;
    }
    Settings::Destroy();
    return result;
}
