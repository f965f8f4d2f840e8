/*
 * Turns the program's arguments into a command to run, a text to print, a usage error or the
 * window. ParseCommandLine routes on the first argument; ParseCommand then builds a TDeclarations,
 * lets CLI11 parse into its members, and turns whatever is thrown into text. The help and usage
 * lines are computed from the same declarations, by following which option needs or excludes
 * which, so a change to a declaration changes both. Checks that depend on several options together
 * run after the CLI11 parse, and Args gathers the result once a command is known to be there.
 */
#include "cli/commandline.h"

#include "cli/clitext.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#ifndef QUILLMEND_VERSION
// Has to be a string literal, as the version flag's text joins it to "quillmend " at compile time.
#define QUILLMEND_VERSION "unknown"
#endif

namespace quillmend {

// All is not carried over: it serves the parse, where it meets the demand for one selection, and
// it restricts nothing.
TMessageSelection TCommandArgs::Selection() const
{
    TMessageSelection selection;
    selection.DeletedOnly = Deleted;
    selection.Numbers = Numbers;
    selection.Keyword = Keyword;
    selection.Decoded = Decoded;
    return selection;
}

namespace {

// Only marked for translation here. Tr runs where the text is used, because this constant is set
// up before the catalog can be opened.
const char* const kSeveralFiles = QT_TRANSLATE_NOOP("quillmend-cli",
    "With several mail files or --profile, the rows of all of them, in the order given (a profile's by account, "
    "then folder), with a last column, folder: the mail file's path below the profile's Mail or ImapMail folder, "
    "or the path as given; message numbers count on through the combined list.");

// These must match the names given to add_subcommand. ParseCommandLine recognises a command by
// this list, so one declared but not listed here would be taken for a file name or a typing error.
constexpr std::array<std::string_view, 6> kCommands = { "list", "search", "export", "restore", "carve", "scan" };
// Args maps "csv" and "json" by name and takes anything else as tsv, so a new format needs a
// branch there too.
const std::vector<std::string> kFormats = { "tsv", "csv", "json" };
constexpr size_t kOptionColumn = 21; // where an option's description starts in the help
constexpr size_t kHelpWidth = 100;

// Bad usage found by a check the declarations cannot state: the text says what is wrong.
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Qt's own window options (one dash or two): they go to the window program.
bool IsWindowOption(std::string_view arg)
{
    static constexpr std::string_view kWindowOptions[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
        "style", "stylesheet", "reverse", "session", "display", "geometry", "qwindowgeometry", "qwindowtitle",
        "qwindowicon", "widgetcount", "nograb", "dograb", "sync" };
    // The argument must start with a dash, since one character is dropped even when there are not
    // two dashes. "--style=fusion" and "-style" both come out as "style".
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const std::string_view name = arg.substr(0, arg.find('='));
    return std::find(std::begin(kWindowOptions), std::end(kWindowOptions), name) != std::end(kWindowOptions);
}

// The optimal string alignment distance: insertions, deletions, substitutions and swaps of two
// neighbours each count one ("lsit" is one from "list").
size_t EditDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the distance between the first i bytes of a and the first j bytes of b. Row and
    // column 0 compare with an empty text, which costs one edit per byte.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({ d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1) });
            // A swap costs one edit on top of the distance before both letters. For "lsit" and
            // "list" at i = j = 3, "si" stands against "is": d[1][1] is 0, so the cell becomes 1,
            // where two substitutions would have made it 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// Names the nearest command if it is at most two edits away. The comparison is strict, so on a tie
// the command that comes first in kCommands is kept.
std::string UnknownCommand(std::string_view word)
{
    std::string_view nearest;
    size_t best = 3; // further than two edits is no typing error
    // A longer word cannot be within two edits of a command, the longest of which has seven
    // letters. Skipping it changes no answer and saves building a table for an argument of any
    // length.
    if (word.size() <= 64)
        for (const std::string_view command : kCommands)
            if (const size_t distance = EditDistance(word, command); distance < best)
                best = distance, nearest = command;
    const std::string typed(word);
    return "quillmend: "
        + (nearest.empty()
                ? Tr(QT_TRANSLATE_NOOP("quillmend-cli", "unknown command '%1'; see quillmend --help."), { typed })
                : Tr(
                    QT_TRANSLATE_NOOP("quillmend-cli", "unknown command '%1'; did you mean '%2'?"), { typed, nearest }))
        + "\n";
}

bool IsFolder(const std::string& path)
{
    // With the error code, a missing or unreadable path gives false instead of an exception. A
    // link to a folder counts as a folder.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::string NotAFolder(const std::string& path)
{
    return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "\"%1\" is not a folder."), { path });
}

// --to of export and carve, and scan's folders.
const CLI::Validator kFolder(
    [](std::string& path) { return IsFolder(path) ? std::string() : NotAFolder(path); }, "", "a folder");

// restore's --to: a folder, or the new mail file's name in one.
const CLI::Validator kFolderOrNewFile(
    [](std::string& path) {
        if (IsFolder(path))
            return std::string();
        // A bare name such as "Saved" has no parent and passes, as it lies in the current folder.
        // "/data/Saved" passes if "/data" is a folder. "/data/Saved/" has "/data/Saved" as its
        // parent, so it is refused unless that folder exists.
        const std::string parent = std::filesystem::path(path).parent_path().string();
        return parent.empty() || IsFolder(parent) ? std::string() : NotAFolder(parent);
    },
    "", "a folder or a new file in one");

// A validator returns an empty text for a good value and the complaint for a bad one. The
// complaint is captured by copy because the validator outlives this call. The description stays
// empty because CLI11 appends it to the option's type name, which the usage lines print.
CLI::Validator NotEmpty(const std::string& complaint)
{
    return CLI::Validator([complaint](std::string& value) { return value.empty() ? complaint : std::string(); }, "");
}

// Parses the list just to learn whether it is well formed and drops the result; Args parses the
// same text again for the numbers. The exception is turned into a returned text, as CLI11 expects
// from a validator.
const CLI::Validator kMessageNumbers(
    [](std::string& list) {
        try {
            ParseMessageNumbers(list);
            return std::string();
        } catch (const ESelectionError& e) {
            return std::string(e.what());
        }
    },
    "");

// ---- The help, made from the declarations ----

bool IsFlag(const CLI::Option* option)
{
    // CLI11 declares a flag as an option that expects no values, so a maximum of 0 tells it from
    // --profile, whose minimum is 0 but whose maximum is 1.
    return option->get_expected_max() == 0;
}

std::string OptionText(const CLI::Option* option)
{
    const std::string name = option->get_name();
    if (IsFlag(option))
        return name;
    // "--profile" with expected(0, 1) and the type name PATH becomes "--profile [PATH]", while
    // "--to" becomes "--to FOLDER".
    if (option->get_expected_min() == 0) // a value that may be left out
        return name + " [" + option->get_type_name() + "]";
    return name + " " + option->get_type_name();
}

// The option that stands for the mail file operands (--profile), or null.
const CLI::Option* OperandsInstead(const CLI::App& command)
{
    // Null for carve and scan, which do not declare it. Usage, UsageItems and Parse rely on that
    // to tell the two kinds of command apart.
    return command.get_option_no_throw("--profile");
}

// The option this one goes with (its `needs`), or null.
const CLI::Option* Parent(const CLI::Option* option)
{
    // The declarations give an option at most one need, and Parse keeps it so. With two, the set's
    // pointer order would decide which one counts as the parent.
    const std::set<CLI::Option*> needs = option->get_needs();
    return needs.empty() ? nullptr : *needs.begin();
}

// The command's options (not its help, not its operands), and its option groups.
std::vector<const CLI::Option*> NamedOptions(const CLI::App& command)
{
    return command.get_options(
        [&](const CLI::Option* option) { return option != command.get_help_ptr() && !option->get_positional(); });
}

// CLI11 keeps an option group as a subcommand without a name, so the empty name is what to look
// for. Options in a group are not among those NamedOptions returns, which is why callers walk
// both.
std::vector<const CLI::App*> Groups(const CLI::App& command)
{
    std::vector<const CLI::App*> groups;
    for (const CLI::App* sub : command.get_subcommands([](const CLI::App* app) { return app->get_name().empty(); }))
        groups.push_back(sub);
    return groups;
}

// The option declared after option that excludes it (CLI11's excludes go both ways) and goes
// with the same one: given instead of it, with the same options going with it. Or null.
const CLI::Option* Alternative(const CLI::App& command, const CLI::Option* option)
{
    // The search starts at the option itself, so a pair is found from its first member only:
    // carve's --to yields --restore-to, and --restore-to yields null. The const_cast just makes
    // the pointer fit the set's key type.
    const std::vector<const CLI::Option*> options = NamedOptions(command);
    for (auto it = std::find(options.begin(), options.end(), option); it != options.end(); ++it)
        if (*it != option && Parent(*it) == Parent(option)
            && (*it)->get_excludes().contains(const_cast<CLI::Option*>(option)))
            return *it;
    return nullptr;
}

// True for the second member of such a pair, which UsageItems skips because it has already been
// printed beside the first.
bool IsAlternative(const CLI::App& command, const CLI::Option* option)
{
    for (const CLI::Option* other : NamedOptions(command))
        if (other != option && Alternative(command, other) == option)
            return true;
    return false;
}

// The options going with parent (null: the command itself) in usage syntax: required ones, then
// the selection group "(a | b | c)", then optional ones in brackets; each followed by those going
// with it. An option given instead of another one shows beside it: "(--to F | --restore-to P)".
std::string UsageItems(const CLI::App& command, const CLI::Option* parent)
{
    // Calls itself for the options that need the one just written, and ends where nothing needs
    // it. For export the result is " --to FOLDER (--deleted | --numbers LIST | --all) [--keyword K
    // [--decoded]]", where --decoded is inside the brackets of --keyword because it needs it. A
    // cycle of needs would make this endless.
    std::string required, grouped, optional;
    for (const CLI::Option* option : NamedOptions(command)) {
        // --profile is left out because Usage writes it beside the operands it replaces.
        if (Parent(option) != parent || option == OperandsInstead(command) || IsAlternative(command, option))
            continue;
        const CLI::Option* instead = Alternative(command, option);
        const std::string name
            = instead ? "(" + OptionText(option) + " | " + OptionText(instead) + ")" : OptionText(option);
        // The options going with either member of a pair are added. At first carve's selection and
        // --keyword hang on --to, but Parse may have moved them to --restore-to; joining both
        // lists gives the same usage line either way.
        const std::string item = name + UsageItems(command, option) + (instead ? UsageItems(command, instead) : "");
        (option->get_required() ? required += " " + item : optional += " [" + item + "]");
    }
    // Group members are filtered by parent as well: export's have none and appear at the top
    // level, carve's appear after the --to pair. At the other levels the list stays empty and no
    // brackets are written.
    for (const CLI::App* group : Groups(command)) {
        std::string members;
        for (const CLI::Option* option : group->get_options())
            if (Parent(option) == parent)
                members += (members.empty() ? "" : " | ") + OptionText(option);
        if (!members.empty())
            grouped += " (" + members + ")";
    }
    return required + grouped + optional;
}

std::string Usage(const CLI::App& command)
{
    std::string usage = "quillmend " + command.get_name();
    // The maximum tells search's two operands apart: KEYWORD takes one value and is written
    // plainly, while MAILFILE takes many and is written "(MAILFILE... | --profile [PATH])". scan's
    // FOLDER is neither required nor replaceable and becomes "[FOLDER...]".
    for (const CLI::Option* operand :
        command.get_options([](const CLI::Option* option) { return option->get_positional(); })) {
        const std::string name = operand->get_name(true);
        if (const CLI::Option* instead = OperandsInstead(command); instead && operand->get_expected_max() > 1)
            usage += " (" + name + "... | " + OptionText(instead) + ")";
        else
            usage += operand->get_required() ? " " + name : " [" + name + "...]";
    }
    return usage + UsageItems(command, nullptr);
}

// The columns a UTF-8 word takes on a terminal: one per character (the help's translations are
// in Latin letters).
size_t Width(std::string_view word)
{
    // Bytes of the form 10xxxxxx continue a character and are not counted. "é" is the two bytes C3
    // A9, of which C3 counts, so its width is 1.
    return static_cast<size_t>(
        std::count_if(word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// text with its lines wrapped at kHelpWidth: it starts at column, later lines at indent. Words
// are split at spaces only: a no-break space (French before ':' and inside quotes) holds.
std::string Wrapped(const std::string& text, size_t column, size_t indent)
{
    std::string out;
    bool lineStart = true;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view word = std::string_view(text).substr(start, end - start);
        // The 1 is the space before the word. At column 95 a word of four columns ends at 100 and
        // stays, one of five would reach 101 and goes to the next line. The first word on a line
        // is exempt, so a word wider than the line overruns it rather than leaving an empty line.
        if (!lineStart && column + 1 + Width(word) > kHelpWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += Width(word);
        lineStart = false;
        // After the last word this is past the end of the text, which stops the loop. A single
        // space at the end of the text is dropped.
        start = end + 1;
    }
    return out;
}

std::string OptionLine(const CLI::Option* option)
{
    std::string line = "  " + OptionText(option);
    // Leaves at least two spaces before the description. "  --to FOLDER" is 13 long and is padded
    // to 21. "  --format tsv|csv|json" is 23 long, so its description starts at 25, while its
    // wrapped lines still start at kOptionColumn.
    line.resize(std::max(kOptionColumn, line.size() + 2), ' ');
    return line + Wrapped(option->get_description(), line.size(), kOptionColumn) + "\n";
}

std::string CommandHelp(const CLI::App& command)
{
    std::string text = Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Usage: %1"), { Usage(command) }) + "\n\n"
        + Wrapped(command.get_description(), 0, 0) + "\n";
    const std::vector<const CLI::Option*> options = NamedOptions(command);
    if (!options.empty())
        text += "\n";
    for (const CLI::Option* option : options)
        text += OptionLine(option);
    for (const CLI::App* group : Groups(command)) {
        text += "\n" + group->get_description() + "\n";
        for (const CLI::Option* option : group->get_options())
            text += OptionLine(option);
    }
    return text;
}

std::string MainHelp(const CLI::App& app)
{
    // A usage line and what it does, the texts lined up.
    const auto line = [](std::string usage, const std::string& what) {
        // 26 is the longest usage passed in, "quillmend COMMAND --help" with 24 characters, plus
        // two spaces. A longer one would push its own text out of line with the others.
        usage.resize(std::max<size_t>(usage.size() + 2, 26), ' ');
        return "  " + usage + what + "\n";
    };
    std::string text
        = Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Quillmend %1 - gets e-mail back out of Thunderbird mail files."),
              { QUILLMEND_VERSION })
        + "\n\n" + Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Usage:")) + "\n"
        + line("quillmend", Tr(QT_TRANSLATE_NOOP("quillmend-cli", "start the window")))
        + line(
            "quillmend MAILFILE", Tr(QT_TRANSLATE_NOOP("quillmend-cli", "start the window with that mail file open")));
    // With an empty filter CLI11 returns the declared commands, in order. Without an argument, as
    // in Command, it returns the parsed ones.
    for (const CLI::App* command : app.get_subcommands({}))
        text += "  " + Usage(*command) + "\n";
    return text + line("quillmend COMMAND --help", Tr(QT_TRANSLATE_NOOP("quillmend-cli", "what a command does")))
        + "  quillmend --version\n\n"
        + Wrapped(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                      "Exit status: 0 all done, 1 some messages failed or a mail file could not be read fully (each "
                      "named on stderr; of several mail files, the others are still done), 2 bad usage or the mail "
                      "file cannot be opened. Mail files are only ever read.")),
            0, 0)
        + "\n";
}

class THelpFormatter : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override
    {
        // The app itself has no parent, while a command has the app as its parent.
        return app->get_parent() ? CommandHelp(*app) : MainHelp(*app);
    }
};

