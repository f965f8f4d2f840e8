#include "mainwindow/application.h"

#include "mainwindow/qtdialogs.h"

#include <QWidget>
#include <exception>

namespace quillmend {

namespace {

// The text of the exception being handled; error texts carry file paths as bytes.
QString CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , FQtDialogs(std::make_unique<TQtDialogs>())
    , FDialogs(FQtDialogs.get())
{
}

TApplication::~TApplication() = default;

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException();
        return false;
    }
}

void TApplication::SetDialogs(IDialogs* Dialogs)
{
    FDialogs = Dialogs ? Dialogs : FQtDialogs.get();
}

void TApplication::ShowException() noexcept
{
    try {
        FDialogs->ShowError(activeWindow(), applicationDisplayName(), CurrentExceptionText());
    } catch (...) {
        // The error box itself failed (out of memory): nothing is left to tell the user with.
    }
}

void ShowApplicationException() noexcept
{
    if (auto* app = qobject_cast<TApplication*>(QCoreApplication::instance()))
        app->ShowException();
    else
        qCritical("%s", qPrintable(CurrentExceptionText()));
}

} // namespace quillmend
