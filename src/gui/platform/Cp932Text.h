// Code page 932 bytes of the files as the windows' QStrings.
#pragma once

#include "files/Cp932.h"

#include <QString>

#include <string>
#include <string_view>

namespace kilu {

// Decodes code page 932 bytes; a byte that starts no character becomes U+FFFD.
inline QString FromCp932(std::string_view bytes)
{
    return QString::fromStdString(Cp932ToUtf8(bytes));
}

// Encodes to code page 932; characters it cannot hold become '?'.
inline std::string ToCp932(const QString& text)
{
    return Utf8ToCp932(text.toStdString());
}

// Encodes to code page 932 and names the characters it cannot hold.
inline Cp932Encoding ToCp932Checked(const QString& text)
{
    return Utf8ToCp932Checked(text.toStdString());
}

}  // namespace kilu
