#include "mailbox/emailparser.h"

#include "platform/ansi.h"
#include "platform/fileio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::string_view kSeparator = "From - ";
constexpr int64_t kHoleAlignment = 4096;

// Opens the scan's progress window and closes it on every way out, errors included.
class TProgressWindow {
public:
    explicit TProgressWindow(IScanProgress* progress) : FProgress(progress)
    {
        if (FProgress)
            FProgress->Open(100);
    }
    ~TProgressWindow()
    {
        if (FProgress)
            FProgress->Close();
    }
    TProgressWindow(const TProgressWindow&) = delete;
    TProgressWindow& operator=(const TProgressWindow&) = delete;

private:
    IScanProgress* FProgress;
};

// Only a header whose name is From, To, Subject or Date changes the index, so only a line whose
// first colon stands at one of those name lengths needs splitting. Positions are 0-based.
bool MaySetField(std::string_view line)
{
    const size_t colon = line.substr(0, 8).find(':');
    return colon == 2 || colon == 4 || colon == 7;
}

// The rules that join one line to the next: separator lines start records, header lines of an
// open header block fill the four values, the first empty line closes the block.
class TLineRules {
public:
    explicit TLineRules(TEmailArray& emails) : FEmails(emails) {}

    bool InHeaders() const { return FInHeaders; }

    // line: the line through its CR LF, or (for a line longer than a block) a prefix of it that
    // holds at least its first 9 bytes, and all of it whenever MaySetField() is true.
    // length: the line's full length.
    void Line(int64_t offset, std::string_view line, int64_t length)
    {
        if (length == 2 && FInHeaders) {
            FEmails.back().BodyStart = offset;
            FInHeaders = false;
        } else if (TEmailParser::IsSeparator(line)) {
            EndLastMessage(offset);
            TEmail email;
            email.MessageStart = offset;
            FEmails.push_back(std::move(email));
            FInHeaders = true;
        } else if (FInHeaders && MaySetField(line)) {
            const TRPCField field = TEmailParser::ParseHeaderLine(line);
            if (field.Valid)
                FEmails.back() = TEmailParser::ApplyHeader(field, std::move(FEmails.back()));
        }
    }

    void EndLastMessage(int64_t offset)
    {
        if (!FEmails.empty() && FEmails.back().MessageEnd == 0)
            FEmails.back().MessageEnd = offset;
    }

private:
    TEmailArray& FEmails;
    bool FInHeaders = false;
};

// The part of a line that began in an earlier block. Only what the line rules can use is kept:
// the first bytes always, the rest only for a header line that may set one of the four values,
// so a line of gigabytes in a body costs nothing.
class TLineCarry {
public:
    static constexpr size_t kPrefix = 9;

    void Append(const char* bytes, size_t len, bool inHeaders)
    {
        FLength += static_cast<int64_t>(len);
        if (!FWhole) {
            const size_t take = std::min(len, kPrefix - std::min(kPrefix, FText.size()));
            FText.append(bytes, take);
            bytes += take;
            len -= take;
            if (len == 0 || !(inHeaders && MaySetField(FText)))
                return;
            FWhole = true;
        }
        FText.append(bytes, len);
    }
    // A hole of a sparse file reads as NUL bytes. It can be counted instead of read unless the
    // line may be a header line that sets one of the four values, which needs every byte.
    bool CanSkipHole(bool inHeaders) const { return !inHeaders || (FText.size() >= kPrefix && !FWhole); }
    void AppendHole(int64_t len)
    {
        FText.append(static_cast<size_t>(std::min<int64_t>(len, kPrefix - std::min(kPrefix, FText.size()))), '\0');
        FLength += len;
    }
    bool Empty() const { return FLength == 0; }
    std::string_view Text() const { return FText; }
    int64_t Length() const { return FLength; }
    void Clear()
    {
        FText.clear();
        FLength = 0;
        FWhole = false;
    }

private:
    std::string FText;
    int64_t FLength = 0;
    bool FWhole = false;
};

} // namespace

