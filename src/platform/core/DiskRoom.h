#pragma once

#include <QString>

namespace orv {

// Whether a system call that makes, writes or resizes a file failed for want
// of room on its disk: bytes, an entry for a new file, or the user's quota.
// Its error number tells this from the failed call itself.
bool isOutOfRoomError(int error);

// Whether the disk that holds `path` (a file, or a folder) has less room left
// than `bytes` take, counted in whole blocks and one block at the least, or,
// for a file not there yet, no entry left for a new file. Asked after a
// write failed where the system's error is not at hand, it tells a full disk
// from the other causes: a write refused for want of room leaves the disk
// with less than a block free.
bool outOfRoom(const QString &path, qint64 bytes = 0);

} // namespace orv
