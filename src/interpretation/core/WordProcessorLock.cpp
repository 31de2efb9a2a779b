#include "interpretation/core/WordProcessorLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(Q_OS_LINUX)
#include <pwd.h>
#endif

namespace orv::interpretation {

namespace {

QString g_processFolder;

// A lock is one line of a few hundred bytes: a longer file is no lock that
// can be read.
constexpr qint64 LockBytes = 4096;

// The first line of the lock, or nothing when it cannot be read. Only a
// regular file, a link to one included, is opened, and without blocking:
// a FIFO would hold the window until some program writes into it, and a
// device or a file too long to be a lock would be read without end.
std::optional<QByteArray> lockLine(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat file {};
    if (::stat(name.constData(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_size > LockBytes)
        return std::nullopt;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Replaced by something else since it was looked at, it is read no more.
    QByteArray bytes(LockBytes + 1, Qt::Uninitialized);
    ssize_t n = -1;
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        do
            n = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
        while (n < 0 && errno == EINTR);
    }
    ::close(fd);
    if (n < 0 || n > LockBytes)
        return std::nullopt;
    bytes.truncate(qsizetype(n));
    const qsizetype end = bytes.indexOf('\n');
    return end < 0 ? bytes : bytes.left(end);
}

// The fields of a lock's one line, ",<name>,<login>,<machine>,<time>,<profile>;",
// where a backslash keeps the next character as it is (a comma in a name). A
// line without its closing semicolon has no fields: a lock still being
// written, or not of this kin.
QStringList lockFields(const QString &line)
{
    QStringList fields{QString()};
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            fields.last() += line[++i];
        else if (c == QLatin1Char(','))
            fields.append(QString());
        else if (c == QLatin1Char(';'))
            return fields;
        else
            fields.last() += c;
    }
    return {};
}

#if defined(Q_OS_LINUX)

// The word processor names a machine by its host name, which may be the fully
// qualified name of this machine's short one, or the other way round.
bool isThisMachine(const QString &named)
{
    const QString here = QSysInfo::machineHostName();
    if (named.isEmpty() || here.isEmpty())
        return false;
    if (named.compare(here, Qt::CaseInsensitive) == 0)
        return true;
    const bool oneIsShort = !named.contains(QLatin1Char('.')) || !here.contains(QLatin1Char('.'));
    return oneIsShort
        && named.section(QLatin1Char('.'), 0, 0).compare(here.section(QLatin1Char('.'), 0, 0), Qt::CaseInsensitive)
        == 0;
}

// The names of the processes of a running word processor of the LibreOffice
// kin: the program itself, its starter, and the scripts that start them.
bool isWordProcessorName(const QByteArray &name)
{
    static const QByteArray names[] = {"soffice.bin", "oosplash", "soffice", "libreoffice", "lowriter", "swriter"};
    for (const QByteArray &known : names)
        if (name == known)
            return true;
    return false;
}

// Whether the status file of a process (its "Name:", "State:" and "Uid:"
// lines) tells a word processor that runs for the user: a process that has
// ended and waits to be reaped runs no more.
bool isWordProcessorOf(const QByteArray &status, uid_t user)
{
    bool named = false;
    bool alive = true;
    bool owned = false;
    for (const QByteArray &line : status.split('\n')) {
        const int colon = line.indexOf(':');
        const QByteArray key = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (key == "Name")
            named = isWordProcessorName(value);
        else if (key == "State")
            alive = !value.startsWith('Z') && !value.startsWith('X');
        else if (key == "Uid")
            owned = value.split('\t').value(0).trimmed() == QByteArray::number(user);
    }
    return named && alive && owned;
}

bool wordProcessorRunsFor(uid_t user)
{
    const QDir processes(g_processFolder.isEmpty() ? QStringLiteral("/proc") : g_processFolder);
    const QStringList entries = processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isProcess = false;
        entry.toUInt(&isProcess);
        if (!isProcess)
            continue;
        QFile status(processes.filePath(entry + QStringLiteral("/status")));
        if (status.open(QIODevice::ReadOnly) && isWordProcessorOf(status.readAll(), user))
            return true;
    }
    return false;
}

// A lock that this user's word processor on this machine left behind when it
// ended without closing the document.
bool leftBehind(const QStringList &fields)
{
    const uid_t user = ::getuid();
    const passwd *account = ::getpwuid(user);
    return fields.size() >= 3 && account && fields[1] == QString::fromLocal8Bit(account->pw_name)
        && isThisMachine(fields[2]) && !wordProcessorRunsFor(user);
}

#else

// Without a list of the running processes, a lock is always taken as held.
bool leftBehind(const QStringList &)
{
    return false;
}

#endif

} // namespace

bool heldOpenByWordProcessor(const QString &path)
{
    const QFileInfo document(path);
    const QString lock = document.dir().filePath(QStringLiteral(".~lock.") + document.fileName() + QLatin1Char('#'));
    // Whatever bears the lock's name, a link that leads nowhere included.
    struct stat entry {};
    if (::lstat(QFile::encodeName(lock).constData(), &entry) != 0)
        return false;
    const std::optional<QByteArray> line = lockLine(lock);
    return !line || !leftBehind(lockFields(QString::fromUtf8(*line)));
}

void setProcessFolder(const QString &folder)
{
    g_processFolder = folder;
}

} // namespace orv::interpretation
