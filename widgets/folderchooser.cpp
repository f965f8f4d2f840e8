#include "widgets/folderchooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace quillmend {

namespace {

QString FromBytes(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}
std::string ToBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// ReadOnly is the dialog's documented way to forbid making folders (it also forbids renaming
// and deleting); hiding the button removes the action itself, from the tool bar and from the
// view's context menu, which offers it only while the button is shown.
void TakeAwayNewFolder(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::ReadOnly, true);
    if (QWidget* button = dialog.findChild<QWidget*>(QStringLiteral("newFolderButton")))
        button->hide();
}

// The root keeps its '/'; cleanPath drops the trailing '/' of any other folder.
std::string ChosenFolder(const QFileDialog& dialog)
{
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return {};
    const QFileInfo folder(chosen.first());
    if (!folder.isDir())
        return {};
    return ToBytes(QDir::cleanPath(folder.absoluteFilePath()));
}

} // namespace

// Shows the start folder selected: its parent folder open, the folder itself picked, so that
// accepting at once returns it. A start folder that is gone is ignored.
void TFolderChooser::SelectStartFolder(QFileDialog& Dialog) const
{
    const QFileInfo start(QDir::cleanPath(FromBytes(FStartFolder)));
    if (!start.isDir())
        return;
    if (start.isRoot()) {
        Dialog.setDirectory(start.absoluteFilePath());
        return;
    }
    Dialog.setDirectory(start.absolutePath());
    Dialog.selectFile(start.absoluteFilePath());
}

std::string TFolderChooser::SelectFolder(
    const QString& Title, const std::string& InitialFolder, bool AllowNewFolder, const TFolderDialogRun& Run)
{
    FStartFolder = InitialFolder;
    // Qt's own dialog, not the desktop's: it honours the new-folder choice and behaves the same
    // on every desktop.
    QFileDialog dialog(nullptr, Title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!AllowNewFolder)
        TakeAwayNewFolder(dialog);
    if (!InitialFolder.empty())
        SelectStartFolder(dialog);
    const int result = Run ? Run(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return {};
    return ChosenFolder(dialog);
}

} // namespace quillmend
