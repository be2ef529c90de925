/*
 * Carries one game-clock command as plain data: a type number next to the arguments of all the
 * types. The manager's switch picks the fields that belong to the type, and the others keep their
 * defaults.
 */
#ifndef QUORRAL_CPTTIMERCOMMAND_H
#define QUORRAL_CPTTIMERCOMMAND_H

#include <QObject>
#include <QString>

enum CptTimerCommandType {
    CptCmdSetCountUp = 1,
    CptCmdSetCountDown = 2,
    CptCmdStart = 3,
    CptCmdStartFrom = 4,
    CptCmdPause = 5,
    CptCmdResume = 6,
    CptCmdAdjust = 7,
    CptCmdSetTime = 8,
    CptCmdSetLimit = 9,
    CptCmdReset = 10
};

// One command of a game-clock batch. Only the batch fills it in; the clock
// texts are read by CptTimerManager::ParseClockText.
class CptTimerCommand : public QObject {
    Q_OBJECT
public:
    CptTimerCommand() = default;

    int GetType() const { return m_Type; }
    bool GetHasLimit() const { return m_HasLimit; }
    QString GetLimitText() const { return m_LimitText; }
    QString GetCountDownText() const { return m_CountDownText; }
    void SetCountDownText(const QString& pText) { m_CountDownText = pText; }
    QString GetStartFromText() const { return m_StartFromText; }
    // Tenths of a second.
    int GetDelta() const { return m_Delta; }
    QString GetTimeText() const { return m_TimeText; }

protected:
    friend class CptTimerController;

    // Zero matches no CptTimerCommandType, so the manager skips a command whose type was not set.
    int m_Type = 0;
    bool m_HasLimit = false;
    QString m_LimitText;
    QString m_CountDownText;
    QString m_StartFromText;
    int m_Delta = 0;
    // Read for both CptCmdSetTime and CptCmdSetLimit; m_LimitText belongs to CptCmdSetCountUp.
    QString m_TimeText;
};

#endif
