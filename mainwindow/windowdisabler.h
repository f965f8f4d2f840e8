#pragma once

#include "platform/heap.h"

#include <QPointer>
#include <QWidget>

namespace quillmend {

// Disables a window for the life of one long operation and enables it again however the
// operation ends, an exception included; then gives back the heap the operation freed.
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
        GiveBackFreeHeap();
    }
    TWindowDisabler(const TWindowDisabler&) = delete;
    TWindowDisabler& operator=(const TWindowDisabler&) = delete;

private:
    QPointer<QWidget> FWindow;
    bool FWasEnabled;
};

} // namespace quillmend
