#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One message of a mail file: the four header values the list shows, byte for byte as found
// (the space after the colon still in front), and where the message lies in the file.
// The whole message is [MessageStart, MessageEnd); its body is [BodyStart, MessageEnd).
struct TEmail {
    std::string From;
    std::string To;
    std::string Subject;
    std::string Date;
    int64_t MessageStart = 0; // first byte of the separator line ("From - ...")
    int64_t BodyStart = 0;    // the CR of the empty line that closes the header block; 0 if none
    int64_t MessageEnd = 0;   // one past the message's last byte; 0 while not yet known

    bool operator==(const TEmail&) const = default;
};

// The message index, in file order; a record's position is the message's number.
using TEmailArray = std::vector<TEmail>;
