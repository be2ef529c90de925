/*
 * Carries a Unix signal into the Qt event loop through a socket pair: the handler writes a byte to
 * one end, and a notifier on the other end wakes DoReadSignal, which emits the Qt signal.
 */
#include "app/terminationwatcher.h"

#include <QDebug>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Global because a signal handler receives no object pointer; two watchers at once would overwrite
// each other's descriptors.
int g_Fds[2] = {-1, -1};

void Handler(int) {
    const char byte = 1;
    // Only async-signal-safe calls here.
    [[maybe_unused]] const ssize_t written = ::write(g_Fds[0], &byte, 1);
}
} // namespace

TerminationWatcher::TerminationWatcher() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_Fds) != 0) {
        qDebug() << "TerminationWatcher: no socket pair";
        return;
    }
    notifier = new QSocketNotifier(g_Fds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationWatcher::DoReadSignal);
    struct sigaction action = {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher() {
    // The default actions return before the sockets close, so the handler cannot write to a closed
    // descriptor.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    delete notifier;
    for (int& fd : g_Fds) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

void TerminationWatcher::DoReadSignal() {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(g_Fds[1], &byte, 1);
    emit OnTerminationRequested();
}