// ---- The declarations ----

// The commands, their operands and options, bound to one TCommandArgs.
class TDeclarations {
public:
    TDeclarations();
    // Parses args (after the program's name); throws CLI::ParseError or EUsage.
    void Parse(std::vector<std::string> args);
    // The command parsed (also after a failed parse), or null.
    const CLI::App* Command() const;
    const CLI::App& App() const { return FApp; }
    TCommandArgs Args() const;

    // What is wrong, in the user's words, for an error the parse raised in command.
    std::string Diagnosis(const CLI::ParseError& error, const CLI::App& command) const;

private:
    void DeclareList();
    void DeclareSearch();
    void DeclareWriting(const std::string& name, const std::string& toName, const CLI::Validator& to,
        const std::string& toText, const std::string& description);
    void DeclareCarve();
    void DeclareScan();
    CLI::Option* MailFileOperand(CLI::App* command, const std::string& name);
    void MailFilesOperands(CLI::App* command);
    CLI::Option* Keyword(CLI::App* command, const std::string& description);
    CLI::Option* Format(CLI::App* command, const std::string& description);
    CLI::Option_group* Selection(CLI::App* command, const std::string& heading);
    void CheckCarve(const CLI::App& carve) const;
    void CheckMailFiles(const CLI::App& command) const;

