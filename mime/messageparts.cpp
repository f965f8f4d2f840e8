#include "mime/messageparts.h"

#include "mime/headerdecode.h"
#include "mime/htmltext.h"
#include "mime/mimestream.h"
#include "mime/separatorline.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace quillmend {

namespace {

std::string HeaderField(GMimeObject* Object, const char* Name)
{
    GMimeHeaderList* list = g_mime_object_get_header_list(Object);
    GMimeHeader* header = list ? g_mime_header_list_get_header(list, Name) : nullptr;
    const char* raw = header ? g_mime_header_get_raw_value(header) : nullptr;
    return raw ? DecodeHeaderText(raw) : std::string();
}

bool IsShownText(const std::string& Type)
{
    return Type == "text/plain" || Type == "text/html";
}

// The length of the longest prefix of Text that ends at a character boundary (a UTF-8 sequence
// cut by the limit is left out whole).
size_t CharacterBoundary(std::string_view Text)
{
    size_t start = Text.size(); // of the last sequence: back over its continuation bytes
    size_t continuation = 0;
    while (start > 0 && continuation < 3 && (static_cast<unsigned char>(Text[start - 1]) & 0xC0) == 0x80) {
        --start;
        ++continuation;
    }
    if (start == 0)
        return Text.size();
    const auto lead = static_cast<unsigned char>(Text[start - 1]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return continuation + 1 < length ? start - 1 : Text.size();
}

std::string ExtensionFor(std::string_view MimeType)
{
    static const std::pair<std::string_view, std::string_view> known[] = {
        { "text/plain", ".txt" },
        { "text/html", ".html" },
        { "image/png", ".png" },
        { "image/jpeg", ".jpg" },
        { "image/gif", ".gif" },
        { "application/pdf", ".pdf" },
        { "message/rfc822", ".eml" },
        { "application/zip", ".zip" },
    };
    for (const auto& [type, extension] : known)
        if (type == MimeType)
            return std::string(extension);
    return {};
}

// Counts what a GMime object writes.
int64_t WrittenSize(GMimeObject* Object)
{
    TGObject<GMimeStream> counter(g_mime_stream_null_new());
    g_mime_object_write_to_stream(Object, nullptr, counter.get());
    return static_cast<int64_t>(GMIME_STREAM_NULL(counter.get())->written);
}

} // namespace

std::string SanitiseFileName(std::string_view Name, std::string_view MimeType, int Number)
{
    const size_t slash = Name.find_last_of("/\\");
    if (slash != Name.npos)
        Name.remove_prefix(slash + 1);
    const TGString valid(g_utf8_make_valid(Name.data(), static_cast<gssize>(Name.size())));
    std::string clean;
    for (const char* p = valid.get(); *p; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            clean += '_';
        else if (c == '.' && !clean.empty() && clean.back() == '.')
            continue; // ".." never stands in a name
        else
            clean.append(p, static_cast<size_t>(g_utf8_next_char(p) - p));
    }
    const auto trimmed = [](char c) { return c == '.' || c == ' '; };
    while (!clean.empty() && trimmed(clean.back()))
        clean.pop_back();
    const auto first = std::find_if_not(clean.begin(), clean.end(), trimmed);
    clean.erase(clean.begin(), first);
    if (clean.size() > 200) {
        clean.resize(CharacterBoundary(std::string_view(clean).substr(0, 200)));
        while (!clean.empty() && trimmed(clean.back()))
            clean.pop_back();
    }
    if (clean.empty())
        clean = "attachment-" + std::to_string(Number) + ExtensionFor(MimeType);
    return clean;
}

TMessageParts::TMessageParts(const TReadOnlyFile& File, int64_t Start, int64_t End, TTextLimits Limits)
    : FMime(std::make_unique<TMimeMessage>(File, Start, End))
{
    ReadHeaders();
    ReadParts(Limits);
    FReadFailures = FMime->ReadFailures();
}

TMessageParts::~TMessageParts() = default;

void TMessageParts::ReadHeaders()
{
    if (!FMime->Message())
        return;
    auto* object = GMIME_OBJECT(FMime->Message());
    From = HeaderField(object, "From");
    To = HeaderField(object, "To");
    Cc = HeaderField(object, "Cc");
    Date = HeaderField(object, "Date");
    Subject = HeaderField(object, "Subject");
}

void TMessageParts::ReadParts(const TTextLimits& Limits)
{
    // The text shown: the first inline text/plain part, else the first inline text/html part.
    GMimePart* plain = nullptr;
    GMimePart* html = nullptr;
    FMime->ForEachLeaf([&](GMimeObject* part) {
        if (!GMIME_IS_PART(part) || g_mime_part_is_attachment(GMIME_PART(part)))
            return;
        const std::string type = PartMimeType(part);
        if (type == "text/plain" && !plain)
            plain = GMIME_PART(part);
        else if (type == "text/html" && !html)
            html = GMIME_PART(part);
    });
    GMimePart* shown = plain ? plain : html;
    Html = !plain && html;

    std::string note = FMime->Warnings();
    if (shown) {
        const size_t limit = Html ? Limits.Html : Limits.Plain;
        bool charsetFailed = false;
        DecodePart(
            shown, true,
            [&](std::string_view block) {
                const size_t take = std::min(block.size(), limit - std::min(limit, Text.size()));
                Text.append(block.substr(0, take));
                TextNotShown += static_cast<int64_t>(block.size() - take);
                return true;
            },
            &charsetFailed);
        const size_t whole = CharacterBoundary(Text);
        TextNotShown += static_cast<int64_t>(Text.size() - whole);
        Text.resize(whole);
        const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(shown), "charset");
        // A NUL is a control character of the text (shown as a space), not a sign of another
        // charset.
        std::replace(Text.begin(), Text.end(), '\0', ' ');
        if (!IsValidUtf8(Text)) {
            // Text not converted (no charset named, or one iconv does not know): 8-bit bytes
            // are read as Windows-1252, as mail programs do with undeclared text.
            std::string converted;
            AppendWindows1252(converted, Text);
            Text = std::move(converted);
            if (charsetFailed)
                note += std::string(note.empty() ? "" : " ") + "The text could not be converted from its charset \""
                    + (charset ? charset : "") + "\"; it is shown as Windows-1252.";
        } else if (charsetFailed) {
            note += std::string(note.empty() ? "" : " ") + "The text's charset \"" + (charset ? charset : "")
                + "\" is unknown; it is shown as UTF-8.";
        }
    }
    // A read error ends what GMime reads of the message or the text there: the reader is told.
    if (FMime->ReadFailures() > 0) {
        try {
            FMime->CheckReads();
        } catch (const EReadError& e) {
            note += std::string(note.empty() ? "" : " ") + "The message could not be read whole, what follows is "
                + "missing: " + e.what();
        }
    }
    Note = note;

