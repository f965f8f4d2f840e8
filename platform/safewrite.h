#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmend {

// Raised when a file cannot be created (or put in place under its final name).
// The text names the file and the system's reason.
class EFCreateError : public std::runtime_error {
public:
    EFCreateError(const std::string& fileName, const std::string& reason);
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

// Raised when writing a file fails part way (disk full, quota, I/O error).
class EWriteError : public std::runtime_error {
public:
    EWriteError(const std::string& fileName, const std::string& reason);
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

// Writes a file so that it appears whole or not at all. The bytes go to a file without a name
// in the same folder (O_TMPFILE), or where the file system cannot make one, to a fresh hidden
// temporary file there. Commit() gives it the final name: a free name is linked to directly,
// an existing one is replaced by renaming over it. Until then an earlier file of that name stays
// as it was, and a failed or abandoned write, even a killed process, leaves nothing behind (a
// hidden temporary file at worst, on file systems without unnamed files).
// A symbolic link standing at the final name is replaced by the file, never followed.
class TAtomicFileWriter {
public:
    // Creates the temporary file; throws EFCreateError when the folder does not take it.
    // allowUnnamed false always takes a named temporary file (tests cover both ways with it).
    explicit TAtomicFileWriter(const std::string& fileName, bool allowUnnamed = true);
    // Removes the temporary file unless Commit() succeeded.
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    const std::string& FileName() const { return FFileName; }

    // Appends bytes; throws EWriteError on any failure.
    void Write(std::string_view bytes);
    // Closes the temporary file (a close can report a late write error) and puts it under the
    // final name; throws EWriteError or EFCreateError. Does not flush to disk: see SyncFolder.
    void Commit();
    // Puts the file under fileName only if nothing stands there yet, never replacing anything;
    // false when the name is taken (the writer stays open: try another name). Throws like Commit.
    bool CommitNew(const std::string& fileName);

private:
    void CommitUnnamed();
    void CommitNamed();
    void Discard() noexcept;

    std::string FFileName;
    std::string FTempName; // the temporary file's name while it has one
    int FHandle = -1;
    bool FUnnamed = false;
    bool FCommitted = false;
};

// Whether new files can be created in folder: creates a probe file exclusively, closes and
// deletes it. A file the user keeps there under the probe's name is never opened or removed.
bool ProbeFolderWritable(const std::string& folder);

// Flushes the folder's entries to disk, so that files put into it stay after a crash.
// Called once after a batch of files, not per file. Returns whether the flush worked.
bool SyncFolder(const std::string& folder);

} // namespace quillmend
