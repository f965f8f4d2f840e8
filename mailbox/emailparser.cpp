#include "mailbox/emailparser.h"

#include "mailbox/linescanner.h"
#include "mailbox/messagecheck.h"
#include "platform/fileio.h"
#include "platform/messagecatalog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace quillmend {

namespace {

constexpr int64_t kHoleAlignment = 4096;
constexpr int64_t kNulBlock = TEmailParser::NulBlockSize;

// Notes the stretches of whole NUL blocks (kNulBlock bytes at an offset that is a multiple of
// it) as the data goes by, block after block of any size: what a damaged disk or a crash leaves
// in a file. Only one word per block is looked at unless it is NUL, so a file of text costs next
// to nothing.
class TNulBlocks {
public:
    // The next n bytes of the data, at offset.
    void Data(int64_t offset, const char* data, size_t n)
    {
        const int64_t end = offset + static_cast<int64_t>(n);
        int64_t at = offset;
        // The rest of a block begun in an earlier piece of data.
        if (at % kNulBlock != 0) {
            const int64_t blockEnd = std::min(end, (at / kNulBlock + 1) * kNulBlock);
            FPartNul = FPartNul && AllNul(data, static_cast<size_t>(blockEnd - at));
            at = blockEnd;
            if (at % kNulBlock == 0 && FPartNul)
                Add(at - kNulBlock, at);
        }
        for (; at + kNulBlock <= end; at += kNulBlock) {
            const char* block = data + (at - offset);
            uint64_t word = 0;
            std::memcpy(&word, block, sizeof word);
            if (word == 0 && AllNul(block, static_cast<size_t>(kNulBlock)))
                Add(at, at + kNulBlock);
        }
        // The start of a block the next piece of data goes on with.
        if (at < end)
            FPartNul = AllNul(data + (at - offset), static_cast<size_t>(end - at));
    }
    // A hole of a sparse file: NUL bytes from offset (a multiple of kHoleAlignment) on.
    void Hole(int64_t offset, int64_t len)
    {
        const int64_t first = (offset + kNulBlock - 1) / kNulBlock * kNulBlock;
        const int64_t last = (offset + len) / kNulBlock * kNulBlock;
        if (first < last)
            Add(first, last);
        FPartNul = true;
    }
    // The stretches found, in file order, neighbours joined.
    const std::vector<TByteRange>& Stretches() const { return FStretches; }

private:
    static bool AllNul(const char* data, size_t n)
    {
        return std::all_of(data, data + n, [](char c) { return c == '\0'; });
    }
    void Add(int64_t start, int64_t end)
    {
        if (!FStretches.empty() && FStretches.back().Start + FStretches.back().Length == start)
            FStretches.back().Length += end - start;
        else
            FStretches.push_back({ start, end - start });
    }

    std::vector<TByteRange> FStretches;
    bool FPartNul = true; // the bytes of the block begun so far are all NUL
};

// Where the run of NUL bytes from start on ends, end at the most.
int64_t NulRunEnd(const TReadOnlyFile& file, int64_t start, int64_t end)
{
    char buffer[4096];
    for (int64_t at = start; at < end;) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(end - at, sizeof buffer));
        const size_t got = file.ReadAt(at, buffer, want);
        for (size_t i = 0; i < got; ++i)
            if (buffer[i] != '\0')
                return at + static_cast<int64_t>(i);
        if (got < want)
            return at + static_cast<int64_t>(got);
        at += static_cast<int64_t>(got);
    }
    return end;
}

// Where the run of NUL bytes that ends at start begins, limit at the earliest.
int64_t NulRunStart(const TReadOnlyFile& file, int64_t limit, int64_t start)
{
    char buffer[4096];
    for (int64_t at = start; at > limit;) {
        const int64_t from = std::max(limit, at - static_cast<int64_t>(sizeof buffer));
        const size_t got = file.ReadAt(from, buffer, static_cast<size_t>(at - from));
        for (size_t i = got; i > 0; --i)
            if (buffer[i - 1] != '\0')
                return from + static_cast<int64_t>(i);
        at = from;
    }
    return limit;
}

