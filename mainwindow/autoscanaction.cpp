#include "mainwindow/autoscanaction.h"

#include "discovery/msffiles.h"
#include "mainwindow/windowdisabler.h"
#include "widgets/busydialog.h"

namespace quillmend {

TAutoScanAction::TAutoScanAction(QWidget* Window)
    : FWindow(Window)
{
}

std::vector<std::string> TAutoScanAction::SearchFixedDrives(IMessagePump* Pump)
{
    return TMsfFiles(Pump).GetMailFiles();
}

std::vector<std::string> TAutoScanAction::Run()
{
    // The main window is disabled before the busy window shows and enabled only once it is gone,
    // also when the search fails.
    TWindowDisabler disabled(FWindow);
    TBusyDialog wait;
    wait.show();
    std::vector<std::string> found = FSearch(&FPump);
    wait.close();
    return found;
}

} // namespace quillmend
