#ifndef QUORRAL_TIMERTYPES_H
#define QUORRAL_TIMERTYPES_H

// The clock enumerations carried by the game-clock and shot-clock signals.
// Plain enums: the wire values of the UDP feeds and the serial consoles are
// these numbers.

#include <QMetaType>

enum CptTimerStatus {
    CptTimerIdle = 1,    // the source cannot tell
    CptTimerReady = 2,   // stopped at the start value
    CptTimerStarted = 3, // just started
    CptTimerRunning = 4, // every tick while running
    CptTimerPaused = 5,
    CptTimerResumed = 6,
    CptTimerExpired = 7, // the limit or zero was reached
    CptTimerReset = 9    // stopped by the operator; Ready follows
};

enum ShtTimerStatus {
    ShtTimerIdle = 1,
    ShtTimerReady = 2,
    ShtTimerStarted = 3,
    ShtTimerRunning = 4,
    ShtTimerPaused = 5,
    ShtTimerResumed = 6,
    ShtTimerExpired = 7,
    ShtTimerReset = 9
};

enum CptTimerCountDirection { CptTimerCountUp = 1, CptTimerCountDown = 2 };

enum ShtTimerCountDirection { ShtTimerCountUp = 1, ShtTimerCountDown = 2 };

// The int given to the clock managers' SetMode.
enum TimerMode { TimerModeOff = 0, TimerModeInternal = 1, TimerModeExternal = 2 };

// True for the status values a clock can report (there is no 8).
inline bool IsValidTimerStatus(int pStatus) {
    return (pStatus >= 1 && pStatus <= 7) || pStatus == 9;
}

inline bool IsValidCountDirection(int pDirection) {
    return pDirection == 1 || pDirection == 2;
}

// The longest time a clock shows: 99:59.9, in tenths of a second. A time
// from outside beyond it (or below 0) is a bad value, never a clock reading.
constexpr long kMaxClockTenths = 99 * 600 + 59 * 10 + 9;

inline bool IsValidClockTime(qint64 pTenths) {
    return pTenths >= 0 && pTenths <= kMaxClockTenths;
}

// Registers the enumerations as meta-types under their own names, so that
// they travel through queued connections (the serial console reader runs on
// its own thread). Safe to call more than once.
void RegisterTimerMetaTypes();

Q_DECLARE_METATYPE(CptTimerStatus)
Q_DECLARE_METATYPE(ShtTimerStatus)
Q_DECLARE_METATYPE(CptTimerCountDirection)
Q_DECLARE_METATYPE(ShtTimerCountDirection)
Q_DECLARE_METATYPE(TimerMode)

#endif
