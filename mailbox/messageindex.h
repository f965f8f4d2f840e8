#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillmend {

// Header values read from a mail file are kept up to this many bytes (one more than any view
// shows of a value, so a cut value shows as a long one) and cut there: no header costs more
// than a small fixed amount of memory, however long it is in the file.
constexpr size_t MaxHeaderValue = (size_t { 64 } << 10) + 1;

// One message of a mail file: the four header values the list shows, byte for byte as found
// (unfolded, the space after the colon still in front, each at most MaxHeaderValue bytes), the
// message's Thunderbird status, and where the message lies in the file.
// The whole message is [MessageStart, MessageEnd); its body is [BodyStart, MessageEnd).
struct TEmail {
    std::string From;
    std::string To;
    std::string Subject;
    std::string Date;
    int64_t MessageStart = 0; // first byte of the separator line ("From - ...", "From sender date")
    int64_t BodyStart = 0; // first byte (CR or LF) of the empty line that closes the header block; 0 if none
    int64_t MessageEnd = 0; // one past the message's last byte; 0 while not yet known
    // The first X-Mozilla-Status (low 16 bits of the message flags) and X-Mozilla-Status2 (the
    // high bits, unshifted) of the header block, read as hexadecimal; empty when the header is
    // absent or its value is not 1 to 8 hexadecimal digits.
    std::optional<uint32_t> MozillaStatus;
    std::optional<uint32_t> MozillaStatus2;
    // A digest of the separator line and the header block's start, Thunderbird's status lines
    // left out (THeaderDigest): what proves, before the message is read again, that its bytes
    // still stand at its offset.
    uint64_t Digest = 0;
    bool ValuesCut = false; // a header value was longer than the index keeps and was cut
    // Not a message: a stretch of text that lies in no message (before the first separator
    // line), listed so that it is not lost. No header values; read and exported as it is.
    bool Fragment = false;

    bool operator==(const TEmail&) const = default;
};

// The four header values a record keeps, by name: for code that picks one of them (the scanner
// by the header line it reads, the list by its column).
enum class THeaderValue { From, To, Subject, Date };
inline constexpr std::string TEmail::*kHeaderValueMembers[]
    = { &TEmail::From, &TEmail::To, &TEmail::Subject, &TEmail::Date };

inline std::string& HeaderValue(TEmail& email, THeaderValue which)
{
    return email.*kHeaderValueMembers[static_cast<size_t>(which)];
}
inline const std::string& HeaderValue(const TEmail& email, THeaderValue which)
{
    return email.*kHeaderValueMembers[static_cast<size_t>(which)];
}

// The message index, in file order; a record's position is the message's number.
using TEmailArray = std::vector<TEmail>;

} // namespace quillmend
