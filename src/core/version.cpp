/*
 * Returns the QUORRAL_VERSION macro, which must expand to a string literal.
 */
#include "core/version.h"

QString Version::Text() {
    return QStringLiteral(QUORRAL_VERSION);
}
