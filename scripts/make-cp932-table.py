#!/usr/bin/env python3
# Writes src/core/files/Cp932Table.h, the code page 932 table the program converts with, from the
# C library's converter: every code of one or two bytes read with iconv "CP932" (glibc), every
# character from U+0000 to U+10FFFF written with it, and the JIS-style characters written as their
# code page 932 twins. Run by hand when the table is to change, not at build time:
#
#   scripts/make-cp932-table.py > src/core/files/Cp932Table.h
#
# test_files (Cp932TableTest) checks the committed table against the same converter.
import ctypes
import ctypes.util
import sys
import unicodedata

# A character of JIS-style tables and the code page 932 character whose code it is written as
# (Shift_JIS and EUC-JP decoders and Linux input methods give the first; code page 932 reads the
# code as the second). The list Cp932.h gives.
JIS_TWINS = {
    0x00A2: 0xFFE0,  # ¢
    0x00A3: 0xFFE1,  # £
    0x00A5: 0x005C,  # ¥, the yen sign of JIS X 0201 where ASCII has the backslash
    0x00A6: 0xFFE4,  # ¦, JIS X 0212 0x2243
    0x00AC: 0xFFE2,  # ¬
    0x2014: 0x2015,  # —
    0x2016: 0x2225,  # ‖
    0x203E: 0x007E,  # ‾, the overline of JIS X 0201 where ASCII has the tilde
    0x2212: 0xFF0D,  # −
    0x301C: 0xFF5E,  # 〜
}

# A stretch of at least this many codes reading consecutive characters is written as a run.
SHORTEST_RUN = 32
# Characters a line of text holds, from a trail byte that is a multiple of it.
LINE_CHARS = 16

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4
ICONV_ERROR = ctypes.c_size_t(-1).value


def glibc_version():
    libc.gnu_get_libc_version.restype = ctypes.c_char_p
    return libc.gnu_get_libc_version().decode()


class Converter:
    def __init__(self, to, source):
        self.cd = libc.iconv_open(to.encode(), source.encode())
        if self.cd in (None, ICONV_ERROR):
            sys.exit(f"make-cp932-table: iconv cannot convert from {source} to {to}")
        self.out = ctypes.create_string_buffer(16)

    # The bytes `data` converts to whole, None when the converter refuses them.
    def convert(self, data):
        libc.iconv(self.cd, None, None, None, None)
        source = ctypes.create_string_buffer(data, len(data))
        source_pointer = ctypes.c_char_p(ctypes.addressof(source))
        source_left = ctypes.c_size_t(len(data))
        target_pointer = ctypes.c_char_p(ctypes.addressof(self.out))
        target_left = ctypes.c_size_t(len(self.out))
        result = libc.iconv(self.cd, ctypes.byref(source_pointer), ctypes.byref(source_left),
                            ctypes.byref(target_pointer), ctypes.byref(target_left))
        if result == ICONV_ERROR or source_left.value:
            return None
        return self.out.raw[:len(self.out) - target_left.value]


# Every code in code order: the single bytes, then for each lead byte its trail bytes.
def all_codes():
    yield from range(0x100)
    for lead in range(0x80, 0x100):
        for trail in range(0x100):
            yield lead << 8 | trail


# A code's place in code order: the single bytes, then the lead bytes 0x81-0x9F and 0xE0-0xFC
# with the trail bytes 0x40-0x7E and 0x80-0xFC each.
def index(code):
    if code < 0x100:
        return code
    lead, trail = code >> 8, code & 0xFF
    row = lead - 0x81 if lead < 0xA0 else lead - 0xE0 + 0x1F
    return 0x100 + row * 188 + (trail - 0x40 if trail < 0x7F else trail - 0x41)


# The code at a place in code order.
def code_at(place):
    if place < 0x100:
        return place
    row, column = divmod(place - 0x100, 188)
    lead = 0x81 + row if row < 0x1F else 0xE0 + row - 0x1F
    return lead << 8 | (0x40 + column if column < 0x3F else 0x41 + column)


def is_double_code(code):
    lead, trail = code >> 8, code & 0xFF
    return (0x81 <= lead <= 0x9F or 0xE0 <= lead <= 0xFC) and (0x40 <= trail <= 0x7E or 0x80 <= trail <= 0xFC)


def code_bytes(code):
    return bytes([code]) if code < 0x100 else bytes([code >> 8, code & 0xFF])


def read_table():
    decoder = Converter("UTF-32LE", "CP932")
    reads = {}
    for code in all_codes():
        text = decoder.convert(code_bytes(code))
        if text is not None and len(text) == 4:
            reads[code] = int.from_bytes(text, "little")
    return reads


def write_table():
    encoder = Converter("CP932", "UTF-8")
    writes, dropped = {}, []
    for c in range(0x110000):
        if 0xD800 <= c <= 0xDFFF:
            continue
        written = encoder.convert(chr(c).encode())
        if written is None:
            continue
        if not written:
            dropped.append(c)
        elif len(written) <= 2:
            writes[c] = int.from_bytes(written, "big")
        else:
            sys.exit(f"make-cp932-table: U+{c:04X} is written as {len(written)} bytes")
    for jis, microsoft in JIS_TWINS.items():
        writes[jis] = writes[microsoft]
    return writes, dropped


# The stretches of consecutive values in `values`, as (first, last).
def stretches(values):
    result = []
    for value in values:
        if result and result[-1][1] + 1 == value:
            result[-1][1] = value
        else:
            result.append([value, value])
    return result


# Whether a character stands in the source as itself: visible, and kept by every normalisation an
# editor might apply.
def shown_as_itself(c):
    ch = chr(c)
    if ch in '"\\' or unicodedata.category(ch) in ("Cc", "Cf", "Co", "Cs", "Zs", "Zl", "Zp", "Mn", "Me", "Cn"):
        return False
    return unicodedata.normalize("NFC", ch) == ch and unicodedata.normalize("NFD", ch) == ch


