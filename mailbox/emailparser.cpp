#include "mailbox/emailparser.h"

#include "mailbox/linescanner.h"
#include "platform/fileio.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillmend {

namespace {

constexpr int64_t kHoleAlignment = 4096;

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
    TJobProgress progress(FProgress, "Reading " + FileName, 100, FProgressInterval);
    const TReadOnlyFile file(FileName);
    return Scan(file, progress);
}

TEmailArray TEmailParser::ParseFile(const TReadOnlyFile& File)
{
    TJobProgress progress(FProgress, "Reading " + File.FileName(), 100, FProgressInterval);
    return Scan(File, progress);
}

TEmailArray TEmailParser::Scan(const TReadOnlyFile& file, TJobProgress& progress)
{
    FCancelled = false;
    FProblem.clear();
    TEmailArray emails;
    const int64_t size = file.Size();
    if (size <= 0)
        return emails;
    file.AdviseSequential();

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

    std::vector<char> buffer(FBlockSize);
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
            continue;
        }
        int error = 0;
        const size_t n = file.ReadAtReporting(blockOffset, buffer.data(), buffer.size(), error);
        scanner.Block(buffer.data(), n);
        if (error != 0) {
            // The index stops at an unreadable stretch: the messages before it are listed, the
            // one it cuts is not (its bytes could not all be read).
            scanner.Finish(TLastLine::Drop);
            sink.DropCutRecord();
            FProblem = EReadError(file.FileName(), blockOffset + static_cast<int64_t>(n), error).what()
                + std::string(" The messages after it were not read.");
            return emails;
        }
        if (n == 0)
            break;
    }
    scanner.Finish();
    if (!FCancelled && scanner.Offset() < size)
        FProblem = "The mail file " + file.FileName() + " shrank from " + std::to_string(size) + " to "
            + std::to_string(scanner.Offset())
            + " bytes while it was read: the messages listed may not be the ones it holds now. Reload it.";
    return emails;
}

} // namespace quillmend
