#ifndef QUORRAL_SCOREBOARDCONTROLLER_H
#define QUORRAL_SCOREBOARDCONTROLLER_H

#include <QDomElement>
#include <QList>
#include <QObject>

class ScoreboardControllerCommand;
class ScoreboardControllerDisplay;
class ScoreboardControllerTable;

// The scoreboard element of a command document: displays, tables and the
// commands that stand directly in it, all owned.
class ScoreboardController : public QObject {
    Q_OBJECT
public:
    ScoreboardController() = default;
    ~ScoreboardController() override;

    bool Parse(const QDomElement& pElement);
    void Clear();

    const QList<ScoreboardControllerDisplay*>& GetDisplays() const { return displays; }
    const QList<ScoreboardControllerTable*>& GetTables() const { return tables; }
    const QList<ScoreboardControllerCommand*>& GetCommands() const { return commands; }

private:
    QList<ScoreboardControllerDisplay*> displays;
    QList<ScoreboardControllerTable*> tables;
    QList<ScoreboardControllerCommand*> commands;
};

#endif
