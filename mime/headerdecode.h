#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmend {

// Header values for display, decoded by GMime. The input is a value as the message index keeps
// it: the bytes after the colon, the space in front included, unfolded or not.

// The value as UTF-8 text for display:
// - encoded words (RFC 2047, any charset iconv knows; Q and B) decoded, and adjacent encoded
//   words separated only by white space joined without it; a malformed encoded word stays as
//   text; a word in an unknown charset is read as UTF-8 or Windows-1252;
// - 8-bit text outside encoded words read as UTF-8 where a word is valid UTF-8, otherwise as
//   Windows-1252 (GMime decides per word);
// - CR and LF removed (unfolding), tabs and every other control character (C0, DEL, C1) turned
//   into a space, runs of white space kept, leading and trailing white space trimmed.
// The result is always valid UTF-8. Address headers (From, To) decode the same way and read as
// "Name <addr>". Throws nothing but std::bad_alloc.
std::string DecodeHeaderText(std::string_view raw);

// The moment a Date value names, in seconds since the Unix epoch (UTC), its time zone applied
// (numeric or obsolete names such as GMT, EST, PDT; an unknown zone counts as UTC). A date
// without time of day is midnight UTC. nullopt when GMime cannot read a date in it: empty values,
// words, an impossible day or time ("31 Feb", "25:00:00"), years before 1969 or after 9999.
// GMime reads leniently: two-digit years (and year 0) are years of 1950-2049, and a value of
// bare numbers such as "1 2 3" reads as a date.
std::optional<int64_t> ParseDateSeconds(std::string_view raw);

} // namespace quillmend
