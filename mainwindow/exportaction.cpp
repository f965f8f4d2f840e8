#include "mainwindow/exportaction.h"

#include "jobs/countedprogress.h"
#include "jobs/exportjob.h"
#include "mainwindow/localtext.h"
#include "mainwindow/resultreport.h"
#include "mainwindow/windowdisabler.h"

#include <QCoreApplication>

namespace quillmend {

TExportAction::TExportAction(IDialogs& Dialogs, QWidget* Window)
    : FDialogs(Dialogs)
    , FWindow(Window)
{
}

void TExportAction::Run(
    const TListedSource& Listed, const std::vector<size_t>& Checked, const TFolderFlush::TSyncFileSystem& Sync) const
{
    // Nothing checked means nothing to write: no folder is asked for.
    if (Checked.empty()) {
        FDialogs.ShowInformation(FWindow, QCoreApplication::translate("quillmend::TExportAction", "Information"),
            QCoreApplication::translate("quillmend::TExportAction",
                "No message is checked. Check the messages to export (or press Quick Select All), then press Export "
                "Selected."));
        return;
    }
    const std::string folder = FDialogs.SelectFolder(
        QCoreApplication::translate("quillmend::TExportAction", "Select Where To Save Recovered Emails"), std::string(),
        true);
    if (folder.empty())
        return;
    try {
        ProbeFolderWritable(folder);
    } catch (const EFileError& e) {
        FDialogs.ShowError(FWindow, QCoreApplication::translate("quillmend::TExportAction", "Error"),
            QCoreApplication::translate("quillmend::TExportAction",
                "Cannot Write To Output Folder ,Please Select A Writeable Folder\n\n%1",
                "%1: why, as the system says it")
                .arg(LocalText(e.what())));
        return;
    }
    TBatchResult result;
    {
        TWindowDisabler disabled(FWindow);
        // Up while the flush runs too: it may take a while.
        const std::unique_ptr<IProgress> window = FDialogs.NewProgress(
            QCoreApplication::translate("quillmend::TExportAction", "Please Wait Exporting Emails"),
            QCoreApplication::translate("quillmend::TExportAction", "Please Wait Exporting Emails ......"), true);
        TCountedProgress progress(window.get(), "Exporting to \"" + folder + "\"", "messages");
        result = ExportListed(Listed, Checked, folder, &progress, Sync);
    }
    // The folder is offered to open once it holds what was asked for, written now or before.
    ShowBatchReport(FDialogs, FWindow, RenderBatchResult(result, TBatchJob::Export, folder), {},
        result.Written + result.AlreadyThere > 0 ? folder : std::string());
}

} // namespace quillmend
