#pragma once

#include <QByteArray>
#include <QString>

namespace orv::interpretation {

// How the writing of a document ended.
enum class DocumentWrite {
    Written,
    FolderInTheWay, // a folder bears the document's name
    DiskFull,       // the disk has no room left for the document
    Refused,        // the folder or the file takes no writing, the folder is gone, or the disk failed
};

// Writes the document whole. An earlier document is replaced only once every
// byte of the new one is on the disk, so that a failure (a full disk) leaves
// it as it was: a new file takes its place in one rename or, in a folder that
// takes no new file, the earlier document is written over once the disk has
// taken the new one's length, and put back as it was when writing over it
// fails. A full disk is told from the system's error where the program has
// it, else from the room left.
DocumentWrite writeDocumentFile(const QString &path, const QByteArray &bytes);

// What brings a document written over in place to the disk (fsync): tests put
// a call of their own in its place, to have the disk fail at the last step
// (nullptr: fsync again).
using DiskSync = int (*)(int fd);
void setDiskSync(DiskSync sync);

} // namespace orv::interpretation