    // The options declared in it write straight into the members below, by reference. The object
    // therefore has to stay where it was constructed for as long as it parses.
    CLI::App FApp;
    TCommandArgs FArgs;
    // Several commands bind to the same member, which works because one parse accepts at most one
    // command. FFormat keeps "tsv" when --format is absent or the command has no such option.
    std::string FNumbers, FKeyword, FTo, FRestoreTo, FMailFile, FProfile, FFormat = "tsv";
    // Holds the mail files, carve's source or scan's folders, depending on the command.
    std::vector<std::string> FOperands;
};

// The descriptions are translated while the commands are declared, so the catalog has to be open
// before an object is constructed; otherwise its help stays English.
TDeclarations::TDeclarations()
    : FApp("gets e-mail back out of Thunderbird mail files", "quillmend")
{
    // Set before the commands are declared, because a CLI11 subcommand copies its parent's
    // formatter when it is added.
    FApp.formatter(std::make_shared<THelpFormatter>());
    FApp.set_version_flag("--version", "quillmend " QUILLMEND_VERSION, "the version");
    // The maximum of 1 also stops later words from being matched as commands: in "quillmend list
    // export", "export" is a mail file. The minimum of 0 lets a parse without a command succeed,
    // which ParseCommand then handles.
    FApp.require_subcommand(0, 1);
    DeclareList();
    DeclareSearch();
    DeclareWriting("export", "FOLDER", kFolder,
        Tr(QT_TRANSLATE_NOOP("quillmend-cli", "the existing folder to write the .eml files into")),
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "Writes each selected message to FOLDER as RecoveredEmail<number>.eml, as the window's \"Export "
            "Selected\" does: never over another file (a taken name gets \" (2)\"), each file whole or not at all, "
            "all flushed to disk before the command ends. From several mail files (or --profile), <number> counts on "
            "through the combined list, as `list` numbers it.")));
    DeclareWriting("restore", "FOLDER_OR_FILE", kFolderOrNewFile,
        Tr(QT_TRANSLATE_NOOP("quillmend-cli", "a folder to make the new mail file in, or the new mail file's name")),
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "Writes the selected messages into ONE new mail file that Thunderbird opens as a folder, their "
            "deleted flags cleared. Given a folder (such as a profile's \"Mail/Local Folders\"), the file is named "
            "after the mail file: \"Inbox (recovered)\". It never replaces anything (\"Inbox (recovered) (2)\"), "
            "appears whole or not at all and is flushed to disk before the command ends. From several mail files (or "
            "--profile), the messages of all of them go into the one new file, named \"Recovered YYYY-MM-DD\" (today) "
            "in a folder given. Restart Thunderbird to see the new folder.")));
    DeclareCarve();
    DeclareScan();
}

