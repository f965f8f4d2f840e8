#pragma once

#include <QPointer>
#include <QWidget>

namespace quillmend {

// Disables a window for the life of one long operation and enables it again however the
// operation ends, an exception included.
class TWindowDisabler {
public:
    explicit TWindowDisabler(QWidget* Window)
        : FWindow(Window)
        , FWasEnabled(Window->isEnabled())
    {
        Window->setEnabled(false);
    }
    ~TWindowDisabler()
    {
        if (FWindow)
            FWindow->setEnabled(FWasEnabled);
    }
    TWindowDisabler(const TWindowDisabler&) = delete;
    TWindowDisabler& operator=(const TWindowDisabler&) = delete;

private:
    QPointer<QWidget> FWindow;
    bool FWasEnabled;
};

} // namespace quillmend
