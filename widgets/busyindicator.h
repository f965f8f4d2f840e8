#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class QProgressBar;

namespace quillmend {

// Keeps a progress bar moving at a steady pace while the user-interface thread works without a
// measure of progress: every interval the bar goes up by one, or back to its minimum once full.
// A timer moves it, so it moves only while the work lets events be processed, and a long stretch
// without them costs one step, never a jump.
class TBusyIndicator : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultInterval { 150 };

    // Created stopped; Start() sets it going.
    explicit TBusyIndicator(
        QProgressBar* Bar, std::chrono::milliseconds Interval = DefaultInterval, QObject* Parent = nullptr);

    void Start();
    void Stop();
    bool Running() const { return FTimer.isActive(); }

private:
    void Step();

    QPointer<QProgressBar> FBar; // a bar that goes first is left alone
    QTimer FTimer;
};

} // namespace quillmend