CLI::Option* TDeclarations::MailFileOperand(CLI::App* command, const std::string& name)
{
    // FOperands is a vector, which CLI11 would fill with any number of values, so expected(1) sets
    // the limit. The error for a second operand is reworded by Diagnosis.
    return command->add_option(name, FOperands, "")->required()->expected(1);
}

// MAILFILE... or --profile [PATH]: one mail file, several, or every mail file of a profile.
void TDeclarations::MailFilesOperands(CLI::App* command)
{
    // No operand has to be acceptable here, since --profile can stand in for them. CheckMailFiles
    // asks for one or the other after the parse. The -1 means no upper limit.
    command->add_option("MAILFILE", FOperands, "")->expected(0, -1);
    // The value is optional, so a word right after --profile is taken as PATH, not as a mail file.
    // Whether the option was given has to be read from its count, since without PATH there is no
    // text to go by.
    command
        ->add_option("--profile", FProfile,
            Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                "every mail file of the Thunderbird profile in PATH (below its Mail and ImapMail folders, with or "
                "without a .msf beside it) instead of MAILFILE; without PATH, the profile Thunderbird starts with")))
        ->type_name("PATH")
        ->expected(0, 1);
}

CLI::Option* TDeclarations::Keyword(CLI::App* command, const std::string& description)
{
    // Returns the option so that the caller can tie others to it or tie it to another: list,
    // export and restore make --decoded need it, carve makes it need --to.
    return command->add_option("--keyword", FKeyword, description)
        ->type_name("K")
        ->check(NotEmpty(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The keyword is empty."))));
}

CLI::Option* TDeclarations::Format(CLI::App* command, const std::string& description)
{
    // The description of IsMember is emptied because CLI11 would append its own list of the values
    // to the type name, and the usage line would show them twice.
    return command->add_option("--format", FFormat, description)
        ->check(CLI::IsMember(kFormats).description(""))
        ->type_name("tsv|csv|json");
}

CLI::Option_group* TDeclarations::Selection(CLI::App* command, const std::string& heading)
{
    // Sets no limit on how many may be given. The caller does: exactly one for export and restore,
    // at most one for carve.
    CLI::Option_group* selection = command->add_option_group("selection", heading);
    // The group would otherwise inherit --help from its command and show it as one of the choices,
    // as the usage and the help print a group's options unfiltered.
    selection->set_help_flag(); // the command's --help is the one
    selection->add_flag("--deleted", FArgs.Deleted,
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "the messages Thunderbird marks deleted (X-Mozilla-Status 0x0008 or X-Mozilla-Status2 0x00200000) but "
            "that are still in the file")));
    selection
        ->add_option("--numbers", FNumbers,
            Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                "the messages numbered so, e.g. 3,7,12-20 (numbers as `list` shows them, from 0, counting on through "
                "the combined list of several mail files), in that order")))
        ->type_name("LIST")
        ->check(kMessageNumbers);
    selection->add_flag("--all", FArgs.All, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "every message")));
    return selection;
}

