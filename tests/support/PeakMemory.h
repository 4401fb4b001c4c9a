// How much the test process's resident memory rose at its peak over a stretch of work.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kilutest {

// Made at the start of the stretch: it sets the kernel's record of the peak (VmHWM) back to the
// memory resident now, so that peak() - start() is what the work took at most, whatever ran before.
class PeakMemory {
  public:
    PeakMemory()
    {
#if defined(__GLIBC__)
        // Memory freed before is handed back first: reused while still resident, it would not show.
        ::malloc_trim(0);
#endif
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
        reset.flush();
        m_ready = reset.good();
        m_start = Read("VmRSS:");
        m_ready = m_ready && m_start > 0;
    }

    // False where the peak cannot be set back (no /proc, or an older kernel).
    bool ready() const
    {
        return m_ready;
    }

    // The peak since, less the memory resident at the start, in bytes.
    std::size_t rise() const
    {
        const std::size_t peak = Read("VmHWM:");
        return peak > m_start ? peak - m_start : 0;
    }

  private:
    static std::size_t Read(const std::string& field)
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(field, 0) == 0)
                return std::stoull(line.substr(field.size())) * 1024;
        return 0;
    }

    bool m_ready = false;
    std::size_t m_start = 0;
};

}  // namespace kilutest