    FMime->ForEachLeaf([&](GMimeObject* part) {
        if (GMIME_IS_PART(part) && !g_mime_part_is_attachment(GMIME_PART(part)) && IsShownText(PartMimeType(part)))
            return; // the text, or its alternative
        TAttachment attachment;
        attachment.MimeType = PartMimeType(part);
        if (const char* cid = g_mime_object_get_content_id(part))
            attachment.ContentId = cid;
        const char* name = nullptr;
        std::string subject; // an attached message's, its name when it has none
        if (GMIME_IS_PART(part)) {
            name = g_mime_part_get_filename(GMIME_PART(part));
            DecodePart(GMIME_PART(part), false, [&](std::string_view block) {
                attachment.Size += static_cast<int64_t>(block.size());
                return true;
            });
        } else if (GMIME_IS_MESSAGE_PART(part)) {
            GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(part));
            name = g_mime_object_get_content_disposition_parameter(part, "filename");
            if (!name && inner) {
                subject = HeaderField(GMIME_OBJECT(inner), "Subject");
                name = subject.c_str();
            }
            attachment.Size = inner ? WrittenSize(GMIME_OBJECT(inner)) : 0;
        } else {
            return;
        }
        attachment.FileName
            = SanitiseFileName(name ? name : "", attachment.MimeType, static_cast<int>(Attachments.size()) + 1);
        Attachments.push_back(std::move(attachment));
        FAttachmentParts.push_back(part);
    });
}

void TMessageParts::WriteAttachment(size_t Index, const std::function<void(std::string_view)>& Sink) const
{
    auto* part = static_cast<GMimeObject*>(FAttachmentParts.at(Index));
    // A read error must not pass for the content's end: the attachment would be written short.
    // One while the message was parsed cut its structure there, so no part is known whole.
    const int64_t failures = FReadFailures > 0 ? 0 : FMime->ReadFailures();
    if (GMIME_IS_MESSAGE_PART(part)) {
        // An attached message is written as GMime holds it; attached messages are small.
        GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(part));
        if (!inner)
            return;
        TGObject<GMimeStream> memory(g_mime_stream_mem_new());
        g_mime_object_write_to_stream(GMIME_OBJECT(inner), nullptr, memory.get());
        GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(memory.get()));
        FMime->CheckReads(failures);
        Sink(std::string_view(reinterpret_cast<const char*>(bytes->data), bytes->len));
        return;
    }
    DecodePart(GMIME_PART(part), false, [&](std::string_view block) {
        Sink(block);
        return true;
    });
    FMime->CheckReads(failures);
}

