// Code page 932 (Shift-JIS) at the edge where texts meet files.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kilu {

// Decodes code page 932 bytes; invalid bytes become U+FFFD.
QString FromCp932(std::string_view bytes);

// Encodes to code page 932; characters it cannot hold become '?'.
std::string ToCp932(const QString& text);

}  // namespace kilu
