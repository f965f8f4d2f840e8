#include "mime/headerdecode.h"

#include "mime/gmimeheader.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace quillmend {

namespace {

bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value with its folds removed: a line end (CR LF or LF) before a space or tab goes, the
// space or tab stays. Any other CR or LF is a control character of the value.
std::string Unfolded(std::string_view raw)
{
    if (raw.find('\n') == raw.npos)
        return std::string(raw);
    std::string line;
    line.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const auto foldAt = [&](size_t at) { return at < raw.size() && (raw[at] == ' ' || raw[at] == '\t'); };
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n' && foldAt(i + 2)) {
            ++i;
            continue;
        }
        if (raw[i] == '\n' && foldAt(i + 1))
            continue;
        line += raw[i];
    }
    return line;
}

// Printable ASCII and tabs, no "=?": nothing to decode.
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
    // A C1 control at either end became a space there.
    const size_t start = shown.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : shown.substr(start, shown.find_last_not_of(' ') + 1 - start);
}

void AppendCodePoint(std::string& out, UChar32 c)
{
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    out.append(bytes, static_cast<size_t>(length));
}

// Valid UTF-8 as it is; every ill-formed sequence becomes U+FFFD.
void AppendMadeValid(std::string& out, std::string_view bytes)
{
    const auto* text = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(text, i, length, c);
        if (c < 0)
            AppendCodePoint(out, 0xfffd);
        else
            out.append(bytes.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
    }
}

} // namespace

bool NamesWindows1252(std::string_view label)
{
    std::string lower(label);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    static constexpr std::string_view kLabels[] = { "ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1",
        "ibm819", "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1",
        "us-ascii", "windows-1252", "x-cp1252" };
    return std::find(std::begin(kLabels), std::end(kLabels), lower) != std::end(kLabels);
}

namespace {

// The decoded bytes of encoded words of one charset label, as UTF-8.
void AppendCharset(std::string& out, std::string_view label, std::string_view bytes)
{
    std::string lower(label);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    if (NamesWindows1252(lower)) {
        AppendWindows1252(out, bytes);
        return;
    }
    if (lower == "utf-8" || lower == "utf8") {
        AppendMadeValid(out, bytes);
        return;
    }
    std::string converted;
    if (!GMimeConvert(converted, lower, bytes)) {
        out += Utf8OrWindows1252(bytes);
        return;
    }
    if (IsValidUtf8(converted))
        out += converted;
    else
        AppendMadeValid(out, converted);
}

int Base64Digit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

// Base64 of one encoded word; padding may be missing. False for any other character, or a
// length no base64 text has.
bool DecodeBase64(std::string_view text, std::string& bytes)
{
    size_t end = text.size();
    while (end > 0 && text[end - 1] == '=' && text.size() - end < 2)
        --end;
    if (end % 4 == 1)
        return false;
    uint32_t bits = 0;
    int count = 0;
    for (size_t i = 0; i < end; ++i) {
        const int digit = Base64Digit(text[i]);
        if (digit < 0)
            return false;
        bits = bits << 6 | static_cast<uint32_t>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count & 0xff);
        }
    }
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = AsciiLower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Q of one encoded word: "_" is a space, "=XX" a byte; an '=' without two hex digits stays.
void DecodeQ(std::string_view text, std::string& bytes)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            bytes += ' ';
        } else if (text[i] == '=' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
}

struct TEncodedWord {
    std::string_view Charset; // the label without an RFC 2231 language tag
    std::string Bytes;
    size_t End = 0; // one past "?="
};

// The encoded word "=?charset?B|Q?text?=" at At; false when there is none or it does not decode.
bool ParseEncodedWord(std::string_view line, size_t At, TEncodedWord& word)
{
    const size_t charsetEnd = line.find('?', At + 2);
    if (charsetEnd == line.npos || charsetEnd + 2 >= line.size() || line[charsetEnd + 2] != '?')
        return false;
    std::string_view charset = line.substr(At + 2, charsetEnd - At - 2);
    charset = charset.substr(0, charset.find('*'));
    const char encoding = AsciiLower(line[charsetEnd + 1]);
    if (charset.empty() || (encoding != 'b' && encoding != 'q'))
        return false;
    if (std::any_of(charset.begin(), charset.end(), [](char c) { return IsBlank(c); }))
        return false;
    const size_t textStart = charsetEnd + 3;
    const size_t textEnd = line.find("?=", textStart);
    if (textEnd == line.npos)
        return false;
    const std::string_view text = line.substr(textStart, textEnd - textStart);
    if (std::any_of(text.begin(), text.end(), [](char c) { return IsBlank(c) || c == '?'; }))
        return false;
    word.Bytes.clear();
    if (encoding == 'b' && !DecodeBase64(text, word.Bytes))
        return false;
    if (encoding == 'q')
        DecodeQ(text, word.Bytes);
    word.Charset = charset;
    word.End = textEnd + 2;
    return true;
}

