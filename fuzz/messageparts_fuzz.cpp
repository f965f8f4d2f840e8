// A message decoded for reading, and the search in its decoded text: any bytes give showable
// header values, UTF-8 text and attachment names that are plain file names; every attachment can
// be written out; and a word of the plain text shown is found by the decoded search.
#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "mailbox/emailparser.h"
#include "mime/headerdecode.h"
#include "mime/messageparts.h"

#include <cctype>
#include <cstdint>

using namespace quillmend;

namespace {

// A word of ASCII letters and digits in text, at least three long, or "".
std::string SomeWord(const std::string& text)
{
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
        if (letter)
            continue;
        if (i - start >= 3)
            return text.substr(start, i - start);
        start = i + 1;
    }
    return {};
}

// The checks on the message [Start, End) of file.
void CheckMessage(const TReadOnlyFile& file, int64_t start, int64_t end)
{
    const TMessageParts parts(file, start, end);
    for (const std::string* value : { &parts.From, &parts.To, &parts.Cc, &parts.Date, &parts.Subject })
        Require(IsShowableUtf8(*value));
    Require(IsValidUtf8(parts.Text));
    for (size_t k = 0; k < parts.Attachments.size(); ++k) {
        const std::string& name = parts.Attachments[k].FileName;
        Require(!name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos);
        int64_t written = 0;
        parts.WriteAttachment(k, [&](std::string_view block) { written += static_cast<int64_t>(block.size()); });
        Require(written == parts.Attachments[k].Size);
    }
    const std::string word = parts.Html || parts.TextNotShown > 0 ? std::string() : SomeWord(parts.Text);
    if (word.empty())
        return;
    const TDecodedSearchResult found = SearchDecodedMessage(file, start, end, TCaseFoldSearcher(word));
    Require(found.Found || !found.Complete());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = WriteFuzzFile(data, size);
    const TReadOnlyFile file(path);
    const TEmailArray emails = TEmailParser().ParseFile(file);
    for (size_t i = 0; i < emails.size() && i < 4; ++i)
        CheckMessage(file, emails[i].MessageStart, emails[i].MessageEnd);
    // The same bytes as a message stored as a file of its own (a per-message folder's, or found
    // on a disk), which has no separator line.
    CheckMessage(file, 0, file.Size());
    return 0;
}
