#pragma once

#include "mainwindow/dialogs.h"
#include "platform/progress.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace quillmend {

// "Auto Scan For Files": reads every Thunderbird profile found for every mail file it holds
// (by what the file holds, so also a folder whose .msf is missing), then searches the fixed
// drives for mail files beside their summary files, behind a progress window that shows the
// folder being looked at and can cancel (what was found so far is kept); the window is disabled
// until the search ends, however it ends.
class TAutoScanAction {
public:
    // The search of the fixed drives: the mail files found, in the order found. It runs on this
    // thread, lets the progress process messages as it goes and ends early when it is cancelled.
    using TMailFileSearch = std::function<std::vector<std::string>(IProgress*)>;

    TAutoScanAction(IDialogs& Dialogs, QWidget* Window);

    // Replaces the search of the fixed drives (tests hand in their own).
    void SetSearch(TMailFileSearch Search) { FSearch = std::move(Search); }
    // Where Thunderbird profiles are looked for (empty: $HOME).
    void SetHomeFolder(std::string Home) { FHomeFolder = std::move(Home); }
    // The mail files of the profiles, in their folders' order, then the other files the drives
    // hold; each file once, also when reached by two paths.
    std::vector<std::string> Run();

    // What the progress window says while the drives are searched: the count so far and the
    // folder being looked at, its middle left out when it is long ("12 mail files found;
    // looking in /home/ann/.thunderb…/Mail/Local Folders/").
    static std::string SearchLabel(size_t Found, const std::string& Folder);

private:
    // FoundBefore: the profiles' mail files, counted in what the progress says.
    static std::vector<std::string> SearchFixedDrives(IProgress* Progress, size_t FoundBefore);

    IDialogs& FDialogs;
    QWidget* FWindow;
    TMailFileSearch FSearch; // empty: SearchFixedDrives
    std::string FHomeFolder;
};

} // namespace quillmend
