#include "platform/safewrite.h"

#include "platform/messagecatalog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statfs.h>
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

// O_EXCL refuses any existing entry, a symbolic link included, so nothing of the user's is
// ever opened, truncated or followed.
int CreateExclusive(int folder, const std::string& name)
{
    int fd;
    do
        fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, NewFileMode);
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

// Takes a fresh, hidden name in the folder with make(name), which returns -1 with errno EEXIST
// when the name is taken. Returns what make returned last.
template <class TMake> int TakeFreshName(const char* kind, std::string& name, TMake make)
{
    constexpr int Tries = 100;
    for (int i = 0; i < Tries; ++i) {
        name = std::string(".quillmend-") + kind + "-" + RandomTag() + ".tmp";
        const int result = make(name);
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    errno = EEXIST;
    return -1;
}

// Creates a file of a fresh, hidden name in folder; returns the handle (or -1 with errno set).
int CreateFreshFile(int folder, const char* kind, std::string& name)
{
    return TakeFreshName(kind, name, [folder](const std::string& n) { return CreateExclusive(folder, n); });
}

std::string ProcFdPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// A file without a name in the folder, to be linked in once whole: if anything goes wrong
// before, the kernel drops it. -1 where the file system cannot make one, or where it could not
// be linked later because /proc is not there to name it by.
int CreateUnnamed(int folder)
{
    int fd;
    do
        fd = ::openat(folder, ".", O_RDWR | O_TMPFILE | O_CLOEXEC, NewFileMode);
    while (fd < 0 && errno == EINTR);
    // Whether /proc is there to name handles is asked once: it does not change while the
    // program runs.
    static const bool procNamesHandles = ::access("/proc/self/fd", F_OK) == 0;
    if (fd >= 0 && !procNamesHandles) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

// Local disk file systems report a failed write at syncfs (which TFolderFlush checks), never
// only at close.
bool FileSystemReportsAtClose(int folder)
{
    struct statfs fs { };
    if (::fstatfs(folder, &fs) != 0)
        return true;
    static constexpr unsigned long kLocal[] = {
        0xEF53, // ext2, ext3, ext4
        0x58465342, // XFS
        0x9123683E, // Btrfs
        0x01021994, // tmpfs
        0xF2F52010, // F2FS
        0x2FC12FC1, // ZFS
        0x5346544E, // NTFS (ntfs3)
        0x4D44, // FAT
        0x2011BAB0, // exFAT
        0x3153464A, // JFS
        0x52654973, // ReiserFS
    };
    const auto type = static_cast<unsigned long>(fs.f_type);
    return std::find(std::begin(kLocal), std::end(kLocal), type) == std::end(kLocal);
}

// Gives the unnamed file a name in folder. Like link(), it fails with EEXIST when anything
// stands at name, a symbolic link included, and never follows it.
int LinkUnnamed(int fd, int folder, const std::string& name)
{
    return ::linkat(AT_FDCWD, ProcFdPath(fd).c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
}

} // namespace

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string LastElement(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

EFCreateError::EFCreateError(const std::string& fileName, const std::string& reason)
    : EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot create file \"%1\". %2"), { fileName, reason }),
        "Cannot create file", fileName, reason)
{
}

EFlushError::EFlushError(const std::string& folder, const std::string& reason)
    : EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot flush the files in folder \"%1\" to disk. %2"),
                     { folder, reason }),
        "Cannot flush the files in folder", folder, reason)
{
}

EWriteError::EWriteError(const std::string& fileName, const std::string& reason)
    : EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot write file \"%1\". %2"), { fileName, reason }),
        "Cannot write file", fileName, reason)
{
}

EFolderReplacedError::EFolderReplacedError(const std::string& folder)
    : EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                        "The folder was moved, removed or replaced while files were written into it \"%1\". "
                        "Nothing more is written there; the files written before stand in the folder that had "
                        "this name when writing began."),
                     { folder }),
        "The folder was moved, removed or replaced while files were written into it", folder,
        "Nothing more is written there; the files written before stand in the folder that had this "
        "name when writing began.")
{
}

TTargetFolder::TTargetFolder(const std::string& path)
    : FPath(path)
{
    // A trailing '/' would make the system follow a symbolic link at the last element.
    std::string opened = path.empty() ? std::string(".") : path;
    while (opened.size() > 1 && opened.back() == '/')
        opened.pop_back();
    do
        FHandle = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (FHandle < 0 && errno == EINTR);
    if (FHandle < 0) {
        const int err = errno;
        struct stat link { };
        const bool isLink
            = err == ELOOP || (err == ENOTDIR && ::lstat(opened.c_str(), &link) == 0 && S_ISLNK(link.st_mode));
        const std::string reason = isLink
            ? Tr(QT_TRANSLATE_NOOP("quillmend-cli", "It is a symbolic link; choose the folder it points to."))
            : SystemReason(err);
        throw EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot open folder \"%1\". %2"), { path, reason }),
            "Cannot open folder", path, reason);
    }
    struct stat held { };
    if (::fstat(FHandle, &held) == 0) {
        FDevice = held.st_dev;
        FInode = held.st_ino;
    }
    FReportsAtClose = FileSystemReportsAtClose(FHandle);
}

