#pragma once

#include <stdexcept>
#include <string>

namespace quillmend {

// The base of every error about a file or a folder: what failed, on which file, and why (the
// system's reason, or what the program found). The message reads
// "<what failed> \"<file>\". <reason>".
class EFileError : public std::runtime_error {
public:
    EFileError(const std::string& whatFailed, const std::string& fileName, const std::string& reason);

    const std::string& WhatFailed() const { return FWhatFailed; }
    const std::string& FileName() const { return FFileName; }
    const std::string& Reason() const { return FReason; }

    // For an error whose message is worded otherwise (a whole sentence, translated).
    EFileError(const std::string& message, const std::string& whatFailed, const std::string& fileName,
        const std::string& reason);

private:
    std::string FWhatFailed;
    std::string FFileName;
    std::string FReason;
};

} // namespace quillmend
