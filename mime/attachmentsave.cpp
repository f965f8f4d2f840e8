/*
 * Passes an attachment block by block to an atomic writer and then commits it; the two overloads
 * differ only in how they name the target.
 */
#include "mime/attachmentsave.h"

namespace quillmend {

TNewFile SaveAttachment(const TMessageParts& Parts, size_t Index, const std::string& Path)
{
    TAtomicFileWriter writer(Path);
    Parts.WriteAttachment(Index, [&writer](std::string_view block) { writer.Write(block); });
    return writer.CommitAsNewFile();
}

TNewFile SaveAttachment(const TMessageParts& Parts, size_t Index, const TTargetFolder& Folder, const std::string& Name)
{
    TAtomicFileWriter writer(Folder, Name);
    Parts.WriteAttachment(Index, [&writer](std::string_view block) { writer.Write(block); });
    // Reached only when WriteAttachment returns normally: an exception from it skips the commit.
    return writer.CommitAsNewFile();
}

} // namespace quillmend
