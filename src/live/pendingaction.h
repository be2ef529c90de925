#ifndef QUORRAL_PENDINGACTION_H
#define QUORRAL_PENDINGACTION_H

// What a side's court waits for: the action that a click on a player (or a
// court position) completes. The values are those the screen has always
// stored and the tests read.
namespace PendingAction {
enum Value {
    None = 0,
    ShotBy = 1,
    BlockBy = 2,
    TurnoverBy = 3,
    StealBy = 4,
    AssistBy = 5,
    DefensiveFoulBy = 6,
    OffensiveFoulBy = 7,
    TechnicalFoulBy = 8,
    FoulsDrawnBy = 9,
    DefensiveReboundBy = 10,
    OffensiveReboundBy = 11,
    FastBreakSuccessBy = 12,
    FastBreakFailedBy = 13,
    FreeThrowBy = 14,
    SelectShotPosition = 15
};
} // namespace PendingAction

#endif
