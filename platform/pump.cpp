/*
 * Runs the optional message pump and restarts the interval that limits it.
 */
#include "platform/pump.h"

namespace quillmend {

TPumpThrottle::TPumpThrottle(IMessagePump* pump, std::chrono::milliseconds interval)
    : FPump(pump)
    , FInterval(interval)
    , FLast(Clock::now())
{
}

void TPumpThrottle::Pump()
{
    if (FPump)
        FPump->ProcessMessages();
    // Read after pumping, so time spent handling messages does not shorten the next interval.
    FLast = Clock::now();
}

} // namespace quillmend
