#pragma once

#include <string>
#include <string_view>

namespace quillmend {

// A name as a line of output meant for a terminal: as it is when it holds only printable text;
// otherwise quoted as a shell reads it back, $'...', with control characters (C0, DEL, C1), bytes
// that are not UTF-8, quotes and backslashes escaped. A line break or an escape sequence in a
// file name can then neither split the line nor reach the terminal.
std::string TerminalName(std::string_view name);

} // namespace quillmend
