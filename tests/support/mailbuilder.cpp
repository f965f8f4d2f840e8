/*
 * Appends messages to one growing text and notes its size between the parts, which gives each
 * message's offsets without any parsing.
 */
#include "support/mailbuilder.h"

namespace quillmend {

TMailBuilder& TMailBuilder::Add(const THeaders& Headers, std::string_view Body, std::string_view Separator)
{
    TEmail email;
    email.MessageStart = static_cast<int64_t>(FText.size());
    FText.append(Separator).append("\r\n");
    for (const auto& [name, value] : Headers)
        FText.append(name).append(": ").append(value).append("\r\n");
    // Taken before the empty line: in a first message, separator "From x" and header "A: b" take 8
    // + 6 bytes, so BodyStart is 14 and the body's first byte is at 16.
    email.BodyStart = static_cast<int64_t>(FText.size());
    FText.append("\r\n").append(Body);
    email.MessageEnd = static_cast<int64_t>(FText.size());
    FEmails.push_back(email);
    return *this;
}

TMailBuilder& TMailBuilder::AddRaw(std::string_view Message)
{
    TEmail email;
    email.MessageStart = static_cast<int64_t>(FText.size());
    FText.append(Message);
    email.MessageEnd = static_cast<int64_t>(FText.size());
    FEmails.push_back(email);
    return *this;
}

} // namespace quillmend
