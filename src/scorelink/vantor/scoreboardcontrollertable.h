/*
 * Holds the commands of one table together with a name and a flag that the caller supplies.
 * ScoreboardController sets both before it calls Parse, which fills the command list alone. Clear
 * deletes the commands and leaves the name and the flag as they are.
 */
#ifndef QUORRAL_SCOREBOARDCONTROLLERTABLE_H
#define QUORRAL_SCOREBOARDCONTROLLERTABLE_H

#include <QDomElement>
#include <QList>
#include <QObject>
#include <QString>

class ScoreboardControllerCommand;

// One table of a scoreboard document; its rows are AddTableData commands.
class ScoreboardControllerTable : public QObject {
    Q_OBJECT
public:
    ScoreboardControllerTable() = default;
    ~ScoreboardControllerTable() override;

    bool Parse(const QDomElement& pElement);
    void Clear();

    QString GetName() const { return name; }
    void SetName(const QString& pName) { name = pName; }
    bool GetEmptyTable() const { return emptytable; }
    void SetEmptyTable(bool pEmptyTable) { emptytable = pEmptyTable; }
    const QList<ScoreboardControllerCommand*>& GetCommands() const { return commands; }

private:
    QList<ScoreboardControllerCommand*> commands;
    QString name;
    bool emptytable = false;
};

#endif