void TDeclarations::DeclareList()
{
    CLI::App* list = FApp.add_subcommand("list",
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "Lists the messages of a mail file, deleted ones included, in file order: number, status (deleted or "
            "normal), date, from, to, subject, decoded as the window shows them. A folder stored one file per "
            "message (holding cur/ and new/) lists its message files, by name, with a last column file."))
            + " " + Tr(kSeveralFiles));
    MailFilesOperands(list);
    list->add_flag("--deleted", FArgs.Deleted, "only messages marked deleted");
    CLI::Option* keyword = Keyword(
        list, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "only messages whose body holds K, letters in any case")));
    // --decoded only changes where K is looked for, so without --keyword it is refused instead of
    // being ignored.
    list->add_flag("--decoded", FArgs.Decoded,
            Tr(QT_TRANSLATE_NOOP("quillmend-cli", "look for K in the decoded text and decoded Subject, From and To")))
        ->needs(keyword);
    Format(list,
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "tsv (the default), csv (RFC 4180) or json (one object per line, with the raw header bytes in base64 "
            "and the message's offsets)")));
}

void TDeclarations::DeclareSearch()
{
    CLI::App* search = FApp.add_subcommand("search",
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "Lists the messages whose body holds KEYWORD, letters in any case, as `list --keyword KEYWORD` does: "
            "for finding a mail when the folder that held it is not known."))
            + " " + Tr(kSeveralFiles));
    // CLI11 fills operands in the order they are declared, so KEYWORD has to come before the
    // unlimited MAILFILE: in "search invoice Inbox", "invoice" is the keyword.
    search->add_option("KEYWORD", FKeyword, "")
        ->required()
        ->check(NotEmpty(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The keyword is empty."))));
    MailFilesOperands(search);
    search->add_flag("--deleted", FArgs.Deleted, "only messages marked deleted");
    // Needs no other option, unlike list's, because the keyword is a required operand here.
    search->add_flag("--decoded", FArgs.Decoded,
        Tr(QT_TRANSLATE_NOOP(
            "quillmend-cli", "look for KEYWORD in the decoded text and decoded Subject, From and To")));
    Format(search, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "tsv (the default), csv or json, as for `list`")));
}

void TDeclarations::DeclareWriting(const std::string& name, const std::string& toName, const CLI::Validator& to,
    const std::string& toText, const std::string& description)
{
    CLI::App* command = FApp.add_subcommand(name, description);
    MailFilesOperands(command);
    // Validators run in the order added and the first complaint ends the check, so the test for an
    // empty value comes first. Without it restore would accept an empty --to, because
    // kFolderOrNewFile finds no parent folder to object to.
    command->add_option("--to", FTo, toText)
        ->type_name(toName)
        ->required()
        ->check(NotEmpty(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Say where to write: --to."))))
        ->check(to);
    // CLI11 raises the same kind of error for no selection and for two. Diagnosis tells them apart
    // by counting the options given.
    Selection(command, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Selection (exactly one):")))->require_option(1);
    CLI::Option* keyword = Keyword(command,
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "of those, only messages whose body holds K, letters in any case (as the window's filter)")));
    command
        ->add_flag("--decoded", FArgs.Decoded,
            Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                "look for K in the decoded text parts and the decoded Subject, From and To (as the window's \"Search "
                "decoded text\")")))
        ->needs(keyword);
}

