#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace quillmend {

// The mail file readers take a path: each input is written to one scratch file per process.
inline const std::string& WriteFuzzFile(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/quillmend-fuzz-" + std::to_string(::getpid());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        __builtin_trap();
    if (size && std::fwrite(data, 1, size, f) != size)
        __builtin_trap();
    std::fclose(f);
    return path;
}

} // namespace quillmend
