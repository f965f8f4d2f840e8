// The message index on arbitrary header values and offsets: every record must read back as the
// values it was given, byte for byte, however the index keeps them (a From or To shared, a Date
// packed, an empty Subject, offsets beside the block), also after a record is set again.
#include "mailbox/messageindex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace quillmend;

namespace {

// The input's pieces between NUL bytes, taken in turn.
class TPieces {
public:
    TPieces(const uint8_t* data, size_t size)
        : FText(reinterpret_cast<const char*>(data), size)
    {
    }
    bool Done() const { return FAt >= FText.size(); }
    std::string Next()
    {
        if (Done())
            return {};
        const size_t end = std::min(FText.find('\0', FAt), FText.size());
        std::string piece(FText.substr(FAt, end - FAt));
        FAt = end + 1;
        return piece;
    }
    int64_t Number()
    {
        const std::string piece = Next();
        uint64_t value = 0;
        std::memcpy(&value, piece.data(), std::min(piece.size(), sizeof(value)));
        return static_cast<int64_t>(value >> (piece.size() % 24));
    }

private:
    std::string_view FText;
    size_t FAt = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TPieces pieces(data, size);
    std::vector<TEmail> records;
    TEmailArray emails;
    while (!pieces.Done() && records.size() < 64) {
        TEmail email;
        email.From = pieces.Next();
        email.To = pieces.Next();
        email.Subject = pieces.Next();
        email.Date = pieces.Next();
        email.MessageStart = pieces.Number();
        email.BodyStart = pieces.Number();
        email.MessageEnd = pieces.Number();
        if (email.MessageStart & 1)
            email.MozillaStatus = static_cast<uint32_t>(email.BodyStart);
        if (email.MessageEnd & 1)
            email.MozillaStatus2 = static_cast<uint32_t>(email.MessageStart);
        // Every third record replaces an earlier one instead.
        if (records.size() % 3 == 2) {
            const size_t at = static_cast<size_t>(email.MessageEnd) % records.size();
            emails.Set(at, email);
            records[at] = email;
        }
        emails.push_back(email);
        records.push_back(email);
    }
    if (emails.size() != records.size())
        __builtin_trap();
    for (size_t i = 0; i < records.size(); ++i) {
        const TEmailView view = emails[i];
        const TEmail& e = records[i];
        if (view.From != e.From || view.To != e.To || view.Subject != e.Subject || view.Date.Text() != e.Date
            || emails.DateOf(i) != e.Date || view.MessageStart != e.MessageStart || view.BodyStart != e.BodyStart
            || view.MessageEnd != e.MessageEnd || view.MozillaStatus != e.MozillaStatus
            || view.MozillaStatus2 != e.MozillaStatus2)
            __builtin_trap();
    }
    return 0;
}
