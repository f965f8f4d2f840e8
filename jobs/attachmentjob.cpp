#include "jobs/attachmentjob.h"

#include "mime/attachmentsave.h"

namespace quillmend {

TBatchResult SaveAllAttachments(
    const TMessageParts& parts, const std::string& folder, TFolderFlush::TSyncFileSystem sync)
{
    TBatchResult result;
    result.Requested = parts.Attachments.size();
    TFolderFlush flush(folder, std::move(sync));
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (size_t i = 0; i < parts.Attachments.size(); ++i) {
        try {
            result.Count(SaveAttachment(parts, i, prefix + parts.Attachments[i].FileName));
        } catch (const EFileError& e) {
            result.Failures.push_back({ i, e.what() });
        }
    }
    result.Flush(flush);
    return result;
}

} // namespace quillmend
