#pragma once

#include "mailbox/Globals.h"

#include <cstdint>

namespace quillmend {

// A byte range of a mail file: Length bytes from Start.
struct TByteRange {
    int64_t Start = 0;
    int64_t Length = 0;

    bool Empty() const { return Length <= 0; }
    bool operator==(const TByteRange&) const = default;
};

// The whole message, separator line first: what an export writes.
TByteRange EmailMessage(const TEmail& Email);

// The body: from the CR LF of the empty line that closes the header block up to the message's
// end. A message whose header block never closed (BodyStart 0) has an empty body, never the
// bytes from the start of the file. Every reader of a body (filter, preview) takes it from here.
TByteRange EmailBody(const TEmail& Email);

// True when the message's Thunderbird status says it is deleted: expunged locally (the
// X-Mozilla-Status flag 0x0008) or deleted on the IMAP server (the X-Mozilla-Status2 flag
// 0x00200000). Such a message is still in the file until the folder is compacted.
bool MarkedDeleted(const TEmail& Email);

} // namespace quillmend