void TDeclarations::DeclareCarve()
{
    CLI::App* carve = FApp.add_subcommand("carve",
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "Finds the messages left on a disk image (as dd or ddrescue write it) or a partition or disk "
            "(/dev/sdb1): mail of folders compacted or deleted in Thunderbird often stays on the disk until "
            "something overwrites it. SOURCE is only read. Each message is listed once, in the order found, as "
            "`list` lists a mail file, with the byte offset where it was found, how many copies were found, "
            "whether it ends at a damaged block (its rest may be lost), whether other versions of it were found, "
            "whether it was found as a message of a mail file or as a file of its own (kind), and whether the "
            "mail file given still holds it. With --to, the selected messages are exported as `export` does "
            "instead; with --restore-to, they are written into one new mail folder as `restore` does.")));
    MailFileOperand(carve, "SOURCE");
    carve
        ->add_option("--mail-file", FMailFile,
            Tr(QT_TRANSLATE_NOOP("quillmend-cli", "a mail file whose messages count as \"in a mail file\"")))
        ->type_name("FILE");
    Format(carve, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "tsv (the default), csv or json, as for `list`")));
    CLI::Option* to = carve
                          ->add_option("--to", FTo,
                              Tr(QT_TRANSLATE_NOOP("quillmend-cli", "export the selected messages to FOLDER")))
                          ->type_name("FOLDER")
                          ->check(NotEmpty(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Say where to write: --to."))))
                          ->check(kFolder);
    // Declared after --to and excluding it, which is what Alternative looks for: the usage then
    // shows the two as one choice, with --to first.
    carve
        ->add_option("--restore-to", FRestoreTo,
            Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                "write the selected messages into one new mail folder in FOLDER (in a profile folder: its "
                "Mail/Local Folders), or into the new mail file named")))
        ->type_name("FOLDER_OR_PROFILE")
        ->check(NotEmpty(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Say where to write: --restore-to."))))
        ->check(kFolderOrNewFile)
        ->excludes(to);
    CLI::Option_group* selection = Selection(
        carve, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Selection, with --to or --restore-to (exactly one):")));
    // None is allowed because carve without --to or --restore-to just lists what it finds. That a
    // selection is needed when writing is left to CheckCarve.
    selection->require_option(0, 1);
    // With --restore-to given instead, they go with it (Parse).
    for (CLI::Option* option : selection->get_options())
        option->needs(to);
    Keyword(carve,
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "of those, only messages whose body holds K, letters in any case (as the window's filter)")))
        ->needs(to);
}

void TDeclarations::DeclareScan()
{
    CLI::App* scan = FApp.add_subcommand("scan",
        Tr(QT_TRANSLATE_NOOP("quillmend-cli",
            "Prints the mail files found in the folders and all folders below them (the fixed drives when no "
            "folder is given), one per line: each mail file beside its .msf summary file. A name holding a "
            "control character (a line break, an escape sequence) is printed quoted as $'...' with those "
            "bytes escaped.")));
    // The check runs on each folder given, so one wrong path refuses the whole command before
    // anything is searched.
    scan->add_option("FOLDER", FOperands, "")->check(kFolder);
}

void TDeclarations::Parse(std::vector<std::string> args)
{
    std::reverse(args.begin(), args.end()); // CLI11 takes the arguments last first
    // carve's selection goes with --to or with --restore-to, whichever is given.
    if (std::find(args.begin(), args.end(), "--restore-to") != args.end()
        || std::any_of(args.begin(), args.end(), [](const std::string& a) { return a.starts_with("--restore-to="); }))
        if (CLI::App* carve = FApp.get_subcommand_ptr("carve").get()) {
            // The needs have to be moved before the parse, because CLI11 tests them during it. For
            // "carve disk.img --restore-to Saved --all", --all would otherwise be refused for lack
            // of --to.
            CLI::Option* to = carve->get_option("--to");
            CLI::Option* restoreTo = carve->get_option("--restore-to");
            for (CLI::Option* option : carve->get_options())
                if (option->get_needs().contains(to)) {
                    // The old need is removed as well as the new one added. Otherwise both would
                    // be demanded, although --to and --restore-to exclude each other.
                    option->remove_needs(to);
                    option->needs(restoreTo);
                }
            // The selection sits in a group that the loop above does not reach; that loop moves
            // --keyword.
            for (CLI::App* group : carve->get_subcommands([](const CLI::App* app) { return app->get_name().empty(); }))
                for (CLI::Option* option : group->get_options())
                    if (option->get_needs().contains(to)) {
                        option->remove_needs(to);
                        option->needs(restoreTo);
                    }
        }
    // Throws on any error CLI11 finds, so the checks below see options that are valid one by one
    // and test just how they combine.
    FApp.parse(args);
    if (const CLI::App* carve = Command(); carve && carve->get_name() == "carve")
        CheckCarve(*carve);
    if (const CLI::App* command = Command(); command && command->get_option_no_throw("--profile"))
        CheckMailFiles(*command);
}

// The mail files: named, or a profile's, never both.
void TDeclarations::CheckMailFiles(const CLI::App& command) const
{
    // "list --profile Inbox" passes, with Inbox taken as the profile's path. "list --profile Old
    // Inbox" leaves Inbox as an operand and is refused.
    const bool profile = command.get_option("--profile")->count() > 0;
    if (FOperands.empty() && !profile)
        throw EUsage(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "No mail file given: name mail files or say --profile.")));
    if (!FOperands.empty() && profile)
        throw EUsage(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Give mail files or --profile, not both.")));
}

