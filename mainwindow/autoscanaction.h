#pragma once

#include "platform/pump.h"
#include "widgets/qtpump.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace quillmend {

// "Auto Scan For Files": searches the fixed drives for mail files behind the busy window, which
// cannot cancel; the window is disabled until the search ends, however it ends.
class TAutoScanAction {
public:
    // The search: the mail files found, in the order found. It runs on this thread and lets the
    // pump process messages as it goes.
    using TMailFileSearch = std::function<std::vector<std::string>(IMessagePump*)>;

    explicit TAutoScanAction(QWidget* Window);

    // Replaces the search of the fixed drives (tests hand in their own).
    void SetSearch(TMailFileSearch Search) { FSearch = std::move(Search); }
    std::vector<std::string> Run();

private:
    static std::vector<std::string> SearchFixedDrives(IMessagePump* Pump);

    QWidget* FWindow;
    TMailFileSearch FSearch = SearchFixedDrives;
    TQtMessagePump FPump;
};

} // namespace quillmend
