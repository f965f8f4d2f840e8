/*
 * Declares the IDialogs that puts real windows on the screen; code that holds an IDialogs
 * reference reaches them without knowing Qt's dialog classes. A cancelled question is told by the
 * value returned, such as an empty file name or -1 from ChooseItem, so callers test for it before
 * going on.
 */
#pragma once

#include "mainwindow/dialogs.h"
#include "widgets/folderchooser.h"

namespace quillmend {

// The dialogs as the user sees them: Qt's file dialog, folder chooser and message boxes, the
// desktop's browser.
class TQtDialogs : public IDialogs {
public:
    QString GetOpenFileName(QWidget* Parent, const TOpenFileDialog& Dialog) override;
    void ShowError(QWidget* Parent, const QString& Caption, const QString& Text) override;
    void ShowInformation(QWidget* Parent, const QString& Caption, const QString& Text) override;
    void OpenUrl(const QUrl& Url) override;
    bool ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) override;
    std::string SelectFolder(const QString& Title, const std::string& InitialFolder, bool AllowNewFolder) override;
    QString GetSaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested) override;
    bool AskYesNo(QWidget* Parent, const QString& Caption, const QString& Text) override;
    int ChooseItem(QWidget* Parent, const QString& Caption, const QString& Label, const QStringList& Items) override;
    std::unique_ptr<IProgress> NewProgress(const QString& Caption, const QString& Label, bool Cancellable) override;

private:
    // One chooser serves each SelectFolder call for as long as this object lives, where the file
    // dialog is made anew per call.
    TFolderChooser FFolderChooser;
};

} // namespace quillmend