// Whether a header block starts at start and closes before end: a header line (a name of
// printable characters but the colon, then a colon), any number of header and folded lines
// (starting with a space or tab) after it, then the empty line. Only the start of each line is
// judged, so a long line costs no memory.
bool HeaderBlockAt(const TReadOnlyFile& file, int64_t start, int64_t end)
{
    enum { kLineStart, kAfterCr, kInName, kRestOfLine } state = kLineStart;
    bool headers = false;
    char buffer[4096];
    for (int64_t at = start; at < end;) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(end - at, sizeof buffer));
        const size_t got = file.ReadAt(at, buffer, want);
        for (size_t i = 0; i < got; ++i) {
            const auto c = static_cast<unsigned char>(buffer[i]);
            const bool nameByte = c > ' ' && c < 0x7F && c != ':';
            switch (state) {
            case kLineStart:
                if (c == '\n')
                    return headers; // the empty line
                if (c == '\r')
                    state = kAfterCr;
                else if ((c == ' ' || c == '\t') && headers)
                    state = kRestOfLine; // a folded line
                else if (nameByte)
                    state = kInName;
                else
                    return false;
                break;
            case kAfterCr:
                return c == '\n' && headers;
            case kInName:
                if (c == ':') {
                    headers = true;
                    state = kRestOfLine;
                } else if (!nameByte) {
                    return false;
                }
                break;
            case kRestOfLine:
                if (c == '\n')
                    state = kLineStart;
                break;
            }
        }
        if (got < want)
            return false;
        at += static_cast<int64_t>(got);
    }
    return false;
}

// The index is the records in file order.
class TIndexSink : public IRecordSink {
public:
    explicit TIndexSink(TEmailArray& emails)
        : FEmails(emails)
    {
    }
    void Record(TEmail&& email, const TRecordNotes& notes) override
    {
        FEmails.push_back(std::move(email));
        FLastAtDataEnd = notes.AtDataEnd;
    }
    // Drops the last record when the end of the data ended it: it was cut by a read error.
    void DropCutRecord()
    {
        if (FLastAtDataEnd && !FEmails.empty())
            FEmails.pop_back();
        FLastAtDataEnd = false;
    }

private:
    TEmailArray& FEmails;
    bool FLastAtDataEnd = false;
};

// Long header values are read back from the mail file itself.
class TFileBytes : public IByteSource {
public:
    explicit TFileBytes(const TReadOnlyFile& file)
        : FFile(file)
    {
    }
    // A value read back short (an error where the block read succeeded before) keeps what was read.
    size_t ReadAt(int64_t offset, char* buffer, size_t len) const override
    {
        int error = 0;
        return FFile.ReadAtReporting(offset, buffer, len, error);
    }

private:
    const TReadOnlyFile& FFile;
};

// Whether [start, end) of file holds more than atLeast bytes of text: printable ASCII or bytes
// of 8-bit text, white space and NUL left out. Reads only as far as it needs to know.
bool HoldsText(const TReadOnlyFile& file, int64_t start, int64_t end, int64_t atLeast)
{
    std::vector<char> buffer(64 * 1024);
    int64_t text = 0;
    for (int64_t at = start; at < end;) {
        if (const int64_t data = file.NextDataOffset(at); data > at) {
            at = data; // a hole of a sparse file is NUL bytes
            continue;
        }
        const size_t want = static_cast<size_t>(std::min<int64_t>(end - at, static_cast<int64_t>(buffer.size())));
        const size_t n = file.ReadAt(at, buffer.data(), want);
        if (n == 0)
            break;
        for (size_t i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(buffer[i]);
            if ((c > 0x20 && c < 0x7F) || c >= 0x80)
                if (++text > atLeast)
                    return true;
        }
        at += static_cast<int64_t>(n);
    }
    return false;
}

