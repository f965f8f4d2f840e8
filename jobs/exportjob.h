#pragma once

#include "jobs/listedsource.h"
#include "mailbox/batchresult.h"
#include "mailbox/restore.h"
#include "platform/progress.h"
#include "platform/safewrite.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace quillmend {

// The jobs that write listed messages out. Both read the messages from the listed source's path
// again (EFOpenError before anything is written when it cannot be opened); each message is
// checked first to stand there as listed (the file's identity, its length, the record's digest)
// and refused as failed with MailFileChangedText when it does not, can be stopped between messages through the progress
// (the result says Cancelled; what was written is kept and flushed) and flush once at the end (sync as TFolderFlush's,
// the system's syncfs when empty).

// Each message of nums as RecoveredEmail<number>.eml in folder (ExportMessages). A list of several
// mail files reads each message from its own part's file (checked as a source of several).
TBatchResult ExportListed(const TListedSource& listed, const std::vector<size_t>& nums, const std::string& folder,
    IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});

// Where a restore of the listed source into to goes: an existing folder gets the new mail file
// named after the source (RestoreTargetIn); any other path is the new mail file's own.
std::string RestoreTargetFor(const std::string& to, const std::string& sourcePath);
// The same for a restore from a disk scan, where to may also be a Thunderbird profile folder: the
// new mail file goes into its Mail/Local Folders, where Thunderbird shows it.
std::string RestoreTargetForScan(const std::string& to, const std::string& sourcePath);

// The messages of nums into ONE new mail file at targetPath (RestoreMessages). Throws
// EFCreateError or EWriteError when the file cannot be made (nothing is written then).
TRestoreResult RestoreListed(const TListedSource& listed, const std::vector<size_t>& nums,
    const std::string& targetPath, IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});

// The same into ahead.TargetPath() with the copy ahead made of the listed mail file (see
// TRestoreAhead), for a restore of all its messages.
TRestoreResult RestoreListed(TRestoreAhead& ahead, const TListedSource& listed, const std::vector<size_t>& nums,
    IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});

// The same over messages of several listed sources: each item a message of one of them (see
// TBatchItem), exported as RecoveredEmail<Number>.eml, or restored into ONE new mail file.
TBatchResult ExportListed(const std::vector<TListedSource>& listed, const std::vector<TBatchItem>& items,
    const std::string& folder, IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});
TRestoreResult RestoreListed(const std::vector<TListedSource>& listed, const std::vector<TBatchItem>& items,
    const std::string& targetPath, IProgress* progress = nullptr, TFolderFlush::TSyncFileSystem sync = {});

// The name of the folder a restore from several mail files makes: "Recovered YYYY-MM-DD", the
// day given in the local time zone.
std::string RecoveredFolderName(std::chrono::system_clock::time_point day);
// The new mail file a restore of the messages nums of the listed source into the existing
// folder makes: named after the mail file they are of ("Inbox (recovered)", RestoreTargetIn),
// or RecoveredFolderName(now) when they are of several mail files of a list.
std::string RestoreFolderTarget(const std::string& folder, const TListedSource& listed, const std::vector<size_t>& nums,
    std::chrono::system_clock::time_point now);
// Where such a restore into to goes: an existing folder gets the new mail file named
// RecoveredFolderName(now); any other path is the new mail file's own.
std::string RestoreTargetForMany(const std::string& to, std::chrono::system_clock::time_point now);

} // namespace quillmend
