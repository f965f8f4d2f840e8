#include "mime/headerdecode.h"

#include "mime/gmimeglue.h"

#include <algorithm>
#include <iterator>

namespace quillmend {

namespace {

// The value as a C string for GMime: CR and LF dropped, so a folded value reads as one line,
// and NUL made a space, so nothing after it is lost.
std::string Unfolded(std::string_view raw)
{
    if (raw.find('\r') == raw.npos && raw.find('\n') == raw.npos && raw.find('\0') == raw.npos)
        return std::string(raw);
    std::string line;
    line.reserve(raw.size());
    for (char c : raw) {
        if (c == '\r' || c == '\n')
            continue;
        line += c == '\0' ? ' ' : c;
    }
    return line;
}

bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

// Printable ASCII and tabs, no "=?": GMime would hand such a value back unchanged.
bool NeedsNoDecoding(std::string_view line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if ((IsControl(c) && c != '\t') || c >= 0x80 || (c == '=' && i + 1 < line.size() && line[i + 1] == '?'))
            return false;
    }
    return true;
}

// Valid UTF-8 in, the same text with every control character (C0, DEL and C1) a space, and no
// white space or control at either end.
std::string Displayable(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || IsControl(static_cast<unsigned char>(c)); };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isBlank).base();
    std::string shown(first, last);
    // A control character, or the lead byte of a C1 control (UTF-8 writes U+0080..U+009F as
    // C2 80..C2 9F).
    const auto mayBeControl = [](char c) { return IsControl(static_cast<unsigned char>(c)) || c == '\xc2'; };
    if (std::none_of(shown.begin(), shown.end(), mayBeControl))
        return shown;
    // A C1 control at either end stays as a space inside; too rare to trim twice.
    size_t out = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto c = static_cast<unsigned char>(shown[i]);
        if (IsControl(c)) {
            shown[out++] = ' ';
        } else if (c == 0xc2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) <= 0x9f) {
            shown[out++] = ' ';
            ++i;
        } else {
            shown[out++] = static_cast<char>(c);
        }
    }
    shown.resize(out);
    return shown;
}

} // namespace

std::string DecodeHeaderText(std::string_view raw)
{
    const std::string line = Unfolded(raw);
    if (NeedsNoDecoding(line))
        return Displayable(line);

    const TGString decoded(g_mime_utils_header_decode_text(TGMime::Get().ParserOptions(), line.c_str()));
    const std::string_view text = decoded ? std::string_view(decoded.get()) : std::string_view(line);
    // GMime converts every word to UTF-8; should a converter ever let a bad sequence through,
    // it is replaced (U+FFFD) rather than shown.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return Displayable(TGString(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get());
    return Displayable(text);
}

std::optional<int64_t> ParseDateSeconds(std::string_view raw)
{
    TGMime::Get();
    const TGDateTime date(g_mime_utils_header_decode_date(Unfolded(raw).c_str()));
    if (!date)
        return std::nullopt;
    return g_date_time_to_unix(date.get());
}

} // namespace quillmend
