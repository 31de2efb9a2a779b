#pragma once

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Shell.h"

#include <QTemporaryDir>

namespace orv::test {

// A clean world for one test: a temporary current folder and settings folder,
// scripted message boxes, a scripted printer dialog, a recording shell, the
// French number format, and no window loaded. Restores the previous current folder when destroyed.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Runs the project's setup tool to create the named database files here
    // (every one when none is named; the place databases hold a few fixture places).
    bool setupDatabases(const QStringList &files = {});

    ScriptedDialogs dialogs;
    RecordingShell shell;
    ScriptedPrinter printer;
    bool ended = false;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The run folder of the build (the program, the installer, the data files).
QString runFolder();
// Lets pending events run (queued lost-focus steps, deferred deletions).
void settle();

} // namespace orv::test