int TEmailParser::ProgressPercent(int64_t offset, int64_t size)
{
    if (size <= 0)
        return 0;
    // 100 / size * offset in floating point; nearbyint rounds halves to even.
    const double percent = std::nearbyint(100.0 / static_cast<double>(size) * static_cast<double>(offset));
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

int64_t TEmailParser::FindInFile(std::string_view Pattern, const std::string& FileName, int64_t StartOffset)
{
    if (Pattern.empty())
        throw std::invalid_argument("FindInFile needs a non-empty pattern");
    TReadOnlyFile file(FileName);
    TPumpThrottle throttle(FProgress, FProgressInterval);
    // Nothing lies before the file's first byte, so a negative start searches from there.
    int64_t offset = std::max<int64_t>(0, StartOffset);
    // The window holds the last Pattern.size() - 1 bytes already searched, then the new block,
    // so an occurrence across two blocks is found. Blocks grow: most lines end in the first.
    std::string window;
    size_t block = 4096;
    for (;;) {
        const size_t kept = window.size();
        window.resize(kept + block);
        const size_t n = file.ReadAt(offset, window.data() + kept, block);
        if (n == 0)
            return -1;
        window.resize(kept + n);
        const size_t hit = window.find(Pattern);
        if (hit != std::string::npos)
            return offset - static_cast<int64_t>(kept) + static_cast<int64_t>(hit);
        offset += static_cast<int64_t>(n);
        window.erase(0, window.size() - std::min(window.size(), Pattern.size() - 1));
        block = std::min(block * 2, DefaultBlockSize);
        if (throttle.Due())
            throttle.Pump();
    }
}

TEmailArray TEmailParser::ParseFile(const std::string& FileName)
{
    TProgressWindow window(FProgress);
    TReadOnlyFile file(FileName);
    TEmailArray emails;
    const int64_t size = file.Size();
    if (size <= 0)
        return emails;
    file.AdviseSequential();

    TLineRules rules(emails);
    TLineCarry carry;
    TPumpThrottle throttle(FProgress, FProgressInterval);
    auto showProgress = [&](int64_t lineOffset) {
        if (FProgress) {
            FProgress->SetProgress(ProgressPercent(lineOffset, size));
            throttle.Pump();
        }
    };
    showProgress(0);

    std::vector<char> buffer(FBlockSize);
    const char* const buf = buffer.data();
    int64_t blockOffset = 0; // file offset of buf[0]
    int64_t lineOffset = 0;  // file offset of the current line's first byte
    bool prevCR = false;     // the byte before buf[0] is a CR
    auto showProgressWhenDue = [&] {
        if (throttle.Due())
            showProgress(lineOffset);
    };
    // Invariant at the top of each block: every line before lineOffset has been handed to the
    // rules; the bytes of the current line before blockOffset are in carry.
    for (;; showProgressWhenDue()) {
        // No line ends inside a hole: it only lengthens the current line. Holes start at file
        // system blocks, so only aligned offsets are worth asking about.
        if (const int64_t data = blockOffset % kHoleAlignment == 0 ? file.NextDataOffset(blockOffset) : blockOffset;
            data > blockOffset && carry.CanSkipHole(rules.InHeaders())) {
            carry.AppendHole(data - blockOffset);
            prevCR = false;
            blockOffset = data;
            continue;
        }
        const size_t n = file.ReadAt(blockOffset, buffer.data(), buffer.size());
        if (n == 0)
            break;
        size_t lineBegin = 0; // the current line's first byte in this block (0 if it began earlier)
        size_t scan = 0;
        for (;;) {
            const void* lf = std::memchr(buf + scan, '\n', n - scan);
            if (!lf) {
                carry.Append(buf + lineBegin, n - lineBegin, rules.InHeaders());
                break;
            }
            const size_t i = static_cast<size_t>(static_cast<const char*>(lf) - buf);
            scan = i + 1;
            // A line ends at CR LF only; a lone LF or CR is an ordinary byte of the line.
            if (!(i > 0 ? buf[i - 1] == '\r' : prevCR))
                continue;
            const size_t tail = i + 1 - lineBegin;
            if (carry.Empty()) {
                rules.Line(lineOffset, std::string_view(buf + lineBegin, tail), static_cast<int64_t>(tail));
            } else {
                carry.Append(buf + lineBegin, tail, rules.InHeaders());
                rules.Line(lineOffset, carry.Text(), carry.Length());
                carry.Clear();
            }
            lineBegin = scan;
            lineOffset = blockOffset + static_cast<int64_t>(scan);
        }
        prevCR = buf[n - 1] == '\r';
        blockOffset += static_cast<int64_t>(n);
    }
    // No CR LF after lineOffset: a final unterminated line belongs to no message.
    rules.EndLastMessage(lineOffset);
    return emails;
}

bool TEmailParser::IsSeparator(std::string_view Line) { return Line.substr(0, kSeparator.size()) == kSeparator; }

TRPCField TEmailParser::ParseHeaderLine(std::string_view Line)
{
    TRPCField field;
    const size_t colon = Line.find(':'); // 0-based; the 1-based position P is colon + 1
    if (colon == std::string_view::npos || colon == 0 || Line[0] == ' ')
        return field;
    if (colon + 1 >= Line.size() || Line[colon + 1] != ' ')
        return field;
    for (size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(Line[i]);
        if (c < 33 || c > 126)
            return field;
    }
    field.Valid = true;
    field.Name.assign(Line.substr(0, colon));
    // From the space after the colon up to the line's CR LF.
    const size_t valueLength = Line.size() >= colon + 3 ? Line.size() - colon - 3 : 0;
    field.Value.assign(Line.substr(colon + 1, valueLength));
    return field;
}

TEmail TEmailParser::ApplyHeader(const TRPCField& Field, TEmail Email)
{
    const std::string name = AnsiUpperCase(Field.Name);
    if (name == "FROM")
        Email.From = Field.Value;
    else if (name == "TO")
        Email.To = Field.Value;
    else if (name == "SUBJECT")
        Email.Subject = Field.Value;
    else if (name == "DATE")
        Email.Date = Field.Value;
    return Email;
}
