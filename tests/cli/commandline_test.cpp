// The command line's parser, called in the test's own process: what each argument list asks
// for, in the user's words when it is wrong.

#include "cli/commandline.h"
#include "cli/terminaltext.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace quillmend {

namespace fs = std::filesystem;
using TAction = TParsedCommandLine::TAction;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// googletest builds a new fixture for each test, so tests share no files. The members initialise
// in declaration order, so FDir must stay first: the other two are made from it.
class Parser : public ::testing::Test {
protected:
    TTempDir FDir;
    // A file that really exists, because the results depend on the disk: as the first word it
    // opens the window, and as the target of --to it is refused as not a folder.
    std::string FMail = FDir.Write("Inbox", "From - Mon Jan  1 00:00:00 2024\n\nbody\n");
    // The temporary folder itself, so it passes as an existing folder, while a new name appended
    // to it stands for something not yet created.
    std::string FOut = FDir.Path().string();
};

// The options a usage line names.
std::set<std::string> OptionsIn(const std::string& line)
{
    std::set<std::string> options;
    // The match ends at the first character that is neither a lower-case letter nor a dash, so
    // "[--format tsv|csv|json]" gives "--format" and "--restore-to" stays whole.
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), option); it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    return options;
}

std::string UsageLine(const std::string& help)
{
    // Without a line break find returns npos, and substr then gives back the whole text.
    return help.substr(0, help.find('\n'));
}

} // namespace

TEST_F(Parser, ReadsEachCommandsOperandsAndOptions)
{
    // Both ways to give a value appear here: joined by "=" for --format, and as the next argument
    // for --keyword.
    const TParsedCommandLine list
        = ParseCommandLine({ "list", FMail, "--format=json", "--keyword", "-apple", "--decoded", "--deleted" });
    // ASSERT rather than EXPECT: the arguments mean nothing unless the parse ended in Run, and the
    // printed text tells why it did not.
    ASSERT_EQ(list.Action, TAction::Run) << list.Text;
    EXPECT_EQ(list.Args.Command, "list");
    EXPECT_THAT(list.Args.Operands, ElementsAre(FMail));
    EXPECT_EQ(list.Args.Format, TListFormat::Json);
    EXPECT_EQ(list.Args.Keyword, "-apple"); // a value that starts with a dash is still the value
    EXPECT_TRUE(list.Args.Decoded);
    EXPECT_TRUE(list.Args.Deleted);

    // Here the options come before the operand. The list "3, 1-2" has a space after its comma and
    // is out of order.
    const TParsedCommandLine exported = ParseCommandLine({ "export", "--numbers", "3, 1-2", "--to", FOut, FMail });
    ASSERT_EQ(exported.Action, TAction::Run) << exported.Text;
    EXPECT_EQ(exported.Args.To, FOut);
    const TMessageSelection selection = exported.Args.Selection();
    // A single number becomes a range with equal ends, 3 to {3, 3}, and the ranges keep the order
    // typed rather than being sorted. The dereference relies on --numbers having been given above.
    EXPECT_THAT(*selection.Numbers, ElementsAre(TNumberRange { 3, 3 }, TNumberRange { 1, 2 }));
    EXPECT_FALSE(selection.Keyword);
    EXPECT_FALSE(selection.DeletedOnly);

    // The target of a restore need not exist as long as its parent folder does. The table of
    // errors below has the opposite case, where the message names the missing parent.
    const TParsedCommandLine restored = ParseCommandLine({ "restore", FMail, "--to", FOut + "/New name", "--all" });
    ASSERT_EQ(restored.Action, TAction::Run) << restored.Text;
    EXPECT_TRUE(restored.Args.All);

    // No test creates disk.img, yet the line parses to Run: the source is not checked at this
    // stage. With neither a target nor a selection carve is still complete, and the format falls
    // back to Tsv.
    const TParsedCommandLine carved = ParseCommandLine({ "carve", "disk.img", "--mail-file", FMail });
    ASSERT_EQ(carved.Action, TAction::Run) << carved.Text;
    EXPECT_EQ(carved.Args.MailFile, FMail);
    EXPECT_FALSE(carved.Args.To);
    EXPECT_EQ(carved.Args.Format, TListFormat::Tsv);

    // After "--" only operands follow. The same folder given twice stays twice.
    const TParsedCommandLine scanned = ParseCommandLine({ "scan", "--", FOut, FOut });
    ASSERT_EQ(scanned.Action, TAction::Run) << scanned.Text;
    EXPECT_THAT(scanned.Args.Operands, ElementsAre(FOut, FOut));
}

