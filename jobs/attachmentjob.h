#pragma once

#include "mailbox/batchresult.h"
#include "mime/messageparts.h"
#include "platform/safewrite.h"

#include <string>

namespace quillmend {

// Every attachment of parts into folder under its sanitised name (SaveAttachment: never over
// another file). One that fails is noted (its Num is its position) and the others go on; then the
// folder is flushed to disk once (sync as TFolderFlush's).
TBatchResult SaveAllAttachments(
    const TMessageParts& parts, const std::string& folder, TFolderFlush::TSyncFileSystem sync = {});

} // namespace quillmend
