#pragma once

#include "mailbox/emailrange.h"
#include "mailbox/messageindex.h"
#include "platform/progress.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmend {

class TReadOnlyFile;

// Reads a Thunderbird mail file into its message index: messages one after another, each
// introduced by a separator line. A line runs through the next LF; its line end is that LF, or
// CR LF when a CR stands right before it, so files with either line end, or both, are read.
// Separator lines are "From - ..." (what Thunderbird writes), "From" followed only by spaces
// (Thunderbird 122 to 131) and the mbox form "From sender ctime-date". Status headers are
// recorded, never obeyed: messages deleted in the mail client but still in the file are
// indexed too. Text before the first separator line is listed as a fragment (TEmail::Fragment).
// So is the text after a run of NUL bytes in a message's body that holds a whole NUL block
// (NulBlockSize bytes at a multiple of it: what a damaged disk or a crash leaves where a
// separator line stood) when that text starts with a header block: the message ends where the
// NUL bytes start, and the text runs as a fragment to where the message ran (a later run in it
// stays in it).
class TEmailParser {
public:
    // Progress, when given, is opened with the label "Reading <file>" and a total of 100 (the
    // percentage read), told the percentage now and then, pumped, and asked whether the user
    // wants to stop.
    explicit TEmailParser(IProgress* progress = nullptr)
        : FProgress(progress)
    {
    }

    // The message index of the file: one pass, front to back, in large blocks. When the user
    // stops the scan through the progress, the messages indexed so far (see Cancelled()).
    TEmailArray ParseFile(const std::string& FileName);
    // The same from a handle the caller opened, so the index is of the very file it reads.
    TEmailArray ParseFile(const TReadOnlyFile& File);
    // Whether the last ParseFile was stopped by the user before the end of the file.
    bool Cancelled() const { return FCancelled; }
    // What went wrong in the last ParseFile, for the user; empty when nothing did. A read error
    // ends the index there ("Read error at byte N of FILE: <reason>. The messages after it were
    // not read."; the message it cuts is left out); a file that shrank while it was read says so.
    const std::string& Problem() const { return FProblem; }
    // How many bytes of the file the last ParseFile found in no message (before the first
    // separator line, and the runs of NUL bytes a message was ended at), fragments included.
    int64_t BytesInNoMessage() const { return FBytesInNoMessage; }
    // When the file holds no separator line at all but text: what it looks like instead, for the
    // user ("... holds no separator line ..."); else empty. The text is listed as one fragment.
    const std::string& WithoutSeparator() const { return FWithoutSeparator; }

    // A stretch in no message becomes a fragment when it holds more than this many bytes of text.
    static constexpr int64_t FragmentTextBytes = 16;
    // The NUL block a message's body is ended at (see the class).
    static constexpr int64_t NulBlockSize = 512;

    // Percentage shown for a line offset: 100 / size * offset, rounded half to even.
    static int ProgressPercent(int64_t offset, int64_t size);

    // How much ParseFile reads at a time. Tests use tiny blocks so that lines cross blocks.
    static constexpr size_t DefaultBlockSize = size_t { 1 } << 20;
    void SetBlockSize(size_t bytes) { FBlockSize = bytes > 0 ? bytes : 1; }
    // How often the scan shows progress and pumps messages at the most. Zero: after every block.
    void SetProgressInterval(std::chrono::milliseconds interval) { FProgressInterval = interval; }

private:
    TEmailArray Scan(const TReadOnlyFile& File, TJobProgress& Progress);
    void ListBytesInNoMessage(const TReadOnlyFile& File, TEmailArray& Emails);
    // Ends messages at the stretches of whole NUL blocks in their bodies that a header block
    // follows, the text after them listed as a fragment.
    void SplitAtNulBlocks(const TReadOnlyFile& File, const std::vector<TByteRange>& Stretches, TEmailArray& Emails);

    IProgress* FProgress;
    bool FCancelled = false;
    std::string FProblem;
    int64_t FBytesInNoMessage = 0;
    std::string FWithoutSeparator;
    size_t FBlockSize = DefaultBlockSize;
    std::chrono::milliseconds FProgressInterval = TPumpThrottle::DefaultInterval;
};

} // namespace quillmend
