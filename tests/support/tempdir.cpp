/*
 * Gives a test a uniquely named folder, puts files in it and reads files back; bytes go in and out
 * in binary mode, so CRLF line ends survive.
 */
#include "support/tempdir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quillmend {

TTempDir::TTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmend-test-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so FPath can take the final name only
    // afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    FPath = pattern;
}

TTempDir::~TTempDir()
{
    // With an error code, a failed removal does not throw, which would end the program from a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
}

std::string TTempDir::Write(const std::string& relative, std::string_view bytes) const
{
    const std::filesystem::path path = FPath / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    return path.string();
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FixturePath(const std::string& name)
{
    return std::string(QUILLMEND_FIXTURES_DIR) + "/" + name;
}

} // namespace quillmend
