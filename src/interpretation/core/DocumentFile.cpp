#include "interpretation/core/DocumentFile.h"

#include "platform/core/DiskRoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::interpretation {

namespace {

DiskSync g_sync = ::fsync;

// Why a write that needed `bytes` more on the disk failed, where the
// system's error is not at hand.
DocumentWrite failure(const QString &path, qint64 bytes)
{
    return outOfRoom(path, bytes) ? DocumentWrite::DiskFull : DocumentWrite::Refused;
}

// Why a system call failed, from its error number.
DocumentWrite causeOf(int error)
{
    return isOutOfRoomError(error) ? DocumentWrite::DiskFull : DocumentWrite::Refused;
}

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Writes the bytes at the offset. The system's error, 0 when all of them
// reached the file.
int writeAt(int fd, qint64 offset, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + written, size_t(bytes.size() - written),
                                   off_t(offset + written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        written += n;
    }
    return 0;
}

// The whole file. The system's error, 0 when read.
int readAll(int fd, QByteArray *bytes)
{
    struct stat file {};
    if (::fstat(fd, &file) != 0)
        return errno;
    bytes->resize(qsizetype(file.st_size));
    qint64 done = 0;
    while (done < bytes->size()) {
        const ssize_t n = ::pread(fd, bytes->data() + done, size_t(bytes->size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            bytes->resize(qsizetype(done)); // shortened meanwhile
        done += n;
    }
    return 0;
}

// The system's error of a call that returns 0 when done, or 0.
int errorOf(int result)
{
    return result == 0 ? 0 : errno;
}

// After a rewrite that failed, puts the earlier document back: all its
// bytes, then its length, on the disk. Every byte, not only those written
// over: a rewrite cut short to a shorter document has lost the earlier tail,
// which restoring the length alone would bring back as zeros. Best effort:
// each step is tried whatever the one before did, and the file is then read
// back. False when it does not read as the earlier document.
bool putBack(int fd, const QByteArray &earlier)
{
    writeAt(fd, 0, earlier);
    ::ftruncate(fd, off_t(earlier.size()));
    g_sync(fd);
    QByteArray now;
    return readAll(fd, &now) == 0 && now == earlier;
}

// Writes the new document over the earlier one, in its own file, for a
// folder that takes no new file. The part of the new text beyond the old
// end goes first, and reaches the disk: when the disk cannot take it, the
// file goes back to its old length with its old bytes untouched. Only then
// are the old bytes overwritten, which may still fail (an I/O error, or a
// disk that needs room to write over a file: a hole in a sparse file, a
// copy-on-write file system): the earlier bytes are then written back and
// the old length restored. Only a process killed in the middle of the
// overwrite leaves the file mixing the two documents.
DocumentWrite rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
    QByteArray earlier;
    if (file.fd() < 0 || readAll(file.fd(), &earlier) != 0)
        return DocumentWrite::Refused;
    const qint64 oldSize = earlier.size();
    int error = 0;
    if (bytes.size() > oldSize) {
        error = writeAt(file.fd(), oldSize, bytes.mid(oldSize));
        if (error == 0)
            error = errorOf(g_sync(file.fd()));
    }
    if (error == 0)
        error = writeAt(file.fd(), 0, bytes.left(oldSize));
    if (error == 0)
        error = errorOf(::ftruncate(file.fd(), off_t(bytes.size())));
    if (error == 0)
        error = errorOf(g_sync(file.fd()));
    if (error == 0)
        return DocumentWrite::Written;
    if (!putBack(file.fd(), earlier))
        qWarning("%s mixes the earlier document and the new one: it could not be put back as it was.",
                 qPrintable(QDir::toNativeSeparators(path)));
    return causeOf(error);
}

} // namespace

void setDiskSync(DiskSync sync)
{
    g_sync = sync ? sync : ::fsync;
}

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
