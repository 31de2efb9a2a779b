#include "platform/core/DiskRoom.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace orv {

bool outOfRoom(const QString &path, qint64 bytes)
{
    const QFileInfo info(path);
    // A file not written yet is on the disk of its folder.
    QStorageInfo storage(info.exists() ? info.absoluteFilePath() : info.absolutePath());
    if (!storage.isValid())
        return false;
    const qint64 block = qMax(1, storage.blockSize());
    const qint64 needed = qMax<qint64>(1, (bytes + block - 1) / block) * block;
    return storage.bytesAvailable() < needed;
}

} // namespace orv
