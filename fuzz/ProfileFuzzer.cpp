// Fuzz target: the settings profile text — lookups, and edits that must read back as written and
// leave every other value alone. The settings file built on it has a target of its own
// (SettingsFuzzer.cpp), so that each reaches its inputs at a pace of its own.
#include "FuzzCheck.h"
#include "files/ProfileFile.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using kilu::FuzzCheck;
using kilu::ProfileFile;

constexpr std::string_view Fallback = "\x01-fallback";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string FoldCase(std::string_view s, bool upper)
{
    std::string out(s);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

struct Names {
    std::vector<std::string> sections{"Point", "User"};
    std::vector<std::string> keys{"Left",        "Top",         "RectDlgLeft", "RectDlgTop",  "ShowAllLeft",
                                  "ShowAllTop",  "ShowPatLeft", "ShowPatTop",  "UserDlgLeft", "UserDlgTop",
                                  "AbotDlgLeft", "AbotDlgTop",  "Name"};
    // The section and key names the text itself holds, which an edit can round-trip.
    std::vector<std::string> textSections, textKeys;
    // The sections and keys in other ASCII cases, made once rather than for every pair.
    std::vector<std::string> upperSections, lowerSections, lowerKeys;
};

// Drops the second and later copies of a name, keeping the order: the same name twice would only
// repeat the same lookups, and the lookups of every section with every key are most of the
// target's work.
void DropRepeats(std::vector<std::string>& names)
{
    std::vector<std::string> once;
    for (std::string& name : names)
        if (std::find(once.begin(), once.end(), name) == once.end())
            once.push_back(std::move(name));
    names = std::move(once);
}

// The section headers and keys of the text, found the way a profile reader sees lines, and a raw
// name cut from its start that may be anything at all; each name once.
Names NamesOf(std::string_view text)
{
    Names names;
    std::string_view rest = text;
    while (!rest.empty() && (names.textSections.size() < 6 || names.textKeys.size() < 12)) {
        // CR, LF and CRLF end lines.
        const std::size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        const bool crLf = end != std::string_view::npos && rest.substr(end, 2) == "\r\n";
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + (crLf ? 2 : 1));
        const std::string_view body = Trim(line);
        if (body.empty() || body.front() == ';')
            continue;
        if (body.front() == '[') {
            const std::size_t close = body.find(']');
            if (close != std::string_view::npos && names.textSections.size() < 6)
                names.textSections.emplace_back(Trim(body.substr(1, close - 1)));
        } else if (const std::size_t equals = body.find('='); equals != std::string_view::npos) {
            const std::string_view key = Trim(body.substr(0, equals));
            if (!key.empty() && names.textKeys.size() < 12)
                names.textKeys.emplace_back(key);
        }
    }
    names.sections.insert(names.sections.end(), names.textSections.begin(), names.textSections.end());
    names.keys.insert(names.keys.end(), names.textKeys.begin(), names.textKeys.end());
    const std::string raw(text.substr(0, 12));
    names.sections.push_back(raw);
    names.keys.push_back(raw);
    DropRepeats(names.sections);
    DropRepeats(names.keys);
    for (const std::string& section : names.sections) {
        names.upperSections.push_back(FoldCase(section, true));
        names.lowerSections.push_back(FoldCase(section, false));
    }
    for (const std::string& key : names.keys)
        names.lowerKeys.push_back(FoldCase(key, false));
    return names;
}

// Lookups agree with each other: readString is value() cut to 255 bytes, readInt either parses
// or falls back, and case never matters (upperSection and lowerKey are the names in other cases).
// Returns the value, which the edits compare against.
std::optional<std::string> CheckLookups(const ProfileFile& profile, const std::string& section,
                                        const std::string& upperSection, const std::string& key,
                                        const std::string& lowerKey)
{
    const std::optional<std::string> value = profile.value(section, key);
    const std::string text = profile.readString(section, key, Fallback);
    FuzzCheck(text == (value ? std::string_view(*value).substr(0, ProfileFile::MaxStringBytes) : Fallback),
              "readString is the value, at most 255 bytes, or the fallback");
    const int a = profile.readInt(section, key, 7), b = profile.readInt(section, key, -7);
    FuzzCheck(a == b || (a == 7 && b == -7), "readInt gives one number or the fallback");
    FuzzCheck(value || (a == 7 && b == -7), "a missing key reads as the fallback");
    FuzzCheck(profile.value(upperSection, lowerKey) == value, "sections and keys are found whatever their ASCII case");
    return value;
}

