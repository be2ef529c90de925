/*
 * Builds a batch by allocating a command for each Add call and appending it to a list that owns
 * it. Pointers obtained from GetCommands therefore dangle once the batch is destroyed.
 */
#include "clock/cpttimercontroller.h"

CptTimerController::~CptTimerController() {
    qDeleteAll(m_Commands);
    m_Commands.clear();
}

void CptTimerController::AppendCommand(CptTimerCommand* pCommand) {
    if (pCommand != nullptr) {
        m_Commands.append(pCommand);
    }
}

// The command is already in the list when it is returned, so callers fill in its argument but must
// not delete it.
CptTimerCommand* CptTimerController::AddCommand(int pType) {
    auto* command = new CptTimerCommand();
    command->m_Type = pType;
    AppendCommand(command);
    return command;
}

void CptTimerController::AddSetCountDownCommand(const QString& pText) {
    AddCommand(CptCmdSetCountDown)->m_CountDownText = pText;
}

void CptTimerController::AddStartCommand() {
    AddCommand(CptCmdStart);
}

void CptTimerController::AddPauseCommand() {
    AddCommand(CptCmdPause);
}

void CptTimerController::AddResumeCommand() {
    AddCommand(CptCmdResume);
}

void CptTimerController::AddAdjustCommand(int pDelta) {
    AddCommand(CptCmdAdjust)->m_Delta = pDelta;
}

void CptTimerController::AddResetCommand() {
    AddCommand(CptCmdReset);
}
