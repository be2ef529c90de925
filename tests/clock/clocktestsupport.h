/*
 * Turns the signals of a game clock or shot clock manager into a list of strings, so that a test
 * can compare a whole run of events, in order, with one QStringList. A ClockRecorder listens from
 * its construction on, and Take() hands over what has come in and starts a new list. FullBatch
 * works in the other direction: its adders create a Command, fill the fields through chained
 * setters and append it to the CptTimerController the batch derives from.
 */
#ifndef QUORRAL_CLOCKTESTSUPPORT_H
#define QUORRAL_CLOCKTESTSUPPORT_H

// Helpers shared by the clock tests: a recorder that writes every clock
// signal as a short text, and batches that can hold every command type.

#include "clock/cpttimercontroller.h"
#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"

#include <QObject>
#include <QStringList>

// "S2" for a status signal, "(2,600,d)" for a time signal (u = counting up).
class ClockRecorder {
public:
    // The lambdas capture this, so the connections must not outlive the recorder: with m_Context
    // as receiver, Qt drops them when that member is destroyed. Signals sent before construction
    // are not seen.
    explicit ClockRecorder(CptTimerManager* pManager) {
        QObject::connect(pManager, &CptTimerManager::OnStatusChanged, &m_Context,
                         [this](CptTimerStatus pStatus) {
                             m_Events << QStringLiteral("S%1").arg(int(pStatus));
                         });
        QObject::connect(
            pManager, &CptTimerManager::OnTimeChanged, &m_Context,
            [this](CptTimerStatus pStatus, long pTime, CptTimerCountDirection pDirection) {
                // Any direction but CptTimerCountUp is written as d.
                m_Events << QStringLiteral("(%1,%2,%3)")
                                .arg(int(pStatus))
                                .arg(pTime)
                                .arg(pDirection == CptTimerCountUp ? QStringLiteral("u")
                                                                   : QStringLiteral("d"));
            });
    }
    explicit ClockRecorder(ShtTimerManager* pManager) {
        QObject::connect(pManager, &ShtTimerManager::OnStatusChanged, &m_Context,
                         [this](const QString& pName, ShtTimerStatus pStatus) {
                             // The timer name leads, as in "A S4", so events of several shot
                             // clocks can share one list.
                             m_Events << QStringLiteral("%1 S%2").arg(pName).arg(int(pStatus));
                         });
        QObject::connect(pManager, &ShtTimerManager::OnTimeChanged, &m_Context,
                         [this](const QString& pName, ShtTimerStatus pStatus, long pTime,
                                ShtTimerCountDirection pDirection) {
                             m_Events
                                 << QStringLiteral("%1 (%2,%3,%4)")
                                        .arg(pName)
                                        .arg(int(pStatus))
                                        .arg(pTime)
                                        .arg(pDirection == ShtTimerCountUp ? QStringLiteral("u")
                                                                           : QStringLiteral("d"));
                         });
    }

    // Everything recorded since the last call.
    QStringList Take() {
        QStringList events = m_Events;
        // The copy taken above keeps its contents; a second Take() with no signal in between
        // returns an empty list.
        m_Events.clear();
        return events;
    }
    int Count() const { return int(m_Events.size()); }

private:
    QObject m_Context;
    QStringList m_Events;
};

// A batch that can also hold the commands without adders of their own.
class FullBatch : public CptTimerController {
public:
    // Derives from CptTimerCommand to set its fields directly; the setters return this, so one
    // expression can build a command.
    class Command : public CptTimerCommand {
    public:
        explicit Command(int pType) { m_Type = pType; }
        Command* HasLimit(bool pValue) {
            m_HasLimit = pValue;
            return this;
        }
        Command* LimitText(const QString& pText) {
            m_LimitText = pText;
            return this;
        }
        Command* StartFromText(const QString& pText) {
            m_StartFromText = pText;
            return this;
        }
        Command* TimeText(const QString& pText) {
            m_TimeText = pText;
            return this;
        }
    };

    void AddSetCountUp(bool pHasLimit, const QString& pLimit) {
        AppendCommand((new Command(CptCmdSetCountUp))->HasLimit(pHasLimit)->LimitText(pLimit));
    }
    void AddStartFrom(const QString& pText) {
        AppendCommand((new Command(CptCmdStartFrom))->StartFromText(pText));
    }
    void AddSetTime(const QString& pText) {
        AppendCommand((new Command(CptCmdSetTime))->TimeText(pText));
    }
    // The limit travels in the time text here, while AddSetCountUp puts its limit in the limit
    // text.
    void AddSetLimit(const QString& pText) {
        AppendCommand((new Command(CptCmdSetLimit))->TimeText(pText));
    }
};

#endif
