#include "mailbox/linescanner.h"

#include "mailbox/headergrammar.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmend {

namespace {

constexpr std::string_view kFromSpace = "From ";

bool IsDigits(std::string_view s, size_t min, size_t max)
{
    return s.size() >= min && s.size() <= max
        && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsOneOf(std::string_view s, std::string_view names) // names: three letters each
{
    if (s.size() != 3)
        return false;
    for (size_t i = 0; i + 3 <= names.size(); i += 3)
        if (names.substr(i, 3) == s)
            return true;
    return false;
}

bool IsTime(std::string_view s) // hh:mm or hh:mm:ss
{
    if (s.size() != 5 && s.size() != 8)
        return false;
    for (size_t i = 0; i < s.size(); ++i)
        if ((i % 3 == 2) ? s[i] != ':' : !(s[i] >= '0' && s[i] <= '9'))
            return false;
    return true;
}

bool IsZone(std::string_view s) // +hhmm, -hhmm or a name such as UTC or CEST
{
    if (s.size() == 5 && (s[0] == '+' || s[0] == '-'))
        return IsDigits(s.substr(1), 4, 4);
    return !s.empty() && s.size() <= 5 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The mbox form after "From ": a sender without white space, then a date in ctime's shape
// (weekday month day time year), the time zone allowed before or after the year, every part
// separated by one or more spaces.
bool IsMboxSenderAndDate(std::string_view rest)
{
    std::array<std::string_view, 8> parts;
    size_t count = 0;
    for (size_t i = 0; i < rest.size();) {
        if (rest[i] == ' ') {
            ++i;
            continue;
        }
        const size_t end = std::min(rest.find(' ', i), rest.size());
        if (count == parts.size())
            return false;
        parts[count++] = rest.substr(i, end - i);
        i = end;
    }
    if (count < 6 || count > 7)
        return false;
    if (parts[0].find_first_of("\t\r\v\f") != std::string_view::npos)
        return false;
    if (!IsOneOf(parts[1], "MonTueWedThuFriSatSun") || !IsOneOf(parts[2], "JanFebMarAprMayJunJulAugSepOctNovDec")
        || !IsDigits(parts[3], 1, 2) || !IsTime(parts[4]))
        return false;
    if (count == 6)
        return IsDigits(parts[5], 4, 4);
    return (IsZone(parts[5]) && IsDigits(parts[6], 4, 4)) || (IsDigits(parts[5], 4, 4) && IsZone(parts[6]));
}

// text: a line without its line end.
bool IsSeparatorText(std::string_view text)
{
    if (text.substr(0, kFromSpace.size()) != kFromSpace)
        return false;
    if (text.substr(0, 7) == "From - ")
        return true;
    if (text.size() > MaxSeparatorLength)
        return false;
    const std::string_view rest = text.substr(kFromSpace.size());
    return rest.find_first_not_of(' ') == std::string_view::npos || IsMboxSenderAndDate(rest);
}

// What one line of a header block feeds: the value it starts or continues, if any.
struct TValueLine {
    std::string* Target = nullptr; // the value receiving the line's text
    size_t ValueStart = 0; // where in the line the text for Target starts
    bool Continues = false; // a folded line: Target goes on, else it starts afresh
    int Status = -1; // 0 or 1 for the first X-Mozilla-Status(2) line
};

// The rules that join one line to the next: separator lines start records, lines of an open
// header block fill the values the index keeps (folded lines continue the header above them),
// the first empty line closes the block.
class TLineRules {
public:
    TLineRules(IRecordSink& sink, size_t valueCap)
        : FSink(sink)
        , FValueCap(valueCap)
    {
    }

    bool InHeaders() const { return FInHeaders; }

    // A whole line, line end included.
    void Line(int64_t offset, std::string_view line)
    {
        if (FInHeaders && IsEmptyLine(line)) {
            CloseHeaderBlock(offset);
            return;
        }
        const std::string_view text = LineText(line);
        if (IsSeparatorText(text)) {
            StartMessage(offset);
        } else if (FInHeaders) {
            const TValueLine value = ValueLine(text);
            Begin(value);
            if (value.Target)
                AppendValue(value.Target, text.substr(value.ValueStart));
        }
    }

    // What a line of the open header block feeds, decided from its start (its first bytes up to
    // the colon and the space after it are enough). Changes nothing.
    TValueLine ValueLine(std::string_view start)
    {
        TValueLine value;
        if (start.empty())
            return value;
        if (start[0] == ' ' || start[0] == '\t') {
            value.Target = FTarget;
            value.Continues = true;
            return value;
        }
        const size_t colon = HeaderColon(start.substr(0, 19));
        if (colon == std::string_view::npos)
            return value;
        TEmail& email = FEmail;
        value.ValueStart = colon + 1;
        const THeaderName header = HeaderNameOf(start.substr(0, colon));
        switch (header) {
        case THeaderName::From:
            value.Target = &email.From;
            break;
        case THeaderName::To:
            value.Target = &email.To;
            break;
        case THeaderName::Subject:
            value.Target = &email.Subject;
            break;
        case THeaderName::Date:
            value.Target = &email.Date;
            break;
        case THeaderName::MozillaStatus:
        case THeaderName::MozillaStatus2: {
            const int k = header == THeaderName::MozillaStatus ? 0 : 1;
            if (!FStatusSeen[k]) { // the first one counts
                value.Status = k;
                value.Target = &FStatus[k];
            }
            break;
        }
        default:
            break;
        }
        return value;
    }

    // The line of value has begun: a new header's value starts empty (the last one of a name
    // wins), and folded lines below continue it.
    void Begin(const TValueLine& value)
    {
        FTarget = value.Target;
        if (!value.Target || value.Continues)
            return;
        value.Target->clear();
        if (value.Status >= 0)
            FStatusSeen[value.Status] = true;
    }

    void AppendValue(std::string* target, std::string_view bytes)
    {
        target->append(bytes.substr(0, Room(target, bytes.size())));
    }

    // How many of length more bytes target keeps. Status values are only read when complete, so
    // more than the longest valid one is never kept; other values stop at the cap, if any.
    size_t Room(const std::string* target, size_t length)
    {
        const size_t limit = IsStatus(target) ? MaxStatusLength + 1 : FValueCap;
        const size_t room = limit - std::min(target->size(), limit);
        if (length <= room)
            return length;
        if (!IsStatus(target))
            FValuesCut = true;
        return room;
    }

    void StartMessage(int64_t offset)
    {
        EndLastMessage(offset, false);
        FEmail = TEmail {};
        FEmail.MessageStart = offset;
        FOpen = true;
        FValuesCut = false;
        FInHeaders = true;
        FTarget = nullptr;
        FStatusSeen = { false, false };
    }

    void CloseHeaderBlock(int64_t offset)
    {
        FEmail.BodyStart = offset;
        FinishHeaders();
    }

    // The open message ends at offset: at a separator line, or at the end of the data's last
    // complete line. It goes to the sink.
    void EndLastMessage(int64_t offset, bool atDataEnd)
    {
        FinishHeaders();
        if (!FOpen)
            return;
        FOpen = false;
        FEmail.MessageEnd = offset;
        FSink.Record(std::move(FEmail), TRecordNotes { FValuesCut, atDataEnd });
    }

private:
    bool IsStatus(const std::string* target) const { return target == &FStatus[0] || target == &FStatus[1]; }

    void FinishHeaders()
    {
        if (!FInHeaders)
            return;
        FInHeaders = false;
        FTarget = nullptr;
        TEmail& email = FEmail;
        if (FStatusSeen[0])
            email.MozillaStatus = ReadStatusValue(FStatus[0]);
        if (FStatusSeen[1])
            email.MozillaStatus2 = ReadStatusValue(FStatus[1]);
    }

    IRecordSink& FSink;
    const size_t FValueCap;
    TEmail FEmail; // the open message, while FOpen
    bool FOpen = false;
    bool FValuesCut = false;
    bool FInHeaders = false;
    std::string* FTarget = nullptr; // the value the header line above fed; folded lines extend it
    std::array<std::string, 2> FStatus;
    std::array<bool, 2> FStatusSeen {};
};

// A line that began in an earlier block. Its first MaxSeparatorLength bytes are kept, which is
// all any rule needs of a line, except the value of a header the index keeps: the value of a
// longer line is read again from the file into one exactly sized string once the line is
// complete, so a long value is held once and a gigabyte line in a body costs nothing.
class TLineCarry {
public:
    TLineCarry(TLineRules& rules, const IByteSource& file)
        : FRules(rules)
        , FFile(file)
    {
    }

    bool Open() const { return FOpen; }

    void Begin(int64_t offset)
    {
        FOpen = true;
        FOffset = offset;
        FLength = 0;
        FText.clear();
        FLong = false;
        FValue = {};
    }

    void Append(const char* bytes, size_t len)
    {
        if (len == 0)
            return;
        FCrBeforeLast = len > 1 ? bytes[len - 2] == '\r' : FLastIsCr;
        FLastIsCr = bytes[len - 1] == '\r';
        FLength += static_cast<int64_t>(len);
        if (!FLong) {
            FText.append(bytes, std::min(len, kKeep - FText.size()));
            if (FText.size() == kKeep && FLength > static_cast<int64_t>(kKeep))
                BecomeLong();
        }
    }

    // A hole of a sparse file: that many NUL bytes, counted rather than read.
    void AppendNul(int64_t len)
    {
        if (len <= 0)
            return;
        FCrBeforeLast = len > 1 ? false : FLastIsCr;
        FLastIsCr = false;
        FLength += len;
        if (!FLong) {
            FText.append(static_cast<size_t>(std::min<int64_t>(len, static_cast<int64_t>(kKeep - FText.size()))), '\0');
            if (FText.size() == kKeep && FLength > static_cast<int64_t>(kKeep))
                BecomeLong();
        }
    }

    // The line's LF was the last byte appended.
    void End()
    {
        FOpen = false;
        if (!FLong) {
            FRules.Line(FOffset, FText);
            return;
        }
        if (FSeparator) {
            FRules.StartMessage(FOffset);
            return;
        }
        FRules.Begin(FValue);
        if (FValue.Target) {
            const int64_t start = static_cast<int64_t>(FValue.ValueStart);
            std::string& value = *FValue.Target;
            const int64_t length = static_cast<int64_t>(
                FRules.Room(&value, static_cast<size_t>(FLength - start - (FCrBeforeLast ? 2 : 1))));
            const size_t old = value.size();
            value.resize(old + static_cast<size_t>(length));
            value.resize(old + FFile.ReadAt(FOffset + start, value.data() + old, static_cast<size_t>(length)));
        }
    }

    // The file ended inside the line: it belongs to no message and changes nothing.
    void Abandon() { FOpen = false; }

private:
    // The longest separator that is not "From - " with its CR LF.
    static constexpr size_t kKeep = MaxSeparatorLength + 2;

    // The line outgrew what is kept of it: decide now what it is. Such a line is never empty,
    // and a separator only in the "From - " form.
    void BecomeLong()
    {
        FLong = true;
        FSeparator = FText.substr(0, 7) == "From - ";
        if (!FSeparator && FRules.InHeaders())
            FValue = FRules.ValueLine(FText);
    }

    TLineRules& FRules;
    const IByteSource& FFile;
    bool FOpen = false;
    int64_t FOffset = 0;
    int64_t FLength = 0;
    std::string FText;
    bool FLong = false;
    bool FSeparator = false;
    bool FLastIsCr = false; // the last byte appended is a CR
    bool FCrBeforeLast = false; // the byte before the last one is a CR
    TValueLine FValue;
};

constexpr std::string_view kLineStartingFrom = "\nFrom ";

#if defined(__x86_64__)
// An LF followed by 'F', 32 positions at a time; the rest of "\nFrom " is compared only there.
// Returns the first hit, or nullptr with p moved to where fewer than 64 bytes are left.
__attribute__((target("avx2"))) const char* FindLineStartingFromAvx2(const char*& p, const char* end)
{
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i f = _mm256_set1_epi8('F');
    for (; end - p >= 64; p += 32) {
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
        auto mask = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(here, lf), _mm256_cmpeq_epi8(next, f))));
        for (; mask != 0; mask &= mask - 1) {
            const char* candidate = p + __builtin_ctz(mask);
            if (std::memcmp(candidate + 2, kLineStartingFrom.data() + 2, kLineStartingFrom.size() - 2) == 0)
                return candidate;
        }
    }
    return nullptr;
}
#endif

