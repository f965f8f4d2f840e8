#pragma once

#include "cli/listformat.h"
#include "mailbox/selection.h"

#include <optional>
#include <string>
#include <vector>

namespace quillmend {

// The command line: "quillmend COMMAND ..." does one piece of work without a window or a
// display and ends (list, search, export, restore, carve, scan; also --help and --version). Its
// commands and options are declared once (CLI11); the help text is made from those declarations.

// A command's arguments as the declarations read them.
struct TCommandArgs {
    std::string Command; // "list", "search", "export", "restore", "carve" or "scan"
    // The mail files, the disk image or device, or scan's folders
    std::vector<std::string> Operands;
    // --profile: every mail file of the profile instead of Operands; empty: the default profile
    std::optional<std::string> Profile;
    bool Deleted = false;
    bool All = false;
    std::optional<std::vector<TNumberRange>> Numbers;
    std::optional<std::string> Keyword; // never empty
    bool Decoded = false;
    std::optional<std::string> To; // never empty
    std::optional<std::string> MailFile; // carve's --mail-file
    std::optional<std::string> RestoreTo; // carve's --restore-to, never empty
    TListFormat Format = TListFormat::Tsv;

    // The messages the arguments select: --deleted, --numbers, --keyword and --decoded.
    TMessageSelection Selection() const;
};

// What the program's arguments ask for.
struct TParsedCommandLine {
    enum class TAction {
        Window, // no command, a mail file to open or a window option: the window program
        Print, // --help or --version: Text goes to stdout, status 0
        Run, // a command: Args
        BadUsage, // Text (what is wrong, then the usage) goes to stderr, status 2
    };
    TAction Action = TAction::Window;
    TCommandArgs Args;
    std::string Text;
};

// Reads the arguments after the program's name. Nothing is printed, nothing is run: a mail file
// argument is only looked up (it exists or not).
TParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

} // namespace quillmend
