#pragma once

#include "mailbox/emailparser.h"
#include "mailbox/messageindex.h"
#include "platform/fileio.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillmend {

// Raised when a selection names messages a mail file does not hold, or is not written well.
class ESelectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Message numbers from First to Last, both included; numbers are positions in the index, as
// the message list's "Item Num" shows them.
struct TNumberRange {
    size_t First = 0;
    size_t Last = 0;
    bool operator==(const TNumberRange&) const = default;
};

// Reads a list such as "3,7,12-20": numbers and ranges separated by commas, blanks around them
// allowed. Throws ESelectionError for anything else (empty items, a range running backwards).
std::vector<TNumberRange> ParseMessageNumbers(std::string_view list);

// Which messages of a mail file a piece of work takes. Every condition given must hold.
struct TMessageSelection {
    bool DeletedOnly = false; // only messages whose status marks them deleted (MarkedDeleted)
    std::optional<std::vector<TNumberRange>> Numbers; // only these, in this order; else all in file order
    std::optional<std::string> Keyword; // only bodies holding it, as the message list's filter finds it
};

// The numbers of the selected messages: the listed numbers in their order (each once), or every
// message in file order, then those the other conditions drop left out. Bodies are read from
// mailFile only for a keyword. Throws ESelectionError when a listed number is not in emails.
std::vector<size_t> SelectMessages(const TReadOnlyFile& mailFile, const TEmailArray& emails,
    const TMessageSelection& selection, IMessagePump* pump = nullptr);

} // namespace quillmend
