#pragma once

#include <QString>
#include <string>

namespace quillmend {

// Bytes from the core (a path, an error's text) as the window shows them: in the locale's
// encoding, as the file system and the system's messages write them.
inline QString LocalText(const std::string& Bytes)
{
    return QString::fromLocal8Bit(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

} // namespace quillmend
