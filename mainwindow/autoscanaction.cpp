#include "mainwindow/autoscanaction.h"

#include "discovery/msffiles.h"
#include "discovery/profiles.h"
#include "jobs/profileindexjob.h"
#include "mainwindow/windowdisabler.h"

#include <QCoreApplication>
#include <QString>
#include <chrono>

namespace quillmend {

namespace {

// The folder shown while the drives are searched changes this often at most: readable, and
// a label is not drawn for each of the thousands of folders a second passes.
constexpr std::chrono::milliseconds kFolderShownFor { 150 };
// A folder's path is shown whole up to this many characters, else its start and its end: the
// progress window's one line holds the count and such a path.
constexpr qsizetype kShownPathLength = 40;

QString Shortened(const QString& Path)
{
    if (Path.size() <= kShownPathLength)
        return Path;
    const qsizetype half = (kShownPathLength - 1) / 2;
    return Path.left(half) + QChar(0x2026) + Path.right(half);
}

std::string LocalBytes(const QString& Text)
{
    return Text.toLocal8Bit().toStdString();
}

} // namespace

TAutoScanAction::TAutoScanAction(IDialogs& Dialogs, QWidget* Window)
    : FDialogs(Dialogs)
    , FWindow(Window)
{
}

std::string TAutoScanAction::SearchLabel(size_t Found, const std::string& Folder)
{
    const int found = static_cast<int>(Found);
    return LocalBytes(
        QCoreApplication::translate(
            "quillmend::TAutoScanAction", "%Ln mail files found; looking in %1", "%1: the folder being searched", found)
            .arg(Shortened(QString::fromLocal8Bit(Folder.data(), static_cast<qsizetype>(Folder.size())))));
}

std::vector<std::string> TAutoScanAction::SearchFixedDrives(IProgress* Progress, size_t FoundBefore)
{
    TMsfFiles files(Progress);
    auto shown = std::chrono::steady_clock::now() - kFolderShownFor;
    // Between folders: the count found and the folder being looked at now and then, and whether
    // to stop.
    files.SetStopCheck([&files, &shown, Progress, FoundBefore] {
        if (const auto now = std::chrono::steady_clock::now(); now - shown >= kFolderShownFor) {
            shown = now;
            Progress->Label(SearchLabel(FoundBefore + files.Files().size(), files.Folder()));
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
    const QString searching
        = QCoreApplication::translate("quillmend::TAutoScanAction", "Searching the fixed drives for mail files...");
    const std::unique_ptr<IProgress> progress = FDialogs.NewProgress(
        QCoreApplication::translate("quillmend::TAutoScanAction", "Auto Scan For Files"), searching, true);
    progress->Open(LocalBytes(searching), 0);
    struct TCloser {
        IProgress& Progress;
        ~TCloser() { Progress.Close(); }
    } closer { *progress };
    // The profiles first: their mail files are found by what they hold, so a folder whose
    // summary file was deleted (or that the newer database keeps none for) is listed too, and
    // a search cancelled on the drives keeps them.
    std::vector<std::string> found;
    for (const TThunderbirdProfile& profile : FindThunderbirdProfiles(FHomeFolder)) {
        const QString folder
            = QString::fromLocal8Bit(profile.Folder.data(), static_cast<qsizetype>(profile.Folder.size()));
        progress->Label(
            LocalBytes(QCoreApplication::translate("quillmend::TAutoScanAction", "Reading the Thunderbird profile %1")
                           .arg(Shortened(folder))));
        progress->ProcessMessages();
        if (progress->Cancelled())
            return found;
        for (TProfileMailFile& file : ProfileMailFiles(profile.Folder))
            found.push_back(std::move(file.Path));
    }
    std::vector<std::string> onDrives
        = FSearch ? FSearch(progress.get()) : SearchFixedDrives(progress.get(), found.size());
    found.insert(found.end(), std::make_move_iterator(onDrives.begin()), std::make_move_iterator(onDrives.end()));
    return WithoutRepeats(found);
}

} // namespace quillmend
