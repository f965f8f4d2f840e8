#pragma once

#include "mailbox/batchresult.h"
#include "mainwindow/dialogs.h"

#include <QString>

class QWidget;

namespace quillmend {

// The closing box of a batch that wrote files (export, restore): the report's paragraphs
// (RenderBatchResult) in one box, an error box when something failed, else an information box.
// Extra, when given, is a last paragraph of the window's own.
void ShowBatchReport(IDialogs& Dialogs, QWidget* Parent, const TBatchReport& Report, const QString& Extra = {});

} // namespace quillmend
