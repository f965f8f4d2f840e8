#pragma once

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace quillmend {

// The names in a folder, sorted, hidden ones included: shows leftover temporary files.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// Makes every write past maxBytes of any one file fail with EFBIG, as a full disk would,
// while it lives.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t maxBytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FOld {};
    void (*FOldHandler)(int) = nullptr;
};

} // namespace quillmend
