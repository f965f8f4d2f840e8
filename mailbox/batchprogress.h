#pragma once

#include "mailbox/emailparser.h"
#include "platform/pump.h"

#include <cstddef>

namespace quillmend {

// Shows the progress of a batch of messages (an export, a restore) on an IScanProgress, if any:
// opened with the count, told the count done at most once per pump interval, closed at the end
// even when an error leaves the batch.
class TBatchProgress {
public:
    TBatchProgress(IScanProgress* progress, size_t count)
        : FProgress(progress)
        , FThrottle(progress)
    {
        if (FProgress) {
            FProgress->Open(static_cast<int>(count));
            Show(0);
        }
    }
    ~TBatchProgress()
    {
        if (FProgress)
            FProgress->Close();
    }
    TBatchProgress(const TBatchProgress&) = delete;
    TBatchProgress& operator=(const TBatchProgress&) = delete;

    // Before message done + 1 of the batch.
    void Step(size_t done)
    {
        if (FProgress && FThrottle.Due())
            Show(done);
    }
    void Show(size_t done)
    {
        if (!FProgress)
            return;
        FProgress->SetProgress(static_cast<int>(done));
        FThrottle.Pump();
    }
    // What a long message pumps between its blocks; null without progress.
    TPumpThrottle* Throttle() { return FProgress ? &FThrottle : nullptr; }

private:
    IScanProgress* FProgress;
    TPumpThrottle FThrottle;
};

} // namespace quillmend
