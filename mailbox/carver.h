#pragma once

#include "mailbox/digester.h"
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "mailbox/messageindex.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quillmend {

class TReadOnlyFile;

// What the carver reads: a disk image or a block device, never written to. Tests put in one
// that fails reads where they want.
class ICarveSource {
public:
    virtual ~ICarveSource() = default;
    virtual int64_t Size() const = 0;
    // Up to len bytes at offset. Stops short at the end of the source or at a read error; error
    // is then the system's error number (EIO for a bad sector), else 0.
    virtual size_t Read(int64_t offset, char* buffer, size_t len, int& error) const = 0;
};

// The source behind a handle opened with TDiskOrImage (or a plain mail file).
class TFileCarveSource : public ICarveSource {
public:
    explicit TFileCarveSource(const TReadOnlyFile& file)
        : FFile(file)
    {
    }
    int64_t Size() const override;
    size_t Read(int64_t offset, char* buffer, size_t len, int& error) const override;

private:
    const TReadOnlyFile& FFile;
};

// What the list shows of a carved message beyond its TEmail; Info[i] belongs to Emails[i].
// Where the message was found is its TEmail's MessageStart, a byte offset in the source.
struct TCarveInfo {
    int Copies = 1; // how many copies of the message were found (same Message-ID and body)
    bool DamagedEnd = false; // the shown copy ends at a sector that is not text: its rest may be lost
    bool Version = false; // another row holds another version under the same Message-ID
    bool ValuesCut = false; // a header value was longer than TCarver::MaxCarvedValue and was cut there
    bool InMailFile = false; // one of the mail files given to the carver still holds the message
    // The kinds of record its copies were found as: a message of a mail file's text (after a
    // separator line), a message stored as a file of its own (a header block at a sector's start).
    bool FoundInMailFileText = false;
    bool FoundAsFile = false;

    bool operator==(const TCarveInfo&) const = default;
};

// The kinds a row was found as, in words: "mail file", "file" or "mail file, file".
std::string CarveKindText(const TCarveInfo& info);

class TCarveRowFile;

// The carved messages, each once, in the order their first copy was found. Emails are ranges in
// the source like a mail file's index, so preview and export read them from the source's handle.
// Rows past the carver's bound of rows in memory (SetRowsInMemory) are in Spilled, an unnamed
// temporary file: Rows(), EmailOf(), InfoOf() and Read() read every row, wherever it is, from any
// thread once the scan has ended (the spilled rows are read through one buffer that reads ahead,
// so reads of them take turns).
struct TCarveResults {
    TEmailArray Emails; // the rows held in memory: the first ones
    std::vector<TCarveInfo> Info;
    std::shared_ptr<TCarveRowFile> Spilled; // the rows after them, when there are more
    size_t Rows() const;
    TEmail EmailOf(size_t row) const;
    TCarveInfo InfoOf(size_t row) const;
    // Both of a row in one read.
    void Read(size_t row, TEmail& email, TCarveInfo& info) const;
    // Ranges that could not be read (bad sectors); they were skipped as if not text.
    std::vector<TByteRange> Unreadable;
    // The scan was cancelled: the list holds what was found up to then.
    bool Cancelled = false;
    // Why the temporary folder refused the rows past the bounds (full, or not writable: the error's
    // text as a sentence, naming the folder); they were kept in memory instead. Empty when it did not.
    std::string TemporaryFolderRefused;
};

// Rows added or changed since the last batch: rows from FirstNew on are new; Changed lists older
// rows whose shown copy, copy count or marks changed.
struct TCarveBatch {
    size_t FirstNew = 0;
    std::vector<size_t> Changed;
};

// Receives the list so far while a carving scan runs, after each batch of records, on the
// scanning thread between blocks. results stays valid until the next call.
class ICarveListener {
public:
    virtual ~ICarveListener() = default;
    virtual void Found(const TCarveResults& results, const TCarveBatch& batch) = 0;
};

// Finds messages in a disk image or block device: the blocks a mail file had before it was
// compacted (or deleted) often stay on the disk until something overwrites them.
//
// The source is read front to back in large aligned blocks and judged 512-byte sector by sector
// (see IsTextSector). Each stretch of text sectors is read with the reading rule of a mail file
// (TLineScanner): a record starts at a separator line and ends at the next one, or where the
// text stretch ends, at the first sector that is not text. A file's last sector holds its end
// and then NUL bytes: that text counts, and a record ending there after a complete line is
// whole; any other record cut by a sector that is not text "ends at a damaged block".
//
// A message stored as a file of its own (a file-per-message folder, a saved .eml) has no
// separator line: its file starts at a block boundary with its header block. A sector that
// starts with a header block (StartsHeaderBlock) starts such a record, unless it lies in a
// message of a mail file's text (a forwarded message's header block there is part of its body)
// or in a header block already open (a separator line's own, or a long one crossing sectors).
// It ends where the next record starts, or with the text stretch: a file's last sector is
// written whole, its end padded with NUL bytes, so the text before the padding is its end even
// when the rest of its last block still holds an older file's text.
//
// Copies of one message (live file, old file, journal) are listed once; see Carve.
class TCarver {
public:
    static constexpr size_t SectorSize = 512;
    // Header values of carved records are kept up to this many bytes: garbage that happens to
    // follow a separator line costs the index little.
    static constexpr size_t MaxCarvedValue = 1000;
    static constexpr size_t DefaultBlockSize = size_t { 4 } << 20;
    // A sector with a NUL byte, or with more than this percentage of control bytes (below 0x20
    // other than TAB, LF, FF, CR and ESC, which ISO-2022 text uses; and DEL), is not text.
    // Mail is 7-bit or 8-bit text, base64 attachments included, so it never has either; random
    // bytes have both in nearly every sector.
    static constexpr size_t MaxControlPercent = 5;

