// The local clock and the date text of saved boards.
#include "files/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace kilu {

LocalDateTime SystemNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr)
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string FormatSavedDate(const LocalDateTime& when)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", when.year, when.month, when.day, when.hour,
                  when.minute);
    // The field holds 16 characters; a value out of its range must not spill into the next field.
    return std::string(text).substr(0, 16);
}

}  // namespace kilu
