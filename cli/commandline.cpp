#include "cli/commandline.h"

#include "cli/listformat.h"
#include "discovery/msffiles.h"
#include "discovery/profiles.h"
#include "mailbox/carver.h"
#include "mailbox/emailrange.h"
#include "mailbox/messageexport.h"
#include "mailbox/restore.h"
#include "mailbox/selection.h"
#include "mailbox/thunderbird.h"
#include "mime/messageparts.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/foldsearch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifndef QUILLMEND_VERSION
#define QUILLMEND_VERSION "unknown"
#endif

namespace quillmend {

namespace {

constexpr int kAllDone = 0;
constexpr int kSomeFailed = 1;
constexpr int kBadUsage = 2;

// Bad usage: the text says what is wrong; the command's usage line follows it.
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCommand {
    std::string_view Name;
    std::string_view Usage;
    std::string_view Help;
    std::vector<std::string_view> ValueOptions; // options followed by a value
    std::vector<std::string_view> FlagOptions;
};

constexpr std::string_view kSelectionHelp
    = "Selection (exactly one):\n"
      "  --deleted          the messages Thunderbird marks deleted (X-Mozilla-Status 0x0008 or\n"
      "                     X-Mozilla-Status2 0x00200000) but that are still in the file\n"
      "  --numbers LIST     the messages numbered so, e.g. 3,7,12-20 (numbers as `list` shows them,\n"
      "                     from 0), in that order\n"
      "  --all              every message\n"
      "  --keyword K        of those, only messages whose body holds K, letters in any case (as the\n"
      "                     window's filter)\n"
      "  --decoded          look for K in the decoded text parts and the decoded Subject, From and To\n"
      "                     (as the window's \"Search decoded text\")\n";

const std::vector<TCommand>& Commands()
{
    static const std::vector<TCommand> commands = {
        { "list", "quillmend list MAILFILE [--deleted] [--keyword K [--decoded]] [--format tsv|csv|json]",
            "Lists the messages of a mail file, deleted ones included, in file order: number, status\n"
            "(deleted or normal), date, from, to, subject, decoded as the window shows them.\n\n"
            "  --deleted          only messages marked deleted\n"
            "  --keyword K        only messages whose body holds K, letters in any case\n"
            "  --decoded          look for K in the decoded text and decoded Subject, From and To\n"
            "  --format F         tsv (the default), csv (RFC 4180) or json (one object per line, with\n"
            "                     the raw header bytes in base64 and the message's offsets)\n",
            { "--keyword", "--format" }, { "--deleted", "--decoded" } },
        { "export",
            "quillmend export MAILFILE --to FOLDER (--deleted | --numbers LIST | --all) [--keyword K [--decoded]]",
            "Writes each selected message to FOLDER as RecoveredEmail<number>.eml, as the window's\n"
            "\"Export Selected\" does: never over another file (a taken name gets \" (2)\"), each file\n"
            "whole or not at all, all flushed to disk before the command ends.\n\n",
            { "--to", "--numbers", "--keyword" }, { "--deleted", "--all", "--decoded" } },
        { "restore",
            "quillmend restore MAILFILE --to FOLDER_OR_FILE (--deleted | --numbers LIST | --all) [--keyword K "
            "[--decoded]]",
            "Writes the selected messages into ONE new mail file that Thunderbird opens as a folder,\n"
            "their deleted flags cleared. Given a folder (such as a profile's \"Mail/Local Folders\"),\n"
            "the file is named after the mail file: \"Inbox (recovered)\". It never replaces anything\n"
            "(\"Inbox (recovered) (2)\"), appears whole or not at all and is flushed to disk before the\n"
            "command ends. Restart Thunderbird to see the new folder.\n\n",
            { "--to", "--numbers", "--keyword" }, { "--deleted", "--all", "--decoded" } },
        { "carve",
            "quillmend carve SOURCE [--mail-file FILE] [--format tsv|csv|json] [--to FOLDER (--deleted | "
            "--numbers LIST | --all) [--keyword K]]",
            "Finds the messages left on a disk image (as dd or ddrescue write it) or a partition or disk\n"
            "(/dev/sdb1): mail of folders compacted or deleted in Thunderbird often stays on the disk\n"
            "until something overwrites it. SOURCE is only read. Each message is listed once, in the\n"
            "order found, as `list` lists a mail file, with the byte offset where it was found, how many\n"
            "copies were found, whether it ends at a damaged block (its rest may be lost), whether\n"
            "other versions of it were found, and whether the mail file given still holds it.\n"
            "With --to, the selected messages are exported as `export` does instead.\n\n"
            "  --mail-file FILE   a mail file whose messages count as \"in a mail file\"\n"
            "  --format F         tsv (the default), csv or json, as for `list`\n"
            "  --to FOLDER        export the selected messages to FOLDER\n",
            { "--to", "--numbers", "--keyword", "--format", "--mail-file" }, { "--deleted", "--all" } },
        { "scan", "quillmend scan [FOLDER...]",
            "Prints the mail files found in the folders and all folders below them (the fixed drives\n"
            "when no folder is given), one per line: each mail file beside its .msf summary file.\n",
            {}, {} },
    };
    return commands;
}

const TCommand* FindCommand(std::string_view name)
{
    for (const TCommand& command : Commands())
        if (command.Name == name)
            return &command;
    return nullptr;
}

std::string MainHelp()
{
    std::string text = "Quillmend " QUILLMEND_VERSION " - gets e-mail back out of Thunderbird mail files.\n\n"
                       "Usage:\n"
                       "  quillmend                 start the window\n";
    for (const TCommand& command : Commands())
        text += "  " + std::string(command.Usage) + "\n";
    text += "  quillmend COMMAND --help  what a command does\n"
            "  quillmend --version\n\n"
            "Exit status: 0 all done, 1 some messages failed (each named on stderr), 2 bad usage or\n"
            "the mail file cannot be opened. Mail files are only ever read.\n";
    return text;
}

std::string CommandHelp(const TCommand& command)
{
    std::string text = "Usage: " + std::string(command.Usage) + "\n\n" + std::string(command.Help);
    if (command.Name == "export" || command.Name == "restore" || command.Name == "carve")
        text += kSelectionHelp;
    return text;
}

// The arguments after the command.
struct TArguments {
    std::vector<std::string> Operands;
    std::map<std::string, std::string, std::less<>> Values;
    std::map<std::string, bool, std::less<>> Flags;
    bool Help = false;

