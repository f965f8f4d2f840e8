#include "mime/mimestream.h"

#include "mime/headerdecode.h"
#include "mime/separatorline.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

namespace quillmend {

// Where a message's stream reads from: a handle of its own on the mail file (the parts' content
// streams outlive the handle the message was parsed from), and what went wrong reading it.
struct TStreamSource {
    std::unique_ptr<TReadOnlyFile> File;
    int64_t Failures = 0; // reads that stopped at a read error
    int64_t FailedAt = -1; // the last one's offset and error
    int Error = 0;
};

} // namespace quillmend

// A GMime stream over a TReadOnlyFile: the same bounds, seeks and substreams as GMime's file
// descriptor stream, but a read error is noted in its TStreamSource (shared by the substreams)
// besides being told to GMime as -1, which GMime's parser and filters take for the end.
struct QuillmendFileStream {
    GMimeStream Parent;
    std::shared_ptr<quillmend::TStreamSource>* Source;
    bool Eos;
};
struct QuillmendFileStreamClass {
    GMimeStreamClass ParentClass;
};

G_DEFINE_TYPE(QuillmendFileStream, quillmend_file_stream, GMIME_TYPE_STREAM)

namespace quillmend {

namespace {

QuillmendFileStream* AsFileStream(GMimeStream* Stream)
{
    return reinterpret_cast<QuillmendFileStream*>(Stream);
}

GMimeStream* NewFileStream(std::shared_ptr<TStreamSource> Source, gint64 Start, gint64 End)
{
    auto* stream = static_cast<QuillmendFileStream*>(g_object_new(quillmend_file_stream_get_type(), nullptr));
    stream->Source = new std::shared_ptr<TStreamSource>(std::move(Source));
    g_mime_stream_construct(&stream->Parent, Start, End);
    return &stream->Parent;
}

ssize_t FileStreamRead(GMimeStream* Stream, char* Buffer, size_t Len)
{
    QuillmendFileStream* self = AsFileStream(Stream);
    if (Stream->bound_end != -1 && Stream->position >= Stream->bound_end) {
        errno = EINVAL;
        return -1;
    }
    if (Stream->bound_end != -1)
        Len = static_cast<size_t>(std::min<gint64>(Stream->bound_end - Stream->position, static_cast<gint64>(Len)));
    TStreamSource& source = **self->Source;
    int error = 0;
    const size_t got = source.File->ReadAtReporting(Stream->position, Buffer, Len, error);
    Stream->position += static_cast<gint64>(got);
    if (got > 0)
        return static_cast<ssize_t>(got);
    if (error != 0) {
        ++source.Failures;
        source.FailedAt = Stream->position;
        source.Error = error;
        errno = error;
        return -1;
    }
    if (Len > 0)
        self->Eos = true;
    return 0;
}

ssize_t FileStreamWrite(GMimeStream*, const char*, size_t)
{
    errno = EBADF; // a mail file is only ever read
    return -1;
}

int FileStreamFlush(GMimeStream*)
{
    return 0;
}

int FileStreamClose(GMimeStream*)
{
    return 0;
}

gboolean FileStreamEos(GMimeStream* Stream)
{
    if (Stream->bound_end == -1)
        return AsFileStream(Stream)->Eos;
    return Stream->position >= Stream->bound_end;
}

int FileStreamReset(GMimeStream* Stream)
{
    Stream->position = Stream->bound_start;
    AsFileStream(Stream)->Eos = false;
    return 0;
}

gint64 FileStreamEnd(GMimeStream* Stream)
{
    if (Stream->bound_end != -1)
        return Stream->bound_end;
    try {
        return (*AsFileStream(Stream)->Source)->File->Size();
    } catch (const EReadError&) {
        return -1;
    }
}

gint64 FileStreamSeek(GMimeStream* Stream, gint64 Offset, GMimeSeekWhence Whence)
{
    gint64 to = Offset;
    if (Whence == GMIME_STREAM_SEEK_CUR) {
        to = Stream->position + Offset;
    } else if (Whence == GMIME_STREAM_SEEK_END) {
        const gint64 end = FileStreamEnd(Stream);
        if (end < 0) {
            errno = EINVAL;
            return -1;
        }
        to = end + Offset;
    }
    if (to < Stream->bound_start || (Stream->bound_end != -1 && to > Stream->bound_end)) {
        errno = EINVAL;
        return -1;
    }
    Stream->position = to;
    AsFileStream(Stream)->Eos = false;
    return to;
}

gint64 FileStreamTell(GMimeStream* Stream)
{
    return Stream->position;
}

gint64 FileStreamLength(GMimeStream* Stream)
{
    const gint64 end = FileStreamEnd(Stream);
    return end < 0 ? -1 : end - Stream->bound_start;
}

GMimeStream* FileStreamSubstream(GMimeStream* Stream, gint64 Start, gint64 End)
{
    return NewFileStream(*AsFileStream(Stream)->Source, Start, End);
}

} // namespace

} // namespace quillmend

