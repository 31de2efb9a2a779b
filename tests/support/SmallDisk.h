#pragma once

// A small filesystem of its own for tests of a full disk: a tmpfs mounted on
// a temporary folder (which needs the rights of root, as the tests have in
// CI) and unmounted when the object goes.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace orv::test {

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes)
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = m_dir.isValid()
            && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

    // Writes a file of filler until the disk refuses a byte more. True when
    // the disk is then full.
    bool fill() const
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
        return filler.error() == QFileDevice::WriteError || filler.error() == QFileDevice::ResourceError;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace orv::test
