#ifndef QUORRAL_SHUTDOWNONSIGNAL_H
#define QUORRAL_SHUTDOWNONSIGNAL_H

#include "app/terminationwatcher.h"

#include <QObject>

class InstanceLock;
class MatchController;

// SIGTERM or SIGINT at any moment (start dialog, a question box, the main
// window) stores the open match and ends the program at once. Nested modal
// loops are not unwound: a box that no operator answers would hold the
// program, so nothing after the store runs any code of the windows.
class ShutdownOnSignal : public QObject {
    Q_OBJECT
public:
    explicit ShutdownOnSignal(InstanceLock* pLock = nullptr);

    void SetController(MatchController* pController) { controller = pController; }

    // Stores what is open, closes the database and ends the process: 0 with a
    // match open, 1 before one was opened (as a cancelled start dialog).
    [[noreturn]] void Terminate();

private:
    TerminationWatcher watcher;
    InstanceLock* lock;
    MatchController* controller = nullptr;
};

#endif