    // Progress, when given, is opened with a total of 100 (the percentage read) and told the
    // time left through its label (TimeLeftLabel); when the user stops the scan, Carve returns
    // what it found so far, marked Cancelled. Listener, when given, gets the list as it grows.
    explicit TCarver(IProgress* progress = nullptr, ICarveListener* listener = nullptr);

    // Indexes a mail file now; carved messages that it holds too are marked InMailFile. Throws
    // EFOpenError.
    void AddMailFile(const std::string& fileName);

    // Opens fileName with TDiskOrImage (a disk image or a block device) and carves it.
    TCarveResults Carve(const std::string& fileName);
    // Copies are one row when they have the same Message-ID and the same body bytes (without a
    // Message-ID: the same header block and body); Thunderbird's own X-Mozilla-Status,
    // X-Mozilla-Status2 and X-Mozilla-Keys lines and the line ends closing the body do not count.
    // A copy ending at a damaged block counts as a copy of a row whose body starts with its
    // body. Bodies with the same Message-ID that differ otherwise are separate rows marked as
    // versions. A row shows its best copy: one that does not end at a damaged block, with a
    // closed header block, the longest.
    TCarveResults Carve(const ICarveSource& source);

    // Tests use small blocks (rounded up to whole sectors) so that lines and records cross them.
    void SetBlockSize(size_t bytes);
    void SetProgressInterval(std::chrono::milliseconds interval) { FProgressInterval = interval; }
    // Keeps at most rows of the list in memory (none is dropped: the rest go to TCarveResults::Spilled).
    // Unbounded unless set: a listener that reads results.Emails (the window) sees every row there.
    void SetRowsInMemory(size_t rows) { FRowsInMemory = std::max<size_t>(rows, 1); }
    // Tests make the copy index continue in its temporary file after a few rows.
    void SetIndexRowsInMemory(size_t rows) { FIndexRowsInMemory = std::max<size_t>(rows, 1); }
    // Tests make each temporary file refuse to grow past bytes, as a full disk does.
    void SetTemporaryFileRoom(int64_t bytes) { FScratchRoom = bytes; }

    // The copy index (what finds a row's copies and versions) holds this many rows in memory, about
    // 150 bytes each (more for Message-IDs found with several bodies); past that its tables
    // continue in unnamed temporary files, read and written a page at a time.
    static constexpr size_t IndexRowsInMemory = size_t { 1 } << 17;
    // Header blocks of files are looked for over at most this many bytes from a sector's start.
    static constexpr size_t MaxFileHeaderBlock = size_t { 64 } << 10;
    // True when text starts with a header block that starts a message of its own: at least three
    // header lines ("Name: value", folded lines allowed), at least two of them From, Date,
    // Message-ID, Subject, Received, Return-Path or X-Mozilla-Status, closed by an empty line.
    static bool StartsHeaderBlock(std::string_view text);
    // True when the len bytes (a sector, shorter at the source's end) look like mail text.
    static bool IsTextSector(const char* sector, size_t len);
    // For a sector that is not text: the length of its text when it holds text and then only NUL
    // bytes to its end (the end of a file), else 0.
    static size_t TextBeforeZeroFill(const char* sector, size_t len);
    // Time left at the speed so far; nullopt before anything is done.
    static std::optional<std::chrono::seconds> TimeLeft(
        std::chrono::steady_clock::duration elapsed, int64_t done, int64_t total);
    // What the progress's label says while the scan runs: the time left, when it can be told.
    static std::string TimeLeftLabel(std::optional<std::chrono::seconds> left);

    // A message's identity for finding copies: 128 bits of digest.
    using TDigest = TDigest128;
    struct TDigestHash {
        size_t operator()(const TDigest& d) const { return static_cast<size_t>(d.A ^ (d.B * 0x9E3779B97F4A7C15ULL)); }
    };

private:
    IProgress* FProgress;
    ICarveListener* FListener;
    size_t FBlockSize = DefaultBlockSize;
    size_t FIndexRowsInMemory = IndexRowsInMemory;
    size_t FRowsInMemory = static_cast<size_t>(-1);
    int64_t FScratchRoom = -1;
    std::chrono::milliseconds FProgressInterval = TPumpThrottle::DefaultInterval;
    std::unordered_set<TDigest, TDigestHash> FMailFileKeys;
};

} // namespace quillmend
