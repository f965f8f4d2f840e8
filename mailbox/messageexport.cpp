#include "mailbox/messageexport.h"

#include "platform/ansi.h"
#include "platform/safewrite.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr std::string_view ExpungedFlag = "MSG_FLAG_EXPUNGED";
constexpr std::string_view MarkedFlag = "MSG_FLAG_MARKED";

// Finds the expunged flag in any case, leftmost first. Every flag has its '_' at offset 3, and
// in the usual locales no other byte upper-cases to '_': memchr then jumps from candidate to
// candidate far faster than a table walk over every byte of the message. Any other locale
// takes the general search.
class TFlagFinder {
public:
    static constexpr size_t npos = TCaseInsensitiveSearcher::npos;

    TFlagFinder()
        : FUpper(AnsiUpperTable())
        , FNeedle(AnsiUpperCase(ExpungedFlag))
    {
        const unsigned char anchor = static_cast<unsigned char>(FNeedle[Anchor]);
        if (std::count(FUpper.begin(), FUpper.end(), anchor) != 1 || FUpper[anchor] != anchor)
            FSearcher = std::make_unique<TCaseInsensitiveSearcher>(ExpungedFlag);
    }

    size_t Find(std::string_view text) const
    {
        if (FSearcher)
            return FSearcher->Find(text);
        for (size_t p = Anchor; p < text.size();) {
            const void* hit = std::memchr(text.data() + p, FNeedle[Anchor], text.size() - p);
            if (!hit)
                return npos;
            const size_t start = static_cast<size_t>(static_cast<const char*>(hit) - text.data()) - Anchor;
            if (start + FNeedle.size() > text.size())
                return npos;
            if (MatchesAt(text, start))
                return start;
            p = start + Anchor + 1;
        }
        return npos;
    }

private:
    static constexpr size_t Anchor = 3; // the first '_' of the flag

    bool MatchesAt(std::string_view text, size_t start) const
    {
        for (size_t i = 0; i < FNeedle.size(); ++i)
            if (FUpper[static_cast<unsigned char>(text[start + i])] != static_cast<unsigned char>(FNeedle[i]))
                return false;
        return true;
    }

    const TUpperTable& FUpper;
    std::string FNeedle; // upper-cased
    std::unique_ptr<TCaseInsensitiveSearcher> FSearcher; // only for an unusual locale
};

// Replaces the expunged flag in a stream of blocks. The last bytes of a block that could be
// the start of a flag cut by the block boundary are held back and searched again with the
// next block, so the output is the same as replacing in the whole message at once.
class TFlagRewriter {
public:
    explicit TFlagRewriter(TAtomicFileWriter& writer)
        : FWriter(writer)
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
        size_t pos = 0;
        for (;;) {
            const size_t hit = FFinder.Find(text.substr(pos));
            if (hit == TFlagFinder::npos)
                break;
            FOut.append(text, pos, hit);
            FOut.append(MarkedFlag);
            pos += hit + ExpungedFlag.size();
        }
        // No flag starts before text.size() - (flag size - 1) any more, so only that tail can
        // still begin one.
        const size_t keep = atEnd ? 0 : std::min(ExpungedFlag.size() - 1, text.size() - pos);
        const std::string_view rest = text.substr(pos, text.size() - pos - keep);
        if (pos == 0) {
            FWriter.Write(rest); // no flag in this block: no copy
        } else {
            FOut.append(rest);
            FWriter.Write(FOut);
        }
        FPending.erase(0, FPending.size() - keep);
    }

private:
    TFlagFinder FFinder;
    TAtomicFileWriter& FWriter;
    std::string FPending;
    std::string FOut;
};

[[noreturn]] void ThrowShortRead(const TReadOnlyFile& mailFile, const TEmail& email)
{
    const int64_t size = mailFile.Size();
    const std::string range
        = "The message at bytes " + std::to_string(email.MessageStart) + " to " + std::to_string(email.MessageEnd);
    if (size < email.MessageEnd)
        throw EReadError(mailFile.FileName(),
            range + " is no longer there whole: the file is now " + std::to_string(size)
                + " bytes long (it was changed since it was listed).");
    throw EReadError(mailFile.FileName(), range + " could not be read.");
}

} // namespace

EReadError::EReadError(const std::string& fileName, const std::string& reason)
    : std::runtime_error("Cannot read file \"" + fileName + "\". " + reason)
    , FFileName(fileName)
{
}

void ExportMessage(const TReadOnlyFile& mailFile, const TEmail& email, const std::string& targetPath, size_t blockSize,
    TPumpThrottle* throttle)
{
    if (email.MessageStart < 0 || email.MessageEnd < email.MessageStart)
        ThrowShortRead(mailFile, email);
    blockSize = std::max<size_t>(blockSize, 1);
    TAtomicFileWriter writer(targetPath);
    TFlagRewriter rewriter(writer);
    for (int64_t offset = email.MessageStart; offset < email.MessageEnd;) {
        const size_t len
            = static_cast<size_t>(std::min<int64_t>(email.MessageEnd - offset, static_cast<int64_t>(blockSize)));
        if (mailFile.ReadAt(offset, rewriter.Append(len), len) != len)
            ThrowShortRead(mailFile, email);
        offset += static_cast<int64_t>(len);
        rewriter.Flush(offset == email.MessageEnd);
        if (throttle && throttle->Due())
            throttle->Pump();
    }
    writer.Commit();
}

std::string RecoveredEmailFileName(const std::string& folder, size_t number)
{
    const std::string name = "RecoveredEmail" + std::to_string(number) + ".eml";
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}
