#pragma once

#include <cstdint>
#include <string_view>

namespace quillmend {

// Stops the run where a property fails: libFuzzer keeps the input that did it.
inline void Require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Whether text is UTF-8 without control characters (C0, DEL, C1): what a list cell or a file
// name may show.
inline bool IsShowableUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        size_t length = lead < 0x80        ? 1
            : lead >= 0xc2 && lead <= 0xdf ? 2
            : lead >= 0xe0 && lead <= 0xef ? 3
            : lead >= 0xf0 && lead <= 0xf4 ? 4
                                           : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<uint8_t>(text[i + k]) & 0xc0) != 0x80)
                return false;
        if (lead < 0x20 || lead == 0x7f || (lead == 0xc2 && static_cast<uint8_t>(text[i + 1]) < 0xa0))
            return false;
        i += length;
    }
    return true;
}

} // namespace quillmend
