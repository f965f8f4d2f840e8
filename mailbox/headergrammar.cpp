/*
 * Turns header text into header kinds, offsets and status numbers, working on views without
 * changing the input. HeaderLineName and HeaderNameOf classify by name, HeaderColon checks a
 * line's form more strictly, and ReadStatusDigits does the parsing that ReadStatusValue narrows to
 * the number. Malformed input yields Other, npos, -1 or nullopt.
 */
#include "mailbox/headergrammar.h"

namespace quillmend {

namespace {

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool SameHeaderName(std::string_view name, std::string_view expected)
{
    if (name.size() != expected.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (AsciiUpper(name[i]) != AsciiUpper(expected[i]))
            return false;
    return true;
}

THeaderName HeaderNameOf(std::string_view name)
{
    struct TKnown {
        std::string_view Name;
        THeaderName Header;
    };
    // Whole names are compared, so X-Mozilla-Status never matches X-Mozilla-Status2 in spite of
    // the shared start.
    static constexpr TKnown Known[] = { { "From", THeaderName::From }, { "To", THeaderName::To },
        { "Subject", THeaderName::Subject }, { "Date", THeaderName::Date },
        { "X-Mozilla-Status", THeaderName::MozillaStatus }, { "X-Mozilla-Status2", THeaderName::MozillaStatus2 },
        { "X-Mozilla-Keys", THeaderName::MozillaKeys }, { "Message-ID", THeaderName::MessageId } };
    for (const TKnown& known : Known)
        if (SameHeaderName(name, known.Name))
            return known.Header;
    return THeaderName::Other;
}

THeaderName HeaderLineName(std::string_view line)
{
    // No space is needed after the colon here, unlike in HeaderColon: "To:x" is To.
    const size_t colon = line.find(':');
    return colon == std::string_view::npos ? THeaderName::Other : HeaderNameOf(line.substr(0, colon));
}

size_t HeaderColon(std::string_view text)
{
    // The name can't be empty and the space must lie inside text: "To: x" gives 2, while "To:" and
    // "To:x" give npos.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size() || text[colon + 1] != ' ')
        return std::string_view::npos;
    for (size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 33 || c > 126)
            return std::string_view::npos;
    }
    return colon;
}

int HexDigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0'
        : c >= 'a' && c <= 'f'  ? c - 'a' + 10
        : c >= 'A' && c <= 'F'  ? c - 'A' + 10
                                : -1;
}

std::optional<TStatusDigits> ReadStatusDigits(std::string_view value)
{
    if (value.size() > MaxStatusLength)
        return std::nullopt;
    const size_t first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    // " 0008 " gives First 1, Count 4 and Value 8; a blank between digits stays in and fails
    // below.
    const std::string_view digits = value.substr(first, value.find_last_not_of(" \t") + 1 - first);
    // Eight digits of 4 bits fill the 32 bits of Value, so the shift below drops none.
    if (digits.size() > 8)
        return std::nullopt;
    TStatusDigits status { first, digits.size(), 0 };
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        status.Value = status.Value << 4 | static_cast<uint32_t>(digit);
    }
    return status;
}

std::optional<uint32_t> ReadStatusValue(std::string_view value)
{
    const std::optional<TStatusDigits> status = ReadStatusDigits(value);
    return status ? std::optional(status->Value) : std::nullopt;
}

} // namespace quillmend
