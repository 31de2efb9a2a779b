#include "platform/Shell.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace orv {

namespace {
ShellService *g_shell = nullptr;
QString g_programFolder;

ShellService &shell()
{
    static DesktopShell real;
    return g_shell ? *g_shell : real;
}
} // namespace

bool openDocument(const QString &path)
{
    if (tryOpenDocument(path))
        return true;
    msgBox(QStringLiteral("Impossible d'ouvrir le document « %1 ».").arg(QDir::toNativeSeparators(path)),
           MsgWarning, QStringLiteral("Erreur"));
    return false;
}

bool tryOpenDocument(const QString &path)
{
    return shell().openDocument(path);
}

bool startProgram(const QString &path)
{
    if (shell().startProgram(path))
        return true;
    msgBox(QStringLiteral("Impossible de lancer le programme « %1 ».").arg(QDir::toNativeSeparators(path)),
           MsgWarning, QStringLiteral("Erreur"));
    return false;
}

void setShellService(ShellService *service)
{
    g_shell = service;
}

QString programFolder()
{
    return g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
}

void setProgramFolder(const QString &folder)
{
    g_programFolder = folder;
}

bool DesktopShell::openDocument(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool DesktopShell::startProgram(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    // The started program keeps this program's current folder, so that the
    // font installer, which starts this program again, brings it back to the
    // folder that holds the user's files.
    return QProcess::startDetached(info.absoluteFilePath(), {}, QDir::currentPath());
}

bool RecordingShell::openDocument(const QString &path)
{
    opened.append(path);
    return succeed;
}

bool RecordingShell::startProgram(const QString &path)
{
    started.append(path);
    return succeed;
}

} // namespace orv
