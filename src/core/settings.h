#ifndef QUORRAL_SETTINGS_H
#define QUORRAL_SETTINGS_H

#include <QObject>
#include <QString>

// Link settings: one INI file per group in the user data folder, opened and
// closed by every accessor so that each write reaches the disk at once.
class Settings : public QObject {
    Q_OBJECT
public:
    static bool Init();
    static void Destroy();
    static Settings* Instance();

    static bool GetScoreLinkMode(QString& out);
    static bool SetScoreLinkMode(const QString& mode);
    static bool GetVantorIp(QString& out);
    static bool SetVantorIp(const QString& ip);
    static bool GetRaskCom(QString& out);
    static bool SetRaskCom(const QString& port);
    static bool GetRaskVersion(QString& out);
    static bool SetRaskVersion(const QString& version);
    // Senders allowed to drive the clocks over UDP: comma-separated IPv4
    // addresses; defaults to the score-system address.
    static bool GetClockSource(QString& out);
    static bool SetClockSource(const QString& sources);

    static bool SetLumetSettings(bool enable, const QString& ip);
    static bool SetBroadcastSettings(bool enable);
    static bool SetOnlineStatisticsSettings(bool enable, const QString& url);

    // The file of a settings group in the user data folder.
    static QString GroupFilePath(const QString& group);

private:
    Settings() = default;
    static QString Read(const QString& group, const QString& key, const QString& defaultValue);
    static void Write(const QString& group, const QString& key, const QVariant& value);
};

extern Settings* g_Settings;

#endif
