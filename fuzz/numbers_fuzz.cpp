// "--numbers": a list either reads or is refused with ESelectionError; what reads holds ranges
// that run forwards, and written out again it reads the same.
#include "fuzzcheck.h"
#include "mailbox/selection.h"

#include <cstdint>

using namespace quillmend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    std::vector<TNumberRange> ranges;
    try {
        ranges = ParseMessageNumbers(list);
    } catch (const ESelectionError&) {
        return 0;
    }
    Require(!ranges.empty());
    std::string again;
    for (const TNumberRange& range : ranges) {
        Require(range.First <= range.Last);
        again += (again.empty() ? "" : ",") + std::to_string(range.First);
        if (range.Last != range.First)
            again += "-" + std::to_string(range.Last);
    }
    Require(ParseMessageNumbers(again) == ranges);
    return 0;
}
