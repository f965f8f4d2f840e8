#pragma once

#include <QString>
#include <QUrl>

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
    // Hands a link the user clicked to the desktop.
    virtual void OpenUrl(const QUrl& Url) = 0;
};

class TQtMessageViewDialogs : public IMessageViewDialogs {
public:
    QString SaveFileName(QWidget* Parent, const QString& Title, const QString& Suggested) override;
    QString SelectFolder(QWidget* Parent, const QString& Title, const QString& Start) override;
    void ShowMessage(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) override;
    void OpenUrl(const QUrl& Url) override;
};

} // namespace quillmend
