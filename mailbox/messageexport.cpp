#include "mailbox/messageexport.h"

#include "mailbox/messagecheck.h"
#include "platform/casetable.h"
#include "platform/messagecatalog.h"
#include "platform/safewrite.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace quillmend {

namespace {

constexpr std::string_view ExpungedFlag = "MSG_FLAG_EXPUNGED";
constexpr std::string_view MarkedFlag = "MSG_FLAG_MARKED";

// Replaces the expunged flag in a stream of blocks, within the first limit bytes of the stream
// only (the message's header block: its separator line and header lines). The body is never
// changed: there a rewrite could shorten an over-long "From " line into a separator line. The
// last bytes of a block that could be the start of a flag cut by the block boundary are held
// back and searched again with the next block, so the output is the same as replacing in the
// whole message at once.
class TFlagRewriter {
public:
    TFlagRewriter(const TCaseInsensitiveSearcher& finder, TAtomicFileWriter& writer, int64_t limit)
        : FFinder(finder)
        , FWriter(writer)
        , FLimit(limit)
    {
    }

    // The buffer new bytes are read into: everything held back so far, then room for len bytes.
    char* Append(size_t len)
    {
        const size_t held = FPending.size();
        FPending.resize(held + len);
        return FPending.data() + held;
    }
    // Writes out what was read, flags replaced, but for a tail that may begin a flag cut by
    // the block boundary; atEnd writes everything.
    void Flush(bool atEnd)
    {
        FOut.clear();
        const std::string_view text(FPending);
        // Flags are replaced only where they lie wholly before the limit.
        const size_t rewritable
            = static_cast<size_t>(std::clamp<int64_t>(FLimit - FStart, 0, static_cast<int64_t>(text.size())));
        size_t pos = 0;
        for (;;) {
            const size_t hit = FFinder.Find(text.substr(pos, rewritable - pos));
            if (hit == TCaseInsensitiveSearcher::npos)
                break;
            FOut.append(text, pos, hit);
            FOut.append(MarkedFlag);
            pos += hit + ExpungedFlag.size();
        }
        // No flag starts before rewritable - (flag size - 1) any more, so only that tail can
        // still begin one, and only while the limit lies beyond the bytes read.
        const bool limitAhead = FStart + static_cast<int64_t>(text.size()) < FLimit;
        const size_t keep = atEnd || !limitAhead ? 0 : std::min(ExpungedFlag.size() - 1, text.size() - pos);
        const std::string_view rest = text.substr(pos, text.size() - pos - keep);
        if (pos == 0) {
            FWriter.Write(rest); // no flag in this block: no copy
        } else {
            FOut.append(rest);
            FWriter.Write(FOut);
        }
        FStart += static_cast<int64_t>(text.size() - keep);
        FPending.erase(0, FPending.size() - keep);
    }

private:
    const TCaseInsensitiveSearcher& FFinder;
    TAtomicFileWriter& FWriter;
    int64_t FLimit;
    int64_t FStart = 0; // where FPending starts in the stream
    std::string FPending;
    std::string FOut;
};

[[noreturn]] void ThrowShortRead(const TReadOnlyFile& mailFile, const TEmail& email)
{
    throw ShortReadError(mailFile, email);
}

} // namespace

EReadError ShortReadError(const TReadOnlyFile& mailFile, const TEmail& email)
{
    const int64_t size = mailFile.Size();
    const std::string start = std::to_string(email.MessageStart);
    const std::string end = std::to_string(email.MessageEnd);
    if (size < email.MessageEnd)
        return EReadError(mailFile.FileName(),
            Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                   "The message at bytes %1 to %2 is no longer there whole: the file is now %3 bytes long (it was "
                   "changed since it was listed)."),
                { start, end, std::to_string(size) }));
    return EReadError(mailFile.FileName(),
        Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The message at bytes %1 to %2 could not be read."), { start, end }));
}

TMessageCopier::TMessageCopier()
    : FFlagFinder(ExpungedFlag)
{
}

