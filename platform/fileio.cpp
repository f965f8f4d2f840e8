/*
 * Opens a file once by name and does all further reading through that descriptor, so a later
 * rename over the path does not change what is read. Reads end in ReadAtReporting, a positional
 * loop that reports an error number; ReadAt turns that number into an exception, and ReadRange
 * builds on ReadAt. The fault offset and the copy refusal set for tests are consulted before the
 * kernel is asked, and a duplicate takes them over.
 */
#include "platform/fileio.h"

#include "platform/messagecatalog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#if defined(__linux__)
#include <linux/fs.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace quillmend {

namespace {

// Takes the number as an argument because errno may be overwritten by a later call, such as the
// close on a failure path.
std::string SystemReason(int err)
{
    return std::strerror(err);
}

} // namespace

EFOpenError::EFOpenError(const std::string& fileName, const std::string& reason)
    : EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot open file \"%1\". %2"), { fileName, reason }),
        "Cannot open file", fileName, reason)
{
}

EReadError::EReadError(const std::string& fileName, const std::string& reason)
    : EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot read file \"%1\". %2"), { fileName, reason }),
        "Cannot read file", fileName, reason)
{
}

// The tag only selects this overload. The text serves as both message and reason, and FOffset
// stays -1.
EReadError::EReadError(const std::string& fileName, const std::string& text, TWholeText)
    : EFileError(text, "Cannot read file", fileName, text)
{
}

EReadError::EReadError(const std::string& fileName, int64_t offset, int error)
    : EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Read error at byte %1 of %2: %3."),
                     { std::to_string(offset), fileName, SystemReason(error) }),
        "Read error", fileName, SystemReason(error))
    , FOffset(offset)
{
}

EFileReplacedError::EFileReplacedError(const std::string& fileName)
    : EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                        "The mail file \"%1\" has been replaced since its messages were listed (the mail client "
                        "may have compacted it). Open it again to list its messages as they are now."),
                     { fileName }),
        "The mail file has been replaced", fileName, "The mail client may have compacted it.")
{
}

TReadOnlyFile::TReadOnlyFile(const std::string& fileName)
    : FFileName(fileName)
{
    Open(false);
}

TReadOnlyFile::TReadOnlyFile(const std::string& fileName, TDiskOrImage)
    : FFileName(fileName)
{
    Open(true);
}

// Runs inside the constructors: when it throws, the destructor does not run, so each failure after
// a successful open closes the descriptor itself.
void TReadOnlyFile::Open(bool allowBlockDevice)
{
    const std::string& fileName = FFileName;
    // O_NONBLOCK so that opening a FIFO with no writer does not hang; it is refused below.
    FHandle = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (FHandle < 0) {
        const int err = errno;
        if (allowBlockDevice && (err == EACCES || err == EPERM))
            throw EFOpenError(fileName,
                Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                       "%1. Reading a disk or partition needs the right to read its device: run "
                       "Quillmend as root (for example with sudo), or first copy the disk into an "
                       "image file with dd or ddrescue and scan that image."),
                    { SystemReason(err) }));
        throw EFOpenError(fileName, SystemReason(err));
    }
    struct stat st { };
    if (::fstat(FHandle, &st) != 0) {
        const int err = errno;
        ::close(FHandle);
        throw EFOpenError(fileName, SystemReason(err));
    }
    // Stays false for a disk image, which is a regular file, so Size takes its length from fstat.
    FBlockDevice = allowBlockDevice && S_ISBLK(st.st_mode);
    if (!S_ISREG(st.st_mode) && !FBlockDevice) {
        ::close(FHandle);
        // Opening a directory read-only succeeds, so there is no errno to report here and the
        // reason is made from EISDIR.
        throw EFOpenError(fileName,
            S_ISDIR(st.st_mode) ? SystemReason(EISDIR) : Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Not a regular file")));
    }
    // The flag was needed only for the open itself; the type check has passed by now, so reads go
    // back to blocking mode.
    const int flags = ::fcntl(FHandle, F_GETFL);
    if (flags >= 0)
        ::fcntl(FHandle, F_SETFL, flags & ~O_NONBLOCK);
}

TReadOnlyFile::~TReadOnlyFile()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

TFileIdentity TReadOnlyFile::Identity() const
{
    struct stat st { };
    // A failed fstat gives the identity {0, 0} rather than an exception.
    if (::fstat(FHandle, &st) != 0)
        return {};
    return { static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino) };
}

int64_t TReadOnlyFile::Size() const
{
#if defined(BLKGETSIZE64)
    // fstat reports no usable length for a block device, so the driver is asked for its size in
    // bytes.
    if (FBlockDevice) {
        uint64_t bytes = 0;
        if (::ioctl(FHandle, BLKGETSIZE64, &bytes) != 0)
            throw EReadError(FFileName,
                Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot read the size of the disk or partition: %1."),
                    { SystemReason(errno) }));
        return static_cast<int64_t>(bytes);
    }
#endif
    struct stat st { };
    if (::fstat(FHandle, &st) != 0)
        throw EReadError(FFileName,
            Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot read the size of the file: %1."), { SystemReason(errno) }));
    return static_cast<int64_t>(st.st_size);
}

