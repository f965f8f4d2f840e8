#pragma once

#include "mime/messageparts.h"
#include "platform/safewrite.h"

#include <string>

namespace quillmend {

// Writes attachment Index of Parts to Path whole or not at all (TAtomicFileWriter), never over
// an existing file: when Path is taken by other bytes, "name (2).ext", "(3)", ... in the same
// folder; a file with the very same bytes is left as it is. Returns where the attachment stands;
// throws EFCreateError or EWriteError. Saving every attachment of a message is a job
// (jobs/attachmentjob.h).
TNewFile SaveAttachment(const TMessageParts& Parts, size_t Index, const std::string& Path);
// The same into the file named Name in Folder.
TNewFile SaveAttachment(const TMessageParts& Parts, size_t Index, const TTargetFolder& Folder, const std::string& Name);

} // namespace quillmend