// Where "\nFrom " next occurs in [from, end), or end. Bodies are most of a mail file and
// separators are rare in them, so this is the scanner's hot loop: many positions at a time, it
// looks for an LF followed by 'F' and compares the rest only there.
const char* FindLineStartingFrom(const char* from, const char* end)
{
    const char* p = from;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        if (const char* hit = FindLineStartingFromAvx2(p, end))
            return hit;
#endif
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i f = _mm_set1_epi8('F');
    for (; end - p >= 32; p += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, lf), _mm_cmpeq_epi8(next, f))));
        for (; mask != 0; mask &= mask - 1) {
            const char* candidate = p + __builtin_ctz(mask);
            if (std::memcmp(candidate + 2, kLineStartingFrom.data() + 2, kLineStartingFrom.size() - 2) == 0)
                return candidate;
        }
    }
#endif
    const void* hit = ::memmem(p, static_cast<size_t>(end - p), kLineStartingFrom.data(), kLineStartingFrom.size());
    return hit ? static_cast<const char*>(hit) : end;
}

} // namespace

struct TLineScanner::TImpl {
    TImpl(IRecordSink& sink, const IByteSource& source, size_t valueCap)
        : Rules(sink, valueCap)
        , Carry(Rules, source)
    {
    }

    void Block(const char* buf, size_t n);
    void Hole(int64_t len);
    void Finish()
    {
        // Bytes after the last LF belong to no line, so to no message.
        Carry.Abandon();
        Rules.EndLastMessage(LinesEnd, true);
    }

