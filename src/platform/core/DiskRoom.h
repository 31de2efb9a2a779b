#pragma once

#include <QString>

namespace orv {

// Whether the disk that holds `path` (a file, or a folder) has less room left
// than `bytes` take, counted in whole blocks and one block at the least.
// Asked after a write failed, it tells a full disk from the other causes: a
// write refused for want of room leaves the disk with less than a block free.
bool outOfRoom(const QString &path, qint64 bytes = 0);

} // namespace orv
