/*
 * Reads and writes per-application text settings, each application in its own INI file under one
 * folder. The folder is chosen on each call: a folder given to setFolder first, then the
 * ORVANDEL_SETTINGS_DIR environment variable, then "orvandel" under the user's generic config
 * location. Every get and save opens its own QSettings on the file, so no value is held between
 * calls.
 */
#include "platform/core/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace orv::Settings {

namespace {
QString g_folder;

QString fileFor(const QString &application)
{
    return QDir(folder()).filePath(application + QStringLiteral(".ini"));
}
} // namespace

QString folder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    const QString env = qEnvironmentVariable("ORVANDEL_SETTINGS_DIR");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/orvandel");
}

void setFolder(const QString &f)
{
    g_folder = f;
}

QString get(const QString &application, const QString &section, const QString &key)
{
    QSettings s(fileFor(application), QSettings::IniFormat);
    return s.value(section + QLatin1Char('/') + key).toString();
}

void save(const QString &application, const QString &section, const QString &key, const QString &value)
{
    // The folder is made before writing so the file can be created on first save. A get needs no
    // folder, since an absent file reads as empty.
    QDir().mkpath(folder());
    QSettings s(fileFor(application), QSettings::IniFormat);
    s.setValue(section + QLatin1Char('/') + key, value);
    s.sync();
}

} // namespace orv::Settings
