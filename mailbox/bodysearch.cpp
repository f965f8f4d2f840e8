#include "mailbox/bodysearch.h"

#include "mailbox/emailrange.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace quillmend {

namespace {

// maxMatch: the longest byte sequence the keyword can match.
template <class TSearcher>
bool Contains(const TReadOnlyFile& File, const TEmailView& Email, const TSearcher& Keyword, size_t maxMatch,
    TPumpThrottle* Throttle, size_t BlockSize)
{
    const TByteRange body = EmailBody(Email);
    const size_t overlap = maxMatch > 0 ? maxMatch - 1 : 0;
    BlockSize = std::max(BlockSize, overlap + 1);
    if (body.Empty())
        return maxMatch == 0;

    // Most bodies fit one block: size the buffer to the body, not to the block.
    const size_t capacity = static_cast<size_t>(std::min<int64_t>(body.Length, static_cast<int64_t>(BlockSize)));
    const auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    int64_t offset = body.Start;
    const int64_t end = body.Start + body.Length;
    size_t kept = 0; // bytes carried over from the previous block, at the buffer's front
    while (offset < end) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(end - offset, static_cast<int64_t>(capacity - kept)));
        const size_t got = File.ReadAt(offset, buffer.get() + kept, want);
        const size_t filled = kept + got;
        if (Keyword.Find(std::string_view(buffer.get(), filled)) != TSearcher::npos)
            return true;
        if (got < want)
            return false; // the file ends before the body does
        offset += static_cast<int64_t>(got);
        kept = std::min(overlap, filled);
        std::copy(buffer.get() + filled - kept, buffer.get() + filled, buffer.get());
        if (Throttle && Throttle->Due())
            Throttle->Pump();
    }
    return false;
}

} // namespace

bool BodyContains(const TReadOnlyFile& File, const TEmailView& Email, const TCaseInsensitiveSearcher& Keyword,
    TPumpThrottle* Throttle, size_t BlockSize)
{
    return Contains(File, Email, Keyword, Keyword.NeedleSize(), Throttle, BlockSize);
}

bool BodyContains(const TReadOnlyFile& File, const TEmailView& Email, const TCaseFoldSearcher& Keyword,
    TPumpThrottle* Throttle, size_t BlockSize)
{
    return Contains(File, Email, Keyword, Keyword.MaxMatchSize(), Throttle, BlockSize);
}

} // namespace quillmend
