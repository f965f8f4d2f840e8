#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillmend {

// A temporary file without a name (O_TMPFILE) in the system's temporary folder ($TMPDIR, else
// /tmp), for work that outgrows the memory it may take: nothing of it is left behind, even when
// the program is killed. Where the file system has no unnamed files, a fresh file is made there
// and its name removed at once. Read and written at offsets; bytes never written read as NUL.
class TScratchFile {
public:
    // Throws EFCreateError naming the folder when no file can be made there. Writes that would
    // make the file longer than room bytes fail as on a full disk (tests; negative: no bound).
    explicit TScratchFile(int64_t room = -1);
    ~TScratchFile();
    TScratchFile(const TScratchFile&) = delete;
    TScratchFile& operator=(const TScratchFile&) = delete;

    // Throws EWriteError (a full disk) naming the folder.
    void WriteAt(int64_t offset, const void* bytes, size_t len);
    // Throws EReadError when fewer than len bytes can be read.
    void ReadAt(int64_t offset, void* bytes, size_t len) const;
    // Writes at the end; returns where.
    int64_t Append(const void* bytes, size_t len);
    int64_t Size() const { return FSize; }

private:
    std::string FFolder;
    int64_t FRoom;
    int FHandle = -1;
    int64_t FSize = 0;
};

} // namespace quillmend
