#pragma once

#include "mime/messageparts.h"

#include <string>
#include <vector>

namespace quillmend {

// "name (N).ext" for N > 1, Name itself for 1: the names tried one after another when the
// wanted one is taken. The number goes before the last extension ("report (2).pdf").
std::string NumberedFileName(const std::string& Name, int Number);

// Writes attachment Index of Parts to Path whole or not at all (TAtomicFileWriter), never over
// an existing file: when Path is taken, "name (2).ext", "(3)", ... in the same folder. Returns
// the path written; throws EFCreateError or EWriteError.
std::string SaveAttachment(const TMessageParts& Parts, size_t Index, const std::string& Path);

// Every attachment into Folder under its sanitised name, the same way. One that fails is
// noted and the others go on.
struct TAttachmentSaved {
    std::string Path; // the file written; empty when it failed
    std::string Error; // why it failed
};
std::vector<TAttachmentSaved> SaveAllAttachments(const TMessageParts& Parts, const std::string& Folder);

} // namespace quillmend