bool SameCharset(std::string_view a, std::string_view b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Text outside encoded words: valid UTF-8 as it is, else each word on its own UTF-8 or
// Windows-1252.
void AppendRawText(std::string& out, std::string_view text)
{
    if (IsValidUtf8(text)) {
        out += text;
        return;
    }
    for (size_t i = 0; i < text.size();) {
        const size_t end = std::min(text.find_first_of(" \t", i), text.size());
        const std::string_view word = text.substr(i, end - i);
        if (IsValidUtf8(word))
            out += word;
        else
            AppendWindows1252(out, word);
        const size_t next = std::min(text.find_first_not_of(" \t", end), text.size());
        out += text.substr(end, next - end);
        i = next;
    }
}

std::string Decoded(std::string_view raw)
{
    // Most values are one line of plain text: shown without a copy of their own first.
    if (raw.find('\n') == raw.npos && NeedsNoDecoding(raw))
        return Displayable(raw);
    const std::string line = Unfolded(raw);
    if (NeedsNoDecoding(line))
        return Displayable(line);

    std::string text;
    text.reserve(line.size());
    std::string pending; // bytes of adjacent encoded words of one charset, not yet converted
    std::string_view pendingCharset;
    size_t plainFrom = 0; // start of the text not yet appended
    bool afterWord = false;
    TEncodedWord word;
    const auto flush = [&] {
        if (!pendingCharset.empty())
            AppendCharset(text, pendingCharset, pending);
        pending.clear();
        pendingCharset = {};
    };
    for (size_t at = line.find("=?"); at != line.npos; at = line.find("=?", at + 1)) {
        if (!ParseEncodedWord(line, at, word))
            continue;
        const std::string_view between = std::string_view(line).substr(plainFrom, at - plainFrom);
        const bool onlyBlank = std::all_of(between.begin(), between.end(), IsBlank);
        if (!(afterWord && onlyBlank)) {
            flush();
            AppendRawText(text, between);
        } else if (!SameCharset(pendingCharset, word.Charset)) {
            flush();
        }
        pendingCharset = word.Charset;
        pending += word.Bytes;
        afterWord = true;
        plainFrom = word.End;
        at = word.End - 1;
    }
    flush();
    AppendRawText(text, std::string_view(line).substr(plainFrom));
    return Displayable(text);
}

// The length of the longest prefix of bytes at most Limit long that ends at a UTF-8 character
// boundary, so a cut leaves no sequence cut short.
size_t CutAt(std::string_view bytes, size_t Limit)
{
    size_t cut = std::min(Limit, bytes.size());
    if (cut == bytes.size())
        return cut;
    size_t back = 0;
    while (back < 3 && cut > back && (static_cast<unsigned char>(bytes[cut - back]) & 0xc0) == 0x80)
        ++back;
    return cut - back;
}

// Calendar arithmetic on the proleptic Gregorian calendar, days counted from 1970-01-01.
struct TCivilDay {
    int Year = 1970;
    int Month = 1; // 1..12
    int Day = 1;
};

int64_t FloorDiv(int64_t a, int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

int64_t DaysFromCivil(int year, int month, int day)
{
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

TCivilDay CivilFromDays(int64_t days)
{
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    TCivilDay civil;
    civil.Day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    civil.Month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    civil.Year = static_cast<int>(yearOfEra + era * 400 + (civil.Month <= 2 ? 1 : 0));
    return civil;
}

constexpr int64_t kFirstSecond = -62135596800; // 0001-01-01T00:00:00Z
constexpr int64_t kLastSecond = 253402300799; // 9999-12-31T23:59:59Z

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads the date line of the form nearly every mail program writes, as RFC 5322 gives it:
// "[Mon, ]15 Jan 2024 10:00[:00] +0100", then at most one comment ("(CET)"). Every part must be
// there and in range (a year of four digits from 1970 on, a real day of the month, a numeric
// zone), so that GMime would read the same moment; anything else is nullopt and left to GMime.
class TPlainDate {
public:
    explicit TPlainDate(std::string_view line)
        : FLine(line)
    {
    }

    std::optional<int64_t> Seconds()
    {
        static constexpr std::string_view kDays[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
        static constexpr std::string_view kMonths[]
            = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
        SkipBlanks();
        if (FAt < FLine.size() && FLine[FAt] > '9') {
            if (Name(kDays) < 0 || !Take(','))
                return std::nullopt;
            SkipBlanks();
        }
        int day = 0, year = 0, hour = 0, minute = 0, second = 0, zone = 0;
        if (!Number(1, 2, day) || !SkipBlanks())
            return std::nullopt;
        const int month = Name(kMonths) + 1;
        if (month == 0 || !SkipBlanks() || !Number(4, 4, year) || !SkipBlanks())
            return std::nullopt;
        if (!Number(2, 2, hour) || !Take(':') || !Number(2, 2, minute))
            return std::nullopt;
        if (Take(':') && !Number(2, 2, second))
            return std::nullopt;
        if (!SkipBlanks() || FAt >= FLine.size() || (FLine[FAt] != '+' && FLine[FAt] != '-'))
            return std::nullopt;
        const bool west = FLine[FAt++] == '-';
        if (!Number(4, 4, zone))
            return std::nullopt;
        SkipBlanks();
        if (Take('(')) {
            const size_t close = FLine.find_first_of("()\\", FAt);
            if (close == FLine.npos || FLine[close] != ')')
                return std::nullopt;
            FAt = close + 1;
            SkipBlanks();
        }
        if (FAt != FLine.size() || year < 1970 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59
            || second > 59 || zone / 100 > 23 || zone % 100 > 59)
            return std::nullopt;
        const int64_t offset = (zone / 100 * 3600 + zone % 100 * 60) * (west ? -1 : 1);
        return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offset;
    }

private:
    // Whether at least one space or tab was passed.
    bool SkipBlanks()
    {
        const size_t start = FAt;
        while (FAt < FLine.size() && (FLine[FAt] == ' ' || FLine[FAt] == '\t'))
            ++FAt;
        return FAt > start;
    }
    bool Take(char c)
    {
        if (FAt >= FLine.size() || FLine[FAt] != c)
            return false;
        ++FAt;
        return true;
    }
    bool Number(size_t fewest, size_t most, int& value)
    {
        size_t digits = 0;
        value = 0;
        while (FAt < FLine.size() && FLine[FAt] >= '0' && FLine[FAt] <= '9' && digits < most) {
            value = value * 10 + (FLine[FAt++] - '0');
            ++digits;
        }
        return digits >= fewest && (FAt >= FLine.size() || FLine[FAt] < '0' || FLine[FAt] > '9');
    }
    // The position in names of the three-letter name at the reading point, or -1.
    template <size_t N> int Name(const std::string_view (&names)[N])
    {
        const std::string_view word = FLine.substr(FAt, 3);
        for (size_t i = 0; i < N; ++i)
            if (word == names[i]) {
                FAt += 3;
                return static_cast<int>(i);
            }
        return -1;
    }

    std::string_view FLine;
    size_t FAt = 0;
};

std::optional<int64_t> PlainDateSeconds(std::string_view line)
{
    return TPlainDate(line).Seconds();
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    // Seven-bit text a word at a time: the usual case.
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::copy_n(bytes.data() + i, 8, reinterpret_cast<char*>(&word));
        if (word & 0x8080808080808080ull)
            break;
    }
    const auto* text = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    for (auto at = static_cast<int32_t>(i); at < length;) {
        if (text[at] < 0x80) {
            ++at;
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(text, at, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

void AppendWindows1252(std::string& out, std::string_view bytes)
{
    // 0x80..0x9F; the five undefined bytes stay the C1 controls of the same number.
    static constexpr std::array<char16_t, 32> kHigh = { 0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
        0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178 };
    // Written in place: at most three bytes for each byte.
    const size_t start = out.size();
    out.resize(start + 3 * bytes.size());
    auto* to = reinterpret_cast<uint8_t*>(out.data());
    size_t at = start;
    for (char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        if (c < 0x80)
            to[at++] = c;
        else
            U8_APPEND_UNSAFE(to, at, c < 0xa0 ? kHigh[c - 0x80] : c);
    }
    out.resize(at);
}

std::string Utf8OrWindows1252(std::string_view bytes)
{
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() * 2);
    AppendWindows1252(text, bytes);
    return text;
}

std::string DecodeHeaderText(std::string_view raw)
{
    if (raw.size() <= kShownHeaderBytes)
        return Decoded(raw);
    std::string shown = Decoded(raw.substr(0, CutAt(raw, kShownHeaderBytes)));
    return shown + "…";
}

std::string DecodeWholeHeaderText(std::string_view raw)
{
    return Decoded(raw);
}

std::optional<int64_t> ParseDateSeconds(std::string_view raw)
{
    std::string line = Unfolded(raw.substr(0, 1024));
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\0' || c == '\r' || c == '\n'; }, ' ');
    if (const std::optional<int64_t> seconds = PlainDateSeconds(line))
        return seconds;
    return GMimeDateSeconds(line);
}

std::string IsoUtc(int64_t seconds)
{
    // Years 1 to 9999, as GLib's dates hold them.
    if (seconds < kFirstSecond || seconds > kLastSecond)
        return {};
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t time = seconds - days * 86400;
    const TCivilDay day = CivilFromDays(days);
    // "%d-%02d-%02dT%02d:%02d:%02dZ", written by hand: the list prints one per message.
    char text[32];
    char* at = std::to_chars(text, text + 8, day.Year).ptr;
    const auto two = [&at](char separator, int value) {
        *at++ = separator;
        *at++ = static_cast<char>('0' + value / 10);
        *at++ = static_cast<char>('0' + value % 10);
    };
    two('-', day.Month);
    two('-', day.Day);
    two('T', static_cast<int>(time / 3600));
    two(':', static_cast<int>(time / 60 % 60));
    two(':', static_cast<int>(time % 60));
    *at++ = 'Z';
    return std::string(text, at);
}

} // namespace quillmend
