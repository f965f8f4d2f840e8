#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillmend {

// A fresh folder for one test, removed with everything in it when the test ends.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    // Writes bytes to a file below the folder (parents made as needed); returns its full path.
    std::string Write(const std::string& relative, std::string_view bytes) const;

private:
    std::filesystem::path FPath;
};

// The bytes of a file, or empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// The path of a file in tests/fixtures.
std::string FixturePath(const std::string& name);

} // namespace quillmend
