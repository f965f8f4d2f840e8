#pragma once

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
    bool Decoded = false; // the keyword is looked for in the decoded text instead (jobs/filterjob.h)
};

// The listed numbers in their order, each once, or every message in file order without a list.
// Throws ESelectionError, naming fileName, when a listed number is not in emails.
std::vector<size_t> NumbersOf(
    const std::string& fileName, const TEmailArray& emails, const std::optional<std::vector<TNumberRange>>& numbers);
// The same for a list of count messages that is not held as one index (a disk scan's rows).
std::vector<size_t> NumbersOf(
    const std::string& fileName, size_t count, const std::optional<std::vector<TNumberRange>>& numbers);

} // namespace quillmend
