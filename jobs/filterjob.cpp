/*
 * Narrows a list of message positions to those that pass a deleted-only condition and an optional
 * keyword. Both FilterMessages forms run the same loop, which gets a null file when there is no
 * keyword; SelectMessages turns a selection into a filter and runs it over the positions from
 * NumbersOf. The deleted test needs only the index and comes first, so a message it drops costs no
 * read.
 */
#include "jobs/filterjob.h"

#include "mailbox/bodysearch.h"
#include "mailbox/emailrange.h"
#include "mailbox/messagecheck.h"
#include "mime/messageparts.h"
#include "platform/foldsearch.h"

#include <stdexcept>

namespace quillmend {

namespace {

// file is read only for a keyword.
TFilterResult Filter(const TReadOnlyFile* file, const TEmailArray& emails, const std::vector<size_t>& nums,
    const TMessageFilter& filter, IProgress* progress, const std::function<void(size_t)>& found)
{
    TFilterResult result;
    std::optional<TCaseFoldSearcher> keyword;
    if (filter.Keyword)
        keyword.emplace(filter.Decoded ? NormalisedKeyword(*filter.Keyword) : *filter.Keyword);
    // Without a keyword the progress is withheld, so a filter over the index alone shows nothing
    // and cannot be stopped.
    TJobProgress shown(keyword ? progress : nullptr, "Searching", static_cast<int64_t>(nums.size()));
    for (size_t i = 0; i < nums.size(); ++i) {
        // Asked before the message is counted: a stop at i = 3 leaves Searched at 3, for the
        // messages 0 to 2.
        if (keyword && shown.Step(static_cast<int64_t>(i))) {
            result.Cancelled = true;
            break;
        }
        result.Searched = i + 1;
        const size_t num = nums[i];
        const TEmail& email = emails[num];
        if (filter.DeletedOnly && !MarkedDeleted(email))
            continue;
        try {
            // Runs before the body is matched, so a message that no longer stands as listed goes
            // to NotRead instead of being judged by other bytes.
            if (keyword)
                CheckListedMessage(*file, email);
            if (keyword && filter.Decoded) {
                const TByteRange range = EmailMessage(email);
                const TDecodedSearchResult searched
                    = SearchDecodedMessage(*file, range.Start, range.Start + range.Length, *keyword);
                // Noted whether or not the keyword was found; without a match the message is still
                // left out of Nums.
                if (!searched.Complete())
                    result.NotSearchedWhole.push_back(num);
                if (!searched.Found)
                    continue;
            } else if (keyword && !BodyContains(*file, email, *keyword, shown.Throttle())) {
                continue;
            }
        } catch (const EFileError& e) {
            result.NotRead.push_back({ num, e.what() });
            continue;
        }
        result.Nums.push_back(num);
        if (found)
            found(num);
    }
    return result;
}

} // namespace

TFilterResult FilterMessages(const TReadOnlyFile& file, const TEmailArray& emails, const std::vector<size_t>& nums,
    const TMessageFilter& filter, IProgress* progress, const std::function<void(size_t)>& found)
{
    return Filter(&file, emails, nums, filter, progress, found);
}

TFilterResult FilterMessages(const TEmailArray& emails, const std::vector<size_t>& nums, const TMessageFilter& filter,
    const std::function<void(size_t)>& found)
{
    // Keeps the null file below from being dereferenced, which the loop does whenever a keyword is
    // set.
    if (filter.Keyword)
        throw std::invalid_argument("a keyword filter reads the messages' bodies: it needs their file");
    return Filter(nullptr, emails, nums, filter, nullptr, found);
}

std::vector<size_t> SelectMessages(const TReadOnlyFile& file, const TEmailArray& emails,
    const TMessageSelection& selection, IProgress* progress, std::vector<size_t>* notSearchedWhole,
    std::vector<TMessageFailure>* notRead)
{
    TMessageFilter filter;
    filter.DeletedOnly = selection.DeletedOnly;
    filter.Keyword = selection.Keyword;
    filter.Decoded = selection.Decoded;
    TFilterResult result
        = FilterMessages(file, emails, NumbersOf(file.FileName(), emails, selection.Numbers), filter, progress);
    if (notSearchedWhole)
        *notSearchedWhole = std::move(result.NotSearchedWhole);
    if (notRead)
        *notRead = std::move(result.NotRead);
    // A member of a local is not moved implicitly on return; without std::move the vector would be
    // copied.
    return std::move(result.Nums);
}

} // namespace quillmend
