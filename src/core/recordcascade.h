#ifndef QUORRAL_RECORDCASCADE_H
#define QUORRAL_RECORDCASCADE_H

// Deleting a match or a season with everything that hangs on it, beside the
// records' own parent-child cascade (RecordSql::DeleteCascade). The caller
// holds the transaction: a cascade that stops half-way must be rolled back.
namespace RecordCascade {

// The first part of a match that could not be deleted.
enum MatchPart { NoPart = 0, MatchRow, MatchEvents, MatchPlayerStats };

// NoPart when the match row, its events and its player statistics are gone.
MatchPart DeleteMatch(int pMatchId);
// Every match of the season as above, then the season with its teams and
// their players; false at the first row that could not be deleted.
bool DeleteSeason(int pSeasonId);

} // namespace RecordCascade

#endif
