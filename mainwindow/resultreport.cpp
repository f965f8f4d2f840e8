#include "mainwindow/resultreport.h"

#include "mainwindow/localtext.h"

#include <QUrl>

namespace quillmend {

void ShowBatchReport(
    IDialogs& Dialogs, QWidget* Parent, const TBatchReport& Report, const QString& Extra, const std::string& Folder)
{
    const QString text = LocalText(Report.Text()) + Extra;
    if (!Folder.empty()) {
        if (Dialogs.ShowResult(Parent, LocalText(Report.Title), text, Report.Problem))
            OpenFolder(Dialogs, Folder);
    } else if (Report.Problem) {
        Dialogs.ShowError(Parent, LocalText(Report.Title), text);
    } else {
        Dialogs.ShowInformation(Parent, LocalText(Report.Title), text);
    }
}

void OpenFolder(IDialogs& Dialogs, const std::string& Folder)
{
    Dialogs.OpenUrl(QUrl::fromLocalFile(LocalText(Folder)));
}

} // namespace quillmend
