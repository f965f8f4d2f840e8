/*
 * Checks how the indicator drives a progress bar from the event loop. Values are seen either
 * through the bar's valueChanged signal or by reading the bar after pumping events, since no step
 * happens while the test itself is busy. An interval of 1 ms keeps the waits short. The last test
 * also covers the lifetime rule: the bar may be destroyed before the indicator.
 */
#include "widgets/busyindicator.h"

#include "pumpuntil.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmend {

using namespace std::chrono_literals;
using ::testing::ElementsAreArray;

namespace {

// Expected holds the values after Start, without Start itself: range 5 to 7 from 5 gives 6, 7,
// then 5 again.
struct TSweepCase {
    int Minimum, Maximum, Start;
    std::vector<int> Expected;
};

} // namespace

TEST(BusyIndicator, RaisesTheBarStepByStepAndWrapsToTheMinimum)
{
    const std::vector<TSweepCase> cases = {
        { 0, 3, 1, { 2, 3, 0, 1, 2, 3, 0 } },
        { 5, 7, 5, { 6, 7, 5, 6, 7, 5 } },
        { 0, 100, 99, { 100, 0, 1 } },
    };
    for (const TSweepCase& c : cases) {
        QProgressBar bar;
        bar.setRange(c.Minimum, c.Maximum);
        bar.setValue(c.Start);
        std::vector<int> values;
        // Connected after setValue, so the starting value is not recorded.
        QObject::connect(&bar, &QProgressBar::valueChanged, [&values](int value) { values.push_back(value); });
        TBusyIndicator indicator(&bar, 1ms);
        EXPECT_FALSE(indicator.Running());
        indicator.Start();
        ASSERT_TRUE(PumpUntil([&] { return values.size() >= c.Expected.size(); }));
        indicator.Stop();
        // More steps may have arrived before Stop than the case lists; the surplus is cut off
        // before comparing.
        values.resize(c.Expected.size());
        EXPECT_THAT(values, ElementsAreArray(c.Expected)) << "range " << c.Minimum << "-" << c.Maximum;
    }
}

TEST(BusyIndicator, MovesOnlyWhenEventsAreProcessedAndNeverCatchesUpInAJump)
{
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(0);
    TBusyIndicator indicator(&bar, 1ms);
    indicator.Start();
    // A long stretch of work without processing events: the bar stands still.
    QThread::msleep(200);
    EXPECT_EQ(bar.value(), 0);
    QCoreApplication::processEvents();
    // The 200 ms cover about 200 intervals, yet one round of events may bring one step at most.
    EXPECT_LE(bar.value(), 1);
}

TEST(BusyIndicator, StopsWhenAskedAndLeavesABarDestroyedFirstAlone)
{
    QProgressBar still;
    TBusyIndicator stopped(&still, 1ms);
    stopped.Start();
    ASSERT_TRUE(PumpUntil([&] { return still.value() > 0; }));
    stopped.Stop();
    const int value = still.value();
    // Waits 50 intervals, so a timer still running would have moved the bar.
    PumpUntil([] { return false; }, 50ms);
    EXPECT_EQ(still.value(), value);

    auto bar = std::make_unique<QProgressBar>();
    TBusyIndicator indicator(bar.get(), 1ms);
    indicator.Start();
    ASSERT_TRUE(PumpUntil([&] { return bar->value() > 0; }));
    bar.reset();
    // Steps keep coming; they must find no bar rather than a freed one.
    PumpUntil([] { return false; }, 50ms);
    EXPECT_TRUE(indicator.Running());
}

} // namespace quillmend
