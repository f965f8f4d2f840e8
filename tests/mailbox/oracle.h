#pragma once

#include "mailbox/messageindex.h"

#include <string>

namespace quillmend {

// The slow, literal reading of a mail file the scanner must agree with: the whole file read at
// once, split at every LF, each line judged by small rules of its own (a regular expression for
// separator lines); nothing of the scanner is called.
namespace oracle {

TEmailArray ParseFile(const std::string& fileName);

// The records with their digests set to 0, as the oracle leaves them: the digest is checked
// against the file itself (CheckListedMessage), not against another reading.
TEmailArray WithoutDigests(TEmailArray emails);
TEmail WithoutDigest(TEmail email);

} // namespace oracle

} // namespace quillmend
