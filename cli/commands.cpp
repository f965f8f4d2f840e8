#include "cli/commands.h"

#include "cli/clitext.h"
#include "cli/listformat.h"
#include "cli/terminaltext.h"
#include "discovery/msffiles.h"
#include "discovery/profiles.h"
#include "jobs/carvedbatch.h"
#include "jobs/diskscanjob.h"
#include "jobs/exportjob.h"
#include "jobs/filterjob.h"
#include "jobs/indexjob.h"
#include "jobs/mailfileslist.h"
#include "jobs/profileindexjob.h"
#include "mailbox/batchresult.h"
#include "mailbox/messagefolder.h"
#include "mailbox/restoreahead.h"
#include "mailbox/selection.h"
#include "platform/fileio.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quillmend {

namespace {

constexpr int kAllDone = 0;
constexpr int kSomeFailed = 1;
constexpr int kBadUsage = 2;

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
        // A block of rows as large as the buffer goes out as it is, without a copy.
        if (text.size() >= kFlushBytes) {
            Flush();
            Write(text);
            return;
        }
        FBuffer += text;
        FlushIfFull();
    }
    std::string& Buffer() { return FBuffer; }
    void FlushIfFull()
    {
        if (FBuffer.size() >= kFlushBytes)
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
    static constexpr size_t kFlushBytes = size_t { 1 } << 18;
    void Flush()
    {
        Write(FBuffer);
        FBuffer.clear();
    }
    void Write(std::string_view text)
    {
        if (!FClosed && !text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
            (errno == EPIPE ? FClosed : FFailed) = true;
    }
    std::string FBuffer;
    bool FFailed = false;
    bool FClosed = false;
};

// The note on bytes before a mail file's first separator line.
std::string NoMessageBytes(size_t bytes, const std::string& file, bool listedAsFragment)
{
    if (listedAsFragment)
        return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                       "%n bytes of %1 lie in no message (before the first separator line); they are listed as a "
                       "fragment."),
            "%n byte of %1 lies in no message (before the first separator line); it is listed as a fragment.", bytes,
            { file });
    return TrN(
        QT_TRANSLATE_N_NOOP("quillmend-cli", "%n bytes of %1 lie in no message (before the first separator line)."),
        "%n byte of %1 lies in no message (before the first separator line).", bytes, { file });
}

// Says that message number was not searched whole, or could not be searched for reason.
void NotSearchedWhole(size_t number)
{
    Error(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                 "message %1 was not searched whole (too many parts or header lines); a match in the rest is not "
                 "found."),
        { std::to_string(number) }));
}

void NotSearched(size_t number, const std::string& reason)
{
    Error(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "message %1 could not be searched: %2"),
        { std::to_string(number), reason }));
}

// The mail file (a summary file "X.msf" stands for X), open, and its message index.
// What went wrong while the file was read (a read error, the file shrank) is told on stderr
// once the command's work is done, and makes the exit status 1.
struct TIndexedFile {
    TReadOnlyFile File;
    TListedSource Listed;
    std::string Problem;
    std::string WithoutSeparator;

    explicit TIndexedFile(const std::string& chosen)
        : File(MailFileFor(chosen))
    {
        TTerminalProgress progress;
        TIndexResult indexed = IndexMailFile(File, &progress);
        Listed = std::move(indexed.Listed);
        Problem = std::move(indexed.Problem);
        WithoutSeparator = std::move(indexed.WithoutSeparator);
        if (WithoutSeparator.empty() && indexed.BytesInNoMessage > 0)
            Error(NoMessageBytes(
                indexed.BytesInNoMessage, File.FileName(), !Emails().empty() && Emails().front().Fragment));
    }
    const TEmailArray& Emails() const { return *Listed.Emails; }
    // The exit status after the command's own: a problem in reading makes it 1.
    int Status(int status) const
    {
        // No message found where text was: say what the file looks like instead.
        if (!WithoutSeparator.empty()) {
            Error(WithoutSeparator);
            status = std::max(status, kSomeFailed);
        }
        if (Problem.empty())
            return status;
        Error(Problem);
        return std::max(status, kSomeFailed);
    }
};

