/*
 * Saves a message's attachments into one folder as a batch: the folder is opened once, each
 * attachment is written through it in turn, and one flush closes the run. An attachment that fails
 * is noted and the loop goes on, while a stop by the user or a replaced folder ends it; both ways
 * lead to the flush, so what was saved before is still flushed.
 */
#include "jobs/attachmentjob.h"

#include "mime/attachmentsave.h"
#include "platform/messagecatalog.h"

#include <memory>

namespace quillmend {

TBatchResult SaveAllAttachments(const TMessageParts& parts, const std::string& folder,
    TFolderFlush::TSyncFileSystem sync, const TSourceCheck& check, IProgress* progress)
{
    TBatchResult result;
    result.Requested = parts.Attachments.size();
    if (parts.Attachments.empty())
        return result;
    const std::unique_ptr<TTargetFolder> target = OpenBatchFolder(folder, result);
    if (!target)
        return result;
    TFolderFlush flush(*target, std::move(sync));
    TJobProgress shown(progress, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Saving attachments")),
        static_cast<int64_t>(parts.Attachments.size()));
    for (size_t i = 0; i < parts.Attachments.size(); ++i) {
        if (shown.Step(static_cast<int64_t>(i))) {
            result.Cancelled = true;
            break;
        }
        try {
            // Asked again before each attachment and outside the try below, so a replaced folder
            // stops the batch instead of counting as one attachment's failure.
            target->CheckInPlace();
        } catch (const EFolderReplacedError& e) {
            result.Stopped = e.what();
            break;
        }
        try {
            if (check)
                check();
            result.Count(SaveAttachment(parts, i, *target, parts.Attachments[i].FileName));
        } catch (const EFileError& e) {
            result.Failures.push_back({ i, e.what() });
        }
    }
    result.Flush(flush);
    return result;
}

} // namespace quillmend
