// An attachment's name from a message becomes a file name in the folder the user chose: whatever
// the name, the result is one plain name there, never a path and never "..".
#include "fuzzcheck.h"
#include "mime/messageparts.h"

#include <cstdint>

using namespace quillmend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the number; a NUL separates the name from the type.
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t nul = rest.find('\0');
    const std::string_view name = rest.substr(0, nul);
    const std::string_view type = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    const std::string file = SanitiseFileName(name, type, data[0]);
    Require(!file.empty() && file != "." && file != "..");
    Require(file.find('/') == std::string::npos && file.find('\\') == std::string::npos);
    Require(file.find("..") == std::string::npos);
    Require(file.front() != '.' && file.front() != ' ' && file.back() != '.' && file.back() != ' ');
    Require(IsShowableUtf8(file));
    Require(file.size() <= 255); // what a file name may be on the file systems mail lands on
    return 0;
}
