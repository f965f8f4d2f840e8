#pragma once

#include "mailbox/batchresult.h"
#include "mailbox/messageindex.h"
#include "platform/casetable.h"
#include "platform/fileio.h"
#include "platform/progress.h"
#include "platform/safewrite.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillmend {

// The error for a message that could not be read whole: it says whether the file is now too
// short for it (it was changed since it was listed).
EReadError ShortReadError(const TReadOnlyFile& mailFile, const TEmail& email);

// Messages are read and written in blocks of this size, so a message of any size costs a
// bounded amount of memory.
constexpr size_t ExportBlockSize = size_t { 4 } << 20;

// Writes the whole message [MessageStart, MessageEnd) of mailFile to targetPath, once it is
// checked to stand there still (CheckListedMessage, else EMailFileChangedError): the separator
// line, header block and body exactly as in the file (CR LF kept, nothing added), except that
// every "MSG_FLAG_EXPUNGED" in any case within the header block (the separator line and the
// header lines; never in the body) becomes "MSG_FLAG_MARKED". The file appears whole or
// not at all and never replaces another: when targetPath is taken by a file with other bytes
// (an export of another mail file, a file the user edited) it is written as "<name> (2).eml",
// "(3)" and so on; a file with the very same bytes is left as it is. Returns where the message
// stands. Throws EReadError, EFCreateError or EWriteError (all std::runtime_error), leaving no
// file behind. Throttle, when given, may pump between blocks of a long message.
TNewFile ExportMessage(const TReadOnlyFile& mailFile, const TEmail& email, const std::string& targetPath,
    size_t blockSize = ExportBlockSize, TPumpThrottle* throttle = nullptr);

// One byte of a message given another value as the message is written; the mail file itself
// is never changed.
struct TByteEdit {
    int64_t Offset = 0; // in the mail file
    char Byte = 0;
};

// Appends whole messages of a mail file to a writer as ExportMessage writes them ("MSG_FLAG_EXPUNGED"
// replaced in the header block). Made once for a batch: the flag's search is built once, not per message.
class TMessageCopier {
public:
    TMessageCopier();

    // Appends [MessageStart, MessageEnd) of mailFile to writer, with the bytes at the edits'
    // offsets replaced too. Throws EReadError when the message cannot be read whole; what was
    // appended of it then stays in writer, for the caller to take back
    // (TAtomicFileWriter::Truncate) or drop with the file. Throws EWriteError when writing fails.
    void Write(const TReadOnlyFile& mailFile, const TEmail& email, TAtomicFileWriter& writer,
        std::span<const TByteEdit> edits = {}, size_t blockSize = ExportBlockSize,
        TPumpThrottle* throttle = nullptr) const;
    // ExportMessage with this copier.
    TNewFile Export(const TReadOnlyFile& mailFile, const TEmail& email, const std::string& targetPath,
        size_t blockSize = ExportBlockSize, TPumpThrottle* throttle = nullptr) const;
    // The same into the file named name in folder.
    TNewFile Export(const TReadOnlyFile& mailFile, const TEmail& email, const TTargetFolder& folder,
        const std::string& name, size_t blockSize = ExportBlockSize, TPumpThrottle* throttle = nullptr) const;

private:
    TCaseInsensitiveSearcher FFlagFinder;
};

// Exports the messages of emails numbered nums (positions in the index of mailFile), in that
// order, each as ExportMessage to RecoveredEmailFileName(folder, number); then flushes the folder
// once (TFolderFlush, with sync when given). The folder is opened once, before the first message
// (TTargetFolder): every file goes into the folder opened then. When it cannot be opened, or no
// longer stands at its path between two messages (moved, removed, swapped for a symbolic link),
// the export stops there and the result says why (Stopped). A message that fails is recorded and the rest go on.
// Progress, when given, is opened with the label "Exporting" and the count, told the count done
// now and then, pumped, and asked between messages whether the user wants to stop: then the
// result says Cancelled, and the files written so far are kept and flushed too. Numbers outside
// emails are failures, and so is every message when mailFile is not the listed file (its
// identity when indexed, when given) or a message no longer stands where emails says
// (CheckListedMessage): nothing is written for it.
TBatchResult ExportMessages(const TReadOnlyFile& mailFile, const TEmailArray& emails, const std::vector<size_t>& nums,
    const std::string& folder, IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {},
    std::optional<TFileIdentity> listed = std::nullopt);

// A mail file whose messages a batch over several mail files writes: where it is, its index
// and the file the index was read from.
struct TBatchSource {
    std::string Path;
    const TEmailArray* Emails = nullptr; // never null
    std::optional<TFileIdentity> Listed; // when given, messages of another file are refused
};

// A message of such a batch: its position in its source's index, and the number it is named and
// reported by (RecoveredEmail<Number>.eml, "message <Number>: ...").
struct TBatchItem {
    size_t Source = 0; // in the batch's sources
    size_t Num = 0;
    size_t Number = 0;
};

// Where a batch's items are read from: each source's index, path and file.
class IBatchSources {
public:
    virtual ~IBatchSources() = default;
    virtual const TEmailArray& Emails(size_t source) const = 0;
    virtual const std::string& Path(size_t source) const = 0;
    // The handle on the source's file. Throws EReadError (naming the file, with the reason) when
    // it cannot be opened, and EMailFileChangedError when it is not the listed file: each time
    // a message of that source asks.
    virtual const TReadOnlyFile& File(size_t source) = 0;
};

// One mail file the caller opened: items of source 0.
class TOneBatchSource : public IBatchSources {
public:
    TOneBatchSource(const TReadOnlyFile& file, const TEmailArray& emails, const std::optional<TFileIdentity>& listed);
    const TEmailArray& Emails(size_t) const override { return FEmails; }
    const std::string& Path(size_t) const override { return FFile.FileName(); }
    const TReadOnlyFile& File(size_t) override;

private:
    const TReadOnlyFile& FFile;
    const TEmailArray& FEmails;
    bool FSameFile;
};

// Items numbered as the positions nums of one source.
std::vector<TBatchItem> ItemsOf(const std::vector<size_t>& nums);

// Several mail files: one handle open at a time, opened when the first message of its source
// comes (a batch takes its messages source by source, mostly).
class TManyBatchSources : public IBatchSources {
public:
    explicit TManyBatchSources(const std::vector<TBatchSource>& sources);
    const TEmailArray& Emails(size_t source) const override { return *FSources.at(source).Emails; }
    const std::string& Path(size_t source) const override { return FSources.at(source).Path; }
    const TReadOnlyFile& File(size_t source) override;

private:
    const std::vector<TBatchSource>& FSources;
    size_t FOpen = 0;
    std::unique_ptr<TReadOnlyFile> FFile;
    std::string FOpenError;
};

// ExportMessages over messages of several mail files, in the items' order, each named after its
// item's Number; a source that cannot be opened, or is not the listed file, fails each of its
// messages and the rest go on.
TBatchResult ExportMessages(const std::vector<TBatchSource>& sources, const std::vector<TBatchItem>& items,
    const std::string& folder, IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});

// The same over items of any sources (a disk scan's rows, read back piece by piece).
TBatchResult ExportMessages(IBatchSources& sources, const std::vector<TBatchItem>& items, const std::string& folder,
    IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});

// folder/RecoveredEmail<number>.eml, with a single separator after a root folder ("/").
std::string RecoveredEmailFileName(const std::string& folder, size_t number);

} // namespace quillmend
