#include "mainwindow/qtdialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace quillmend {

QString TQtDialogs::GetOpenFileName(QWidget* Parent, const TOpenFileDialog& Dialog)
{
    QFileDialog dialog(Parent, Dialog.Title, Dialog.Directory, Dialog.Filter);
    // Open, but the name typed need not exist: a file that is gone is reported when it is read.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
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

std::string TQtDialogs::SelectFolder(const QString& Title, const std::string& InitialFolder, bool AllowNewFolder)
{
    return FFolderChooser.SelectFolder(Title, InitialFolder, AllowNewFolder);
}

QString TQtDialogs::GetSaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested)
{
    return QFileDialog::getSaveFileName(
        Parent, Title, Suggested, QString(), nullptr, QFileDialog::DontConfirmOverwrite);
}

} // namespace quillmend
