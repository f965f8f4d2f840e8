#include "cli/commandline.h"

#include "cli/listformat.h"
#include "discovery/msffiles.h"
#include "discovery/profiles.h"
#include "jobs/diskscanjob.h"
#include "jobs/exportjob.h"
#include "jobs/filterjob.h"
#include "jobs/indexjob.h"
#include "mailbox/batchresult.h"
#include "platform/casetable.h"
#include "platform/fileio.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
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

// Set by Ctrl+C (SIGINT) while an export or a restore runs: the job stops between two messages.
volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void OnInterrupt(int)
{
    gInterrupted = 1;
}

// While it lives, Ctrl+C asks the running job to stop instead of ending the program, so that the
// files written so far are kept and flushed. SIGINT is unblocked too: a Ctrl+C that came while it
// was blocked is taken now.
class TInterruptCancels {
public:
    TInterruptCancels()
    {
        gInterrupted = 0;
        struct sigaction action { };
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &action, &FOld);
        sigset_t interrupt;
        sigemptyset(&interrupt);
        sigaddset(&interrupt, SIGINT);
        ::sigprocmask(SIG_UNBLOCK, &interrupt, &FOldMask);
    }
    ~TInterruptCancels()
    {
        ::sigprocmask(SIG_SETMASK, &FOldMask, nullptr);
        ::sigaction(SIGINT, &FOld, nullptr);
    }
    TInterruptCancels(const TInterruptCancels&) = delete;
    TInterruptCancels& operator=(const TInterruptCancels&) = delete;

private:
    struct sigaction FOld { };
    sigset_t FOldMask {};
};

