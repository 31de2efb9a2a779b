#include "ScriptedShell.h"

#include <QCoreApplication>

namespace orv::test {

void ScriptedShell::openDocument(const QString &path, std::function<void()> onFailure)
{
    opened.append(path);
    // As on the desktop, the failure is told once the request that asked is over.
    if (!succeed)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(onFailure), Qt::QueuedConnection);
}

bool ScriptedShell::startProgram(const QString &path)
{
    started.append(path);
    return succeed;
}

} // namespace orv::test
