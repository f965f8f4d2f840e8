/*
 * Steps a progress bar from a repeating timer's timeout; stopping the timer leaves the bar at the
 * value it had reached.
 */
#include "widgets/busyindicator.h"

#include <QProgressBar>

namespace quillmend {

TBusyIndicator::TBusyIndicator(QProgressBar* Bar, std::chrono::milliseconds Interval, QObject* Parent)
    : QObject(Parent)
    , FBar(Bar)
{
    FTimer.setInterval(Interval);
    connect(&FTimer, &QTimer::timeout, this, &TBusyIndicator::Step);
}

void TBusyIndicator::Start()
{
    FTimer.start();
}

void TBusyIndicator::Stop()
{
    FTimer.stop();
}

void TBusyIndicator::Step()
{
    if (!FBar)
        return;
    // In a range of 0 to 3, a bar at 2 goes to 3, then 0.
    if (FBar->value() < FBar->maximum())
        FBar->setValue(FBar->value() + 1);
    else
        FBar->setValue(FBar->minimum());
}

} // namespace quillmend