int TMessageParts::FindContentId(std::string_view Cid) const
{
    for (size_t i = 0; i < Attachments.size(); ++i)
        if (!Cid.empty() && Attachments[i].ContentId == Cid)
            return static_cast<int>(i);
    return -1;
}

namespace {

// Text in NFC; text in NFC already (all ASCII text is) comes back as it is.
std::string Nfc(std::string Text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || nfc->isNormalizedUTF8(Text, status) || U_FAILURE(status))
        return Text;
    std::string normal;
    icu::StringByteSink<std::string> sink(&normal, static_cast<int32_t>(Text.size()));
    status = U_ZERO_ERROR;
    nfc->normalizeUTF8(0, Text, sink, nullptr, status);
    return U_FAILURE(status) ? Text : normal;
}

class TDecodedSearch {
public:
    TDecodedSearch(const TCaseFoldSearcher& Keyword)
        : FKeyword(Keyword)
        // A match in NFC text may stand decomposed in the part: three times as many bytes.
        , FOverlap(3 * Keyword.MaxMatchSize() + 16)
    {
    }

    // Searches Object and everything in it; false once the keyword is found.
    void Object(GMimeObject* Part, int Depth)
    {
        if (Result.Found || !Part)
            return;
        if (Depth > kMaxDepth) {
            Result.PartsSkipped += Leaves(Part);
            return;
        }
        if (GMIME_IS_MULTIPART(Part)) {
            auto* multipart = GMIME_MULTIPART(Part);
            for (int i = 0, count = g_mime_multipart_get_count(multipart); i < count; ++i)
                Object(g_mime_multipart_get_part(multipart, i), Depth + 1);
        } else if (GMIME_IS_MESSAGE_PART(Part)) {
            Message(g_mime_message_part_get_message(GMIME_MESSAGE_PART(Part)), Depth + 1);
        } else if (GMIME_IS_PART(Part)) {
            const std::string type = PartMimeType(Part);
            if (type.rfind("text/", 0) == 0)
                Text(GMIME_PART(Part), type == "text/html");
        }
    }

    void Message(GMimeMessage* Message, int Depth)
    {
        if (!Message)
            return;
        for (const char* field : { "Subject", "From", "To" })
            if (!Result.Found)
                Find(Nfc(DecodeWholeHeaderText(RawHeader(GMIME_OBJECT(Message), field))));
        Object(g_mime_message_get_mime_part(Message), Depth);
    }

    TDecodedSearchResult Result;

private:
    static constexpr int kMaxDepth = 64;

    static std::string RawHeader(GMimeObject* Object, const char* Name)
    {
        GMimeHeaderList* list = g_mime_object_get_header_list(Object);
        GMimeHeader* header = list ? g_mime_header_list_get_header(list, Name) : nullptr;
        const char* raw = header ? g_mime_header_get_raw_value(header) : nullptr;
        return raw ? raw : "";
    }

    static int64_t Leaves(GMimeObject* Part)
    {
        if (GMIME_IS_MULTIPART(Part)) {
            int64_t count = 0;
            for (int i = 0, n = g_mime_multipart_get_count(GMIME_MULTIPART(Part)); i < n; ++i)
                count += Leaves(g_mime_multipart_get_part(GMIME_MULTIPART(Part), i));
            return count;
        }
        return 1;
    }

    void Find(std::string_view Text) { Result.Found = Result.Found || FKeyword.Find(Text) != TCaseFoldSearcher::npos; }

    // The part's text block by block: UTF-8 unless its first block shows it is not, NUL a
    // character like any control, HTML as the text it shows; each block searched after the
    // last bytes of the one before it, so a keyword cut by a block's end is found.
    void Text(GMimePart* Part, bool Html)
    {
        std::string window;
        std::optional<bool> utf8;
        std::optional<THtmlText> html;
        if (Html)
            html.emplace();
        std::string converted;
        const auto search = [&](std::string_view shown) {
            window += shown;
            std::replace(window.begin(), window.end(), '\0', ' ');
            Find(Nfc(window));
            // The overlap kept starts at a character.
            size_t keep = window.size() - std::min(window.size(), FOverlap);
            while (keep < window.size() && (static_cast<unsigned char>(window[keep]) & 0xc0) == 0x80)
                ++keep;
            window.erase(0, keep);
        };
        DecodePart(Part, true, [&](std::string_view block) {
            if (!utf8)
                utf8 = IsValidUtf8(block.substr(0, CharacterBoundary(block)));
            std::string_view text = block;
            if (!*utf8) {
                converted.clear();
                AppendWindows1252(converted, block);
                text = converted;
            }
            if (html) {
                std::string nul(text); // libxml2 ends a document at a NUL
                std::replace(nul.begin(), nul.end(), '\0', ' ');
                search(html->Feed(nul));
            } else {
                search(text);
            }
            return !Result.Found;
        });
        if (html && !Result.Found)
            search(html->Finish());
    }

