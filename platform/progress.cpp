/*
 * Forwards a job's steps, label and cancel state to an optional IProgress, with a throttle over
 * the same object limiting how often steps are shown.
 */
#include "platform/progress.h"

namespace quillmend {

TJobProgress::TJobProgress(
    IProgress* progress, const std::string& label, int64_t total, std::chrono::milliseconds interval)
    : FProgress(progress)
    , FThrottle(progress, interval)
{
    if (FProgress)
        FProgress->Open(label, total);
}

TJobProgress::~TJobProgress()
{
    if (FProgress)
        FProgress->Close();
}

bool TJobProgress::Step(int64_t done)
{
    if (!FProgress)
        return false;
    if (FThrottle.Due())
        Show(done);
    // Asked on every call, even when the interval has not passed and nothing was shown.
    return FProgress->Cancelled();
}

void TJobProgress::Show(int64_t done)
{
    if (FProgress)
        FProgress->Step(done);
    // Pumping follows the display update and restarts the interval even without a progress.
    FThrottle.Pump();
}

void TJobProgress::Label(const std::string& text)
{
    if (FProgress)
        FProgress->Label(text);
}

bool TJobProgress::Cancelled()
{
    return FProgress && FProgress->Cancelled();
}

} // namespace quillmend
