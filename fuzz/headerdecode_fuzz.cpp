// Header values and dates as the message list shows them: any bytes give showable UTF-8 with no
// white space at either end, the whole-value decoding gives UTF-8 too, and a date that reads
// lies in the years the reader promises.
#include "fuzzcheck.h"
#include "mime/headerdecode.h"

#include <cstdint>

using namespace quillmend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const std::string shown = DecodeHeaderText(raw);
    Require(IsShowableUtf8(shown));
    Require(shown.empty() || (shown.front() != ' ' && shown.back() != ' '));
    Require(IsValidUtf8(DecodeWholeHeaderText(raw)));
    Require(IsValidUtf8(Utf8OrWindows1252(raw)));

    if (const std::optional<int64_t> seconds = ParseDateSeconds(raw)) {
        // 1969 (a zone west of UTC moves 1970 back) to the end of 9999, a day's zone either way.
        Require(*seconds >= -366 * 86400 - 86400 && *seconds <= 253402300799 + 86400);
        const std::string iso = IsoUtc(*seconds);
        Require(iso.size() == 20 && iso[10] == 'T' && iso.back() == 'Z');
    }
    return 0;
}
