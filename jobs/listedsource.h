#pragma once

#include "mailbox/carver.h"
#include "mailbox/messageindex.h"
#include "platform/fileio.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quillmend {

// The mail file a chosen path stands for: the path itself, or for a summary file "X.msf" (any
// letter case) the mail file X beside it when there is one, or the per-message folder X (one
// with cur/ and new/, IsMessageFolder) when that stands there instead.
std::string MailFileFor(const std::string& chosen);

// One mail file of a list of several: where it is, the file its messages were read from, and
// which of the list's messages are its own, (*Emails)[First, First + Count). A per-message
// folder is one part per message file (Count 1), each with the folder in Folder, so that each
// message is read from its own file and checked against that file's identity.
struct TListedPart {
    std::string Path;
    TFileIdentity Identity;
    size_t First = 0;
    size_t Count = 0; // 0 also for a file that could not be read, or was not read (cancelled)
    std::string Folder; // the per-message folder Path is a message file of; empty for a mail file

    // What the user listed this part as: the mail file, or the per-message folder.
    const std::string& Source() const { return Folder.empty() ? Path : Folder; }
};

// What a front end lists: the source (a mail file, or the disk image or device carved), the
// file its index was read from, the index, the carving's extras and the deleted count. A job
// makes a whole new value; the front end swaps it in, in one step, once the job succeeded.
// A list of several mail files ("All mail files") has no Path and no Identity of its own:
// its index holds their messages one file after another, numbered on through all of them,
// and Parts says which file each is of.
struct TListedSource {
    std::string Path; // empty (and no Parts): nothing is listed
    TFileIdentity Identity; // the file the index was read from
    std::shared_ptr<const TEmailArray> Emails = std::make_shared<const TEmailArray>(); // never null
    // Carve->at(i) belongs to (*Emails)[i] when carved; null for a mail file. Shared with the list.
    std::shared_ptr<const std::vector<TCarveInfo>> Carve;
    // A disk scan's rows: Emails and Carve are its rows held in memory, the first ones; the rows
    // after them are read back from its temporary file (TCarveResults::Spilled). Null for a mail
    // file, and for a scan whose rows are all in Emails.
    std::shared_ptr<const TCarveResults> Scan;
    size_t DeletedCount = 0; // messages whose status marks them deleted
    std::vector<TListedPart> Parts; // several mail files: each one, in list order; else empty

    bool Carved() const { return Carve != nullptr; }
    // How many messages are listed: Emails' and the scan's rows past them.
    size_t Count() const { return Scan ? Scan->Rows() : Emails->size(); }
    // Message num, wherever it is held; throws std::out_of_range past Count().
    TEmail EmailAt(size_t num) const;
    // What the carving found of message num (a default value for a mail file's message).
    TCarveInfo InfoAt(size_t num) const;
    bool Several() const { return !Parts.empty(); }
    bool Empty() const { return Path.empty() && Parts.empty(); }
    // The part message num is of (0 for a list of one source).
    size_t PartOf(size_t num) const;
    // The mail file message num was read from: Path, or its part's.
    const std::string& PathOf(size_t num) const;
    // Opens the file message num was read from, as Open does (a part's own path and identity).
    std::unique_ptr<TReadOnlyFile> OpenOf(size_t num) const;
    // The mail files listed: Path, or each part's source (a per-message folder once).
    std::vector<std::string> Paths() const;
    // How many mail files and per-message folders are listed (the parts of one folder count once).
    size_t SourceCount() const;
    // The positions of the messages in file order: all of them, or with OnlyOnDisk those of a
    // carved source that no mail file holds (every one of a mail file's).
    std::vector<size_t> Nums(bool OnlyOnDisk = false) const;
    // Opens the source again to read messages from it (a carved one as a disk or image). Throws
    // EFOpenError, or EFileReplacedError when the path leads to another file than the index is of
    // (a mail client compacted it since): the index's offsets mean nothing in another file.
    std::unique_ptr<TReadOnlyFile> Open() const;
    // Opens the path again, whatever file it leads to now: the caller checks each message
    // against Identity (CheckListedMessage). Throws EFOpenError.
    std::unique_ptr<TReadOnlyFile> OpenPath() const;
};

// The listed value for an index read from file.
TListedSource ListedFrom(const TReadOnlyFile& file, TEmailArray emails);

} // namespace quillmend
