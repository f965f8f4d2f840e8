#pragma once

#include "mime/messageparts.h"

#include <string>
#include <vector>

namespace quillmend {

// Writes attachment Index of Parts to Path whole or not at all (TAtomicFileWriter), never over
// an existing file: when Path is taken by other bytes, "name (2).ext", "(3)", ... in the same
// folder; a file with the very same bytes is left as it is. Returns the path the attachment
// stands under; throws EFCreateError or EWriteError.
std::string SaveAttachment(const TMessageParts& Parts, size_t Index, const std::string& Path);

// Every attachment into Folder under its sanitised name, the same way. One that fails is
// noted and the others go on; then the folder is flushed to disk once (throws EFlushError when
// that fails: the files are there, but may not survive a power cut).
struct TAttachmentSaved {
    std::string Path; // the file written; empty when it failed
    std::string Error; // why it failed
};
std::vector<TAttachmentSaved> SaveAllAttachments(const TMessageParts& Parts, const std::string& Folder);

} // namespace quillmend