    const TCaseFoldSearcher& FKeyword;
    const size_t FOverlap;
};

} // namespace

namespace {

// Messages up to this size are read into memory whole for the decoded search, one per thread
// searching; longer ones are parsed over the mail file.
constexpr int64_t kReadWhole = int64_t { 4 } << 20;

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

// Seven-bit bytes without NUL, a word at a time.
bool PlainAscii(std::string_view bytes)
{
    constexpr uint64_t kLow = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::copy_n(bytes.data() + i, 8, reinterpret_cast<char*>(&word));
        // A byte with its high bit set, or a zero byte ((w - 1) & ~w sets its high bit).
        if ((word | ((word - kLow) & ~word)) & kHigh)
            return false;
    }
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(),
        [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 0x80; });
}

// The charset labels whose text in seven-bit ASCII bytes is that same text: no conversion
// changes it.
bool AsciiCompatibleCharset(const char* Charset)
{
    return !Charset || g_ascii_strcasecmp(Charset, "utf-8") == 0 || g_ascii_strcasecmp(Charset, "utf8") == 0
        || NamesWindows1252(Charset);
}

// The decoded search of a message that needs no decoding: one text/plain part (no Content-Type,
// or text/plain in ASCII, UTF-8 or Windows-1252 and its aliases), no transfer encoding or 7bit,
// 8bit, binary, every byte seven-bit ASCII and no NUL, a header block of well-formed fields
// within the caps, and a keyword of printable ASCII. Its decoded text is then its body with CR LF
// made LF, which no such keyword can tell apart; its header values are decoded as the decoder
// does. nullopt for any other message: GMime reads it.
std::optional<bool> SearchPlainText(std::string_view Message, const TCaseFoldSearcher& Keyword, const TMimeCaps& Caps)
{
    if (!Keyword.PrintableAscii() || Keyword.Empty() || !PlainAscii(Message))
        return std::nullopt;
    // The header block's first byte: after the separator line, or the first byte of a message
    // stored in a file of its own.
    const size_t headers = HeaderBlockOffset(Message);
    if (headers == Message.size())
        return std::nullopt;
    struct TField {
        std::string_view Name;
        std::string_view Value;
        int Count = 0;
    };
    TField fields[] = { { "Subject", {}, 0 }, { "From", {}, 0 }, { "To", {}, 0 }, { "Content-Type", {}, 0 },
        { "Content-Transfer-Encoding", {}, 0 } };
    TField* last = nullptr; // the field a folded line continues
    int64_t count = 0;
    size_t at = headers;
    size_t body = Message.npos;
    while (at < Message.size()) {
        const size_t lf = Message.find('\n', at);
        if (lf == Message.npos)
            return std::nullopt; // a header block without its empty line
        std::string_view line = Message.substr(at, lf - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty()) {
            body = lf + 1;
            break;
        }
        if (std::any_of(line.begin(), line.end(), [](char c) { return (c < ' ' && c != '\t') || c == 0x7f; }))
            return std::nullopt;
        if (line[0] == ' ' || line[0] == '\t') {
            if (at == headers || Trimmed(line).empty())
                return std::nullopt;
            if (last)
                last->Value = Message.substr(static_cast<size_t>(last->Value.data() - Message.data()),
                    static_cast<size_t>(line.data() + line.size() - last->Value.data()));
        } else {
            const size_t colon = line.find(':');
            if (colon == 0 || colon == line.npos || ++count > Caps.MaxHeaders
                || std::any_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon),
                    [](char c) { return c <= ' ' || c > '~'; }))
                return std::nullopt;
            last = nullptr;
            for (TField& field : fields)
                if (SameName(line.substr(0, colon), field.Name) && field.Count++ == 0) {
                    field.Value = line.substr(colon + 1);
                    last = &field;
                }
        }
        at = lf + 1;
    }
    if (body == Message.npos
        || std::any_of(std::begin(fields), std::end(fields), [](const TField& f) { return f.Count > 1; }))
        return std::nullopt;
    int64_t boundaries = 0;
    for (size_t line = headers; line < Message.size();) {
        if (Message.substr(line, 2) == "--" && ++boundaries > Caps.MaxBoundaries)
            return std::nullopt;
        const size_t lf = Message.find('\n', line);
        line = lf == Message.npos ? Message.size() : lf + 1;
    }
    if (fields[3].Count > 0) {
        const std::string_view type = Trimmed(fields[3].Value);
        if (type.size() < 10 || !SameName(type.substr(0, 10), "text/plain")
            || (type.size() > 10 && type[10] != ';' && type[10] != ' ' && type[10] != '\t'))
            return std::nullopt;
        const std::string value(type);
        TGObject<GMimeContentType> parsed(g_mime_content_type_parse(TGMime::Get().ParserOptions(), value.c_str()));
        const TGString mime(parsed ? g_mime_content_type_get_mime_type(parsed.get()) : nullptr);
        if (!mime || g_ascii_strcasecmp(mime.get(), "text/plain") != 0
            || !AsciiCompatibleCharset(g_mime_content_type_get_parameter(parsed.get(), "charset")))
            return std::nullopt;
    }
    if (fields[4].Count > 0) {
        const std::string_view encoding = Trimmed(fields[4].Value);
        if (!SameName(encoding, "7bit") && !SameName(encoding, "8bit") && !SameName(encoding, "binary"))
            return std::nullopt;
    }
    for (const TField& field : { fields[0], fields[1], fields[2] })
        if (Keyword.Find(Nfc(DecodeWholeHeaderText(field.Value))) != TCaseFoldSearcher::npos)
            return true;
    return Keyword.Find(Message.substr(body)) != TCaseFoldSearcher::npos;
}

