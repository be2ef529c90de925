/*
 * Drops all kept pictures and zeroes their byte count together.
 */
#include "live/keptcellpictures.h"

void KeptCellPictures::Clear() {
    pictures.clear();
    bytes = 0;
}