// The selected messages, the keyword matched raw or, with --decoded, in the decoded text.
// Messages that could not be read to search them are named on stderr and set problem.
std::vector<size_t> Selected(
    const TReadOnlyFile& file, const TEmailArray& emails, const TMessageSelection& selection, bool& problem)
{
    std::vector<size_t> notSearchedWhole;
    std::vector<TMessageFailure> notRead;
    std::vector<size_t> nums = SelectMessages(file, emails, selection, nullptr, &notSearchedWhole, &notRead);
    for (const size_t num : notSearchedWhole)
        NotSearchedWhole(num);
    for (const TMessageFailure& failure : notRead)
        NotSearched(failure.Num, failure.Reason);
    problem = problem || !notRead.empty();
    return nums;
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

// Exports with export (given the progress) to folder and reports it; Ctrl+C stops it.
int ExportAndReport(const std::function<TBatchResult(IProgress*)>& exportTo, const std::string& folder)
{
    TTerminalProgress progress;
    const TInterruptCancels interrupt;
    return Report(exportTo(&progress), TBatchJob::Export, folder);
}

// Exports the messages numbered nums of the listed source to folder; Ctrl+C stops it.
int ExportAndReport(const TListedSource& listed, const std::vector<size_t>& nums, const std::string& folder)
{
    return ExportAndReport([&](IProgress* progress) { return ExportListed(listed, nums, folder, progress); }, folder);
}

// ---- Several mail files: named, or a profile's ----

// Bad usage found while the command runs (no profile found): exit status 2.
class EUsageNow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The mail files a command reads, each with the text of its folder column.
struct TMailFileNames {
    std::vector<std::string> Paths;
    std::vector<std::string> Folders;
};

TMailFileNames MailFileNames(const TCommandArgs& args)
{
    TMailFileNames names;
    if (!args.Profile) {
        for (const std::string& operand : args.Operands) {
            names.Paths.push_back(MailFileFor(operand));
            names.Folders.push_back(operand);
        }
        return names;
    }
    std::string folder = *args.Profile;
    if (folder.empty()) {
        const std::optional<TThunderbirdProfile> profile = DefaultThunderbirdProfile();
        if (!profile)
            throw EUsageNow(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                                   "No Thunderbird profile found in %1 (.thunderbird, Snap, Flatpak): give its folder, "
                                   "--profile PATH."),
                { HomeFolder() }));
        folder = profile->Folder;
    }
    for (const TProfileMailFile& file : ProfileMailFiles(folder)) {
        names.Paths.push_back(file.Path);
        names.Folders.push_back(file.Relative);
    }
    if (names.Paths.empty())
        throw EUsageNow(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                               "No mail file found in the profile \"%1\" (below its Mail and ImapMail folders)."),
            { folder }));
    return names;
}

// The mail files, indexed on every core, listed in one index in the order named
// (ListMailFiles); what could not be read is told on stderr as it is for one file.
class TIndexedFiles {
public:
    explicit TIndexedFiles(const TCommandArgs& args)
        : FNames(MailFileNames(args))
    {
        TTerminalProgress progress;
        FListed = ListMailFiles(FNames.Paths, &progress);
        // Bytes before the first separator line: only a mail file has them, in its one part.
        for (size_t p = 0; p < FListed.Listed.Parts.size(); ++p) {
            const TFileOutcome& file = FListed.Files[FListed.Given[p]];
            const TListedPart& part = FListed.Listed.Parts[p];
            if (part.Folder.empty() && file.Error.empty() && file.WithoutSeparator.empty() && file.BytesInNoMessage > 0)
                Error(
                    NoMessageBytes(file.BytesInNoMessage, part.Path, part.Count > 0 && Emails()[part.First].Fragment));
        }
    }

    const TListedSource& Listed() const { return FListed.Listed; }
    const TEmailArray& Emails() const { return *FListed.Listed.Emails; }
    const std::string& Folder(size_t num) const { return FNames.Folders[FListed.Given[FListed.Listed.PartOf(num)]]; }

