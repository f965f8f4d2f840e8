// The header-line splitter on arbitrary bytes: whatever it accepts must be a name of printable
// bytes, a colon, and a value that starts with the space after it.
#include "mailbox/emailparser.h"

#include <cstdint>
#include <string_view>

using namespace quillmend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const TRPCField field = TEmailParser::ParseHeaderLine(line);
    if (!field.Valid) {
        if (!field.Name.empty() || !field.Value.empty())
            __builtin_trap();
        return 0;
    }
    const size_t colon = field.Name.size();
    if (colon == 0 || line.substr(0, colon) != field.Name || line[colon] != ':' || line[colon + 1] != ' ')
        __builtin_trap();
    for (const char c : field.Name)
        if (static_cast<unsigned char>(c) < 33 || static_cast<unsigned char>(c) > 126)
            __builtin_trap();
    // The value runs from the space after the colon to the line end: a final LF, or CR LF.
    std::string_view text = line;
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
    }
    if (field.Value != text.substr(colon + 1))
        __builtin_trap();
    TEmailParser::ApplyHeader(field, TEmail {});
    return 0;
}
