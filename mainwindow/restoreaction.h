#pragma once

#include "jobs/listedsource.h"
#include "mainwindow/dialogs.h"
#include "platform/safewrite.h"

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

class QWidget;

namespace quillmend {

// "Restore As Mail Folder...": the checked messages (or, asked, all listed ones) into one new
// mail file (RestoreListed) in a Thunderbird profile's Local Folders or a folder the user picks.
// The user may cancel between messages: the messages written so far are kept in the new mail
// file, flushed, and the box says so.
class TRestoreAction {
public:
    TRestoreAction(IDialogs& Dialogs, QWidget* Window);

    // Where Thunderbird profiles are looked for (empty: $HOME).
    void SetHomeFolder(std::string Home) { FHomeFolder = std::move(Home); }
    // The status bar's warning while a Thunderbird runs with one of the profiles; else empty.
    QString ThunderbirdWarning() const;

    // Listed: the messages in the list's order, checked or not. Sync as TFolderFlush's.
    void Run(const TListedSource& Source, const std::vector<size_t>& Checked, const std::vector<size_t>& Listed,
        const TFolderFlush::TSyncFileSystem& Sync) const;

private:
    std::vector<size_t> Selection(const std::vector<size_t>& Checked, const std::vector<size_t>& Listed) const;
    std::string Folder() const;

    IDialogs& FDialogs;
    QWidget* FWindow;
    std::string FHomeFolder;
};

} // namespace quillmend
