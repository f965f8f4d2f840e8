#pragma once

#include "platform/fileerror.h"
#include "platform/fileio.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quillmend {

// Raised when a file cannot be created (or put in place under its final name).
// The text names the file and the system's reason.
class EFCreateError : public EFileError {
public:
    EFCreateError(const std::string& fileName, const std::string& reason);
};

// Raised when writing a file fails part way (disk full, quota, I/O error).
class EWriteError : public EFileError {
public:
    EWriteError(const std::string& fileName, const std::string& reason);
};

// Raised when the files written into a folder cannot be flushed to disk. They are in place, but
// a crash of the system or a power cut may still take part or all of their contents. The text
// names the folder and the system's reason.
class EFlushError : public EFileError {
public:
    EFlushError(const std::string& folder, const std::string& reason);
    const std::string& Folder() const { return FileName(); }
};

// Raised when the folder a batch writes into no longer stands at its path: it was moved, removed
// or replaced (by a symbolic link, perhaps) while the batch ran.
class EFolderReplacedError : public EFileError {
public:
    explicit EFolderReplacedError(const std::string& folder);
};

// The folder part of a path: empty for a bare name (the current folder; the files keep the
// names given), "/" for a name in the root.
std::string FolderOf(const std::string& path);
// The last element of a path: the name within its folder.
std::string LastElement(const std::string& path);

// A folder that files are written into, opened once: every file is created, named and renamed
// relative to this handle (openat, linkat, renameat2), so a folder moved, replaced or swapped for
// a symbolic link while a batch runs never receives or redirects a file. The path's last element
// must be the folder itself: a symbolic link there is refused, never followed.
class TTargetFolder {
public:
    // Throws EFileError naming the folder and the reason when it cannot be opened.
    explicit TTargetFolder(const std::string& path);
    ~TTargetFolder();
    TTargetFolder(const TTargetFolder&) = delete;
    TTargetFolder& operator=(const TTargetFolder&) = delete;

    const std::string& Path() const { return FPath; }
    int Handle() const { return FHandle; }
    // How a file named name in the folder is shown: "<path>/<name>".
    std::string PathOf(const std::string& name) const;
    // Throws EFolderReplacedError when the path no longer names the folder opened.
    void CheckInPlace() const;
    // Whether anything (a file, a folder, a symbolic link) stands at name in the folder.
    bool Holds(const std::string& name) const;
    // Whether the folder's file system may report a failed write only when a file is closed
    // (network and user-space file systems): every file system but the local disk ones this knows
    // (ext4, XFS, Btrfs, tmpfs and others, which report them at syncfs).
    bool ReportsWriteErrorsAtClose() const { return FReportsAtClose; }

private:
    std::string FPath;
    int FHandle = -1;
    bool FReportsAtClose = true;
    uint64_t FDevice = 0; // the folder's identity when opened
    uint64_t FInode = 0;
};

// Writes a file so that programs see it whole or not at all. The bytes go to a file without a
// name in the same folder (O_TMPFILE), or where the file system cannot make one, to a fresh
// hidden temporary file there. Commit() gives it the final name: a free name is linked to
// directly, an existing one is replaced by renaming over it. Until then an earlier file of that
// name stays as it was, and a failed or abandoned write, even a killed process, leaves nothing
// behind (a hidden temporary file at worst, on file systems without unnamed files).
// Nothing here is flushed to disk: after a crash of the system or a power cut, a committed file
// may be missing, or stand under its final name with part or none of its contents, until a
// TFolderFlush made for the batch has flushed it.
// A symbolic link standing at the final name is replaced by the file, never followed.
// Where TAtomicFileWriter::CommitAsNewFile() put a file.
struct TNewFile {
    std::string Path; // the name the bytes stand under
    bool Renamed = false; // not the name asked for: "name (2).ext" or a later one
    bool AlreadyThere = false; // a file with the very same bytes stood there; nothing was written
};

class TAtomicFileWriter {
public:
    // Creates the temporary file for name in folder (which must outlive the writer); throws
    // EFCreateError when the folder does not take it. allowUnnamed false always takes a named
    // temporary file (tests cover both ways with it).
    TAtomicFileWriter(const TTargetFolder& folder, const std::string& name, bool allowUnnamed = true);
    // The same for a single file: its folder (the path's folder part) is opened for this writer.
    explicit TAtomicFileWriter(const std::string& fileName, bool allowUnnamed = true);
    // Removes the temporary file unless Commit() succeeded.
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    const std::string& FileName() const { return FFileName; }

