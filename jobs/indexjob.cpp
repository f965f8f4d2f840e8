/*
 * Turns a mail file or a per-message folder into a listed source, together with what reading it
 * left to tell the user. A chosen path is resolved first, then either goes to the folder reader or
 * is opened and parsed. Each call builds a fresh TIndexResult and keeps no state for the next.
 */
#include "jobs/indexjob.h"

#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "mailbox/messagefolder.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace quillmend {

TIndexResult IndexMailFile(const TReadOnlyFile& file, IProgress* progress)
{
    TEmailParser parser(progress);
    TEmailArray emails = parser.ParseFile(file);
    TIndexResult result;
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
    const std::string path = MailFileFor(chosen);
    if (IsMessageFolder(path))
        return IndexMessageFolder(path, progress);
    const TReadOnlyFile file(path);
    return IndexMailFile(file, progress);
}

TIndexResult IndexMessageFolder(const std::string& folder, IProgress* progress)
{
    TMessageFolderIndex read = ReadMessageFolder(folder, progress);
    TIndexResult result;
    result.Cancelled = read.Cancelled;
    if (result.Cancelled)
        return result;
    // The text gives the count of unread files but names just the first, so a folder with many of
    // them still yields one short message.
    if (!read.NotRead.empty())
        result.Problem = std::to_string(read.NotRead.size()) + " message files of " + folder
            + " could not be read and are not listed: " + read.NotRead.front();
    TListedSource& listed = result.Listed;
    listed.Parts.reserve(read.Files.size());
    // Files, Identities and Emails run in step: message i is in file i, so its part starts at i
    // and holds one message.
    for (size_t i = 0; i < read.Files.size(); ++i)
        listed.Parts.push_back(
            { (std::filesystem::path(folder) / read.Files[i]).string(), read.Identities[i], i, 1, folder });
    // Counted before the next line moves the records away.
    listed.DeletedCount = static_cast<size_t>(std::count_if(read.Emails.begin(), read.Emails.end(), MarkedDeleted));
    listed.Emails = std::make_shared<TEmailArray>(std::move(read.Emails));
    return result;
}

} // namespace quillmend
