// The block scanner on arbitrary file contents must give the literal line-by-line reading's
// index, at any block size, and the index must hold its invariants.
#include "fuzzfile.h"
#include "mailbox/emailparser.h"
#include "oracle.h"

#include <cstdint>

using namespace quillmend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks a block size; the rest is the mail file.
    const size_t block = 1 + data[0] % 64;
    const std::string& path = WriteFuzzFile(data + 1, size - 1);
    const auto fileSize = static_cast<int64_t>(size - 1);

    TEmailParser parser;
    const TEmailArray full = parser.ParseFile(path);
    parser.SetBlockSize(block);
    if (parser.ParseFile(path) != full)
        __builtin_trap();
    // The reference reading leaves the header-block digest out (it would only repeat the hash).
    if (oracle::ParseFile(path) != oracle::WithoutDigests(full))
        __builtin_trap();

    int64_t previousEnd = 0;
    for (const TEmail& e : full) {
        if (e.MessageStart < previousEnd || e.MessageStart >= e.MessageEnd || e.MessageEnd > fileSize)
            __builtin_trap();
        if (e.BodyStart != 0 && (e.BodyStart <= e.MessageStart || e.BodyStart >= e.MessageEnd))
            __builtin_trap();
        previousEnd = e.MessageEnd;
    }
    return 0;
}