TEST_F(Parser, BadUsageSaysWhatIsWrongThenTheCommandsUsage)
{
    // Never created, and inside the test's own folder, so it is sure to be absent.
    const std::string missing = FOut + "/missing";
    // Args must begin with the command's name, since the loop builds the expected usage lines from
    // Args[0]. --profile takes an optional path: in "--profile FOut FMail" FOut is that path,
    // which leaves FMail as a mail file and so a conflict.
    const struct {
        std::vector<std::string> Args;
        // Only the start of the message, without the "quillmend: " prefix, so a row may leave out
        // how the sentence goes on.
        std::string Error;
    } cases[] = {
        { { "list" }, "No mail file given: name mail files or say --profile." },
        { { "list", FMail, "--profile" }, "Give mail files or --profile, not both." },
        { { "restore", "--profile", FOut, FMail, "--to", FOut, "--all" }, "Give mail files or --profile, not both." },
        { { "search" }, "No keyword given." },
        { { "search", "", FMail }, "The keyword is empty." },
        { { "list", FMail, "--bogus" }, "Unknown option \"--bogus\" for \"list\"." },
        { { "list", FMail, "--keyword" }, "The option --keyword needs a value." },
        { { "list", FMail, "--keyword", "" }, "The keyword is empty." },
        { { "list", FMail, "--decoded" }, "--decoded needs --keyword." },
        { { "list", FMail, "--format", "xml" }, "Unknown format \"xml\": say tsv, csv or json." },
        { { "list", FMail, "--numbers", "1" }, "Unknown option \"--numbers\" for \"list\"." },
        { { "export", FMail, "--all" }, "Say where to write: --to." },
        { { "export", FMail, "--to", "", "--all" }, "Say where to write: --to." },
        { { "export", FMail, "--to", FOut }, "Say which messages: --deleted, --numbers LIST or --all." },
        { { "export", FMail, "--to", FOut, "--all", "--deleted" }, "Give only one of --deleted, --numbers and --all." },
        { { "export", FMail, "--to", FOut, "--to", FOut, "--all" }, "The option --to is given twice." },
        { { "export", FMail, "--to", FMail, "--all" }, "\"" + FMail + "\" is not a folder." },
        { { "export", FMail, "--to", FOut, "--numbers", "2-1" }, "The range \"2-1\" runs backwards." },
        { { "export", FMail, "--to", FOut, "--numbers", "1,x" }, "\"x\" is not a message number" },
        { { "restore", FMail, "--to", missing + "/x", "--all" }, "\"" + missing + "\" is not a folder." },
        { { "carve" }, "No disk image or device given." },
        { { "carve", "a", "b" }, "More than one source given." },
        { { "carve", "disk.img", "--all" },
            "A selection goes with --to or --restore-to: say where to write the messages." },
        { { "carve", "disk.img", "--keyword", "k" },
            "A selection goes with --to or --restore-to: say where to write the messages." },
        { { "carve", "disk.img", "--to", FOut }, "Say which messages: --deleted, --numbers LIST or --all." },
        { { "carve", "disk.img", "--restore-to", FOut }, "Say which messages: --deleted, --numbers LIST or --all." },
        { { "carve", "disk.img", "--restore-to", missing + "/x", "--all" }, "\"" + missing + "\" is not a folder." },
        { { "carve", "disk.img", "--to", FOut, "--restore-to", FOut, "--all" },
            "Give --to or --restore-to, not both." },
        { { "carve", "disk.img", "--to", FOut, "--all", "--keyword", "k", "--decoded" },
            "Unknown option \"--decoded\" for \"carve\"." },
        { { "scan", missing }, "\"" + missing + "\" is not a folder." },
    };
    for (const auto& c : cases) {
        const TParsedCommandLine parsed = ParseCommandLine(c.Args);
        ASSERT_EQ(parsed.Action, TAction::BadUsage) << testing::PrintToString(c.Args);
        EXPECT_THAT(parsed.Text, StartsWith("quillmend: " + c.Error)) << testing::PrintToString(c.Args);
        // The line break in front requires the usage to start its own line, and the space behind
        // requires the command's name to end there.
        EXPECT_THAT(parsed.Text, HasSubstr("\nUsage: quillmend " + c.Args[0] + " "));
        EXPECT_THAT(parsed.Text, HasSubstr("\nSee \"quillmend " + c.Args[0] + " --help\".\n"));
    }
}

