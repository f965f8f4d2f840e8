#pragma once

#include "mailbox/batchresult.h"
#include "mailbox/messageindex.h"
#include "mailbox/selection.h"
#include "platform/fileio.h"
#include "platform/progress.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillmend {

// Which of a list's messages a filter lets through; every condition given must hold.
struct TMessageFilter {
    bool DeletedOnly = false; // only messages whose status marks them deleted (MarkedDeleted)
    // Only messages whose body holds the keyword, letters of any alphabet in any case (Unicode
    // case folding of the raw bytes).
    std::optional<std::string> Keyword;
    // The keyword is looked for in each message's decoded text parts and its decoded Subject,
    // From and To instead (SearchDecodedMessage), the keyword in NFC as that text is: slower, so
    // it shows progress and can stop.
    bool Decoded = false;
};

// What a filter let through.
struct TFilterResult {
    std::vector<size_t> Nums; // in the order given
    bool Cancelled = false; // the user stopped the search: Nums holds the matches found so far
    size_t Searched = 0; // how many messages were looked at
    // Messages the decoded search could not search whole (parts or header lines past its caps);
    // a match in what was skipped is not found.
    std::vector<size_t> NotSearchedWhole;
    // Messages that could not be read to search them (a read error, a changed mail file), and why;
    // they are not among the matches.
    std::vector<TMessageFailure> NotRead;
};

// The messages of nums (positions in emails, in that order) that filter lets through. Bodies
// are read from file only for a keyword, then on every core (threads when not 0): batches of
// messages go to a pool of threads, and the results come back on the calling thread in the order
// of nums. Progress, when given, is opened with "Searching" and the count, and is shown and
// pumped from the calling thread while it waits; a cancel stops the threads at their next
// message and keeps the matches before the first message not yet taken. found, when given, hears
// of each match in that order as soon as it and every message before it are searched.
TFilterResult FilterMessages(const TReadOnlyFile& file, const TEmailArray& emails, const std::vector<size_t>& nums,
    const TMessageFilter& filter, IProgress* progress = nullptr, const std::function<void(size_t)>& found = {},
    unsigned threads = 0);
// The same for a filter without a keyword: only the index is looked at, so no file is needed (a
// mail file gone since it was listed can still be filtered). Throws std::invalid_argument for a
// filter with a keyword.
TFilterResult FilterMessages(const TEmailArray& emails, const std::vector<size_t>& nums, const TMessageFilter& filter,
    const std::function<void(size_t)>& found = {});

// What a selection asks of the messages besides their numbers.
TMessageFilter FilterOf(const TMessageSelection& selection);

// The numbers of the selected messages: the listed numbers in their order (each once), or every
// message in file order, then those the other conditions drop left out (FilterMessages). Throws
// ESelectionError when a listed number is not in emails. notSearchedWhole, when given, receives
// TFilterResult::NotSearchedWhole; notRead, when given, TFilterResult::NotRead.
std::vector<size_t> SelectMessages(const TReadOnlyFile& file, const TEmailArray& emails,
    const TMessageSelection& selection, IProgress* progress = nullptr, std::vector<size_t>* notSearchedWhole = nullptr,
    std::vector<TMessageFailure>* notRead = nullptr);

} // namespace quillmend
