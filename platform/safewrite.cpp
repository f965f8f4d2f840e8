#include "platform/safewrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quillmend {

namespace {

std::string SystemReason(int err)
{
    return std::strerror(err);
}

// rw-r--r-- before the umask: exported files are the user's documents, readable by the
// programs that open them, like any file the user saves.
constexpr mode_t NewFileMode = 0644;

// The folder part of a path with its trailing '/', or empty for a bare name.
std::string FolderPrefix(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// O_EXCL refuses any existing entry, a symbolic link included, so nothing of the user's is
// ever opened, truncated or followed.
int CreateExclusive(const std::string& path)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, NewFileMode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

std::string RandomTag()
{
    static constexpr char Digits[] = "abcdefghijklmnopqrstuvwxyz234567";
    unsigned char bytes[12] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No entropy at hand: time and pid still differ between tries often enough, and
        // O_EXCL makes a clash harmless (the next try takes another name).
        const auto seed = static_cast<unsigned long long>(::getpid()) ^ static_cast<unsigned long long>(::clock());
        std::memcpy(bytes, &seed, sizeof seed);
    }
    std::string tag;
    for (unsigned char b : bytes)
        tag += Digits[b % 32];
    return tag;
}

// Takes a fresh, hidden name beside the other files of prefix's folder with make(name), which
// returns -1 with errno EEXIST when the name is taken. Returns what make returned last.
template <class TMake>
int TakeFreshName(const std::string& folderPrefix, const char* kind, std::string& name, TMake make)
{
    constexpr int Tries = 100;
    for (int i = 0; i < Tries; ++i) {
        name = folderPrefix + ".quillmend-" + kind + "-" + RandomTag() + ".tmp";
        const int result = make(name);
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    errno = EEXIST;
    return -1;
}

// Creates a file of a fresh, hidden name; returns the handle (or -1 with errno set).
int CreateFreshFile(const std::string& folderPrefix, const char* kind, std::string& name)
{
    return TakeFreshName(folderPrefix, kind, name, CreateExclusive);
}

std::string ProcFdPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// A file without a name in the folder, to be linked in once whole: if anything goes wrong
// before, the kernel drops it. -1 where the file system cannot make one, or where it could not
// be linked later because /proc is not there to name it by.
int CreateUnnamed(const std::string& folderPrefix)
{
    int fd;
    do
        fd = ::open(folderPrefix.empty() ? "." : folderPrefix.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, NewFileMode);
    while (fd < 0 && errno == EINTR);
    if (fd >= 0 && ::access(ProcFdPath(fd).c_str(), F_OK) != 0) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

// Gives the unnamed file a name. Like link(), it fails with EEXIST when anything stands at
// name, a symbolic link included, and never follows it.
int LinkUnnamed(int fd, const std::string& name)
{
    return ::linkat(AT_FDCWD, ProcFdPath(fd).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}

} // namespace

EFCreateError::EFCreateError(const std::string& fileName, const std::string& reason)
    : EFileError("Cannot create file", fileName, reason)
{
}

EFlushError::EFlushError(const std::string& folder, const std::string& reason)
    : EFileError("Cannot flush the files in folder \"" + folder + "\" to disk. " + reason,
        "Cannot flush the files in folder", folder, reason)
{
}

EWriteError::EWriteError(const std::string& fileName, const std::string& reason)
    : EFileError("Cannot write file", fileName, reason)
{
}

TAtomicFileWriter::TAtomicFileWriter(const std::string& fileName, bool allowUnnamed)
    : FFileName(fileName)
{
    const std::string prefix = FolderPrefix(fileName);
    if (allowUnnamed)
        FHandle = CreateUnnamed(prefix);
    FUnnamed = FHandle >= 0;
    if (!FUnnamed)
        FHandle = CreateFreshFile(prefix, "part", FTempName);
    if (FHandle < 0)
        throw EFCreateError(fileName, SystemReason(errno));
}

TAtomicFileWriter::~TAtomicFileWriter()
{
    if (!FCommitted)
        Discard();
}

void TAtomicFileWriter::Discard() noexcept
{
    if (FHandle >= 0) {
        ::close(FHandle);
        FHandle = -1;
    }
    if (!FTempName.empty()) {
        ::unlink(FTempName.c_str());
        FTempName.clear();
    }
}

void TAtomicFileWriter::Write(std::string_view bytes)
{
    if (FHandle < 0)
        throw EWriteError(FFileName, "The file is already closed.");
    while (!bytes.empty()) {
        const ssize_t n = ::write(FHandle, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing of a non-empty buffer can only mean no room.
            const int err = n < 0 ? errno : ENOSPC;
            Discard();
            throw EWriteError(FFileName, SystemReason(err));
        }
        bytes.remove_prefix(static_cast<size_t>(n));
        FSize += n;
    }
}

void TAtomicFileWriter::Truncate(int64_t size)
{
    if (FHandle < 0)
        throw EWriteError(FFileName, "The file is already closed.");
    if (size < 0 || size > FSize)
        throw EWriteError(FFileName, "Cannot take back bytes that were never written.");
    if (::ftruncate(FHandle, size) != 0 || ::lseek(FHandle, size, SEEK_SET) != size) {
        const int err = errno;
        Discard();
        throw EWriteError(FFileName, SystemReason(err));
    }
    FSize = size;
}

void TAtomicFileWriter::Commit()
{
    if (FHandle < 0)
        throw EWriteError(FFileName, "The file is already closed.");
    if (FUnnamed)
        CommitUnnamed();
    else
        CommitNamed();
    FCommitted = true;
}

void TAtomicFileWriter::CommitUnnamed()
{
    // Some file systems (network ones above all) report a failed write only at close. Closing
    // a duplicate asks for that report while the file still has no name; the handle itself
    // must stay open until the link, or the file is gone.
    const int duplicate = ::dup(FHandle);
    if (duplicate < 0 || ::close(duplicate) != 0) {
        const int err = errno;
        Discard();
        throw EWriteError(FFileName, SystemReason(err));
    }
    // A free final name takes the file at once: one directory entry per file, none to remove.
    if (LinkUnnamed(FHandle, FFileName) != 0) {
        // Something stands there: link under a fresh name, then rename over it.
        const auto link = [this](const std::string& name) { return LinkUnnamed(FHandle, name); };
        const bool linked = errno == EEXIST && TakeFreshName(FolderPrefix(FFileName), "part", FTempName, link) == 0;
        if (!linked) {
            const int err = errno;
            FTempName.clear(); // no name was taken
            Discard();
            throw EFCreateError(FFileName, SystemReason(err));
        }
    }
    // The file has a name now and no longer needs the handle to live; what the file system had
    // to report about the writes it reported at the duplicate's close.
    ::close(FHandle);
    FHandle = -1;
    if (!FTempName.empty())
        CommitNamed();
}

void TAtomicFileWriter::CommitNamed()
{
    if (FHandle >= 0) {
        const int closed = ::close(FHandle);
        FHandle = -1;
        if (closed != 0) {
            const int err = errno;
            Discard();
            throw EWriteError(FFileName, SystemReason(err));
        }
    }
    // rename() replaces the directory entry itself: an earlier export is swapped out whole,
    // and a symbolic link of that name is replaced rather than written through.
    if (::rename(FTempName.c_str(), FFileName.c_str()) != 0) {
        const int err = errno;
        Discard();
        throw EFCreateError(FFileName, SystemReason(err));
    }
    FTempName.clear();
}

void TAtomicFileWriter::CheckLateWriteErrors()
{
    // Some file systems (network ones above all) report a failed write only at close. Closing
    // a duplicate asks for that report while the handle stays open for the link or a comparison.
    const int duplicate = ::dup(FHandle);
    if (duplicate < 0 || ::close(duplicate) != 0) {
        const int err = errno;
        Discard();
        throw EWriteError(FFileName, SystemReason(err));
    }
}

bool TAtomicFileWriter::CommitIfFree(const std::string& name)
{
    if (FHandle < 0)
        throw EWriteError(FFileName, "The file is already closed.");
    CheckLateWriteErrors();
    int result;
    if (FUnnamed) {
        result = LinkUnnamed(FHandle, name);
    } else {
        // Renaming without replacing; where the file system cannot do that, a hard link does the
        // same (it fails on an existing name too) and the temporary name is removed after.
        result = ::renameat2(AT_FDCWD, FTempName.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            result = ::link(FTempName.c_str(), name.c_str());
            if (result == 0)
                ::unlink(FTempName.c_str());
        }
    }
    if (result != 0) {
        if (errno == EEXIST)
            return false;
        const int err = errno;
        Discard();
        throw EFCreateError(name, SystemReason(err));
    }
    FTempName.clear();
    ::close(FHandle);
    FHandle = -1;
    FFileName = name;
    FCommitted = true;
    return true;
}

bool TAtomicFileWriter::SameBytesAs(const std::string& name) const
{
    if (FHandle < 0)
        return false;
    // A symbolic link at the name is never followed: it is not the same file.
    const int other = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (other < 0)
        return false;
    struct stat mine {
    }, theirs {};
    bool same = ::fstat(FHandle, &mine) == 0 && ::fstat(other, &theirs) == 0 && S_ISREG(theirs.st_mode)
        && mine.st_size == theirs.st_size;
    std::string a(64 * 1024, '\0'), b(64 * 1024, '\0');
    for (off_t at = 0; same && at < mine.st_size;) {
        const ssize_t n = ::pread(FHandle, a.data(), a.size(), at);
        if (n <= 0 || ::pread(other, b.data(), static_cast<size_t>(n), at) != n
            || std::memcmp(a.data(), b.data(), static_cast<size_t>(n)) != 0)
            same = false;
        else
            at += n;
    }
    ::close(other);
    return same;
}

std::string NumberedFileName(const std::string& fileName, int copy, bool hasExtension)
{
    if (copy <= 1)
        return fileName;
    if (!hasExtension)
        return fileName + " (" + std::to_string(copy) + ")";
    // "RecoveredEmail3.eml" becomes "RecoveredEmail3 (2).eml"; the extension is what follows the
    // last dot of the last path element, if any.
    const size_t slash = fileName.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot <= nameStart)
        dot = fileName.size();
    return fileName.substr(0, dot) + " (" + std::to_string(copy) + ")" + fileName.substr(dot);
}

TNewFile TAtomicFileWriter::CommitAsNewFile(bool nameHasExtension)
{
    const std::string wanted = FFileName;
    for (int copy = 1; copy <= MaxCopyNumber; ++copy) {
        const std::string name = NumberedFileName(wanted, copy, nameHasExtension);
        if (CommitIfFree(name))
            return { name, copy > 1, false };
        if (SameBytesAs(name)) {
            Discard();
            FCommitted = true;
            return { name, copy > 1, true };
        }
    }
    Discard();
    throw EFCreateError(
        wanted, "Every name up to \"" + NumberedFileName(wanted, MaxCopyNumber, nameHasExtension) + "\" is taken.");
}

void ProbeFolderWritable(const std::string& folder)
{
    std::string probe = InFolder(folder, "check.DAT");
    int fd = CreateExclusive(probe);
    if (fd < 0 && errno == EEXIST)
        fd = CreateFreshFile(FolderPrefix(probe), "probe", probe);
    if (fd < 0)
        throw EFileError("Cannot create files in folder", folder, SystemReason(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

TFolderFlush::TFolderFlush(const std::string& folder, TSyncFileSystem syncFileSystem)
    : FFolder(folder)
    , FSyncFileSystem(std::move(syncFileSystem))
{
    if (!FSyncFileSystem)
        FSyncFileSystem = ::syncfs;
    FHandle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FHandle < 0)
        FOpenError = errno;
}

TFolderFlush::~TFolderFlush()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

void TFolderFlush::Flush()
{
    if (FHandle < 0)
        throw EFlushError(FFolder, SystemReason(FOpenError));
    if (FSyncFileSystem(FHandle) != 0)
        throw EFlushError(FFolder, SystemReason(errno));
    // syncfs has written the folder's entries with the rest. Where it does less (FUSE before
    // Linux 5.15 does not pass it on to the file system's server) the folder's own flush still
    // keeps the names. EINVAL: the file system has no flush of a folder by itself, which leaves
    // syncfs's.
    if (::fsync(FHandle) != 0 && errno != EINVAL)
        throw EFlushError(FFolder, SystemReason(errno));
}

} // namespace quillmend