    TLineRules Rules;
    TLineCarry Carry;
    int64_t BlockOffset = 0; // data offset of the next block's first byte
    int64_t LinesEnd = 0; // one past the last LF handed over: the end of the last complete line
    bool LineStart = true; // a line starts at the next block's first byte
};

// Invariant between blocks: every line that ended before BlockOffset has been handed to the
// rules, except body lines that cannot be separators (they do nothing); a line running on into
// the next block is in Carry when any rule may need it.
void TLineScanner::TImpl::Block(const char* const buf, size_t n)
{
    if (n == 0)
        return;
    const int64_t blockOffset = BlockOffset;
    const char* const end = buf + n;
    const char* p = buf;
    if (Carry.Open()) {
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', n));
        if (!lf) {
            Carry.Append(p, n);
            p = end;
        } else {
            Carry.Append(p, static_cast<size_t>(lf + 1 - p));
            Carry.End();
            p = lf + 1;
        }
    }
    while (p < end) {
        const int64_t offset = blockOffset + (p - buf);
        if (Rules.InHeaders()) {
            // Header lines one by one.
            const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (!lf) {
                Carry.Begin(offset);
                Carry.Append(p, static_cast<size_t>(end - p));
                break;
            }
            Rules.Line(offset, std::string_view(p, static_cast<size_t>(lf + 1 - p)));
            p = lf + 1;
            continue;
        }
        // In a body only a line starting with "From " can matter: look for the next one
        // instead of splitting every line.
        const char* from = nullptr;
        if (p == buf ? LineStart : p[-1] == '\n') {
            const std::string_view head(p, std::min(static_cast<size_t>(end - p), kFromSpace.size()));
            if (head == kFromSpace) {
                from = p;
            } else if (head.size() < kFromSpace.size() && kFromSpace.starts_with(head)) {
                Carry.Begin(offset); // "From " may be cut by the end of the block
                Carry.Append(p, head.size());
                break;
            }
        }
        if (!from) {
            const char* hit = FindLineStartingFrom(p, end);
            if (hit == end) {
                // Keep a last line start that the next block may still make "From ".
                if (const auto* last = static_cast<const char*>(::memrchr(p, '\n', static_cast<size_t>(end - p)))) {
                    const std::string_view tail(last + 1, static_cast<size_t>(end - (last + 1)));
                    if (!tail.empty() && kFromSpace.starts_with(tail)) {
                        Carry.Begin(blockOffset + (tail.data() - buf));
                        Carry.Append(tail.data(), tail.size());
                    }
                }
                break;
            }
            from = hit + 1;
        }
        const int64_t fromOffset = blockOffset + (from - buf);
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', static_cast<size_t>(end - from)));
        if (!lf) {
            Carry.Begin(fromOffset);
            Carry.Append(from, static_cast<size_t>(end - from));
            break;
        }
        Rules.Line(fromOffset, std::string_view(from, static_cast<size_t>(lf + 1 - from)));
        p = lf + 1;
    }
    if (const void* last = ::memrchr(buf, '\n', n))
        LinesEnd = blockOffset + (static_cast<const char*>(last) - buf) + 1;
    LineStart = buf[n - 1] == '\n';
    BlockOffset += static_cast<int64_t>(n);
}

