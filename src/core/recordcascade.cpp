/*
 * Deletes in a fixed order and stops at the first failure, leaving earlier deletions for the
 * caller to roll back. A season first loses its matches one by one through DeleteMatch, then its
 * own row.
 */
#include "core/recordcascade.h"

#include "core/eventinfo.h"
#include "core/matchinfo.h"
#include "core/playerstatsinfo.h"
#include "core/seasoninfo.h"

#include <QList>

RecordCascade::MatchPart RecordCascade::DeleteMatch(int pMatchId) {
    if (!MatchInfo::Delete(pMatchId)) {
        return MatchRow;
    }
    if (!EventInfo::DeleteByMatch(pMatchId)) {
        return MatchEvents;
    }
    if (!PlayerStatsInfo::DeleteByMatch(pMatchId)) {
        return MatchPlayerStats;
    }
    return NoPart;
}

bool RecordCascade::DeleteSeason(int pSeasonId) {
    QList<MatchInfo> matches;
    if (!MatchInfo::LoadAll(pSeasonId, &matches)) {
        return false;
    }
    // A season without matches skips the loop and goes straight to its own deletion.
    for (const MatchInfo& match : matches) {
        if (DeleteMatch(match.GetMatchId()) != NoPart) {
            return false;
        }
    }
    // A team or player that cannot be deleted makes this false.
    return SeasonInfo::Delete(pSeasonId);
}