// With --to, carve exports, with --restore-to it restores: say which messages. A selection
// goes with one of them.
void TDeclarations::CheckCarve(const CLI::App& carve) const
{
    const bool writing = carve.get_option("--to")->count() > 0 || carve.get_option("--restore-to")->count() > 0;
    // carve has exactly one group, its selection, so front() is that one. Its count is 0 when none
    // of --deleted, --numbers and --all was given.
    if (writing && Groups(carve).front()->count_all() == 0)
        throw EUsage(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Say which messages: --deleted, --numbers LIST or --all.")));
}

const CLI::App* TDeclarations::Command() const
{
    // A command is in this list from the moment its name is read, so it is there for the error
    // text even if a later argument fails.
    const auto parsed = FApp.get_subcommands();
    return parsed.empty() ? nullptr : parsed.front();
}

TCommandArgs TDeclarations::Args() const
{
    TCommandArgs args = FArgs;
    // There must be a parsed command, as the pointer is not tested here. ParseCommand asks for the
    // result only after testing it.
    const CLI::App& command = *Command();
    args.Command = command.get_name();
    args.Operands = FOperands;
    // An option the command does not declare counts as not given, so the same code serves all the
    // commands. The count is tested, not the text, which keeps "--profile" without PATH apart from
    // no --profile.
    const auto given = [&](const std::string& name) {
        const CLI::Option* option = command.get_option_no_throw(name);
        return option && option->count() > 0;
    };
    // kMessageNumbers has already put this text through the same function, so a malformed list has
    // been refused before this point.
    if (given("--numbers"))
        args.Numbers = ParseMessageNumbers(FNumbers);
    if (given("--keyword"))
        args.Keyword = FKeyword;
    if (given("--to"))
        args.To = FTo;
    if (given("--mail-file"))
        args.MailFile = FMailFile;
    if (given("--restore-to"))
        args.RestoreTo = FRestoreTo;
    if (given("--profile"))
        args.Profile = FProfile;
    // search takes its keyword as an operand and has no --keyword option, so the test above does
    // not see it.
    if (args.Command == "search")
        args.Keyword = FKeyword;
    args.Format = FFormat == "csv" ? TListFormat::Csv : FFormat == "json" ? TListFormat::Json : TListFormat::Tsv;
    return args;
}

// The name an error of CLI11 starts with ("--to: ..."), or "".
std::string NameIn(const std::string& message)
{
    // "--to: some text" gives "--to". A message about an operand, such as "FOLDER: some text",
    // gives an empty name, and so does one without a colon.
    const size_t colon = message.find(':');
    return message.starts_with("--") && colon != std::string::npos ? message.substr(0, colon) : std::string();
}

std::string TDeclarations::Diagnosis(const CLI::ParseError& error, const CLI::App& command) const
{
    // The cases below read the wording of CLI11's messages as well as the error types, so a
    // changed wording there can make a case miss and let the plain message through. The order
    // matters too: the earlier, more exact tests have to come first.
    const std::string message = error.what();
    const bool source = command.get_name() == "carve";
    // An option the command does not know is the first thing to fix: its value may have been
    // taken for a second operand.
    for (const std::string& extra : command.remaining())
        if (extra.starts_with("-") && extra != "-")
            return Tr(
                QT_TRANSLATE_NOOP("quillmend-cli", "Unknown option \"%1\" for \"%2\"."), { extra, command.get_name() });
    const bool tooManyOperands = dynamic_cast<const CLI::ExtrasError*>(&error)
        || (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && message.starts_with("SOURCE:"));
    if (tooManyOperands && command.get_name() == "scan")
        return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Give the folders before \"--\" or all after it."));
    if (tooManyOperands)
        return source ? Tr(QT_TRANSLATE_NOOP("quillmend-cli", "More than one source given."))
                      : Tr(QT_TRANSLATE_NOOP("quillmend-cli", "More than one mail file given."));
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        std::string name = NameIn(message);
        const CLI::Option* option = name.empty() ? nullptr : command.get_option_no_throw(name);
        // The same error covers too many values and too few. "--to A --to B" counts 2 and is
        // called given twice; "--to" as the last word has no value and falls to the next test.
        if (option && option->count() > 1)
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The option %1 is given twice."), { name });
        if (option)
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The option %1 needs a value."), { name });
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error)) {
        const std::string name = NameIn(message);
        // This is the one option whose check comes from CLI11, with an English text of its own, so
        // the message is built here from the value typed.
        if (name == "--format") {
            const CLI::Option* format = command.get_option_no_throw(name);
            const std::string value = format && !format->results().empty() ? format->results().back() : "";
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Unknown format \"%1\": say tsv, csv or json."), { value });
        }
        // The message has the form "NAME: text", and the text alone is shown, already translated.
        // FOLDER and KEYWORD are operands, so NameIn finds no name for them and they are tested by
        // their prefix.
        if (!name.empty() || message.starts_with("FOLDER: ") || message.starts_with("KEYWORD: "))
            return message.substr(message.find(": ") + 2); // our own validators say it all
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error)) {
        // The message reads "--restore-to excludes --to", so its first and last words are the two
        // options.
        const size_t space = message.find(' ');
        return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Give %1 or %2, not both."),
            { message.substr(0, space), message.substr(message.rfind(' ') + 1) });
    }
    if (dynamic_cast<const CLI::RequiresError*>(&error)) {
        // Parse has moved these needs to --restore-to if that was given, so this message means
        // that neither was. CLI11 names --to alone; the text shown names both.
        if (message.ends_with(" requires --to"))
            return Tr(QT_TRANSLATE_NOOP(
                "quillmend-cli", "A selection goes with --to or --restore-to: say where to write the messages."));
        return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "%1 needs %2."),
            { message.substr(0, message.find(' ')), message.substr(message.rfind(' ') + 1) });
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        if (message.starts_with("KEYWORD"))
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "No keyword given."));
        if (message.starts_with("SOURCE"))
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "No disk image or device given."));
        if (message.starts_with("--to"))
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Say where to write: --to."));
        // What remains is a selection with the wrong number of choices. Two given, as in
        // "--deleted --all", counts 2; none given counts 0 and leads to the second text. carve
        // reaches this with too many choices, as it may have none.
        const std::vector<const CLI::App*> groups = Groups(command);
        if (!groups.empty() && groups.front()->count_all() > 1)
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Give only one of --deleted, --numbers and --all."));
        if (!groups.empty())
            return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Say which messages: --deleted, --numbers LIST or --all."));
    }
    // Errors not covered above keep CLI11's own English text.
    return message;
}

