#include "mailbox/restore.h"

#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "mailbox/headergrammar.h"
#include "mailbox/linescanner.h"
#include "mailbox/messagecheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace quillmend {

namespace {

// Reads a header block line by line, in blocks, keeping each line's offset and first bytes: a
// status line worth rewriting is short (its value is at most MaxStatusLength bytes).
class THeaderLines {
public:
    static constexpr size_t KeptBytes = 256;

    THeaderLines(const TReadOnlyFile& file, int64_t start, int64_t end)
        : FFile(file)
        , FOffset(start)
        , FEnd(end)
        , FSize(static_cast<size_t>(std::clamp<int64_t>(end - start, 1, MaxBlock)))
        , FBuffer(std::make_unique_for_overwrite<char[]>(FSize))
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
            const char* at = FBuffer.get() + FPos;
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
        const size_t want = static_cast<size_t>(std::min<int64_t>(FEnd - FOffset, static_cast<int64_t>(FSize)));
        FFilled = want > 0 ? FFile.ReadAt(FOffset, FBuffer.get(), want) : 0;
        FPos = 0;
        if (FFilled == 0)
            FOffset = FEnd;
        return FFilled > 0;
    }

    const TReadOnlyFile& FFile;
    int64_t FOffset;
    int64_t FEnd;
    static constexpr int64_t MaxBlock = 64 * 1024;
    size_t FSize;
    std::unique_ptr<char[]> FBuffer;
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

[[noreturn]] void ThrowChanged(const TReadOnlyFile& mailFile, const TEmail& email)
{
    if (mailFile.Size() < email.MessageEnd)
        throw ShortReadError(mailFile, email);
    throw EReadError(mailFile.FileName(),
        "The message at bytes " + std::to_string(email.MessageStart) + " to " + std::to_string(email.MessageEnd)
            + " has changed since it was listed.");
}

// What the restore needs to know of a message before writing it.
struct TMessageShape {
    std::vector<TByteEdit> Edits;
    bool SeparatorCrLf = false;
    // The message starts with its header block (a message found on a disk as a file of its
    // own): a mail folder needs a separator line before it.
    bool NoSeparator = false;
};

TMessageShape ReadShape(const TReadOnlyFile& mailFile, const TEmail& email)
{
    TMessageShape shape;
    const bool deleted = MarkedDeleted(email);
    // A header block never closed runs to the message's end.
    const int64_t end = email.BodyStart > email.MessageStart ? email.BodyStart : email.MessageEnd;
    THeaderLines lines(mailFile, email.MessageStart, end);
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
        again.emplace(mailFile, email.MessageStart, end);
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
            return "it is " + std::to_string(size) + " bytes long, not the "
                + std::to_string(written.empty() ? 0 : written.back().End) + " bytes written";
        if (found.size() != written.size())
            return "it reads as " + std::to_string(found.size()) + " messages, not the "
                + std::to_string(written.size()) + " written";
        for (size_t i = 0; i < found.size(); ++i)
            if (found[i].MessageStart != written[i].Start || found[i].MessageEnd != written[i].End)
                return "message " + std::to_string(i + 1) + " of it reads as bytes "
                    + std::to_string(found[i].MessageStart) + " to " + std::to_string(found[i].MessageEnd)
                    + ", not the bytes " + std::to_string(written[i].Start) + " to " + std::to_string(written[i].End)
                    + " it was written to";
    } catch (const EFileError& e) {
        return e.what();
    }
    return {};
}

// The folder the new mail file goes into; a folder that cannot be opened (or is a symbolic
// link) means the file cannot be created: EFCreateError, as for any other reason.
std::unique_ptr<TTargetFolder> OpenFolderOf(const std::string& targetPath)
{
    try {
        return std::make_unique<TTargetFolder>(FolderOf(targetPath));
    } catch (const EFCreateError&) {
        throw;
    } catch (const EFileError& e) {
        throw EFCreateError(targetPath, e.Reason());
    }
}

// Writes one message at the writer's end; on a read failure takes back what was written of it.
void AppendMessage(const TMessageCopier& copier, const TReadOnlyFile& mailFile, const TEmail& email,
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

std::vector<TByteEdit> UndeleteEdits(const TReadOnlyFile& mailFile, const TEmail& email)
{
    return ReadShape(mailFile, email).Edits;
}

namespace {

TRestoreResult RestoreItems(const std::vector<TBatchItem>& items, IBatchSources& sources, const std::string& targetPath,
    IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    TRestoreResult result;
    result.Requested = items.size();
    if (items.empty())
        return result;
    // Opened once: the new file is made and named in this folder, even when its path is given to
    // another folder (or a symbolic link) while the restore runs.
    const std::unique_ptr<TTargetFolder> opened = OpenFolderOf(targetPath);
    const TTargetFolder& folder = *opened;
    TFolderFlush flush(folder, std::move(sync));
    TAtomicFileWriter writer(folder, ShortenedName(LastElement(targetPath), MaxMailFolderName));
    std::vector<TWrittenRange> written; // each message's place in the new file
    {
        TJobProgress shown(progress, "Restoring", static_cast<int64_t>(items.size()));
        shown.Show(0);
        const TMessageCopier copier;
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
                    throw EReadError(path, "It holds no message " + std::to_string(item.Num) + ".");
                const TReadOnlyFile& mailFile = sources.File(item.Source);
                if (emails[item.Num].Fragment)
                    throw EReadError(path,
                        "Row " + std::to_string(item.Number)
                            + " is a fragment (bytes in no message, without a separator line): a mail folder "
                              "holds whole messages only. Export it instead.");
                const int64_t start = writer.Size();
                AppendMessage(copier, mailFile, emails[item.Num], writer, shown.Throttle());
                written.push_back({ start, writer.Size() });
                ++result.Written;
            } catch (const EReadError& e) {
                result.Failures.push_back({ item.Number, e.what() });
            }
        }
        if (!result.Cancelled)
            shown.Show(static_cast<int64_t>(items.size()));
    }
    if (result.Written == 0)
        return result; // the writer drops the empty file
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
    result.File = writer.CommitAsNewFile(false, summaryThere);
    if (result.File.AlreadyThere)
        std::swap(result.Written, result.AlreadyThere);
    result.Flush(flush);
    result.CheckFailure = ReadBackProblem(result.File.Path, written);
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

TRestoreResult RestoreMessages(const std::vector<TBatchSource>& sources, const std::vector<TBatchItem>& items,
    const std::string& targetPath, IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    TManyBatchSources many(sources);
    return RestoreItems(items, many, targetPath, progress, std::move(sync));
}

} // namespace quillmend
