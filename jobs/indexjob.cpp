/*
 * Runs TEmailParser over a mail file and gathers the index and what the parser noted on the way
 * into one result.
 */
#include "jobs/indexjob.h"

#include "mailbox/emailparser.h"

namespace quillmend {

TIndexResult IndexMailFile(const TReadOnlyFile& file, IProgress* progress)
{
    TEmailParser parser(progress);
    TEmailArray emails = parser.ParseFile(file);
    TIndexResult result;
    // The parser has these answers only once ParseFile has run; a cancelled read still fills them
    // in.
    result.Cancelled = parser.Cancelled();
    result.Problem = parser.Problem();
    result.BytesInNoMessage = parser.BytesInNoMessage();
    result.WithoutSeparator = parser.WithoutSeparator();
    if (!result.Cancelled)
        result.Listed = ListedFrom(file, std::move(emails));
    return result;
}

TIndexResult IndexMailFile(const std::string& chosen, IProgress* progress)
{
    const TReadOnlyFile file(MailFileFor(chosen));
    return IndexMailFile(file, progress);
}

} // namespace quillmend
