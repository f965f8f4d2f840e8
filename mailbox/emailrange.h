#pragma once

#include "mailbox/messageindex.h"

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
TByteRange EmailMessage(const TEmailView& Email);

// The body: from the CR LF of the empty line that closes the header block up to the message's
// end. A message whose header block never closed (BodyStart 0) has an empty body, never the
// bytes from the start of the file. Every reader of a body (filter, preview) takes it from here.
TByteRange EmailBody(const TEmailView& Email);

// Thunderbird's flags for a message deleted from its folder but still in the mail file: 0x0008
// (MSG_FLAG_EXPUNGED) in X-Mozilla-Status or 0x00200000 in X-Mozilla-Status2.
constexpr uint32_t MozillaStatusDeleted = 0x0008;
constexpr uint32_t MozillaStatus2Deleted = 0x00200000;

// Whether the message's status headers mark it deleted.
bool MarkedDeleted(const TEmailView& Email);

} // namespace quillmend