// What a file without any separator line looks like, judged by its first bytes, when it looks
// like mail; else empty. A file whose lines end in CR only reads as one line: a single record
// at most. noMessage: the file gave no record at all.
std::string WithoutSeparatorText(const TReadOnlyFile& file, bool noMessage)
{
    std::string head(64 * 1024, '\0');
    head.resize(file.ReadAt(0, head.data(), head.size()));
    // Lines that end in CR only: one of them would be a separator line with LF line ends.
    if (head.find('\n') == std::string::npos && head.find('\r') != std::string::npos) {
        for (size_t pos = 0; pos < head.size();) {
            const size_t cr = head.find('\r', pos);
            const size_t end = cr == std::string::npos ? head.size() : cr;
            if (cr != std::string::npos && IsSeparatorLine(std::string_view(head).substr(pos, end - pos)))
                return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                               "The file %1 holds no separator line (\"From ...\"), so no message in it can be "
                               "listed: its lines end in CR only (as old Mac OS mail programs wrote them). Its %n "
                               "bytes lie in no message."),
                    "The file %1 holds no separator line (\"From ...\"), so no message in it can be listed: its lines "
                    "end in CR only (as old Mac OS mail programs wrote them). Its %n bytes lie in no message.",
                    static_cast<unsigned long>(file.Size()), { file.FileName() });
            pos = end + 1;
        }
    }
    // A header line first: a field name of printable characters but the colon, a colon, a space.
    const size_t colon = head.find(": ");
    const bool headerFirst = noMessage && colon > 0 && colon != std::string::npos
        && std::all_of(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(colon),
            [](char c) { return c > 0x20 && c < 0x7F; });
    if (headerFirst)
        return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                       "The file %1 holds no separator line (\"From ...\"), so no message in it can be listed: it "
                       "starts with a header block, as a single message saved without a separator line (an .eml "
                       "file) does. Its %n bytes lie in no message."),
            "The file %1 holds no separator line (\"From ...\"), so no message in it can be listed: it starts with a "
            "header block, as a single message saved without a separator line (an .eml file) does. Its %n bytes lie "
            "in no message.",
            static_cast<unsigned long>(file.Size()), { file.FileName() });
    return {};
}

} // namespace

