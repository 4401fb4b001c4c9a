// A value replaced only whole, stamped anew at every replacement, so that what is worked out from it
// can be kept and known to be still good by its stamp alone.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kilu {

// A stamp no replacement has had before, from any value in any thread; never 0.
std::uint64_t NextStamp();

// Reads go through `[]`, `value()` and iteration; the only write is assigning a whole new value, which
// takes a new stamp. A copy carries its value's stamp with it. Stamp 0 is the value as constructed
// (every element zero), the same for every such value.
template <class T> class Stamped {
  public:
    Stamped() = default;
    Stamped& operator=(const T& value)
    {
        m_value = value;
        m_stamp = NextStamp();
        return *this;
    }

    const T& value() const { return m_value; }
    std::uint64_t stamp() const { return m_stamp; }
    decltype(auto) operator[](std::size_t i) const { return m_value[i]; }
    auto begin() const { return m_value.begin(); }
    auto end() const { return m_value.end(); }
    static constexpr std::size_t size() { return T{}.size(); }
    // Equal values are equal whatever their stamps.
    friend bool operator==(const Stamped& a, const Stamped& b) { return a.m_value == b.m_value; }

  private:
    T m_value{};
    std::uint64_t m_stamp = 0;
};

}  // namespace kilu
