#pragma once

#include "mailbox/Globals.h"
#include "platform/fileio.h"
#include "platform/pump.h"
#include "platform/safewrite.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace quillmend {

// Raised when a message's bytes can no longer be read whole from its mail file, typically
// because the mail client compacted (shortened) the file since it was indexed.
class EReadError : public std::runtime_error {
public:
    EReadError(const std::string& fileName, const std::string& reason);
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

// Messages are read and written in blocks of this size, so a message of any size costs a
// bounded amount of memory.
constexpr size_t ExportBlockSize = size_t { 4 } << 20;

// Writes the whole message [MessageStart, MessageEnd) of mailFile to targetPath: the separator
// line, header block and body exactly as in the file (CR LF kept, nothing added), except that
// every "MSG_FLAG_EXPUNGED" in any case becomes "MSG_FLAG_MARKED". The file appears whole or
// not at all and never replaces another: when targetPath is taken by a file with other bytes
// (an export of another mail file, a file the user edited) it is written as "<name> (2).eml",
// "(3)" and so on; a file with the very same bytes is left as it is. Returns where the message
// stands. Throws EReadError, EFCreateError or EWriteError (all std::runtime_error), leaving no
// file behind. Throttle, when given, may pump between blocks of a long message.
TNewFile ExportMessage(const TReadOnlyFile& mailFile, const TEmail& email, const std::string& targetPath,
    size_t blockSize = ExportBlockSize, TPumpThrottle* throttle = nullptr);

// folder/RecoveredEmail<number>.eml, with a single separator after a root folder ("/").
std::string RecoveredEmailFileName(const std::string& folder, size_t number);

} // namespace quillmend
