/*
 * Both overloads index a mail file with a TEmailParser made for that one call, so no parser state
 * outlives it.
 */
#include "mailbox/thunderbird.h"

namespace quillmend {

TEmailArray TThunderbirdfile::LoadEmails(const std::string& FileName, IScanProgress* Progress) const
{
    TEmailParser parser(Progress);
    return parser.ParseFile(FileName);
}

TEmailArray TThunderbirdfile::LoadEmails(const TReadOnlyFile& File, IScanProgress* Progress) const
{
    TEmailParser parser(Progress);
    return parser.ParseFile(File);
}

} // namespace quillmend
