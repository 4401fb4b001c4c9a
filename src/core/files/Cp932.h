// Code page 932 (Shift-JIS) at the edge where the program's UTF-8 texts meet its files. Both ways
// go by one table built into the program (Cp932Table.h), so every platform converts alike.
#pragma once

#include <string>
#include <string_view>

namespace kilu {

// Decodes code page 932 bytes to UTF-8; a byte that starts no character becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// Encodes UTF-8 to code page 932. A character of JIS-style tables whose code page 932 code reads
// as another character (〜 U+301C, ‖ U+2016, − U+2212, — U+2014, ¢ £ ¬ ¦, ¥ U+00A5, ‾ U+203E) is
// stored as that code, so it reads back as its twin (～ U+FF5E, ∥, －, ―, ￠ ￡ ￢ ￤, backslash, tilde).
// A character code page 932 cannot hold, and a byte that is not UTF-8, becomes '?'; the tag
// characters (U+E0000 to U+E007F), which only say what language a text is in, are left out.
std::string Utf8ToCp932(std::string_view utf8);

// What Utf8ToCp932Checked made of a text.
struct Cp932Encoding {
    std::string bytes;           // as Utf8ToCp932 gives them
    std::u32string unencodable;  // each character that became '?', once, in the order first met;
                                 // U+FFFD for a byte that is not UTF-8
};

// Utf8ToCp932, which also says which characters code page 932 could not hold, so that a caller
// can refuse the text rather than store '?' for them.
Cp932Encoding Utf8ToCp932Checked(std::string_view utf8);

}  // namespace kilu
