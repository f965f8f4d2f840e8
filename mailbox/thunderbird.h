#pragma once

#include "mailbox/Globals.h"
#include "mailbox/emailparser.h"

#include <string>

namespace quillmend {

class TReadOnlyFile;

// The one entry the windows use to index a mail file.
class TThunderbirdfile {
public:
    TEmailArray LoadEmails(const std::string& FileName, IScanProgress* Progress = nullptr) const;
    // Indexes the file the handle is open on: the caller reads bodies through the same handle,
    // so index and bodies are of one file even when the mail client replaces it meanwhile.
    TEmailArray LoadEmails(const TReadOnlyFile& File, IScanProgress* Progress = nullptr) const;
};

} // namespace quillmend