size_t TReadOnlyFile::ReadAt(int64_t offset, char* buffer, size_t len) const
{
    int error = 0;
    const size_t done = ReadAtReporting(offset, buffer, len, error);
    // The bytes before the error were read, so the failing one is at offset + done: a read at 1000
    // that got 24 bytes reports byte 1024.
    if (error != 0)
        throw EReadError(FFileName, offset + static_cast<int64_t>(done), error);
    return done;
}

int64_t TReadOnlyFile::CopyInKernel(int64_t offset, int64_t len, int to) const
{
    // Comparing the difference with len avoids the overflow that offset + len could have. The
    // default fault offset of -1 never matches, as offset is not negative here.
    if (offset < 0 || len < 0 || (FFaultOffset >= offset && FFaultOffset - offset < len)) {
        errno = EINVAL;
        return -1;
    }
    if (FRefuseCopy != 0) {
        errno = FRefuseCopy;
        return -1;
    }
    // Passed by pointer, so the kernel advances this local and leaves the descriptor's own offset
    // alone. The count returned may be less than len.
    auto from = static_cast<loff_t>(offset);
    ssize_t n;
    do
        n = ::copy_file_range(FHandle, &from, to, nullptr, static_cast<size_t>(len), 0);
    while (n < 0 && errno == EINTR);
    return n;
}

void TReadOnlyFile::FailReadsAt(int64_t offset, int error)
{
    FFaultOffset = offset;
    FFaultError = error;
}

size_t TReadOnlyFile::ReadAtReporting(int64_t offset, char* buffer, size_t len, int& error) const
{
    error = 0;
    if (offset < 0)
        return 0;
    // With a fault at 100, a read of 20 bytes at 90 first reads the 10 bytes before it. The error
    // is set only if all 10 arrive; a file ending at 95 gives 5 bytes and no error.
    if (FFaultOffset >= offset && FFaultOffset - offset < static_cast<int64_t>(len)) {
        const size_t before = static_cast<size_t>(FFaultOffset - offset);
        int unused = 0;
        const size_t done = before > 0 ? ReadAtReporting(offset, buffer, before, unused) : 0;
        if (done == before)
            error = FFaultError;
        return done;
    }
    size_t done = 0;
    // pread may deliver less than asked, so the loop goes on until len is reached, the file ends
    // (0) or an error stops it; bytes already read still count.
    while (done < len) {
        const ssize_t n
            = ::pread(FHandle, buffer + done, len - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

std::string TReadOnlyFile::ReadRange(int64_t offset, int64_t len) const
{
    if (offset < 0 || len <= 0)
        return {};
    // Never reserve more than the file can still hold: the range may come from a stale index.
    const int64_t available = std::max<int64_t>(0, Size() - offset);
    // In a file of 100 bytes, a range of 50 at 90 allocates 10, and one starting past the end
    // gives an empty string. The resize then drops what the file lost between Size and the read.
    std::string text(static_cast<size_t>(std::min(len, available)), '\0');
    text.resize(ReadAt(offset, text.data(), text.size()));
    return text;
}

int64_t TReadOnlyFile::NextDataOffset(int64_t from) const
{
    // This moves the descriptor's offset, which the reads here do not use: they pass their own.
    const off_t data = ::lseek(FHandle, static_cast<off_t>(from), SEEK_DATA);
    if (data >= 0)
        return static_cast<int64_t>(data);
    // ENXIO means no data follows; max keeps the result from falling before from when that is
    // already past the end.
    return errno == ENXIO ? std::max(from, Size()) : from;
}

void TReadOnlyFile::AdviseSequential() const
{
    ::posix_fadvise(FHandle, 0, 0, POSIX_FADV_SEQUENTIAL);
}

int TReadOnlyFile::DuplicateHandle() const
{
    // The new descriptor shares its file offset and status flags with this one, so a seek through
    // either moves both.
    const int fd = ::fcntl(FHandle, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        throw EReadError(FFileName,
            Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot open a second handle on it: %1."), { SystemReason(errno) }));
    return fd;
}

// Takes ownership of handle, which the destructor closes. The test settings are copied as they are
// now; later changes to either object do not reach the other.
TReadOnlyFile::TReadOnlyFile(const TReadOnlyFile& other, int handle)
    : FFileName(other.FFileName)
    , FHandle(handle)
    , FBlockDevice(other.FBlockDevice)
    , FFaultOffset(other.FFaultOffset)
    , FFaultError(other.FFaultError)
    , FRefuseCopy(other.FRefuseCopy)
{
}

std::unique_ptr<TReadOnlyFile> TReadOnlyFile::Duplicate() const
{
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<TReadOnlyFile>(new TReadOnlyFile(*this, DuplicateHandle()));
}

bool PathExists(const std::string& path)
{
    struct stat status { };
    // Any failure of stat counts as absent, including a folder on the path that may not be
    // searched.
    return ::stat(path.c_str(), &status) == 0;
}

} // namespace quillmend