void TMessageCopier::Write(const TReadOnlyFile& mailFile, const TEmail& email, TAtomicFileWriter& writer,
    std::span<const TByteEdit> edits, size_t blockSize, TPumpThrottle* throttle) const
{
    if (email.MessageStart < 0 || email.MessageEnd < email.MessageStart)
        ThrowShortRead(mailFile, email);
    // Never the bytes of another message: the record's separator line and header block must
    // still stand at its offset. They are checked on the copy's own read of them, before the
    // writer's unnamed file can be linked: a mismatch throws and the file is discarded.
    const int64_t digestEnd = HeaderDigestEnd(email);
    std::string head;
    const auto checkHead = [&] {
        if (email.Digest != 0 && HeaderDigestOf(email, head) != email.Digest)
            throw EMailFileChangedError(mailFile.FileName());
    };
    if (digestEnd == email.MessageStart)
        checkHead();
    blockSize = std::max<size_t>(blockSize, 1);
    // A header block never closed runs to the message's end; a fragment has none: it is written
    // as it is.
    const int64_t headerEnd = email.Fragment   ? email.MessageStart
        : email.BodyStart > email.MessageStart ? email.BodyStart
                                               : email.MessageEnd;
    TFlagRewriter rewriter(FFlagFinder, writer, headerEnd - email.MessageStart);
    for (int64_t offset = email.MessageStart; offset < email.MessageEnd;) {
        const size_t len
            = static_cast<size_t>(std::min<int64_t>(email.MessageEnd - offset, static_cast<int64_t>(blockSize)));
        char* block = rewriter.Append(len);
        if (mailFile.ReadAt(offset, block, len) != len) {
            // The file ends before the message does: it changed since it was listed.
            if (mailFile.Size() < email.MessageEnd)
                throw EMailFileChangedError(mailFile.FileName());
            ThrowShortRead(mailFile, email);
        }
        if (offset < digestEnd) {
            const auto taken = static_cast<size_t>(std::min<int64_t>(digestEnd - offset, static_cast<int64_t>(len)));
            head.append(block, taken);
            if (offset + static_cast<int64_t>(taken) == digestEnd)
                checkHead();
        }
        // Edits apply to the bytes as read, before the flag search sees them.
        for (const TByteEdit& edit : edits)
            if (edit.Offset >= offset && edit.Offset < offset + static_cast<int64_t>(len))
                block[edit.Offset - offset] = edit.Byte;
        offset += static_cast<int64_t>(len);
        rewriter.Flush(offset == email.MessageEnd);
        if (throttle && throttle->Due())
            throttle->Pump();
    }
}

TNewFile TMessageCopier::Export(const TReadOnlyFile& mailFile, const TEmail& email, const std::string& targetPath,
    size_t blockSize, TPumpThrottle* throttle) const
{
    if (email.MessageStart < 0 || email.MessageEnd < email.MessageStart)
        ThrowShortRead(mailFile, email);
    TAtomicFileWriter writer(targetPath);
    Write(mailFile, email, writer, {}, blockSize, throttle);
    return writer.CommitAsNewFile();
}

TNewFile TMessageCopier::Export(const TReadOnlyFile& mailFile, const TEmail& email, const TTargetFolder& folder,
    const std::string& name, size_t blockSize, TPumpThrottle* throttle) const
{
    if (email.MessageStart < 0 || email.MessageEnd < email.MessageStart)
        ThrowShortRead(mailFile, email);
    TAtomicFileWriter writer(folder, name);
    Write(mailFile, email, writer, {}, blockSize, throttle);
    return writer.CommitAsNewFile();
}

TNewFile ExportMessage(const TReadOnlyFile& mailFile, const TEmail& email, const std::string& targetPath,
    size_t blockSize, TPumpThrottle* throttle)
{
    return TMessageCopier().Export(mailFile, email, targetPath, blockSize, throttle);
}

TOneBatchSource::TOneBatchSource(
    const TReadOnlyFile& file, const TEmailArray& emails, const std::optional<TFileIdentity>& listed)
    : FFile(file)
    , FEmails(emails)
    , FSameFile(!listed || file.Identity() == *listed)
{
}

const TReadOnlyFile& TOneBatchSource::File(size_t)
{
    if (!FSameFile)
        throw EMailFileChangedError(FFile.FileName());
    return FFile;
}

