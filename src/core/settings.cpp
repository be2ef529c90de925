/*
 * Reads and writes the link settings as INI files, one per group. Each accessor combines a group
 * with a key and goes through Read or Write, which open the group's file for that one call. The
 * accessors are static and do not use the g_Settings object, so they work without Init. They
 * return true in all cases; a key that is not stored shows up only as its default value.
 */
#include "core/settings.h"

#include "core/userpath.h"

#include <QSettings>

// Owned here: created by Init, deleted by Destroy, and null outside that span.
Settings* g_Settings = nullptr;

namespace {
// The group names double as file names, and no extension is added to them.
const QString kScoreLink = QStringLiteral("ScoreLinkSettings");
const QString kLumet = QStringLiteral("LumetSettings");
// Spelled so on disk; existing installations rely on it.
const QString kBroadcast = QStringLiteral("BoradcastSettings");
const QString kOnline = QStringLiteral("OnlineStatistics");

// Flags are stored as fixed words, so their form on disk does not depend on how a QVariant writes
// a bool.
QString BoolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

bool Settings::Init() {
    // A repeated call keeps the object that is already there.
    if (g_Settings == nullptr) {
        g_Settings = new Settings();
    }
    return true;
}

void Settings::Destroy() {
    delete g_Settings;
    // Back to null, so that a later Init creates a new object instead of keeping a dangling
    // pointer.
    g_Settings = nullptr;
}

Settings* Settings::Instance() {
    return g_Settings;
}

QString Settings::GroupFilePath(const QString& group) {
    // Building a UserPath also creates the folder if it is missing, so the file has a place to go.
    UserPath path;
    return path.GetUserDir().filePath(group);
}

QString Settings::Read(const QString& group, const QString& key, const QString& defaultValue) {
    QSettings file(GroupFilePath(group), QSettings::IniFormat);
    const QVariant value = file.value(key, defaultValue);
    // An unquoted value with commas, as written by hand, reads as a list.
    if (value.typeId() == QMetaType::QStringList) {
        // For example, a,b in the file arrives as the two entries a and b and is joined to a,b
        // again; toString would give an empty text for such a list.
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

void Settings::Write(const QString& group, const QString& key, const QVariant& value) {
    QSettings file(GroupFilePath(group), QSettings::IniFormat);
    file.setValue(key, value);
}

bool Settings::GetScoreLinkMode(QString& out) {
    out = Read(kScoreLink, QStringLiteral("mode"), QStringLiteral("None"));
    return true;
}

bool Settings::SetScoreLinkMode(const QString& mode) {
    Write(kScoreLink, QStringLiteral("mode"), mode);
    return true;
}

bool Settings::GetVantorIp(QString& out) {
    out = Read(kScoreLink, QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
    return true;
}

bool Settings::SetVantorIp(const QString& ip) {
    Write(kScoreLink, QStringLiteral("ip"), ip);
    return true;
}

bool Settings::GetRaskCom(QString& out) {
    out = Read(kScoreLink, QStringLiteral("raskcom"), QString());
    return true;
}

bool Settings::SetRaskCom(const QString& port) {
    Write(kScoreLink, QStringLiteral("raskcom"), port);
    return true;
}

bool Settings::GetRaskVersion(QString& out) {
    out = Read(kScoreLink, QStringLiteral("raskversion"), QStringLiteral("2016"));
    return true;
}

bool Settings::SetRaskVersion(const QString& version) {
    Write(kScoreLink, QStringLiteral("raskversion"), version);
    return true;
}

bool Settings::GetClockSource(QString& out) {
    QString ip;
    GetVantorIp(ip);
    // The stored ip serves as the fallback, so changing it also moves the clock source as long as
    // no clocksource has been saved. With neither key stored, the default in GetVantorIp applies.
    out = Read(kScoreLink, QStringLiteral("clocksource"), ip);
    return true;
}

bool Settings::SetClockSource(const QString& sources) {
    Write(kScoreLink, QStringLiteral("clocksource"), sources);
    return true;
}

bool Settings::SetLumetSettings(bool enable, const QString& ip) {
    Write(kLumet, QStringLiteral("enable"), BoolText(enable));
    Write(kLumet, QStringLiteral("ip"), ip);
    return true;
}

bool Settings::SetBroadcastSettings(bool enable) {
    Write(kBroadcast, QStringLiteral("enable"), BoolText(enable));
    return true;
}

bool Settings::SetOnlineStatisticsSettings(bool enable, const QString& url) {
    Write(kOnline, QStringLiteral("enable"), BoolText(enable));
    Write(kOnline, QStringLiteral("url"), url);
    return true;
}