    bool Has(std::string_view flag) const { return Flags.contains(flag); }
    std::optional<std::string> Value(std::string_view option) const
    {
        const auto it = Values.find(option);
        return it == Values.end() ? std::nullopt : std::optional(it->second);
    }
};

TArguments ParseArguments(const TCommand& command, int argc, char* argv[])
{
    TArguments args;
    bool optionsEnd = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnd || arg == "-" || !arg.starts_with('-')) {
            args.Operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            args.Help = true;
            continue;
        }
        const size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const auto known = [&](const std::vector<std::string_view>& names) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (known(command.ValueOptions)) {
            std::string value;
            if (equals != std::string_view::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < argc)
                value = argv[++i];
            else
                throw EUsage("The option " + std::string(name) + " needs a value.");
            if (!args.Values.emplace(name, value).second)
                throw EUsage("The option " + std::string(name) + " is given twice.");
        } else if (known(command.FlagOptions) && equals == std::string_view::npos) {
            args.Flags[std::string(name)] = true;
        } else {
            throw EUsage("Unknown option \"" + std::string(arg) + "\" for \"" + std::string(command.Name) + "\".");
        }
    }
    return args;
}

void Error(const std::string& text)
{
    std::fprintf(stderr, "quillmend: %s\n", text.c_str());
}

