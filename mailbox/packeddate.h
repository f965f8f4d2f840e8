#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillmend {

// A Date header value as most mail carries it, " Mon, 6 Jun 2014 16:01:00 +0100" (the space
// after the colon in front; the weekday, the seconds and a zone name such as " (UTC)" after the
// offset may be absent), in one number of 63 bits instead of some 32 bytes: the message index
// keeps a date so where the text made again from the number is the value byte for byte.

// The most bytes FormatPackedDate writes.
constexpr size_t kPackedDateText = 48;

// The value's fields in one number, when FormatPackedDate gives back exactly Value; otherwise
// nothing (another layout, other spacing, a named zone, a value out of range).
std::optional<uint64_t> PackDate(std::string_view Value);

// The text of a number PackDate made, written to Out (room for kPackedDateText bytes); its length.
size_t FormatPackedDate(uint64_t Packed, char* Out);

} // namespace quillmend