static void quillmend_file_stream_init(QuillmendFileStream* Stream)
{
    Stream->Source = nullptr;
    Stream->Eos = false;
}

static void quillmend_file_stream_finalize(GObject* Object)
{
    delete reinterpret_cast<QuillmendFileStream*>(Object)->Source;
    G_OBJECT_CLASS(quillmend_file_stream_parent_class)->finalize(Object);
}

static void quillmend_file_stream_class_init(QuillmendFileStreamClass* Class)
{
    G_OBJECT_CLASS(Class)->finalize = quillmend_file_stream_finalize;
    GMimeStreamClass* stream = &Class->ParentClass;
    stream->read = quillmend::FileStreamRead;
    stream->write = quillmend::FileStreamWrite;
    stream->flush = quillmend::FileStreamFlush;
    stream->close = quillmend::FileStreamClose;
    stream->eos = quillmend::FileStreamEos;
    stream->reset = quillmend::FileStreamReset;
    stream->seek = quillmend::FileStreamSeek;
    stream->tell = quillmend::FileStreamTell;
    stream->length = quillmend::FileStreamLength;
    stream->substream = quillmend::FileStreamSubstream;
}

namespace quillmend {

namespace {

struct TOptionsFree {
    void operator()(GMimeParserOptions* Options) const { g_mime_parser_options_free(Options); }
};

// Where the header block starts: just after the first LF of the range (the separator line's
// end), the range's end when it holds no LF; at Start for a message without a separator line
// (HeaderBlockOffset).
int64_t AfterSeparatorLine(const TReadOnlyFile& File, int64_t Start, int64_t End)
{
    char block[4096];
    {
        char first[5];
        const size_t want = static_cast<size_t>(std::min<int64_t>(End - Start, sizeof first));
        int error = 0;
        const size_t got = File.ReadAtReporting(Start, first, want, error);
        if (got == want && HeaderBlockOffset(std::string_view(first, got)) == 0)
            return Start;
    }
    for (int64_t at = Start; at < End;) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(End - at, sizeof block));
        int error = 0;
        const size_t got = File.ReadAtReporting(at, block, want, error);
        const auto* lf = static_cast<const char*>(std::memchr(block, '\n', got));
        if (lf)
            return at + (lf - block) + 1;
        // A read error past the line's end is the stream's to meet, if the parser gets there.
        if (error != 0)
            throw EReadError(File.FileName(), at + static_cast<int64_t>(got), error);
        if (got < want)
            break;
        at += static_cast<int64_t>(got);
    }
    return End;
}

const char* WarningText(GMimeParserWarning Code)
{
    switch (Code) {
    case GMIME_WARN_DUPLICATED_HEADER:
        return "a header is repeated";
    case GMIME_WARN_DUPLICATED_PARAMETER:
    case GMIME_WARN_INVALID_PARAMETER:
    case GMIME_CRIT_CONFLICTING_PARAMETER:
        return "a header parameter is invalid";
    case GMIME_WARN_UNENCODED_8BIT_HEADER:
        return "a header holds unencoded 8-bit text";
    case GMIME_WARN_INVALID_CONTENT_TYPE:
        return "a content type is invalid";
    case GMIME_WARN_INVALID_RFC2047_HEADER_VALUE:
        return "an encoded header value is invalid";
    case GMIME_WARN_MALFORMED_MULTIPART:
    case GMIME_CRIT_MULTIPART_WITHOUT_BOUNDARY:
        return "a multipart is malformed";
    case GMIME_WARN_TRUNCATED_MESSAGE:
        return "the message is truncated";
    case GMIME_WARN_INVALID_ADDRESS_LIST:
        return "an address list is invalid";
    case GMIME_CRIT_NESTING_OVERFLOW:
        return "parts are nested too deeply";
    case GMIME_WARN_PART_WITHOUT_CONTENT:
    case GMIME_CRIT_PART_WITHOUT_HEADERS_OR_CONTENT:
        return "a part has no content";
    default:
        return "the message is malformed";
    }
}

