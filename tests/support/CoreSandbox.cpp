/*
 * Gives each core test a throwaway world: construction points settings and the current folder into
 * a temporary directory, destruction puts them back, and free helpers run the setup tool, drain
 * events and read or write whole files.
 */
#include "CoreSandbox.h"

#include "platform/core/Database.h"
#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>

namespace orv::test {

CoreSandbox::CoreSandbox()
{
    // Kept so the destructor can return to it.
    m_previous = QDir::currentPath();
    QDir(m_dir.path()).mkpath(QStringLiteral("settings"));
    Settings::setFolder(m_dir.filePath(QStringLiteral("settings")));
    QDir::setCurrent(m_dir.path());
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // As the program starts: no action has waited for a lock yet.
    db::beginAction();
}

CoreSandbox::~CoreSandbox()
{
    // Cleared in the body, before the temporary directory member is removed after it.
    Settings::setFolder(QString());
    QDir::setCurrent(m_previous);
    settle();
}

bool CoreSandbox::setupDatabases(const QStringList &files)
{
    QStringList args{QStringLiteral("--into"), m_dir.path(), QStringLiteral("--fixture")};
    args += files;
    QProcess p;
    p.start(runFolder() + QStringLiteral("/orvandel-setup"), args);
    // Two minutes for the tool; a timeout counts as failure.
    if (!p.waitForFinished(120000))
        return false;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("setup failed: %s", p.readAllStandardError().constData());
        return false;
    }
    return true;
}

QString runFolder()
{
    return qEnvironmentVariable("ORV_RUN_DIR");
}

void settle()
{
    // Three passes, so events posted while handling the previous pass also run.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray readBytes(const QString &path, const QByteArray &unreadable)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : unreadable;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace orv::test
