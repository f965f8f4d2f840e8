/*
 * Recomputes the digest of a listed message's separator line and header block from the file's
 * present bytes and compares it with the record's. The record's offsets give the span, which is
 * read whole and fed line by line to THeaderDigest; the checks return the outcome or throw on a
 * mismatch.
 */
#include "mailbox/messagecheck.h"

#include "mailbox/headerdigest.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quillmend {

EMailFileChangedError::EMailFileChangedError(const std::string& fileName)
    : EReadError(fileName, Tr(MailFileChangedText), TWholeText {})
{
}

int64_t HeaderDigestEnd(const TEmailView& email)
{
    // The span the scanner fed: the separator line and the header block, up to the digest's span.
    const int64_t headerEnd = email.BodyStart > email.MessageStart ? email.BodyStart : email.MessageEnd;
    // The outer max keeps the end from falling before MessageStart, so ReadHeaderDigest gets no
    // negative length even when MessageEnd lies before it.
    return std::max(email.MessageStart, std::min(headerEnd, email.MessageStart + THeaderDigest::DigestSpan));
}

uint64_t HeaderDigestOf(const TEmailView& email, std::string_view text)
{
    THeaderDigest digest(email.MessageStart);
    for (size_t pos = 0; pos < text.size();) {
        const size_t lf = text.find('\n', pos);
        // Text after the last LF, such as a header line cut by the span limit, still goes in as a
        // line.
        const size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        digest.Line(email.MessageStart + static_cast<int64_t>(pos), text.substr(pos, next - pos));
        pos = next;
    }
    return digest.Value();
}

uint64_t ReadHeaderDigest(const TReadOnlyFile& file, const TEmailView& email)
{
    std::string bytes(static_cast<size_t>(HeaderDigestEnd(email) - email.MessageStart), '\0');
    // A short read shrinks the buffer, so its NUL filling is not digested.
    bytes.resize(file.ReadAt(email.MessageStart, bytes.data(), bytes.size()));
    return HeaderDigestOf(email, bytes);
}

bool ListedMessageUnchanged(const TReadOnlyFile& file, const TFileIdentity& listed, const TEmailView& email)
{
    if (file.Identity() != listed || file.Size() < email.MessageEnd)
        return false;
    return email.Digest == 0 || ReadHeaderDigest(file, email) == email.Digest;
}

void CheckListedMessage(const TReadOnlyFile& file, const TFileIdentity& listed, const TEmailView& email)
{
    if (!ListedMessageUnchanged(file, listed, email))
        throw EMailFileChangedError(file.FileName());
}

void CheckListedMessage(const TReadOnlyFile& file, const TEmailView& email)
{
    // Comparing the file's identity with itself leaves length and digest to decide.
    CheckListedMessage(file, file.Identity(), email);
}

bool ListedHeaderUnchanged(const TReadOnlyFile& file, const TEmailView& email)
{
    return email.Digest == 0 || ReadHeaderDigest(file, email) == email.Digest;
}

} // namespace quillmend
