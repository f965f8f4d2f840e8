#pragma once

#include "jobs/indexjob.h"
#include "mainwindow/dialogs.h"

#include <string>

class QMimeData;
class QWidget;

namespace quillmend {

// Opening a mail file: asking for it ("Open File"), taking it from a drop or the command line,
// and indexing it for the list with its progress in a progress window that can cancel.
class TOpenAction {
public:
    TOpenAction(IDialogs& Dialogs, QWidget* Window);

    // The open-file dialog: the path chosen as the file system's bytes, or empty.
    std::string Ask() const;
    // The mail file a path chosen stands for (MailFileFor: "Inbox.msf" is Inbox), "." and ".."
    // taken out, so that one file has one node in the tree.
    static std::string MailFile(const std::string& Chosen);
    // The first local file among the URLs dragged, or empty.
    static std::string DroppedFile(const QMimeData* Data);
    // Indexes the mail file File is open on (IndexMailFile).
    TIndexResult Index(const TReadOnlyFile& File) const;

private:
    IDialogs& FDialogs;
    QWidget* FWindow;
};

} // namespace quillmend
