#pragma once

#include "cli/commandline.h"

namespace quillmend {

// Runs a parsed command and returns the program's exit status: 0 when all was done, 1 when some
// messages failed (each named on stderr), 2 for bad usage found only now (a --numbers past the
// last message) or a mail file that cannot be opened. Output goes to stdout; errors, and progress
// when stderr is a terminal, to stderr.
int RunCommand(const TCommandArgs& args);

} // namespace quillmend
