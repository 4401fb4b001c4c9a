// The bitmap's storage: one block of rows.
#include "pictures/Bitmap.h"

#include <algorithm>

namespace kilu {

Bitmap::Bitmap(int width, int height, Colour ground)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), ground)
{
    // A bitmap without pixels has no size either, so that every empty one is the same.
    if (m_pixels.empty())
        m_width = m_height = 0;
}

void Bitmap::fill(Colour colour)
{
    std::fill(m_pixels.begin(), m_pixels.end(), colour);
}

Bitmap Bitmap::copy(const DeviceRect& rect) const
{
    const DeviceRect part = rect.intersected(this->rect());
    Bitmap out(part.width, part.height, Transparent);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(row(part.y + y) + part.x, part.width, out.row(y));
    return out;
}

}  // namespace kilu