// Without a command: the window, unless the word is neither a file nor a window option.
TEST_F(Parser, NoCommandIsTheWindowUnlessTheWordIsATypingError)
{
    // An unknown option after an existing file still means the window, while the same option as
    // the first word is an error below. The first element spells out its type because the list's
    // element type can be deduced only from it, the others being bare braces.
    for (const std::vector<std::string>& args : { std::vector<std::string> {}, { FMail }, { FMail, "--bogus" },
             { "-platform", "offscreen" }, { "--platform=offscreen", FMail }, { "-reverse" } })
        EXPECT_EQ(ParseCommandLine(args).Action, TAction::Window) << testing::PrintToString(args);

    // A near miss such as "lsit" gets a suggestion, "frobnicate" gets none, and a path that does
    // not exist gets a message of its own.
    const struct {
        std::string Word;
        std::string Error;
    } cases[] = {
        { "lsit", "quillmend: unknown command 'lsit'; did you mean 'list'?\n" },
        { "exprot", "quillmend: unknown command 'exprot'; did you mean 'export'?\n" },
        { "carv", "quillmend: unknown command 'carv'; did you mean 'carve'?\n" },
        { "frobnicate", "quillmend: unknown command 'frobnicate'; see quillmend --help.\n" },
        { "--bogus", "quillmend: Unknown option \"--bogus\". See quillmend --help.\n" },
        { "-x", "quillmend: Unknown option \"-x\". See quillmend --help.\n" },
        { FOut + "/Inbx", "quillmend: \"" + FOut + "/Inbx\" is neither a command nor an existing file." },
    };
    for (const auto& c : cases) {
        // An existing file follows each word, which shows that a good second argument does not
        // rescue a bad first one.
        const TParsedCommandLine parsed = ParseCommandLine({ c.Word, FMail });
        EXPECT_EQ(parsed.Action, TAction::BadUsage) << c.Word;
        EXPECT_THAT(parsed.Text, StartsWith(c.Error));
    }
}

