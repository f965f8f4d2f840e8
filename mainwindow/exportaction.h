#pragma once

#include "jobs/listedsource.h"
#include "mainwindow/dialogs.h"
#include "platform/safewrite.h"

#include <cstddef>
#include <vector>

class QWidget;

namespace quillmend {

// "Export Selected": the checked messages, one file RecoveredEmail<number>.eml each, into a
// folder the user picks (ExportListed). Each file is put in place whole, then all of them are
// flushed to disk at once before the closing box: only a box that says the export worked means
// every file is on disk. The user may cancel between messages; the files written so far are
// kept, flushed, and the box says so.
class TExportAction {
public:
    TExportAction(IDialogs& Dialogs, QWidget* Window);

    // Sync: how the folder's file system is flushed (empty: the system's syncfs).
    void Run(const TListedSource& Listed, const std::vector<size_t>& Checked,
        const TFolderFlush::TSyncFileSystem& Sync) const;

private:
    IDialogs& FDialogs;
    QWidget* FWindow;
};

} // namespace quillmend
