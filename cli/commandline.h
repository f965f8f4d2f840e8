#pragma once

namespace quillmend {

// The command line: "quillmend COMMAND ..." does one piece of work without a window or a
// display and ends (list, export, restore, scan; also --help and --version).

// Whether the arguments name a command (or --help, -h, --version) rather than the window.
bool IsCommandLine(int argc, char* argv[]);

// Runs the command the arguments name and returns the program's exit status: 0 when all was
// done, 1 when some messages failed (each named on stderr), 2 for bad usage or a mail file that
// cannot be opened. Output goes to stdout; errors, and progress when stderr is a terminal, to
// stderr.
int RunCommandLine(int argc, char* argv[]);

} // namespace quillmend
