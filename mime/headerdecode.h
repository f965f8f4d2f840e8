#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmend {

// Header values for display. The input is a value as the message index keeps it: the bytes
// after the colon, the space in front included, unfolded or not.

// How much of a value DecodeHeaderText reads: no list cell or label shows more, and a
// value of megabytes would otherwise cost the list seconds for every row it paints.
inline constexpr size_t kShownHeaderBytes = size_t { 64 } << 10;

// The value as UTF-8 text for display:
// - a fold (CR LF or LF before a space or tab) is removed, as unfolding does;
// - encoded words (RFC 2047, B and Q, any charset iconv knows, an RFC 2231 language tag after
//   '*' accepted) are decoded each on its own, missing base64 padding accepted; the bytes of
//   adjacent words of one charset are joined and converted once, so a character cut across two
//   words survives; white space between two encoded words is dropped; a word that does not
//   decode stays as written; a word in a charset iconv does not know is read as raw bytes;
// - the labels ISO-8859-1 and US-ASCII (and their aliases) are read as Windows-1252, as mail
//   programs and web browsers do;
// - 8-bit text outside encoded words is read as UTF-8 where a word is valid UTF-8, otherwise as
//   Windows-1252;
// - every control character (C0 with TAB, CR, LF and NUL, DEL, C1) is shown as one space;
//   leading and trailing white space is trimmed, runs inside are kept.
// Only the first kShownHeaderBytes of the value are read; a longer value ends in "…". The
// result is always valid UTF-8. Throws nothing but std::bad_alloc, and in the command line the
// EFileError of a decoding module that cannot be loaded (mime/mimemodule.h), which only a
// charset other than UTF-8 and Windows-1252 needs.
std::string DecodeHeaderText(std::string_view raw);

// The same for the whole value, however long: for the search in decoded text. Linear in the
// value's size.
std::string DecodeWholeHeaderText(std::string_view raw);

// Bytes as UTF-8 text: unchanged when they are valid UTF-8 (NUL counts as a character),
// otherwise read as Windows-1252 (every byte maps to a character, the five bytes Windows-1252
// leaves undefined to the C1 controls of the same number, as web browsers do).
std::string Utf8OrWindows1252(std::string_view bytes);
// Whether bytes are valid UTF-8; NUL is a character like any other.
bool IsValidUtf8(std::string_view bytes);
// Whether a charset label names Windows-1252 for text (ISO-8859-1, US-ASCII and their aliases
// included, as the WHATWG Encoding Standard lists them); any case.
bool NamesWindows1252(std::string_view label);
// Appends bytes read as Windows-1252 to out as UTF-8.
void AppendWindows1252(std::string& out, std::string_view bytes);

// The moment a Date value names, in seconds since the Unix epoch (UTC), its time zone applied
// (numeric or obsolete names such as GMT, EST, PDT; an unknown zone counts as UTC). A date
// without time of day is midnight UTC. nullopt when GMime cannot read a date in it: empty values,
// words, an impossible day or time ("31 Feb", "25:00:00"), years before 1969 or after 9999.
// GMime reads leniently: two-digit years (and year 0) are years of 1950-2049, and a value of
// bare numbers such as "1 2 3" reads as a date. Only the value's first kilobyte is read. The
// form nearly every mail program writes ("Mon, 15 Jan 2024 10:00:00 +0100 (CET)", a year from
// 1970 on) is read here without GMime, to the same moment; in the command line any other value
// loads the decoding module (and may throw its EFileError, as DecodeHeaderText).
std::optional<int64_t> ParseDateSeconds(std::string_view raw);

// The moment as ISO 8601 in UTC: "2023-03-15T22:30:00Z".
std::string IsoUtc(int64_t seconds);

} // namespace quillmend
