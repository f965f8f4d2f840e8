/*
 * Joins the report's text with the caller's extra paragraph and picks the box by the Problem flag.
 */
#include "mainwindow/resultreport.h"

#include "mainwindow/localtext.h"

namespace quillmend {

void ShowBatchReport(IDialogs& Dialogs, QWidget* Parent, const TBatchReport& Report, const QString& Extra)
{
    // No separator is added: Extra brings its own leading blank line.
    const QString text = LocalText(Report.Text()) + Extra;
    if (Report.Problem)
        Dialogs.ShowError(Parent, LocalText(Report.Title), text);
    else
        Dialogs.ShowInformation(Parent, LocalText(Report.Title), text);
}

} // namespace quillmend
