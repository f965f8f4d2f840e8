#include "mailbox/restore.h"

#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "mailbox/headergrammar.h"
#include "mailbox/linescanner.h"
#include "mailbox/messagecheck.h"
#include "mailbox/restoreahead.h"
#include "platform/messagecatalog.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace quillmend {

namespace {

// Reads a header block line by line, in blocks, keeping each line's offset and first bytes: a
// status line worth rewriting is short (its value is at most MaxStatusLength bytes).
class THeaderLines {
public:
    static constexpr size_t KeptBytes = 256;

    THeaderLines(const TReadOnlyFile& file, int64_t start, int64_t end)
        : FFile(&file)
        , FOffset(start)
        , FEnd(end)
        , FSize(static_cast<size_t>(std::clamp<int64_t>(end - start, 1, MaxBlock)))
        , FBuffer(std::make_unique_for_overwrite<char[]>(FSize))
    {
    }
    // The same over bytes read before: those of [start, start + bytes.size()).
    THeaderLines(std::string_view bytes, int64_t start)
        : FFile(nullptr)
        , FOffset(start)
        , FEnd(start + static_cast<int64_t>(bytes.size()))
        , FSize(0)
        , FMemory(bytes)
        , FMemoryStart(start)
    {
    }

    // The next line: where it starts, its first KeptBytes bytes (its line end included when
    // within them) and whether it ends in CR LF. False after the last line.
    bool Next(int64_t& offset, std::string& line, bool& crlf)
    {
        if (FOffset >= FEnd)
            return false;
        offset = FOffset;
        line.clear();
        crlf = false;
        for (;;) {
            if (FPos == FFilled && !Fill())
                return true; // the block's last line has no line end (or the file shrank)
            const char* at = FView + FPos;
            const size_t left = FFilled - FPos;
            const auto* lf = static_cast<const char*>(std::memchr(at, '\n', left));
            const size_t take = lf ? static_cast<size_t>(lf - at) + 1 : left;
            line.append(at, std::min(take, KeptBytes - std::min(KeptBytes, line.size())));
            if (lf)
                crlf = lf > at ? lf[-1] == '\r' : FLastByte == '\r';
            FLastByte = at[take - 1];
            FPos += take;
            FOffset += static_cast<int64_t>(take);
            if (lf)
                return true;
        }
    }

private:
    bool Fill()
    {
        if (!FFile) {
            const size_t from = static_cast<size_t>(FOffset - FMemoryStart);
            FView = FMemory.data() + from;
            FFilled = FMemory.size() - from;
            FPos = 0;
            if (FFilled == 0)
                FOffset = FEnd;
            return FFilled > 0;
        }
        const size_t want = static_cast<size_t>(std::min<int64_t>(FEnd - FOffset, static_cast<int64_t>(FSize)));
        FFilled = want > 0 ? FFile->ReadAt(FOffset, FBuffer.get(), want) : 0;
        FView = FBuffer.get();
        FPos = 0;
        if (FFilled == 0)
            FOffset = FEnd;
        return FFilled > 0;
    }

    const TReadOnlyFile* FFile; // null: the lines are read from FMemory
    int64_t FOffset;
    int64_t FEnd;
    static constexpr int64_t MaxBlock = 64 * 1024;
    size_t FSize;
    std::unique_ptr<char[]> FBuffer;
    std::string_view FMemory;
    int64_t FMemoryStart = 0;
    const char* FView = nullptr; // the bytes filled: FBuffer's, or FMemory's
    size_t FPos = 0;
    size_t FFilled = 0;
    char FLastByte = 0;
};

// 0 for an X-Mozilla-Status line, 1 for X-Mozilla-Status2, as the scanner reads header lines;
// else -1. colon: where the name ends.
int StatusHeader(std::string_view line, size_t& colon)
{
    colon = HeaderColon(line);
    if (colon == std::string_view::npos)
        return -1;
    switch (HeaderNameOf(line.substr(0, colon))) {
    case THeaderName::MozillaStatus:
        return 0;
    case THeaderName::MozillaStatus2:
        return 1;
    default:
        return -1;
    }
}

// A status value as it stands in the file, unfolded, with the file offset of each of its bytes.
struct TStatusValue {
    std::string Text;
    std::vector<int64_t> Offsets;

