#pragma once

#include <cstddef>
#include <string_view>

namespace quillmend {

// Where the header block starts in a message's first bytes: after the separator line that
// starts each message of a mail file ("From " and the rest of the line; Head's size when it
// holds no LF), or at 0 for a message stored in a file of its own, which starts with its header
// block. No field name holds a space, so a first line "From ..." is never a header line. Bytes
// too few to tell ("Fro") count as a separator line's start, as before.
inline size_t HeaderBlockOffset(std::string_view Head)
{
    constexpr std::string_view kSeparator = "From ";
    if (!(Head.size() >= kSeparator.size() ? Head.starts_with(kSeparator) : kSeparator.starts_with(Head)))
        return 0;
    const size_t lf = Head.find('\n');
    return lf == Head.npos ? Head.size() : lf + 1;
}

} // namespace quillmend
