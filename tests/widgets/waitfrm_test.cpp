#include "widgets/waitfrm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmend {

using namespace std::chrono_literals;
using ::testing::ElementsAreArray;

namespace {

// Processes events until done() holds or a generous deadline passes; returns done().
template <typename Done> bool PumpUntil(Done done, std::chrono::milliseconds limit = 10s)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

// Every value the bar takes, and whether each change ran on the user-interface thread.
struct TBarLog {
    std::vector<int> Values;
    bool AllOnUiThread = true;

    explicit TBarLog(QProgressBar& bar)
    {
        QObject::connect(&bar, &QProgressBar::valueChanged, [this](int value) {
            Values.push_back(value);
            AllOnUiThread = AllOnUiThread && QThread::currentThread() == qApp->thread();
        });
    }
};

// The animator threads alive in this process, found by the name Qt gives a thread: its class.
int AnimatorThreads()
{
    int count = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "TProcessbar")
            ++count;
    }
    return count;
}

struct TSweepCase {
    int Minimum, Maximum, Start;
    std::vector<int> Expected;
};

} // namespace

TEST(Processbar, RaisesTheBarStepByStepAndWrapsToTheMinimumOnTheUiThread)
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
        TBarLog log(bar);
        TProcessbar animator(&bar, 1ms);
        animator.start();
        ASSERT_TRUE(PumpUntil([&] { return log.Values.size() >= c.Expected.size(); }));
        animator.WaitFor();
        log.Values.resize(c.Expected.size());
        EXPECT_THAT(log.Values, ElementsAreArray(c.Expected)) << "range " << c.Minimum << "-" << c.Maximum;
        EXPECT_TRUE(log.AllOnUiThread);
    }
}

TEST(Processbar, MovesOnlyWhenEventsAreProcessedAndNeverCatchesUpInAJump)
{
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(0);
    TProcessbar animator(&bar, 1ms);
    animator.start();
    // A long stretch of work without pumping: the thread waits for its one queued step.
    QThread::msleep(200);
    EXPECT_EQ(bar.value(), 0);
    QCoreApplication::processEvents();
    EXPECT_LE(bar.value(), 1);
    animator.WaitFor();
}

TEST(Processbar, StopRequestEndsTheSleepAtOnce)
{
    QProgressBar bar;
    TBarLog log(bar);
    // A sleep far longer than the test may take: only an interruptible sleep ends in time.
    TProcessbar animator(&bar, 20s);
    animator.start();
    ASSERT_TRUE(PumpUntil([&] { return !log.Values.empty(); }));
    QElapsedTimer clock;
    clock.start();
    animator.WaitFor();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(animator.isFinished());
}

TEST(Processbar, ABarDestroyedFirstIsLeftAlone)
{
    auto bar = std::make_unique<QProgressBar>();
    TBarLog log(*bar);
    TProcessbar animator(bar.get(), 1ms);
    animator.start();
    ASSERT_TRUE(PumpUntil([&] { return !log.Values.empty(); }));
    bar.reset();
    // Steps keep coming for a while; they must find no bar rather than a freed one.
    PumpUntil([] { return false; }, 50ms);
    animator.WaitFor();
    EXPECT_TRUE(animator.isFinished());
}

TEST(WaitForm, HasItsLayoutAndStartsItsAnimatorAtCreation)
{
    TfrmWait form;
    // Framed and titled like any dialog, but nothing to close it with: the search cannot stop.
    EXPECT_FALSE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.size(), QSize(504, 103));
    EXPECT_EQ(form.windowTitle(), "Please Wait.....");
    const auto* label = form.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Please Wait ......");
    EXPECT_EQ(label->pos(), QPoint(16, 24));
    QProgressBar* bar = form.findChild<QProgressBar*>("pbwait");
    ASSERT_EQ(bar, form.Bar());
    EXPECT_EQ(bar->geometry(), QRect(16, 48, 465, 17));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    ASSERT_NE(form.Animator(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return bar->value() > 0; }));
}

TEST(WaitForm, ShowsCentredOverTheMainWindow)
{
    QMainWindow main;
    main.setGeometry(100, 80, 900, 600);
    main.show();
    TfrmWait form;
    form.show();
    EXPECT_LE((form.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
}

TEST(WaitForm, ClosingStopsTheAnimatorAndLeavesNoThread)
{
    ASSERT_EQ(AnimatorThreads(), 0);
    {
        TfrmWait form;
        form.show();
        QPointer<TProcessbar> animator = form.Animator();
        ASSERT_TRUE(PumpUntil([&] { return form.Bar()->value() > 0; }));
        EXPECT_EQ(AnimatorThreads(), 1);
        form.close();
        EXPECT_EQ(form.Animator(), nullptr);
        EXPECT_TRUE(animator.isNull());
        // The thread's work has ended when close() returns; the system removes the thread itself
        // a moment later (Qt waits for the thread's function, not for the system thread's exit).
        EXPECT_TRUE(PumpUntil([] { return AnimatorThreads() == 0; }, 1s));
    }
    EXPECT_EQ(AnimatorThreads(), 0);
}

// A step the animator queued just before the window closed must not run afterwards: not on the
// bar while the closed window still holds it, and never on a bar that is gone (under
// AddressSanitizer such a step would be a use after free).
TEST(WaitForm, StepsStillQueuedWhenTheWindowGoesAreDropped)
{
    const auto busyWindows = [] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += qobject_cast<TfrmWait*>(top) ? 1 : 0;
        return count;
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        auto form = std::make_unique<TfrmWait>();
        form->show();
        const QPointer<TProcessbar> animator = form->Animator();
        const QPointer<QProgressBar> bar = form->Bar();
        QThread::msleep(static_cast<unsigned long>(round % 4)); // the first step may or may not be queued yet
        form->close();
        EXPECT_TRUE(animator.isNull());
        const int valueAtClose = bar->value();
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), valueAtClose) << "a step ran after the window closed";
        form.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(bar.isNull());
        EXPECT_EQ(busyWindows(), 0);
    }
    // Freed without being closed: the destructor stops the animator all the same.
    auto form = std::make_unique<TfrmWait>();
    const QPointer<TProcessbar> animator = form->Animator();
    ASSERT_FALSE(animator.isNull());
    form.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(animator.isNull());
    EXPECT_EQ(busyWindows(), 0);
    // The system removes the finished thread a moment after its work ended (see above).
    EXPECT_TRUE(PumpUntil([] { return AnimatorThreads() == 0; }));
}

} // namespace quillmend
