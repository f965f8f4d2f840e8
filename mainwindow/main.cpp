// Program entry: a command runs on the command line; otherwise the application object, the
// main window (with the mail file named, if one is), the event loop.

#include "cli/commandline.h"
#include "mainwindow/application.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/qtdialogs.h"
#include "platform/casetable.h"

#include <QFile>
#include <QIcon>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

using namespace quillmend;

namespace {

// "--something" that is neither a command's nor one of Qt's own window options (Qt takes them
// with one dash or two) is a typing error, not a mail file to open.
bool IsUnknownOption(int argc, char* argv[])
{
    if (argc < 2)
        return false;
    const std::string_view first = argv[1];
    if (!first.starts_with("--"))
        return false;
    static constexpr std::string_view kQtOptions[]
        = { "--platform", "--style", "--stylesheet", "--reverse", "--session", "--display", "--geometry",
              "--qwindowgeometry", "--qwindowtitle", "--qwindowicon", "--widgetcount" };
    const std::string_view name = first.substr(0, first.find('='));
    return std::find(std::begin(kQtOptions), std::end(kQtOptions), name) == std::end(kQtOptions);
}

} // namespace

int main(int argc, char* argv[])
{
    // Before any application object: a command needs no display.
    if (IsCommandLine(argc, argv))
        return RunCommandLine(argc, argv);
    if (IsUnknownOption(argc, argv)) {
        std::fprintf(stderr, "quillmend: Unknown option \"%s\". See quillmend --help.\n", argv[1]);
        return 2;
    }

    TApplication app(argc, argv); // sets the locale from the environment
    // The title captions the standard error box. Only the name is set: a display name would be
    // appended to every window caption.
    TApplication::setApplicationName(QStringLiteral("Quillmend"));
    TApplication::setDesktopFileName(QStringLiteral("quillmend"));
    // Where the window keeps its size and layout between runs (QSettings).
    TApplication::setOrganizationName(QStringLiteral("Quillmend"));
    // The upper-casing table follows the locale just set.
    InitLocaleUpperTable();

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
