/*
 * Collects the commands of one display element into a list that the object owns. Parse empties the
 * list first, so an object can be parsed again, and keeps the commands in document order, those of
 * unknown type included.
 */
#include "scorelink/vantor/scoreboardcontrollerdisplay.h"

#include "scorelink/vantor/scoreboardcontrollercommand.h"

#include <QDomNodeList>

ScoreboardControllerDisplay::~ScoreboardControllerDisplay() {
    Clear();
}

void ScoreboardControllerDisplay::Clear() {
    qDeleteAll(commands);
    commands.clear();
}

bool ScoreboardControllerDisplay::Parse(const QDomElement& pElement) {
    Clear();
    name = pElement.attribute(QStringLiteral("name"));
    // Commands count at any depth below the display.
    const QDomNodeList nodes = pElement.elementsByTagName(QStringLiteral("command"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.at(i).toElement();
        auto* command = new ScoreboardControllerCommand;
        command->SetType(
            ScoreboardControllerCommand::DisplayType(element.attribute(QStringLiteral("type"))));
        command->SetName(element.attribute(QStringLiteral("name")));
        command->SetValue(element.attribute(QStringLiteral("value")));
        commands.append(command);
    }
    // A display without commands is accepted too; its list is then empty.
    return true;
}
