#pragma once

#include <chrono>

namespace quillmend {

// Long work runs on the user-interface thread and lets the application process its pending
// messages now and then, which keeps the windows painted. This is the seam it does that through;
// the window library plugs the Qt event loop into it, tests plug in a counter or nothing.
class IMessagePump {
public:
    virtual ~IMessagePump() = default;
    virtual void ProcessMessages() = 0;
};

// Pumps at a bounded rate: at most once per interval, whatever the number of calls.
// Tick() is cheap enough to call per line or per directory entry: it reads the clock only
// every few calls.
class TPumpThrottle {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds DefaultInterval { 40 };

    explicit TPumpThrottle(IMessagePump* pump, std::chrono::milliseconds interval = DefaultInterval);

    void Tick()
    {
        if (++FTicks >= TicksPerClockRead) {
            FTicks = 0;
            if (Due())
                Pump();
        }
    }
    // True when the interval has passed since the last pump.
    bool Due() const { return Clock::now() - FLast >= FInterval; }
    // Pumps now (when there is a pump) and starts a new interval.
    void Pump();

private:
    static constexpr unsigned TicksPerClockRead = 64;
    IMessagePump* FPump;
    std::chrono::milliseconds FInterval;
    Clock::time_point FLast;
    unsigned FTicks = 0;
};

} // namespace quillmend