    void Append(int64_t offset, std::string_view bytes)
    {
        Text.append(bytes);
        for (size_t i = 0; i < bytes.size(); ++i)
            Offsets.push_back(offset + static_cast<int64_t>(i));
    }
};

// The digit with bits cleared, in the letter case it was written in.
char ClearedDigit(char c, int bits)
{
    const int value = HexDigitValue(c) & ~bits;
    const bool lower = c >= 'a' && c <= 'f';
    return static_cast<char>(value < 10 ? '0' + value : (lower ? 'a' : 'A') + value - 10);
}

// The edit clearing bit in the value as written: 1 to 8 hexadecimal digits with blanks around
// them. nullopt when the value does not read as expected (the file was changed).
std::optional<TByteEdit> ClearBit(const TStatusValue& value, uint32_t expected, uint32_t bit)
{
    const std::string_view text(value.Text);
    const std::optional<TStatusDigits> digits = ReadStatusDigits(text);
    if (!digits || digits->Value != expected)
        return std::nullopt;
    const size_t nibble = static_cast<size_t>(std::countr_zero(bit)) / 4;
    const size_t at = digits->First + digits->Count - 1 - nibble; // the bit is set, so the digit is there
    return TByteEdit { value.Offsets[at], ClearedDigit(text[at], static_cast<int>(bit >> (nibble * 4))) };
}

[[noreturn]] void ThrowChanged(const TReadOnlyFile& mailFile, const TEmailView& email)
{
    if (mailFile.Size() < email.MessageEnd)
        throw ShortReadError(mailFile, email);
    throw EReadError(mailFile.FileName(),
        Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The message at bytes %1 to %2 has changed since it was listed."),
            { std::to_string(email.MessageStart), std::to_string(email.MessageEnd) }));
}

// What the restore needs to know of a message before writing it.
struct TMessageShape {
    std::vector<TByteEdit> Edits;
    bool SeparatorCrLf = false;
    // The message starts with its header block (a message found on a disk as a file of its
    // own): a mail folder needs a separator line before it.
    bool NoSeparator = false;
};

// A header block never closed runs to the message's end.
int64_t HeaderBlockEnd(const TEmailView& email)
{
    return email.BodyStart > email.MessageStart ? email.BodyStart : email.MessageEnd;
}

TMessageShape ReadShape(const TReadOnlyFile& mailFile, const TEmailView& email, THeaderLines& lines)
{
    TMessageShape shape;
    const bool deleted = MarkedDeleted(email);
    int64_t offset = 0;
    std::string line;
    bool crlf = false;
    if (!lines.Next(offset, line, crlf))
        return shape;
    shape.SeparatorCrLf = crlf;
    shape.NoSeparator = !IsSeparatorLine(line);
    if (!deleted)
        return shape;
    std::optional<THeaderLines> again; // the first line is a header line too: read it again
    if (shape.NoSeparator)
        again.emplace(mailFile, email.MessageStart, HeaderBlockEnd(email));
    THeaderLines& headerLines = again ? *again : lines;

    std::array<std::optional<TStatusValue>, 2> values; // the first of each name counts
    int current = -1; // the status value folded lines continue, if any
    while (headerLines.Next(offset, line, crlf) && !IsEmptyLine(line)) {
        const std::string_view text = LineText(line);
        if (!text.empty() && (text[0] == ' ' || text[0] == '\t')) {
            if (current >= 0)
                values[static_cast<size_t>(current)]->Append(offset, text);
            continue;
        }
        size_t colon = 0;
        current = StatusHeader(text, colon);
        if (current >= 0 && values[static_cast<size_t>(current)]) {
            current = -1;
        } else if (current >= 0) {
            values[static_cast<size_t>(current)].emplace().Append(
                offset + static_cast<int64_t>(colon) + 1, text.substr(colon + 1));
        }
    }
    const std::array<std::pair<const std::optional<uint32_t>*, uint32_t>, 2> flags
        = { std::pair { &email.MozillaStatus, MozillaStatusDeleted },
              std::pair { &email.MozillaStatus2, MozillaStatus2Deleted } };
    for (size_t k = 0; k < 2; ++k) {
        const std::optional<uint32_t>& status = *flags[k].first;
        if (!status || (*status & flags[k].second) == 0)
            continue;
        const std::optional<TByteEdit> edit = values[k] ? ClearBit(*values[k], *status, flags[k].second) : std::nullopt;
        if (!edit)
            ThrowChanged(mailFile, email);
        shape.Edits.push_back(*edit);
    }
    return shape;
}

