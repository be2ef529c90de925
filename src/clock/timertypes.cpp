/*
 * Makes the clock enumerations known to Qt under their unqualified type names, by which queued
 * connections look argument types up.
 */
#include "clock/timertypes.h"

void RegisterTimerMetaTypes() {
    qRegisterMetaType<CptTimerStatus>("CptTimerStatus");
    qRegisterMetaType<ShtTimerStatus>("ShtTimerStatus");
    qRegisterMetaType<CptTimerCountDirection>("CptTimerCountDirection");
    qRegisterMetaType<ShtTimerCountDirection>("ShtTimerCountDirection");
    qRegisterMetaType<TimerMode>("TimerMode");
}
