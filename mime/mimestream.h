#pragma once

#include "mime/gmimeglue.h"
#include "platform/fileio.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quillmend {

struct TStreamSource;

// Caps on what GMime builds of one message: GMime keeps an object of about a kilobyte for every
// part and every header line, so a message of a million empty parts or header lines would cost
// gigabytes. Past a cap the rest of the message is not parsed, and what was left out is counted.
struct TMimeCaps {
    int64_t MaxHeaders = 10000; // header lines of all header blocks together
    int64_t MaxBoundaries = 10000; // lines starting with "--": each may start a part
};

// Where a message's header block starts in its first bytes: after its first line when that is a
// separator line (a mail file's message), else at its first byte (a message found on a disk as a
// file of its own, or read from a per-message folder, starts with its header block). Bytes that
// hold no whole first line: after them for a "From - " line (a separator line of any length),
// else 0.
size_t HeaderBlockOffset(std::string_view Bytes);

// A message's bytes read into memory with one read (as many as the system needs), for a search
// that reads the whole message anyway: GMime's parser then reads memory instead of making a
// read and a seek on the mail file for each of its small reads.
class TMessageBytes {
public:
    // Reads [Start, End) of File. Whole() is false when a read error stopped it: what was read
    // before is kept, and the reader should read the message through the file instead, which
    // tells a read error apart from the message's end. A file that ends before End is no error.
    TMessageBytes(const TReadOnlyFile& File, int64_t Start, int64_t End);
    ~TMessageBytes();
    TMessageBytes(const TMessageBytes&) = delete;
    TMessageBytes& operator=(const TMessageBytes&) = delete;

    std::string_view Bytes() const;
    bool Whole() const { return FWhole; }
    int64_t Start() const { return FStart; }

private:
    friend class TMimeMessage;
    GByteArray* FArray; // handed to GMime's memory stream (which then frees it) or freed here
    int64_t FStart;
    bool FWhole = true;
};

// One message of a mail file as GMime's object tree, parsed over the message's byte range
// without reading it into memory: the parser keeps the mail file's stream and each part's
// content stays a range of it, read only when decoded. Used from one thread at a time.
class TMimeMessage {
public:
    // Parses [Start, End) of File, the separator line at Start skipped (HeaderBlockOffset). Never throws for what
    // the bytes hold: broken MIME gives what GMime could read, and its warnings.
    TMimeMessage(const TReadOnlyFile& File, int64_t Start, int64_t End);
    // The same within Caps.
    TMimeMessage(const TReadOnlyFile& File, int64_t Start, int64_t End, const TMimeCaps& Caps);
    // The same from the message's bytes read whole before (Bytes.Whole()), which it takes over;
    // File is where they were read, for what the caps leave out.
    TMimeMessage(TMessageBytes&& Bytes, const TReadOnlyFile& File, const TMimeCaps& Caps);

    // The message; null only when the range holds nothing GMime reads as one.
    GMimeMessage* Message() const { return FMessage.get(); }
    // What GMime's parser reported, in one line; empty when it reported nothing.
    std::string Warnings() const;

    // What the caps left out: lines starting with "--" after the part cap (each a part not
    // parsed, or a part's end), and the header lines after the header cap in the header block
    // where it was reached (the rest of the message is not parsed either).
    int64_t BoundariesSkipped() const { return FBoundariesSkipped; }
    int64_t HeadersSkipped() const { return FHeadersSkipped; }
    // Parts GMime left unparsed because they were nested too deeply.
    int NestingOverflows() const { return FNestingOverflows; }

    // How many reads of the mail file stopped at a read error so far, while parsing or while
    // decoding a part's content since: GMime takes such a read for the end of the part or the
    // message, so what it gave then is short.
    int64_t ReadFailures() const;
    // Throws EReadError (naming the offset) when a read stopped at a read error after Before
    // failures (ReadFailures) were counted.
    void CheckReads(int64_t Before = 0) const;

    // Calls Visit for every part that holds content (no multipart), depth first, in order.
    // An attached message (message/rfc822) is one part: its inner parts are not visited.
    void ForEachLeaf(const std::function<void(GMimeObject* Part)>& Visit) const;

private:
    static void OnWarning(gint64 Offset, GMimeParserWarning Code, const gchar* Item, gpointer Self);
    static void OnHeader(GMimeParser* Parser, const char* Name, const char* Value, gint64 Offset, gpointer Self);
    void Parse(const TReadOnlyFile& File, int64_t Start, int64_t End, const TMimeCaps* Caps);
    // Parses with Stream, which holds the message from Headers to FEnd; Base is the offset in the
    // mail file of the stream's position 0.
    void ParseStream(GMimeStream* Stream, int64_t Base);

    std::shared_ptr<TStreamSource> FSource; // what the message's stream reads from
    TGObject<GMimeMessage> FMessage;
    GMimeStream* FStream = nullptr; // the parser's, while it parses
    const TMimeCaps* FCaps = nullptr;
    const TReadOnlyFile* FFile = nullptr;
    int64_t FBase = 0; // the mail file's offset of the stream's position 0
    int64_t FEnd = 0;
    int64_t FHeaders = 0;
    int64_t FBoundariesSkipped = 0;
    int64_t FHeadersSkipped = 0;
    int FNestingOverflows = 0;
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
