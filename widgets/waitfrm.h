#pragma once

#include <QDialog>
#include <QPointer>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class QProgressBar;

namespace Ui {
class TfrmWait;
}

namespace quillmend {

// Keeps a progress bar moving at a steady pace while the user-interface thread works without a
// measure of progress: every interval the bar goes up by one, or back to its minimum once full.
// The thread never touches the bar. Each step is a queued call that the user-interface thread
// runs when it next processes events, and the thread waits for that step before it sleeps
// again, so the bar never falls behind by more than one step while the work does not pump.
class TProcessbar : public QThread {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultInterval { 150 };

    // Created not yet running; start() runs it.
    explicit TProcessbar(QProgressBar* bar, std::chrono::milliseconds interval = DefaultInterval);
    // Stops the thread and waits for it (see WaitFor).
    ~TProcessbar() override;

    // Asks the thread to end; it wakes from its sleep at once.
    void Terminate();
    bool Terminated() const;
    // Asks the thread to end and waits until it has, serving the steps it has queued meanwhile.
    // A step still queued after the thread ended is dropped: nothing moves the bar any more.
    void WaitFor();

protected:
    void run() override { Execute(); }

private:
    void Execute();
    // Runs on the user-interface thread.
    void Step();

    QPointer<QProgressBar> FBar;
    std::chrono::milliseconds FInterval;
    mutable std::mutex FLock;
    std::condition_variable FWake;
    bool FTerminated = false;
    bool FStepDone = false;
};

// The busy window shown while the drives are searched: a label and a bar that keeps
// filling and starting over, moved by its own TProcessbar from creation until the window closes.
class TfrmWait : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWait(QWidget* parent = nullptr);
    ~TfrmWait() override;

    QProgressBar* Bar() const;
    // The running animator, or null once the window was closed.
    TProcessbar* Animator() const { return FAnimator.get(); }

public slots:
    // Escape does not close it: the search cannot stop halfway.
    void reject() override { }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();

    std::unique_ptr<Ui::TfrmWait> ui;
    std::unique_ptr<TProcessbar> FAnimator;
};

} // namespace quillmend
