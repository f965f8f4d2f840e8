#pragma once

#include <string>

namespace quillmend {

// The folder the running program's file is in (the system's /proc/self/exe, links resolved).
// Throws EFileError when the system does not say.
std::string ProgramFolder();

// Replaces the running program with the program at path, given argv (argv[0] first, null at the
// end) and the same environment. Returns only when that failed: the system's reason.
std::string ExecProgram(const std::string& path, char* argv[]);

} // namespace quillmend
