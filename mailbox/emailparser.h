#pragma once

#include "mailbox/messageindex.h"
#include "platform/pump.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmend {

class TReadOnlyFile;

// What a scan shows while it runs. The window library implements it with the scan progress
// window; a headless caller passes nothing.
class IScanProgress : public IMessagePump {
public:
    virtual void Open(int max) = 0;
    virtual void SetProgress(int position) = 0;
    // Must not throw: it also runs while an error leaves the scan.
    virtual void Close() noexcept = 0;
    // Asked each time the scan has pumped messages: true stops the scan with EScanCancelled.
    virtual bool Cancelled() { return false; }
};

// Raised when the user stopped a scan through its progress (see IScanProgress::Cancelled).
class EScanCancelled : public std::runtime_error {
public:
    explicit EScanCancelled(const std::string& FileName)
        : std::runtime_error("The scan of \"" + FileName + "\" was cancelled.")
    {
    }
};

// Opens a scan's progress window and closes it on every way out, errors included.
class TScanProgressWindow {
public:
    explicit TScanProgressWindow(IScanProgress* progress)
        : FProgress(progress)
    {
        if (FProgress)
            FProgress->Open(100);
    }
    ~TScanProgressWindow()
    {
        if (FProgress)
            FProgress->Close();
    }
    TScanProgressWindow(const TScanProgressWindow&) = delete;
    TScanProgressWindow& operator=(const TScanProgressWindow&) = delete;

private:
    IScanProgress* FProgress;
};

// Reads a Thunderbird mail file into its message index: messages one after another, each
// introduced by a separator line. A line runs through the next LF; its line end is that LF, or
// CR LF when a CR stands right before it, so files with either line end, or both, are read.
// Separator lines are "From - ..." (what Thunderbird writes), "From" followed only by spaces
// (Thunderbird 122 to 131) and the mbox form "From sender ctime-date". Status headers are
// recorded, never obeyed: messages deleted in the mail client but still in the file are
// indexed too.
class TEmailParser {
public:
    explicit TEmailParser(IScanProgress* progress = nullptr)
        : FProgress(progress)
    {
    }

    // The message index of the file: one pass, front to back, in large blocks.
    TEmailArray ParseFile(const std::string& FileName);
    // The same from a handle the caller opened, so the index is of the very file it reads.
    TEmailArray ParseFile(const TReadOnlyFile& File);

    // Separators of the "From" + spaces and the mbox form are at most this long (line end
    // excluded); a longer line is one only when it starts with "From - ".
    static constexpr size_t MaxSeparatorLength = 4096;
    // A status value longer than this (unfolded) is malformed.
    static constexpr size_t MaxStatusLength = 64;

    // Percentage shown for a line offset: 100 / size * offset, rounded half to even.
    static int ProgressPercent(int64_t offset, int64_t size);

    // How much ParseFile reads at a time. Tests use tiny blocks so that lines cross blocks.
    static constexpr size_t DefaultBlockSize = size_t { 1 } << 20;
    void SetBlockSize(size_t bytes) { FBlockSize = bytes > 0 ? bytes : 1; }
    // How often the scan shows progress and pumps messages at the most. Zero: after every block.
    void SetProgressInterval(std::chrono::milliseconds interval) { FProgressInterval = interval; }

private:
    TEmailArray Scan(const TReadOnlyFile& File);

    IScanProgress* FProgress;
    size_t FBlockSize = DefaultBlockSize;
    std::chrono::milliseconds FProgressInterval = TPumpThrottle::DefaultInterval;
};

} // namespace quillmend
