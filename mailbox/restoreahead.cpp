#include "mailbox/restoreahead.h"

#include "mailbox/restore.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace quillmend {

TRestoreAhead::TRestoreAhead(const std::string& mailFile, const std::string& targetPath)
    : FTargetPath(targetPath)
    , FName(ShortenedName(LastElement(targetPath), MaxMailFolderName))
    , FFolder(OpenTargetFolderOf(targetPath))
    , FMailFile(std::make_unique<TReadOnlyFile>(mailFile))
    , FSource(FMailFile->Identity())
    , FWriter(std::make_unique<TAtomicFileWriter>(*FFolder, FName))
{
    // A handle of its own on the new file: it reads what was copied whatever the writer does.
    try {
        FCopy = FWriter->Reader();
    } catch (const EFileError& e) {
        throw EFCreateError(FWriter->FileName(), e.Reason());
    }
    try {
        FThread = std::thread([this] { CopyMailFile(); });
    } catch (const std::system_error&) {
        Publish(0, true, true); // nothing copied: the restore writes it all
    }
}

TRestoreAhead::~TRestoreAhead()
{
    FStop = true;
    if (FThread.joinable())
        FThread.join();
}

void TRestoreAhead::CopyMailFile()
{
    int64_t at = 0;
    bool lost = false;
    try {
        const int64_t size = FMailFile->Size();
        while (at < size && !FStop) {
            const int64_t want = std::min(size - at, kPiece);
            const int64_t got = FWriter->Append(*FMailFile, at, want);
            at += got;
            if (got < want)
                break; // the file is shorter now
            Publish(at, false, false);
        }
    } catch (const EReadError&) {
        // An unreadable byte ends the copy before it; the restore reads the rest itself, and
        // says which message that byte belongs to.
    } catch (...) { // a write failed (the writer has dropped its file), or no memory
        lost = true;
    }
    Publish(at, true, lost);
}

void TRestoreAhead::Publish(int64_t copied, bool done, bool lost)
{
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FCopied = copied;
        FDone = done;
        FLost = lost;
    }
    FMoved.notify_all();
}

int64_t TRestoreAhead::CopiedTo(int64_t offset)
{
    std::unique_lock<std::mutex> lock(FMutex);
    FMoved.wait(lock, [&] { return FDone || FCopied >= offset; });
    return FLost ? 0 : FCopied;
}

TAtomicFileWriter& TRestoreAhead::Writer()
{
    if (FThread.joinable())
        FThread.join();
    if (FLost && !FRenewed) {
        FRenewed = true;
        FWriter.reset(); // drops what a failed write left of the copy
        FWriter = std::make_unique<TAtomicFileWriter>(*FFolder, FName);
    }
    return *FWriter;
}

} // namespace quillmend
