#pragma once

#include "platform/progress.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quillmend {

// A job's progress window that also says, in its label, what the job is on, how many of its
// items are done and the time left at the speed so far:
//   Exporting to "/home/ann/out": 120 of 3400 messages, about 2 min left
// for the jobs that count items (export, restore, decoded search, saving attachments). Everything
// else is passed on to the window; without a window it shows nothing and is never cancelled.
class TCountedProgress : public IProgress {
public:
    // What: what the job does ("Exporting to \"/home/ann/out\""); Items: what it counts ("messages").
    TCountedProgress(IProgress* window, std::string what, std::string items);

    void Open(const std::string& label, int64_t total) override;
    void Step(int64_t done) override;
    void Label(const std::string& text) override;
    bool Cancelled() override;
    void Close() noexcept override;
    void ProcessMessages() override;

    // The label for done of total items, with the time left when it can be told.
    static std::string Text(const std::string& what, const std::string& items, int64_t done, int64_t total,
        std::optional<std::chrono::seconds> left);

private:
    IProgress* FWindow;
    std::string FWhat;
    std::string FItems;
    int64_t FTotal = 0;
    bool FCancelled = false; // the window said the user asked to stop
    std::chrono::steady_clock::time_point FStarted;
};

} // namespace quillmend
