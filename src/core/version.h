#ifndef QUORRAL_VERSION_H
#define QUORRAL_VERSION_H

#include <QString>

// The program's version text, as the build names it: the project version,
// so that the window titles and what the score link registers with agree.
class Version {
public:
    static QString Text();
};

#endif
