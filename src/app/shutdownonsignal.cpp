/*
 * Ends the process on a termination signal without returning to the event loop: it stores the
 * match, closes the database, then frees the lock.
 */
#include "app/shutdownonsignal.h"

#include "app/instancelock.h"
#include "core/db.h"
#include "core/msgbox.h"
#include "live/mainwindow.h"
#include "live/matchcontroller.h"

#include <cstdio>
#include <cstdlib>

ShutdownOnSignal::ShutdownOnSignal(InstanceLock* pLock) : lock(pLock) {
    connect(&watcher, &TerminationWatcher::OnTerminationRequested, this,
            &ShutdownOnSignal::Terminate);
}

void ShutdownOnSignal::Terminate() {
    // A failure box now would wait for somebody who is not there.
    MsgBox::SetSuppressed(true);
    int code = 1;
    if (controller && controller->GetMainWindow()) {
        controller->GetMainWindow()->StoreMatch();
        code = 0;
    }
    Db::Finalize();
    // _Exit runs no destructors and flushes no streams, so both are done by hand here.
    if (lock) {
        lock->Release();
    }
    std::fflush(nullptr);
    std::_Exit(code);
}
