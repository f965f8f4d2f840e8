#pragma once

#include "mailbox/Globals.h"

#include <cstdint>
#include <string>
#include <string_view>

// The slow, literal reading of a mail file the scanner must agree with: a fresh open and a
// 1,024-byte buffer per line end, one positioned read per line.
namespace oracle {

int64_t FindInFile(std::string_view pattern, const std::string& fileName, int64_t startOffset);
TEmailArray ParseFile(const std::string& fileName);

} // namespace oracle
