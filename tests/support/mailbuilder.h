#pragma once

#include "mailbox/messageindex.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmend {

// Header lines of one message, in order: name and value ("Subject", "Hello").
using THeaders = std::vector<std::pair<std::string, std::string>>;

// Builds the text of a mail file as Thunderbird writes it: message after message, each a
// separator line, a header block, the empty line that closes it and the body, every line
// ending in CR LF. Beside the text it keeps each message's place in it, known from how the
// text was put together rather than read back from it.
class TMailBuilder {
public:
    static constexpr std::string_view kSeparator = "From - Mon Jan 01 00:00:00 2007";

    // Appends a message: Separator, one line "Name: Value" per header, the empty line, then
    // Body exactly as given (no line end is added to it).
    TMailBuilder& Add(const THeaders& Headers, std::string_view Body, std::string_view Separator = kSeparator);
    // Appends bytes that count as one whole message as they are, for messages no well-formed
    // header block describes. Its record has BodyStart 0: where its body starts is not known.
    TMailBuilder& AddRaw(std::string_view Message);

    const std::string& Text() const { return FText; }
    // One record per message, in order: MessageStart, BodyStart (the CR of the empty line) and
    // MessageEnd. The header values are left empty.
    const TEmailArray& Emails() const { return FEmails; }

private:
    std::string FText;
    TEmailArray FEmails;
};

} // namespace quillmend
