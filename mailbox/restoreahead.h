#pragma once

#include "platform/fileio.h"
#include "platform/safewrite.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace quillmend {

// A restore of a whole mail file begun before the file is indexed: the new mail file's temporary
// file is made (in the folder of targetPath, opened once) and the mail file's bytes are copied
// into it front to back, within the kernel, on a thread of its own, while the caller reads the
// index. RestoreMessages given it keeps the copy for the messages that run on from the file's
// first byte, checking each in the copy itself (what is checked is what the new file holds), and
// writes only the changed status digits; where the messages part from the copy (a fragment
// first, a message left out, one the copier must write), the copy is cut there and the restore
// goes on as it does without one. Nobody sees the copy: the temporary file gets a name only when
// the restore commits it, and is dropped with this object otherwise. One restore uses it, once.
class TRestoreAhead {
public:
    // Throws EFOpenError when the mail file cannot be opened, EFCreateError when the new file
    // cannot be made (as RestoreMessages would).
    TRestoreAhead(const std::string& mailFile, const std::string& targetPath);
    // Stops the copy (after the piece it is copying) and drops the new file unless it was
    // committed.
    ~TRestoreAhead();
    TRestoreAhead(const TRestoreAhead&) = delete;
    TRestoreAhead& operator=(const TRestoreAhead&) = delete;

    const std::string& TargetPath() const { return FTargetPath; }
    const TTargetFolder& Folder() const { return *FFolder; }
    // The file copied.
    const TFileIdentity& Source() const { return FSource; }
    // The new file as copied so far, to read from below CopiedTo's count.
    const TReadOnlyFile& Copy() const { return *FCopy; }
    // Waits until the copy has passed offset or ended; how many bytes it has copied by then.
    int64_t CopiedTo(int64_t offset);
    // Waits for the copy to end. The writer then holds the mail file's first Size() bytes at the
    // same offsets, and Lost() is false; when writing the copy failed (a full disk), or no
    // thread could be had for it, it is a new writer holding nothing, and Lost() is true. Throws
    // EFCreateError when that writer cannot be made.
    TAtomicFileWriter& Writer();
    // Whether the copy was lost; asked once Writer() has returned.
    bool Lost() const { return FLost; }

private:
    void CopyMailFile();
    void Publish(int64_t copied, bool done, bool lost);

    // The copy goes in pieces this long: the checks follow it piece by piece, and a stop is heard
    // between two.
    static constexpr int64_t kPiece = int64_t { 8 } << 20;

    std::string FTargetPath;
    std::string FName; // the new file's name in the folder
    std::unique_ptr<TTargetFolder> FFolder;
    std::unique_ptr<TReadOnlyFile> FMailFile;
    TFileIdentity FSource;
    std::unique_ptr<TAtomicFileWriter> FWriter;
    std::unique_ptr<TReadOnlyFile> FCopy;
    std::atomic<bool> FStop { false };
    std::mutex FMutex;
    std::condition_variable FMoved;
    int64_t FCopied = 0; // guarded by FMutex, as FDone and FLost until the thread is joined
    bool FDone = false;
    bool FLost = false;
    bool FRenewed = false; // the writer was made anew after the copy was lost
    std::thread FThread;
};

} // namespace quillmend
