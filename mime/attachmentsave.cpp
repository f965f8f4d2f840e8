#include "mime/attachmentsave.h"

#include "platform/safewrite.h"

#include <stdexcept>

namespace quillmend {

std::string SaveAttachment(const TMessageParts& Parts, size_t Index, const std::string& Path)
{
    TAtomicFileWriter writer(Path);
    Parts.WriteAttachment(Index, [&writer](std::string_view block) { writer.Write(block); });
    return writer.CommitAsNewFile().Path;
}

std::vector<TAttachmentSaved> SaveAllAttachments(const TMessageParts& Parts, const std::string& Folder)
{
    std::vector<TAttachmentSaved> saved;
    TFolderFlush flush(Folder);
    const std::string prefix = Folder.empty() || Folder.back() == '/' ? Folder : Folder + "/";
    for (size_t i = 0; i < Parts.Attachments.size(); ++i) {
        TAttachmentSaved result;
        try {
            result.Path = SaveAttachment(Parts, i, prefix + Parts.Attachments[i].FileName);
        } catch (const std::runtime_error& e) {
            result.Error = e.what();
        }
        saved.push_back(std::move(result));
    }
    flush.Flush();
    return saved;
}

} // namespace quillmend
