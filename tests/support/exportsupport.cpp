/*
 * Helpers for the export tests: a sorted folder listing, since directory_iterator gives no fixed
 * order, and a file size limit for the whole process that lasts as long as its object.
 */
#include "support/exportsupport.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace quillmend {

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TFileSizeLimit::TFileSizeLimit(rlim_t maxBytes)
{
    if (::getrlimit(RLIMIT_FSIZE, &FOld) != 0)
        throw std::runtime_error("getrlimit failed");
    // Without this the process would be killed by SIGXFSZ instead of seeing EFBIG.
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FOld;
    // Only the soft limit is lowered; with the hard limit untouched, the destructor can raise it
    // again without privileges.
    limit.rlim_cur = maxBytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("setrlimit failed");
}

TFileSizeLimit::~TFileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
}

} // namespace quillmend
