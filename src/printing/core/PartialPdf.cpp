#include "printing/core/PartialPdf.h"

#include "printing/core/FileAccess.h"
#include "printing/core/PdfFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::printing {

namespace {

const QString NamePrefix = QStringLiteral(".orvandel-");
const QString NameSuffix = QStringLiteral(".pdf");
// The characters of the six that tell partial files apart.
const QString TagCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
const int TagLength = 6;

QString partialName(const QString &tag)
{
    return NamePrefix + tag + NameSuffix;
}

bool isPartialName(const QString &name)
{
    const QString tag = name.mid(NamePrefix.size(), TagLength);
    return tag.size() == TagLength && name == partialName(tag)
           && std::all_of(tag.begin(), tag.end(), [](QChar c) { return TagCharacters.contains(c); });
}

QString randomTag()
{
    QString tag;
    for (int i = 0; i < TagLength; ++i)
        tag += TagCharacters.at(QRandomGenerator::global()->bounded(int(TagCharacters.size())));
    return tag;
}

// Whether the name stands, itself and not through a link, for the file open
// on the descriptor.
bool namesFile(const QByteArray &path, int fd)
{
    struct stat named {};
    struct stat held {};
    return ::lstat(path.constData(), &named) == 0 && ::fstat(fd, &held) == 0 && named.st_dev == held.st_dev
           && named.st_ino == held.st_ino;
}

} // namespace

PartialPdf::PartialPdf(const QString &target) : m_target(target) {}

PartialPdf::~PartialPdf()
{
    if (m_fd < 0)
        return;
    // Removed before the lock goes with the descriptor, so that no other
    // print ever finds it unlocked.
    if (!m_committed)
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

bool PartialPdf::create()
{
    const QDir folder = QFileInfo(m_target).absoluteDir();
    // A name may be taken already; and another print that starts in the
    // moment between the creation and the lock takes the new file for a
    // leftover and removes it. Either way another name is tried.
    for (int tries = 0; tries < 100; ++tries) {
        const QString path = folder.filePath(partialName(randomTag()));
        const QByteArray native = QFile::encodeName(path);
        // Its owner's alone until it is whole: it takes its access at the commit.
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            m_error = errno;
            return false;
        }
        if (fd < 0)
            continue;
        // A file system without locks still prints, unguarded.
        const bool heldElsewhere = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!heldElsewhere && namesFile(native, fd)) {
            m_fd = fd;
            m_path = path;
            return true;
        }
        ::close(fd);
    }
    m_error = EEXIST;
    return false;
}

bool PartialPdf::commit()
{
    QFile written(m_path);
    if (m_fd < 0 || !written.open(QIODevice::ReadOnly) || !isWholePdf(written.readAll()))
        return false;
    // The access it keeps from now on, as the file of that name had it.
    if (!takeAccessOf(m_target, m_fd))
        return false;
    // rename(2) puts the new file in the place of the old one in one step: at
    // no moment is there no file of that name, or half of one.
    if (std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0)
        return false;
    m_committed = true;
    return true;
}

void removeStalePartialPdfs(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!isPartialName(name))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // Neither through a link, nor waiting on a pipe that took the name since it was listed.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A print holds its partial file locked until it is done with it: one
        // that no process holds was left by a print that ended midway.
        struct stat file {};
        if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && namesFile(path, fd))
            ::unlink(path.constData());
        ::close(fd);
    }
}

} // namespace orv::printing