// Progress on stderr, only when it is a terminal: "<what> <done>/<count>" on one line,
// rewritten in place and cleared at the end.
class TTerminalProgress : public IScanProgress {
public:
    explicit TTerminalProgress(std::string what)
        : FWhat(std::move(what))
        , FShown(::isatty(STDERR_FILENO) == 1)
    {
    }
    void Open(int max) override { FMax = max; }
    void SetProgress(int position) override
    {
        if (FShown)
            std::fprintf(stderr, "\r%s %d/%d", FWhat.c_str(), position, FMax);
    }
    void Close() noexcept override
    {
        if (FShown)
            std::fprintf(stderr, "\r%*s\r", static_cast<int>(FWhat.size()) + 24, "");
    }
    void ProcessMessages() override { }

private:
    std::string FWhat;
    bool FShown;
    int FMax = 0;
};

// Buffered output to stdout that reports a failed write (a full disk, a closed pipe).
class TOutput {
public:
    void Append(std::string_view text)
    {
        FBuffer += text;
        if (FBuffer.size() >= (size_t { 1 } << 20))
            Flush();
    }
    std::string& Buffer() { return FBuffer; }
    void FlushIfFull()
    {
        if (FBuffer.size() >= (size_t { 1 } << 20))
            Flush();
    }
    // False when some output could not be written. A closed standard output (the reader of a
    // pipe has gone, as `| head` does) is no failure: the command ends quietly.
    bool Finish()
    {
        Flush();
        if (!FClosed && std::fflush(stdout) != 0 && errno == EPIPE)
            FClosed = true;
        return FClosed || (!std::ferror(stdout) && !FFailed);
    }

private:
    void Flush()
    {
        if (!FClosed && !FBuffer.empty() && std::fwrite(FBuffer.data(), 1, FBuffer.size(), stdout) != FBuffer.size())
            (errno == EPIPE ? FClosed : FFailed) = true;
        FBuffer.clear();
    }
    std::string FBuffer;
    bool FFailed = false;
    bool FClosed = false;
};

std::string TheMailFile(const TArguments& args)
{
    if (args.Operands.size() != 1)
        throw EUsage(args.Operands.empty() ? "No mail file given." : "More than one mail file given.");
    return args.Operands[0];
}

// --decoded: the keyword is looked for in each message's decoded text parts and decoded
// Subject, From and To, as the window's "Search decoded text" does, instead of the raw body.
bool DecodedSearch(const TArguments& args)
{
    if (!args.Has("--decoded"))
        return false;
    if (!args.Value("--keyword"))
        throw EUsage("--decoded needs --keyword.");
    return true;
}

// Leaves the messages whose decoded text holds the keyword; the raw keyword was not applied.
std::vector<size_t> KeepDecodedMatches(
    const TReadOnlyFile& file, const TEmailArray& emails, std::vector<size_t> nums, const std::string& keyword)
{
    const TCaseFoldSearcher searcher(keyword);
    std::erase_if(nums, [&](size_t num) {
        const TByteRange range = EmailMessage(emails[num]);
        return !DecodedMessageContains(file, range.Start, range.Start + range.Length, searcher);
    });
    return nums;
}

// The selected messages, the keyword matched raw or, with --decoded, in the decoded text.
std::vector<size_t> Selected(
    const TArguments& args, const TReadOnlyFile& file, const TEmailArray& emails, TMessageSelection selection)
{
    if (!DecodedSearch(args))
        return SelectMessages(file, emails, selection);
    const std::string keyword = *selection.Keyword;
    selection.Keyword.reset();
    return KeepDecodedMatches(file, emails, SelectMessages(file, emails, selection), keyword);
}

std::optional<std::string> KeywordOf(const TArguments& args)
{
    std::optional<std::string> keyword = args.Value("--keyword");
    if (keyword && keyword->empty())
        throw EUsage("The keyword is empty.");
    return keyword;
}

// The selection of export and restore: exactly one of --deleted, --numbers, --all; --keyword.
TMessageSelection SelectionOf(const TArguments& args)
{
    const std::optional<std::string> numbers = args.Value("--numbers");
    const int given = int(args.Has("--deleted")) + int(numbers.has_value()) + int(args.Has("--all"));
    if (given != 1)
        throw EUsage(given == 0 ? "Say which messages: --deleted, --numbers LIST or --all."
                                : "Give only one of --deleted, --numbers and --all.");
    TMessageSelection selection;
    selection.DeletedOnly = args.Has("--deleted");
    if (numbers) {
        try {
            selection.Numbers = ParseMessageNumbers(*numbers);
        } catch (const ESelectionError& e) {
            throw EUsage(e.what());
        }
    }
    selection.Keyword = KeywordOf(args);
    return selection;
}

