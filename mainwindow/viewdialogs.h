#pragma once

#include "mainwindow/dialogs.h"
#include "widgets/messageviewdialogs.h"

#include <QFile>

namespace quillmend {

// The message view's dialogs through the window's: one seam for every box the window shows, so
// a test's fake answers the view's Save As and folder questions too.
class TWindowMessageViewDialogs : public IMessageViewDialogs {
public:
    explicit TWindowMessageViewDialogs(IDialogs& Dialogs)
        : FDialogs(Dialogs)
    {
    }
    QString SaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested) override
    {
        return FDialogs.GetSaveFileName(Parent, Title, Suggested);
    }
    QString SelectFolder(QWidget*, const QString& Title, const QString& Start) override
    {
        // The folder chooser speaks in the file system's bytes.
        const std::string chosen = FDialogs.SelectFolder(Title, QFile::encodeName(Start).toStdString(), true);
        return QFile::decodeName(QByteArray::fromStdString(chosen));
    }
    void ShowMessage(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) override
    {
        if (Error)
            FDialogs.ShowError(Parent, Caption, Text);
        else
            FDialogs.ShowInformation(Parent, Caption, Text);
    }
    void OpenUrl(const QUrl& Url) override { FDialogs.OpenUrl(Url); }
    bool ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) override
    {
        return FDialogs.ShowResult(Parent, Caption, Text, Error);
    }
    std::unique_ptr<IProgress> NewProgress(const QString& Caption, const QString& Label) override
    {
        return FDialogs.NewProgress(Caption, Label, true);
    }

private:
    IDialogs& FDialogs;
};

} // namespace quillmend
