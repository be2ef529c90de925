#ifndef QUORRAL_ABOUTINFO_H
#define QUORRAL_ABOUTINFO_H

#include <QString>

// The maker's information, filled by the application object in the current
// language and handed out as a copy.
struct AboutInfo {
    QString name;
    QString logo;
    QString web;
    QString rights; // rich text, ends in a link to the web address
};

#endif
