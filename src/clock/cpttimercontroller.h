#ifndef QUORRAL_CPTTIMERCONTROLLER_H
#define QUORRAL_CPTTIMERCONTROLLER_H

#include "clock/cpttimercommand.h"

#include <QList>
#include <QObject>

// A batch of game-clock commands, run in the order added by
// CptTimerManager::ExecuteCommands. Build it on the stack: it deletes its
// commands when it goes out of scope.
class CptTimerController : public QObject {
    Q_OBJECT
public:
    CptTimerController() = default;
    ~CptTimerController() override;

    void AddSetCountDownCommand(const QString& pText);
    void AddStartCommand();
    void AddPauseCommand();
    void AddResumeCommand();
    // pDelta in tenths of a second; positive raises the shown value.
    void AddAdjustCommand(int pDelta);
    void AddResetCommand();

    QList<CptTimerCommand*> GetCommands() const { return m_Commands; }

protected:
    // Takes ownership.
    void AppendCommand(CptTimerCommand* pCommand);
    CptTimerCommand* AddCommand(int pType);

private:
    QList<CptTimerCommand*> m_Commands;
};

#endif
