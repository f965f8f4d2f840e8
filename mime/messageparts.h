#pragma once

#include "platform/fileio.h"
#include "platform/foldsearch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillmend {

class TMimeMessage;

// How much of a message's text is kept for display: a text box lays out plain text about five
// times faster than HTML, so plain text may be longer. HTML is laid out in one go on the
// window's thread: its limit keeps that well under a tenth of a second for ordinary HTML.
struct TTextLimits {
    size_t Plain = size_t { 4 } << 20;
    size_t Html = size_t { 256 } << 10;
};

// A part of the message shown as an attachment: every part that holds content other than the
// text shown, and its text alternatives.
struct TAttachment {
    std::string FileName; // sanitised (see SanitiseFileName); UTF-8
    std::string MimeType; // "image/png"
    std::string ContentId; // without angle brackets; empty when the part has none
    int64_t Size = 0; // decoded bytes
};

// One message of a mail file decoded for reading: header fields, the text to show, the
// attachments. Parsed over the message's byte range with GMime; the content of the parts stays
// in the mail file and is decoded when asked for, so a message of hundreds of megabytes costs
// the shown text plus a bounded amount. Broken MIME gives what can be read and a note, never
// an exception (bar std::bad_alloc). Used from one thread at a time.
class TMessageParts {
public:
    // Parses [Start, End) of File (EmailMessage's range: the separator line first).
    TMessageParts(const TReadOnlyFile& File, int64_t Start, int64_t End, TTextLimits Limits = {});
    ~TMessageParts();
    TMessageParts(const TMessageParts&) = delete;
    TMessageParts& operator=(const TMessageParts&) = delete;

    // Header fields decoded for display (UTF-8); empty when absent.
    std::string From, To, Cc, Date, Subject;
    // The text shown: the first text/plain part, or when there is none the first text/html
    // part (Html true), decoded and converted to UTF-8, LF line ends, cut to the limit at a
    // character boundary. TextNotShown counts the text's bytes after the cut.
    std::string Text;
    bool Html = false;
    int64_t TextNotShown = 0;
    std::vector<TAttachment> Attachments;
    // One line on what was wrong with the message (GMime's parser warnings, text whose charset
    // could not be converted, a read error that cut it short); empty when nothing was.
    std::string Note;

    // Hands attachment Index's decoded content to Sink in blocks; throws std::out_of_range for
    // a wrong index, and EReadError when the mail file could not be read to the content's end
    // or could not be read whole when the message was parsed (what Sink got is then short, or
    // nothing). An exception from Sink propagates.
    void WriteAttachment(size_t Index, const std::function<void(std::string_view)>& Sink) const;
    // The attachment whose Content-ID is Cid (what an HTML text's "cid:" address names), or -1.
    int FindContentId(std::string_view Cid) const;

private:
    void ReadHeaders();
    void ReadParts(const TTextLimits& Limits);

    std::unique_ptr<TMimeMessage> FMime;
    std::vector<void*> FAttachmentParts; // GMimeObject* of each attachment, owned by FMime
    int64_t FReadFailures = 0; // reads that stopped at a read error while the message was parsed
};

// The name a part's file name becomes on disk: the last component of any path (after '/' or
// '\'), control characters (C0, DEL, C1) and invalid UTF-8 replaced, runs of dots made one, no
// dot or space at either end, at most 200 bytes. "attachment-N" plus an extension after the
// type ("attachment-2.pdf") when nothing is left; Number is N.
std::string SanitiseFileName(std::string_view Name, std::string_view MimeType, int Number);

// What the search in a message's decoded text found, and what its caps left out (all zero for
// every ordinary message): the caller says when a part was not searched.
struct TDecodedSearchResult {
    bool Found = false;
    int64_t PartsSkipped = 0; // parts past the part cap or nested too deeply
    int64_t HeadersSkipped = 0; // header lines past the header cap
    bool Complete() const { return PartsSkipped == 0 && HeadersSkipped == 0; }
};

// Looks for the keyword in the message's decoded text, as the message view shows it:
// - the decoded Subject, From and To of the message and of every attached message
//   (message/rfc822), decoded whole;
// - every text/* part, the attached messages' included: decoded from its transfer encoding,
//   converted from its charset to UTF-8 (text that is not valid UTF-8 read as Windows-1252, a
//   NUL counting as a character), an HTML part as the text it shows (THtmlText);
// - text and headers normalised to NFC first, so the keyword (normalised by the caller, see
//   NormalisedKeyword) finds a name in either form ("Renée" composed or decomposed).
// Parts are decoded block by block (a block overlaps the previous one), so a body of any size
// costs bounded memory; TMimeCaps bounds what GMime builds, so memory stays a small multiple
// of the message's size whatever its structure. Stops at the first match. Throws EReadError
// when the mail file could not be read (an unreadable sector) and no match was found before.
TDecodedSearchResult SearchDecodedMessage(
    const TReadOnlyFile& File, int64_t Start, int64_t End, const TCaseFoldSearcher& Keyword);
// SearchDecodedMessage(...).Found.
bool DecodedMessageContains(const TReadOnlyFile& File, int64_t Start, int64_t End, const TCaseFoldSearcher& Keyword);

// The keyword as the decoded search wants it: in NFC, as the text it is compared with.
std::string NormalisedKeyword(std::string_view Keyword);

} // namespace quillmend
