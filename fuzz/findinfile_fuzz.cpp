// The line-end finder against a naive search from every start offset.
#include "fuzzfile.h"
#include "mailbox/emailparser.h"

#include <cstdint>
#include <string_view>

// Compares FindInFile for CR LF with string_view::find from each start offset, one past the end of
// the data included, where -1 is expected. Inputs over 4096 bytes are skipped because the work
// grows with the square of the size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const std::string& path = WriteFuzzFile(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TEmailParser parser;
    for (size_t start = 0; start <= size + 1; ++start) {
        const size_t naive = start <= size ? text.find("\r\n", start) : std::string_view::npos;
        const int64_t expected = naive == std::string_view::npos ? -1 : static_cast<int64_t>(naive);
        if (parser.FindInFile("\r\n", path, static_cast<int64_t>(start)) != expected)
            __builtin_trap();
    }
    return 0;
}
