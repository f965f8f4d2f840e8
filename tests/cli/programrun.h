#pragma once

#include <string>
#include <sys/resource.h>
#include <vector>

namespace quillmend {

// What a run of a program left: its exit status (-1 when a signal ended it) and its output.
struct TProgramRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs program with args and waits for it. The child gets no display: DISPLAY, WAYLAND_DISPLAY
// and QT_QPA_PLATFORM are taken out of its environment, and home, when given, is its HOME.
// fileSizeLimit, when given, fails its writes past that many bytes of any file (EFBIG, as a
// full disk would); output goes through pipes, which the limit does not touch. interrupted: the
// child starts with a Ctrl+C (SIGINT) pending and blocked, so that it arrives the moment the
// program unblocks it, as if the user pressed Ctrl+C just then. The child's messages are English
// unless environment ("NAME=value" each, replacing the test's own) sets LANG, LC_ALL, LC_MESSAGES
// or LANGUAGE.
TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& home = {},
    rlim_t fileSizeLimit = RLIM_INFINITY, bool interrupted = false, const std::vector<std::string>& environment = {});

// A program's output split at its line ends ("\n", left out), a last line without one kept.
std::vector<std::string> Lines(const std::string& text);

} // namespace quillmend