    // The messages selected, in the combined list's numbering: the listed numbers in their order
    // (each once) or every message in list order, those the other conditions drop left out.
    // Messages that could not be read to search them are named on stderr and set problem.
    std::vector<size_t> Selected(const TMessageSelection& selection, bool& problem) const
    {
        const size_t total = Emails().size();
        // The numbers of several mail files run on through the combined list: one past its end is
        // said with how many files hold how many messages. One per-message folder or a profile's
        // one mail file is said of as a mail file is.
        if (selection.Numbers && FNames.Paths.size() > 1)
            for (const TNumberRange& range : *selection.Numbers)
                if (range.Last >= total)
                    throw ESelectionError(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                                  "There is no message %1: the %2 mail files hold %n messages, "
                                                  "numbered from 0."),
                        "There is no message %1: the %2 mail files hold %n message, numbered from 0.", total,
                        { std::to_string(range.Last), std::to_string(FNames.Paths.size()) }));
        const std::vector<size_t> nums = NumbersOf(FNames.Paths.front(), total, selection.Numbers);
        const TMessageFilter filter = FilterOf(selection);
        std::vector<TPartNotSearched> notSearched;
        TFilterResult found = FilterListed(Listed(), nums, filter, nullptr, {}, &notSearched);
        std::vector<bool> told(FListed.Listed.Parts.size());
        for (const TPartNotSearched& part : notSearched)
            if (!told[part.Part]) {
                told[part.Part] = true;
                Error(part.Reason + " Its messages were not searched.");
            }
        for (const size_t num : found.NotSearchedWhole)
            std::fprintf(stderr,
                "quillmend: message %zu was not searched whole (too many parts or header lines); "
                "a match in the rest is not found.\n",
                num);
        for (const TMessageFailure& failure : found.NotRead)
            std::fprintf(
                stderr, "quillmend: message %zu could not be searched: %s\n", failure.Num, failure.Reason.c_str());
        problem = problem || !notSearched.empty() || !found.NotRead.empty();
        return std::move(found.Nums);
    }

    // The exit status after the command's own: a file not read fully makes it 1.
    int Status(int status) const
    {
        for (const TFileOutcome& file : FListed.Files)
            for (const std::string* problem : { &file.Error, &file.WithoutSeparator, &file.Problem })
                if (!problem->empty()) {
                    Error(*problem);
                    status = std::max(status, kSomeFailed);
                }
        return status;
    }

private:
    TMailFileNames FNames;
    TFilesListed FListed;
};

// Writes out what is left of the list; false (said on standard error) when the standard output
// could not be written.
bool FinishRows(TOutput& out)
{
    if (!out.Finish()) {
        Error(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot write the list to the standard output.")));
        return false;
    }
    return true;
}

// Prints Heading, then Count rows that AppendRow(buffer, i) writes into the output's buffer, in
// blocks; false (said on standard error) when the standard output could not be written.
template <class TAppendRow> bool PrintRows(const std::string& Heading, size_t Count, TAppendRow AppendRow)
{
    TOutput out;
    out.Append(Heading);
    for (size_t i = 0; i < Count; ++i) {
        AppendRow(out.Buffer(), i);
        out.FlushIfFull();
    }
    return FinishRows(out);
}

// PrintRows for rows that AppendRow may make on several threads at once (it reads only what does
// not change while they run): blocks of rows are made ahead on a few threads and written in their
// order, so the output is the same byte for byte. Making the rows (four header values decoded,
// the date read) is most of what a list costs past the index.
template <class TAppendRow>
bool PrintRowsOnSeveralThreads(const std::string& Heading, size_t Count, const TAppendRow& AppendRow)
{
    constexpr size_t kBlockRows = 2048;
    const size_t threads = std::min<size_t>(std::thread::hardware_concurrency(), 8);
    if (threads < 2 || Count < 2 * kBlockRows)
        return PrintRows(Heading, Count, AppendRow);
    const auto block = [&AppendRow, Count](size_t first) {
        std::string text;
        for (size_t i = first; i < std::min(first + kBlockRows, Count); ++i)
            AppendRow(text, i);
        return text;
    };
    TOutput out;
    out.Append(Heading);
    std::deque<std::future<std::string>> ahead; // in row order
    for (size_t next = 0; next < Count || !ahead.empty();) {
        for (; ahead.size() <= threads && next < Count; next += kBlockRows)
            ahead.push_back(std::async(std::launch::async, block, next));
        out.Append(ahead.front().get());
        ahead.pop_front();
    }
    return FinishRows(out);
}

// An index that a listing command keeps until the process ends: its memory goes back to the system
// with the process, not record by record (the header values of 95,000 messages are some 400,000
// heap blocks: freeing them one by one costs the list of a 1 GiB mail file a twentieth of its time).
// Each command runs once per process (cli/main.cpp).
template <class TIndexed, class TArg> const TIndexed& KeptUntilExit(const TArg& arg)
{
    return *new TIndexed(arg);
}

// Several mail files, a profile's, or a per-message folder: listed as several parts (the
// folder's one per message file), with the folder column.
bool SeveralFiles(const TCommandArgs& args)
{
    return args.Profile || args.Operands.size() > 1
        || (args.Operands.size() == 1 && IsMessageFolder(MailFileFor(args.Operands.front())));
}

int ListSeveral(const TCommandArgs& args)
{
    const TIndexedFiles& mail = KeptUntilExit<TIndexedFiles>(args);
    bool unread = false;
    const std::vector<size_t> nums = mail.Selected(args.Selection(), unread);
    const TListWriter writer(args.Format);
    if (!PrintRowsOnSeveralThreads(writer.Heading({ { "folder", {} } }), nums.size(), [&](std::string& out, size_t i) {
            writer.AppendRow(
                out, nums[i], mail.Emails()[nums[i]], { { "folder", writer.TextValue(mail.Folder(nums[i])) } });
        }))
        return kSomeFailed;
    return mail.Status(unread ? kSomeFailed : kAllDone);
}

int ExportSeveral(const TCommandArgs& args)
{
    const TIndexedFiles mail(args);
    bool unread = false;
    const std::vector<size_t> nums = mail.Selected(args.Selection(), unread);
    TTerminalProgress progress;
    int status = kAllDone;
    {
        const TInterruptCancels interrupt;
        status = Report(ExportListed(mail.Listed(), nums, *args.To, &progress), TBatchJob::Export, *args.To);
    }
    return mail.Status(unread ? kSomeFailed : status);
}

// Says so when Thunderbird runs with the profile the new mail file was written into.
void TellRestart(const TRestoreResult& result)
{
    const std::string& written = result.File.Path;
    // A folder with the same messages already there: nothing new to see.
    if (!written.empty() && !result.File.AlreadyThere)
        if (const std::optional<TThunderbirdProfile> profile = ProfileAround(written); profile && profile->InUse)
            std::printf("%s\n",
                Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                       "Thunderbird is running with the profile \"%1\": restart it to see the new folder."),
                    { profile->Folder })
                    .c_str());
}

