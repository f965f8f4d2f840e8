#pragma once

#include "mainwindow/dialogs.h"
#include "platform/progress.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace quillmend {

// "Auto Scan For Files": searches the fixed drives for mail files behind a progress window that
// counts the files found and can cancel (what was found so far is kept); the window is disabled
// until the search ends, however it ends.
class TAutoScanAction {
public:
    // The search: the mail files found, in the order found. It runs on this thread, lets the
    // progress process messages as it goes and ends early when it is cancelled.
    using TMailFileSearch = std::function<std::vector<std::string>(IProgress*)>;

    TAutoScanAction(IDialogs& Dialogs, QWidget* Window);

    // Replaces the search of the fixed drives (tests hand in their own).
    void SetSearch(TMailFileSearch Search) { FSearch = std::move(Search); }
    std::vector<std::string> Run();

private:
    static std::vector<std::string> SearchFixedDrives(IProgress* Progress);

    IDialogs& FDialogs;
    QWidget* FWindow;
    TMailFileSearch FSearch = SearchFixedDrives;
};

} // namespace quillmend
