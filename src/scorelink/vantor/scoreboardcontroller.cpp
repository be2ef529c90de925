/*
 * Turns a scoreboard element into owned lists of displays, tables and commands that callers read
 * through the getters. Parse first empties the lists, then reads the displays, the tables and the
 * direct commands, handing each display and table element to an object that collects its own
 * commands. The pointers handed out stay valid until the next Parse, Clear or the destructor.
 */
#include "scorelink/vantor/scoreboardcontroller.h"

#include "scorelink/vantor/scoreboardcontrollercommand.h"
#include "scorelink/vantor/scoreboardcontrollerdisplay.h"
#include "scorelink/vantor/scoreboardcontrollertable.h"

ScoreboardController::~ScoreboardController() {
    Clear();
}

void ScoreboardController::Clear() {
    qDeleteAll(displays);
    displays.clear();
    qDeleteAll(tables);
    tables.clear();
    qDeleteAll(commands);
    commands.clear();
}

bool ScoreboardController::Parse(const QDomElement& pElement) {
    Clear();
    for (QDomElement e = pElement.firstChildElement(QStringLiteral("display")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("display"))) {
        auto* display = new ScoreboardControllerDisplay;
        if (display->Parse(e)) {
            displays.append(display);
        } else {
            delete display;
        }
    }
    for (QDomElement e = pElement.firstChildElement(QStringLiteral("table")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("table"))) {
        auto* table = new ScoreboardControllerTable;
        // ScoreboardControllerTable::Parse reads commands and nothing else, so the name and the
        // flag are set here.
        table->SetEmptyTable(e.attribute(QStringLiteral("emptytable")) == QLatin1String("true"));
        table->SetName(e.attribute(QStringLiteral("name")));
        if (table->Parse(e)) {
            tables.append(table);
        } else {
            delete table;
        }
    }
    // Direct children alone are taken; commands inside a display or table are held there and would
    // otherwise count twice.
    for (QDomElement e = pElement.firstChildElement(QStringLiteral("command")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("command"))) {
        auto* command = new ScoreboardControllerCommand;
        if (e.attribute(QStringLiteral("type")) == QLatin1String("SetActiveDisplay")) {
            command->SetType(int(ScoreboardCommandType::SetActiveDisplay));
        }
        command->SetName(e.attribute(QStringLiteral("name")));
        command->SetValue(e.attribute(QStringLiteral("value")));
        commands.append(command);
    }
    return true;
}