// The help is made from the same declarations the parser reads: every option a usage line
// offers is taken by that command, and the main help names each command's usage line.
TEST_F(Parser, HelpOffersExactlyTheOptionsEachCommandTakes)
{
    const TParsedCommandLine help = ParseCommandLine({ "--help" });
    ASSERT_EQ(help.Action, TAction::Print);
    EXPECT_EQ(ParseCommandLine({ "help" }).Text, help.Text);
    EXPECT_EQ(ParseCommandLine({ "-h" }).Text, help.Text);
    // Written by hand and compared for equality, so an option added to or removed from a usage
    // line must be changed here too. search has no --keyword because its keyword is an operand.
    const std::map<std::string, std::set<std::string>> taken = {
        { "list", { "--profile", "--deleted", "--keyword", "--decoded", "--format" } },
        { "search", { "--profile", "--deleted", "--decoded", "--format" } },
        { "export", { "--profile", "--to", "--deleted", "--numbers", "--all", "--keyword", "--decoded" } },
        { "restore", { "--profile", "--to", "--deleted", "--numbers", "--all", "--keyword", "--decoded" } },
        { "carve",
            { "--mail-file", "--format", "--to", "--restore-to", "--deleted", "--numbers", "--all", "--keyword" } },
        { "scan", {} },
    };
    for (const auto& [command, options] : taken) {
        const TParsedCommandLine commandHelp = ParseCommandLine({ command, "--help" });
        ASSERT_EQ(commandHelp.Action, TAction::Print) << command;
        const std::string usage = UsageLine(commandHelp.Text);
        EXPECT_THAT(usage, StartsWith("Usage: quillmend " + command));
        EXPECT_EQ(OptionsIn(usage), options) << usage;
        // substr(7) cuts off "Usage: ", which is seven characters long. The main help must show
        // the rest on a line of its own, indented by two spaces.
        EXPECT_THAT(help.Text, HasSubstr("\n  " + usage.substr(7) + "\n"));
        // The option comes last and without a value, so a parse may well fail: "list x --keyword"
        // lacks its value. What counts is that the failure is not an unknown option.
        for (const std::string& option : options)
            EXPECT_THAT(ParseCommandLine({ command, "x", option }).Text, Not(HasSubstr("Unknown option")))
                << command << " " << option;
    }
    // The nesting of the brackets states the rules: a selection is allowed only with a target, and
    // a target requires one.
    EXPECT_EQ(UsageLine(ParseCommandLine({ "carve", "--help" }).Text),
        "Usage: quillmend carve SOURCE [--mail-file FILE] [--format tsv|csv|json] [(--to FOLDER | --restore-to "
        "FOLDER_OR_PROFILE) (--deleted | "
        "--numbers LIST | --all) [--keyword K]]");
    // Asking for help wins over errors: this line lacks both --to and a selection, yet prints the
    // usage.
    EXPECT_EQ(UsageLine(ParseCommandLine({ "export", FMail, "--help" }).Text),
        "Usage: quillmend export (MAILFILE... | --profile [PATH]) --to FOLDER (--deleted | --numbers LIST | --all) "
        "[--keyword K [--decoded]]");
    EXPECT_EQ(UsageLine(ParseCommandLine({ "search", "--help" }).Text),
        "Usage: quillmend search KEYWORD (MAILFILE... | --profile [PATH]) [--deleted] [--decoded] "
        "[--format tsv|csv|json]");
    const TParsedCommandLine version = ParseCommandLine({ "--version" });
    EXPECT_EQ(version.Action, TAction::Print);
    EXPECT_EQ(version.Text, "quillmend " QUILLMEND_VERSION "\n");
    // A version flag given a false value asks for nothing (found by the fuzz target).
    for (const std::string& off : { std::string("--version=0"), std::string("--version=-0\xfds") }) {
        // The second spelling is "-0" followed by the byte 0xFD and an "s": the escape ends at
        // "s", which is no hex digit. It still counts as false.
        const TParsedCommandLine parsed = ParseCommandLine({ off });
        EXPECT_EQ(parsed.Action, TAction::BadUsage) << off;
        EXPECT_EQ(parsed.Text, "quillmend: No command given. See quillmend --help.\n") << off;
    }
    // Nor does it put a command after it (found by the fuzz target): the command comes first.
    const TParsedCommandLine after = ParseCommandLine({ "--version=-0", "list", "box" });
    EXPECT_EQ(after.Action, TAction::BadUsage);
    EXPECT_EQ(after.Text, "quillmend: Name the command first: quillmend list .... See quillmend --help.\n");
}

// A name comes out either unchanged or wholly inside $'...', the shell's quoting with escapes.
// Quotes and backslashes alone do not cause quoting, but are escaped once something else has.
TEST(TerminalName, EscapesWhatWouldSplitTheLineOrReachTheTerminal)
{
    // C++ hex escapes take as many hex digits as follow, hence the "e" written as \x65 and the
    // literal split before "2J". The name with a NUL needs its length, 11, or it would end at that
    // byte.
    const struct {
        std::string Name;
        // The doubled backslashes are C++ spelling: "\\n" here is a backslash and an "n" in the
        // result, not a line break.
        std::string Shown;
    } cases[] = {
        { "/home/ann/Mail/Inbox", "/home/ann/Mail/Inbox" },
        { "/m/Gr\xc3\xbc\xc3\x9f\x65 it's \\ here", "/m/Gr\xc3\xbc\xc3\x9f\x65 it's \\ here" }, // printable
        { "/m/two\nlines", "$'/m/two\\nlines'" },
        { "/m/\x1b[31mred\x1b[0m", "$'/m/\\e[31mred\\e[0m'" },
        { "/m/tab\there's \\", "$'/m/tab\\there\\'s \\\\'" },
        { "/m/c1\xc2\x9b"
          "2J",
            "$'/m/c1\\xc2\\x9b2J'" }, // C1 CSI
        { "/m/latin1\xe9\x9b", "$'/m/latin1\\xe9\\x9b'" }, // not UTF-8
        { std::string("/m/nul\0del\x7f", 11), "$'/m/nul\\x00del\\x7f'" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalName(c.Name), c.Shown);
}

} // namespace quillmend