// Restores with restore (given the progress) into the new mail file target and reports it.
int RestoreAndReport(const std::function<TRestoreResult(IProgress*)>& restore, const std::string& target)
{
    TTerminalProgress progress;
    TRestoreResult result;
    try {
        const TInterruptCancels interrupt;
        result = restore(&progress);
    } catch (const EFileError& e) { // EFCreateError, EWriteError: nothing was written
        Error(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "%1 Nothing was written."), { e.what() }));
        return kSomeFailed;
    }
    const std::string& written = result.File.Path;
    const TBatchReport report
        = RenderBatchResult(result, TBatchJob::Restore, target, written, TReportStyle::CommandLine);
    PrintSummary(report);
    TellRestart(result);
    return PrintProblems(report, result);
}

// Restores the messages nums of listed into the new mail file target and reports it; with the
// copy ahead of it when given (a restore of every message, into target).
int RestoreAndReport(const TListedSource& listed, const std::vector<size_t>& nums, const std::string& target,
    TRestoreAhead* ahead = nullptr)
{
    return RestoreAndReport(
        [&](IProgress* progress) {
            return ahead ? RestoreListed(*ahead, listed, nums, progress)
                         : RestoreListed(listed, nums, target, progress);
        },
        target);
}

int RestoreSeveral(const TCommandArgs& args)
{
    const TIndexedFiles mail(args);
    // One per-message folder is restored as one mail file is: the new folder takes its name.
    const std::string target = !args.Profile && args.Operands.size() == 1
        ? RestoreTargetFor(*args.To, MailFileFor(args.Operands.front()))
        : RestoreTargetForMany(*args.To, std::chrono::system_clock::now());
    bool unread = false;
    const std::vector<size_t> nums = mail.Selected(args.Selection(), unread);
    if (nums.empty()) {
        std::printf(
            "%s\n", Tr(QT_TRANSLATE_NOOP("quillmend-cli", "No message is selected: nothing was written.")).c_str());
        return mail.Status(unread ? kSomeFailed : kAllDone);
    }
    TTerminalProgress progress;
    TRestoreResult result;
    try {
        const TInterruptCancels interrupt;
        result = RestoreListed(mail.Listed(), nums, target, &progress);
    } catch (const EFileError& e) { // EFCreateError, EWriteError: nothing was written
        Error(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "%1 Nothing was written."), { e.what() }));
        return mail.Status(kSomeFailed);
    }
    const TBatchReport report
        = RenderBatchResult(result, TBatchJob::Restore, target, result.File.Path, TReportStyle::CommandLine);
    PrintSummary(report);
    TellRestart(result);
    const int status = PrintProblems(report, result);
    return mail.Status(unread ? kSomeFailed : status);
}

