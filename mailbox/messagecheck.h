#pragma once

#include "mailbox/messageindex.h"
#include "platform/fileio.h"

#include "platform/messagecatalog.h"
#include <cstdint>
#include <string>

#include <string_view>

namespace quillmend {

// What the user is told of a listed message whose bytes no longer stand where the list says.
inline constexpr const char* MailFileChangedText = QT_TRANSLATE_NOOP("quillmend-cli",
    "The mail file changed since it was listed (Thunderbird may have compacted it). Reload it to see what it "
    "holds now.");

// Raised when a listed message is refused because the mail file changed since it was listed.
// Its text is MailFileChangedText.
class EMailFileChangedError : public EReadError {
public:
    explicit EMailFileChangedError(const std::string& fileName);
};

// Where the bytes the record's digest covers end: the separator line and the header block, at
// most THeaderDigest::DigestSpan bytes from the message's start.
int64_t HeaderDigestEnd(const TEmailView& email);
// The digest of text, the bytes from the message's start to HeaderDigestEnd, by the rule the
// index used (THeaderDigest).
uint64_t HeaderDigestOf(const TEmailView& email, std::string_view text);
// The digest of the message's separator line and header block as they stand in file now. Throws
// EReadError at a read error.
uint64_t ReadHeaderDigest(const TReadOnlyFile& file, const TEmailView& email);

// Whether the message's bytes still stand in file as listed: file is the file the index was read
// from (listed; a mail client that compacts renames a new file over the old one), it still
// reaches the message's end (a file that only grew is not a change), and the separator line and
// header block still give the record's digest (Thunderbird's status lines, rewritten in place
// when a message is read, tagged or deleted, do not count). A record without a digest (0: made
// by hand, not by the scanner) is checked for identity and length only. Throws EReadError at a
// read error.
bool ListedMessageUnchanged(const TReadOnlyFile& file, const TFileIdentity& listed, const TEmailView& email);
// The same as a check before a read: throws EMailFileChangedError when it changed.
void CheckListedMessage(const TReadOnlyFile& file, const TFileIdentity& listed, const TEmailView& email);
// CheckListedMessage for a handle opened on the listed file itself: the length and the digest.
void CheckListedMessage(const TReadOnlyFile& file, const TEmailView& email);
// For reading only, through a handle opened on the listed file itself: whether the separator
// line and header block still give the record's digest, whatever became of the body. A message
// cut short at its end (the file truncated) still starts with its own bytes and can be shown
// with a note on what is missing; writing it out takes CheckListedMessage. Throws EReadError at a
// read error.
bool ListedHeaderUnchanged(const TReadOnlyFile& file, const TEmailView& email);

} // namespace quillmend
