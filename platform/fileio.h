#pragma once

#include "platform/fileerror.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quillmend {

// Raised when a file cannot be opened. The text names the file and the system's reason.
class EFOpenError : public EFileError {
public:
    EFOpenError(const std::string& fileName, const std::string& reason);
};

// Raised when bytes of a file cannot be read. At a read error of the system (an unreadable
// sector) it says where: "Read error at byte N of FILE: <reason>."
class EReadError : public EFileError {
public:
    EReadError(const std::string& fileName, const std::string& reason);
    EReadError(const std::string& fileName, int64_t offset, int error);
    // The offset of the byte that could not be read; -1 when the error is not a read error.
    int64_t Offset() const { return FOffset; }

protected:
    // For an error whose whole message is text.
    struct TWholeText { };
    EReadError(const std::string& fileName, const std::string& text, TWholeText);

private:
    int64_t FOffset = -1;
};

// Raised when a path no longer leads to the file that was read before under that name.
class EFileReplacedError : public EFileError {
public:
    explicit EFileReplacedError(const std::string& fileName);
};

// Which file a handle is open on. A mail client that compacts a folder writes a new mail file
// and renames it over the old one: the path stays, the identity changes.
struct TFileIdentity {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    bool operator==(const TFileIdentity&) const = default;
};

// Asks TReadOnlyFile to accept a block device as well: see its constructor.
struct TDiskOrImage { };

// A read-only handle on a regular file, the only way this program opens a mail file.
// It takes no lock, so the mail client may keep the file open and keep writing to it.
// Anything that is not a regular file (a directory, FIFO or device) is refused at open,
// without ever blocking on it; only the open for carving (TDiskOrImage) takes a block device.
class TReadOnlyFile {
public:
    explicit TReadOnlyFile(const std::string& fileName);
    // A disk image (a regular file) or a block device (a partition or a whole disk) to carve
    // mail out of, read-only as any other file. Only the carving entry opens this way; every
    // other open keeps refusing devices. Without the right to read the device, the error says
    // how to get it.
    TReadOnlyFile(const std::string& fileName, TDiskOrImage);
    ~TReadOnlyFile();
    TReadOnlyFile(const TReadOnlyFile&) = delete;
    TReadOnlyFile& operator=(const TReadOnlyFile&) = delete;

    const std::string& FileName() const { return FFileName; }
    TFileIdentity Identity() const;
    // The file's size now; it may differ from the size at open while another program writes.
    // A block device's size is the size of the disk or partition. Throws EReadError when the
    // size cannot be read.
    int64_t Size() const;
    bool IsBlockDevice() const { return FBlockDevice; }

    // Reads up to len bytes at offset; returns the count actually read, short at the end of
    // the file. Throws EReadError at a read error (an unreadable sector).
    size_t ReadAt(int64_t offset, char* buffer, size_t len) const;
    // As ReadAt, but a read error is told apart from the end: error is the system's error
    // number when the read stopped at one (an unreadable sector), 0 otherwise.
    size_t ReadAtReporting(int64_t offset, char* buffer, size_t len, int& error) const;
    // The bytes actually read from [offset, offset + len); empty for a negative offset or length.
    // Throws EReadError at a read error.
    std::string ReadRange(int64_t offset, int64_t len) const;

    // For tests: from now on a read of the byte at offset fails with the system error error (EIO
    // for an unreadable sector), through this handle; the bytes before it read as they are.
    void FailReadsAt(int64_t offset, int error);

    // Copies up to len bytes at offset to the file open as handle to, at that handle's own offset
    // (which moves on by the count), within the kernel: copy_file_range, so the bytes never pass
    // through this process and a file system that shares blocks makes a reflink. Returns the count
    // copied, 0 at the file's end; -1 with errno when the kernel does not copy between the two
    // files (EXDEV across file systems, EINVAL, ENOSYS, EOPNOTSUPP) or either side failed (the
    // caller then reads and writes, which tells a read error from a write error). A range that
    // holds a read error set with FailReadsAt is refused (EINVAL), and so is every copy after
    // RefuseKernelCopy.
    int64_t CopyInKernel(int64_t offset, int64_t len, int to) const;
    // For tests: from now on CopyInKernel through this handle fails with error (EXDEV: the copy
    // crosses file systems).
    void RefuseKernelCopy(int error) { FRefuseCopy = error; }

    // The first offset at or after from that holds data rather than a hole of a sparse file
    // (the size when only a hole follows); from itself where the file system cannot tell.
    int64_t NextDataOffset(int64_t from) const;

    // Tells the kernel the file will be read front to back (read-ahead).
    void AdviseSequential() const;

    // A second read-only handle on the same open file, for a reader that keeps its own offset
    // (a stream of the MIME parser); the caller closes it. Throws EReadError when the system
    // has no handle left.
    int DuplicateHandle() const;
    // A second TReadOnlyFile on the same open file (DuplicateHandle), reading as this one does,
    // a read error set with FailReadsAt included, for a reader that outlives this handle.
    std::unique_ptr<TReadOnlyFile> Duplicate() const;

private:
    TReadOnlyFile(const TReadOnlyFile& other, int handle);
    void Open(bool allowBlockDevice);

    std::string FFileName;
    int FHandle = -1;
    bool FBlockDevice = false;
    int64_t FFaultOffset = -1; // FailReadsAt
    int FFaultError = 0;
    int FRefuseCopy = 0; // RefuseKernelCopy
};

// Whether path leads to something now (through symbolic links): false once the file was moved,
// renamed or deleted, or its disk is gone. Only the name is looked up; nothing is opened.
bool PathExists(const std::string& path);

} // namespace quillmend
