#pragma once

#include <QString>
#include <functional>
#include <string>

class QFileDialog;

// The folder the chooser opens with, kept while it is open.
extern std::string StartFolder;

// Runs the prepared dialog and returns its QDialog result. The default runs it modally (exec);
// tests pass their own so that no test waits for a user.
using TFolderDialogRun = std::function<int(QFileDialog&)>;

// Asks the user for a folder in a directory-only dialog titled Title. InitialFolder, when given
// and present, is shown selected; AllowNewFolder false takes away the dialog's new-folder action.
// Returns the chosen folder's full path as a byte string: "/" for the root, every other folder
// without a trailing '/'; empty when the user cancels.
std::string SelectFolder(
    const QString& Title, const std::string& InitialFolder, bool AllowNewFolder, const TFolderDialogRun& Run = {});
