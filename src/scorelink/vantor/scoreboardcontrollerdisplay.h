/*
 * Holds one display's name and its commands in document order. Parse fills both; the command
 * pointers from GetCommands belong to the display and die with its next Parse, Clear or
 * destruction.
 */
#ifndef QUORRAL_SCOREBOARDCONTROLLERDISPLAY_H
#define QUORRAL_SCOREBOARDCONTROLLERDISPLAY_H

#include <QDomElement>
#include <QList>
#include <QObject>
#include <QString>

class ScoreboardControllerCommand;

// One display of a scoreboard document with its commands, which it owns.
class ScoreboardControllerDisplay : public QObject {
    Q_OBJECT
public:
    ScoreboardControllerDisplay() = default;
    ~ScoreboardControllerDisplay() override;

    bool Parse(const QDomElement& pElement);
    void Clear();

    QString GetName() const { return name; }
    const QList<ScoreboardControllerCommand*>& GetCommands() const { return commands; }

private:
    QList<ScoreboardControllerCommand*> commands;
    QString name;
};

#endif
