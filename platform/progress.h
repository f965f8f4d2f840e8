#pragma once

#include "platform/pump.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace quillmend {

// What every long job (indexing, filtering, export, restore, disk scan) shows while it runs and
// how the user stops it. The window shows a progress window with Cancel; the command line a line
// on a terminal, Ctrl+C asking to stop; a headless caller passes nothing. A job that is asked to
// stop ends at its next safe place and says so in its result: a cancel is never an error.
class IProgress : public IMessagePump {
public:
    // The job starts: label says what it does, total is how many steps it has.
    virtual void Open(const std::string& label, int64_t total) = 0;
    // done steps of the total are done.
    virtual void Step(int64_t done) = 0;
    // A new text for what the job does now (such as the time left).
    virtual void Label(const std::string& text) = 0;
    // Whether the user asked to stop. Asked after the job pumped messages.
    virtual bool Cancelled() = 0;
    // The job ended. Must not throw: it also runs while an error leaves the job.
    virtual void Close() noexcept = 0;
};

// A job's side of an optional progress: opened with label and total when made, closed on every
// way out; steps are shown, and messages pumped, at most once per interval.
class TJobProgress {
public:
    TJobProgress(IProgress* progress, const std::string& label, int64_t total,
        std::chrono::milliseconds interval = TPumpThrottle::DefaultInterval);
    ~TJobProgress();
    TJobProgress(const TJobProgress&) = delete;
    TJobProgress& operator=(const TJobProgress&) = delete;

    // Before step done + 1: shows done when the interval has passed. True when the user asked to
    // stop (the job then ends at this safe place).
    bool Step(int64_t done);
    // Shows done now and pumps; starts a new interval.
    void Show(int64_t done);
    // Whether the interval has passed since the last Show.
    bool Due() const { return FThrottle.Due(); }
    void Label(const std::string& text);
    bool Cancelled();
    // What a long step pumps between its blocks; null without progress.
    TPumpThrottle* Throttle() { return FProgress ? &FThrottle : nullptr; }

private:
    IProgress* FProgress;
    TPumpThrottle FThrottle;
};

} // namespace quillmend