void TLineScanner::TImpl::Hole(int64_t len)
{
    if (len <= 0)
        return;
    // A line of NUL bytes is nothing in a body, but ends a header's folded lines.
    if (!Carry.Open() && LineStart && Rules.InHeaders())
        Carry.Begin(BlockOffset);
    if (Carry.Open())
        Carry.AppendNul(len);
    LineStart = false;
    BlockOffset += len;
}

TLineScanner::TLineScanner(IRecordSink& sink, const IByteSource& source, size_t valueCap)
    : FImpl(std::make_unique<TImpl>(sink, source, valueCap))
{
}

TLineScanner::~TLineScanner() = default;

void TLineScanner::Block(const char* data, size_t n)
{
    FImpl->Block(data, n);
}

void TLineScanner::Hole(int64_t len)
{
    FImpl->Hole(len);
}

void TLineScanner::Finish()
{
    FImpl->Finish();
}

void TLineScanner::Restart(int64_t offset)
{
    FImpl->Finish();
    FImpl->BlockOffset = offset;
    FImpl->LinesEnd = offset;
    FImpl->LineStart = true;
}

int64_t TLineScanner::Offset() const
{
    return FImpl->BlockOffset;
}

bool IsSeparatorLine(std::string_view line)
{
    return IsSeparatorText(LineText(line));
}

std::string_view LineText(std::string_view line)
{
    if (!line.empty() && line.back() == '\n') {
        line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
    }
    return line;
}

bool IsEmptyLine(std::string_view line)
{
    return line == "\n" || line == "\r\n";
}

} // namespace quillmend
