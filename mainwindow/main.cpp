// The window program's entry, started by the command-line program "quillmend" with its arguments
// when they name no command: the application object, the main window (with the mail file named,
// if one is), the event loop.

#include "mainwindow/application.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/qtdialogs.h"
#include "platform/casetable.h"

#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QTimer>

using namespace quillmend;

int main(int argc, char* argv[])
{
    TApplication app(argc, argv); // sets the locale from the environment
    // The title captions the standard error box. Only the name is set: a display name would be
    // appended to every window caption.
    TApplication::setApplicationName(QStringLiteral("Quillmend"));
    TApplication::setDesktopFileName(QStringLiteral("quillmend"));
    // Where the window keeps its size and layout between runs (QSettings).
    TApplication::setOrganizationName(QStringLiteral("Quillmend"));
    // The upper-casing table follows the locale just set.
    InitLocaleUpperTable();
    // The user's language, before any window is built (English when Quillmend has none for it).
    app.LoadTranslations(QLocale::system());

    TQtDialogs dialogs;
    app.SetDialogs(&dialogs);
    TMainWindow window(dialogs);
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmend.svg")));
    window.show();
    // "quillmend MAILFILE" (and the desktop entry's %f): the window opens with that file listed,
    // once the event loop runs, so the window shows before the scan does.
    const QStringList arguments = TApplication::arguments();
    if (arguments.size() > 1) {
        const std::string path = QFile::encodeName(arguments.at(1)).toStdString();
        QTimer::singleShot(
            0, &window, [&window, path] { RunHandler([&window, &path] { window.OpenMailFile(path); }); });
    }
    return TApplication::exec();
}
