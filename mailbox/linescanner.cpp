#include "mailbox/linescanner.h"

#include "mailbox/headerdigest.h"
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

// The values of a header block the index keeps, by number.
// The first four in THeaderValue's order.
enum TSlot : int { kNoSlot = -1, kFromSlot, kToSlot, kSubjectSlot, kDateSlot, kStatusSlot, kStatus2Slot };
static_assert(kFromSlot == static_cast<int>(THeaderValue::From) && kDateSlot == static_cast<int>(THeaderValue::Date));

// What one line of a header block feeds, decided from its start (its first bytes up to the colon
// and the space after it are enough), whatever message reads it.
struct TValueLine {
    int Slot = kNoSlot; // the value a header line starts
    size_t ValueStart = 0; // where in the line the value's text starts
    bool Continues = false; // a folded line: it continues the value above it, if any
};

TValueLine ValueLineOf(std::string_view start)
{
    TValueLine value;
    if (start.empty())
        return value;
    if (start[0] == ' ' || start[0] == '\t') {
        value.Continues = true;
        return value;
    }
    const size_t colon = HeaderColon(start.substr(0, 19));
    if (colon == std::string_view::npos)
        return value;
    value.ValueStart = colon + 1;
    switch (HeaderNameOf(start.substr(0, colon))) {
    case THeaderName::From:
        value.Slot = kFromSlot;
        break;
    case THeaderName::To:
        value.Slot = kToSlot;
        break;
    case THeaderName::Subject:
        value.Slot = kSubjectSlot;
        break;
    case THeaderName::Date:
        value.Slot = kDateSlot;
        break;
    case THeaderName::MozillaStatus:
        value.Slot = kStatusSlot;
        break;
    case THeaderName::MozillaStatus2:
        value.Slot = kStatus2Slot;
        break;
    default:
        break;
    }
    return value;
}

// A message being read: its record so far and where its header block stands.
struct TMessageState {
    TEmail Email;
    bool Open = false;
    bool InHeaders = false;
    bool ValuesCut = false;
    bool NoSeparator = false; // started at its header block (TLineScanner::StartHeaderBlock)
    int Target = kNoSlot; // the value the header line above fed; folded lines extend it
    std::array<std::string, 2> Status;
    std::array<bool, 2> StatusSeen {};
    THeaderDigest Digest; // of the separator line and the header block's lines so far

    std::string& Value(int slot)
    {
        if (slot >= kStatusSlot)
            return Status[static_cast<size_t>(slot - kStatusSlot)];
        return HeaderValue(Email, static_cast<THeaderValue>(slot));
    }
};

// A bytes that may start a header's name (RFC 5322: printable US-ASCII but the colon).
bool IsNameByte(char c)
{
    return c >= 33 && c <= 126 && c != ':';
}

// The rules that join one line to the next: separator lines start records, lines of an open
// header block fill the values the index keeps (folded lines continue the header above them),
// the first empty line closes the block.
//
// A separator line while a message is open only ends it when a header block follows, as
// Thunderbird reads a mail file: its next line starts a header (a name and a colon), folded lines
// may follow that, and the line after them starts a header too or is the empty line that closes
// a header block of one header. Until then the line is a candidate: the open message goes on reading the lines, and a
// new one reads them as its header block beside it. A line that is neither (a body line, an empty line, another
// separator) leaves the candidate in the open message's text; the end of the data confirms it.
class TLineRules {
public:
    TLineRules(IRecordSink& sink, const IByteSource& source, size_t valueCap)
        : FSink(sink)
        , FSource(source)
        , FValueCap(valueCap)
    {
    }

    // Whether every line must be handed over: in a header block, or while a candidate waits.
    bool LineByLine() const { return FCurrent.InHeaders || FPending; }
    bool InSeparatorRecord() const { return FCurrent.Open && !FCurrent.NoSeparator; }

    // A record without a separator line starts at offset, a line start: the open one ends there.
    void StartHeaderBlock(int64_t offset)
    {
        if (FPending)
            Reject();
        if (FCurrent.Open)
            End(FCurrent, offset, false);
        Start(FCurrent, offset);
        FCurrent.NoSeparator = true;
    }

    // A whole line, line end included (none for the data's last line when atDataEnd).
    void Line(int64_t offset, std::string_view line, bool atDataEnd = false)
    {
        const std::string_view text = LineText(line);
        const bool empty = IsEmptyLine(line);
        if (FPending)
            Probe(text, empty, atDataEnd);
        if (IsSeparatorText(text)) {
            Separator(offset, line, static_cast<int64_t>(line.size()));
            return;
        }
        HeaderLine(FCurrent, offset, line, text, empty);
        if (FPending)
            HeaderLine(FNew, offset, line, text, empty);
    }