// Calls Line(offset, first bytes) for each line of [Start, End) of File, read block by block;
// stops when Line returns false. The first bytes are at most two, fewer at the range's end.
template <class F> void ForEachLine(const TReadOnlyFile& File, int64_t Start, int64_t End, F&& Line)
{
    std::string block(size_t { 1 } << 16, '\0');
    bool atLineStart = true;
    std::string carry; // a line start's first byte, when the block ended after it
    int64_t carryAt = 0;
    for (int64_t at = Start; at < End;) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(End - at, static_cast<int64_t>(block.size())));
        const size_t got = File.ReadAt(at, block.data(), want);
        if (got == 0)
            break;
        const std::string_view bytes(block.data(), got);
        if (!carry.empty()) {
            if (!Line(carryAt, carry + std::string(bytes.substr(0, 1))))
                return;
            carry.clear();
        }
        for (size_t i = 0; i < got;) {
            if (atLineStart) {
                if (i + 1 < got || at + static_cast<int64_t>(got) >= End) {
                    if (!Line(at + static_cast<int64_t>(i), bytes.substr(i, 2)))
                        return;
                } else {
                    carry = std::string(bytes.substr(i, 1));
                    carryAt = at + static_cast<int64_t>(i);
                }
            }
            const auto* lf = static_cast<const char*>(std::memchr(bytes.data() + i, '\n', got - i));
            if (!lf) {
                atLineStart = false;
                break;
            }
            i = static_cast<size_t>(lf - bytes.data()) + 1;
            atLineStart = true;
        }
        at += static_cast<int64_t>(got);
    }
    if (!carry.empty())
        Line(carryAt, carry);
}

// Whether a line looks like a header field: a name without white space, then a colon.
bool LooksLikeHeaderLine(std::string_view first)
{
    return !first.empty() && first[0] != ' ' && first[0] != '\t' && first[0] != '\r' && first[0] != '\n';
}

void VisitLeaves(GMimeObject* Part, const std::function<void(GMimeObject*)>& Visit, int Depth)
{
    if (!Part)
        return;
    if (GMIME_IS_MULTIPART(Part)) {
        // GMime limits nesting while parsing; this keeps the walk bounded all the same.
        if (Depth > 64)
            return;
        auto* multipart = GMIME_MULTIPART(Part);
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count; ++i)
            VisitLeaves(g_mime_multipart_get_part(multipart, i), Visit, Depth + 1);
        return;
    }
    Visit(Part);
}

} // namespace

TMessageBytes::TMessageBytes(const TReadOnlyFile& File, int64_t Start, int64_t End)
    : FArray(g_byte_array_sized_new(static_cast<guint>(std::max<int64_t>(End - Start, 0))))
    , FStart(Start)
{
    g_byte_array_set_size(FArray, static_cast<guint>(std::max<int64_t>(End - Start, 0)));
    int error = 0;
    const size_t got = File.ReadAtReporting(Start, reinterpret_cast<char*>(FArray->data), FArray->len, error);
    g_byte_array_set_size(FArray, static_cast<guint>(got));
    FWhole = error == 0;
}

TMessageBytes::~TMessageBytes()
{
    if (FArray)
        g_byte_array_free(FArray, TRUE);
}

std::string_view TMessageBytes::Bytes() const
{
    return { reinterpret_cast<const char*>(FArray->data), FArray->len };
}

TMimeMessage::TMimeMessage(const TReadOnlyFile& File, int64_t Start, int64_t End)
{
    Parse(File, Start, End, nullptr);
}

TMimeMessage::TMimeMessage(const TReadOnlyFile& File, int64_t Start, int64_t End, const TMimeCaps& Caps)
{
    Parse(File, Start, End, &Caps);
}