TTargetFolder::~TTargetFolder()
{
    ::close(FHandle);
}

bool TTargetFolder::Holds(const std::string& name) const
{
    struct stat st { };
    return ::fstatat(FHandle, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

std::string TTargetFolder::PathOf(const std::string& name) const
{
    if (FPath.empty())
        return name;
    return FPath.back() == '/' ? FPath + name : FPath + "/" + name;
}

void TTargetFolder::CheckInPlace() const
{
    std::string path = FPath.empty() ? std::string(".") : FPath;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // The handle's folder is the one opened: only the path is looked at again.
    struct stat named { };
    if ((FDevice == 0 && FInode == 0) || ::lstat(path.c_str(), &named) != 0 || named.st_dev != FDevice
        || named.st_ino != FInode)
        throw EFolderReplacedError(FPath);
}

TAtomicFileWriter::TAtomicFileWriter(const TTargetFolder& folder, const std::string& name, bool allowUnnamed)
    : FFolder(&folder)
    , FName(name)
    , FFileName(folder.PathOf(name))
{
    if (allowUnnamed)
        FHandle = CreateUnnamed(folder.Handle());
    FUnnamed = FHandle >= 0;
    if (!FUnnamed)
        FHandle = CreateFreshFile(folder.Handle(), "part", FTempName);
    if (FHandle < 0)
        throw EFCreateError(FFileName, SystemReason(errno));
}

TAtomicFileWriter::TAtomicFileWriter(const std::string& fileName, bool allowUnnamed)
{
    try {
        FOwnFolder = std::make_unique<TTargetFolder>(FolderOf(fileName));
    } catch (const EFileError& e) {
        throw EFCreateError(fileName, e.Reason());
    }
    FFolder = FOwnFolder.get();
    FName = LastElement(fileName);
    FFileName = fileName;
    if (allowUnnamed)
        FHandle = CreateUnnamed(FFolder->Handle());
    FUnnamed = FHandle >= 0;
    if (!FUnnamed)
        FHandle = CreateFreshFile(FFolder->Handle(), "part", FTempName);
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
        ::unlinkat(FFolder->Handle(), FTempName.c_str(), 0);
        FTempName.clear();
    }
}

void TAtomicFileWriter::Write(std::string_view bytes)
{
    if (FHandle < 0)
        throw EWriteError(FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The file is already closed.")));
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

int64_t TAtomicFileWriter::Append(const TReadOnlyFile& source, int64_t offset, int64_t len)
{
    if (FHandle < 0)
        throw EWriteError(FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The file is already closed.")));
    int64_t done = 0;
    while (FKernelCopy && done < len) {
        const int64_t n = source.CopyInKernel(offset + done, len - done, FHandle);
        if (n == 0)
            return done; // the source ends here
        if (n < 0) {
            // Refused (another file system, a kernel without it) or failed on either side: the
            // rest is read and written, which says which side it was.
            FKernelCopy = false;
            break;
        }
        done += n;
        FSize += n;
    }
    constexpr int64_t kBlock = int64_t { 4 } << 20;
    while (done < len) {
        const auto want = static_cast<size_t>(std::min(len - done, kBlock));
        if (FCopyBuffer.size() < want)
            FCopyBuffer.resize(want);
        const size_t got = source.ReadAt(offset + done, FCopyBuffer.data(), want);
        Write(std::string_view(FCopyBuffer.data(), got));
        done += static_cast<int64_t>(got);
        if (got < want)
            break;
    }
    return done;
}

void TAtomicFileWriter::Overwrite(int64_t offset, std::string_view bytes)
{
    if (FHandle < 0)
        throw EWriteError(FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The file is already closed.")));
    if (offset < 0 || offset + static_cast<int64_t>(bytes.size()) > FSize)
        throw EWriteError(
            FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot write over bytes that were never written.")));
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(FHandle, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            Discard();
            throw EWriteError(FFileName, SystemReason(err));
        }
        bytes.remove_prefix(static_cast<size_t>(n));
        offset += n;
    }
}

void TAtomicFileWriter::Truncate(int64_t size)
{
    if (FHandle < 0)
        throw EWriteError(FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The file is already closed.")));
    if (size < 0 || size > FSize)
        throw EWriteError(
            FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot take back bytes that were never written.")));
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
        throw EWriteError(FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The file is already closed.")));
    if (FUnnamed)
        CommitUnnamed();
    else
        CommitNamed();
    FCommitted = true;
}

void TAtomicFileWriter::CommitUnnamed()
{
    CheckLateWriteErrors();
    // A free final name takes the file at once: one directory entry per file, none to remove.
    if (LinkUnnamed(FHandle, FFolder->Handle(), FName) != 0) {
        // Something stands there: link under a fresh name, then rename over it.
        const auto link = [this](const std::string& name) { return LinkUnnamed(FHandle, FFolder->Handle(), name); };
        const bool linked = errno == EEXIST && TakeFreshName("part", FTempName, link) == 0;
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
    if (::renameat(FFolder->Handle(), FTempName.c_str(), FFolder->Handle(), FName.c_str()) != 0) {
        const int err = errno;
        Discard();
        throw EFCreateError(FFileName, SystemReason(err));
    }
    FTempName.clear();
}

void TAtomicFileWriter::CheckLateWriteErrors()
{
    // Some file systems (network ones above all) report a failed write only at close. Closing
    // a duplicate asks for that report while the handle stays open for the link or a comparison
    // (an unnamed file is gone once its last handle closes).
    if (!FFolder->ReportsWriteErrorsAtClose())
        return;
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
        throw EWriteError(FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The file is already closed.")));
    CheckLateWriteErrors();
    int result;
    const int folder = FFolder->Handle();
    if (FUnnamed) {
        result = LinkUnnamed(FHandle, folder, name);
    } else {
        // Renaming without replacing; where the file system cannot do that, a hard link does the
        // same (it fails on an existing name too) and the temporary name is removed after.
        result = ::renameat2(folder, FTempName.c_str(), folder, name.c_str(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            result = ::linkat(folder, FTempName.c_str(), folder, name.c_str(), 0);
            if (result == 0)
                ::unlinkat(folder, FTempName.c_str(), 0);
        }
    }
    if (result != 0) {
        if (errno == EEXIST)
            return false;
        const int err = errno;
        Discard();
        throw EFCreateError(FFolder->PathOf(name), SystemReason(err));
    }
    FTempName.clear();
    ::close(FHandle);
    FHandle = -1;
    FName = name;
    FFileName = FFolder->PathOf(name);
    FCommitted = true;
    return true;
}

bool TAtomicFileWriter::SameBytesAs(const std::string& name) const
{
    if (FHandle < 0)
        return false;
    // A symbolic link at the name is never followed: it is not the same file.
    const int other
        = ::openat(FFolder->Handle(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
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

std::unique_ptr<TReadOnlyFile> TAtomicFileWriter::Reader() const
{
    if (FHandle < 0)
        throw EFOpenError(FFileName, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The file is already closed.")));
    return std::make_unique<TReadOnlyFile>(ProcFdPath(FHandle));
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

TNewFile TAtomicFileWriter::CommitAsNewFile(
    bool nameHasExtension, const std::function<bool(const std::string& name)>& alsoTaken)
{
    const std::string wanted = FName;
    for (int copy = 1; copy <= MaxCopyNumber; ++copy) {
        const std::string name = NumberedFileName(wanted, copy, nameHasExtension);
        if (!(alsoTaken && alsoTaken(name)) && CommitIfFree(name))
            return { FFolder->PathOf(name), copy > 1, false };
        if (SameBytesAs(name)) {
            Discard();
            FCommitted = true;
            return { FFolder->PathOf(name), copy > 1, true };
        }
    }
    Discard();
    throw EFCreateError(FFolder->PathOf(wanted),
        Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Every name up to \"%1\" is taken."),
            { NumberedFileName(wanted, MaxCopyNumber, nameHasExtension) }));
}

void ProbeFolderWritable(const TTargetFolder& folder)
{
    std::string probe = "check.DAT";
    int fd = CreateExclusive(folder.Handle(), probe);
    if (fd < 0 && errno == EEXIST)
        fd = CreateFreshFile(folder.Handle(), "probe", probe);
    if (fd < 0) {
        const std::string reason = SystemReason(errno);
        throw EFileError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot create files in folder \"%1\". %2"),
                             { folder.Path(), reason }),
            "Cannot create files in folder", folder.Path(), reason);
    }
    ::close(fd);
    ::unlinkat(folder.Handle(), probe.c_str(), 0);
}

void ProbeFolderWritable(const std::string& folder)
{
    std::unique_ptr<TTargetFolder> opened;
    try {
        opened = std::make_unique<TTargetFolder>(folder);
    } catch (const EFileError& e) {
        throw EFileError(
            Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot create files in folder \"%1\". %2"), { folder, e.Reason() }),
            "Cannot create files in folder", folder, e.Reason());
    }
    ProbeFolderWritable(*opened);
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

TFolderFlush::TFolderFlush(const TTargetFolder& folder, TSyncFileSystem syncFileSystem)
    : FFolder(folder.Path())
    , FSyncFileSystem(std::move(syncFileSystem))
    , FHandle(folder.Handle())
    , FOwnHandle(false)
{
    if (!FSyncFileSystem)
        FSyncFileSystem = ::syncfs;
}

TFolderFlush::~TFolderFlush()
{
    if (FHandle >= 0 && FOwnHandle)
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
