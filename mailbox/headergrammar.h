#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillmend {

// The grammar of a header block as every reader of a mail file (the scanner, the carver and the
// restore) applies it. Header names are ASCII: their letter case is ignored byte by byte within
// A-Z, never through the user's locale, so a file reads the same under every locale (in a
// Turkish one, toupper('i') is not 'I').

// The headers the program reads.
enum class THeaderName { Other, From, To, Subject, Date, MozillaStatus, MozillaStatus2, MozillaKeys, MessageId };

// A status value longer than this (unfolded) is malformed.
constexpr size_t MaxStatusLength = 64;

// name equals expected, ASCII letters compared without regard to case.
bool SameHeaderName(std::string_view name, std::string_view expected);

// Which header a name (the bytes before the colon) is.
THeaderName HeaderNameOf(std::string_view name);

// The header a line of a header block starts with: the name before its first colon, or Other
// when it has none.
THeaderName HeaderLineName(std::string_view line);

// Where a header line's name ends: the offset of its colon when text starts a header line (a name
// of printable characters, a colon, a space), else npos. Only the first colon counts.
size_t HeaderColon(std::string_view text);

// A Thunderbird status value (X-Mozilla-Status, X-Mozilla-Status2): 1 to 8 hexadecimal digits,
// blanks around them allowed, at most MaxStatusLength bytes in all.
struct TStatusDigits {
    size_t First = 0; // where the digits start in the value
    size_t Count = 0; // how many there are
    uint32_t Value = 0;
};
std::optional<TStatusDigits> ReadStatusDigits(std::string_view value);
std::optional<uint32_t> ReadStatusValue(std::string_view value);

// The value of one hexadecimal digit, or -1.
int HexDigitValue(char c);

} // namespace quillmend