TMessageShape ReadShape(const TReadOnlyFile& mailFile, const TEmailView& email)
{
    THeaderLines lines(mailFile, email.MessageStart, HeaderBlockEnd(email));
    return ReadShape(mailFile, email, lines);
}

// Where one restored message stands in the new mail file.
struct TWrittenRange {
    int64_t Start = 0;
    int64_t End = 0;
};

// Reads the new mail file back with the scanner and compares what it finds with what was
// written: the same messages, each at the bytes it was written to. Empty when they agree, else
// what differs.
std::string ReadBackProblem(const std::string& path, const std::vector<TWrittenRange>& written)
{
    try {
        const TReadOnlyFile file(path);
        TEmailParser parser;
        const TEmailArray found = parser.ParseFile(file);
        if (!parser.Problem().empty())
            return parser.Problem();
        const int64_t size = file.Size();
        if (written.empty() || size != written.back().End)
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "it is %1 bytes long, not the %2 bytes written"),
                { std::to_string(size), std::to_string(written.empty() ? 0 : written.back().End) });
        if (found.size() != written.size())
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "it reads as %1 messages, not the %2 written"),
                { std::to_string(found.size()), std::to_string(written.size()) });
        for (size_t i = 0; i < found.size(); ++i)
            if (found[i].MessageStart != written[i].Start || found[i].MessageEnd != written[i].End)
                return Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                              "message %1 of it reads as bytes %2 to %3, not the bytes %4 to %5 it was written to"),
                    { std::to_string(i + 1), std::to_string(found[i].MessageStart), std::to_string(found[i].MessageEnd),
                        std::to_string(written[i].Start), std::to_string(written[i].End) });
    } catch (const EFileError& e) {
        return e.what();
    }
    return {};
}

// Writes one message at the writer's end; on a read failure takes back what was written of it.
void AppendMessage(const TMessageCopier& copier, const TReadOnlyFile& mailFile, const TEmailView& email,
    TAtomicFileWriter& writer, TPumpThrottle* throttle)
{
    CheckListedMessage(mailFile, email);
    const TMessageShape shape = ReadShape(mailFile, email);
    const int64_t before = writer.Size();
    if (shape.NoSeparator)
        writer.Write(shape.SeparatorCrLf ? "From - \r\n" : "From - \n");
    try {
        copier.Write(mailFile, email, writer, shape.Edits, ExportBlockSize, throttle);
    } catch (const EReadError&) {
        writer.Truncate(before);
        throw;
    }
    char last = 0;
    if (email.MessageEnd > email.MessageStart && mailFile.ReadAt(email.MessageEnd - 1, &last, 1) == 1 && last != '\n')
        writer.Write(shape.SeparatorCrLf ? "\r\n" : "\n");
}

// Messages that follow one another in one mail file, restored as one stretch: copied within the
// kernel where it copies (TAtomicFileWriter::Append, a reflink on file systems that share
// blocks), then the deleted flags' digits written over their copies. A message joins once its
// separator line and header block, read in one go, pass the copier's checks (the digest, no
// "MSG_FLAG_EXPUNGED" to rewrite, status values as listed); any other message is written by the
// copier on its own (AppendMessage), which also gives its error. A stretch that cannot be copied
// whole (the mail file shrank, a read error) is taken back and its messages written one by one
// that way, so each failure is the message's own.
// With a copy made ahead (TRestoreAhead), the first stretch is the copy itself: messages join it
// from the file's first byte on as long as they pass the same checks, read in the copy, and
// nothing of it is copied again; the first message that does not join ends it there.
class TRestoreRuns {
public:
    // Writes with writer, or with ahead's writer when writer is null.
    TRestoreRuns(TAtomicFileWriter* Writer, TRestoreAhead* Ahead, const TMessageCopier& Copier,
        std::vector<TWrittenRange>& Written, TRestoreResult& Result)
        : FWriter(Writer)
        , FAhead(Ahead)
        , FCopier(Copier)
        , FWritten(Written)
        , FResult(Result)
        , FFlag("MSG_FLAG_EXPUNGED")
    {
    }

