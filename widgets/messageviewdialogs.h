#pragma once

#include "platform/progress.h"

#include <QString>
#include <QUrl>
#include <memory>

class QWidget;

namespace quillmend {

// The dialogs and boxes of the message view, so it can be driven without anyone at the
// keyboard: the program uses TQtMessageViewDialogs, tests a fake.
class IMessageViewDialogs {
public:
    virtual ~IMessageViewDialogs() = default;
    // The path to save a file to, starting at Suggested; empty when the user cancelled.
    virtual QString SaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested) = 0;
    // A folder, starting at Start; empty when the user cancelled.
    virtual QString SelectFolder(QWidget* Parent, const QString& Title, const QString& Start) = 0;
    // A message box with one OK button, the error icon when Error.
    virtual void ShowMessage(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) = 0;
    // Hands a link the user clicked to the desktop (a folder's file:// address to its file manager).
    virtual void OpenUrl(const QUrl& Url) = 0;
    // The closing box of Save All: as ShowMessage, with an "Open Folder" button beside OK; true
    // when the user pressed it. Without a box of its own the folder is not offered.
    virtual bool ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error)
    {
        ShowMessage(Parent, Caption, Text, Error);
        return false;
    }
    // The progress window of saving attachments, with Cancel; null: none is shown.
    virtual std::unique_ptr<IProgress> NewProgress(const QString& Caption, const QString& Label)
    {
        (void)Caption;
        (void)Label;
        return nullptr;
    }
};

// A message box with OK and "Open Folder" (the error icon when Error): true when "Open Folder"
// was pressed.
bool ShowResultBox(QWidget* Parent, const QString& Caption, const QString& Text, bool Error);

class TQtMessageViewDialogs : public IMessageViewDialogs {
public:
    QString SaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested) override;
    QString SelectFolder(QWidget* Parent, const QString& Title, const QString& Start) override;
    void ShowMessage(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) override;
    void OpenUrl(const QUrl& Url) override;
    bool ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) override;
    std::unique_ptr<IProgress> NewProgress(const QString& Caption, const QString& Label) override;
};

} // namespace quillmend
