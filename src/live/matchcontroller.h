#ifndef QUORRAL_MATCHCONTROLLER_H
#define QUORRAL_MATCHCONTROLLER_H

#include <QObject>

// Stand-in with the interface the start dialog uses, until the match
// controller of the live screen is merged; that one replaces this file.
class MatchController : public QObject {
    Q_OBJECT
public:
    MatchController() = default;

    void CreateScoreLinkController() {}

signals:
    void OnScoreLinkConnectionStateChanged(bool pState);

public slots:
    void DoScoreLinkMatch(int pMatchId, bool pShowQuickGuideScreen = false) {
        Q_UNUSED(pMatchId);
        Q_UNUSED(pShowQuickGuideScreen);
    }
};

#endif
