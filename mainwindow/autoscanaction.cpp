#include "mainwindow/autoscanaction.h"

#include "discovery/msffiles.h"
#include "mainwindow/windowdisabler.h"

#include <QLocale>
#include <QString>

namespace quillmend {

TAutoScanAction::TAutoScanAction(IDialogs& Dialogs, QWidget* Window)
    : FDialogs(Dialogs)
    , FWindow(Window)
{
}

std::vector<std::string> TAutoScanAction::SearchFixedDrives(IProgress* Progress)
{
    TMsfFiles files(Progress);
    size_t counted = 0;
    // Between folders: the count of mail files found when it grew, and whether to stop.
    files.SetStopCheck([&files, &counted, Progress] {
        if (files.Files().size() != counted) {
            counted = files.Files().size();
            Progress->Label(QStringLiteral("Searching the fixed drives for mail files: %1 found so far")
                                .arg(QLocale().toString(static_cast<qulonglong>(counted)))
                                .toLocal8Bit()
                                .toStdString());
        }
        return Progress->Cancelled();
    });
    return files.GetMailFiles();
}

std::vector<std::string> TAutoScanAction::Run()
{
    // The main window is disabled before the progress window shows and enabled only once it is
    // gone, also when the search fails.
    TWindowDisabler disabled(FWindow);
    const std::unique_ptr<IProgress> progress = FDialogs.NewProgress(
        QStringLiteral("Auto Scan For Files"), QStringLiteral("Searching the fixed drives for mail files..."), true);
    progress->Open("Searching the fixed drives for mail files...", 0);
    struct TCloser {
        IProgress& Progress;
        ~TCloser() { Progress.Close(); }
    } closer { *progress };
    return FSearch(progress.get());
}

} // namespace quillmend
