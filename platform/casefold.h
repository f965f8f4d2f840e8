#pragma once

#include <cstdint>

namespace quillmend {

// Unicode simple case folding of a code point (ICU's u_foldCase, default options); anything that
// is no code point comes back as it is. The windows link ICU for it directly; the command line
// reaches it through the decoding module (mime/mimemodule.h), loaded on the first call.
int32_t FoldCase(int32_t c);

} // namespace quillmend
