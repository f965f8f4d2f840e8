#pragma once

#include "mailbox/batchresult.h"
#include "mainwindow/dialogs.h"

#include <QString>
#include <string>

class QWidget;

namespace quillmend {

// The closing box of a batch that wrote files (export, restore): the report's paragraphs
// (RenderBatchResult) in one box, an error box when something failed, else an information box.
// Extra, when given, is a last paragraph of the window's own. Folder, when given (the batch put
// files there), is offered to open in the file manager.
void ShowBatchReport(IDialogs& Dialogs, QWidget* Parent, const TBatchReport& Report, const QString& Extra = {},
    const std::string& Folder = {});
// The desktop's file manager on Folder (bytes).
void OpenFolder(IDialogs& Dialogs, const std::string& Folder);

} // namespace quillmend
