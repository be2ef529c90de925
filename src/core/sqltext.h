#ifndef QUORRAL_SQLTEXT_H
#define QUORRAL_SQLTEXT_H

#include <QString>

// Qt 6 binds a null QString as SQL NULL; the record tables keep empty texts
// as "" so that they read back the same way.
inline QString SqlText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

#endif