// A folder stored one file per message: its messages in the order of their files' names, with a
// last column `file`, the message's file below the folder.
int ListMessageFolder(const TCommandArgs& args)
{
    const TMessageFolderIndex folder = ReadMessageFolder(args.Operands.at(0));
    bool problem = !folder.NotRead.empty();
    for (const std::string& error : folder.NotRead)
        Error(error);
    const TMessageSelection selection = args.Selection();
    std::vector<size_t> nums;
    for (size_t i = 0; i < folder.Emails.size(); ++i) {
        try {
            // Each message is a file of its own: the selection reads it there.
            const TReadOnlyFile file((std::filesystem::path(folder.Folder) / folder.Files[i]).string());
            bool unread = false;
            if (!Selected(file, TEmailArray { folder.Emails[i] }, selection, unread).empty())
                nums.push_back(i);
            problem = problem || unread;
        } catch (const EFileError& e) {
            Error(e.what());
            problem = true;
        }
    }
    const TListWriter writer(args.Format);
    if (!PrintRows(writer.Heading({ { "file", {} } }), nums.size(), [&](std::string& out, size_t i) {
            writer.AppendRow(
                out, nums[i], folder.Emails[nums[i]], { { "file", writer.TextValue(folder.Files[nums[i]]) } });
        }))
        return kSomeFailed;
    return problem ? kSomeFailed : kAllDone;
}

int List(const TCommandArgs& args)
{
    // `list FOLDER` shows each message's own file; `search FOLDER` lists it as a profile's folder.
    if (args.Command == "list" && !args.Profile && args.Operands.size() == 1 && IsMessageFolder(args.Operands.at(0)))
        return ListMessageFolder(args);
    if (SeveralFiles(args))
        return ListSeveral(args);
    const TIndexedFile& mail = KeptUntilExit<TIndexedFile>(args.Operands.at(0));
    bool unread = false;
    const std::vector<size_t> nums = Selected(mail.File, mail.Emails(), args.Selection(), unread);

    const TListWriter writer(args.Format);
    if (!PrintRowsOnSeveralThreads(writer.Heading(), nums.size(),
            [&](std::string& out, size_t i) { writer.AppendRow(out, nums[i], mail.Emails()[nums[i]]); }))
        return kSomeFailed;
    return mail.Status(unread ? kSomeFailed : kAllDone);
}

int Export(const TCommandArgs& args)
{
    if (SeveralFiles(args))
        return ExportSeveral(args);
    const TIndexedFile mail(args.Operands.at(0));
    bool unread = false;
    const std::vector<size_t> nums = Selected(mail.File, mail.Emails(), args.Selection(), unread);
    const int status = ExportAndReport(mail.Listed, nums, *args.To);
    return mail.Status(unread ? kSomeFailed : status);
}

int Restore(const TCommandArgs& args)
{
    if (SeveralFiles(args))
        return RestoreSeveral(args);
    // Every message: the mail file is copied into the new one while it is indexed, so that the
    // restore has only the status digits left to write.
    std::unique_ptr<TRestoreAhead> ahead;
    const TMessageSelection selection = args.Selection();
    if (!selection.DeletedOnly && !selection.Numbers && !selection.Keyword)
        try {
            const std::string path = MailFileFor(args.Operands.at(0));
            ahead = std::make_unique<TRestoreAhead>(path, RestoreTargetFor(*args.To, path));
        } catch (const EFileError&) { // the restore meets the reason again and says it
        }
    const TIndexedFile mail(args.Operands.at(0));
    const std::string target = RestoreTargetFor(*args.To, mail.Listed.Path);
    if (ahead && ahead->TargetPath() != target)
        ahead.reset(); // the folder named by --to came or went meanwhile
    bool unread = false;
    const std::vector<size_t> nums = Selected(mail.File, mail.Emails(), selection, unread);
    if (nums.empty()) {
        std::printf(
            "%s\n", Tr(QT_TRANSLATE_NOOP("quillmend-cli", "No message is selected: nothing was written.")).c_str());
        return mail.Status(unread ? kSomeFailed : kAllDone);
    }
    const int status = RestoreAndReport(mail.Listed, nums, target, ahead.get());
    return mail.Status(unread ? kSomeFailed : status);
}

// A percentage as wide as "100".
std::string Percent(int value)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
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
    void Found(const TCarveResults& results, const TCarveBatch&) override { FFound = results.Rows(); }

