#ifndef QUORRAL_BUTTONTEXT_H
#define QUORRAL_BUTTONTEXT_H

#include <QString>

// Button texts that come from the database are shown as they stand: a '&'
// would otherwise turn the next letter into a keyboard shortcut.
inline QString PlainButtonText(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

#endif
