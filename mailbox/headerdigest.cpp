/*
 * Hashes a message's separator line and header lines up to FSpanEnd, BeginLine deciding for each
 * line whether the Add calls after it count.
 */
#include "mailbox/headerdigest.h"

#include "mailbox/headergrammar.h"

#include <algorithm>

namespace quillmend {

void THeaderDigest::BeginLine(int64_t offset, std::string_view start)
{
    if (offset >= FSpanEnd)
        return;
    if (!start.empty() && (start[0] == ' ' || start[0] == '\t'))
        return; // a folded line goes with the header above it
    const THeaderName name = HeaderLineName(start.substr(0, std::min<size_t>(start.size(), 64)));
    FSkipping
        = name == THeaderName::MozillaStatus || name == THeaderName::MozillaStatus2 || name == THeaderName::MozillaKeys;
}

void THeaderDigest::Add(int64_t offset, std::string_view bytes)
{
    if (FSkipping || offset >= FSpanEnd)
        return;
    // With 4 bytes left before FSpanEnd, a 10-byte piece adds its first 4.
    FDigest.Add(
        bytes.substr(0, static_cast<size_t>(std::min<int64_t>(FSpanEnd - offset, static_cast<int64_t>(bytes.size())))));
}

uint64_t THeaderDigest::Value() const
{
    const TDigest128 d = FDigest.Finish();
    // B is multiplied first, so equal halves don't simply cancel out.
    return d.A ^ (d.B * 0x9E3779B97F4A7C15ULL);
}

} // namespace quillmend