    // Appends bytes; throws EWriteError on any failure.
    void Write(std::string_view bytes);
    // Appends len bytes of source from offset on, copied within the kernel where it copies between
    // the two files (TReadOnlyFile::CopyInKernel), else read and written in blocks; the bytes are
    // the same either way. Returns the count appended, short when the source ends first. Throws
    // EReadError at a read error of the source (what was appended before stays, for Truncate),
    // EWriteError as Write.
    int64_t Append(const TReadOnlyFile& source, int64_t offset, int64_t len);
    // Writes bytes over bytes written before, at offset (and offset + bytes.size() at most
    // Size()); the end stays where it is. Throws EWriteError as Write.
    void Overwrite(int64_t offset, std::string_view bytes);
    // The number of bytes written so far.
    int64_t Size() const { return FSize; }
    // Drops everything written from size on, so that the next Write appends there: takes back a
    // part written before a failure. Throws EWriteError.
    void Truncate(int64_t size);
    // Closes the temporary file (a close can report a late write error) and puts it under the
    // final name; throws EWriteError or EFCreateError. Does not flush to disk: see TFolderFlush.
    void Commit();
    // Puts the file under its name without ever replacing anything. When the name is taken by a
    // file with other bytes, "stem (2).ext", "stem (3).ext" and so on are tried; a file with the
    // very same bytes is left as it is and nothing is written (exporting twice changes nothing).
    // A symbolic link at a name counts as another file and is never followed. Throws as Commit().
    // A name without extension ("Inbox (recovered)", a mail folder) is numbered at its end
    // whatever dots it holds: "Inbox.2019 (recovered) (2)".
    // alsoTaken, when given, says of a free name that it counts as taken all the same (a mail
    // folder's name whose summary file stands there already).
    TNewFile CommitAsNewFile(
        bool nameHasExtension = true, const std::function<bool(const std::string& name)>& alsoTaken = {});
    // Puts the file under name (a name in the writer's folder) only when nothing stands there:
    // false, with the file still unnamed and the writer usable, when something does.
    bool CommitIfFree(const std::string& name);
    // Whether name in the writer's folder is a regular file (not a link) with exactly the bytes
    // written so far.
    bool SameBytesAs(const std::string& name) const;
    // A read-only handle of its own on the file being written, to read back what was written
    // (from another thread too, while this writer goes on): it stays valid whatever the writer
    // does, even once it has dropped the file. Needs /proc, as an unnamed file does; throws
    // EFOpenError without it.
    std::unique_ptr<TReadOnlyFile> Reader() const;

    static constexpr int MaxCopyNumber = 9999;

private:
    void CheckLateWriteErrors();
    void CommitUnnamed();
    void CommitNamed();
    void Discard() noexcept;

    std::unique_ptr<TTargetFolder> FOwnFolder; // for a writer made with a path
    std::string FCopyBuffer; // Append's blocks where the kernel does not copy
    bool FKernelCopy = true; // until the kernel refuses a copy into this file
    const TTargetFolder* FFolder = nullptr;
    std::string FName; // the final name within FFolder
    std::string FFileName; // FFolder's path and FName, as shown
    std::string FTempName; // the temporary file's name in FFolder while it has one
    int FHandle = -1;
    int64_t FSize = 0;
    bool FUnnamed = false;
    bool FCommitted = false;
};

// Checks that new files can be created in folder: creates a probe file exclusively, closes and
// deletes it. A file the user keeps there under the probe's name is never opened or removed.
// Throws EFileError with the system's reason when the folder does not take files.
void ProbeFolderWritable(const std::string& folder);
void ProbeFolderWritable(const TTargetFolder& folder);

// fileName with " (copy)" before its extension: "a/RecoveredEmail3.eml", 2 -> "a/RecoveredEmail3 (2).eml".
// Copy 1 is fileName itself. Without extension the number goes at the end: "a/Inbox.old (2)".
std::string NumberedFileName(const std::string& fileName, int copy, bool hasExtension = true);

// Flushes a batch of files written into a folder to disk, once for the whole batch rather than
// once per file. Made before the first file is written; Flush() after the last one asks the
// system to write everything it still holds of the folder's file system to disk (syncfs: the
// files' contents and names, and whatever else is pending there) and waits until it has, then
// flushes the folder itself (fsync). Once Flush() has returned, the files committed before it
// stay, whole, through a crash of the system or a power cut (on a disk that keeps what it reports
// as written). The folder is opened when this is made because syncfs (Linux 5.8 and later)
// reports the write errors the file system met since then, also those met in the background
// while the files were written.
class TFolderFlush {
public:
    // The call that flushes the file system a handle lies on, as syncfs: 0, or -1 and errno.
    // Empty stands for the system's syncfs; tests hand in their own.
    using TSyncFileSystem = std::function<int(int handle)>;

    explicit TFolderFlush(const std::string& folder, TSyncFileSystem syncFileSystem = {});
    // Flushes the folder the batch writes into through its handle.
    explicit TFolderFlush(const TTargetFolder& folder, TSyncFileSystem syncFileSystem = {});
    ~TFolderFlush();
    TFolderFlush(const TFolderFlush&) = delete;
    TFolderFlush& operator=(const TFolderFlush&) = delete;

    // Throws EFlushError when the folder could not be opened or a flush failed: the files may
    // then not be safely on disk.
    void Flush();

private:
    std::string FFolder;
    TSyncFileSystem FSyncFileSystem;
    int FHandle = -1;
    bool FOwnHandle = true;
    int FOpenError = 0; // errno of the folder's opening when it failed
};

} // namespace quillmend
