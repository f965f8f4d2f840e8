#include "mailbox/emailrange.h"

#include <algorithm>

namespace quillmend {

namespace {

TByteRange RangeBetween(int64_t start, int64_t end)
{
    if (start < 0 || end <= start)
        return { std::max<int64_t>(0, start), 0 };
    return { start, end - start };
}

} // namespace

TByteRange EmailMessage(const TEmailView& Email)
{
    return RangeBetween(Email.MessageStart, Email.MessageEnd);
}

TByteRange EmailBody(const TEmailView& Email)
{
    // The empty line that closes a header block always follows a separator line, so it can
    // never stand at offset 0: BodyStart 0 only ever means "never closed".
    if (Email.BodyStart <= 0)
        return { 0, 0 };
    return RangeBetween(Email.BodyStart, Email.MessageEnd);
}

bool MarkedDeleted(const TEmailView& Email)
{
    return (Email.MozillaStatus && (*Email.MozillaStatus & MozillaStatusDeleted) != 0)
        || (Email.MozillaStatus2 && (*Email.MozillaStatus2 & MozillaStatus2Deleted) != 0);
}

} // namespace quillmend
