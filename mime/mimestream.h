#pragma once

#include "mime/gmimeglue.h"
#include "platform/fileio.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quillmend {

// One message of a mail file as GMime's object tree, parsed over the message's byte range
// without reading it into memory: the parser keeps the mail file's stream and each part's
// content stays a range of it, read only when decoded. Used from one thread at a time.
class TMimeMessage {
public:
    // Parses [Start, End) of File, the separator line at Start skipped. Never throws for what
    // the bytes hold: broken MIME gives what GMime could read, and its warnings.
    TMimeMessage(const TReadOnlyFile& File, int64_t Start, int64_t End);

    // The message; null only when the range holds nothing GMime reads as one.
    GMimeMessage* Message() const { return FMessage.get(); }
    // What GMime's parser reported, in one line; empty when it reported nothing.
    std::string Warnings() const;

    // Calls Visit for every part that holds content (no multipart), depth first, in order.
    // An attached message (message/rfc822) is one part: its inner parts are not visited.
    void ForEachLeaf(const std::function<void(GMimeObject* Part)>& Visit) const;

private:
    static void OnWarning(gint64 Offset, GMimeParserWarning Code, const gchar* Item, gpointer Self);

    TGObject<GMimeMessage> FMessage;
    int FWarningCount = 0;
    GMimeParserWarning FFirstWarning {};
};

// Hands the content of Part to Sink in blocks, decoded from its transfer encoding, and with
// Charset also converted from the part's charset to UTF-8 with line ends made LF. Stops early
// when Sink returns false. CharsetFailed (when given) is set when the part's charset cannot be
// converted (unknown to iconv): the bytes then come unconverted.
void DecodePart(
    GMimePart* Part, bool Charset, const std::function<bool(std::string_view)>& Sink, bool* CharsetFailed = nullptr);

// The part's MIME type in lower case, "text/plain" when it has none.
std::string PartMimeType(GMimeObject* Part);

} // namespace quillmend