    // A line of length bytes, longer than what is kept of it: start holds its first bytes, value
    // what it feeds (ValueLineOf(start)); read(message, slot) appends the rest of its value.
    template <class TRead>
    void LongLine(
        int64_t offset, std::string_view start, int64_t length, bool separator, const TValueLine& value, TRead&& read)
    {
        if (FPending)
            Probe(start, false, false);
        if (separator) {
            Separator(offset, start, length);
            return;
        }
        for (TMessageState* m : { &FCurrent, &FNew }) {
            if (m == &FNew && !FPending)
                continue;
            if (!m->InHeaders)
                continue;
            DigestLine(*m, offset, start, length);
            const int slot = Begin(*m, value);
            if (slot != kNoSlot)
                read(*m, slot);
        }
    }

    // How many of length more bytes the value in slot keeps. Status values are only read when
    // complete, so more than the longest valid one is never kept; other values stop at the cap.
    size_t Room(TMessageState& m, int slot, size_t length)
    {
        const bool status = slot >= kStatusSlot;
        const size_t limit = status ? MaxStatusLength + 1 : FValueCap;
        const std::string& target = m.Value(slot);
        const size_t room = limit - std::min(target.size(), limit);
        if (length <= room)
            return length;
        if (!status)
            m.ValuesCut = true;
        return room;
    }

    // The data ends at offset: a candidate still waiting is taken (nothing contradicted it), and
    // the open message ends there.
    void EndOfData(int64_t offset)
    {
        if (FPending)
            Confirm();
        if (FCurrent.Open)
            End(FCurrent, offset, true);
    }

private:
    // A separator line of length bytes, start its first ones: it starts a message at once when
    // none is open, else it is a candidate.
    void Separator(int64_t offset, std::string_view start, int64_t length)
    {
        if (!FCurrent.Open) {
            Start(FCurrent, offset);
            DigestLine(FCurrent, offset, start, length);
            return;
        }
        // The candidate is a line of no header for the open message; its state as of now is kept
        // when its header block may still change (it ends here if the candidate is taken).
        FCurrent.Target = kNoSlot;
        if (FCurrent.InHeaders) {
            FSaved = FCurrent;
            DigestLine(FCurrent, offset, start, length);
        }
        FPending = true;
        FProbeHeaders = 0;
        Start(FNew, offset);
        DigestLine(FNew, offset, start, length);
    }

    // Feeds a line of m's header block (or its separator line) to m's digest: start holds its
    // first bytes; the rest of a longer line within the digest's span is read back.
    void DigestLine(TMessageState& m, int64_t offset, std::string_view start, int64_t length)
    {
        THeaderDigest& digest = m.Digest;
        if (!digest.Wants(offset))
            return;
        start = start.substr(0, static_cast<size_t>(std::min<int64_t>(length, static_cast<int64_t>(start.size()))));
        digest.Line(offset, start);
        char buffer[4096];
        for (int64_t at = offset + static_cast<int64_t>(start.size()); at < offset + length && digest.Wants(at);) {
            const size_t want = static_cast<size_t>(std::min<int64_t>(offset + length - at, sizeof buffer));
            const size_t got = FSource.ReadAt(at, buffer, want);
            digest.Add(at, std::string_view(buffer, got));
            if (got < want)
                break;
            at += static_cast<int64_t>(got);
        }
    }

    // Judges a line after a candidate by its start (its text without the line end, or its
    // first bytes): a header name and a colon, a folded line after one, the empty line that
    // closes a header block of one header, or anything else.
    void Probe(std::string_view start, bool empty, bool atDataEnd)
    {
        if (empty) {
            if (FProbeHeaders == 0)
                Reject();
            else
                Confirm();
            return;
        }
        if (!start.empty() && (start[0] == ' ' || start[0] == '\t')) {
            if (FProbeHeaders == 0)
                Reject();
            return;
        }
        size_t i = 0;
        while (i < start.size() && IsNameByte(start[i]))
            ++i;
        if (i == start.size() && i > 0 && atDataEnd)
            return; // the data ends inside what may be a name: the end confirms it
        if (i == start.size() || start[i] != ':')
            Reject();
        else if (++FProbeHeaders == 2)
            Confirm();
    }

    void Confirm()
    {
        TMessageState& ended = FSaved ? *FSaved : FCurrent;
        End(ended, FNew.Email.MessageStart, false);
        FCurrent = std::move(FNew);
        FNew = TMessageState {};
        FSaved.reset();
        FPending = false;
    }

    void Reject()
    {
        FNew = TMessageState {};
        FSaved.reset();
        FPending = false;
    }

    void Start(TMessageState& m, int64_t offset)
    {
        m = TMessageState {};
        m.Digest = THeaderDigest(offset);
        m.Email.MessageStart = offset;
        m.Open = true;
        m.InHeaders = true;
    }

    void HeaderLine(TMessageState& m, int64_t offset, std::string_view line, std::string_view text, bool empty)
    {
        if (!m.InHeaders)
            return;
        if (empty) {
            m.Email.BodyStart = offset;
            FinishHeaders(m);
            return;
        }
        m.Digest.Line(offset, line);
        const TValueLine value = ValueLineOf(text);
        const int slot = Begin(m, value);
        if (slot != kNoSlot) {
            const std::string_view bytes = text.substr(value.ValueStart);
            m.Value(slot).append(bytes.substr(0, Room(m, slot, bytes.size())));
        }
    }

