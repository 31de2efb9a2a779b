#include "printing/core/FileAccess.h"

#include <QFile>
#include <QFileInfo>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

namespace orv::printing {

namespace {

// An access control list, freed when it goes.
class Acl {
public:
    explicit Acl(acl_t acl) : m_acl(acl) {}
    ~Acl()
    {
        if (m_acl)
            acl_free(m_acl);
    }
    Acl(const Acl &) = delete;
    Acl &operator=(const Acl &) = delete;

    acl_t get() const { return m_acl; }
    bool isEmpty() const { return !m_acl || acl_entries(m_acl) <= 0; }

private:
    acl_t m_acl;
};

// The list's entry of that kind (the owner's, the group's, the mask, the
// others'); false when it has none.
bool findEntry(acl_t acl, acl_tag_t tag, acl_entry_t *entry)
{
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t kind;
        if (acl_get_tag_type(*entry, &kind) == 0 && kind == tag)
            return true;
    }
    return false;
}

// The read, write and execute bits of the list's entry of that kind, as a
// mode writes them for the others; -1 when it has no such entry.
int entryBits(acl_t acl, acl_tag_t tag)
{
    acl_entry_t entry;
    acl_permset_t permissions;
    if (!findEntry(acl, tag, &entry) || acl_get_permset(entry, &permissions) != 0)
        return -1;
    return (acl_get_perm(permissions, ACL_READ) == 1 ? 4 : 0) | (acl_get_perm(permissions, ACL_WRITE) == 1 ? 2 : 0)
           | (acl_get_perm(permissions, ACL_EXECUTE) == 1 ? 1 : 0);
}

// The permission bits of a file whose list is not kept: the group gets what
// the list's group entry grants it, within the mask.
mode_t bitsWithoutList(acl_t acl, mode_t mode)
{
    const int group = entryBits(acl, ACL_GROUP_OBJ);
    if (group < 0)
        return mode;
    const int mask = entryBits(acl, ACL_MASK);
    return (mode & ~mode_t(070)) | mode_t((mask < 0 ? group : group & mask) << 3);
}

// The user's umask, as /proc tells it without changing it; else read by
// setting it and putting it back.
mode_t userUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask);
        }
    }
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

// What a file made with mode 0666 in the folder gets: the folder's default
// list, less the execute bits for the owner, the group class and the others
// (the bits a mode of 0666 leaves out), or 0666 less the umask.
bool takeNewFileAccess(const QString &folder, int fd)
{
    const Acl inherited(acl_get_file(QFile::encodeName(folder).constData(), ACL_TYPE_DEFAULT));
    if (inherited.isEmpty())
        return ::fchmod(fd, 0666 & ~userUmask()) == 0;
    acl_entry_t entry;
    const acl_tag_t groupClass = findEntry(inherited.get(), ACL_MASK, &entry) ? ACL_MASK : ACL_GROUP_OBJ;
    for (const acl_tag_t tag : {ACL_USER_OBJ, groupClass, ACL_OTHER}) {
        acl_permset_t permissions;
        if (!findEntry(inherited.get(), tag, &entry) || acl_get_permset(entry, &permissions) != 0
            || acl_delete_perm(permissions, ACL_EXECUTE) != 0 || acl_set_permset(entry, permissions) != 0)
            return false;
    }
    return acl_set_fd(fd, inherited.get()) == 0;
}

} // namespace

bool takeAccessOf(const QString &target, int fd)
{
    const QByteArray path = QFile::encodeName(target);
    struct stat replaced {};
    if (::stat(path.constData(), &replaced) != 0)
        return takeNewFileAccess(QFileInfo(target).absolutePath(), fd);
    const mode_t mode = replaced.st_mode & 0777;
    // A file without a list of its own reads as the list its mode makes.
    const Acl access(acl_get_file(path.constData(), ACL_TYPE_ACCESS));
    if (access.isEmpty())
        return ::fchmod(fd, mode) == 0;
    return acl_set_fd(fd, access.get()) == 0 || ::fchmod(fd, bitsWithoutList(access.get(), mode)) == 0;
}

} // namespace orv::printing
