/*
 * Forwards each request of the message view to a stock Qt call and keeps no state; the dialogs and
 * boxes are modal, so their caller goes on only once the user has answered.
 */
#include "widgets/messageviewdialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace quillmend {

// Only a path comes back and no file is created here, so choosing the numbered name falls to the
// writing code.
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

} // namespace quillmend