    // The line of value has begun in m: a new header's value starts empty (the last one of a
    // name wins; of the status values the first one counts), folded lines below continue it.
    // Returns the slot the line's text goes to.
    static int Begin(TMessageState& m, const TValueLine& value)
    {
        if (value.Continues)
            return m.Target;
        int slot = value.Slot;
        if (slot >= kStatusSlot) {
            const auto k = static_cast<size_t>(slot - kStatusSlot);
            if (m.StatusSeen[k])
                slot = kNoSlot;
            else
                m.StatusSeen[k] = true;
        }
        m.Target = slot;
        if (slot != kNoSlot)
            m.Value(slot).clear();
        return slot;
    }

    static void FinishHeaders(TMessageState& m)
    {
        if (!m.InHeaders)
            return;
        m.InHeaders = false;
        m.Target = kNoSlot;
        m.Email.Digest = m.Digest.Value();
        if (m.StatusSeen[0])
            m.Email.MozillaStatus = ReadStatusValue(m.Status[0]);
        if (m.StatusSeen[1])
            m.Email.MozillaStatus2 = ReadStatusValue(m.Status[1]);
    }

    // m ends at offset: at a separator line, or at the end of the data. It goes to the sink.
    void End(TMessageState& m, int64_t offset, bool atDataEnd)
    {
        FinishHeaders(m);
        m.Open = false;
        m.Email.MessageEnd = offset;
        m.Email.ValuesCut = m.ValuesCut;
        FSink.Record(std::move(m.Email), TRecordNotes { m.ValuesCut, atDataEnd, m.NoSeparator });
    }

    IRecordSink& FSink;
    const IByteSource& FSource;
    const size_t FValueCap;
    TMessageState FCurrent; // the open message, if any
    bool FPending = false; // a candidate separator waits for its verdict
    TMessageState FNew; // the message the candidate starts, while FPending
    int FProbeHeaders = 0; // header lines seen after the candidate
    std::optional<TMessageState> FSaved; // the open message as at the candidate, when in its header block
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

    // The line's LF was the last byte appended; or, atDataEnd, the data ends inside the line.
    void End(bool atDataEnd = false)
    {
        FOpen = false;
        if (!FLong) {
            FRules.Line(FOffset, FText, atDataEnd);
            return;
        }
        const int64_t lineEnd = atDataEnd ? 0 : (FCrBeforeLast ? 2 : 1);
        FRules.LongLine(FOffset, FText, FLength, FSeparator, FValue, [&](TMessageState& m, int slot) {
            const int64_t start = static_cast<int64_t>(FValue.ValueStart);
            std::string& value = m.Value(slot);
            const int64_t length
                = static_cast<int64_t>(FRules.Room(m, slot, static_cast<size_t>(FLength - start - lineEnd)));
            const size_t old = value.size();
            value.resize(old + static_cast<size_t>(length));
            value.resize(old + FFile.ReadAt(FOffset + start, value.data() + old, static_cast<size_t>(length)));
        });
    }

    // The data ended inside the line and its bytes are dropped: it changes nothing.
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
        if (!FSeparator)
            FValue = ValueLineOf(FText);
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
        : Rules(sink, source, valueCap)
        , Carry(Rules, source)
    {
    }

    void Block(const char* buf, size_t n);
    void Hole(int64_t len);
    void Finish(TLastLine lastLine)
    {
        if (lastLine == TLastLine::Drop) {
            // Bytes after the last LF belong to no line, so to no message.
            Carry.Abandon();
            Rules.EndOfData(LinesEnd);
            return;
        }
        // A last line without a line end is a line of the last message all the same.
        if (Carry.Open())
            Carry.End(true);
        Rules.EndOfData(BlockOffset);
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
        if (Rules.LineByLine()) {
            // Header lines (and the lines after a candidate separator) one by one.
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
    if (!Carry.Open() && LineStart && Rules.LineByLine())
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

void TLineScanner::Finish(TLastLine lastLine)
{
    FImpl->Finish(lastLine);
}

void TLineScanner::Restart(int64_t offset, TLastLine lastLine)
{
    FImpl->Finish(lastLine);
    FImpl->BlockOffset = offset;
    FImpl->LinesEnd = offset;
    FImpl->LineStart = true;
}

void TLineScanner::StartHeaderBlock()
{
    // A line cut here belongs to the record that ends here.
    FImpl->Carry.Abandon();
    FImpl->Rules.StartHeaderBlock(FImpl->BlockOffset);
    FImpl->LinesEnd = FImpl->BlockOffset;
    FImpl->LineStart = true;
}

bool TLineScanner::InHeaderBlock() const
{
    // Outside a header block the carry holds only a line that may become a separator line.
    return FImpl->Rules.LineByLine() || FImpl->Carry.Open();
}

bool TLineScanner::InSeparatorRecord() const
{
    return FImpl->Rules.InSeparatorRecord();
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