    // Restores the message of Source (a handle on it is File), now or with the stretch it joins.
    // Throws EReadError when it cannot be (nothing of it is written).
    void Add(size_t Source, const TReadOnlyFile& File, const TEmailView& Email, size_t Number, TPumpThrottle* Throttle)
    {
        if (FAhead && !JoinsCopy(Source, File, Email, Number))
            EndCopy();
        if (!FAhead)
            AddOwn(Source, File, Email, Number, Throttle);
    }

    // Before a message of another source is asked for its file (only one may be open).
    void EndIfOtherSource(size_t Source)
    {
        if (!FMessages.empty() && FSource != Source)
            Flush();
    }

    // Writes the stretch gathered so far.
    void Flush()
    {
        if (FMessages.empty())
            return;
        const int64_t length = FEnd - FStart;
        int64_t have = 0; // of the stretch, in the new file already: the copy made ahead
        const TReadOnlyFile* written = FFile; // where the stretch's last byte is read
        if (FAhead) {
            TAtomicFileWriter& writer = Writer();
            const bool lost = FAhead->Lost();
            written = &FAhead->Copy();
            FAhead = nullptr;
            if (lost) { // checked in a copy that is gone: each message is written again
                WriteOneByOne();
                return;
            }
            have = std::min(writer.Size(), length);
            if (writer.Size() > length)
                writer.Truncate(length); // the bytes after the stretch
        }
        int64_t copied = -1;
        try {
            copied = have + Writer().Append(*FFile, FStart + have, length - have);
        } catch (const EReadError&) {
        }
        if (copied != length) {
            Writer().Truncate(FAt);
            WriteOneByOne();
            return;
        }
        for (const TByteEdit& edit : FEdits)
            Writer().Overwrite(edit.Offset, std::string_view(&edit.Byte, 1));
        // Inside the stretch each message ends in LF (checked as the next one joined); the last
        // one may not.
        char last = 0;
        int error = 0;
        const int64_t lastAt = written == FFile ? FEnd - 1 : FAt + length - 1;
        if (written->ReadAtReporting(lastAt, &last, 1, error) == 1 && last != '\n')
            Writer().Write(FMessages.back().SeparatorCrLf ? "\r\n" : "\n");
        for (size_t i = 0; i < FMessages.size(); ++i) {
            const TEmailView& email = FMessages[i].Email;
            Written(FAt + email.MessageStart - FStart,
                i + 1 == FMessages.size() ? Writer().Size() : FAt + email.MessageEnd - FStart);
        }
        Clear();
    }

    // The writer, once a copy made ahead has ended. Throws EFCreateError as TRestoreAhead::Writer.
    TAtomicFileWriter& Writer()
    {
        if (!FWriter)
            FWriter = &FAhead->Writer();
        return *FWriter;
    }

private:
    void AddOwn(
        size_t Source, const TReadOnlyFile& File, const TEmailView& Email, size_t Number, TPumpThrottle* Throttle)
    {
        const bool continues = !FMessages.empty() && FSource == Source && FFile == &File && FEnd == Email.MessageStart;
        char before = '\n';
        std::optional<TMessageShape> shape = QuickShape(File, File, Email, continues, before);
        if (!shape || !continues || before != '\n')
            Flush(); // a message that needs the copier, or a stretch that ends here
        if (!shape) {
            const int64_t start = Writer().Size();
            AppendMessage(FCopier, File, Email, Writer(), Throttle);
            Written(start, Writer().Size());
            return;
        }
        if (FMessages.empty())
            Begin(Source, File, Email, Writer().Size());
        Join(Email, Number, *shape);
        if (FEnd - FStart >= kMaxStretch)
            Flush();
    }

