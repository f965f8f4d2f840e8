#pragma once

#include <QString>
#include <functional>
#include <string>

class QFileDialog;

namespace quillmend {

// Runs the prepared dialog and returns its QDialog result. The default runs it modally (exec);
// tests pass their own so that no test waits for a user.
using TFolderDialogRun = std::function<int(QFileDialog&)>;

// The folder chooser: Qt's directory-only dialog. Its user keeps one for as long as it asks for
// folders.
class TFolderChooser {
public:
    // Asks the user for a folder in a dialog titled Title. InitialFolder, when given and present,
    // is shown selected; AllowNewFolder false takes away the dialog's new-folder action.
    // Returns the chosen folder's full path as a byte string: "/" for the root, every other
    // folder without a trailing '/'; empty when the user cancels.
    std::string SelectFolder(
        const QString& Title, const std::string& InitialFolder, bool AllowNewFolder, const TFolderDialogRun& Run = {});

    // The folder the chooser opened with last.
    const std::string& StartFolder() const { return FStartFolder; }

private:
    void SelectStartFolder(QFileDialog& Dialog) const;

    std::string FStartFolder;
};

} // namespace quillmend
