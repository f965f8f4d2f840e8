#pragma once

#include "mailbox/digester.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillmend {

// What an index record keeps to prove that its bytes still stand where it says: a digest of the
// separator line and the header block's start, at most DigestSpan bytes from the separator line
// on, leaving out the X-Mozilla-Status, X-Mozilla-Status2 and X-Mozilla-Keys lines (and their
// folded lines). Thunderbird rewrites those in place while a folder is shown (read, tagged,
// deleted): the message is still the same. The separator line (its date) and the first header
// lines (Received, Message-ID, Date) tell one message from another that a compaction moved to
// its offset; a bounded span keeps the check before each read cheap, whatever the header block's size.
class THeaderDigest {
public:
    static constexpr int64_t DigestSpan = 16 * 1024;

    THeaderDigest() = default;
    explicit THeaderDigest(int64_t messageStart)
        : FSpanEnd(messageStart + DigestSpan)
    {
    }

    // A line starts at offset; start holds its first bytes (enough for a header's name).
    void BeginLine(int64_t offset, std::string_view start);
    // bytes of the current line, at offset; what lies past the span is left out.
    void Add(int64_t offset, std::string_view bytes);
    // Whether bytes at offset still count.
    bool Wants(int64_t offset) const { return offset < FSpanEnd; }
    // A whole line.
    void Line(int64_t offset, std::string_view line)
    {
        BeginLine(offset, line);
        Add(offset, line);
    }

    uint64_t Value() const;

private:
    int64_t FSpanEnd = DigestSpan;
    bool FSkipping = false; // the current line is a status line or folded from one
    TDigester FDigest;
};

} // namespace quillmend
