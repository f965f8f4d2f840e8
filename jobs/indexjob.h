#pragma once

#include "jobs/listedsource.h"
#include "platform/progress.h"

#include <cstdint>
#include <string>

namespace quillmend {

// What indexing a mail file gives: the value to list, unless the user stopped it.
struct TIndexResult {
    TListedSource Listed; // empty when Cancelled
    bool Cancelled = false;
    // What went wrong while the file was read (TEmailParser::Problem): the list holds what was
    // read before; empty when nothing did.
    std::string Problem;
    // How many bytes of the file lie in no message (TEmailParser::BytesInNoMessage); the ones
    // that hold text are listed as fragments.
    int64_t BytesInNoMessage = 0;
    // What the file looks like when it holds no separator line at all but text, for the user
    // (TEmailParser::WithoutSeparator); else empty.
    std::string WithoutSeparator;
};

// Indexes the mail file the handle is open on (TEmailParser), so that index and bodies read later
// through the same handle are of one file. Progress as TEmailParser.
TIndexResult IndexMailFile(const TReadOnlyFile& file, IProgress* progress = nullptr);
// Opens the mail file chosen stands for (MailFileFor: "Inbox.msf" is Inbox) and indexes it; a
// per-message folder is listed by IndexMessageFolder. Throws EFOpenError.
TIndexResult IndexMailFile(const std::string& chosen, IProgress* progress = nullptr);

// The messages of a per-message folder (ReadMessageFolder) as a listed source of several parts:
// one part per message file (Count 1, Folder the folder), numbered in the folder's order, so that
// view, filters, checks, export and restore read each message from its own file and refuse a file
// replaced since (its identity). Listed.Path stays empty (a list of several). Files that could not
// be read are said in Problem; they are not listed. Memory per message, beside its record: one
// part of 96 bytes and its two paths' heap blocks (the message file's and the folder's: about 300
// bytes in all for a folder path of 60 characters).
// Progress is only asked whether to stop. Throws EFOpenError when the folder cannot be listed.
TIndexResult IndexMessageFolder(const std::string& folder, IProgress* progress = nullptr);

} // namespace quillmend
