#include "platform/core/DiskRoom.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

#include <sys/statvfs.h>

namespace orv {

namespace {

// Whether no new file can be made on the disk that holds the folder. A file
// system that does not count its entries (it shows none at all) always has one.
bool noFileEntryLeft(const QString &folder)
{
    struct statvfs disk {};
    return ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0 && disk.f_files > 0
           && disk.f_favail == 0;
}

} // namespace

bool isOutOfRoomError(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

bool outOfRoom(const QString &path, qint64 bytes)
{
    const QFileInfo info(path);
    // A file not written yet is on the disk of its folder.
    const bool exists = info.exists();
    QStorageInfo storage(exists ? info.absoluteFilePath() : info.absolutePath());
    if (!storage.isValid())
        return false;
    const qint64 block = qMax(1, storage.blockSize());
    const qint64 needed = qMax<qint64>(1, (bytes + block - 1) / block) * block;
    return storage.bytesAvailable() < needed || (!exists && noFileEntryLeft(info.absolutePath()));
}

} // namespace orv
