#pragma once

#include "mailbox/messageindex.h"
#include "platform/casetable.h"
#include "platform/fileio.h"
#include "platform/foldsearch.h"
#include "platform/pump.h"

#include <cstddef>

namespace quillmend {

// Bodies are read in blocks of this size, so a body of gigabytes costs one block of memory.
constexpr size_t kBodySearchBlock = size_t { 4 } << 20;

// True when the keyword occurs in the message's body (see EmailBody), letters compared without
// regard to case. The body is read from File block by block; consecutive blocks overlap by the
// keyword's length less one byte, so an occurrence across two blocks is found. A body shorter on
// disk than in the index (the file shrank) is searched as far as it reads. Throttle, when given,
// may pump between blocks of a long body.
bool BodyContains(const TReadOnlyFile& File, const TEmailView& Email, const TCaseInsensitiveSearcher& Keyword,
    TPumpThrottle* Throttle = nullptr, size_t BlockSize = kBodySearchBlock);
// The same with letters of any alphabet compared by Unicode case folding (see TCaseFoldSearcher);
// blocks overlap by the longest match less one byte.
bool BodyContains(const TReadOnlyFile& File, const TEmailView& Email, const TCaseFoldSearcher& Keyword,
    TPumpThrottle* Throttle = nullptr, size_t BlockSize = kBodySearchBlock);

} // namespace quillmend