void TMimeMessage::Parse(const TReadOnlyFile& File, int64_t Start, int64_t End, const TMimeCaps* Caps)
{
    TGMime::Get();
    const int64_t headers = AfterSeparatorLine(File, Start, End);
    FFile = &File;
    FCaps = Caps;
    FEnd = End;
    if (Caps) {
        // GMime is handed the message up to the line that would start one part too many.
        int64_t boundaries = 0;
        ForEachLine(File, headers, End, [&](int64_t at, std::string_view first) {
            if (first.substr(0, 2) != "--")
                return true;
            if (++boundaries > Caps->MaxBoundaries) {
                if (FBoundariesSkipped++ == 0)
                    FEnd = at;
            }
            return true;
        });
    }
    // The stream keeps a handle of its own until the last part's content lets go of it.
    FSource = std::make_shared<TStreamSource>();
    FSource->File = File.Duplicate();
    TGObject<GMimeStream> stream(NewFileStream(FSource, headers, FEnd));
    ParseStream(stream.get(), 0);
}

TMimeMessage::TMimeMessage(TMessageBytes&& Bytes, const TReadOnlyFile& File, const TMimeCaps& Caps)
{
    TGMime::Get();
    const std::string_view bytes = Bytes.Bytes();
    const int64_t start = Bytes.Start();
    const size_t headers = HeaderBlockOffset(bytes);
    FFile = &File;
    FCaps = &Caps;
    FEnd = start + static_cast<int64_t>(bytes.size());
    // As over the file: GMime is handed the message up to the line that would start one part
    // too many.
    int64_t boundaries = 0;
    for (size_t at = headers; at < bytes.size();) {
        if (bytes.substr(at, 2) == "--" && ++boundaries > Caps.MaxBoundaries && FBoundariesSkipped++ == 0)
            FEnd = start + static_cast<int64_t>(at);
        const size_t next = bytes.find('\n', at);
        if (next == bytes.npos)
            break;
        at = next + 1;
    }
    const auto end = FEnd - start;
    TGObject<GMimeStream> stream(g_mime_stream_mem_new_with_byte_array(std::exchange(Bytes.FArray, nullptr)));
    g_mime_stream_set_bounds(stream.get(), static_cast<gint64>(headers), end);
    ParseStream(stream.get(), start);
}

void TMimeMessage::ParseStream(GMimeStream* Stream, int64_t Base)
{
    FBase = Base;
    TGObject<GMimeParser> parser(g_mime_parser_new_with_stream(Stream));
    g_mime_parser_set_persist_stream(parser.get(), TRUE);
    g_mime_parser_set_format(parser.get(), GMIME_FORMAT_MESSAGE);
    if (FCaps) {
        FStream = Stream;
        g_mime_parser_set_header_regex(parser.get(), "^", OnHeader, this);
    }
    std::unique_ptr<GMimeParserOptions, TOptionsFree> options(
        g_mime_parser_options_clone(TGMime::Get().ParserOptions()));
    g_mime_parser_options_set_warning_callback(options.get(), OnWarning, this);
    FMessage.reset(g_mime_parser_construct_message(parser.get(), options.get()));
    FStream = nullptr;
}

void TMimeMessage::OnHeader(GMimeParser*, const char*, const char*, gint64, gpointer Self)
{
    auto* self = static_cast<TMimeMessage*>(Self);
    if (!self->FStream || ++self->FHeaders <= self->FCaps->MaxHeaders)
        return;
    // The stream ends where the parser has read to: it parses what it holds and stops. The
    // header lines of the rest are counted.
    const int64_t cut = self->FBase + self->FStream->position;
    g_mime_stream_set_bounds(self->FStream, self->FStream->bound_start, self->FStream->position);
    self->FStream = nullptr;
    ForEachLine(*self->FFile, cut, self->FEnd, [self](int64_t, std::string_view first) {
        if (first.empty() || first[0] == '\n' || first == "\r\n")
            return false; // the header block's end
        self->FHeadersSkipped += LooksLikeHeaderLine(first) ? 1 : 0;
        return true;
    });
}

void TMimeMessage::OnWarning(gint64, GMimeParserWarning Code, const gchar*, gpointer Self)
{
    auto* self = static_cast<TMimeMessage*>(Self);
    if (Code == GMIME_CRIT_NESTING_OVERFLOW)
        ++self->FNestingOverflows;
    if (self->FWarningCount++ == 0)
        self->FFirstWarning = Code;
}