TParsedCommandLine Printed(std::string text)
{
    TParsedCommandLine parsed;
    parsed.Action = TParsedCommandLine::TAction::Print;
    parsed.Text = std::move(text);
    return parsed;
}

TParsedCommandLine BadUsage(std::string text)
{
    TParsedCommandLine parsed;
    parsed.Action = TParsedCommandLine::TAction::BadUsage;
    parsed.Text = std::move(text);
    return parsed;
}

// Writes three lines: what is wrong, the command's usage and where its help is. The usage is
// computed from the declarations as the failed parse left them.
TParsedCommandLine BadUsageOf(const CLI::App& command, const std::string& what)
{
    return BadUsage("quillmend: " + what + "\n"
        + Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Usage: %1"), { Usage(command) }) + "\n"
        + Tr(QT_TRANSLATE_NOOP("quillmend-cli", "See \"%1\"."), { "quillmend " + command.get_name() + " --help" })
        + "\n");
}

TParsedCommandLine ParseCommand(const std::vector<std::string>& args)
{
    // A new object for each call, so values read and needs moved by one parse cannot affect
    // another.
    TDeclarations declarations;
    try {
        declarations.Parse(args);
    } catch (const CLI::CallForHelp&) {
        // The order of the handlers matters: CLI11's requests for help and version derive from
        // ParseError, so a ParseError handler placed before them would report them as bad usage.
        // "list --help" has a command and prints its help, "--help" alone prints the main one.
        const CLI::App* command = declarations.Command();
        return Printed(command ? CommandHelp(*command) : MainHelp(declarations.App()));
    } catch (const CLI::CallForVersion& version) {
        return Printed(std::string(version.what()) + "\n");
    } catch (const CLI::ParseError& error) {
        const CLI::App* command = declarations.Command();
        if (!command) // "--version=x", "--help=x"
            return BadUsage("quillmend: "
                + Tr(QT_TRANSLATE_NOOP("quillmend-cli", "%1. See quillmend --help."), { error.what() }) + "\n");
        return BadUsageOf(*command, declarations.Diagnosis(error, *command));
    } catch (const EUsage& error) {
        // The command is certain to be there, because EUsage is thrown only by the two checks that
        // Parse runs on a parsed command.
        return BadUsageOf(*declarations.Command(), error.what());
    }
    // "--version=0" turns the version off and names no command: nothing was asked for.
    if (declarations.Command() == nullptr)
        return BadUsage(
            "quillmend: " + Tr(QT_TRANSLATE_NOOP("quillmend-cli", "No command given. See quillmend --help.")) + "\n");
    // "--version=0 list ...": the version turned off, then a command. A command is named first.
    if (args.front() != declarations.Command()->get_name())
        return BadUsage("quillmend: "
            + Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Name the command first: quillmend %1 .... See quillmend --help."),
                { declarations.Command()->get_name() })
            + "\n");
    TParsedCommandLine parsed;
    parsed.Action = TParsedCommandLine::TAction::Run;
    parsed.Args = declarations.Args();
    return parsed;
}

} // namespace

// The tests go from the most certain to the least: a command's name, the help and version options,
// Qt's window options, an existing file, and last a word that may be mistyped. Arguments after the
// first are looked at only when ParseCommand gets them.
TParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    if (args.empty())
        return {}; // the window
    const std::string& first = args.front();
    // A command's name wins over a file of the same name. A file called "list" can still be opened
    // as "./list", which matches no command.
    const bool command = std::find(kCommands.begin(), kCommands.end(), first) != kCommands.end();
    if (command || first == "--help" || first == "-h" || first.starts_with("--version"))
        return ParseCommand(args);
    // Whatever follows "help" is dropped, so "help list" prints the main help.
    if (first == "help")
        return ParseCommand({ "--help" });
    // A single "-" is not taken as an option and goes on to the tests for a file and a mistyped
    // command.
    if (first.starts_with("-") && first != "-") {
        if (IsWindowOption(first))
            return {};
        return BadUsage("quillmend: "
            + Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Unknown option \"%1\". See quillmend --help."), { first }) + "\n");
    }
    // With the error code, a path that cannot be examined counts as not existing instead of
    // raising an exception.
    std::error_code error;
    if (std::filesystem::exists(first, error))
        return {}; // a mail file for the window to open
    // A word with a slash was meant as a path, so no similar command is suggested. "lsit" gets
    // past this test and is answered with "list".
    if (first.find('/') != std::string::npos)
        return BadUsage("quillmend: "
            + Tr(QT_TRANSLATE_NOOP(
                     "quillmend-cli", "\"%1\" is neither a command nor an existing file. See quillmend --help."),
                { first })
            + "\n");
    return BadUsage(UnknownCommand(first));
}

} // namespace quillmend