def char_literal(c):
    return chr(c) if shown_as_itself(c) else f"\\u{c:04X}"


def main():
    reads = read_table()
    writes, dropped = write_table()
    codes = sorted(reads)
    if any(code >= 0x100 and not is_double_code(code) for code in codes):
        sys.exit("make-cp932-table: a code outside the lead and trail bytes reads as a character")
    if any(c >= 0xFFFF for c in reads.values()) or any(c >= 0xFFFF for c in writes):
        sys.exit("make-cp932-table: a character outside the basic plane, or U+FFFF, has a code")

    # Codes a character is read from but not written as: its other codes are.
    read_only = [code for code in codes if writes.get(reads[code]) != code]
    written_only = sorted((c, code) for c, code in writes.items() if reads.get(code) != c)
    position = {code: i for i, code in enumerate(codes)}
    read_only_ranges = []
    for code in read_only:
        if read_only_ranges and position[read_only_ranges[-1][1]] + 1 == position[code]:
            read_only_ranges[-1][1] = code
        else:
            read_only_ranges.append([code, code])
    # Runs and spans: each stretch of consecutive codes is cut into runs of consecutive characters
    # at least SHORTEST_RUN long, and the codes between them into lines of text, each from a byte
    # that is a multiple of LINE_CHARS or the stretch's start.
    runs, spans = [], []
    i = 0
    while i < len(codes):
        j = i
        while j + 1 < len(codes) and index(codes[j + 1]) == index(codes[j]) + 1 and \
                reads[codes[j + 1]] == reads[codes[j]] + 1:
            j += 1
        if j - i + 1 >= SHORTEST_RUN:
            runs.append((codes[i], j - i + 1, reads[codes[i]]))
        else:
            for code in codes[i:j + 1]:
                follows = spans and index(spans[-1][-1][0]) + 1 == index(code)
                if not follows or (code & 0xFF) % LINE_CHARS == 0:
                    spans.append([])
                spans[-1].append((code, reads[code]))
        i = j + 1

    # The table as the program unpacks it (Cp932.cpp) must give back what the converter does.
    unpacked_reads = {}
    for code, count, first in runs:
        for k in range(count):
            unpacked_reads[code_at(index(code) + k)] = first + k
    for span in spans:
        unpacked_reads.update(span)
    unpacked_writes = {}
    for code in sorted(unpacked_reads, key=index):
        if not any(first <= code <= last for first, last in read_only_ranges):
            unpacked_writes[unpacked_reads[code]] = code
    unpacked_writes.update(written_only)
    if unpacked_reads != reads or unpacked_writes != writes:
        sys.exit("make-cp932-table: the table does not unpack to what the converter does")

    out = sys.stdout
    out.write("""\
// The code page 932 table: the character each code of one or two bytes reads as, and what writing
// adds to the reverse of that. Made from the C library's converter (iconv "CP932", glibc @GLIBC@) by
// scripts/make-cp932-table.py, with the JIS-style characters written as their code page 932 twins
// (Cp932.h); do not edit by hand, run
//   scripts/make-cp932-table.py > src/core/files/Cp932Table.h
// Codes are in code order: the single bytes, then the lead bytes 0x81-0x9F and 0xE0-0xFC, each
// with its trail bytes 0x40-0x7E and 0x80-0xFC.
#pragma once

#include <cstdint>
#include <string_view>

namespace kilu::cp932 {

// `count` codes from `code` on read as the characters from `first` on.
struct Run {
    std::uint16_t code;
    std::uint16_t count;
    char16_t first;
};

// The codes from `code` on, one after another, read as the characters of `text`.
struct Span {
    std::uint16_t code;
    std::u16string_view text;
};

// The codes from `first` to `last` that read as a character written as another of its codes.
struct CodeRange {
    std::uint16_t first;
    std::uint16_t last;
};

// A character written as a code that reads as another character.
struct WrittenAs {
    char16_t character;
    std::uint16_t code;
};

// Characters written as no bytes at all.
struct CharacterRange {
    char32_t first;
    char32_t last;
};

""".replace("@GLIBC@", glibc_version()))
    out.write("// One entry a line, as written here.\n// clang-format off\n")
    out.write("inline constexpr Run Runs[] = {\n")
    for code, count, first in runs:
        out.write(f"    {{0x{code:02X}, {count}, u'{char_literal(first)}'}},\n")
    out.write("};\n\n")
    out.write("inline constexpr Span Spans[] = {\n")
    for span in spans:
        text = "".join(char_literal(c) for _, c in span)
        out.write(f"    {{0x{span[0][0]:04X}, u\"{text}\"}},\n")
    out.write("};\n\n")
    out.write("inline constexpr CodeRange ReadOnly[] = {\n")
    for first, last in read_only_ranges:
        out.write(f"    {{0x{first:04X}, 0x{last:04X}}},\n")
    out.write("};\n\n")
    out.write("inline constexpr WrittenAs WrittenOnly[] = {\n")
    for c, code in written_only:
        entry = f"{{u'{char_literal(c)}', 0x{code:02X}}},"
        out.write(f"    {entry:<16}  // U+{c:04X}\n")
    out.write("};\n\n")
    out.write("inline constexpr CharacterRange Dropped[] = {\n")
    for first, last in stretches(dropped):
        out.write(f"    {{0x{first:04X}, 0x{last:04X}}},\n")
    out.write("};\n")
    out.write("// clang-format on\n\n")
    out.write("}  // namespace kilu::cp932\n")


if __name__ == "__main__":
    main()
