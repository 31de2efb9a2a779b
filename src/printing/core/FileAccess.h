#pragma once

#include <QString>

namespace orv::printing {

// Gives the file open on `fd`, written under another name beside `target` to
// take its place, the access that `target` grants: its access control list,
// named users and groups included, or, where the file system keeps no list
// on the new file, its permission bits with the group's no wider than its
// own group entry (under a list, a file's group bits are the list's mask, the
// most that a named user or group is granted, not what its group is). Where
// there is no `target`, the file gets what a file the user makes in that
// folder gets: the folder's default list, or 0666 less the user's umask. The
// set-user-ID and set-group-ID bits are never given: they would mean
// something else on a file that may have another owner. False when the file's
// access cannot be set.
bool takeAccessOf(const QString &target, int fd);

} // namespace orv::printing
