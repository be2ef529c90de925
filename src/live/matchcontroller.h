#ifndef QUORRAL_MATCHCONTROLLER_H
#define QUORRAL_MATCHCONTROLLER_H

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>

class CptTimerManager;
class ShtTimerManager;
class MatchInfo;
class RuleInfo;
class PlayerStatsInfoList;
class EventInfoList;
class MainWindow;
class ScoreLinkController;
class QDialog;

// The one match of a program run: owns its clocks, records, lists and
// windows, and deletes them in an order that lets the main window store the
// match before the records go.
class MatchController : public QObject {
    Q_OBJECT
public:
    // Builds the start dialog shown by Start. The dialog is a later screen;
    // it registers itself here so that this class does not depend on it.
    using StartDialogFactory = std::function<QDialog*(MatchController*)>;

    // Where the clock feeds listen and the score system is reached. The
    // program keeps the fixed ports; tests run on free ones of their own, so
    // that another program on the machine never answers them.
    struct Ports {
        Ports();
        quint16 scoreSystem;
        quint16 gameClock;
        quint16 shotClock;
    };
    // For the controllers built afterwards.
    static void SetPorts(const Ports& pPorts);
    static Ports GetPorts();

    MatchController();
    ~MatchController() override;

    // Shows the start dialog; true only when a match was opened and its
    // window built. False ends the program.
    bool Start();

    // Replaces the score link by the one the settings name. While a match
    // is open the running link stays: its clocks run in the mode chosen at
    // opening, and a new link would leave them without a feed.
    void CreateScoreLinkController();

    static void SetStartDialogFactory(StartDialogFactory pFactory);

    MainWindow* GetMainWindow() const { return mainWindow; }
    CptTimerManager* GetCptTimerManager() const { return cptTimerManager; }
    ShtTimerManager* GetShtTimerManager() const { return shtTimerManager; }
    MatchInfo* GetMatchInfo() const { return matchInfo; }
    RuleInfo* GetRuleInfo() const { return ruleInfo; }
    PlayerStatsInfoList* GetTeam1PlayerStatsList() const { return team1PlayerStatsList; }
    PlayerStatsInfoList* GetTeam2PlayerStatsList() const { return team2PlayerStatsList; }
    EventInfoList* GetEventInfoList() const { return eventInfoList; }
    ScoreLinkController* GetScoreLinkController() const { return scoreLink; }
    // True after a load of DoScoreLinkMatch failed: the program must end.
    bool HasLoadFailed() const { return loadFailed; }

signals:
    void OnScoreLinkConnectionStateChanged(bool pState);

public slots:
    void DoScoreLinkMatch(int pMatchId, bool pShowQuickGuideScreen = false);

private:
    bool LoadMatch(int pMatchId, QString& pSeasonName);

    const Ports ports;
    CptTimerManager* cptTimerManager = nullptr;
    ShtTimerManager* shtTimerManager = nullptr;
    MatchInfo* matchInfo = nullptr;
    RuleInfo* ruleInfo = nullptr;
    PlayerStatsInfoList* team1PlayerStatsList = nullptr;
    PlayerStatsInfoList* team2PlayerStatsList = nullptr;
    EventInfoList* eventInfoList = nullptr;
    QDialog* startDialog = nullptr;
    MainWindow* mainWindow = nullptr;
    ScoreLinkController* scoreLink = nullptr;
    bool loadFailed = false;
};

#endif
