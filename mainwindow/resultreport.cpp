/*
 * Shows how a batch ended in a single box and, if the user asks for it there, opens the folder
 * written to. Both functions go through IDialogs, for the boxes and for the file manager.
 */
#include "mainwindow/resultreport.h"

#include "mainwindow/localtext.h"

#include <QCoreApplication>
#include <QUrl>

namespace quillmend {

void ShowBatchReport(
    IDialogs& Dialogs, QWidget* Parent, const TBatchReport& Report, const QString& Extra, const std::string& Folder)
{
    // The report's own text is the core's (English); the box's caption is the window's.
    const QString text = LocalText(Report.Text()) + Extra;
    const QString caption = Report.Problem ? QCoreApplication::translate("quillmend::ShowBatchReport", "Error")
                                           : QCoreApplication::translate("quillmend::ShowBatchReport", "Information");
    // A known folder is offered even when the report has a problem, as some files may have been
    // written all the same.
    if (!Folder.empty()) {
        if (Dialogs.ShowResult(Parent, caption, text, Report.Problem))
            OpenFolder(Dialogs, Folder);
    } else if (Report.Problem) {
        Dialogs.ShowError(Parent, caption, text);
    } else {
        Dialogs.ShowInformation(Parent, caption, text);
    }
}

void OpenFolder(IDialogs& Dialogs, const std::string& Folder)
{
    Dialogs.OpenUrl(QUrl::fromLocalFile(LocalText(Folder)));
}

} // namespace quillmend