// A name an edit can write and read back: what the parser would take from a header or key line.
bool Writable(const std::string& name, bool isKey)
{
    if (name.empty() || Trim(name).size() != name.size() || name.find_first_of("\r\n") != std::string::npos)
        return false;
    if (isKey)
        return name.find('=') == std::string::npos && name.front() != '[' && name.front() != ';';
    return name.find(']') == std::string::npos;
}

// What reading gives back for a value written by setString: line breaks became spaces, and the
// blanks around an unquoted value are trimmed (a value that starts with a blank or quote, or has a
// tab among its trailing blanks, is quoted, so it comes back whole).
std::string ReadBack(std::string_view written)
{
    std::string out(written);
    std::replace(out.begin(), out.end(), '\r', ' ');
    std::replace(out.begin(), out.end(), '\n', ' ');
    const std::size_t kept = out.find_last_not_of(" \t");
    if (!out.empty() && (IsBlank(out.front()) || out.front() == '"' ||
                         out.find('\t', kept == std::string::npos ? 0 : kept + 1) != std::string::npos))
        return out;
    while (!out.empty() && IsBlank(out.back()))
        out.pop_back();
    return out;
}

using NameKey = std::pair<std::string, std::string>;

NameKey Folded(const std::string& section, const std::string& key)
{
    return {FoldCase(section, false), FoldCase(key, false)};
}

// `values` holds original.value() of every section with every key, section by section.
void CheckEdits(const ProfileFile& original, const Names& names, const std::vector<std::optional<std::string>>& values,
                std::string_view text)
{
    std::int32_t number = 0;
    std::memcpy(&number, text.data(), std::min<std::size_t>(sizeof number, text.size()));
    const std::string_view written = text.substr(text.size() / 2, 300);

    ProfileFile edited = original;
    std::map<NameKey, std::string> expected;
    edited.setInt("Point", "Left", number);
    expected[Folded("Point", "Left")] = std::to_string(number);
    edited.setString("User", "Name", written);
    expected[Folded("User", "Name")] = ReadBack(written);
    if (!names.textSections.empty() && !names.textKeys.empty()) {
        const std::string& section = names.textSections.back();
        const std::string& key = names.textKeys.front();
        if (Writable(section, false) && Writable(key, true) && !expected.contains(Folded(section, key))) {
            edited.setString(section, key, text.substr(0, 40));
            expected[Folded(section, key)] = ReadBack(text.substr(0, 40));
        }
    }

    const ProfileFile reread = ProfileFile::parse(edited.serialize());
    for (const auto& [where, value] : expected) {
        FuzzCheck(reread.value(where.first, where.second) == value, "an edited value reads back as written");
        FuzzCheck(reread.readString(where.first, where.second, Fallback) ==
                      value.substr(0, ProfileFile::MaxStringBytes),
                  "an edited string reads back, cut to 255 bytes");
    }
    FuzzCheck(reread.readInt("Point", "Left", number ^ 1) == number, "an edited number reads back");
    for (std::size_t s = 0; s < names.sections.size(); ++s) {
        for (std::size_t k = 0; k < names.keys.size(); ++k) {
            const std::string& section = names.sections[s];
            const std::string& key = names.keys[k];
            const auto isEdited = [&](const auto& entry) {
                return entry.first.first == names.lowerSections[s] && entry.first.second == names.lowerKeys[k];
            };
            if (std::none_of(expected.begin(), expected.end(), isEdited))
                FuzzCheck(reread.value(section, key) == values[s * names.keys.size() + k],
                          "an edit leaves every other value as it was");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProfileFile profile = ProfileFile::parse(text);
    const std::string once = profile.serialize();
    FuzzCheck(ProfileFile::parse(once).serialize() == once, "a written text reads back to the same text");

    const Names names = NamesOf(text);
    std::vector<std::optional<std::string>> values;
    values.reserve(names.sections.size() * names.keys.size());
    for (std::size_t s = 0; s < names.sections.size(); ++s)
        for (std::size_t k = 0; k < names.keys.size(); ++k)
            values.push_back(
                CheckLookups(profile, names.sections[s], names.upperSections[s], names.keys[k], names.lowerKeys[k]));
    CheckEdits(profile, names, values, text);
    return 0;
}
