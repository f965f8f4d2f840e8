#include "mime/attachmentsave.h"

#include "platform/safewrite.h"

#include <stdexcept>

namespace quillmend {

std::string NumberedFileName(const std::string& Name, int Number)
{
    if (Number <= 1)
        return Name;
    const size_t slash = Name.rfind('/');
    const size_t base = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = Name.rfind('.');
    if (dot == std::string::npos || dot <= base)
        dot = Name.size(); // no extension (a leading dot starts a name, not an extension)
    return Name.substr(0, dot) + " (" + std::to_string(Number) + ")" + Name.substr(dot);
}

std::string SaveAttachment(const TMessageParts& Parts, size_t Index, const std::string& Path)
{
    TAtomicFileWriter writer(Path);
    Parts.WriteAttachment(Index, [&writer](std::string_view block) { writer.Write(block); });
    // A folder holds far fewer files of one name than this; past it something else is wrong.
    constexpr int Tries = 10000;
    for (int number = 1; number <= Tries; ++number)
        if (writer.CommitNew(NumberedFileName(Path, number)))
            return writer.FileName();
    throw EFCreateError(Path, "Every numbered name for it is taken.");
}

std::vector<TAttachmentSaved> SaveAllAttachments(const TMessageParts& Parts, const std::string& Folder)
{
    std::vector<TAttachmentSaved> saved;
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
    SyncFolder(Folder);
    return saved;
}

} // namespace quillmend
