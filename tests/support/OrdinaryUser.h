#pragma once

// The superuser made an ordinary user for a while, as far as permission bits
// go: the thread that builds it loses the capabilities that let it write,
// read and search past a file's or a folder's mode (and change a mode it does
// not own), and gets them back when the object goes. A folder of mode 0555
// then takes no new file, even in a test that runs as root. Capabilities are
// per thread under Linux: only the building thread's checks change.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orv::test {

class OrdinaryUser {
public:
    OrdinaryUser()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~Overrides;
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~OrdinaryUser()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // Whether the capabilities were given up (a process without them never
    // had them: its permission bits hold already).
    bool lowered() const { return m_lowered; }

private:
    static constexpr __u32 Overrides =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    __user_cap_header_struct m_header = {};
    __user_cap_data_struct m_saved[2] = {};
    bool m_lowered = false;
};

} // namespace orv::test
