#pragma once

#include "platform/progress.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <string>

class QWidget;

namespace quillmend {

// What an open-file dialog asks.
struct TOpenFileDialog {
    QString Title;
    QString Filter; // one entry, e.g. "Mail File (*)"
    QString Directory; // where it starts
    bool Devices = false; // block devices (/dev/sdb1) are listed too, for the disk scan
};

// Every modal dialog, progress window and message box of the main window goes through here, so the window can be
// driven without anyone at the keyboard: the program uses TQtDialogs, tests a fake.
class IDialogs {
public:
    virtual ~IDialogs() = default;

    // The chosen file's path, or empty when the user cancelled.
    virtual QString GetOpenFileName(QWidget* Parent, const TOpenFileDialog& Dialog) = 0;
    // A message box with the error icon and one OK button.
    virtual void ShowError(QWidget* Parent, const QString& Caption, const QString& Text) = 0;
    // A message box with the information icon and one OK button.
    virtual void ShowInformation(QWidget* Parent, const QString& Caption, const QString& Text) = 0;
    // Hands a web address to the desktop's default browser (a folder's file:// address to its
    // file manager).
    virtual void OpenUrl(const QUrl& Url) = 0;
    // The closing box of a job that wrote files: the error icon when Error, an OK button and an
    // "Open Folder" button; true when the user pressed "Open Folder". Without a box of its own
    // the folder is not offered.
    virtual bool ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error)
    {
        if (Error)
            ShowError(Parent, Caption, Text);
        else
            ShowInformation(Parent, Caption, Text);
        return false;
    }
    // The folder chooser: the chosen folder's path as bytes, or empty when the user cancelled.
    virtual std::string SelectFolder(const QString& Title, const std::string& InitialFolder, bool AllowNewFolder) = 0;
    // A save-file dialog starting at Suggested that never asks about replacing (a taken name is
    // never replaced): the chosen path, or empty when the user cancelled.
    virtual QString GetSaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested) = 0;
    // A question with Yes and No buttons: true for Yes.
    virtual bool AskYesNo(QWidget* Parent, const QString& Caption, const QString& Text) = 0;
    // A short list to pick one entry of: its index, or -1 when the user cancelled.
    virtual int ChooseItem(QWidget* Parent, const QString& Caption, const QString& Label, const QStringList& Items) = 0;
    // The progress window of a long job (TProgressDialog): shown while the job runs, titled
    // Caption with Label (empty: the scan's), with a Cancel button when Cancellable.
    virtual std::unique_ptr<IProgress> NewProgress(const QString& Caption, const QString& Label, bool Cancellable) = 0;
};

} // namespace quillmend