// The mail file, open, and its message index.
struct TIndexedFile {
    TReadOnlyFile File;
    TEmailArray Emails;

    explicit TIndexedFile(const std::string& path)
        : File(path)
    {
        File.AdviseSequential();
        TTerminalProgress progress("Reading " + path);
        Emails = TThunderbirdfile().LoadEmails(File, &progress);
    }
};

std::string ToFolder(const TArguments& args)
{
    const std::optional<std::string> to = args.Value("--to");
    if (!to || to->empty())
        throw EUsage("Say where to write: --to.");
    return *to;
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

int ReportFailures(
    const std::vector<TMessageFailure>& failures, const std::string& flushFailure, const std::string& folder)
{
    for (const TMessageFailure& failure : failures)
        Error("message " + std::to_string(failure.Num) + ": " + failure.Reason);
    if (!flushFailure.empty())
        Error(
            "The files written to \"" + folder + "\" may not be safely on disk: flushing them failed. " + flushFailure);
    return failures.empty() && flushFailure.empty() ? kAllDone : kSomeFailed;
}

int List(const TArguments& args)
{
    const std::string format = args.Value("--format").value_or("tsv");
    const std::map<std::string, TListFormat, std::less<>> formats
        = { { "tsv", TListFormat::Tsv }, { "csv", TListFormat::Csv }, { "json", TListFormat::Json } };
    const auto known = formats.find(format);
    if (known == formats.end())
        throw EUsage("Unknown format \"" + format + "\": say tsv, csv or json.");
    TMessageSelection selection;
    selection.DeletedOnly = args.Has("--deleted");
    selection.Keyword = KeywordOf(args);
    const TIndexedFile mail(TheMailFile(args));
    const std::vector<size_t> nums = Selected(args, mail.File, mail.Emails, selection);

    const TListWriter writer(known->second);
    TOutput out;
    out.Append(writer.Heading());
    for (size_t num : nums) {
        writer.AppendRow(out.Buffer(), num, mail.Emails[num]);
        out.FlushIfFull();
    }
    if (!out.Finish()) {
        Error("Cannot write the list to the standard output.");
        return kSomeFailed;
    }
    return kAllDone;
}

int Export(const TArguments& args)
{
    const std::string folder = ToFolder(args);
    const TMessageSelection selection = SelectionOf(args);
    const std::string path = TheMailFile(args);
    if (!IsFolder(folder))
        throw EUsage("\"" + folder + "\" is not a folder.");
    const TIndexedFile mail(path);
    const std::vector<size_t> nums = Selected(args, mail.File, mail.Emails, selection);
    TTerminalProgress progress("Exporting");
    const TExportResult result = ExportMessages(mail.File, mail.Emails, nums, folder, &progress);

    std::printf(
        "%zu of %zu messages exported to \"%s\".\n", result.Written + result.AlreadyThere, nums.size(), folder.c_str());
    for (const std::string& renamed : result.Renamed)
        std::printf("Written under a new name, another file had the name: %s\n", renamed.c_str());
    if (result.AlreadyThere > 0)
        std::printf("%zu were already there with the same contents and were left as they were.\n", result.AlreadyThere);
    return ReportFailures(result.Failures, result.FlushFailure, folder);
}

int Restore(const TArguments& args)
{
    const std::string to = ToFolder(args);
    const TMessageSelection selection = SelectionOf(args);
    const std::string path = TheMailFile(args);
    const std::string target = IsFolder(to) ? RestoreTargetIn(to, path) : to;
    const TIndexedFile mail(path);
    const std::vector<size_t> nums = Selected(args, mail.File, mail.Emails, selection);
    if (nums.empty()) {
        std::printf("No message is selected: nothing was written.\n");
        return kAllDone;
    }
    TTerminalProgress progress("Restoring");
    TRestoreResult result;
    try {
        result = RestoreMessages(mail.File, mail.Emails, nums, target, &progress);
    } catch (const std::runtime_error& e) { // EFCreateError, EWriteError: nothing was written
        Error(std::string(e.what()) + " Nothing was written.");
        return kSomeFailed;
    }
    const std::string& written = result.File.Path;
    if (result.File.AlreadyThere)
        std::printf("A mail folder with the very same messages is already there: \"%s\". Nothing was written.\n",
            written.c_str());
    else if (!written.empty())
        std::printf("%zu of %zu messages restored into the mail folder \"%s\".\n", result.Restored, nums.size(),
            written.c_str());
    if (!written.empty())
        if (const std::optional<TThunderbirdProfile> profile = ProfileAround(written); profile && profile->InUse)
            std::printf("Thunderbird is running with the profile \"%s\": restart it to see the new folder.\n",
                profile->Folder.c_str());
    return ReportFailures(result.Failures, result.FlushFailure, target);
}

// The carver's progress on stderr, only when it is a terminal: percentage and time left.
class TTerminalCarveProgress : public ICarveProgress {
public:
    TTerminalCarveProgress()
        : FShown(::isatty(STDERR_FILENO) == 1)
    {
    }
    void Open(int max) override { FMax = std::max(max, 1); }
    void SetProgress(int position) override
    {
        FPosition = position;
        Show();
    }
    void Close() noexcept override
    {
        if (FShown)
            std::fprintf(stderr, "\r%*s\r", 60, "");
    }
    void ProcessMessages() override { }
    void SetTimeLeft(std::optional<std::chrono::seconds> left) override { FLeft = left; }
    bool CancelRequested() override { return false; }
    void Found(const TCarveResults& results, const TCarveBatch&) override { FFound = results.Emails.size(); }

private:
    void Show() const
    {
        if (!FShown)
            return;
        std::string left = "time left unknown";
        if (FLeft)
            left = std::to_string(FLeft->count() / 60) + " min " + std::to_string(FLeft->count() % 60) + " s left";
        std::fprintf(stderr, "\rScanning %3d%%, %zu messages found, %s   ",
            static_cast<int>(int64_t { FPosition } * 100 / FMax), FFound, left.c_str());
    }
    bool FShown;
    int FMax = 1;
    int FPosition = 0;
    size_t FFound = 0;
    std::optional<std::chrono::seconds> FLeft;
};

TListFormat FormatOf(const TArguments& args)
{
    const std::string format = args.Value("--format").value_or("tsv");
    const std::map<std::string, TListFormat, std::less<>> formats
        = { { "tsv", TListFormat::Tsv }, { "csv", TListFormat::Csv }, { "json", TListFormat::Json } };
    const auto known = formats.find(format);
    if (known == formats.end())
        throw EUsage("Unknown format \"" + format + "\": say tsv, csv or json.");
    return known->second;
}

TListWriter::TExtraColumns CarveColumns(const TEmail& email, const TCarveInfo& info)
{
    const auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    return { { "offset", std::to_string(email.MessageStart) }, { "copies", std::to_string(info.Copies) },
        { "damaged_end", flag(info.DamagedEnd) }, { "version", flag(info.Version) },
        { "in_mail_file", flag(info.InMailFile) } };
}

int Carve(const TArguments& args)
{
    if (args.Operands.size() != 1)
        throw EUsage(args.Operands.empty() ? "No disk image or device given." : "More than one source given.");
    const std::optional<std::string> to = args.Value("--to");
    if (to && !IsFolder(*to))
        throw EUsage("\"" + *to + "\" is not a folder.");
    std::optional<TMessageSelection> selection;
    if (to)
        selection = SelectionOf(args);
    else if (args.Has("--deleted") || args.Has("--all") || args.Value("--numbers") || args.Value("--keyword"))
        throw EUsage("A selection goes with --to: say where to export the messages.");
    const TListFormat format = FormatOf(args);

    // The one open that takes a block device; without the right to read it, the error says how.
    const TReadOnlyFile source(args.Operands[0], TDiskOrImage {});
    TTerminalCarveProgress progress;
    TCarver carver(&progress);
    if (const std::optional<std::string> mailFile = args.Value("--mail-file"))
        carver.AddMailFile(*mailFile);
    const TCarveResults found = carver.Carve(TFileCarveSource(source));
    for (const TByteRange& bad : found.Unreadable)
        Error("could not read " + std::to_string(bad.Length) + " bytes at offset " + std::to_string(bad.Start)
            + " of \"" + source.FileName() + "\": skipped.");

    if (selection) {
        const std::vector<size_t> nums = SelectMessages(source, found.Emails, *selection);
        TTerminalProgress exporting("Exporting");
        const TExportResult result = ExportMessages(source, found.Emails, nums, *to, &exporting);
        std::printf("%zu of %zu messages exported to \"%s\".\n", result.Written + result.AlreadyThere, nums.size(),
            to->c_str());
        for (const std::string& renamed : result.Renamed)
            std::printf("Written under a new name, another file had the name: %s\n", renamed.c_str());
        return ReportFailures(result.Failures, result.FlushFailure, *to);
    }
    const TListWriter writer(format);
    TOutput out;
    out.Append(writer.Heading(CarveColumns(TEmail {}, TCarveInfo {})));
    for (size_t num = 0; num < found.Emails.size(); ++num) {
        writer.AppendRow(out.Buffer(), num, found.Emails[num], CarveColumns(found.Emails[num], found.Info[num]));
        out.FlushIfFull();
    }
    if (!out.Finish()) {
        Error("Cannot write the list to the standard output.");
        return kSomeFailed;
    }
    return kAllDone;
}

int Scan(const TArguments& args)
{
    for (const std::string& folder : args.Operands)
        if (!IsFolder(folder))
            throw EUsage("\"" + folder + "\" is not a folder.");
    TMsfFiles search;
    if (args.Operands.empty())
        search.GetMailFiles();
    for (const std::string& folder : args.Operands)
        search.ScanFolder(folder, "*.msf", true);
    TOutput out;
    for (const std::string& file : search.Files()) {
        out.Append(file);
        out.Append("\n");
    }
    if (!out.Finish()) {
        Error("Cannot write the list to the standard output.");
        return kSomeFailed;
    }
    return kAllDone;
}

int Run(const TCommand& command, const TArguments& args)
{
    if (command.Name == "list")
        return List(args);
    if (command.Name == "export")
        return Export(args);
    if (command.Name == "restore")
        return Restore(args);
    if (command.Name == "carve")
        return Carve(args);
    return Scan(args);
}

} // namespace

