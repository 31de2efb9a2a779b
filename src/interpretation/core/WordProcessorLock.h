#pragma once

#include <QString>

namespace orv::interpretation {

// Whether a word processor of the LibreOffice kin shows the document: while
// it holds a document open it keeps the lock file ".~lock.<name>#" beside it.
// Such a word processor, asked to open the document again, only brings its
// window forward, with the text it read before.
//
// A lock that names this user on this machine while no process of such a word
// processor runs for this user was left behind by one that ended without
// closing the document (killed, crashed): the document is not held, and the
// word processor takes such a lock over when it opens the document again. A
// lock of another user or machine, one that cannot be read, or one of this
// user while such a word processor runs, holds the document. A lock that is
// no regular file (a FIFO, a device, a folder, a link to one of these or to
// nothing) or that is too long to be a lock cannot be read: it is never
// opened, or never read beyond a lock's length, so the answer comes at once.
bool heldOpenByWordProcessor(const QString &path);

// Where the running processes are listed, one folder per process ("/proc");
// tests put a folder of their own in its place (empty: "/proc" again).
void setProcessFolder(const QString &folder);

} // namespace orv::interpretation
