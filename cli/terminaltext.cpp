/*
 * Turns a name into text that fits on one terminal line. TerminalName returns the name untouched
 * if Printable accepts all of it; otherwise it walks the name again and builds a $'...' literal.
 * Both walks advance by Utf8Length and ask IsControl, so they agree on what must be escaped.
 */
#include "cli/terminaltext.h"

#include <cstdint>
#include <cstdio>

namespace quillmend {

namespace {

// The length of the valid UTF-8 sequence at text[i] (1 for ASCII), or 0 when none starts there.
size_t Utf8Length(std::string_view text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    uint32_t min = 0;
    uint32_t point = 0;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, min = 0x80, point = lead & 0x1f;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, min = 0x800, point = lead & 0x0f;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, min = 0x10000, point = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the text is refused here, before the loop reads its
    // continuation bytes.
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
        point = point << 6 | (byte(i + k) & 0x3f);
    }
    // Refuses overlong forms, surrogates and values past U+10FFFF: e0 80 80 decodes to 0, below
    // the minimum 0x800 for three bytes.
    if (point < min || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
        return 0;
    return length;
}

// Length must be Utf8Length's nonzero result for i; text[i + 1] is read only when it is 2.
bool IsControl(std::string_view text, size_t i, size_t length)
{
    const auto lead = static_cast<uint8_t>(text[i]);
    if (length == 1)
        return lead < 0x20 || lead == 0x7f;
    return length == 2 && lead == 0xc2 && static_cast<uint8_t>(text[i + 1]) < 0xa0; // C1: U+0080..U+009F
}

bool Printable(std::string_view name)
{
    for (size_t i = 0; i < name.size();) {
        const size_t length = Utf8Length(name, i);
        if (length == 0 || IsControl(name, i, length))
            return false;
        i += length;
    }
    return true;
}

void AppendHex(std::string& out, uint8_t byte)
{
    // Backslash, x, two digits and the terminating null.
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    out += hex;
}

} // namespace

std::string TerminalName(std::string_view name)
{
    if (Printable(name))
        return std::string(name);
    std::string out = "$'";
    for (size_t i = 0; i < name.size();) {
        const size_t length = Utf8Length(name, i);
        const char c = name[i];
        if (length == 0 || IsControl(name, i, length)) {
            switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\x1b':
                out += "\\e";
                break;
            default:
                // An invalid byte has length 0 but counts as one, or the loop would never advance.
                // U+0085 has two bytes and becomes \xc2\x85.
                for (size_t k = 0; k < std::max<size_t>(length, 1); ++k)
                    AppendHex(out, static_cast<uint8_t>(name[i + k]));
            }
            i += std::max<size_t>(length, 1);
            continue;
        }
        // Matters only inside the literal: a printable name such as it's was already returned
        // unquoted.
        if (c == '\\' || c == '\'')
            out += '\\';
        out.append(name.substr(i, length));
        i += length;
    }
    return out + "'";
}

} // namespace quillmend
