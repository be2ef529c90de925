#ifndef QUORRAL_TERMINATIONWATCHER_H
#define QUORRAL_TERMINATIONWATCHER_H

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a signal on the GUI thread (a self-pipe:
// the handler only writes a byte), so that the open match can be stored
// before the program ends.
class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    TerminationWatcher();
    ~TerminationWatcher() override;

signals:
    void OnTerminationRequested();

private slots:
    void DoReadSignal();

private:
    QSocketNotifier* notifier = nullptr;
};

#endif
