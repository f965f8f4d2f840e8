/*
 * Keeps a temporary file open and moves bytes in and out of it with pwrite and pread, at offsets
 * the caller gives. The constructor leaves the file without a name, so closing the handle in the
 * destructor also gives its disk space back. The furthest end written so far is kept as the size,
 * which is where the next append goes.
 */
#include "platform/scratchfile.h"

#include "platform/fileio.h"
#include "platform/safewrite.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quillmend {

namespace {

std::string TemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

} // namespace

TScratchFile::TScratchFile(int64_t room)
    : FFolder(TemporaryFolder())
    , FRoom(room)
{
    do
        FHandle = ::open(FFolder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
    while (FHandle < 0 && errno == EINTR);
    if (FHandle >= 0)
        return;
    std::string name = FFolder + "/quillmend-XXXXXX";
    FHandle = ::mkostemp(name.data(), O_CLOEXEC);
    if (FHandle < 0)
        throw EFCreateError(FFolder, std::strerror(errno));
    ::unlink(name.c_str());
}

TScratchFile::~TScratchFile()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

void TScratchFile::WriteAt(int64_t offset, const void* bytes, size_t len)
{
    // The bound is checked before a byte goes out: with a room of 10, 3 bytes fit at offset 7 and
    // are refused at offset 8.
    if (FRoom >= 0 && offset + static_cast<int64_t>(len) > FRoom)
        throw EWriteError(FFolder + " (a temporary file)", std::strerror(ENOSPC));
    const char* p = static_cast<const char*>(bytes);
    for (size_t done = 0; done < len;) {
        const ssize_t n = ::pwrite(FHandle, p + done, len - done, offset + static_cast<int64_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw EWriteError(FFolder + " (a temporary file)", std::strerror(n < 0 ? errno : ENOSPC));
        done += static_cast<size_t>(n);
    }
    // Reached once every byte is written, so a write that throws leaves the size alone and the
    // next Append starts at the same offset.
    FSize = std::max(FSize, offset + static_cast<int64_t>(len));
}

void TScratchFile::ReadAt(int64_t offset, void* bytes, size_t len) const
{
    char* p = static_cast<char*>(bytes);
    for (size_t done = 0; done < len;) {
        const ssize_t n = ::pread(FHandle, p + done, len - done, offset + static_cast<int64_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EReadError(FFolder + " (a temporary file)", offset + static_cast<int64_t>(done), errno);
        if (n == 0) { // past the end: never written
            std::memset(p + done, 0, len - done);
            return;
        }
        done += static_cast<size_t>(n);
    }
}

int64_t TScratchFile::Append(const void* bytes, size_t len)
{
    const int64_t at = FSize;
    WriteAt(at, bytes, len);
    return at;
}

} // namespace quillmend
