// A local date and time to the minute, as stamped on saved boards.
#pragma once

#include <string>

namespace kilu {

struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// The machine's local time now.
LocalDateTime SystemNow();

// "YYYY/MM/DD hh:mm", zero-padded, 16 characters.
std::string FormatSavedDate(const LocalDateTime& when);

}  // namespace kilu
