#pragma once

#include "mailbox/messageindex.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quillmend {

// Separators of the "From" + spaces and the mbox form are at most this long (line end excluded);
// a longer line is one only when it starts with "From - ".
constexpr size_t MaxSeparatorLength = 4096;

// A line without its line end: LF, or CR LF when a CR stands right before the LF (a lone CR is
// an ordinary byte of the line).
std::string_view LineText(std::string_view line);
// The empty line that closes a header block: just a line end.
bool IsEmptyLine(std::string_view line);
// A separator line, which starts a message: "From - ...", "From" followed only by spaces, or the
// mbox form "From sender ctime-date". line may carry its line end.
bool IsSeparatorLine(std::string_view line);

// Where the scanner reads a long header value back from once its line is complete: the bytes
// it was handed before, at the same offsets.
class IByteSource {
public:
    virtual ~IByteSource() = default;
    // Up to len bytes at offset; the count actually read.
    virtual size_t ReadAt(int64_t offset, char* buffer, size_t len) const = 0;
};

// What the scanner knows of a record beyond its TEmail.
struct TRecordNotes {
    bool ValuesCut = false; // a header value was longer than the scanner's cap and was cut there
    bool AtDataEnd = false; // the record ran up to the end of the data, no separator ended it
    // The record started with its header block, not with a separator line (StartHeaderBlock): a
    // message stored as a file of its own.
    bool NoSeparator = false;
};

// What the end of the data does with bytes after the last LF.
enum class TLastLine {
    Keep, // they are the last line of the last message (a mail file may end without a line end)
    Drop, // they belong to no record (a text stretch cut where a disk's sector stops being text)
};

// Receives each record once it has ended, in order.
class IRecordSink {
public:
    virtual ~IRecordSink() = default;
    virtual void Record(TEmail&& email, const TRecordNotes& notes) = 0;
};

// The reading rule of a mail file, fed block by block: lines end at LF (CR LF when a CR stands
// before it), separator lines start records, the header block fills the values an index keeps
// (folded lines unfolded) and closes at its first empty line. A separator line that would end an
// open record does so only when a header block follows it (a line that starts a header, folded
// lines, then another header or the empty line that closes the block; or the end of the data), as
// Thunderbird reads a mail file: an unquoted "From " line in a body stays in the body. TEmailParser drives it over a
// mail file; the carver drives it over each stretch of text of a disk image.
class TLineScanner {
public:
    static constexpr size_t NoCap = static_cast<size_t>(-1);

    // Header values longer than valueCap bytes are cut there (and the record's notes say so).
    TLineScanner(IRecordSink& sink, const IByteSource& source, size_t valueCap = NoCap);
    ~TLineScanner();
    TLineScanner(const TLineScanner&) = delete;
    TLineScanner& operator=(const TLineScanner&) = delete;

    // The next n bytes of the data, right after the ones handed before.
    void Block(const char* data, size_t n);
    // The next len bytes are a hole of a sparse file: NUL bytes, counted rather than read.
    void Hole(int64_t len);
    // The data ends here; the last record ends at the end of the data (Keep) or after its last
    // complete line (Drop).
    void Finish(TLastLine lastLine = TLastLine::Keep);
    // Finishes, then starts afresh at offset as at the start of a file: a line starts there.
    void Restart(int64_t offset, TLastLine lastLine = TLastLine::Keep);

    // A record starts at the next byte (Offset()) with its header block, without a separator
    // line: a message stored as a file of its own. The open record ends there, a line cut there
    // included.
    void StartHeaderBlock();
    // Whether the next byte is within a header block or right after a separator line: a header
    // block is open, a separator line waits for the header block that confirms it, or a line that
    // may be a separator line is cut there. A header block found there is that record's own.
    bool InHeaderBlock() const;
    // Whether the open record started at a separator line (a message of a mail file).
    bool InSeparatorRecord() const;

    // The offset of the next byte to hand over.
    int64_t Offset() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

} // namespace quillmend
