// Program entry: a command runs on the command line; otherwise the application object, the
// main window, the event loop.

#include "cli/commandline.h"
#include "mainwindow/application.h"
#include "mainwindow/frmMainWindow.h"
#include "mainwindow/qtdialogs.h"
#include "platform/ansi.h"

#include <QIcon>

using namespace quillmend;

int main(int argc, char* argv[])
{
    // Before any application object: a command needs no display.
    if (IsCommandLine(argc, argv))
        return RunCommandLine(argc, argv);

    TApplication app(argc, argv); // sets the locale from the environment
    // The title captions the standard error box. Only the name is set: a display name would be
    // appended to every window caption.
    TApplication::setApplicationName(QStringLiteral("Quillmend"));
    TApplication::setDesktopFileName(QStringLiteral("quillmend"));
    // Where the window keeps its size and layout between runs (QSettings).
    TApplication::setOrganizationName(QStringLiteral("Quillmend"));
    // The upper-casing table follows the locale just set.
    InitAnsiUpperTable();

    TQtDialogs dialogs;
    app.SetDialogs(&dialogs);
    TfrmMain frmMain(dialogs);
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmend.svg")));
    frmMain.show();
    return TApplication::exec();
}
