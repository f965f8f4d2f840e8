// The carver on any disk contents gives the same rows at any block size (blocks are whole
// sectors; lines, records and sectors cross them) and past its bounds in memory, and rows that
// lie within the source.
#include "fuzzcheck.h"
#include "mailbox/carver.h"

#include <cstdint>
#include <cstring>

using namespace quillmend;

namespace {

class TMemorySource : public ICarveSource {
public:
    explicit TMemorySource(std::string_view bytes)
        : FBytes(bytes)
    {
    }
    int64_t Size() const override { return static_cast<int64_t>(FBytes.size()); }
    size_t Read(int64_t offset, char* buffer, size_t len, int& error) const override
    {
        error = 0;
        if (offset < 0 || static_cast<size_t>(offset) >= FBytes.size())
            return 0;
        const size_t n = std::min(len, FBytes.size() - static_cast<size_t>(offset));
        std::memcpy(buffer, FBytes.data() + offset, n);
        return n;
    }

private:
    std::string_view FBytes;
};

bool SameRows(const TCarveResults& a, const TCarveResults& b)
{
    return a.Emails == b.Emails && a.Info == b.Info && a.Unreadable.empty() && b.Unreadable.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the block size in sectors; the rest is the disk.
    const TMemorySource disk(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    TCarver whole;
    const TCarveResults once = whole.Carve(disk);
    TCarver blocks;
    blocks.SetBlockSize(TCarver::SectorSize * (1 + data[0] % 8));
    Require(SameRows(once, blocks.Carve(disk)));
    // Past their bounds in memory the index and the list continue in temporary files: the same rows.
    TCarver spilling;
    spilling.SetRowsInMemory(1);
    spilling.SetIndexRowsInMemory(1);
    const TCarveResults spilled = spilling.Carve(disk);
    Require(spilled.Rows() == once.Emails.size());
    for (size_t row = 0; row < spilled.Rows(); ++row)
        Require(spilled.EmailOf(row) == once.Emails[row] && spilled.InfoOf(row) == once.Info[row]);
    for (const TEmail& email : once.Emails)
        Require(email.MessageStart >= 0 && email.MessageStart < email.MessageEnd && email.MessageEnd <= disk.Size());
    return 0;
}