// GMime decodes the encoded words of the header fields it reads while it parses, each through a
// converter it opens and closes, and iconv unloads a charset's module with its last converter:
// a converter of each charset named in the header block is kept in the cache (TUtf8Converter),
// which keeps the module loaded for GMime's own converters too. ISO-8859-1 and Windows-1252,
// which the header decoding reads without iconv, are among them.
void KeepCharsetsLoaded(std::string_view Message)
{
    thread_local std::vector<std::string> kept; // the labels this thread has seen
    const size_t headerEnd = std::min(Message.find("\n\r\n"), Message.find("\n\n"));
    const std::string_view headers = Message.substr(0, headerEnd);
    for (size_t at = headers.find("=?"); at != headers.npos; at = headers.find("=?", at + 2)) {
        const size_t end = headers.find('?', at + 2);
        if (end == headers.npos)
            break;
        std::string label(headers.substr(at + 2, std::min<size_t>(end - at - 2, 64)));
        label = label.substr(0, label.find('*'));
        std::transform(label.begin(), label.end(), label.begin(), AsciiLower);
        if (label.empty() || std::find(kept.begin(), kept.end(), label) != kept.end() || kept.size() >= 256)
            continue;
        kept.push_back(label);
        const TUtf8Converter converter(label.c_str());
    }
}

} // namespace

TDecodedSearchResult SearchDecodedMessage(
    const TReadOnlyFile& File, int64_t Start, int64_t End, const TCaseFoldSearcher& Keyword)
{
    const TMimeCaps caps;
    std::optional<TMessageBytes> bytes;
    if (End - Start <= kReadWhole) {
        bytes.emplace(File, Start, End);
        if (!bytes->Whole())
            bytes.reset(); // read over the file, which tells where the read error stands
        else if (const std::optional<bool> found = SearchPlainText(bytes->Bytes(), Keyword, caps))
            return { *found };
        else
            KeepCharsetsLoaded(bytes->Bytes());
    }
    std::optional<TMimeMessage> parsed;
    if (bytes)
        parsed.emplace(std::move(*bytes), File, caps);
    else
        parsed.emplace(File, Start, End, caps);
    const TMimeMessage& mime = *parsed;
    TDecodedSearch search(Keyword);
    search.Message(mime.Message(), 0);
    // A read error is not the message's end: without a match, the message was not searched.
    if (!search.Result.Found)
        mime.CheckReads();
    search.Result.PartsSkipped += mime.BoundariesSkipped() + mime.NestingOverflows();
    search.Result.HeadersSkipped += mime.HeadersSkipped();
    return search.Result;
}

bool DecodedMessageContains(const TReadOnlyFile& File, int64_t Start, int64_t End, const TCaseFoldSearcher& Keyword)
{
    return SearchDecodedMessage(File, Start, End, Keyword).Found;
}

std::string NormalisedKeyword(std::string_view Keyword)
{
    return IsValidUtf8(Keyword) ? Nfc(std::string(Keyword)) : std::string(Keyword);
}

} // namespace quillmend