private:
    void Show() const
    {
        if (FShown)
            std::fprintf(stderr, "\r%s   ",
                TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "Scanning %1%, %n messages found, %2"),
                    "Scanning %1%, %n message found, %2", FFound,
                    { Percent(static_cast<int>(FPosition * 100 / FMax)), FLabel })
                    .c_str());
    }
    bool FShown;
    int64_t FMax = 1;
    int64_t FPosition = 0;
    size_t FFound = 0;
    std::string FLabel;
};

TListWriter::TExtraColumns CarveColumns(const TListWriter& writer, const TEmail& email, const TCarveInfo& info)
{
    const auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    return { { "offset", std::to_string(email.MessageStart) }, { "copies", std::to_string(info.Copies) },
        { "damaged_end", flag(info.DamagedEnd) }, { "version", flag(info.Version) },
        { "in_mail_file", flag(info.InMailFile) }, { "kind", writer.TextValue(CarveKindText(info)) } };
}

// The rows carve holds in memory at most; the rest are read back from the scan's temporary file
// as they are printed, exported or restored.
constexpr size_t kCarveRowsInMemory = kScanRowsInMemory;

int Carve(const TCommandArgs& args)
{
    std::vector<std::string> mailFiles;
    if (args.MailFile)
        mailFiles.push_back(*args.MailFile);
    TTerminalCarveProgress progress;
    const auto unreadable = [&](const std::vector<TByteRange>& ranges) {
        for (const TByteRange& bad : ranges)
            Error(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "could not read %n bytes at offset %1 of \"%2\": skipped."),
                "could not read %n byte at offset %1 of \"%2\": skipped.", bad.Length,
                { std::to_string(bad.Start), args.Operands[0] }));
    };
    // One handle for the scan and the export or restore: the messages are read from the very
    // source their rows were found in.
    const TReadOnlyFile source(args.Operands[0], TDiskOrImage {});
    const TCarveResults found = CarveDiskOrImage(source, mailFiles, kCarveRowsInMemory, &progress, &progress);
    unreadable(found.Unreadable);
    if (!found.TemporaryFolderRefused.empty())
        Error(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                     "%1 The scan kept what it found in memory instead: no message is left out, but a large disk "
                     "takes more memory."),
            { found.TemporaryFolderRefused }));
    if (!args.To && !args.RestoreTo) {
        const TListWriter writer(args.Format);
        if (!PrintRows(writer.Heading(CarveColumns(writer, TEmail {}, TCarveInfo {})), found.Rows(),
                [&](std::string& out, size_t num) {
                    const TEmail email = found.EmailOf(num);
                    writer.AppendRow(out, num, email, CarveColumns(writer, email, found.InfoOf(num)));
                }))
            return kSomeFailed;
        return kAllDone;
    }
    // Selecting and writing read the rows piece by piece, as they are held.
    TCarvedBatch batch(found, source);
    const std::vector<TBatchItem> items = batch.Select(args.Selection());
    if (args.To)
        return ExportAndReport(
            [&](IProgress* shown) { return ExportMessages(batch, items, *args.To, shown); }, *args.To);
    if (items.empty()) {
        std::printf(
            "%s\n", Tr(QT_TRANSLATE_NOOP("quillmend-cli", "No message is selected: nothing was written.")).c_str());
        return kAllDone;
    }
    const std::string target = RestoreTargetForScan(*args.RestoreTo, source.FileName());
    return RestoreAndReport([&](IProgress* shown) { return RestoreMessages(batch, items, target, shown); }, target);
}

int Scan(const TCommandArgs& args)
{
    TMsfFiles search;
    if (args.Operands.empty())
        search.GetMailFiles();
    for (const std::string& folder : args.Operands)
        search.ScanFolder(folder, "*.msf", true);
    TOutput out;
    for (const std::string& file : search.Files()) {
        out.Append(TerminalName(file));
        out.Append("\n");
    }
    if (!out.Finish()) {
        Error(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cannot write the list to the standard output.")));
        return kSomeFailed;
    }
    return kAllDone;
}

} // namespace

int RunCommand(const TCommandArgs& args)
{
    try {
        if (args.Command == "list" || args.Command == "search")
            return List(args);
        if (args.Command == "export")
            return Export(args);
        if (args.Command == "restore")
            return Restore(args);
        if (args.Command == "carve")
            return Carve(args);
        return Scan(args);
    } catch (const EUsageNow& e) {
        Error(e.what());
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