    // Takes the message into the stretch of the copy made ahead when it runs on from it (or
    // from the file's first byte, in the file copied) and passes the checks in the copy; false
    // when it does not, or the copy ends before its header block does.
    bool JoinsCopy(size_t Source, const TReadOnlyFile& File, const TEmailView& Email, size_t Number)
    {
        const bool first = FMessages.empty();
        if (first ? Email.MessageStart != 0 || File.Identity() != FAhead->Source()
                  : FSource != Source || FFile != &File || FEnd != Email.MessageStart)
            return false;
        // Its head is read in the copy, once copied so far.
        const int64_t need = std::max(HeaderBlockEnd(Email), HeaderDigestEnd(Email));
        if (FAhead->CopiedTo(need) < need)
            return false;
        char before = '\n';
        const std::optional<TMessageShape> shape = QuickShape(FAhead->Copy(), File, Email, !first, before);
        if (!shape || before != '\n')
            return false;
        if (first)
            Begin(Source, File, Email, 0);
        Join(Email, Number, *shape);
        return true;
    }

    // Ends the stretch of the copy made ahead (its bytes after the stretch dropped), or drops
    // the copy when no message took it.
    void EndCopy()
    {
        if (!FMessages.empty()) {
            Flush();
            return;
        }
        Writer().Truncate(0);
        FAhead = nullptr;
    }

    void Begin(size_t Source, const TReadOnlyFile& File, const TEmailView& Email, int64_t At)
    {
        FSource = Source;
        FFile = &File;
        FStart = Email.MessageStart;
        FAt = At;
    }

    void Join(const TEmailView& Email, size_t Number, const TMessageShape& Shape)
    {
        FEnd = Email.MessageEnd;
        for (const TByteEdit& edit : Shape.Edits)
            FEdits.push_back({ FAt + edit.Offset - FStart, edit.Byte });
        FMessages.push_back({ Email, Number, Shape.SeparatorCrLf });
    }

    // The message's shape from one read of its separator line and header block (and, when it
    // continues the stretch, of the byte before it: the last of the message before), checked as
    // the copier would; nullopt when the copier must write it. The bytes are read from Head: the
    // mail file File, or a copy of it at the same offsets.
    std::optional<TMessageShape> QuickShape(const TReadOnlyFile& Head, const TReadOnlyFile& File,
        const TEmailView& Email, bool WithByteBefore, char& Before)
    {
        if (Email.Fragment || Email.MessageStart < 0 || Email.MessageEnd <= Email.MessageStart)
            return std::nullopt;
        const int64_t headerEnd = HeaderBlockEnd(Email);
        const int64_t digestEnd = HeaderDigestEnd(Email);
        const int64_t readEnd = std::max(headerEnd, digestEnd);
        if (readEnd - Email.MessageStart > kQuickHeader || readEnd > Email.MessageEnd)
            return std::nullopt;
        const int64_t from = Email.MessageStart - (WithByteBefore ? 1 : 0);
        FHead.resize(static_cast<size_t>(readEnd - from));
        int error = 0;
        if (Head.ReadAtReporting(from, FHead.data(), FHead.size(), error) != FHead.size())
            return std::nullopt;
        std::string_view head(FHead);
        if (WithByteBefore) {
            Before = head.front();
            head.remove_prefix(1);
        }
        if (Email.Digest != 0
            && HeaderDigestOf(Email, head.substr(0, static_cast<size_t>(digestEnd - Email.MessageStart)))
                != Email.Digest)
            return std::nullopt;
        const std::string_view block = head.substr(0, static_cast<size_t>(headerEnd - Email.MessageStart));
        if (FFlag.Find(block) != TCaseInsensitiveSearcher::npos)
            return std::nullopt;
        THeaderLines lines(block, Email.MessageStart);
        try {
            TMessageShape shape = ReadShape(File, Email, lines);
            // A message found as a file of its own needs a separator line written before it:
            // the copier writes it, a stretch copy would not.
            if (shape.NoSeparator)
                return std::nullopt;
            return shape;
        } catch (const EReadError&) {
            return std::nullopt;
        }
    }

    void WriteOneByOne()
    {
        const std::vector<TMessage> messages = std::move(FMessages);
        const TReadOnlyFile& file = *FFile;
        Clear();
        for (const TMessage& message : messages)
            try {
                const int64_t start = Writer().Size();
                AppendMessage(FCopier, file, message.Email, Writer(), nullptr);
                Written(start, Writer().Size());
            } catch (const EReadError& e) {
                FResult.Failures.push_back({ message.Number, e.what() });
            }
    }

