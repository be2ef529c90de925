#ifndef QUORRAL_SCOREBOARDCONTROLLERCOMMAND_H
#define QUORRAL_SCOREBOARDCONTROLLERCOMMAND_H

#include <QObject>
#include <QString>

enum class ScoreboardCommandType {
    Unknown = 0,
    SetValue = 1,
    SetValue2 = 2,
    SetVisible = 3,
    SetColor = 4,
    ExchangeNameAndValue = 5,
    AddTableData = 6,
    SetActiveDisplay = 7
};

// One command of a scoreboard document: what to do, to which target, with
// which value. It only holds what the document says.
class ScoreboardControllerCommand : public QObject {
    Q_OBJECT
public:
    ScoreboardControllerCommand() = default;

    int GetType() const { return type; }
    QString GetName() const { return name; }
    QString GetValue() const { return value; }

    void SetType(int pType) { type = pType; }
    void SetName(const QString& pName) { name = pName; }
    void SetValue(const QString& pValue) { value = pValue; }

    // The type texts a display knows; others are logged and read as Unknown.
    static int DisplayType(const QString& pText);
    static int TableType(const QString& pText);

private:
    int type = int(ScoreboardCommandType::Unknown);
    QString name;
    QString value;
};

#endif
