/*
 * Answers the calls of IDialogs with Qt's ready dialogs or with this program's own widgets. The
 * questions are modal: a call returns once the user has answered, and the answer is its return
 * value. NewProgress differs, handing the caller a progress window to own and drive.
 */
#include "mainwindow/qtdialogs.h"

#include "widgets/messageviewdialogs.h"
#include "widgets/progressdialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace quillmend {

QString TQtDialogs::GetOpenFileName(QWidget* Parent, const TOpenFileDialog& Dialog)
{
    QFileDialog dialog(Parent, Dialog.Title, Dialog.Directory, Dialog.Filter);
    // Open, but the name typed need not exist: a file that is gone is reported when it is read.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Device nodes are not listed without the System flag; it is added to the filter in place, so
    // that ordinary files and folders still show.
    if (Dialog.Devices)
        dialog.setFilter(dialog.filter() | QDir::System);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TQtDialogs::ShowError(QWidget* Parent, const QString& Caption, const QString& Text)
{
    QMessageBox::critical(Parent, Caption, Text, QMessageBox::Ok);
}

void TQtDialogs::ShowInformation(QWidget* Parent, const QString& Caption, const QString& Text)
{
    QMessageBox::information(Parent, Caption, Text, QMessageBox::Ok);
}

void TQtDialogs::OpenUrl(const QUrl& Url)
{
    QDesktopServices::openUrl(Url);
}

bool TQtDialogs::ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error)
{
    return ShowResultBox(Parent, Caption, Text, Error);
}

std::string TQtDialogs::SelectFolder(const QString& Title, const std::string& InitialFolder, bool AllowNewFolder)
{
    return FFolderChooser.SelectFolder(Title, InitialFolder, AllowNewFolder);
}

QString TQtDialogs::GetSaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested)
{
    // The name of an existing file comes back without Qt's overwrite question, so that case is
    // left to the caller. Cancelling gives an empty string.
    return QFileDialog::getSaveFileName(
        Parent, Title, Suggested, QString(), nullptr, QFileDialog::DontConfirmOverwrite);
}

bool TQtDialogs::AskYesNo(QWidget* Parent, const QString& Caption, const QString& Text)
{
    // No is the default button, so Enter pressed at once, or Escape, counts as No.
    return QMessageBox::question(Parent, Caption, Text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

int TQtDialogs::ChooseItem(QWidget* Parent, const QString& Caption, const QString& Label, const QStringList& Items)
{
    bool chosen = false;
    const QString item = QInputDialog::getItem(Parent, Caption, Label, Items, 0, false, &chosen);
    // The index is found again by the item's text, so the items have to differ: of "A", "B", "A"
    // the third would give 0.
    return chosen ? static_cast<int>(Items.indexOf(item)) : -1;
}

std::unique_ptr<IProgress> TQtDialogs::NewProgress(const QString& Caption, const QString& Label, bool Cancellable)
{
    return std::make_unique<TProgressDialog>(Caption, Label, Cancellable);
}

} // namespace quillmend
