/*
 * Copies the TrueType fonts of one folder into another, one file at a time. Only after every file
 * is in place does it ask fontconfig to rescan and save the setting that marks the fonts as
 * installed. installFonts stops at the first failure and returns with ok false and a French
 * message, so the setting is written only after a complete run. Fonts copied before a failure stay
 * in the target folder.
 */
#include "Installer.h"

#include "platform/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace orv::polices {

namespace {

QString copyError(const QString &name, const QString &folder, const QString &reason)
{
    return QStringLiteral("La police « %1 » n'a pas pu être copiée dans le dossier %2 : %3")
        .arg(name, QDir::toNativeSeparators(folder), reason);
}

// fc-cache is fontconfig's own tool; without it fontconfig still finds the
// fonts at its next scan, so its absence is no failure.
void refreshFontCache(const QString &folder)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("fc-cache"));
    if (!tool.isEmpty())
        QProcess::execute(tool, {folder});
}

} // namespace

QString userFontFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/fonts/orvandel");
}

InstallResult installFonts(const QString &fontsFrom, const QString &fontsTo, bool refreshCache)
{
    InstallResult result;
    const QFileInfoList fonts =
        QDir(fontsFrom).entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files, QDir::Name);
    if (fonts.isEmpty()) {
        result.error = QStringLiteral("Aucune police à installer dans le dossier %1.")
                           .arg(QDir::toNativeSeparators(fontsFrom));
        return result;
    }
    // mkpath also succeeds when the folder already exists, so reinstalling over an earlier install
    // passes this check.
    if (!QDir().mkpath(fontsTo)) {
        result.error = QStringLiteral("Le dossier des polices %1 n'a pas pu être créé.")
                           .arg(QDir::toNativeSeparators(fontsTo));
        return result;
    }
    for (const QFileInfo &font : fonts) {
        const QString target = QDir(fontsTo).filePath(font.fileName());
        // Copy beside the target first so that a failed copy never leaves a
        // truncated font where fontconfig would read it.
        const QString partial = target + QStringLiteral(".part");
        // QFile::copy does not overwrite, so a .part left by an interrupted run would make every
        // later copy of that font fail.
        QFile::remove(partial);
        QFile source(font.filePath());
        if (!source.copy(partial)) {
            result.error = copyError(font.fileName(), fontsTo, source.errorString());
            return result;
        }
        // QFile::rename does not replace an existing file, so the older copy is removed first;
        // between these two steps the font is briefly absent.
        QFile::remove(target);
        if (!QFile::rename(partial, target)) {
            // The partial copy is dropped so that a failed rename leaves only the older state
            // behind.
            QFile::remove(partial);
            result.error = copyError(font.fileName(), fontsTo, QStringLiteral("renommage refusé."));
            return result;
        }
        result.installed << target;
    }
    if (refreshCache)
        refreshFontCache(fontsTo);
    Settings::save(QStringLiteral("Mirasole"), QStringLiteral("util"), QStringLiteral("polices"),
                   QStringLiteral("1"));
    result.ok = true;
    return result;
}

} // namespace orv::polices