std::string TMimeMessage::Warnings() const
{
    if (FWarningCount == 0)
        return FMessage ? std::string() : "GMime found no message here.";
    std::string text = std::string("GMime reports: ") + WarningText(FFirstWarning);
    if (FWarningCount > 1)
        text += " (and " + std::to_string(FWarningCount - 1) + " more problem" + (FWarningCount > 2 ? "s" : "") + ")";
    return text + ".";
}

int64_t TMimeMessage::ReadFailures() const
{
    return FSource ? FSource->Failures : 0;
}

void TMimeMessage::CheckReads(int64_t Before) const
{
    if (ReadFailures() > Before)
        throw EReadError(FSource->File->FileName(), FSource->FailedAt, FSource->Error);
}

void TMimeMessage::ForEachLeaf(const std::function<void(GMimeObject*)>& Visit) const
{
    if (FMessage)
        VisitLeaves(g_mime_message_get_mime_part(FMessage.get()), Visit, 0);
}

namespace {

// GMime's charset filter over a converter lent by the cache (TUtf8Converter) instead of one it
// opens and closes itself: the same conversion, byte for byte. The converter is taken back before
// the filter is finalised, so GMime never closes it; declared before the filter chain that holds
// the filter, so the chain lets go of it first.
class TCachedCharsetFilter {
public:
    explicit TCachedCharsetFilter(const char* Charset)
        : FConverter(Charset)
    {
        if (!FConverter.Known())
            return;
        auto* filter = static_cast<GMimeFilterCharset*>(g_object_new(GMIME_TYPE_FILTER_CHARSET, nullptr));
        filter->from_charset = g_strdup(Charset);
        filter->to_charset = g_strdup("UTF-8");
        filter->cd = FConverter.Handle();
        FFilter.reset(filter);
    }
    ~TCachedCharsetFilter()
    {
        if (FFilter)
            FFilter->cd = reinterpret_cast<iconv_t>(-1);
    }
    TCachedCharsetFilter(const TCachedCharsetFilter&) = delete;
    TCachedCharsetFilter& operator=(const TCachedCharsetFilter&) = delete;

    // Null when iconv does not know the charset.
    GMimeFilter* Filter() const { return FFilter ? GMIME_FILTER(FFilter.get()) : nullptr; }

private:
    TUtf8Converter FConverter;
    TGObject<GMimeFilterCharset> FFilter;
};

} // namespace

void DecodePart(GMimePart* Part, bool Charset, const std::function<bool(std::string_view)>& Sink, bool* CharsetFailed)
{
    GMimeDataWrapper* content = g_mime_part_get_content(Part);
    GMimeStream* source = content ? g_mime_data_wrapper_get_stream(content) : nullptr;
    if (!source)
        return;
    g_mime_stream_reset(source);
    std::optional<TCachedCharsetFilter> convert;
    TGObject<GMimeStream> filtered(g_mime_stream_filter_new(source));
    auto* chain = GMIME_STREAM_FILTER(filtered.get());
    const auto add = [chain](GMimeFilter* filter) {
        g_mime_stream_filter_add(chain, filter);
        g_object_unref(filter);
    };
    add(g_mime_filter_basic_new(g_mime_data_wrapper_get_encoding(content), FALSE));
    if (Charset) {
        const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(Part), "charset");
        // ISO-8859-1 and US-ASCII labels name Windows-1252, as in header values.
        if (charset && NamesWindows1252(charset))
            charset = "windows-1252";
        if (charset && g_ascii_strcasecmp(charset, "utf-8") != 0) {
            convert.emplace(charset);
            if (GMimeFilter* filter = convert->Filter())
                g_mime_stream_filter_add(chain, filter); // the chain takes a reference of its own
            else if (CharsetFailed)
                *CharsetFailed = true;
        }
        add(g_mime_filter_dos2unix_new(FALSE));
    }
    char block[65536];
    for (;;) {
        const gssize n = g_mime_stream_read(filtered.get(), block, sizeof block);
        if (n <= 0)
            break;
        if (!Sink(std::string_view(block, static_cast<size_t>(n))))
            break;
    }
}

std::string PartMimeType(GMimeObject* Part)
{
    GMimeContentType* type = g_mime_object_get_content_type(Part);
    if (!type)
        return "text/plain";
    const TGString mime(g_mime_content_type_get_mime_type(type));
    std::string text = mime ? mime.get() : "text/plain";
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return g_ascii_tolower(c); });
    return text;
}

} // namespace quillmend
