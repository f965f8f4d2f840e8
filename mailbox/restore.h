#pragma once

#include "mailbox/messageexport.h"
#include "mailbox/messageindex.h"
#include "platform/fileio.h"
#include "platform/safewrite.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillmend {

// Restore into a mail folder: messages of one mail file written into ONE new mail file that
// Thunderbird opens as a folder of its own once it lies in a profile's mail folder (it builds
// the folder's .msf summary file itself). Each message goes in as its bytes stand in the source,
// separator line first, with two kinds of change and no other:
// - every "MSG_FLAG_EXPUNGED" of the header block replaced as the export does (TMessageCopier;
//   never in the body, where a shorter line could become a separator line);
// - the deleted flags cleared in place, within the header block only: the 0x0008 bit of the
//   first X-Mozilla-Status value and the 0x00200000 bit of the first X-Mozilla-Status2 value,
//   one hexadecimal digit each rewritten with the same width ("0009" -> "0001"), so that the
//   message shows as normal mail and no length changes.
// A message whose last byte is not LF gets a line end (CR LF when its separator line ends in
// CR LF, else LF), so that the next separator line starts a line.

// What a restore did: Written counts the messages written into the new mail file; when a file
// with the very same bytes stood there already, they count as AlreadyThere instead.
struct TRestoreResult : TBatchResult {
    TNewFile File; // where the new mail file stands; Path empty when none was written
};

// The longest name a new mail folder's file is given: room is left for a copy number (" (9999)")
// and the summary file Thunderbird makes beside it (".msf") within a file name's 255 bytes.
constexpr size_t MaxMailFolderName = 255 - 7 - 4;

// name cut to at most maxBytes bytes, never inside a UTF-8 character.
std::string ShortenedName(const std::string& name, size_t maxBytes);

// The name of the folder a restore of mailFile makes: its last path element with
// " (recovered)" added, "Inbox (recovered)" for ".../Inbox"; a long element is shortened so that
// the whole stays within MaxMailFolderName.
std::string RestoredFolderName(const std::string& mailFile);

// folder/RestoredFolderName(mailFile).
std::string RestoreTargetIn(const std::string& folder, const std::string& mailFile);

// The folder a new mail file at targetPath goes into, opened once (TTargetFolder); a folder that
// cannot be opened (or is a symbolic link) means the file cannot be created: EFCreateError.
std::unique_ptr<TTargetFolder> OpenTargetFolderOf(const std::string& targetPath);

// The bytes to rewrite in the message's header block to clear its deleted flags (see above),
// checked against the index's status values. Empty when the message is not marked deleted.
// Throws EReadError when the header block no longer holds the status values the index read
// (the file was changed since it was listed).
std::vector<TByteEdit> UndeleteEdits(const TReadOnlyFile& mailFile, const TEmail& email);

// Writes the messages of emails numbered nums (positions in the index of mailFile), in that
// order, into one new mail file at targetPath, then flushes its folder once (TFolderFlush, with
// sync when given) and reads the new file back (CheckFailure) before returning. The file appears
// whole or not at all and never replaces anything: a taken name, or one with a ".msf" or ".sbd"
// beside it, becomes "<name> (2)", "(3)" and so on; a file with the very same bytes is left as it
// is (File.AlreadyThere). A name longer than MaxMailFolderName is shortened. The folder is opened
// once (TTargetFolder); when it no longer stands at its path once the messages are written,
// nothing is put in place and the result says why (Stopped). A message that cannot be read whole (the mail file
// shrank) is left out and recorded; the rest are written. No file is made when no message could
// be. Throws EFCreateError or EWriteError (nothing is left behind) when the file cannot be
// created or written. Progress as ExportMessages, with the label "Restoring": when the user stops
// it between messages, the messages written so far are put in place and flushed, and the
// result says Cancelled.
// Messages no longer where emails says, or of another file than listed (when given), are
// refused and recorded as ExportMessages does.
TRestoreResult RestoreMessages(const TReadOnlyFile& mailFile, const TEmailArray& emails,
    const std::vector<size_t>& nums, const std::string& targetPath, IProgress* progress = nullptr,
    TFolderFlush::TSyncFileSystem sync = {}, std::optional<TFileIdentity> listed = std::nullopt);

class TRestoreAhead;

// RestoreMessages into ahead.TargetPath(), with the mail file's bytes that ahead copied (see
// TRestoreAhead): the same messages, the same bytes, the same result.
TRestoreResult RestoreMessages(TRestoreAhead& ahead, const TReadOnlyFile& mailFile, const TEmailArray& emails,
    const std::vector<size_t>& nums, IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {},
    std::optional<TFileIdentity> listed = std::nullopt);

// RestoreMessages over messages of several mail files into one new mail file, in the items'
// order, failures named by each item's Number; a source that cannot be opened, or is not the
// listed file, fails each of its messages and the rest go on.
TRestoreResult RestoreMessages(const std::vector<TBatchSource>& sources, const std::vector<TBatchItem>& items,
    const std::string& targetPath, IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});

// The same over items of any sources (a disk scan's rows, read back piece by piece). A source's
// messages are kept by the restore until an item of another source comes.
TRestoreResult RestoreMessages(IBatchSources& sources, const std::vector<TBatchItem>& items,
    const std::string& targetPath, IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});

} // namespace quillmend
