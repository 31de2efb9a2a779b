#pragma once

// A small filesystem of its own for tests of a full disk: a tmpfs mounted on
// a temporary folder (which needs the rights of root, as the tests have in
// CI) and unmounted when the object goes. It holds `kilobytes` of files and,
// when `files` is given, that many files and folders, its own root folder
// counted. Another kind of disk, without access control lists, is mounted
// the same way.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace orv::test {

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes, int files = 0)
    {
        QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (files > 0)
            options += ",nr_inodes=" + QByteArray::number(files);
        mount("tmpfs", options);
    }
    // A disk whose file system keeps no access control list on its files
    // (a ramfs, which has no size limit either).
    struct WithoutAccessLists {};
    explicit SmallDisk(WithoutAccessLists) { mount("ramfs", QByteArray()); }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

    // Writes a file of filler until the disk refuses a byte more, then gives
    // the last `leftKilobytes` back. True when the disk was full.
    bool fill(int leftKilobytes = 0) const
    {
        QFile filler(QDir(path()).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        // What is left is less than a block: byte by byte up to the last one.
        while (filler.write("f", 1) == 1) {
        }
        const bool full = filler.error() == QFileDevice::WriteError || filler.error() == QFileDevice::ResourceError;
        return full && filler.resize(filler.size() - qint64(leftKilobytes) * 1024);
    }

    // Makes empty files until the disk takes no more: it keeps its bytes
    // free but no new file can be made on it. True when it came to that.
    bool fillFiles() const
    {
        for (int n = 0; n < 100000; ++n) {
            const QByteArray name = QFile::encodeName(QDir(path()).filePath(QStringLiteral("entry%1").arg(n)));
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0)
                return errno == ENOSPC;
            ::close(fd);
        }
        return false;
    }

private:
    void mount(const char *type, const QByteArray &options)
    {
        m_mounted = m_dir.isValid()
            && ::mount(type, QFile::encodeName(m_dir.path()).constData(), type, 0, options.constData()) == 0;
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace orv::test
