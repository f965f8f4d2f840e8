// Program entry: a command runs here, without any window library. Everything else (no arguments,
// a mail file to open, Qt's window options) belongs to the window program, installed in
// QUILLMEND_WINDOW_FOLDER relative to this program's folder, which then takes this process's place
// with the same arguments.

#include "cli/clitext.h"
#include "cli/commandline.h"
#include "cli/commands.h"
#include "platform/casetable.h"
#include "platform/fileerror.h"
#include "platform/programexec.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#ifndef QUILLMEND_WINDOW_FOLDER
#define QUILLMEND_WINDOW_FOLDER "."
#endif

using namespace quillmend;

namespace {

int StartWindow(char* argv[])
{
    std::string program;
    try {
        program = ProgramFolder() + "/" QUILLMEND_WINDOW_FOLDER "/quillmend-window";
    } catch (const EFileError& e) {
        std::fprintf(stderr, "quillmend: %s\n", e.what());
        return 1;
    }
    const std::string reason = ExecProgram(program, argv);
    std::fprintf(stderr, "quillmend: %s\n",
        Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot start the window \"%1\". %2"), { program, reason }).c_str());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Messages in the user's language from the start: bad usage is told while parsing. Without
    // the program's folder they stay English.
    try {
        OpenCliCatalog(ProgramFolder());
    } catch (const EFileError&) {
    }
    const TParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.Action) {
    case TParsedCommandLine::TAction::Window:
        return StartWindow(argv);
    case TParsedCommandLine::TAction::Print:
        std::fputs(parsed.Text.c_str(), stdout);
        return 0;
    case TParsedCommandLine::TAction::BadUsage:
        std::fputs(parsed.Text.c_str(), stderr);
        return 2;
    case TParsedCommandLine::TAction::Run:
        break;
    }
    // Keywords are bytes of the user's locale, as the window reads them; case is folded by it.
    std::setlocale(LC_ALL, "");
    InitLocaleUpperTable();
    return RunCommand(parsed.Args);
}
