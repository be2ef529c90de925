/*
 * Translates the type attribute of a command element into a ScoreboardCommandType number, with one
 * vocabulary for displays and one for tables. The comparison is exact and case-sensitive. A text
 * known only to the other vocabulary ends as Unknown: AddTableData in a display, SetValue in a
 * table.
 */
#include "scorelink/vantor/scoreboardcontrollercommand.h"

#include <QDebug>

int ScoreboardControllerCommand::DisplayType(const QString& pText) {
    if (pText == QLatin1String("SetValue")) {
        return int(ScoreboardCommandType::SetValue);
    }
    if (pText == QLatin1String("SetValue2")) {
        return int(ScoreboardCommandType::SetValue2);
    }
    if (pText == QLatin1String("SetVisible")) {
        return int(ScoreboardCommandType::SetVisible);
    }
    if (pText == QLatin1String("SetColor")) {
        return int(ScoreboardCommandType::SetColor);
    }
    if (pText == QLatin1String("ExchangeNameAndValue")) {
        return int(ScoreboardCommandType::ExchangeNameAndValue);
    }
    // An absent type attribute arrives as an empty text and is logged here too.
    qDebug().noquote() << "Unknown command type: " + pText;
    return int(ScoreboardCommandType::Unknown);
}

int ScoreboardControllerCommand::TableType(const QString& pText) {
    if (pText == QLatin1String("ExchangeNameAndValue")) {
        return int(ScoreboardCommandType::ExchangeNameAndValue);
    }
    if (pText == QLatin1String("AddTableData")) {
        return int(ScoreboardCommandType::AddTableData);
    }
    qDebug().noquote() << "Unknown command type: " + pText;
    return int(ScoreboardCommandType::Unknown);
}