std::vector<TBatchItem> ItemsOf(const std::vector<size_t>& nums)
{
    std::vector<TBatchItem> items;
    items.reserve(nums.size());
    for (const size_t num : nums)
        items.push_back({ 0, num, num });
    return items;
}

TManyBatchSources::TManyBatchSources(const std::vector<TBatchSource>& sources)
    : FSources(sources)
{
}

const TReadOnlyFile& TManyBatchSources::File(size_t source)
{
    const TBatchSource& wanted = FSources.at(source);
    if (source != FOpen || (!FFile && FOpenError.empty())) {
        FFile.reset();
        FOpenError.clear();
        FOpen = source;
        try {
            FFile = std::make_unique<TReadOnlyFile>(wanted.Path);
        } catch (const EFileError& e) {
            FOpenError = e.Reason();
        }
    }
    if (!FFile)
        throw EReadError(wanted.Path, FOpenError);
    if (wanted.Listed && FFile->Identity() != *wanted.Listed)
        throw EMailFileChangedError(wanted.Path);
    return *FFile;
}

namespace {

// The export's loop over items.
TBatchResult ExportItems(const std::vector<TBatchItem>& items, IBatchSources& sources, const std::string& folder,
    IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    TBatchResult result;
    result.Requested = items.size();
    if (items.empty())
        return result;
    const std::unique_ptr<TTargetFolder> target = OpenBatchFolder(folder, result);
    if (!target)
        return result;
    // Made before the first file is written, so that the flush also reports write errors met in
    // the background while the files are written.
    TFolderFlush flush(*target, std::move(sync));
    TJobProgress shown(
        progress, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Exporting")), static_cast<int64_t>(items.size()));
    shown.Show(0);
    const TMessageCopier copier;
    for (size_t i = 0; i < items.size(); ++i) {
        // Between two messages every file so far is whole: a safe place to stop.
        if (shown.Step(static_cast<int64_t>(i))) {
            result.Cancelled = true;
            break;
        }
        try {
            target->CheckInPlace();
        } catch (const EFolderReplacedError& e) {
            result.Stopped = e.what();
            break;
        }
        const TBatchItem& item = items[i];
        try {
            const TEmailArray& emails = sources.Emails(item.Source);
            if (item.Num >= emails.size())
                throw EReadError(sources.Path(item.Source),
                    Tr(QT_TRANSLATE_NOOP("quillmend-cli", "It holds no message %1."), { std::to_string(item.Num) }));
            result.Count(copier.Export(sources.File(item.Source), emails[item.Num], *target,
                RecoveredEmailFileName(std::string(), item.Number), ExportBlockSize, shown.Throttle()));
        } catch (const EFileError& e) { // EFCreateError, EWriteError, EReadError
            result.Failures.push_back({ item.Number, e.what() });
        }
    }
    if (!result.Cancelled && result.Stopped.empty())
        shown.Show(static_cast<int64_t>(items.size()));
    // A cancelled export flushes the files it wrote too: they are kept.
    result.Flush(flush);
    return result;
}

} // namespace

TBatchResult ExportMessages(const TReadOnlyFile& mailFile, const TEmailArray& emails, const std::vector<size_t>& nums,
    const std::string& folder, IProgress* progress, TFolderFlush::TSyncFileSystem sync,
    std::optional<TFileIdentity> listed)
{
    TOneBatchSource source(mailFile, emails, listed);
    return ExportItems(ItemsOf(nums), source, folder, progress, std::move(sync));
}

TBatchResult ExportMessages(const std::vector<TBatchSource>& sources, const std::vector<TBatchItem>& items,
    const std::string& folder, IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    TManyBatchSources many(sources);
    return ExportItems(items, many, folder, progress, std::move(sync));
}

TBatchResult ExportMessages(IBatchSources& sources, const std::vector<TBatchItem>& items, const std::string& folder,
    IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    return ExportItems(items, sources, folder, progress, std::move(sync));
}

std::string RecoveredEmailFileName(const std::string& folder, size_t number)
{
    const std::string name = "RecoveredEmail" + std::to_string(number) + ".eml";
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace quillmend