bool IsCommandLine(int argc, char* argv[])
{
    if (argc < 2)
        return false;
    const std::string_view first = argv[1];
    return FindCommand(first) || first == "--help" || first == "-h" || first == "--version" || first == "help";
}

int RunCommandLine(int argc, char* argv[])
{
    // Keywords are bytes of the user's locale, as the window reads them; case is folded by it.
    std::setlocale(LC_ALL, "");
    InitAnsiUpperTable();
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--version") {
        std::printf("quillmend %s\n", QUILLMEND_VERSION);
        return kAllDone;
    }
    const TCommand* command = FindCommand(first);
    if (!command) {
        std::fputs(MainHelp().c_str(), stdout);
        return kAllDone;
    }
    try {
        const TArguments args = ParseArguments(*command, argc, argv);
        if (args.Help) {
            std::fputs(CommandHelp(*command).c_str(), stdout);
            return kAllDone;
        }
        return Run(*command, args);
    } catch (const EUsage& e) {
        Error(e.what());
        std::fprintf(stderr, "Usage: %s\nSee \"quillmend %s --help\".\n", std::string(command->Usage).c_str(),
            std::string(command->Name).c_str());
        return kBadUsage;
    } catch (const ESelectionError& e) {
        Error(e.what());
        return kBadUsage;
    } catch (const EFOpenError& e) {
        Error(e.what());
        return kBadUsage;
    } catch (const std::exception& e) {
        Error(e.what());
        return kSomeFailed;
    }
}

} // namespace quillmend