    void Written(int64_t Start, int64_t End)
    {
        FWritten.push_back({ Start, End });
        ++FResult.Written;
    }

    void Clear()
    {
        FMessages.clear();
        FEdits.clear();
        FFile = nullptr;
    }

    // A header block longer than this goes to the copier, which reads it block by block.
    static constexpr int64_t kQuickHeader = int64_t { 256 } << 10;
    // A stretch is written once this long, so that progress is shown and a cancel heard.
    static constexpr int64_t kMaxStretch = int64_t { 64 } << 20;

    struct TMessage {
        TEmailView Email; // of the index, which outlives the restore
        size_t Number;
        bool SeparatorCrLf;
    };

    TAtomicFileWriter* FWriter; // null until a copy made ahead has ended
    TRestoreAhead* FAhead; // the copy made ahead, while its stretch may still grow
    const TMessageCopier& FCopier;
    std::vector<TWrittenRange>& FWritten;
    TRestoreResult& FResult;
    const TCaseInsensitiveSearcher FFlag;
    std::string FHead;
    // The stretch: [FStart, FEnd) of FFile (source FSource), to be written at FAt.
    std::vector<TMessage> FMessages;
    std::vector<TByteEdit> FEdits; // at offsets in the new file
    size_t FSource = 0;
    const TReadOnlyFile* FFile = nullptr;
    int64_t FStart = 0;
    int64_t FEnd = 0;
    int64_t FAt = 0;
};

} // namespace