int TEmailParser::ProgressPercent(int64_t offset, int64_t size)
{
    if (size <= 0)
        return 0;
    // 100 / size * offset in floating point; nearbyint rounds halves to even.
    const double percent = std::nearbyint(100.0 / static_cast<double>(size) * static_cast<double>(offset));
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

TEmailArray TEmailParser::ParseFile(const std::string& FileName)
{
    // Shown from the start, so that it also closes when the file cannot be opened.
    TJobProgress progress(
        FProgress, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Reading %1"), { FileName }), 100, FProgressInterval);
    const TReadOnlyFile file(FileName);
    return Scan(file, progress);
}

TEmailArray TEmailParser::ParseFile(const TReadOnlyFile& File)
{
    TJobProgress progress(
        FProgress, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Reading %1"), { File.FileName() }), 100, FProgressInterval);
    return Scan(File, progress);
}

TEmailArray TEmailParser::Scan(const TReadOnlyFile& file, TJobProgress& progress)
{
    FCancelled = false;
    FProblem.clear();
    FBytesInNoMessage = 0;
    FWithoutSeparator.clear();
    TEmailArray emails;
    const int64_t size = file.Size();
    if (size <= 0)
        return emails;
    file.AdviseSequential();

    // Room for the records of a file of ordinary messages (8 KiB each or more) from the start:
    // the index is not copied as it grows. Untouched room costs address space only.
    emails.ReserveForFile(size);
    TIndexSink sink(emails);
    const TFileBytes bytes(file);
    TLineScanner scanner(sink, bytes, MaxHeaderValue);
    // The user can only have asked to stop while messages were processed.
    auto stopAsked = [&](int64_t offset) {
        progress.Show(ProgressPercent(offset, size));
        return progress.Cancelled();
    };
    if (stopAsked(0)) {
        FCancelled = true;
        return emails;
    }

    // Not zeroed: every read fills what is used of it, and a one-message file touches one page.
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(FBlockSize);
    TNulBlocks nulBlocks;
    for (;;) {
        if (progress.Due() && stopAsked(scanner.Offset())) {
            FCancelled = true;
            break;
        }
        const int64_t blockOffset = scanner.Offset();
        // No line ends inside a hole: it only lengthens the current line. Holes start at file
        // system blocks, so only aligned offsets are worth asking about.
        if (const int64_t data = blockOffset % kHoleAlignment == 0 ? file.NextDataOffset(blockOffset) : blockOffset;
            data > blockOffset) {
            scanner.Hole(data - blockOffset);
            nulBlocks.Hole(blockOffset, data - blockOffset);
            continue;
        }
        int error = 0;
        const size_t n = file.ReadAtReporting(blockOffset, buffer.get(), FBlockSize, error);
        scanner.Block(buffer.get(), n);
        nulBlocks.Data(blockOffset, buffer.get(), n);
        if (error != 0) {
            // The index stops at an unreadable stretch: the messages before it are listed, the
            // one it cuts is not (its bytes could not all be read).
            scanner.Finish(TLastLine::Drop);
            sink.DropCutRecord();
            FProblem = Tr(QT_TRANSLATE_NOOP("quillmend-cli", "%1 The messages after it were not read."),
                { EReadError(file.FileName(), blockOffset + static_cast<int64_t>(n), error).what() });
            return emails;
        }
        if (n == 0)
            break;
    }
    scanner.Finish();
    if (!FCancelled) {
        ListBytesInNoMessage(file, emails);
        if (FWithoutSeparator.empty())
            SplitAtNulBlocks(file, nulBlocks.Stretches(), emails);
    }
    if (!FCancelled && scanner.Offset() < size)
        FProblem = Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                          "The mail file %1 shrank from %2 to %3 bytes while it was read: the messages listed may "
                          "not be the ones it holds now. Reload it."),
            { file.FileName(), std::to_string(size), std::to_string(scanner.Offset()) });
    return emails;
}

void TEmailParser::ListBytesInNoMessage(const TReadOnlyFile& file, TEmailArray& emails)
{
    // Records follow one another without a gap from the first separator line on: only the bytes
    // before it lie in no message.
    // No message, or one that is the whole file read as one line (CR-only line ends): nothing to
    // set a fragment apart from. Said in words when the file looks like mail all the same.
    if (emails.size() <= 1)
        FWithoutSeparator = WithoutSeparatorText(file, emails.empty());
    if (!FWithoutSeparator.empty())
        emails.clear();
    if (emails.empty()) {
        FBytesInNoMessage = file.Size();
        return;
    }
    const int64_t end = emails.front().MessageStart;
    FBytesInNoMessage = end;
    if (end <= 0 || !HoldsText(file, 0, end, FragmentTextBytes))
        return;
    TEmail fragment;
    fragment.MessageEnd = end;
    fragment.Fragment = true;
    fragment.Digest = ReadHeaderDigest(file, fragment);
    emails.insert(emails.begin(), std::move(fragment));
}

void TEmailParser::SplitAtNulBlocks(
    const TReadOnlyFile& file, const std::vector<TByteRange>& stretches, TEmailArray& emails)
{
    if (stretches.empty())
        return;
    TEmailArray split;
    split.reserve(emails.size() + 1);
    auto stretch = stretches.begin();
    for (const TEmailView view : emails) {
        TEmail email = view;
        const bool body = !email.Fragment && email.BodyStart > email.MessageStart;
        const int64_t messageEnd = email.MessageEnd;
        TEmail fragment;
        for (; stretch != stretches.end() && stretch->Start < messageEnd; ++stretch) {
            if (!body || fragment.Fragment || stretch->Start + stretch->Length <= email.BodyStart)
                continue;
            // The whole run of NUL bytes around the blocks, within the body.
            const int64_t start = NulRunStart(file, email.BodyStart, stretch->Start);
            const int64_t end = NulRunEnd(file, stretch->Start + stretch->Length, email.MessageEnd);
            if (end >= email.MessageEnd || !HeaderBlockAt(file, end, email.MessageEnd))
                continue;
            fragment.MessageStart = end;
            fragment.MessageEnd = email.MessageEnd;
            fragment.Fragment = true;
            fragment.Digest = ReadHeaderDigest(file, fragment);
            email.MessageEnd = start;
            FBytesInNoMessage += fragment.MessageEnd - start;
        }
        split.push_back(std::move(email));
        if (fragment.Fragment)
            split.push_back(std::move(fragment));
    }
    emails = std::move(split);
}

} // namespace quillmend
