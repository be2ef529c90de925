#ifndef QUORRAL_ICONCACHE_H
#define QUORRAL_ICONCACHE_H

#include <QHash>
#include <QIcon>
#include <QString>

// An icon of the resources, decoded once per program run: each match window
// has the same menus, and a new QIcon reads and decodes its file again.
// Kept until the process ends, never destroyed after the application object.
inline QIcon CachedIcon(const QString& pPath) {
    static auto* const icons = new QHash<QString, QIcon>;
    auto found = icons->constFind(pPath);
    if (found == icons->cend()) {
        found = icons->insert(pPath, QIcon(pPath));
    }
    return *found;
}

#endif
