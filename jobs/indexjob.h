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
// Opens the mail file chosen stands for (MailFileFor: "Inbox.msf" is Inbox) and indexes it.
// Throws EFOpenError.
TIndexResult IndexMailFile(const std::string& chosen, IProgress* progress = nullptr);

} // namespace quillmend
