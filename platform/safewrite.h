#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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

// Writes a file so that it appears whole or not at all. The bytes go to a fresh temporary file
// in the same folder; Commit() renames it over the final name. Until then an earlier file of
// that name stays as it was, and a failed or abandoned write leaves nothing behind.
// A symbolic link standing at the final name is replaced by the file, never followed.
class TAtomicFileWriter {
public:
    // Creates the temporary file; throws EFCreateError when the folder does not take it.
    explicit TAtomicFileWriter(const std::string& fileName);
    // Removes the temporary file unless Commit() succeeded.
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    const std::string& FileName() const { return FFileName; }

    // Appends bytes; throws EWriteError on any failure.
    void Write(std::string_view bytes);
    // Closes the temporary file (a close can report a late write error) and renames it over
    // the final name; throws EWriteError or EFCreateError. Does not flush to disk: see SyncFolder.
    void Commit();

private:
    void Discard() noexcept;

    std::string FFileName;
    std::string FTempName;
    int FHandle = -1;
    bool FCommitted = false;
};

// Whether new files can be created in folder: creates a probe file exclusively, closes and
// deletes it. A file the user keeps there under the probe's name is never opened or removed.
bool ProbeFolderWritable(const std::string& folder);

// Flushes the folder's entries to disk, so that files renamed into it stay after a crash.
// Called once after a batch of files, not per file. Returns whether the flush worked.
bool SyncFolder(const std::string& folder);
