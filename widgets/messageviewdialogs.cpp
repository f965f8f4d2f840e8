/*
 * Puts the message view's questions, notices and progress window on screen with Qt's stock dialogs
 * and this program's own progress dialog. The file, folder and box calls block until the user
 * answers and return that answer directly, so no state is kept between calls. The progress window
 * differs: it is handed back hidden, and the job shows it by calling Open.
 */
#include "widgets/messageviewdialogs.h"

#include "widgets/progressdialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quillmend {

QString TQtMessageViewDialogs::SaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested)
{
    // No question about replacing: a taken name is never replaced, the file gets a numbered one.
    return QFileDialog::getSaveFileName(
        Parent, Title, Suggested, QString(), nullptr, QFileDialog::DontConfirmOverwrite);
}

QString TQtMessageViewDialogs::SelectFolder(QWidget* Parent, const QString& Title, const QString& Start)
{
    return QFileDialog::getExistingDirectory(Parent, Title, Start);
}

void TQtMessageViewDialogs::ShowMessage(QWidget* Parent, const QString& Caption, const QString& Text, bool Error)
{
    if (Error)
        QMessageBox::critical(Parent, Caption, Text);
    else
        QMessageBox::information(Parent, Caption, Text);
}

void TQtMessageViewDialogs::OpenUrl(const QUrl& Url)
{
    QDesktopServices::openUrl(Url);
}

bool TQtMessageViewDialogs::ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error)
{
    return ShowResultBox(Parent, Caption, Text, Error);
}

std::unique_ptr<IProgress> TQtMessageViewDialogs::NewProgress(const QString& Caption, const QString& Label)
{
    // The true makes the dialog cancellable; with false its Cancel button would be hidden and
    // Cancelled() would stay false.
    return std::make_unique<TProgressDialog>(Caption, Label, true);
}

bool ShowResultBox(QWidget* Parent, const QString& Caption, const QString& Text, bool Error)
{
    QMessageBox box(Error ? QMessageBox::Critical : QMessageBox::Information, Caption, Text, QMessageBox::Ok, Parent);
    // The box owns this button, so the pointer stays valid for the comparison after exec().
    QPushButton* open = box.addButton(
        QCoreApplication::translate("quillmend::ShowResultBox", "Open &Folder"), QMessageBox::ActionRole);
    // Enter then just closes the box instead of opening the folder.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == open;
}

} // namespace quillmend
