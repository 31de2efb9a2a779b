#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace orv::test {

// A clean world for a test of the layers below the windows: a temporary
// current folder and settings folder, the French number format, and no wait
// for a lock spent yet (see db::beginAction). Restores
// the previous current folder when destroyed. Sandbox adds what windows need.
class CoreSandbox {
public:
    CoreSandbox();
    ~CoreSandbox();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Runs the project's setup tool to create the named database files here
    // (every one when none is named; the place databases hold a few fixture places).
    bool setupDatabases(const QStringList &files = {});

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The run folder of the build (the program, the installer, the data files).
QString runFolder();
// Lets pending events run (queued lost-focus steps, deferred deletions).
void settle();

// The whole content of a file; `unreadable` when the file cannot be opened
// (a missing file among others).
QByteArray readBytes(const QString &path, const QByteArray &unreadable = QByteArray());
// Writes the file anew with these bytes; whether every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace orv::test
