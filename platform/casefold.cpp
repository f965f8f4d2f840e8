/*
 * Hands one code point to ICU and keeps no state.
 */
#include "platform/casefold.h"

#include <unicode/uchar.h>

namespace quillmend {

int32_t FoldCase(int32_t c)
{
    return u_foldCase(c, U_FOLD_CASE_DEFAULT);
}

} // namespace quillmend
