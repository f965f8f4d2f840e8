#pragma once

#include "mailbox/Globals.h"
#include "platform/pump.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// One header line split into name and value.
struct TRPCField {
    bool Valid = false;
    std::string Name;
    std::string Value;

    bool operator==(const TRPCField&) const = default;
};

// What a scan shows while it runs. The window library implements it with the scan progress
// window; a headless caller passes nothing.
class IScanProgress : public IMessagePump {
public:
    virtual void Open(int max) = 0;
    virtual void SetProgress(int position) = 0;
    // Must not throw: it also runs while an error leaves the scan.
    virtual void Close() noexcept = 0;
};

// Reads a Thunderbird mail file (messages one after another, each introduced by a separator
// line "From - ...", CR LF line ends) into its message index. No status header is looked at,
// so messages deleted in the mail client but still in the file are indexed too.
class TEmailParser {
public:
    explicit TEmailParser(IScanProgress* progress = nullptr) : FProgress(progress) {}

    // Offset of the first occurrence of Pattern starting at or after StartOffset, or -1.
    // Pattern must be non-empty; the scanner only ever looks for CR LF.
    int64_t FindInFile(std::string_view Pattern, const std::string& FileName, int64_t StartOffset);

    // The message index of the file: one pass, front to back, in large blocks.
    TEmailArray ParseFile(const std::string& FileName);

    static bool IsSeparator(std::string_view Line);
    // Line still carries its CR LF.
    static TRPCField ParseHeaderLine(std::string_view Line);
    static TEmail ApplyHeader(const TRPCField& Field, TEmail Email);

    // Percentage shown for a line offset: 100 / size * offset, rounded half to even.
    static int ProgressPercent(int64_t offset, int64_t size);

    // How much ParseFile reads at a time. Tests use tiny blocks so that lines cross blocks.
    static constexpr size_t DefaultBlockSize = size_t{1} << 20;
    void SetBlockSize(size_t bytes) { FBlockSize = bytes > 0 ? bytes : 1; }
    // How often the scan shows progress and pumps messages at the most. Zero: after every block.
    void SetProgressInterval(std::chrono::milliseconds interval) { FProgressInterval = interval; }

private:
    IScanProgress* FProgress;
    size_t FBlockSize = DefaultBlockSize;
    std::chrono::milliseconds FProgressInterval = TPumpThrottle::DefaultInterval;
};
