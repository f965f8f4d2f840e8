/*
 * Locates the running program's folder through the kernel's link to its executable, and replaces
 * the process image with another program.
 */
#include "platform/programexec.h"

#include "platform/fileerror.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace quillmend {

std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw EFileError("Cannot find the running program", "/proc/self/exe", error.message());
    return self.parent_path().string();
}

std::string ExecProgram(const std::string& path, char* argv[])
{
    ::execv(path.c_str(), argv);
    // A successful execv never returns, so errno is read without testing a result.
    return std::strerror(errno);
}

} // namespace quillmend
