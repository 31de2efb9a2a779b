#include "platform/Shell.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <unistd.h>
#endif

namespace orv {

namespace {
ShellService *g_shell = nullptr;
QString g_programFolder;
#if defined(Q_OS_UNIX)
// SIGXFSZ's action as the program found it.
void (*g_fileSizeAction)(int) = SIG_DFL;
#endif

ShellService &shell()
{
    static DesktopShell real;
    return g_shell ? *g_shell : real;
}

// A failure to open a document is told once the request that asked is over.
void tellLater(std::function<void()> onFailure)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(onFailure), Qt::QueuedConnection);
}
} // namespace

void openDocument(const QString &path, std::function<void()> onFailure)
{
    shell().openDocument(path, std::move(onFailure));
}

bool startProgram(const QString &path)
{
    if (shell().startProgram(path))
        return true;
    msgBox(QStringLiteral("Impossible de lancer le programme « %1 ».").arg(QDir::toNativeSeparators(path)),
           MsgWarning, QStringLiteral("Erreur"));
    return false;
}

ShellService *setShellService(ShellService *service)
{
    return std::exchange(g_shell, service);
}

QString programFolder()
{
    return g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
}

void setProgramFolder(const QString &folder)
{
    g_programFolder = folder;
}

DesktopShell::DesktopShell(std::chrono::milliseconds startingTime)
    : m_startingTime(startingTime)
{
}

void DesktopShell::openDocument(const QString &path, std::function<void()> onFailure)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(file)) {
        tellLater(std::move(onFailure));
        return;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's opener tells by its exit status whether a program took
    // the file (3 or 4: none could), and on some desktops runs that program
    // in the foreground, so it is watched from the event loop, not waited for.
    // It has no parent and is never deleted while it runs: the program ends
    // without killing it, and it and the word processor outlive the program,
    // in a session of their own.
    // An opener that finds no program, or whose program fails on the file,
    // ends within its starting time. One that runs past it holds the program
    // that shows the document in the foreground (xdg-open without a desktop
    // session), and ends with that program's status whenever and however the
    // program ends: killed or crashed long after it showed the document, it
    // had opened it all the same.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        tellLater(std::move(onFailure));
        return;
    }
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({file});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setChildProcessModifier([] {
        ::setsid();
        ::signal(SIGXFSZ, g_fileSizeAction);
    });
    QElapsedTimer running;
    running.start();
    const qint64 startingTime = m_startingTime.count();
    QObject::connect(process, &QProcess::finished, process,
                     [process, onFailure, running, startingTime](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         const bool failed = status != QProcess::NormalExit || exitCode != 0;
                         if (failed && !running.hasExpired(startingTime))
                             onFailure();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, onFailure](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash ends in finished() as well
        process->deleteLater();
        tellLater(onFailure);
    });
    process->start();
#else
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        tellLater(std::move(onFailure));
#endif
}

void ignoreFileSizeSignal()
{
#if defined(Q_OS_UNIX)
    // The action found is the one of the first call.
    static const auto found = ::signal(SIGXFSZ, SIG_IGN);
    g_fileSizeAction = found == SIG_ERR ? SIG_DFL : found;
    ::signal(SIGXFSZ, SIG_IGN);
#endif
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

} // namespace orv