// Progress on stderr, only when it is a terminal: "<label> <done>/<total>" on one line,
// rewritten in place and cleared at the end. Ctrl+C (see TInterruptCancels) cancels.
class TTerminalProgress : public IProgress {
public:
    TTerminalProgress()
        : FShown(::isatty(STDERR_FILENO) == 1)
    {
    }
    void Open(const std::string& label, int64_t total) override
    {
        FWhat = label;
        FMax = total;
    }
    void Step(int64_t done) override
    {
        if (FShown)
            std::fprintf(
                stderr, "\r%s %lld/%lld", FWhat.c_str(), static_cast<long long>(done), static_cast<long long>(FMax));
    }
    void Label(const std::string&) override { }
    bool Cancelled() override { return gInterrupted != 0; }
    void Close() noexcept override
    {
        if (FShown)
            std::fprintf(stderr, "\r%*s\r", static_cast<int>(FWhat.size()) + 24, "");
    }
    void ProcessMessages() override { }

private:
    std::string FWhat;
    bool FShown;
    int64_t FMax = 0;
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

// The selected messages, the keyword matched raw or, with --decoded, in the decoded text.
// Messages that could not be read to search them are named on stderr and set problem.
std::vector<size_t> Selected(const TArguments& args, const TReadOnlyFile& file, const TEmailArray& emails,
    TMessageSelection selection, bool& problem)
{
    selection.Decoded = DecodedSearch(args);
    std::vector<size_t> notSearchedWhole;
    std::vector<TMessageFailure> notRead;
    std::vector<size_t> nums = SelectMessages(file, emails, selection, nullptr, &notSearchedWhole, &notRead);
    for (const size_t num : notSearchedWhole)
        std::fprintf(stderr,
            "quillmend: message %zu was not searched whole (too many parts or header lines); "
            "a match in the rest is not found.\n",
            num);
    for (const TMessageFailure& failure : notRead)
        std::fprintf(stderr, "quillmend: message %zu could not be searched: %s\n", failure.Num, failure.Reason.c_str());
    problem = problem || !notRead.empty();
    return nums;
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

// The mail file (a summary file "X.msf" stands for X), open, and its message index.
// What went wrong while the file was read (a read error, the file shrank) is told on stderr
// once the command's work is done, and makes the exit status 1.
struct TIndexedFile {
    TReadOnlyFile File;
    TListedSource Listed;
    std::string Problem;

    explicit TIndexedFile(const std::string& chosen)
        : File(MailFileFor(chosen))
    {
        TTerminalProgress progress;
        TIndexResult indexed = IndexMailFile(File, &progress);
        Listed = std::move(indexed.Listed);
        Problem = std::move(indexed.Problem);
    }
    const TEmailArray& Emails() const { return *Listed.Emails; }
    // The exit status after the command's own: a problem in reading makes it 1.
    int Status(int status) const
    {
        if (Problem.empty())
            return status;
        Error(Problem);
        return std::max(status, kSomeFailed);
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

void PrintSummary(const TBatchReport& report)
{
    for (const std::string& line : report.Summary)
        std::printf("%s\n", line.c_str());
}

// The report's problems on stderr; the exit status.
int PrintProblems(const TBatchReport& report, const TBatchResult& result)
{
    for (const std::string& line : report.Problems)
        Error(line);
    return report.Problem || result.Cancelled ? kSomeFailed : kAllDone;
}

int Report(const TBatchResult& result, TBatchJob job, const std::string& folder)
{
    const TBatchReport report = RenderBatchResult(result, job, folder, {}, TReportStyle::CommandLine);
    PrintSummary(report);
    return PrintProblems(report, result);
}

// Exports the messages numbered nums of the listed source to folder; Ctrl+C stops it.
int ExportAndReport(const TListedSource& listed, const std::vector<size_t>& nums, const std::string& folder)
{
    TTerminalProgress progress;
    const TInterruptCancels interrupt;
    return Report(ExportListed(listed, nums, folder, &progress), TBatchJob::Export, folder);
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
    bool unread = false;
    const std::vector<size_t> nums = Selected(args, mail.File, mail.Emails(), selection, unread);

    const TListWriter writer(known->second);
    TOutput out;
    out.Append(writer.Heading());
    for (size_t num : nums) {
        writer.AppendRow(out.Buffer(), num, mail.Emails()[num]);
        out.FlushIfFull();
    }
    if (!out.Finish()) {
        Error("Cannot write the list to the standard output.");
        return kSomeFailed;
    }
    return mail.Status(unread ? kSomeFailed : kAllDone);
}

int Export(const TArguments& args)
{
    const std::string folder = ToFolder(args);
    const TMessageSelection selection = SelectionOf(args);
    const std::string path = TheMailFile(args);
    if (!IsFolder(folder))
        throw EUsage("\"" + folder + "\" is not a folder.");
    const TIndexedFile mail(path);
    bool unread = false;
    const std::vector<size_t> nums = Selected(args, mail.File, mail.Emails(), selection, unread);
    const int status = ExportAndReport(mail.Listed, nums, folder);
    return mail.Status(unread ? kSomeFailed : status);
}

int Restore(const TArguments& args)
{
    const std::string to = ToFolder(args);
    const TMessageSelection selection = SelectionOf(args);
    const TIndexedFile mail(TheMailFile(args));
    const std::string target = RestoreTargetFor(to, mail.Listed.Path);
    bool unread = false;
    const std::vector<size_t> nums = Selected(args, mail.File, mail.Emails(), selection, unread);
    if (nums.empty()) {
        std::printf("No message is selected: nothing was written.\n");
        return mail.Status(unread ? kSomeFailed : kAllDone);
    }
    TTerminalProgress progress;
    TRestoreResult result;
    try {
        const TInterruptCancels interrupt;
        result = RestoreListed(mail.Listed, nums, target, &progress);
    } catch (const EFileError& e) { // EFCreateError, EWriteError: nothing was written
        Error(std::string(e.what()) + " Nothing was written.");
        return mail.Status(kSomeFailed);
    }
    const std::string& written = result.File.Path;
    const TBatchReport report
        = RenderBatchResult(result, TBatchJob::Restore, target, written, TReportStyle::CommandLine);
    PrintSummary(report);
    if (!written.empty())
        if (const std::optional<TThunderbirdProfile> profile = ProfileAround(written); profile && profile->InUse)
            std::printf("Thunderbird is running with the profile \"%s\": restart it to see the new folder.\n",
                profile->Folder.c_str());
    const int status = PrintProblems(report, result);
    return mail.Status(unread ? kSomeFailed : status);
}

// The carver's progress on stderr, only when it is a terminal: percentage, messages found and
// the time left.
class TTerminalCarveProgress : public IProgress, public ICarveListener {
public:
    TTerminalCarveProgress()
        : FShown(::isatty(STDERR_FILENO) == 1)
    {
    }
    void Open(const std::string& label, int64_t total) override
    {
        FLabel = label;
        FMax = std::max<int64_t>(total, 1);
    }
    void Step(int64_t done) override
    {
        FPosition = done;
        Show();
    }
    void Label(const std::string& text) override { FLabel = text; }
    bool Cancelled() override { return false; }
    void Close() noexcept override
    {
        if (FShown)
            std::fprintf(stderr, "\r%*s\r", 80, "");
    }
    void ProcessMessages() override { }
    void Found(const TCarveResults& results, const TCarveBatch&) override { FFound = results.Emails.size(); }

private:
    void Show() const
    {
        if (FShown)
            std::fprintf(stderr, "\rScanning %3d%%, %zu messages found, %s   ",
                static_cast<int>(FPosition * 100 / FMax), FFound, FLabel.c_str());
    }
    bool FShown;
    int64_t FMax = 1;
    int64_t FPosition = 0;
    size_t FFound = 0;
    std::string FLabel;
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

    std::vector<std::string> mailFiles;
    if (const std::optional<std::string> mailFile = args.Value("--mail-file"))
        mailFiles.push_back(*mailFile);
    TTerminalCarveProgress progress;
    const TDiskScanResult found
        = ScanDiskOrImage(args.Operands[0], mailFiles, TMailFileErrors::Throw, &progress, &progress);
    const TListedSource& listed = found.Listed;
    for (const TByteRange& bad : found.Unreadable)
        Error("could not read " + std::to_string(bad.Length) + " bytes at offset " + std::to_string(bad.Start)
            + " of \"" + listed.Path + "\": skipped.");

    const TEmailArray& emails = *listed.Emails;
    if (selection)
        return ExportAndReport(listed, SelectMessages(*listed.Open(), emails, *selection), *to);
    const TListWriter writer(format);
    TOutput out;
    out.Append(writer.Heading(CarveColumns(TEmail {}, TCarveInfo {})));
    for (size_t num = 0; num < emails.size(); ++num) {
        writer.AppendRow(out.Buffer(), num, emails[num], CarveColumns(emails[num], listed.Carve->at(num)));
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
    InitLocaleUpperTable();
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
