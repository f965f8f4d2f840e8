#pragma once

#include <QApplication>
#include <memory>

namespace quillmend {

class IDialogs;
class TQtDialogs;

// The application object. It owns the standard error box: an exception that escapes an event
// handler is shown there, captioned with the application's title, and the program goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The last line of defence: Qt is not exception safe, so nothing may unwind out of here.
    bool notify(QObject* receiver, QEvent* event) override;

    // Where the standard error box is shown; null restores the Qt message box.
    void SetDialogs(IDialogs* Dialogs);
    // Call from within a catch block: shows the text of the exception being handled.
    void ShowException() noexcept;

private:
    std::unique_ptr<TQtDialogs> FQtDialogs;
    IDialogs* FDialogs;
};

// Shows the exception being handled in the standard error box (from within a catch block).
void ShowApplicationException() noexcept;

// Runs an event handler so that no exception leaves it into Qt's signal machinery.
template <class THandler> void RunHandler(THandler&& Handler) noexcept
{
    try {
        Handler();
    } catch (...) {
        ShowApplicationException();
    }
}

} // namespace quillmend
