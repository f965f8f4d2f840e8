/*
 * Joins the three parts into the usual message and also keeps them separately, so that a subclass
 * with its own wording still answers for each part.
 */
#include "platform/fileerror.h"

namespace quillmend {

EFileError::EFileError(const std::string& whatFailed, const std::string& fileName, const std::string& reason)
    : EFileError(whatFailed + " \"" + fileName + "\". " + reason, whatFailed, fileName, reason)
{
}

EFileError::EFileError(
    const std::string& message, const std::string& whatFailed, const std::string& fileName, const std::string& reason)
    : std::runtime_error(message)
    , FWhatFailed(whatFailed)
    , FFileName(fileName)
    , FReason(reason)
{
}

} // namespace quillmend