std::string ShortenedName(const std::string& name, size_t maxBytes)
{
    if (name.size() <= maxBytes)
        return name;
    size_t cut = maxBytes;
    // Never inside a UTF-8 sequence: back up over continuation bytes (10xxxxxx) to the byte that
    // starts the character, and cut before it.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

std::string RestoredFolderName(const std::string& mailFile)
{
    static constexpr std::string_view Recovered = " (recovered)";
    std::string name = mailFile;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    return ShortenedName(name, MaxMailFolderName - Recovered.size()) + std::string(Recovered);
}

std::string RestoreTargetIn(const std::string& folder, const std::string& mailFile)
{
    const std::string name = RestoredFolderName(mailFile);
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::unique_ptr<TTargetFolder> OpenTargetFolderOf(const std::string& targetPath)
{
    try {
        return std::make_unique<TTargetFolder>(FolderOf(targetPath));
    } catch (const EFCreateError&) {
        throw;
    } catch (const EFileError& e) {
        throw EFCreateError(targetPath, e.Reason());
    }
}

std::vector<TByteEdit> UndeleteEdits(const TReadOnlyFile& mailFile, const TEmail& email)
{
    return ReadShape(mailFile, email).Edits;
}

namespace {

TRestoreResult RestoreItems(const std::vector<TBatchItem>& items, IBatchSources& sources, const std::string& targetPath,
    IProgress* progress, TFolderFlush::TSyncFileSystem sync, TRestoreAhead* ahead = nullptr)
{
    TRestoreResult result;
    result.Requested = items.size();
    if (items.empty())
        return result;
    // Opened once: the new file is made and named in this folder, even when its path is given to
    // another folder (or a symbolic link) while the restore runs. A copy made ahead opened it
    // before the copy began.
    const std::unique_ptr<TTargetFolder> opened = ahead ? nullptr : OpenTargetFolderOf(targetPath);
    const TTargetFolder& folder = ahead ? ahead->Folder() : *opened;
    TFolderFlush flush(folder, std::move(sync));
    const std::unique_ptr<TAtomicFileWriter> own = ahead
        ? nullptr
        : std::make_unique<TAtomicFileWriter>(folder, ShortenedName(LastElement(targetPath), MaxMailFolderName));
    TAtomicFileWriter* writer = own.get();
    std::vector<TWrittenRange> written; // each message's place in the new file
    {
        TJobProgress shown(
            progress, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Restoring")), static_cast<int64_t>(items.size()));
        shown.Show(0);
        const TMessageCopier copier;
        TRestoreRuns runs(writer, ahead, copier, written, result);
        for (size_t i = 0; i < items.size(); ++i) {
            // Between two messages the file holds whole messages only: a safe place to stop.
            if (shown.Step(static_cast<int64_t>(i))) {
                result.Cancelled = true;
                break;
            }
            const TBatchItem& item = items[i];
            try {
                const TEmailArray& emails = sources.Emails(item.Source);
                const std::string& path = sources.Path(item.Source);
                if (item.Num >= emails.size())
                    throw EReadError(path,
                        Tr(QT_TRANSLATE_NOOP("quillmend-cli", "It holds no message %1."),
                            { std::to_string(item.Num) }));
                runs.EndIfOtherSource(item.Source);
                const TReadOnlyFile& mailFile = sources.File(item.Source);
                if (emails[item.Num].Fragment)
                    throw EReadError(path,
                        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                               "Row %1 is a fragment (bytes in no message, without a separator line): a mail folder "
                               "holds whole messages only. Export it instead."),
                            { std::to_string(item.Number) }));
                runs.Add(item.Source, mailFile, emails[item.Num], item.Number, shown.Throttle());
            } catch (const EReadError& e) {
                runs.Flush(); // the messages before it are written (or fail) first
                result.Failures.push_back({ item.Number, e.what() });
            }
        }
        runs.Flush();
        if (!result.Cancelled)
            shown.Show(static_cast<int64_t>(items.size()));
        if (result.Written == 0)
            return result; // the writer drops the empty file (a copy made ahead no message took too)
        writer = &runs.Writer();
    }
    try {
        folder.CheckInPlace();
    } catch (const EFolderReplacedError& e) {
        result.Stopped = e.what(); // the writer drops the file: it would not be where it was asked for
        result.Written = 0;
        return result;
    }
    // Thunderbird takes a summary file (.msf) or subfolder folder (.sbd) beside a mail file as that
    // folder's own: a name with either beside it is taken, whatever stands at the name itself.
    const auto summaryThere
        = [&folder](const std::string& name) { return folder.Holds(name + ".msf") || folder.Holds(name + ".sbd"); };
    result.File = writer->CommitAsNewFile(false, summaryThere);
    if (result.File.AlreadyThere)
        std::swap(result.Written, result.AlreadyThere);
    // The new file is read back from the page cache while syncfs writes it out: the read needs
    // the bytes, not the disk, so neither has to wait for the other.
    std::future<std::string> readBack;
    try {
        readBack = std::async(std::launch::async, ReadBackProblem, std::cref(result.File.Path), std::cref(written));
    } catch (const std::system_error&) { // no thread to be had: read it after the flush
    }
    result.Flush(flush);
    result.CheckFailure = readBack.valid() ? readBack.get() : ReadBackProblem(result.File.Path, written);
    return result;
}

} // namespace

TRestoreResult RestoreMessages(const TReadOnlyFile& mailFile, const TEmailArray& emails,
    const std::vector<size_t>& nums, const std::string& targetPath, IProgress* progress,
    TFolderFlush::TSyncFileSystem sync, std::optional<TFileIdentity> listed)
{
    TOneBatchSource source(mailFile, emails, listed);
    return RestoreItems(ItemsOf(nums), source, targetPath, progress, std::move(sync));
}

TRestoreResult RestoreMessages(TRestoreAhead& ahead, const TReadOnlyFile& mailFile, const TEmailArray& emails,
    const std::vector<size_t>& nums, IProgress* progress, TFolderFlush::TSyncFileSystem sync,
    std::optional<TFileIdentity> listed)
{
    TOneBatchSource source(mailFile, emails, listed);
    return RestoreItems(ItemsOf(nums), source, ahead.TargetPath(), progress, std::move(sync), &ahead);
}

TRestoreResult RestoreMessages(const std::vector<TBatchSource>& sources, const std::vector<TBatchItem>& items,
    const std::string& targetPath, IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    TManyBatchSources many(sources);
    return RestoreItems(items, many, targetPath, progress, std::move(sync));
}

TRestoreResult RestoreMessages(IBatchSources& sources, const std::vector<TBatchItem>& items,
    const std::string& targetPath, IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    return RestoreItems(items, sources, targetPath, progress, std::move(sync));
}

} // namespace quillmend
