// Runs a scope with an ordinary user's file rights, so write-protected files stay protected under root.
#pragma once

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

class Unprivileged {
  public:
    Unprivileged()
    {
        if (::geteuid() != 0) {
            m_ready = true;
            return;
        }
        const passwd* nobody = ::getpwnam("nobody");
        m_switched = ::seteuid(nobody ? nobody->pw_uid : 65534) == 0;
        m_ready = m_switched;
    }
    ~Unprivileged()
    {
        // Later tests run as "nobody" would fail for another reason than theirs: stop here instead.
        if (m_switched && ::seteuid(0) != 0)
            std::abort();
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // False when running as root and the switch failed: file modes would not be honoured.
    bool ready() const { return m_ready; }

  private:
    bool m_switched = false;
    bool m_ready = false;
};
