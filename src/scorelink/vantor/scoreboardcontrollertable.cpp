/*
 * Collects the command elements at any depth below a table element into an owned list, replacing
 * what an earlier Parse left. The name and the empty-table flag are not read here and survive both
 * Parse and Clear.
 */
#include "scorelink/vantor/scoreboardcontrollertable.h"

#include "scorelink/vantor/scoreboardcontrollercommand.h"

#include <QDomNodeList>

ScoreboardControllerTable::~ScoreboardControllerTable() {
    Clear();
}

void ScoreboardControllerTable::Clear() {
    qDeleteAll(commands);
    commands.clear();
}

bool ScoreboardControllerTable::Parse(const QDomElement& pElement) {
    Clear();
    const QDomNodeList nodes = pElement.elementsByTagName(QStringLiteral("command"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.at(i).toElement();
        auto* command = new ScoreboardControllerCommand;
        // A command of unknown type stays in the list, so a reader has to test GetType.
        command->SetType(
            ScoreboardControllerCommand::TableType(element.attribute(QStringLiteral("type"))));
        // A table row has no target name.
        command->SetValue(element.attribute(QStringLiteral("value")));
        commands.append(command);
    }
    return true;
}
