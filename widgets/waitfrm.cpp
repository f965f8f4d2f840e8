#include "widgets/waitfrm.h"

#include "ui_waitfrm.h"
#include "widgets/placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>

namespace quillmend {

TProcessbar::TProcessbar(QProgressBar* bar, std::chrono::milliseconds interval)
    : FBar(bar)
    , FInterval(interval)
{
    // The system's name of the thread (Qt takes it from the object name, else the class name
    // with its namespace, cut to 15 characters).
    setObjectName(QStringLiteral("TProcessbar"));
}

TProcessbar::~TProcessbar()
{
    WaitFor();
}

void TProcessbar::Terminate()
{
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FTerminated = true;
    }
    FWake.notify_all();
}

bool TProcessbar::Terminated() const
{
    const std::lock_guard<std::mutex> lock(FLock);
    return FTerminated;
}

void TProcessbar::WaitFor()
{
    Terminate();
    // The thread wakes at once; serve its queued step in the meantime all the same.
    while (!wait(QDeadlineTimer(5)))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

void TProcessbar::Execute()
{
    std::unique_lock<std::mutex> lock(FLock);
    while (!FTerminated) {
        FStepDone = false;
        lock.unlock();
        // This object lives on the user-interface thread, so the call runs there.
        QMetaObject::invokeMethod(this, &TProcessbar::Step, Qt::QueuedConnection);
        lock.lock();
        FWake.wait(lock, [this] { return FStepDone || FTerminated; });
        FWake.wait_for(lock, FInterval, [this] { return FTerminated; });
    }
}

void TProcessbar::Step()
{
    if (FBar) {
        if (FBar->value() < FBar->maximum())
            FBar->setValue(FBar->value() + 1);
        else
            FBar->setValue(FBar->minimum());
    }
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FStepDone = true;
    }
    FWake.notify_all();
}

TfrmWait::TfrmWait(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmWait>())
{
    ui->setupUi(this);
    // A frame and title as every dialog has, but no close button: the search cannot stop halfway.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(504, 103);
    FormCreate();
}

TfrmWait::~TfrmWait()
{
    FormClose();
}

QProgressBar* TfrmWait::Bar() const
{
    return ui->pbwait;
}

void TfrmWait::FormCreate()
{
    FAnimator = std::make_unique<TProcessbar>(ui->pbwait);
    FAnimator->start();
}

void TfrmWait::FormClose()
{
    // Waiting here, before the window and its bar can go, means no step of the animator can
    // reach a bar that no longer exists, and no thread outlives the window.
    if (FAnimator) {
        FAnimator->WaitFor();
        FAnimator.reset();
    }
}

void TfrmWait::showEvent(QShowEvent* event)
{
    CentreOverMainWindow(this);
    QDialog::showEvent(event);
}

void TfrmWait::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
}

} // namespace quillmend
