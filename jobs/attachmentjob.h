#pragma once

#include "mailbox/batchresult.h"
#include "mime/messageparts.h"
#include "platform/progress.h"
#include "platform/safewrite.h"

#include <functional>
#include <string>

namespace quillmend {

// Checks, before an attachment's bytes are read from the mail file, that the message still
// stands there as listed (CheckListedMessage); throws EFileError when it does not.
using TSourceCheck = std::function<void()>;

// Every attachment of parts into folder under its sanitised name (SaveAttachment: never over
// another file). One that fails is noted (its Num is its position) and the others go on; then the
// folder is flushed to disk once (sync as TFolderFlush's). check, when given, runs before each
// attachment: one it refuses is a failure and nothing is written for it. Progress, when given,
// counts the attachments ("Saving attachments"); when the user stops, the ones saved are kept
// and flushed, and the result is marked Cancelled.
TBatchResult SaveAllAttachments(const TMessageParts& parts, const std::string& folder,
    TFolderFlush::TSyncFileSystem sync = {}, const TSourceCheck& check = {}, IProgress* progress = nullptr);

} // namespace quillmend
