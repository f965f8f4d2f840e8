/*
 * Restores messages into a new mail file, asking first what to restore and where. Run leads:
 * Selection settles the message numbers, Folder the target, RestoreListed writes behind a progress
 * window, and ShowBatchReport tells the outcome. An empty answer from either of the first two ends
 * the run quietly, before anything is written. The Thunderbird profiles are looked up afresh at
 * each use, so whether one is running is as current as that lookup.
 */
#include "mainwindow/restoreaction.h"

#include "discovery/profiles.h"
#include "jobs/countedprogress.h"
#include "jobs/exportjob.h"
#include "mainwindow/localtext.h"
#include "mainwindow/resultreport.h"
#include "mainwindow/windowdisabler.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

namespace quillmend {

TRestoreAction::TRestoreAction(IDialogs& Dialogs, QWidget* Window)
    : FDialogs(Dialogs)
    , FWindow(Window)
{
}

QString TRestoreAction::ThunderbirdWarning() const
{
    const std::vector<TThunderbirdProfile> profiles = FindThunderbirdProfiles(FHomeFolder);
    // One profile in use is enough for the warning, whichever profile the listed mail file belongs
    // to.
    const bool running
        = std::any_of(profiles.begin(), profiles.end(), [](const TThunderbirdProfile& p) { return p.InUse; });
    return running ? QCoreApplication::translate("quillmend::TRestoreAction",
               "Thunderbird is running: do not compact folders there now, compacting destroys the deleted "
               "mail this program can still see.")
                   : QString();
}

std::vector<size_t> TRestoreAction::Selection(
    const std::vector<size_t>& Checked, const std::vector<size_t>& Listed) const
{
    // Checked messages are taken without a question. The question below is asked only when none is
    // checked, since it would restore the whole list.
    if (!Checked.empty())
        return Checked;
    if (Listed.empty()) {
        FDialogs.ShowInformation(FWindow, QCoreApplication::translate("quillmend::TRestoreAction", "Information"),
            QCoreApplication::translate("quillmend::TRestoreAction",
                "No message is listed: open a mail file first, then restore its messages."));
        return {};
    }
    // An int because translate picks the plural form by it and puts it in place of %Ln.
    const int listed = static_cast<int>(Listed.size());
    if (!FDialogs.AskYesNo(FWindow, QCoreApplication::translate("quillmend::TRestoreAction", "Restore As Mail Folder"),
            QCoreApplication::translate("quillmend::TRestoreAction",
                "No message is checked. Restore all %Ln listed messages?", nullptr, listed)))
        return {};
    // An empty result means stop, and the user has been told or has said No by then; this one
    // cannot be empty.
    return Listed;
}

std::string TRestoreAction::Folder() const
{
    // Each profile's Local Folders first: a mail file put there shows as a folder of its own once
    // Thunderbird starts again.
    std::vector<std::string> folders;
    // Runs in step with folders: item i names folders[i]. A profile skipped below is left out of
    // both, or a choice would lead to the wrong folder.
    QStringList items;
    for (const TThunderbirdProfile& profile : FindThunderbirdProfiles(FHomeFolder)) {
        if (!profile.LocalFoldersExist)
            continue;
        folders.push_back(profile.LocalFolders);
        const QString profileName = LocalText(std::filesystem::path(profile.Folder).filename().string());
        items << (profile.InUse
                ? QCoreApplication::translate("quillmend::TRestoreAction",
                    "%1 (Thunderbird profile \"%2\", Thunderbird is running)",
                    "%1: the profile's Local Folders; %2: the profile's name")
                      .arg(LocalText(profile.LocalFolders), profileName)
                : QCoreApplication::translate("quillmend::TRestoreAction", "%1 (Thunderbird profile \"%2\")",
                    "%1: the profile's Local Folders; %2: the profile's name")
                      .arg(LocalText(profile.LocalFolders), profileName));
    }
    // With no profile to offer, the list is skipped and the folder chooser opens at once.
    if (!folders.empty()) {
        items << QCoreApplication::translate("quillmend::TRestoreAction", "Other folder...");
        const int chosen = FDialogs.ChooseItem(FWindow,
            QCoreApplication::translate("quillmend::TRestoreAction", "Restore As Mail Folder"),
            QCoreApplication::translate("quillmend::TRestoreAction", "Put the recovered mail folder into:"), items);
        if (chosen < 0)
            return {};
        // "Other folder..." is the one item past the end of folders: with two profiles, 0 and 1
        // are theirs, and 2 falls through to the chooser.
        if (static_cast<size_t>(chosen) < folders.size())
            return folders[static_cast<size_t>(chosen)];
    }
    return FDialogs.SelectFolder(
        QCoreApplication::translate("quillmend::TRestoreAction", "Select Where To Restore The Mail Folder"),
        std::string(), true);
}

void TRestoreAction::Run(const TListedSource& Source, const std::vector<size_t>& Checked,
    const std::vector<size_t>& Listed, const TFolderFlush::TSyncFileSystem& Sync) const
{
    const std::vector<size_t> nums = Selection(Checked, Listed);
    if (nums.empty())
        return;
    const std::string folder = Folder();
    if (folder.empty())
        return;
    // Declared outside the try block, as the report after it reads the result.
    TRestoreResult result;
    try {
        // Lives only as long as the try block, and is declared first so that it goes last, after
        // the progress window. By the time an error box or the report opens, both are gone.
        TWindowDisabler disabled(FWindow);
        const std::unique_ptr<IProgress> window = FDialogs.NewProgress(
            QCoreApplication::translate("quillmend::TRestoreAction", "Please Wait Restoring Emails"),
            QCoreApplication::translate("quillmend::TRestoreAction", "Please Wait Restoring Emails ......"), true);
        TCountedProgress progress(window.get(), "Restoring into \"" + folder + "\"", "messages");
        // Messages of several mail files go into one new folder "Recovered YYYY-MM-DD".
        result = RestoreListed(
            Source, nums, RestoreFolderTarget(folder, Source, nums, std::chrono::system_clock::now()), &progress, Sync);
    } catch (const EFCreateError& e) {
        FDialogs.ShowError(FWindow, QCoreApplication::translate("quillmend::TRestoreAction", "Error"),
            QCoreApplication::translate("quillmend::TRestoreAction", "%1 Nothing was written.", "%1: what failed")
                .arg(LocalText(e.what())));
        // No report follows a failure to create or write the file: the error box has said it all,
        // and result is still empty.
        return;
    } catch (const EWriteError& e) {
        FDialogs.ShowError(FWindow, QCoreApplication::translate("quillmend::TRestoreAction", "Error"),
            QCoreApplication::translate("quillmend::TRestoreAction", "%1 Nothing was written.", "%1: what failed")
                .arg(LocalText(e.what())));
        return;
    }
    // The path is empty when no file came of the job: then no profile is looked for and no folder
    // is offered to open.
    const std::string& written = result.File.Path;
    QString extra;
    if (!written.empty())
        if (const std::optional<TThunderbirdProfile> profile = ProfileAround(written); profile && profile->InUse)
            extra = QStringLiteral("\n\n")
                + QCoreApplication::translate("quillmend::TRestoreAction",
                    "Thunderbird is running with this profile: restart Thunderbird to show the new folder.");
    // The folder offered is the one that holds the new file: for "/mail/Local Folders/Recovered"
    // it is "/mail/Local Folders".
    ShowBatchReport(FDialogs, FWindow, RenderBatchResult(result, TBatchJob::Restore, folder, written), extra,
        written.empty() ? std::string() : std::filesystem::path(written).parent_path().string());
}

} // namespace quillmend
