#include "interpretation/core/DocumentFile.h"

#include "platform/core/DiskRoom.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace orv::interpretation {

namespace {

// Why a write that needed `bytes` more on the disk failed.
DocumentWrite failure(const QString &path, qint64 bytes)
{
    return outOfRoom(path, bytes) ? DocumentWrite::DiskFull : DocumentWrite::Refused;
}

bool writeAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

// On the disk itself, past the system's cache.
bool synced(QFile &file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

// Writes the new document over the earlier one, in its own file. The part of
// the new text beyond the old end goes first, and reaches the disk: when the
// disk cannot take it, the file goes back to its old length with its old
// bytes untouched. Only then are the old bytes overwritten, which takes no
// more room.
DocumentWrite rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ReadWrite leaves the file as it is. Unbuffered, a write that fails
    // leaves nothing behind in a buffer that would fail again at the resize.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return DocumentWrite::Refused;
    const qint64 oldSize = file.size();
    const qint64 growth = bytes.size() - oldSize;
    if (growth > 0 && !(writeAt(file, oldSize, bytes.mid(oldSize)) && synced(file))) {
        file.resize(oldSize);
        return failure(path, growth);
    }
    if (!(writeAt(file, 0, bytes.left(oldSize)) && file.resize(bytes.size()) && synced(file)))
        return DocumentWrite::Refused;
    return DocumentWrite::Written;
}

} // namespace

DocumentWrite writeDocumentFile(const QString &path, const QByteArray &bytes)
{
    // Without Qt's own fallback for a folder that takes no new file, which
    // empties the earlier document before it writes a byte of the new one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // Qt 6.4's commit() ignores a failed last flush (a full disk) and
        // renames the short copy over the document: the flush is checked first.
        if (file.write(bytes) == bytes.size() && file.flush() && file.commit())
            return DocumentWrite::Written;
        file.cancelWriting();
        return failure(path, bytes.size());
    }
    const QFileInfo target(path);
    if (target.isDir())
        return DocumentWrite::FolderInTheWay;
    if (target.isFile())
        return rewriteInPlace(path, bytes);
    return failure(path, bytes.size());
}

} // namespace orv::interpretation
