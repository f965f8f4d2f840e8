#pragma once

#include "mailbox/messageindex.h"
#include "platform/fileio.h"

#include <string>
#include <vector>

namespace quillmend {

class IProgress;

// A mail folder stored one file per message, as Thunderbird's "file per message" store keeps it
// (and other mail programs' maildir folders): a folder with cur/ and new/ below it (tmp/ for
// files being written), each file there one whole message, header block first, no separator
// line. Read only, like a mail file.

// Whether path is such a folder: it holds the folders cur and new.
bool IsMessageFolder(const std::string& path);

// The messages of a per-message folder, listed as a mail file's index is: Emails[i] is the
// message in the file Files[i], its offsets within that file (MessageStart 0, MessageEnd the
// file's size), so that a listed source can be one of these as well as a mail file.
struct TMessageFolderIndex {
    std::string Folder;
    std::vector<std::string> Files; // below Folder: "cur/1700000000.123.host:2,S"
    std::vector<TFileIdentity> Identities; // of each file read, beside Files
    TEmailArray Emails;
    bool Cancelled = false; // the user stopped it: the files listed are the ones read before
    // Files that could not be read, each error's text; they are not listed.
    std::vector<std::string> NotRead;
};

// The header block of a message stored in a file of its own, read with the mail file's reading
// rule (TLineScanner) from the file's first byte; the record covers the whole file. Throws
// EReadError.
TEmail ReadMessageFile(const TReadOnlyFile& file);

// Lists the regular files of cur/ and new/ (hidden ones, starting with '.', and symbolic links
// left out), by name, as messages. Progress, when given, is asked between files whether the
// user wants to stop. Throws EFOpenError when the folder cannot be listed.
TMessageFolderIndex ReadMessageFolder(const std::string& folder, IProgress* progress = nullptr);

} // namespace quillmend
