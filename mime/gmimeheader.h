#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmend {

// What header decoding (mime/headerdecode.h) asks of GMime: only values that need it come here.
// The windows link GMime for it directly; the command line reaches it through the decoding
// module (mime/mimemodule.h), loaded on the first call.

// The moment a date line (unfolded, no CR, LF or NUL) names, as GMime reads it, in seconds since
// the Unix epoch; nullopt when GMime reads no date in it.
std::optional<int64_t> GMimeDateSeconds(const std::string& line);

// Bytes of a charset iconv knows, appended to out as UTF-8 by GMime's iconv (which also knows
// the charset names mail uses beside iconv's own): a sequence the charset does not hold becomes
// U+FFFD. False, and nothing appended, when iconv does not know the charset.
bool GMimeConvert(std::string& out, const std::string& charset, std::string_view bytes);

} // namespace quillmend
